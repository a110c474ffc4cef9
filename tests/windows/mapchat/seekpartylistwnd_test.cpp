// The recruitment list window as the recruitment store sees it (found through the data hooks while
// open, its own 16-bit filters, and its alarm only while the box is checked), and as the player uses
// it: the search from its filters, the rows' hit test and scrolling, the chat command and the alarm
// box kept on closing.
#include "windows/mapchat/seekpartylistwnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/wiring.h"
#include "context/externalsettings.h"
#include "context/partystate.h"
#include "context/playerstate.h"
#include "core/hooks/gamehooks.h"
#include "core/shell/messagenumbers.h"
#include "data/bookingjobs.h"
#include "data/datahooks.h"
#include "data/msgstringtable.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/combobox.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/uistatictext.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/dialog_fixture.h"
#include "windows/mapchat/bookingrequests.h"

namespace {

class SeekPartyList : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    InstallLayerHooks();
    Hooks().managerMessage = [this](int message, intptr_t text, intptr_t, intptr_t, intptr_t) {
      if (message == kMgrMsgChatLine) chat.emplace_back(reinterpret_cast<const char*>(text));
    };
  }
  std::vector<std::string> chat;
};

TEST_F(SeekPartyList, TheStoreFindsTheOpenWindowAndItsFilters) {
  EXPECT_EQ(GetDataHooks().seekPartyList(), nullptr);
  auto* window = dynamic_cast<UISeekPartyListWnd*>(Manager().CreateWindowById(kWindowIdSeekPartyList));
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(GetDataHooks().seekPartyList(), window);
  chat.clear();  // the lines of the window's missing pictures

  SeekPartyEntry entry;
  entry.level = 30;
  entry.region = 1;
  entry.mapIndex = 2;
  entry.jobs = {3, -1, -1, -1, -1, -1};
  EXPECT_TRUE(window->MatchesFilters(entry)) << "filters of 0 are off";
  window->m_levelFilter = 20;
  window->m_mapFilter = 0x0102;
  window->m_jobFilter = 3;
  EXPECT_TRUE(window->MatchesFilters(entry));
  window->m_levelFilter = 31;
  EXPECT_FALSE(window->MatchesFilters(entry));

  SeekPartyInfo store;
  store.m_moreAvailable = 1;
  store.OnNewEntry(entry);  // refused by the window's level filter
  EXPECT_TRUE(chat.empty());
  window->m_levelFilter = 0;
  store.OnNewEntry(entry);
  EXPECT_TRUE(chat.empty()) << "the alarm box is not checked";
  window->AlarmBox()->SetCheckQuiet(1);
  store.OnNewEntry(entry);
  EXPECT_EQ(chat, std::vector<std::string>{GetMsgString(SeekPartyInfo::kMsgAlarm)});

  Manager().CloseWindowById(kWindowIdSeekPartyList);
  EXPECT_EQ(GetDataHooks().seekPartyList(), nullptr);
}

TEST_F(SeekPartyList, RowsAreCappedAtTheSettingsHighestBaseLevel) {
  kestest::ScopedClientContext context;
  context->m_externalSettings.BaseLevel = 175;
  EXPECT_EQ(GetDataHooks().highestBaseLevel(), 175);
}

}  // namespace

