// The switch commands of the chat as a player types them: the flip and its line, the gates that
// leave a switch as it is, the presets, the volumes, and the option script's path into the
// switches, which keeps each switch's width.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "3dlib/renderoptions.h"
#include "actors/mercenaryai.h"
#include "context/clientcontext.h"
#include "context/screenstate.h"
#include "core/config/clientinfo.h"
#include "core/shell/gamerequestids.h"
#include "core/sound/soundmgr.h"
#include "data/msgstringtable.h"
#include "modes/game/chatcommands.h"
#include "modes/game/chatswitches.h"
#include "modes/game/gamemode.h"
#include "platform/files.h"
#include "support/context_fixture.h"
#include "support/korean_chat_messages.h"
#include "support/request_checks.h"
#include "support/temp_dir.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

// A game mode that notes every request and runs it, so that the presets' request 42 reach the
// chat input again.
class SwitchNotingMode : public CGameMode {
 public:
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    posted.push_back(message);
    return CGameMode::HandleMessage(message, a1, a2, a3, a4);
  }
  std::vector<int> posted;
};

class ChatSwitches : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    LoadMsgStringTable();
    NameLines();
    context->BuildChatCommandTable();
    savedServer = ClientInfo.ServerType;
    savedAdmins = ClientInfo.AdminAccountIds;
  }
  void TearDown() override {
    ClientInfo.ServerType = savedServer;
    ClientInfo.AdminAccountIds = savedAdmins;
    for (int id : kLineMessages) SetMsgStringForTest(id, nullptr);
    UiHarness::TearDown();
  }
  // The lines these tests tell apart get texts of their own (the built-in table has none).
  static constexpr int kLineMessages[] = {25, 26, 276, 277, 711, 712, 2994, 2995, 2996};
  void NameLines() {
    for (int id : kLineMessages) {
      lineTexts.push_back("line " + std::to_string(id));
      SetMsgStringForTest(id, lineTexts.back().c_str());
    }
  }
  std::deque<std::string> lineTexts;
  // The line as the chat window hands it over: parsed by the context, run by the mode.
  void Type(const char* line) {
    int32_t id = 0;
    ChatCommandArgs args;
    context->ParseChatCommand(line, id, args);
    mode.HandleChatInput(static_cast<uint32_t>(id), &args);
  }
  // Switches bring the chat window up before they print: their lines are read where it shows them.
  size_t Lines() { return kestest::ChatLineCount(Manager()); }
  std::string LastLine() { return kestest::LastChatLine(Manager()).first; }
  uint32_t LastColour() { return kestest::LastChatLine(Manager()).second; }

  kestest::WindowLog windowLog;  // outlives the window manager's deferred deletions
  kestest::ScopedKoreanChatMessages messages;
  kestest::ScopedClientContext context;
  SwitchNotingMode mode;
  int32_t savedServer = 0;
  decltype(ClientInfo.AdminAccountIds) savedAdmins;
};

TEST_F(ChatSwitches, AFlipPrintsTheNewStateInTheSwitchColour) {
  context->m_isItemSnap = 0;
  Type("/itemsnap");
  EXPECT_EQ(context->m_isItemSnap, 1);
  EXPECT_EQ(LastLine(), GetMsgString(276));
  EXPECT_EQ(LastColour(), 0x64FFFFu);
  Type("/\xBE\xC6\xC0\xCC\xC5\xDB\xBD\xBA\xB3\xC0");  // /아이템스냅
  EXPECT_EQ(context->m_isItemSnap, 0);
  EXPECT_EQ(LastLine(), GetMsgString(277));
}

TEST_F(ChatSwitches, FullAuraStaysWhileAurasAreHidden) {
  context->m_actorView.m_auraFirstEffect = 1;
  context->m_chatSwitches.m_isAuraHidden = 0;
  Type("/aura2");
  EXPECT_EQ(context->m_chatSwitches.m_isAuraHidden, 1);
  EXPECT_EQ(LastLine(), GetMsgString(2995));
  const size_t before = Lines();
  Type("/aura");
  EXPECT_EQ(Lines(), before + 1);
  EXPECT_EQ(LastLine(), GetMsgString(2996));
  EXPECT_EQ(context->m_actorView.m_auraFirstEffect, 1);
  EXPECT_EQ(context->m_chatSwitches.m_isAuraHidden, 1);
}

