// The text viewer's messages: texts added with message 29, rows drawn in their colour state, link
// buttons placed while scrolling, and links followed with message 98.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "3dlib/dc.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/tipboxmgr.h"
#include "modes/game/gamemode.h"
#include "navigation/navimgr.h"
#include "platform/process.h"
#include "support/temp_dir.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/textviewer.h"
#include "ui/controls/uitextbutton.h"
#include "ui/uihooks.h"
#include "ui/windowids.h"
#include "windows/character/uitipboxwnd.h"

namespace {

constexpr uint32_t kGrey = 0xFF808080;

// A window that keeps the messages it was sent, with the item of message 24 copied.
class MessageSink : public UIWindow {
 public:
  struct Received {
    int message;
    intptr_t a1;
    intptr_t a2;
  };
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    received.push_back({message, a1, a2});
    if (message == kWndMsgShowItemDescription && a1) item = *reinterpret_cast<const CItemRecord*>(a1);
    return 0;
  }
  // The messages of one number (the manager sends a new window its own first).
  std::vector<Received> Of(int message) const {
    std::vector<Received> out;
    for (const Received& r : received) {
      if (r.message == message) out.push_back(r);
    }
    return out;
  }
  std::vector<Received> received;
  CItemRecord item;
};

class TextViewerMessages : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    CNaviMgr::DestroyInstance();
    CNaviMgr::CreateInstance();
    owner = AddWindow("owner", 50, 50, 400, 300);
    viewer = Place(300, 54);  // three rows
  }
  void TearDown() override {
    CNaviMgr::DestroyInstance();
    UiHarness::TearDown();
  }
  UITextViewer* Place(int width, int height) {
    auto* v = new UITextViewer();
    v->Init(10, 10, width, height, 0);
    v->m_backColor = kGrey;
    owner->AddChild(v);
    return v;
  }
  void Add(const char* text, int limit = 0, int flag = 0, int pixelWrap = 0) {
    EXPECT_EQ(viewer->HandleMessage(nullptr, kWndMsgSetText, reinterpret_cast<intptr_t>(text), limit, flag, pixelWrap),
              0);
  }
  int64_t Send(int message, intptr_t a1 = 0) { return viewer->HandleMessage(nullptr, message, a1, 0, 0, 0); }
  // Message 98 from a button, as its release sends it.
  void Follow(UITextButton* button) {
    viewer->HandleMessage(button, kWndMsgTextLeftClick, button->GetId(), button->m_textUserValue, 0, 0);
  }
  UITextButton* OnlyButton() {
    EXPECT_EQ(viewer->GetLinkButtons().size(), 1u);
    return viewer->GetLinkButtons().empty() ? nullptr : viewer->GetLinkButtons()[0];
  }
  // Pixels of a colour in the band of a row slot.
  int CountInSlot(int slot, uint32_t rgb) {
    const CDCBitmap* surface = viewer->GetSurface();
    int n = 0;
    for (int y = slot * viewer->m_rowHeight; y < (slot + 1) * viewer->m_rowHeight; ++y) {
      for (int x = 0; x < viewer->GetWidth() - UIListBoxBase::kBarThickness; ++x) {
        n += (surface->GetPixel(x, y) & 0xFFFFFF) == rgb ? 1 : 0;
      }
    }
    return n;
  }

  kestest::FakeWindow* owner = nullptr;
  UITextViewer* viewer = nullptr;
};