namespace {

// The window on the real manager with a store of regions and rows, the search's packets recorded.
class SeekPartySearch : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    LoadMsgStringTable();
    ContextExternalSettings()->BaseLevel3rd = 99;
    SeekPartyInfo& s = Store();
    s.m_anyPlaceName = "Anywhere";
    s.m_anyPlaceMaps = {{"Any map", 0}};
    s.m_regionNames = {"North", "South"};
    s.m_regionMaps[2] = {{"Harbour", 0}, {"Cliffs", 0}};
    s.m_regionMaps[3] = {{"Field", 0}};
    for (const auto& [id, text] : kSeekSearchTexts) SetMsgStringForTest(id, text);
    list = Open<UISeekPartyListWnd>(kWindowIdSeekPartyList);
    ASSERT_NE(list, nullptr);
  }
  void TearDown() override {
    for (const auto& entry : kSeekSearchTexts) SetMsgStringForTest(entry.first, nullptr);
    Store() = SeekPartyInfo();
    DialogWindowTest::TearDown();
  }
  static SeekPartyInfo& Store() { return ContextParty()->m_seekPartyInfo; }
  // As a chooser does: it shows the row, then tells the window.
  void Pick(UIComboBoxDefWnd* chooser, int row) {
    chooser->SelectIndex(row);
    list->HandleMessage(chooser, kWndMsgEntryPicked, row, 0, 0, 0);
  }
  std::vector<std::string> Press(int32_t command) {
    InMode([&] { Command(list, command); });
    return boxes;
  }
  // Rows 1 .. count with the recruiter "Leader<id>", then the more row when asked.
  void FillRows(int count, bool more) {
    for (int id = 1; id <= count; ++id) {
      SeekPartyRow row;
      row.leaderName = row.leaderName2 = "Leader" + std::to_string(id);
      Store().m_listedRows[id] = row;
    }
    Store().m_lastId = count;
    Store().m_moreAvailable = more ? 1 : 0;
    if (more) {
      SeekPartyRow row;
      row.isMoreRow = 1;
      Store().m_listedRows[count + 1] = row;
    }
  }
  // A point in the n-th shown row.
  static int RowY(int n) { return UISeekPartyListWnd::kRowsTop + UISeekPartyListWnd::kRowHeight * n + 10; }

  static constexpr std::pair<int, const char*> kSeekSearchTexts[] = {
      {UISeekPartyListWnd::kMsgFoundTitle, "Found"},
      {UISeekPartyListWnd::kMsgNotDigits, "digits"},
      {UISeekPartyListWnd::kMsgLevelRange, "0 to %d"},
  };
  UISeekPartyListWnd* list = nullptr;
};

struct SeekSearchCase {
  const char* name;
  const char* level;
  int regionRow, mapRow, groupRow, jobRow;
  std::vector<uint8_t> packet;  // empty: nothing sent
  const char* box;              // the refusal shown, or null
  const char* title;            // the title after the search, or null
};

class SeekPartySearchCases : public SeekPartySearch, public testing::WithParamInterface<SeekSearchCase> {};

TEST_P(SeekPartySearchCases, TheFiltersMakeTheRequestAndTheTitle) {
  const SeekSearchCase& c = GetParam();
  list->LevelEdit()->SetText(c.level);
  Pick(list->RegionChooser(), c.regionRow);
  Pick(list->MapChooser(), c.mapRow);
  Pick(list->GroupChooser(), c.groupRow);
  Pick(list->JobChooser(), c.jobRow);
  const std::vector<std::string> shown = Press(UISeekPartyListWnd::kCmdFind);
  if (c.packet.empty()) {
    EXPECT_TRUE(sent.empty());
  } else {
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], c.packet);
  }
  EXPECT_EQ(shown, c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
  if (c.title) {
    EXPECT_EQ(list->Title()->m_fullText, c.title);
  }
}

// Job group row 3 is the third group (first key 11): job row 2 is key 13.
INSTANTIATE_TEST_SUITE_P(
    Forms, SeekPartySearchCases,
    testing::Values(
        SeekSearchCase{
            "AnyOfAll", "", 0, 0, 0, 0, {0x04, 0x08, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 10, 0}, nullptr, "Found"},
        SeekSearchCase{"LevelPlaceJob",
                       "20",
                       2,
                       0,
                       3,
                       2,
                       {0x04, 0x08, 20, 0, 0x00, 0x02, 13, 0, 0, 0, 0, 0, 10, 0},
                       nullptr,
                       nullptr},
        SeekSearchCase{"TheHighestLevel",
                       "99",
                       0,
                       0,
                       0,
                       0,
                       {0x04, 0x08, 99, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 10, 0},
                       nullptr,
                       "Found Level: 99"},
        SeekSearchCase{"AboveTheHighest", "100", 0, 0, 0, 0, {}, "0 to 99", nullptr},
        SeekSearchCase{"PastSixteenBits", "65636", 0, 0, 0, 0, {}, "0 to 99", nullptr},
        SeekSearchCase{"NotDigits", "12a", 0, 0, 0, 0, {}, "digits", nullptr}),
    [](const testing::TestParamInfo<SeekSearchCase>& info) { return info.param.name; });

