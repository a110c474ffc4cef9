// The chat window: its tabs from the context's chat layout, the lines the window manager hands over
// routed by kind, the size levels, the typed line's way to the mode and its refusals.
#include "windows/mapchat/newchatwnd.h"
#include "windows/character/whisperwnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "3dlib/dc.h"
#include "context/chatlayout.h"
#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/lua/luabridge.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/modetypes.h"
#include "data/itemrecord.h"
#include "data/itemtexttables.h"
#include "data/msgstringtable.h"
#include "data/whisperblockmgr.h"
#include "support/context_fixture.h"
#include "support/scripted_mode.h"
#include "support/ui_harness.h"
#include "ui/controls/chateditctrl.h"
#include "ui/controls/chathisbox.h"
#include "ui/controls/itemlinkcode.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/tab.h"
#include "ui/controls/tabcontrol.h"
#include "ui/controls/uibutton.h"
#include "ui/language.h"
#include "ui/selfopening.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindowmgr.h"

namespace {

using Messages = std::vector<std::pair<int, intptr_t>>;

ChatSubWndInfo NewchatwndRecord(const std::string& name, int firstOption, int lastOption) {
  ChatSubWndInfo record;
  record.name = name;
  for (int k = firstOption; k <= lastOption; ++k) record.options[static_cast<size_t>(k - 1)] = 1;
  return record;
}

std::string ItemLinkOf(int32_t number) {
  CItemRecord item;
  item.SetItemNumber(number);
  return "<ITEML>" + ItemLinkEncode(item) + "</ITEML>";
}

class NewChat : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    ASSERT_TRUE(CWhisperBlockMgr::CreateInstance());
    context->BuildChatCommandTable();
    context->SetCharacterName("Me");
    ChatLayoutState& layout = context->m_chatLayout;
    layout.attached = {NewchatwndRecord("General", 1, 22), NewchatwndRecord("Talk", 2, 5),
                       NewchatwndRecord("Quiet", 1, 0)};
    Manager().OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>("before"), 0xFF, 0, 0);
    chat = dynamic_cast<UINewChatWnd*>(Manager().CreateWindowById(kWindowIdNewChat));
    ASSERT_NE(chat, nullptr);
  }
  void TearDown() override {
    UiHarness::TearDown();
    CWhisperBlockMgr::DestroyInstance();
  }
  UIChatHisBox& Box(size_t tab) { return *chat->HistoryBoxes().at(tab); }
  void Line(const std::string& text, uint32_t colour, int32_t kind, const char* name = nullptr) {
    Manager().OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), colour, kind,
                               reinterpret_cast<intptr_t>(name));
  }
  // Types the line and presses Enter (command 167) inside a mode; what the mode was told.
  Messages Send(const std::string& typed) {
    Manager().m_chatInputShown = 1;
    chat->m_edit->SetText(typed.c_str());
    return kestest::RunInMode(
        kModeGame, [&] { chat->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0); }, nullptr);
  }
  std::string LastLineOfTab(size_t tab) {
    const auto& lines = Box(tab).m_sourceLines;
    return lines.empty() ? "" : lines.back();
  }
  void Level(int level) { chat->HandleMessage(nullptr, UINewChatWnd::kMsgSetLevel, level, 0, 0, 0); }
  void Step(bool grow) { chat->HandleMessage(nullptr, UINewChatWnd::kMsgSizeStep, grow ? 0 : 1, 0, 0, 0); }
  void Grip(int height) { chat->HandleMessage(chat->m_topGrip, kWndMsgResize, 2, chat->GetWidth(), height, 0); }

  kestest::ScopedClientContext context;
  UINewChatWnd* chat = nullptr;
};

TEST_F(NewChat, TheTabsAreTheAttachedRecordsInKeyOrder) {
  ASSERT_EQ(chat->HistoryBoxes().size(), 3u);
  EXPECT_EQ(chat->m_tabControl->m_tabNames, (std::vector<std::string>{"General", "Talk", "Quiet"}));
  EXPECT_EQ(chat->GetTabWidth(), chat->m_tabControl->GetWidth() / 3);
  EXPECT_EQ(Manager().m_chatMessageEdit, chat->m_edit);
  // The manager keeps only what came before the window.
  EXPECT_EQ(Manager().ChatLines(), std::vector<std::string>{"before"});
}