TEST_F(TextViewerMessages, Limit138GivesOutlinedRowsUntilTheNextText) {
  const std::string text(100, 'a');
  Add(text.c_str(), UITextViewer::kOutlinedLimit);
  EXPECT_EQ(viewer->GetRows(),
            (std::vector<std::string>{std::string(38, 'a'), std::string(38, 'a'), std::string(24, 'a')}));
  EXPECT_EQ(viewer->m_outlined, 1);
  viewer->OnDraw();
  EXPECT_GT(CountInSlot(0, 0xFFFFFF), 0);  // the white outline
  EXPECT_GT(CountInSlot(0, 0x000000), 0);  // the black text
  Add("^0000FFblue");
  EXPECT_EQ(viewer->m_outlined, 0);
  ASSERT_EQ(viewer->GetRowCount(), 4);
  viewer->OnDraw();
  // Drawn normally: black text on grey without any outline.
  EXPECT_EQ(CountInSlot(0, 0xFFFFFF), 0);
  EXPECT_GT(CountInSlot(0, 0x000000), 0);
}

TEST_F(TextViewerMessages, TheCallersTextIsNeverWrittenTo) {
  char text[] = "a\\nb <ITEM>Bow<INFO>1701</INFO></ITEM>";
  const std::string before = text;
  Add(text);
  EXPECT_EQ(std::string(text), before);
  // The line feed ends the first row and stays at the front of the next.
  EXPECT_EQ(viewer->GetRows(), (std::vector<std::string>{"a", "\nb Bow"}));
  Add(nullptr);  // nothing to add
  EXPECT_EQ(viewer->GetRowCount(), 2);
}

struct BreakCase {
  const char* text;
  std::vector<std::string> rows;
};

class TextViewerBreaks : public TextViewerMessages, public testing::WithParamInterface<BreakCase> {};