TEST_F(ChatSwitches, APresetTwiceLeavesItsSwitchesAsTheyWere) {
  context->m_chatSwitches.m_isSkillFailShown = 1;
  context->m_chatSwitches.m_nameDisplayStyle = 0;
  context->m_chatSwitches.m_isNoCtrl = 1;
  context->m_rectTracking = 0;
  Type("/set1");
  EXPECT_EQ(context->m_chatSwitches.m_isSkillFailShown, 0);
  EXPECT_EQ(context->m_chatSwitches.m_nameDisplayStyle, 1);
  EXPECT_EQ(context->m_chatSwitches.m_isNoCtrl, 0);
  EXPECT_EQ(context->m_rectTracking, 1);
  Type("/set1");
  EXPECT_EQ(context->m_chatSwitches.m_isSkillFailShown, 1);
  EXPECT_EQ(context->m_chatSwitches.m_nameDisplayStyle, 0);
  EXPECT_EQ(context->m_chatSwitches.m_isNoCtrl, 1);
  EXPECT_EQ(context->m_rectTracking, 0);
  EXPECT_EQ(std::count(mode.posted.begin(), mode.posted.end(), kReqChatCommand), 8);
}

TEST_F(ChatSwitches, VolumesPrintTheNumberTypedAndSetItClamped) {
  const bool ownsSound = !InstanceCSoundMgr() && CSoundMgr::CreateInstance();
  CSoundMgr* sound = InstanceCSoundMgr();
  ASSERT_NE(sound, nullptr);
  Type("/v 300");
  EXPECT_EQ(LastLine(), std::string(GetMsgString(25)) + " 300");
  EXPECT_EQ(sound->GetSoundVolume(), 127);
  EXPECT_EQ(sound->Get3dSoundVolume(), 127);
  sound->SetSoundVolume(40);
  Type("/v");
  EXPECT_EQ(LastLine(), std::string(GetMsgString(25)) + " 40");
  EXPECT_EQ(sound->GetSoundVolume(), 40);
  Type("/v 99999999999999");
  EXPECT_EQ(LastLine(), std::string(GetMsgString(25)) + " 2147483647");
  Type("/bv -5");
  EXPECT_EQ(LastLine(), std::string(GetMsgString(26)) + " -5");
  EXPECT_EQ(sound->GetStreamVolume(), 0);
  if (ownsSound) CSoundMgr::DestroyInstance();
}

TEST_F(ChatSwitches, WindowSwitchesFlipOnlyWhileTheirWindowIsOpen) {
  context->m_chatSwitches.m_isCashShopShown = 1;
  const size_t before = Lines();
  Type("/cashshop");
  EXPECT_EQ(context->m_chatSwitches.m_isCashShopShown, 1);
  EXPECT_EQ(Lines(), before);
  // The cash icon's own class is not part of this program: a stand-in opens under its id.
  kestest::ScopedWindowMakers makers;
  makers.Set(kWindowIdCashCall, [this] { return new kestest::FakeWindow("cash icon", &windowLog); });
  UIWindow* icon = Manager().CreateWindowById(kWindowIdCashCall);
  ASSERT_NE(icon, nullptr);
  Type("/cashshop");
  EXPECT_EQ(context->m_chatSwitches.m_isCashShopShown, 0);
  EXPECT_EQ(icon->GetShow(), 0);
}

TEST_F(ChatSwitches, CopyNameAnswersAdministratorsOnly) {
  context->m_accountId = 2000001;
  ClientInfo.AdminAccountIds = {1000};
  const size_t before = Lines();
  Type("/cn");
  EXPECT_EQ(mode.m_isCopyNameOn, 0);
  EXPECT_EQ(Lines(), before);
  ClientInfo.AdminAccountIds = {2000001};
  Type("/cn");
  EXPECT_EQ(mode.m_isCopyNameOn, 1);
  EXPECT_EQ(LastLine(), "Copy_Name_On!!");
}

// The option script writes a byte switch through its own width: the byte beside it stays.
TEST_F(ChatSwitches, TheOptionScriptWritesOnlyTheSwitchByte) {
  context->m_chatSwitches.m_nameDisplayStyle = 0;
  context->m_chatSwitches.m_isRandomLoadingOff = 0xAB;
  CGameMode::RegisterChatCommandOption("/showname", 0x101);
  EXPECT_EQ(context->m_chatSwitches.m_nameDisplayStyle, 1);
  EXPECT_EQ(context->m_chatSwitches.m_isRandomLoadingOff, 0xAB);
  ASSERT_EQ(context->m_chatCommandOptions.size(), 1u);
  EXPECT_EQ(context->m_chatCommandOptions[0].value.Width(), 1);
  const CGameMode::ChatCommandOption option = CGameMode::GetChatCommandOption("/\xC0\xCC\xB8\xA7\xC7\xA5\xBD\xC3");
  EXPECT_EQ(option.command, 106);  // /이름표시, the other word
  EXPECT_EQ(option.value.FirstByte(), 1);
}

TEST_F(ChatSwitches, TheSimplifiedEffectsTakeBothCopies) {
  CGameMode::RegisterChatCommandOption("/mineffect", 1);
  EXPECT_EQ(context->m_isMinEffect, 1);
  EXPECT_EQ(context->m_chatSwitches.m_isMinEffect2, 1);
  Type("/mineffect");
  EXPECT_EQ(context->m_isMinEffect, 0);
  EXPECT_EQ(context->m_chatSwitches.m_isMinEffect2, 0);
}

