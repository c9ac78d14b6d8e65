#pragma once
// The right side of the roster editor: a frame without caption holding the
// boxes of one wrestler, in rows as the editor lays them out, with "Apply
// Changes" at its foot.

#include <QFrame>
#include <vector>

#include "gamedata/result.h"
#include "roster/roster_editor.h"

class QGridLayout;
class QPushButton;

namespace pwedit::gui {

class RosterBoxPanel : public QFrame {
 public:
  explicit RosterBoxPanel(QWidget* parent = nullptr);

  // The choice list of the manager box.
  void setManagerChoices(const std::vector<std::string>& managers);
  // Copies every box into the editor's boxes. A box whose text the files
  // cannot hold keeps the editor's old value and the first such box makes
  // the result an error that names it.
  Status copyTo(RosterEditor& editor) const;
  // Shows the editor's boxes.
  void showFrom(const RosterEditor& editor);
  QPushButton* applyButton() const { return apply_; }

 private:
  struct Box {
    const RosterBox* entry;
    QWidget* widget;
  };

  void addRow(QGridLayout* grid, std::size_t& next, int width);
  QWidget* makeBox(const RosterBox& entry);

  std::vector<Box> boxes_;
  QPushButton* apply_ = nullptr;
};

}  // namespace pwedit::gui
