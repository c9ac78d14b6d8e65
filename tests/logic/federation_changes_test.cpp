// Each write of the federation windows holds a change of the game from
// before its first read: while another process holds the working folder's
// lock the operation waits, and goes ahead once it is released.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "federation/fed_settings_editor.h"
#include "federation/feud_editor.h"
#include "federation/managers_editor.h"
#include "federation/titles_editor.h"
#include "logic/game_fixture.h"
#include "support/foreign_lock.h"

namespace pwedit {
namespace {

using namespace std::chrono_literals;

using pwtest::ForeignLock;

// Loads the window and returns the operation under test.
using Operation = std::function<Outcome()>;
using Opener = std::function<Operation(const Workspace& ws)>;

// The load is passed as a member pointer because its name differs from editor to editor.
// EXPECT_TRUE is used since a gtest ASSERT can only leave a function that returns void, so a
// failed load is reported and the editor is still returned.
template <class Editor>
Editor Opened(WindowKind kind, const Workspace& ws, Outcome (Editor::*load)()) {
  Editor editor(pwtest::Context(kind, ws));
  EXPECT_TRUE((editor.*load)());
  return editor;
}

TEST(FederationChanges, EveryWriteWaitsForAnotherChangeOfTheGame) {
  const struct {
    const char* what;
    Opener open;
  } operations[] = {
      {"Apply Changes of Form1",
       [](const Workspace& ws) -> Operation {
         // The editor has to outlive this opener, as the returned lambda runs later, and
         // std::function takes only copyable callables; a shared_ptr captured by value meets both
         // needs.
         auto editor = std::make_shared<FedSettingsEditor>(
             Opened(KindOf<FedSettingsEditor>(), ws, &FedSettingsEditor::LoadFederationSettings));
         return [editor] { return editor->ApplyFederationSettings(); };
       }},
      {"Apply Change of the feuds",
       [](const Workspace& ws) -> Operation {
         auto editor =
             std::make_shared<FeudEditor>(Opened(KindOf<FeudEditor>(), ws, &FeudEditor::LoadFeuds));
         return [editor] { return editor->ApplyFeuds(); };
       }},
      {"Apply Changes of the titles",
       [](const Workspace& ws) -> Operation {
         auto editor = std::make_shared<TitlesEditor>(
             Opened(KindOf<TitlesEditor>(), ws, &TitlesEditor::LoadTitles));
         return [editor] { return editor->ApplyTitles(); };
       }},
      {"Add Manager",
       [](const Workspace& ws) -> Operation {
         auto editor = std::make_shared<ManagersEditor>(
             Opened(KindOf<ManagersEditor>(), ws, &ManagersEditor::LoadManagers));
         return [editor] { return editor->AddManager(); };
       }},
      {"Apply Changes of the managers",
       [](const Workspace& ws) -> Operation {
         auto editor = std::make_shared<ManagersEditor>(
             Opened(KindOf<ManagersEditor>(), ws, &ManagersEditor::LoadManagers));
         // Manager 0 is Ann, the one record in the file, and Bea differs from her, so the apply
         // has a change to write.
         EXPECT_TRUE(editor->SelectManager(0));
         editor->TypeName("Bea");
         return [editor] { return editor->ApplyManagerChanges(); };
       }},
      {"Delete Manager",
       [](const Workspace& ws) -> Operation {
         auto editor = std::make_shared<ManagersEditor>(
             Opened(KindOf<ManagersEditor>(), ws, &ManagersEditor::LoadManagers));
         EXPECT_TRUE(editor->SelectManager(0));
         return [editor] { return editor->DeleteManager(); };
       }},
  };
  for (const auto& op : operations) {
    SCOPED_TRACE(op.what);
    pwtest::GameFolder game;
    game.writeFedKey("WWF").writeManagers("WWF", "Ann\r\nf\r\n").writeRoster({});
    // Opening comes before the lock is taken, so the window is already loaded and only the write
    // that run starts meets the foreign lock.
    const Operation run = op.open(game.workspace());
    ForeignLock other(game.work());
    ASSERT_TRUE(other.take());
    const auto start = std::chrono::steady_clock::now();
    // The clock starts before this thread does, so its 200 ms sleep lies wholly inside the
    // measured time. From here to the join no ASSERT may be used: returning early would destroy a
    // joinable std::thread, which ends the process.
    std::thread finish([&] {
      std::this_thread::sleep_for(200ms);
      other.release();
    });
    const Outcome done = run();
    const auto took = std::chrono::steady_clock::now() - start;
    finish.join();
    EXPECT_TRUE(done) << done.message();
    // A write that ignored the lock would come back well before the release and fail here. There
    // is no upper bound, so a slow machine doesn't break the test.
    EXPECT_GE(took, 200ms);
  }
}

}  // namespace
}  // namespace pwedit