// Every kind through manager message 1: the tab whose options hold it shows it, kind 22 and red
// kind 0 every tab, red kind 1 only where kind 1 is shown.
TEST_F(NewChat, LinesReachTheTabsThatShowTheirKind) {
  for (int32_t kind = 0; kind <= 22; ++kind) {
    const std::string text = "line of kind " + std::to_string(kind);
    Line(text, 0xFFFFFF, kind);
    EXPECT_EQ(LastLineOfTab(0), text) << kind;
    EXPECT_EQ(LastLineOfTab(1) == text, (kind >= 1 && kind <= 4) || kind == 22) << kind;
    EXPECT_EQ(LastLineOfTab(2) == text, kind == 22) << kind;
  }
  Line("red general", UINewChatWnd::kRed, 0);
  Line("red public", UINewChatWnd::kRed, 1);
  EXPECT_EQ(LastLineOfTab(2), "red general");
  EXPECT_EQ(LastLineOfTab(1), "red public");
  // A kind outside 0..22 shows nowhere by option.
  const size_t before = Box(0).m_sourceLines.size();
  Line("beyond", 0xFFFFFF, 40);
  Line("below", 0xFFFFFF, -3);
  EXPECT_EQ(Box(0).m_sourceLines.size(), before);
}

TEST_F(NewChat, TheSendersNameGoesWithTheRowsAndTheOwnNameIsEmptied) {
  Line("Bobby : hi", 0xFFFFFF, 1);
  EXPECT_EQ(Box(0).m_sourceExtras.back(), "Bobby");
  EXPECT_EQ(Box(0).m_rowExtras.back(), "Bobby");
  Line("Me : mine", 0xFFFFFF, 1);
  EXPECT_EQ(Box(0).m_sourceExtras.back(), "");
  // A double click on the player's own row sets no whisper target.
  chat->HandleMessage(&Box(0), kWndMsgCommand, UIChatHisBox::kMsgExtraText,
                      reinterpret_cast<intptr_t>(Box(0).m_rowExtras.back().c_str()), 0, 0);
  EXPECT_TRUE(chat->m_whisperEdit->GetNames().empty());
  // On another's row it does: the name becomes the current target.
  chat->HandleMessage(&Box(0), kWndMsgCommand, UIChatHisBox::kMsgExtraText, reinterpret_cast<intptr_t>("Bobby"), 0, 0);
  EXPECT_EQ(std::string(chat->m_whisperEdit->GetText()), "Bobby");
  EXPECT_EQ(chat->m_whisperEdit->GetNameIndex(), 0);
}

TEST_F(NewChat, ALongLineIsPiecesInEveryTabThatShowsItAndItsRawLineOnce) {
  std::string words;
  while (words.size() < 200) words += "word" + std::to_string(words.size()) + " ";
  // Only what this line adds counts: the boxes may hold notices from their own making.
  size_t before[3];
  for (size_t tab = 0; tab < 3; ++tab) {
    Box(tab).ResetContent();
    before[tab] = Box(tab).m_sourceLines.size();
  }
  Line(words, 0xFFFFFF, 1);
  for (size_t tab : {0u, 1u}) {
    UIChatHisBox& box = Box(tab);
    ASSERT_EQ(box.m_sourceLines.size(), before[tab] + 1) << tab;
    EXPECT_EQ(box.m_sourceLines.back(), words) << tab;
    const auto& rows = box.GetRows();
    ASSERT_GE(rows.size(), 3u) << tab;
    std::string joined;
    for (const std::string& row : rows) {
      EXPECT_LE(row.size(), 94u);
      EXPECT_LE(box.GetTextWidth(row.c_str(), 0, 0, 12, 0), box.GetWidth());
      joined += row;
    }
    EXPECT_EQ(joined, words);
  }
  EXPECT_EQ(Box(2).m_sourceLines.size(), before[2]);
}

// The same text also comes as manager message 19 (window message 115): shown once, not twice.
TEST_F(NewChat, TheSecondKindOfLineAddsNothing) {
  const size_t before = Box(0).m_sourceLines.size();
  Manager().OnManagerMessage(kMgrMsgChatLine2, reinterpret_cast<intptr_t>("twice"), 0xFF, 0, 0);
  chat->HandleMessage(nullptr, kWndMsgAddChatLine2, reinterpret_cast<intptr_t>("twice"), 0xFF, 22, 0);
  EXPECT_EQ(Box(0).m_sourceLines.size(), before);
}

