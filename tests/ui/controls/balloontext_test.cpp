// Balloons and signs over characters: layout, lines, name balloons and the titles' texts.
#include "ui/controls/balloontext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "context/actornamecard.h"
#include "core/config/clientinfo.h"
#include "core/shell/messagenumbers.h"
#include "support/image_writers.h"
#include "support/pack_fixture.h"
#include "support/temp_dir.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/controls/signs.h"
#include "ui/controls/uistatictext.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/uiwindowmgr.h"

namespace {

// Text is measured with the harness's fixed metrics: 6 pixels a one-byte character at height 12.
class BalloonTest : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    m_savedFlags[0] = ClientInfo.NameDisplayFlags[0];
    m_savedFlags[1] = ClientInfo.NameDisplayFlags[1];
    m_savedHeight = ClientInfo.NameFontHeight;
    ClientInfo.NameDisplayFlags[0] = ClientInfo.NameDisplayFlags[1] = false;
    ClientInfo.NameFontHeight = 12;
  }
  void TearDown() override {
    ClientInfo.NameDisplayFlags[0] = m_savedFlags[0];
    ClientInfo.NameDisplayFlags[1] = m_savedFlags[1];
    ClientInfo.NameFontHeight = m_savedHeight;
    ClientInfo.ServiceType = 0;
    UiHarness::TearDown();
  }
  bool m_savedFlags[2] = {};
  int32_t m_savedHeight = 12;
};

TEST(BalloonText, FontSelectorsNameTheirKinds) {
  EXPECT_EQ(UIBalloonText::FontKindOfSelector(1), 21);
  EXPECT_EQ(UIBalloonText::FontKindOfSelector(2), 20);
  EXPECT_EQ(UIBalloonText::FontKindOfSelector(3), 22);
  EXPECT_EQ(UIBalloonText::FontKindOfSelector(9), 28);
  EXPECT_EQ(UIBalloonText::FontKindOfSelector(0), 0);
  EXPECT_EQ(UIBalloonText::FontKindOfSelector(10), 0);
}

TEST_F(BalloonTest, LinesLayOutTheBalloonAndEmptyLinesStay) {
  UIBalloonText balloon;
  balloon.Create(8, 8);
  EXPECT_FALSE(balloon.IsPickable());
  balloon.AddLine("abcd");
  balloon.AddLine("ab");
  EXPECT_EQ(balloon.GetWidth(), 4 * 6 + 12);
  const int oneLine = balloon.GetHeight() - 4;
  balloon.AddLine("");
  EXPECT_GT(balloon.GetHeight(), oneLine);
  balloon.SetLine("x", 2);  // the empty line stays empty
  EXPECT_EQ(balloon.Lines()[2], "");
  balloon.SetLine("xyz", 0);
  EXPECT_EQ(balloon.Lines()[0], "xyz");
  EXPECT_EQ(balloon.GetWidth(), 4 * 6 + 12);  // no new layout
  balloon.OnProcess();
  balloon.OnProcess();
  EXPECT_EQ(balloon.m_age, 2u);
}

TEST_F(BalloonTest, TransBalloonKeepsItsLinesOnAnEmptyText) {
  UITransBalloonText balloon;
  balloon.Create(8, 8);
  balloon.Move(30, 40);
  UIBackPanel panel;
  ASSERT_TRUE(balloon.GetBackPanel(panel));
  EXPECT_EQ(panel.color, 0x66000000u);
  EXPECT_EQ(panel.x, 30);
  ASSERT_TRUE(balloon.SetText("one two three four", 9));
  const std::vector<std::string> lines = balloon.Lines();
  EXPECT_GT(lines.size(), 1u);
  EXPECT_FALSE(balloon.SetText("", 9));
  EXPECT_EQ(balloon.Lines(), lines);
  EXPECT_TRUE(balloon.GetBackPanel(panel));
  EXPECT_EQ(panel.width, balloon.GetWidth());
  EXPECT_EQ(panel.height, balloon.GetHeight());

  balloon.SetLines("red", 0x0000FF);
  balloon.AddColoredLine("plain", 0);
  EXPECT_EQ(balloon.Lines(), (std::vector<std::string>{"red", "plain"}));
  EXPECT_EQ(balloon.LineColors(), (std::vector<uint32_t>{0x0000FF, 0}));
}