// Backslash + n breaks the line only in a text with link markup.
TEST_P(TextViewerBreaks, OnlyMarkupTextsUnescape) {
  Add(GetParam().text);
  EXPECT_EQ(viewer->GetRows(), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextViewerBreaks,
                         testing::Values(BreakCase{"one\\ntwo", {"one\\ntwo"}},
                                         BreakCase{"one\\ntwo <URL>x<INFO>https://e</INFO></URL>", {"one", "\ntwo x"}},
                                         BreakCase{"<QUEST>q<INFO>7</INFO></QUEST>\\nnext", {"q", "\nnext"}}));

TEST_F(TextViewerMessages, AZeroLimitCutsAt35BytesAndAPixelWrapAtTheWidth) {
  const std::string text(40, 'b');
  Add(text.c_str());
  EXPECT_EQ(viewer->GetRows(), (std::vector<std::string>{std::string(35, 'b'), std::string(5, 'b')}));
  viewer->ResetContent();
  Add(text.c_str(), -4);
  EXPECT_EQ(viewer->GetRowCount(), 2);
  viewer->ResetContent();
  // 300 - 4 pixels at 6 a byte hold 49 bytes; with the bar's room taken off, fewer.
  const std::string wide(60, 'c');
  Add(wide.c_str(), 0, 0, 1);
  ASSERT_EQ(viewer->GetRowCount(), 2);
  EXPECT_EQ(viewer->GetRows()[0].size(), 49u);
  viewer->ResetContent();
  Add(wide.c_str(), 0, 1, 1);
  ASSERT_EQ(viewer->GetRowCount(), 2);
  EXPECT_EQ(viewer->GetRows()[0].size(),
            static_cast<size_t>((300 - 4 - viewer->GetVertScrollBar()->GetWidth() - 2) / 6));
}

TEST_F(TextViewerMessages, RowsScrolledOutHideTheirButtonsAndBringThemBack) {
  Add("<ITEM>Bow<INFO>1701</INFO></ITEM> first");
  Add("row 1");
  Add("row 2");
  Add("row 3");
  Add("at <NAVI>Gate<INFO>prt,1,2</INFO></NAVI>");
  ASSERT_EQ(viewer->GetLinkButtons().size(), 2u);
  UITextButton* bow = viewer->GetLinkButtons()[0];
  UITextButton* gate = viewer->GetLinkButtons()[1];
  EXPECT_EQ(bow->GetShow(), 1);
  EXPECT_EQ(bow->GetY(), UITextViewer::kButtonTop);
  EXPECT_EQ(gate->m_row, 4);
  EXPECT_EQ(gate->GetShow(), 0);
  EXPECT_EQ(Send(kWndMsgScrollVertical, 2), 2);
  EXPECT_EQ(bow->GetShow(), 0);
  EXPECT_EQ(gate->GetShow(), 1);
  EXPECT_EQ(gate->GetY(), (4 - 2) * 18 + UITextViewer::kButtonTop);
  EXPECT_EQ(gate->GetX(), 3 * 6 + 2);
  EXPECT_EQ(Send(kWndMsgScrollVertical, -2), -2);
  EXPECT_EQ(bow->GetShow(), 1);
  EXPECT_EQ(bow->GetY(), UITextViewer::kButtonTop);
  EXPECT_EQ(gate->GetShow(), 0);
}

TEST_F(TextViewerMessages, UpAndDownScrollARowOnlyWhenThereIsMore) {
  Add("one");
  EXPECT_EQ(Send(kWndMsgDown), 0);
  EXPECT_EQ(viewer->GetFirstVisibleRow(), 0);
  for (const char* row : {"two", "three", "four", "five"}) Add(row);
  EXPECT_EQ(Send(kWndMsgDown), 0);
  EXPECT_EQ(Send(kWndMsgDown), 0);
  EXPECT_EQ(viewer->GetFirstVisibleRow(), 2);
  EXPECT_EQ(Send(kWndMsgDown), 0);
  EXPECT_EQ(viewer->GetFirstVisibleRow(), 2);  // the last row is in view
  EXPECT_EQ(Send(kWndMsgUp), 0);
  EXPECT_EQ(viewer->GetFirstVisibleRow(), 1);
}

TEST_F(TextViewerMessages, AColourSetAboveTheViewStillHoldsInIt) {
  for (const char* row : {"^FF0000red", "aa", "bb", "cc", "dd"}) Add(row);
  EXPECT_EQ(Send(kWndMsgScrollVertical, 2), 2);
  viewer->OnDraw();
  EXPECT_GT(CountInSlot(0, 0x0000FF) + CountInSlot(0, 0xFF0000), 0);  // red however the surface packs it
  EXPECT_EQ(CountInSlot(0, 0x000000), 0);
  // A viewer that never saw the code draws the same rows black.
  viewer->ResetContent();
  for (const char* row : {"aa", "bb", "cc"}) Add(row);
  viewer->OnDraw();
  EXPECT_GT(CountInSlot(0, 0x000000), 0);
}

TEST_F(TextViewerMessages, APressOnTheViewerDoesNothing) {
  for (const char* row : {"aa", "bb"}) Add(row);
  viewer->SetCurSel(-1);
  Click(50 + 10 + 20, 50 + 10 + 5);
  EXPECT_EQ(viewer->GetCurSel(), -1);
  EXPECT_FALSE(log.Has("owner OnLButtonDown 30 15"));
}

// What a followed navigation link asks of the navigation: a link request or a search by name.
struct NaviCall {
  std::string name;
  int32_t kind = 0;
  int32_t options = 0;
  int32_t docked = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t monsterId = 0;
  bool search = false;
  bool operator==(const NaviCall&) const = default;
};

struct NaviCase {
  const char* info;
  NaviCall call;
};

class TextViewerNavigation : public TextViewerMessages, public testing::WithParamInterface<NaviCase> {
 protected:
  void SetUp() override {
    TextViewerMessages::SetUp();
    saved = GetUIHooks();
    GetUIHooks().startNaviByLink = [this](const std::string& map, int32_t kind, int32_t options, int32_t docked,
                                          int32_t x, int32_t y, int32_t monsterId) {
      calls.push_back({map, kind, options, docked, x, y, monsterId, false});
    };
    GetUIHooks().setNaviTargetFromMap = [this](const std::string& text, int32_t kind, int32_t docked) {
      calls.push_back({text, kind, 0, docked, 0, 0, 0, true});
    };
  }
  void TearDown() override {
    GetUIHooks() = saved;
    TextViewerMessages::TearDown();
  }
  UIHooks saved;
  std::vector<NaviCall> calls;
};

TEST_P(TextViewerNavigation, FieldsChooseTheTargetAndItsOptions) {
  const std::string text = std::string("go <NAVI>Gate<INFO>") + GetParam().info + "</INFO></NAVI>";
  Add(text.c_str());
  UITextButton* button = OnlyButton();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetId(), UITextViewer::kNaviButtonId);
  Follow(button);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], GetParam().call);
}