TEST_F(NewChat, ATabIndexBeyondTheTabsDoesNothing) {
  chat->HandleMessage(chat->m_tabControl, kWndMsgTabChosen, 1, 0, 0, 0);
  EXPECT_EQ(chat->GetCurrentTab(), 1);
  for (intptr_t index : {3, 9, -1}) {
    chat->HandleMessage(chat->m_tabControl, kWndMsgTabChosen, index, 0, 0, 0);
    chat->HandleMessage(chat->m_tabControl, kWndMsgBeforeDraw, reinterpret_cast<intptr_t>("x"), index, 0, 0);
    EXPECT_EQ(chat->GetCurrentTab(), 1);
  }
  EXPECT_EQ(context->m_chatLayout.attached[1].name, "Talk");
  chat->HandleMessage(chat->m_tabControl, kWndMsgBeforeDraw, reinterpret_cast<intptr_t>("Chat"), 1, 0, 0);
  EXPECT_EQ(context->m_chatLayout.attached[1].name, "Chat");
}

TEST_F(NewChat, GrowingAndShrinkingStepThroughTheLevels) {
  Level(0);
  std::vector<int> grown;
  for (int i = 0; i < 6; ++i) {
    Step(true);
    grown.push_back(chat->GetLevel());
  }
  EXPECT_EQ(grown, (std::vector<int>{1, 4, 7, 10, 13, 0}));
  const struct {
    int from;
    bool grow;
    int to;
  } steps[] = {{0, false, 15}, {1, false, 0}, {5, true, 7}, {5, false, 1}, {13, true, 0}, {15, true, 0}};
  for (const auto& s : steps) {
    Level(s.from);
    Step(s.grow);
    EXPECT_EQ(chat->GetLevel(), s.to) << s.from << (s.grow ? " grow" : " shrink");
  }
}

TEST_F(NewChat, TheGripAndTheLevelsGiveTheirHeights) {
  const std::pair<int, int> grips[] = {{71, 0}, {72, 1}, {85, 1}, {86, 2}, {300, 15}};
  for (const auto& [height, level] : grips) {
    Level(4);
    Grip(height);
    EXPECT_EQ(chat->GetLevel(), level) << height;
  }
  const std::pair<int, int> heights[] = {{0, 24}, {1, 96}, {4, 138}, {7, 180}, {10, 222}, {13, 264}, {15, 292}};
  for (const auto& [level, height] : heights) {
    const int bottom = chat->GetY() + chat->GetHeight();
    Level(level);
    EXPECT_EQ(chat->GetHeight(), height) << level;
    EXPECT_EQ(chat->GetY() + chat->GetHeight(), bottom) << "the bottom edge stays";
    if (level >= 1) {
      EXPECT_EQ(Box(0).GetHeight(), height - 44);
    }
  }
  // Out of range wraps round.
  Level(16);
  EXPECT_EQ(chat->GetLevel(), 0);
  Level(-1);
  EXPECT_EQ(chat->GetLevel(), 15);
}

TEST_F(NewChat, APlacementOffTheScreenComesBackToTheBottomLeft) {
  Manager().m_chatX = 5000;
  Manager().m_chatY = 10;
  Manager().GetRectInfo("M_CHATWNDSTATUS").value = 4;
  chat->HandleMessage(nullptr, kWndMsgSetUp, 0, 0, 0, 0);
  EXPECT_EQ(chat->GetLevel(), 4);
  EXPECT_EQ(chat->GetX(), 0);
  EXPECT_EQ(chat->GetY() + chat->GetHeight(), kScreenHeight);
  EXPECT_EQ(Manager().m_chatX, 0);
  EXPECT_EQ(Manager().m_chatY, chat->GetY());
  EXPECT_EQ(Manager().GetRectInfo("M_CHATWNDY").value, chat->GetY()) << "saved";
}