TEST_F(SeekPartySearch, TheTitleNamesThePlaceAndTheJobChosen) {
  list->LevelEdit()->SetText("5");
  Pick(list->RegionChooser(), 1);
  Pick(list->MapChooser(), 1);
  Pick(list->GroupChooser(), 1);
  Pick(list->JobChooser(), 3);
  Press(UISeekPartyListWnd::kCmdFind);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][4], 1) << "map row 1";
  EXPECT_EQ(sent[0][5], 1) << "region row 1";
  EXPECT_EQ(sent[0][6], 4) << "group 1's fourth key";
  EXPECT_EQ(list->Title()->m_fullText,
            std::string("Found Level: 5 Map: North Cliffs Job: ") + GetMsgString(BookingJobNameMessage(4)));
  EXPECT_EQ(Store().m_levelFilter, 5);
  EXPECT_EQ(Store().m_mapFilter, 0x0101);
  EXPECT_EQ(Store().m_jobFilter, 4);
}

TEST_F(SeekPartySearch, FindTwiceSendsOnceAndMoreContinuesFromTheLastIndex) {
  Press(UISeekPartyListWnd::kCmdFind);
  FillRows(3, true);
  Press(UISeekPartyListWnd::kCmdFind);
  ASSERT_EQ(sent.size(), 1u) << "the same filter again";
  EXPECT_EQ(Store().m_listedRows.size(), 4u) << "and the list stays";
  Press(UISeekPartyListWnd::kCmdMore);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1], bookingrequests::SearchPacket(0, 0, -1, 3));
  // Without further results, the held-back rows show and nothing is asked.
  Store().m_moreAvailable = 0;
  Store().m_pendingRows[9] = SeekPartyRow{};
  Press(UISeekPartyListWnd::kCmdMore);
  EXPECT_EQ(sent.size(), 2u);
  EXPECT_EQ(Store().m_listedRows.count(9), 1u);
  // A new filter empties the list first.
  list->LevelEdit()->SetText("30");
  Press(UISeekPartyListWnd::kCmdFind);
  EXPECT_EQ(sent.size(), 3u);
  EXPECT_TRUE(Store().m_listedRows.empty());
}

TEST_F(SeekPartySearch, RowsAreHitInsideTheFiveShownRowsOnly) {
  FillRows(7, false);
  list->UpdateScroll();
  const int w = list->GetWidth(), h = list->GetHeight();
  struct HitCase {
    int x, y, row;
  };
  const HitCase cases[] = {{20, 120, 0},          {w - 20, RowY(0), 0}, {19, RowY(0), -1},
                           {w - 19, RowY(0), -1}, {100, 119, -1},       {100, RowY(1), 1},
                           {100, RowY(4), 4},     {100, h - 30, -1},    {100, h - 29, -1}};
  for (const HitCase& c : cases) EXPECT_EQ(list->RowAt(c.x, c.y), c.row) << c.x << "," << c.y;
  // Scrolled by the wheel: three rows towards the end, at most to the last five.
  ASSERT_TRUE(list->Scrollable());
  list->OnMouseWheel(-120);
  EXPECT_EQ(list->FirstRow(), 2);
  EXPECT_EQ(list->RowAt(100, RowY(0)), 2);
  EXPECT_EQ(list->HandleMessage(nullptr, kWndMsgScrollDown, 0, 0, 0, 0), 0) << "already at the end";
  list->OnMouseWheel(120);
  EXPECT_EQ(list->FirstRow(), 0);
  // Fewer rows than shown: no scrolling, first row 0.
  Store().m_listedRows.erase(7);
  Store().m_listedRows.erase(6);
  Store().m_listedRows.erase(5);
  list->OnMouseWheel(-120);
  list->UpdateScroll();
  EXPECT_FALSE(list->Scrollable());
  EXPECT_EQ(list->FirstRow(), 0);
}

