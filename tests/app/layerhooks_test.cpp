// The hooks through which the game's lower folders (data, context, the window framework) reach the
// folders above them: unset, each answers as a client without the feature would; InstallLayerHooks
// (part of WireGame) gives them the game's services, and ResetLayerHooks takes them back.
#include <gtest/gtest.h>

#include <memory>

#include "actors/actorhooks.h"
#include "app/wiring.h"
#include "context/contexthooks.h"
#include "core/config/clientinfo.h"
#include "data/datahooks.h"
#include "data/msgstringtable.h"
#include "modes/game/statusicons.h"
#include "modes/game/whisperstate.h"
#include "support/context_fakes.h"
#include "support/context_fixture.h"
#include "support/world_fixture.h"
#include "ui/uihooks.h"
#include "world/view.h"
#include "world/world.h"

namespace {

// What the hooks answer inside a running game mode that carries status icon 107 and a camera,
// with a client context that has its data scripts.
struct Answers {
  bool gameMode = false;
  bool statusIcon = false;
  bool dataScripts = false;
  bool gameView = false;
  bool whispered = false;
  bool actorCell = false;
};

Answers AskTheHooks() {
  kestest::ScopedClientContext context;
  EXPECT_TRUE(kestest::UseContextScript(*context, "x = 1"));
  Answers answers;
  const std::unique_ptr<C3dAttr> grid = kestest::FlatAttr(400, 400);
  kestest::RunInGameMode([&](kestest::RecordingGameMode& game) {
    StatusIconEntry entry;
    entry.values[0] = 107;
    GameModeStatusIcons(game).m_statusIconList.push_back(entry);
    game.SetView(std::make_unique<CView>());
    answers.gameMode = GetContextHooks().gameMode() == &game;
    answers.statusIcon = GetContextHooks().hasStatusIcon(107);
    answers.dataScripts = GetDataHooks().dataScripts() == context->m_luaBridge.get();
    answers.gameView = GetUIHooks().gameView().present;
    auto world = std::make_unique<CWorld>();
    world->m_attr = grid.get();
    game.SetWorld(std::move(world));
    // A point halfway between two cells of a path lies halfway between their middles.
    float x = 0, z = 0;
    answers.actorCell = ActorHooks.cellToWorld(200.5f, 199.0f, x, z) && x == 5.0f && z == -2.5f;
    GetContextHooks().whisper("friend", "hello");
    answers.whispered = game.messages.size() == 1 && game.messages[0].text == "friend" &&
                        GameModeWhispers(game).m_whisperText == "hello";
  });
  return answers;
}

TEST(LayerHooks, UnsetTheyAnswerAsAClientWithoutTheFeature) {
  const Answers answers = AskTheHooks();
  EXPECT_FALSE(answers.gameMode);
  EXPECT_FALSE(answers.statusIcon);
  EXPECT_FALSE(answers.dataScripts);
  EXPECT_FALSE(answers.gameView);
  EXPECT_FALSE(answers.whispered);
  EXPECT_FALSE(answers.actorCell);
  EXPECT_EQ(GetUIHooks().createWindowEffect(1090, CVec3{0, 0, 0}, nullptr), nullptr);
  EXPECT_FALSE(GetUIHooks().showTip(1));
  // Without a language object the message table's texts carry no charset marker.
  SetMsgStringForTest(0, "text");
  ClientInfo.CharsetPrefixOption = true;
  EXPECT_STREQ(GetMsgString(0), "text");
  SetMsgStringForTest(0, nullptr);
}

TEST(LayerHooks, InstalledTheyReachTheGameAndResetTakesThemBack) {
  InstallLayerHooks();
  const Answers wired = AskTheHooks();
  EXPECT_TRUE(wired.gameMode);
  EXPECT_TRUE(wired.statusIcon);
  EXPECT_TRUE(wired.dataScripts);
  EXPECT_TRUE(wired.gameView);
  EXPECT_TRUE(wired.whispered);
  EXPECT_TRUE(wired.actorCell);
  ResetLayerHooks();
  const Answers reset = AskTheHooks();
  EXPECT_FALSE(reset.gameMode || reset.statusIcon || reset.dataScripts || reset.gameView || reset.whispered ||
               reset.actorCell);
}

}  // namespace