// Every "show chat" sets the window up again from the saved placement. Shown, hidden and shown, it
// is as one showing left it: its place, its children's, its lines and its canvas. A child moved
// away, a level saved or the input row opened in between is laid out anew.
TEST_F(NewChat, ShowingTheChatAgainLeavesItAsOneShowingDid) {
  Line("a line", 0xFFFFFF, 0);
  Manager().GetRectInfo("M_CHATWNDSTATUS").value = 4;
  auto show = [&] { Manager().OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0); };
  auto state = [&] {
    std::vector<int> seen = {chat->GetX(),
                             chat->GetY(),
                             chat->GetWidth(),
                             chat->GetHeight(),
                             chat->GetLevel(),
                             chat->GetShow(),
                             static_cast<int>(Box(0).m_sourceLines.size())};
    for (const UIWindow* child : chat->GetChildren()) {
      seen.insert(seen.end(), {child->GetX(), child->GetY(), child->GetWidth(), child->GetHeight(), child->GetShow()});
    }
    const CDCBitmap* surface = chat->GetSurface();
    seen.insert(seen.end(), {static_cast<int>(surface->GetWidth()), static_cast<int>(surface->GetHeight())});
    return seen;
  };
  show();
  ASSERT_EQ(chat->GetLevel(), 4) << "the show set the window up";
  ASSERT_NE(chat->GetSurface(), nullptr);
  const std::vector<int> once = state();
  chat->SetShow(0);
  show();
  EXPECT_EQ(state(), once);
  Box(0).Move(-500, -500);
  show();
  EXPECT_EQ(state(), once) << "the moved history box is put back";
  Manager().GetRectInfo("M_CHATWNDSTATUS").value = 7;
  show();
  EXPECT_EQ(chat->GetLevel(), 7);
  EXPECT_EQ(chat->GetHeight(), UINewChatWnd::HeightOfLevel(7));
  EXPECT_EQ(Box(0).GetHeight(), UINewChatWnd::HeightOfLevel(7) - 44);
  Manager().GetRectInfo("M_CHATWNDSTATUS").value = 4;
  show();
  EXPECT_EQ(state(), once) << "back at its first level";
  const int editY = chat->m_edit->GetY();
  Manager().m_chatInputShown = Manager().m_chatInputShown ? 0 : 1;
  show();
  EXPECT_NE(chat->m_edit->GetY(), editY) << "the input row follows its flag";
}

TEST_F(NewChat, ANewTabJoinsTheStripUntilTenRecordsAreHeld) {
  chat->HandleMessage(nullptr, kWndMsgCommand, UINewChatWnd::kCmdNewTab, 0, 0, 0);
  ASSERT_EQ(chat->HistoryBoxes().size(), 4u);
  EXPECT_EQ(context->m_chatLayout.attached.back().name, "NewTab_4");
  EXPECT_EQ(chat->GetCurrentTab(), 3);
  EXPECT_EQ(chat->m_tabControl->GetTabCount(), 4);
  for (int i = 0; i < 6; ++i) chat->HandleMessage(nullptr, kWndMsgCommand, UINewChatWnd::kCmdNewTab, 0, 0, 0);
  EXPECT_EQ(context->m_chatLayout.Count(), 10u);
  chat->HandleMessage(nullptr, kWndMsgCommand, UINewChatWnd::kCmdNewTab, 0, 0, 0);
  EXPECT_EQ(context->m_chatLayout.Count(), 10u);
  bool refused = false;
  for (UIWindow* w : Manager().PendingDeletes()) {
    if (auto* box = dynamic_cast<UIMessageBox*>(w); box && box->DisplayText() == GetMsgString(1578)) refused = true;
  }
  EXPECT_TRUE(refused);
}

TEST_F(NewChat, ClosingTheFirstOfThreeTabsRenumbersTheRest) {
  Line("kept in talk", 0xFFFFFF, 1);
  chat->HandleMessage(nullptr, kWndMsgCommand, UINewChatWnd::kCmdCloseTab, 0, 0, 0);
  ASSERT_EQ(context->m_chatLayout.attached.size(), 2u);
  EXPECT_EQ(context->m_chatLayout.attached[0].name, "Talk");
  EXPECT_EQ(context->m_chatLayout.attached[1].name, "Quiet");
  EXPECT_EQ(chat->m_tabControl->m_tabNames, (std::vector<std::string>{"Talk", "Quiet"}));
  EXPECT_EQ(chat->GetCurrentTab(), 0);
  EXPECT_EQ(LastLineOfTab(0), "kept in talk");
  // The last tab stays.
  chat->HandleMessage(nullptr, kWndMsgCommand, UINewChatWnd::kCmdCloseTab, 0, 0, 0);
  chat->HandleMessage(nullptr, kWndMsgCommand, UINewChatWnd::kCmdCloseTab, 0, 0, 0);
  EXPECT_EQ(chat->HistoryBoxes().size(), 1u);
}