TEST_F(SeekPartySearch, ADoubleClickWhispersOthersAndTheMoreRowAsksForMore) {
  ContextPlayer()->SetCharacterName("Leader2");
  FillRows(2, true);
  Press(UISeekPartyListWnd::kCmdFind);  // the filter that the more row continues
  sent.clear();
  FillRows(2, true);
  list->OnLButtonDblClk(100, RowY(1));
  EXPECT_EQ(list->Selected(), 1);
  EXPECT_TRUE(Manager().m_whisperWindows.empty()) << "the own recruitment";
  list->OnLButtonDblClk(100, RowY(0));
  EXPECT_EQ(Manager().m_whisperWindows.count("Leader1"), 1u);
  InMode([&] { list->OnLButtonDblClk(100, RowY(2)); });
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], bookingrequests::SearchPacket(0, 0, -1, 2));
  EXPECT_EQ(Store().m_listedRows.count(3), 0u) << "the more row is gone";
  // Nothing selected, or a click beside the rows: nothing happens.
  list->OnLButtonDown(5, RowY(0));
  EXPECT_EQ(list->Selected(), -1);
  Command(list, UISeekPartyListWnd::kCmdChat);
  EXPECT_EQ(sent.size(), 1u);
}

TEST_F(SeekPartySearch, TheChoosersComeFromTheStoreAndTheGroupsFromTheTable) {
  EXPECT_EQ(list->RegionChooser()->GetSelectedText(), "Anywhere");
  EXPECT_EQ(list->MapChooser()->GetSelectedText(), "Any map");
  Pick(list->RegionChooser(), 2);
  EXPECT_EQ(list->MapChooser()->GetSelectedText(), "Field");
  EXPECT_EQ(list->RegionRow(), 2);
  EXPECT_EQ(list->JobNames(0), std::vector<std::string>{GetMsgString(kMsgBookingAnyJob)});
  for (int g = 1; g < UISeekPartyListWnd::kGroupRows; ++g) {
    const BookingJobGroup& group = kBookingJobGroups[static_cast<size_t>(g - 1)];
    ASSERT_EQ(list->JobNames(g).size(), static_cast<size_t>(group.keyCount));
    EXPECT_EQ(list->JobNames(g).back(), GetMsgString(BookingJobNameMessage(group.firstKey + group.keyCount - 1)));
  }
  Pick(list->GroupChooser(), 4);
  Pick(list->JobChooser(), 5);
  EXPECT_EQ(list->JobRowPlusOne(), 6);
  Pick(list->GroupChooser(), 4);
  EXPECT_EQ(list->JobRowPlusOne(), 6) << "the same group again keeps the job";
  Pick(list->JobChooser(), 40);
  EXPECT_EQ(list->JobRowPlusOne(), 6) << "a row past the group's jobs";
  Pick(list->GroupChooser(), 0);
  EXPECT_EQ(list->JobRowPlusOne(), 1);
}

TEST_F(SeekPartySearch, OkStoresTheAlarmBoxAndMinimisingKeepsTheHeight) {
  list->AlarmBox()->SetCheckQuiet(1);
  Command(list, UIFrameWnd::kMinimizeButtonId);
  EXPECT_EQ(list->GetHeight(), UISeekPartyListWnd::kMinimizedHeight);
  list->OnDraw();
  Command(list, UIFrameWnd::kMinimizeButtonId);
  EXPECT_EQ(list->GetHeight(), UISeekPartyListWnd::kDefaultHeight);
  Command(list, UIFrameWnd::kCloseButtonId);
  Frame();
  EXPECT_EQ(Store().m_alarmEnabled, 1);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdSeekPartyList), nullptr);
  auto* again = Open<UISeekPartyListWnd>(kWindowIdSeekPartyList);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->AlarmChecked()) << "the box starts from the store";
}

TEST_F(SeekPartySearch, TheKeptPlaceIsMovedInsideTheScreen) {
  struct PlaceCase {
    int screenWidth, screenHeight, x, y;
  };
  // The default place (510, 360) as the saved record gives it; a 1024-wide screen cannot hold it.
  const PlaceCase cases[] = {{1280, 1024, 510, 360}, {1024, 768, 1024 - 550, 360}, {800, 600, 800 - 550, 600 - 350}};
  // The window keeps the record to write its place back when it closes.
  UIRectInfo record;
  for (const PlaceCase& c : cases) {
    Manager().SetScreenSize(c.screenWidth, c.screenHeight);
    record.x = 510;
    record.y = 360;
    record.width = 550;
    record.height = 350;
    list->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
    EXPECT_EQ(list->GetX(), c.x) << c.screenWidth;
    EXPECT_EQ(list->GetY(), c.y) << c.screenWidth;
  }
  Manager().CloseWindowById(kWindowIdSeekPartyList);
  Frame();
  EXPECT_EQ(record.x, 800 - 550) << "the place it had";
}

}  // namespace
