#pragma once
// The offscreen platform, on which the tests and the screenshots run,
// cannot raise a window or pass size hints on, and says so each time.

namespace pwedit::gui {

// Drops those notices; every other message goes to the handler that was
// installed before (a test framework installs its own, so tests call this
// once the framework runs).
void SilenceOffscreenNotices();

}  // namespace pwedit::gui