TEST_F(NewChat, AWhisperTargetSendsTheLineAsAWhisperButNeverACommand) {
  chat->m_whisperEdit->SetText("Bob");
  const Messages whisper = Send("hello");
  ASSERT_EQ(whisper.size(), 1u);
  EXPECT_EQ(whisper[0].first, kReqWhisper);
  EXPECT_STREQ(reinterpret_cast<const char*>(whisper[0].second), "Bob");
  EXPECT_EQ(Manager().GetChatInputText(), "hello");
  const Messages command = Send("/ex Bob");
  ASSERT_EQ(command.size(), 1u);
  EXPECT_EQ(command[0], (std::pair<int, intptr_t>{kReqChatCommand, 18}));
  EXPECT_TRUE(InstanceCWhisperBlockMgr()->IsBlocked("Bob"));
  Send("/in Bob");
  EXPECT_FALSE(InstanceCWhisperBlockMgr()->IsBlocked("Bob"));
}

TEST_F(NewChat, RefusedLinesSendNothingAndSayWhy) {
  SetMsgStringForTest(3042, "typed link");
  SetMsgStringForTest(190, "ascii only");
  EXPECT_TRUE(Send("look <ITEML>abc</ITEML>").empty());
  EXPECT_EQ(LastLineOfTab(0), "typed link");
  EXPECT_STREQ(chat->m_edit->GetText(), "");
  EXPECT_TRUE(Send("go </NAVIL>").empty());
  ClientInfo.ServiceType = kServiceAmerica;
  EXPECT_TRUE(Send("caf\xE9").empty());
  EXPECT_EQ(LastLineOfTab(0), "ascii only");
  EXPECT_STREQ(chat->m_edit->GetText(), "caf\xE9") << "the edit keeps its text";
  ClientInfo.ServiceType = kServiceKorea;
  // Nothing typed, nothing sent; nor while the input row is off.
  EXPECT_TRUE(Send("").empty());
  Manager().m_chatInputShown = 0;
  chat->m_edit->SetText("hidden");
  EXPECT_TRUE(kestest::RunInMode(
                  kModeGame, [&] { chat->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0); }, nullptr)
                  .empty());
}

TEST_F(NewChat, AnItemTagInANameArgumentIsRefused) {
  ItemTables().Reset();
  ItemTables().items[1201].identifiedName = "Knife";
  SetMsgStringForTest(2812, "no links in names");
  CItemRecord knife;
  knife.SetItemNumber(1201);
  knife.m_isIdentified = 1;
  Manager().m_chatInputShown = 1;
  chat->m_edit->SetText("/organize ");
  Manager().SetFocus(chat->m_edit);
  chat->m_edit->InsertItemLink(knife);
  const Messages sent = kestest::RunInMode(
      kModeGame, [&] { chat->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0); }, nullptr);
  ItemTables().Reset();
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(LastLineOfTab(0), "no links in names");
}

TEST_F(NewChat, APlainLineGoesAsCommandZeroWithItsText) {
  EXPECT_EQ(Send("hi there"), (Messages{{kReqChatCommand, 0}}));
  EXPECT_EQ(Manager().GetChatInputText(), "hi there");
  EXPECT_EQ(chat->m_edit->GetHistory(), std::vector<std::string>{"hi there"});
}

TEST_F(NewChat, AnEmotionLineStopsBeforeTheCommands) {
  ASSERT_TRUE(kestest::UseContextScript(*context,
                                        "function ReqEmotionByMsgStr(word) "
                                        "if word == '/lv' then return 3 end return -1 end"));
  EXPECT_TRUE(Send("/lv").empty());
  EXPECT_EQ(Send("/lvx").size(), 1u);
}

// The demo's own emotion scripts, loaded as the data files are: a typed emotion word reaches the
// mode as an emotion request and nothing else.
bool UseDemoEmotionScripts(CClientContext& context) {
  auto bridge = std::make_unique<CLuaBridge>();
  if (!bridge->Open()) return false;
  for (const char* file : {"EmotionList_F.lua", "EmotionList.lua"}) {
    const std::string path = std::string(KES_SOURCE_DIR "/demo/pack/data/LuaFiles514/Lua Files/Emotion/") + file;
    if (luaL_dofile(bridge->GetState(), path.c_str()) != 0) return false;
  }
  context.m_luaBridge = std::move(bridge);
  return true;
}