TEST_F(BalloonTest, SetNameTextTwiceDoesNotResize) {
  UINameBalloonText balloon;
  balloon.Create(8, 8);
  EXPECT_TRUE(balloon.SetNameText("abcdef"));
  EXPECT_EQ(balloon.GetWidth(), 6 * 6 + 8);
  EXPECT_EQ(balloon.GetHeight(), 12 + 8);
  balloon.Resize(100, 50);
  EXPECT_TRUE(balloon.SetNameText("abcdef"));
  EXPECT_EQ(balloon.GetWidth(), 100);
  EXPECT_TRUE(balloon.SetNameText("ab"));
  EXPECT_EQ(balloon.GetWidth(), 32);

  UIVerticalNameBalloonText vertical;
  vertical.Create(8, 8);
  vertical.SetNameText("ab");
  EXPECT_EQ(vertical.GetWidth(), 12 + 8);
  EXPECT_GE(vertical.GetHeight(), 32);
}

struct NameCase {
  const char* name;
  int32_t service;
  bool layoutFlag;
  std::vector<std::string> texts;  // texts 1 to 6
  std::vector<std::string> lines;
};

class NameBalloonLines : public BalloonTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameBalloonLines, CardTextsGoWhereTheyBelong) {
  ClientInfo.ServiceType = GetParam().service;
  ClientInfo.NameDisplayFlags[0] = GetParam().layoutFlag;
  CActorNameCard card;
  for (size_t i = 0; i < GetParam().texts.size(); ++i) card.m_texts[i] = GetParam().texts[i];
  UINameBalloonText balloon;
  balloon.Create(8, 8);
  balloon.SetNameEx(card, true, UINameBalloonText::kMarkNone);
  EXPECT_EQ(balloon.Lines(), GetParam().lines);
  EXPECT_EQ(balloon.GetHeight(), 14 * static_cast<int>(GetParam().lines.size()) + 6);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, NameBalloonLines,
    ::testing::Values(NameCase{"HomeService", 0, false, {"n#x", "t", "", "", "g", ""}, {"[g] n\xA1\xBAt\xA1\xBB"}},
                      NameCase{"OtherService", 1, false, {"n", "t", "", "", "g", ""}, {"[g] n (t)"}},
                      NameCase{"BareName", 1, false, {"n", "", "", "", "g", ""}, {"[g] n"}},
                      NameCase{"ThirdLine", 1, false, {"n", "", "p", "q", "", "top"}, {"top", "n", "p [q]"}},
                      NameCase{"LayoutFlag", 1, true, {"n", "t", "p", "q", "g", "top"}, {"top", "q", "n"}}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.name; });

TEST_F(BalloonTest, NameTextsAreMaskedOfForbiddenWords) {
  ClientInfo.ServiceType = 1;
  CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter();
  filter->AddWord("zqxbad");
  CActorNameCard card;
  card.m_texts[0] = "n";
  card.m_texts[1] = "zqxbad";
  UINameBalloonText balloon;
  balloon.Create(8, 8);
  balloon.SetNameEx(card, false, UINameBalloonText::kMarkNone);
  EXPECT_EQ(balloon.Lines(), (std::vector<std::string>{"n (******)"}));
}

TEST_F(BalloonTest, AnEmblemHidesTheMonsterMark) {
  kestest::TempDir dir;
  kestest::ScopedCwd cwd{dir.Path()};
  kestest::ScopedFileSystem fs;
  kestest::WriteDataFile(dir.Path(), "guild.bmp", {'B', 'M'});
  CActorNameCard card;
  card.m_texts[0] = "boss";
  UINameBalloonText balloon;
  balloon.Create(8, 8);
  balloon.SetNameEx(card, false, UINameBalloonText::kMarkBoss);
  EXPECT_EQ(balloon.ShownMarkKind(), UINameBalloonText::kMarkBoss);
  const int width = balloon.m_textBlockWidth;
  balloon.SetName("guild.bmp", 0);
  EXPECT_EQ(balloon.IconName(), "guild.bmp");
  EXPECT_EQ(balloon.ShownMarkKind(), UINameBalloonText::kMarkNone);
  EXPECT_EQ(balloon.GetWidth(), width + 25);

  // A ".gif" beside the ".bmp" is taken; a missing picture without a frame changes nothing.
  kestest::WriteDataFile(dir.Path(), "guild.gif", {'G', 'I', 'F'});
  balloon.SetName("guild.bmp", 1);
  EXPECT_EQ(balloon.IconName(), "guild.gif");
  EXPECT_EQ(balloon.GetWidth(), width + 29);
  balloon.SetName("missing.bmp", 0);
  EXPECT_EQ(balloon.IconName(), "");
  EXPECT_EQ(balloon.GetWidth(), width + 29);
}

