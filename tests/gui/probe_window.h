#pragma once
// A task window for the tests alone: it stands in for a window of a kind
// the program does not build yet, loads with a chosen outcome, fires any
// outcome as one of its events, and keeps the values handed back to it.

#include <string>
#include <utility>
#include <vector>

#include "gui/task_window.h"

namespace pwguitest {

class ProbeWindow : public pwedit::gui::TaskWindow {
 public:
  explicit ProbeWindow(pwedit::WindowKind kind, pwedit::Outcome onLoad = {})
      : TaskWindow(kind), onLoad_(std::move(onLoad)) {}

  pwedit::Outcome load() override { return onLoad_; }
  pwedit::Outcome receive(const pwedit::HandBack& value) override {
    received.push_back(value.value);
    return pwedit::Outcome().warn("received " + value.value);
  }
  // Counted, so a test sees how often the files were said to change.
  pwedit::Outcome refresh() override {
    ++refreshes;
    return {};
  }
  // Counted, so a test sees that the manager shows the window after each
  // outcome, an answer's too.
  void showState() override { ++shows; }
  // An event of this window whose logic returned `outcome`.
  void fire(const pwedit::Outcome& outcome) { settle(outcome); }

  std::vector<std::string> received;
  int refreshes = 0;
  int shows = 0;

 private:
  pwedit::Outcome onLoad_;
};

}  // namespace pwguitest