TEST_F(NewChat, TheDemosEmotionWordsGoAsEmotionRequests) {
  ASSERT_TRUE(UseDemoEmotionScripts(*context));
  struct Case {
    const char* typed;
    Messages sent;
  };
  const Case cases[] = {
      {"/!", {{kReqEmotion, 0}}},          {"/?", {{kReqEmotion, 1}}},        {"/...", {{kReqEmotion, 9}}},
      {"/! and more", {{kReqEmotion, 0}}}, {"/\xB5\xB7", {{kReqEmotion, 8}}}, {"hello!", {{kReqChatCommand, 0}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Send(c.typed), c.sent) << c.typed;
}

TEST_F(NewChat, TheEmptyLastTargetRowEmptiesTheWhisperEdit) {
  chat->HandleMessage(&Box(0), kWndMsgCommand, UIChatHisBox::kMsgExtraText, reinterpret_cast<intptr_t>("Ann"), 0, 0);
  chat->HandleMessage(&Box(0), kWndMsgCommand, UIChatHisBox::kMsgExtraText, reinterpret_cast<intptr_t>("Bob"), 0, 0);
  EXPECT_STREQ(chat->m_whisperEdit->GetText(), "Bob");
  chat->HandleMessage(nullptr, kWndMsgEntryPicked, 2, 0, 0, 0);
  EXPECT_STREQ(chat->m_whisperEdit->GetText(), "");
  EXPECT_EQ(Send("to everyone"), (Messages{{kReqChatCommand, 0}}));
  // A row beyond the targets changes nothing.
  chat->HandleMessage(nullptr, kWndMsgEntryPicked, 0, 0, 0, 0);
  chat->HandleMessage(nullptr, kWndMsgEntryPicked, 7, 0, 0, 0);
  EXPECT_STREQ(chat->m_whisperEdit->GetText(), "Ann");
  // A target leaving the list moves the current index.
  chat->HandleMessage(nullptr, UINewChatWnd::kMsgForgetTarget, reinterpret_cast<intptr_t>("Ann"), 0, 0, 0);
  EXPECT_EQ(chat->m_whisperEdit->GetNames(), std::vector<std::string>{"Bob"});
  EXPECT_EQ(chat->m_whisperEdit->GetNameIndex(), 1);
}

// The history is copied onto the window with its colour key: before it draws again the window
// clears what lies under it, so that rows drawn earlier (scrolled since) do not show through.
TEST_F(NewChat, TheHistoryRedrawsOnAClearedArea) {
  Level(4);
  CDCBitmap* surface = chat->GetSurface();
  ASSERT_NE(surface, nullptr);
  UIChatHisBox& history = Box(0);
  chat->FillRect(history.GetX(), history.GetY(), history.GetWidth(), history.GetHeight(), 0x00123456);
  history.Invalidate();
  chat->Render(false);
  const int x = history.GetX() + history.GetWidth() - 2, y = history.GetY() + history.GetHeight() - 2;
  EXPECT_EQ(surface->GetPixels()[static_cast<size_t>(y) * surface->GetWidth() + static_cast<size_t>(x)],
            UIWindow::kColorKey);
}

TEST_F(NewChat, HotKey131ShowsAndHidesTheInputLine) {
  AddWindowOfId(kWindowIdBasicInfo, "basic", 0, 0, 10, 10);
  Manager().m_chatInputShown = 0;
  chat->LayoutInputRow();
  auto shown = [&] { return chat->m_edit->GetX() >= 0 && Manager().m_chatInputShown; };
  ASSERT_FALSE(shown());
  Manager().RunHotKeyCommand(131);
  EXPECT_TRUE(shown());
  EXPECT_EQ(Manager().GetFocus(), chat->m_edit);
  EXPECT_EQ(Manager().GetActiveTopWindow(), chat) << "the chat window takes the page keys";
  chat->m_edit->SetText("hi");
  const Messages messages = kestest::RunInMode(
      kModeGame, [&] { Manager().RunHotKeyCommand(131); }, nullptr);
  EXPECT_EQ(messages, (Messages{{kReqChatCommand, 0}}));
  EXPECT_EQ(Manager().GetChatInputText(), "hi");
  EXPECT_TRUE(shown());
  Manager().RunHotKeyCommand(131);
  EXPECT_FALSE(shown());
  EXPECT_EQ(Manager().GetFocus(), nullptr);
  EXPECT_EQ(chat->m_edit->GetX(), UINewChatWnd::kHiddenXY);
}

// What the rest of the client shows of a chat text: item links of known items as their labels, the
// navigation link in its display form, anything unreadable as it came.
TEST_F(NewChat, ConvertTagTextShowsLinksAsTheHistoryDoes) {
  ItemTables().Reset();
  ItemTables().items[1201].identifiedName = "Knife";
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain words", "plain words"},
      {"buy " + ItemLinkOf(1201) + " now", "buy <Knife> now"},
      {ItemLinkOf(1201) + ItemLinkOf(1201), "<Knife><Knife>"},
      {"go <NAVIL>a0102</NAVIL> there", "go <a 1,2> there"},
      {"go <NAVIL>a0102</NAVIL> with " + ItemLinkOf(1201), "go <a 1,2> with <Knife>"},
      {"unknown " + ItemLinkOf(4444), "unknown " + ItemLinkOf(4444)},
      {"open <ITEML>000000jn", "open <ITEML>000000jn"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(chat->ConvertTagText(c.text), c.shown) << c.text;
  ItemTables().Reset();
}

// The page keys reach the window the row opened in: its current tab scrolls a page; once the row
// closes again the keys reach no window.
TEST_F(NewChat, ThePageKeysScrollTheCurrentTabWhileTheRowIsOpen) {
  Level(4);
  for (int i = 0; i < 40; ++i) Line("line " + std::to_string(i), 0xFFFFFF, 1);
  UIScrollBar* bar = Box(0).GetVertScrollBar();
  ASSERT_NE(bar, nullptr);
  Manager().m_chatInputShown = 0;
  chat->ToggleInput();
  ASSERT_EQ(Manager().GetActiveTopWindow(), chat);
  const int bottom = bar->GetPos();
  KeyDown(VK_PRIOR);
  Frame();
  const int pageUp = bar->GetPos();
  EXPECT_EQ(pageUp, std::max(0, bottom - (Box(0).GetVisibleRows() - 1)));
  EXPECT_LT(pageUp, bottom);
  KeyDown(VK_NEXT);
  Frame();
  EXPECT_EQ(bar->GetPos(), bottom);
  chat->m_edit->SetText("");
  chat->ToggleInput();
  EXPECT_EQ(Manager().GetActiveTopWindow(), nullptr);
  KeyDown(VK_PRIOR);
  Frame();
  EXPECT_EQ(bar->GetPos(), bottom) << "no window takes the keys";
}

TEST_F(NewChat, TheInputRowButtonsNameWhatTheyDo) {
  const std::pair<int, const char*> tips[] = {{UINewChatWnd::kMsgTipSetRecipient, "targets"},
                                              {UINewChatWnd::kMsgTipSize, "size"},
                                              {UINewChatWnd::kMsgTipChatMode, "mode"}};
  for (const auto& [id, text] : tips) SetMsgStringForTest(id, text);
  Manager().CloseWindowById(kWindowIdNewChat);
  Frame();
  chat = dynamic_cast<UINewChatWnd*>(Manager().CreateWindowById(kWindowIdNewChat));
  ASSERT_NE(chat, nullptr);
  const UIBitmapButton* buttons[] = {chat->m_setRecipientButton, chat->m_sizeButton, chat->m_chatModeButton};
  for (size_t i = 0; i < std::size(tips); ++i) {
    ASSERT_NE(buttons[i], nullptr);
    EXPECT_EQ(buttons[i]->m_toolTip, tips[i].second) << tips[i].first;
  }
  for (const auto& [id, text] : tips) SetMsgStringForTest(id, nullptr);
}

// A navigation link the player placed goes out in its markup form; the next line, typed plainly,
// goes as typed; a line with both a navigation link and an item tag is refused.
TEST_F(NewChat, ANavigationLinkGoesInItsMarkupFormAndNeverWithAnItemTag) {
  constexpr const char* kLink = "<NAVIL>abc2s2U</NAVIL>";
  Manager().m_chatInputShown = 1;
  auto placeLink = [&] {
    chat->m_edit->SetText("meet ");
    chat->m_edit->HandleMessage(nullptr, kWndMsgNaviLinkText, reinterpret_cast<intptr_t>(kLink), 0, 0, 0);
    chat->m_edit->Invalidate();
    Frame();
  };
  auto press = [&] {
    return kestest::RunInMode(
        kModeGame, [&] { chat->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0); }, nullptr);
  };
  placeLink();
  ASSERT_FALSE(chat->m_edit->GetTextCopy().empty());
  EXPECT_EQ(press(), (Messages{{kReqChatCommand, 0}}));
  EXPECT_EQ(Manager().GetChatInputText(), std::string("meet ") + kLink);
  EXPECT_TRUE(chat->m_edit->GetTextCopy().empty());
  EXPECT_EQ(Send("plain now"), (Messages{{kReqChatCommand, 0}}));
  EXPECT_EQ(Manager().GetChatInputText(), "plain now");
  ItemTables().Reset();
  ItemTables().items[1201].identifiedName = "Knife";
  SetMsgStringForTest(3042, "typed link");
  CItemRecord knife;
  knife.SetItemNumber(1201);
  knife.m_isIdentified = 1;
  placeLink();
  Manager().SetFocus(chat->m_edit);
  chat->m_edit->InsertItemLink(knife);
  EXPECT_TRUE(press().empty());
  ItemTables().Reset();
  EXPECT_EQ(LastLineOfTab(0), "typed link");
  EXPECT_STREQ(chat->m_edit->GetText(), "");
}

TEST_F(NewChat, TheManagerKnowsItsEditsAndForgetsThemWithTheWindow) {
  EXPECT_EQ(Manager().m_chatMessageEdit, chat->m_edit);
  EXPECT_EQ(Manager().m_chatNameEdit, chat->m_whisperEdit);
  Manager().CloseWindowById(kWindowIdNewChat);
  Frame();
  EXPECT_EQ(Manager().m_chatMessageEdit, nullptr);
  EXPECT_EQ(Manager().m_chatNameEdit, nullptr);
}

}  // namespace

namespace {

// The keys as the player presses them: Enter (bound to the chat input) opens the row with the
// focus in the line, the typed text goes there, and Enter sends it.
// Enter on the map opens the row; a box that came by itself meanwhile (a whisper's window, an
// invitation), whose field asked for the keys as it was made, leaves them there: the line goes out
// as public chat.
class NewChatEnter : public NewChat, public testing::WithParamInterface<bool> {};

TEST_P(NewChatEnter, OpensTheRowAndSendsTheTypedLine) {
  ASSERT_TRUE(kestest::UseContextScript(
      *context, "function GetBehaviorOfHotKey(s, k, m) if k == 13 and m == 0 then return 131 end return -1 end"));
  AddWindowOfId(kWindowIdBasicInfo, "basic", 0, 0, 10, 10);
  Manager().m_chatInputShown = 0;
  chat->LayoutInputRow();
  UIWindow* const before = Manager().GetFocus();
  if (GetParam()) {
    SelfOpening opening(Manager(), SelfOpening::Keys::kLeft);
    auto* box = AddWindow<kestest::FakeFrameWindow>("whisper", 300, 200, 280, 120);
    box->SetShow(1);
    auto* field = AddChild(box, "field", 10, 90, 200, 16);
    field->canFocus = true;
    Manager().SetFocus(field);
  }
  EXPECT_EQ(Manager().GetFocus(), before) << "the keys stay where they were";
  const Messages sent = kestest::RunInMode(
      kModeGame,
      [&] {
        KeyDown(VK_RETURN);
        Frame();
        EXPECT_TRUE(Manager().m_chatInputShown);
        EXPECT_EQ(Manager().GetFocus(), chat->m_edit);
        CurrentLanguage()->InsertText("hello");
        KeyDown(VK_RETURN);
        Frame();
      },
      nullptr);
  EXPECT_EQ(sent, (Messages{{kReqChatCommand, 0}}));
  EXPECT_EQ(Manager().GetChatInputText(), "hello");
}

INSTANTIATE_TEST_SUITE_P(NewChat, NewChatEnter, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "WithABoxThatCameByItself" : "OnTheBareMap";
});

// The whisper window that came by itself takes the keys once the person clicks its line: the line
// typed there goes to the partner.
TEST_F(NewChat, TheUnaskedWhisperWindowTakesTheKeysWhenItsLineIsClicked) {
  ASSERT_TRUE(kestest::UseContextScript(
      *context, "function GetBehaviorOfHotKey(s, k, m) if k == 13 and m == 0 then return 131 end return -1 end"));
  AddWindowOfId(kWindowIdBasicInfo, "basic", 0, 0, 10, 10);
  context->m_isShowWhisperWnd = 1;
  ASSERT_TRUE(Manager().OnWhisper("Wanderer", "Meet me", 0, 150201));
  auto* whisper = dynamic_cast<UIWhisperWnd*>(Manager().m_whisperWindows.at("Wanderer"));
  ASSERT_NE(whisper, nullptr);
  EXPECT_NE(Manager().GetFocus(), whisper->m_edit);
  int x = 0, y = 0;
  whisper->m_edit->GetGlobalPos(x, y);
  const Messages sent = kestest::RunInMode(
      kModeGame,
      [&] {
        Click(x + 5, y + 5);
        EXPECT_EQ(Manager().GetFocus(), whisper->m_edit);
        CurrentLanguage()->InsertText("hi");
        KeyDown(VK_RETURN);
        Frame();
      },
      nullptr);
  EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const auto& m) { return m.first == kReqWhisper; }));
}

}  // namespace
