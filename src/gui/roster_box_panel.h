#pragma once
// The right side of the roster editor: a frame without caption holding the
// boxes of one wrestler, in rows as the editor lays them out, with "Apply
// Changes" at its foot. On a small screen the boxes scroll on their own and
// the apply stays in view under them.

#include <QFrame>
#include <QStringList>
#include <functional>
#include <vector>

#include "roster/roster_editor.h"

class QGridLayout;
class QPushButton;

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

 private:
  struct Box {
    const RosterBox* entry;
    QWidget* widget;
  };

  void addRow(QGridLayout* grid, std::size_t& next, int width);
  QWidget* makeBox(const RosterBox& entry, QWidget* parent);

  std::vector<Box> boxes_;
  QPushButton* apply_ = nullptr;
  EditHandler edited_;
};

}  // namespace pwedit::gui