TEST_F(ChatSwitches, OnServersOfTypeThreeNoShiftIsNoCommand) {
  ClientInfo.ServerType = 3;
  context->BuildChatCommandTable();
  Type("/ns");
  EXPECT_EQ(LastLine(), GetMsgString(95));
  EXPECT_EQ(context->m_chatSwitches.m_isNoShift, 0);
  CGameMode::RegisterChatCommandOption("/noshift", 1);
  EXPECT_EQ(context->m_chatSwitches.m_isNoShift, 0);
  EXPECT_TRUE(context->m_chatCommandOptions.empty());
  ClientInfo.ServerType = 0;
  context->BuildChatCommandTable();
  Type("/ns");
  EXPECT_EQ(context->m_chatSwitches.m_isNoShift, 1);
}

TEST_F(ChatSwitches, ZoomMovesTheCameraLimit) {
  context->m_options.m_zoomOption = 0;
  Type(GetMsgString(3513));
  EXPECT_EQ(context->m_options.m_zoomOption, 1);
  EXPECT_EQ(ScreenState.g_maxOutdoorViewDistance, 480.0f);
  Type(GetMsgString(3513));
  EXPECT_EQ(ScreenState.g_maxOutdoorViewDistance, 400.0f);
}

TEST_F(ChatSwitches, TheNameBalloonPlaceCyclesThroughFour) {
  mode.m_nameBalloonPos = 0;
  std::vector<uint32_t> seen;
  for (int i = 0; i < 5; ++i) {
    mode.HandleChatInput(89, nullptr);
    seen.push_back(mode.m_nameBalloonPos);
  }
  EXPECT_EQ(seen, (std::vector<uint32_t>{1, 2, 3, 0, 1}));
}

// Switched on, the companion's trace starts from an empty file.
TEST_F(ChatSwitches, TraceSwitchedOnEmptiesTheTraceFile) {
  kestest::TempDir dir;
  kestest::ScopedCwd here(dir.Path());
  const std::string path = CMercenaryAI::TraceFilePath();
  ASSERT_TRUE(kestest::WriteTextFile(path, "old lines\r\n"));
  CompanionAIState.traceOn = 0;
  Type("/traceai");
  EXPECT_EQ(CompanionAIState.traceOn, 1);
  EXPECT_TRUE(plat::PathExists(path));
  EXPECT_EQ(kestest::ReadTextFile(path), "");
  Type("/traceai");
  EXPECT_EQ(CompanionAIState.traceOn, 0);
}

// Every word of the table reaches its row's id, and each registered row answers for its id.
TEST_F(ChatSwitches, EveryWordOfTheTableReachesItsRow) {
  const bool ownsSound = !InstanceCSoundMgr() && CSoundMgr::CreateInstance();
  for (const ChatSwitchRow& row : kChatSwitchRows) {
    for (const ChatSwitchWord& word : row.words) {
      const char* text = word.text ? word.text : GetMsgString(word.message);
      int32_t id = 0;
      ChatCommandArgs args;
      context->ParseChatCommand(text, id, args);
      EXPECT_EQ(id, row.id) << text;
    }
    EXPECT_EQ(FindChatSwitchRow(row.id), &row);
    if (!row.words.empty() && row.words[0].text) {
      EXPECT_EQ(CGameMode::GetChatCommandOption(row.words[0].text).value,
                row.registry ? row.resolve(&mode) : ChatCommandSwitch{})
          << row.id;
    }
    EXPECT_TRUE(static_cast<bool>(row.resolve(&mode))) << row.id;
    EXPECT_EQ(FindChatCommandAction(row.id) != nullptr, row.kind != ChatSwitchKind::kMapOnly) << row.id;
  }
  if (ownsSound) CSoundMgr::DestroyInstance();
}

TEST_F(ChatSwitches, TheSettingsWindowSetsASwitchWithoutALine) {
  const size_t before = Lines();
  struct Case {
    int32_t id;
    int32_t value;
    int32_t lightmapOption;
  };
  // "/lightmap" also turns the model shading the other way; "/itemsnap" only holds its value.
  for (const Case& c : {Case{117, 1, 0}, Case{117, 0, 1}}) {
    SCOPED_TRACE(c.value);
    SetChatSwitchQuietly(&mode, c.id, c.value);
    EXPECT_EQ(context->m_chatSwitches.m_isLightMapOff, c.value);
    EXPECT_EQ(RenderOptions.LightmapOption, c.lightmapOption);
  }
  SetChatSwitchQuietly(&mode, 47, 1);
  EXPECT_EQ(context->m_isItemSnap, 1);
  // No mode: the value alone; an id without a flip switch changes nothing.
  SetChatSwitchQuietly(nullptr, 47, 0);
  EXPECT_EQ(context->m_isItemSnap, 0);
  SetChatSwitchQuietly(&mode, 999, 1);
  EXPECT_EQ(Lines(), before);
}

}  // namespace
