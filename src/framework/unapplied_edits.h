#pragma once
// Edits typed into a window and not applied yet are never lost without a
// word: before they would go (another entry selected, another slot, the
// window closing) the window asks "Apply, discard or cancel?". Every window
// with an apply button takes part through AskBeforeLeaving.

#include <functional>
#include <string_view>

#include "framework/outcome.h"

namespace pwedit {

inline constexpr std::string_view kUnappliedTitle = "Edits not applied";
inline constexpr std::string_view kUnappliedQuestion = "Apply, discard or cancel?";
inline constexpr std::string_view kApplyAnswer = "Apply";
inline constexpr std::string_view kDiscardAnswer = "Discard";
inline constexpr std::string_view kCancelAnswer = "Cancel";

// The answers of AskBeforeLeaving's question, in the order it offers them.
enum class LeaveAnswer { Apply, Discard, Cancel };

// Goes on with `then` at once when nothing is `edited`; otherwise asks.
// Apply runs `apply` and goes on only when that is done without a further
// question (an apply that asks whether to overwrite a newer record stops
// there, and the user goes on afresh), the apply's own steps first; Discard runs `discard`, then
// `then`; Cancel leaves everything as it is.
Outcome AskBeforeLeaving(bool edited, const std::function<Outcome()>& apply,
                         const std::function<void()>& discard,
                         const std::function<Outcome()>& then);

}  // namespace pwedit
