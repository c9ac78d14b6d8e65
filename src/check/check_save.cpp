/*
 * Checks a slot, lists the findings through a severity filter and applies fixes, each followed by
 * a new check. The check result owns the findings, the rows are pointers into it and the selection
 * is an index into the rows, so replacing the result makes the rows stale and refiltering can
 * shift the selection. A fix opens a change, mends the files, then checks again while the change
 * is still in scope.
 */
#include "check/check_save.h"

#include <algorithm>

#include "check/check_fixes.h"
#include "gamedata/change.h"

namespace pwedit {

namespace {

std::string Counted(std::size_t count, std::string_view word) {
  return std::to_string(count) + " " + std::string(word) + (count == 1 ? "" : "s");
}

}  // namespace

// Notes are left out of this line, though the window can list them.
std::string CheckCountsLine(const SlotCheck& check) {
  return Counted(check.count(Severity::Error), "error") + ", " +
         Counted(check.count(Severity::Warning), "warning") + " in this save";
}

CheckSave::CheckSave(WindowContext context) : context_(std::move(context)) {}

Outcome CheckSave::CheckSlotFiles() {
  context_.slot.load();
  return recheck(false);
}

Outcome CheckSave::RecheckSlotFiles() { return recheck(true); }

Outcome CheckSave::recheck(bool keepSelection) {
  // Copied, since the pointer leads into the result about to be replaced.
  const std::optional<Finding> kept = keepSelection && selectedFinding()
                                          ? std::optional<Finding>(*selectedFinding())
                                          : std::nullopt;
  // Emptied before the check, so that a failed one leaves no rows pointing at old findings.
  rows_.clear();
  selected_.reset();
  check_ = SlotCheck{};
  PW_ASSIGN(check_, CheckSlot(context_.workspace, slot()));
  filter();
  if (kept) {
    for (std::size_t row = 0; row < rows_.size(); ++row) {
      if (SameFinding(*rows_[row], *kept)) selected_ = row;
    }
  }
  return Outcome();
}

void CheckSave::ShowSeverity(Severity severity, bool shown) {
  // Rows are matched by address, which works because the result itself is untouched. With an
  // error, a warning and a note shown and the note selected at row 2, hiding warnings moves the
  // selection to row 1; hiding notes clears it.
  const Finding* selected = selectedFinding();
  shown_[static_cast<std::size_t>(severity)] = shown;
  filter();
  selected_.reset();
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    if (rows_[row] == selected) selected_ = row;
  }
}

void CheckSave::filter() {
  rows_.clear();
  for (const Finding& finding : check_.findings) {
    if (shows(finding.severity())) rows_.push_back(&finding);
  }
}

// Select() stores its index unchecked, so one past the rows counts as no selection here.
const Finding* CheckSave::selectedFinding() const {
  return selected_ && *selected_ < rows_.size() ? rows_[*selected_] : nullptr;
}

bool CheckSave::canFix() const {
  const Finding* finding = selectedFinding();
  return finding &&
         (finding->safe || (finding->rule == Rule::FedTwice && finding->feds.size() == 2));
}

bool CheckSave::anySafe() const {
  return std::any_of(check_.findings.begin(), check_.findings.end(),
                     [](const Finding& finding) { return finding.safe; });
}

Outcome CheckSave::FixSelected() {
  const Finding* selected = selectedFinding();
  if (!selected || !canFix()) return Outcome();
  // Copied because the question is answered later, when the rows may have been rebuilt.
  const Finding finding = *selected;
  if (!finding.safe) {
    std::vector<std::string> answers;
    for (TradeFed fed : finding.feds) {
      answers.push_back("Keep the one in " + FedWords(fed, check_.fedKey));
    }
    answers.emplace_back("Cancel");
    return Outcome().then(AskChoice{
        std::string(kCheckSaveTitle),
        finding.what + ". No trade in the history put him in both: which copy stays? The other "
                       "is removed.",
        answers, [this, finding](std::size_t answer) {
          // Cancel stands after the federations: with two, answers 0 and 1 pick a copy and 2
          // changes nothing.
          return answer < finding.feds.size() ? keepCopy(finding, finding.feds[answer]) : Outcome();
        }});
  }
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  // Checked again within the change, so that the fix mends what is there now.
  PW_TRY(ApplySafeFixes(context_.workspace, slot(), FixChoice{{}, finding}));
  return ShownAfterSaving(recheckOnFrom(*selected_));
}

Outcome CheckSave::keepCopy(const Finding& finding, TradeFed keep) {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  PW_TRY(KeepCopyIn(context_.workspace, slot(), finding, keep));
  // The selection may have been cleared while the question was open; row 0 then takes its place.
  return ShownAfterSaving(recheckOnFrom(selected_.value_or(0)));
}

Outcome CheckSave::recheckOnFrom(std::size_t row) {
  PW_TRY(recheck(false).status());
  // If fixing the last of five rows, index 4, leaves four, index 3 is selected.
  if (!rows_.empty()) selected_ = std::min(row, rows_.size() - 1);
  return Outcome();
}

Outcome CheckSave::FixAllSafe() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  std::vector<Rule> safe;
  for (const RuleInfo& info : Rules()) {
    if (info.safeFix) safe.push_back(info.rule);
  }
  // Rules alone choose the fixes here, where FixSelected() passes no rules and one finding.
  PW_TRY(ApplySafeFixes(context_.workspace, slot(), FixChoice{safe, std::nullopt}));
  return ShownAfterSaving(recheck(false));
}

}  // namespace pwedit