TEST_F(BalloonTest, ChatRoomTitleIsCutAtItsReturnAndCountsUsers) {
  UIChatRoomTitle title;
  title.Create(100, 30);
  ChatRoomRecord room{"abc\rdef", "", 1, 3, 20, 7};
  title.HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&room), 2, 0, 0);
  EXPECT_EQ(title.ShownText(), "abc (3/20)");
  EXPECT_EQ(title.ShownFontKind(), 20);
  EXPECT_EQ(title.m_room.roomId, 7);
  room.type = ChatRoomRecord::kTypeNoCount;
  title.HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&room), 0, 0, 0);
  EXPECT_EQ(title.ShownText(), "abc");
}

TEST_F(BalloonTest, SignTitlesShowInAStaticTextCellCutToItsWidth) {
  UIChatRoomTitle title;
  title.Create(100, 30);
  ASSERT_NE(title.m_titleText, nullptr);
  EXPECT_EQ(title.m_titleText->GetX(), 31);
  EXPECT_EQ(title.m_titleText->GetY(), 8);
  EXPECT_EQ(title.m_titleText->GetWidth(), 66);
  EXPECT_EQ(title.m_titleText->GetHeight(), 15);
  EXPECT_EQ(title.m_titleText->m_shownText, "");
  ChatRoomRecord room{"a long room title", "", 1, 3, 20, 7};
  title.HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&room), 2, 0, 0);
  EXPECT_EQ(title.ShownText(), "a long room title (3/20)");
  EXPECT_EQ(title.m_titleText->m_fullText, title.ShownText());
  const std::string& shown = title.m_titleText->m_shownText;
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.substr(shown.size() - 3), "...");
  EXPECT_EQ(title.m_titleText->m_fontKind, title.ShownFontKind());
  // Created again, the sign keeps its one cell.
  title.OnCreate(100, 30);
  EXPECT_EQ(title.GetChildren().size(), 1u);

  UIMerchantShopTitle shop(0);
  shop.Create(100, 30);
  ASSERT_NE(shop.m_titleText, nullptr);
  shop.HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>("short\rrest"), 0, 0, 0);
  EXPECT_EQ(shop.m_titleText->m_shownText, "short");
}

TEST_F(BalloonTest, ShopTitleTakesItsOwnerAndTitle) {
  UIMerchantShopTitle shop(1);
  shop.Create(100, 30);
  shop.HandleMessage(nullptr, kWndMsgOwnerActor, 1234, 0, 0, 0);
  shop.HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>("cheap\rrest"), 0, 0, 0);
  EXPECT_EQ(shop.m_ownerId, 1234);
  EXPECT_EQ(shop.ShownText(), "cheap");
  UIEmblemWnd emblem;
  emblem.HandleMessage(nullptr, kWndMsgSetUp, 5, 9, 0, 0);
  EXPECT_EQ(emblem.m_actorId, 5);
  EXPECT_EQ(emblem.m_guildId, 9);
}

template <class W>
W* Listed(W* window, int x, int y) {
  window->Create(120, 40);
  window->Move(x, y);
  InstanceUIWindowMgr()->AddWindow(window);
  return window;
}

// A plain window that keeps the messages it is sent (message, a1).
class MessageLogWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    messages.emplace_back(message, a1);
    return 0;
  }
  std::vector<std::pair<int, intptr_t>> messages;
};

TEST_F(BalloonTest, AClosedRoomsSignOpensTheRoomWindowOnADoubleClick) {
  kestest::ScopedWindowMakers makers;
  makers.Set(UIChatRoomTitle::kChatRoomWindowId, [] { return new MessageLogWindow; });
  auto* room = Listed(new UIChatRoomTitle, 100, 100);
  ChatRoomRecord record{"r", "", 0, 2, 10, 77};
  room->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  Click(110, 110);
  EXPECT_EQ(Manager().FindWindowById(UIChatRoomTitle::kChatRoomWindowId), nullptr);
  PressLeft();
  Frame();
  ReleaseLeft();
  Frame();
  auto* opened = dynamic_cast<MessageLogWindow*>(Manager().FindWindowById(UIChatRoomTitle::kChatRoomWindowId));
  ASSERT_NE(opened, nullptr);
  // The room window is told which room to join.
  const std::pair<int, intptr_t> join{UIChatRoomTitle::kMsgJoinRoom, 77};
  EXPECT_NE(std::find(opened->messages.begin(), opened->messages.end(), join), opened->messages.end());
}

}  // namespace