INSTANTIATE_TEST_SUITE_P(Links, TextViewerNavigation,
                         testing::Values(NaviCase{"prt,10,20", {"prt", 2, 5, 0, 10, 20, 1002, false}},
                                         NaviCase{"prt,10,20,4,-222", {"$$DB prt", 4, 0, 0, 0, 0, 0, true}},
                                         NaviCase{"prt,10,20,3,101,0,77", {"prt", 3, 5, 1, 10, 20, 77, false}},
                                         NaviCase{"prt,1,2,3,10,5,9", {"prt", 3, 2, 0, 1, 2, 9, false}},
                                         NaviCase{"prt,1,2,3,0", {"prt", 3, 0, 1, 1, 2, 0, false}},
                                         NaviCase{"prt,x,99999999999", {"prt", 2, 5, 0, 0, INT32_MAX, 1002, false}}));

struct BitsCase {
  int32_t flag;
  int32_t bits;
};

class NaviOptionDigits : public testing::TestWithParam<BitsCase> {};

TEST_P(NaviOptionDigits, HundredsTensAndUnitsGiveBitsZeroOneAndTwo) {
  EXPECT_EQ(UITextViewer::NaviOptionBits(GetParam().flag), GetParam().bits);
}

INSTANTIATE_TEST_SUITE_P(Flags, NaviOptionDigits,
                         testing::Values(BitsCase{101, 5}, BitsCase{0, 0}, BitsCase{111, 7}, BitsCase{10, 2},
                                         BitsCase{100, 1}, BitsCase{9, 4}, BitsCase{200, 0}, BitsCase{110, 3},
                                         BitsCase{-111, 0}));

struct NumberCase {
  const char* field;
  int32_t value;
};

class LinkFieldNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(LinkFieldNumbers, LeadingDigitsHeldToTheRange) {
  EXPECT_EQ(UITextViewer::FieldNumber(GetParam().field), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Fields, LinkFieldNumbers,
                         testing::Values(NumberCase{"12", 12}, NumberCase{"", 0}, NumberCase{"-5", -5},
                                         NumberCase{" 7x", 7}, NumberCase{"x7", 0},
                                         NumberCase{"99999999999", INT32_MAX}, NumberCase{"-99999999999", INT32_MIN},
                                         NumberCase{"-2147483648", INT32_MIN}));

TEST_F(TextViewerMessages, AnAddressLinkOpensOnlyWebAddresses) {
  kestest::TempDir scripts;
  const std::string script = scripts.File("browser.sh");
  const std::string out = scripts.File("opened.txt");
  ASSERT_TRUE(kestest::WriteTextFile(script, "#!/bin/sh\nprintf '%s' \"$1\" >> '" + out + "'\n"));
  ASSERT_EQ(plat::WaitProgram(plat::StartProgram({"chmod", "+x", script})), 0);
  kestest::ScopedEnv browser("KESTRUNE_BROWSER", script.c_str());
  Add("<URL>local<INFO>file:///etc/passwd</INFO></URL>");
  UITextButton* local = OnlyButton();
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(local->GetId(), UITextViewer::kUrlButtonId);
  Follow(local);
  // A button that is not the viewer's own is not followed.
  UITextButton stranger;
  stranger.SetId(UITextViewer::kUrlButtonId);
  stranger.m_linkParams = {"https://stranger.example/"};
  viewer->HandleMessage(&stranger, kWndMsgTextLeftClick, UITextViewer::kUrlButtonId, 0, 0, 0);
  viewer->ResetContent();
  Add("<URL>home<INFO>https://www.kestrune.example/a,b</INFO></URL>");
  Follow(OnlyButton());
  for (int i = 0; i < 200 && kestest::ReadTextFile(out).empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(kestest::ReadTextFile(out), "https://www.kestrune.example/a,b");
}

TEST_F(TextViewerMessages, AnItemLinkShowsAFreshIdentifiedRecord) {
  kestest::ScopedWindowMakers makers;
  MessageSink* description = nullptr;
  makers.Set(kWindowIdItemCollection, [&] { return description = new MessageSink(); });
  Add("<ITEM>Bow<INFO></INFO></ITEM>");  // no fields: nothing
  Follow(OnlyButton());
  EXPECT_EQ(description, nullptr);
  viewer->ResetContent();
  Add("<ITEM>Bow<INFO>1701,4</INFO></ITEM>");
  Follow(OnlyButton());
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(description->Of(kWndMsgShowItemDescription).size(), 1u);
  EXPECT_EQ(description->item.m_itemNumber, "1701");
  EXPECT_EQ(description->item.m_type, 4);
  EXPECT_EQ(description->item.m_isIdentified, 1);
  EXPECT_EQ(description->item.m_refine, 0);
}

TEST_F(TextViewerMessages, ATipLinkGoesToTheTipBoxWhenItOpens) {
  Add("<TIPBOX>Tip<INFO>12</INFO></TIPBOX>");
  UITextButton* tip = OnlyButton();
  ASSERT_NE(tip, nullptr);
  {
    kestest::ScopedWindowMakers makers;
    makers.Set(kWindowIdTipbox, nullptr);
    Follow(tip);  // the tip box cannot be made: nothing
    EXPECT_EQ(Manager().FindWindowById(kWindowIdTipbox), nullptr);
  }
  const bool ownManager = !InstanceCTipBoxMgr();
  if (ownManager) CSingleton<CTipBoxMgr>::CreateInstance();
  Follow(tip);
  auto* box = dynamic_cast<UITipboxWnd*>(Manager().FindWindowById(kWindowIdTipbox));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(InstanceCTipBoxMgr()->GetSelectedTip(), 12);
  EXPECT_EQ(InstanceCTipBoxMgr()->PageIndex(), -1) << "on the first page";
  Manager().CloseWindowById(kWindowIdTipbox);
  if (ownManager) CSingleton<CTipBoxMgr>::DestroyInstance();
}

TEST_F(TextViewerMessages, TheQuestLinkOpenerSendsTheQuestToItsWindow) {
  kestest::ScopedWindowMakers makers;
  MessageSink* quests = nullptr;
  makers.Set(kWindowIdRenewQuest, [&] { return quests = new MessageSink(); });
  CGameMode mode;
  mode.OpenLinkWindow(CGameMode::kLinkQuest + 1, 9);
  EXPECT_EQ(quests, nullptr);
  mode.OpenLinkWindow(CGameMode::kLinkQuest, 9);
  ASSERT_NE(quests, nullptr);
  ASSERT_EQ(quests->Of(kWndMsgRefreshData).size(), 1u);
  EXPECT_EQ(quests->Of(kWndMsgRefreshData)[0].a2, 9);
  // Outside the game mode a quest link in a viewer opens nothing.
  Manager().CloseWindowById(kWindowIdRenewQuest);
  quests = nullptr;
  Add("<QUEST>Hunt<INFO>7</INFO></QUEST>");
  Follow(OnlyButton());
  EXPECT_EQ(quests, nullptr);
}

}  // namespace
