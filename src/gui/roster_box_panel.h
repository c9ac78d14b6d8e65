#pragma once
// The right side of the roster editor: a frame without caption holding the
// boxes of one wrestler, in rows as the editor lays them out, with "Apply
// Changes" at its foot. On a small screen the boxes scroll on their own,
// up and down only: where three boxes side by side do not fit, they stand
// two or one a row, in the same order; the apply stays in view under them.

#include <QFrame>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "roster/roster_editor.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;

namespace pwedit::gui {

// The roster editor's captions, each with its own shortcut letter: "Apply
// Changes", "Add Blank Wrestler", "Delete Selected Wrestler", then the label
// of each box in the order of RosterBoxes().
enum RosterCaption { kApplyAt, kAddAt, kDeleteAt, kFirstLabelAt };
const QStringList& RosterEditorCaptions();

class RosterBoxPanel : public QFrame {
 public:
  // The user changed the box of `field`; `text` is all it holds now.
  using EditHandler = std::function<void(RosterField field, const QString& text)>;

  explicit RosterBoxPanel(QWidget* parent = nullptr);

  // The choice list of the manager box.
  void setManagerChoices(const std::vector<std::string>& managers);
  // Shows the editor's boxes, without reporting them as edits.
  void showFrom(const RosterEditor& editor);
  QPushButton* applyButton() const { return apply_; }
  void onEdit(EditHandler handler) { edited_ = std::move(handler); }
  // How many boxes stand side by side now: 3, 2 or 1.
  int columns() const { return columns_; }

 protected:
  // The boxes flow again into as many columns as the width takes.
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Box {
    const RosterBox* entry;
    QWidget* widget;
    QLabel* label;  // nullptr where the box has none
    // Alone in its row, across every column: the name and the description.
    bool wide;
  };

  void makeRows();
  QWidget* makeBox(const RosterBox& entry, QWidget* parent);
  // Lays the boxes out `columns` a row, the wide ones across the row.
  void flow(int columns);
  // The width the boxes need `columns` a row.
  int widthFor(int columns) const;
  // The most columns, up to three, that fit across `room`.
  int columnsFor(int room) const;

  std::vector<Box> boxes_;
  QGridLayout* grid_ = nullptr;
  QScrollArea* view_ = nullptr;
  QPushButton* apply_ = nullptr;
  EditHandler edited_;
  int columns_ = 0;
};

}  // namespace pwedit::gui
