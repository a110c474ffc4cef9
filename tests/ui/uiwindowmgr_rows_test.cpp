// What the rows of the table of window ids say, as the window manager carries it out: the records
// whose SHOW value follows their window, the layers of new windows, the set-up and made steps of
// the windows the data scripts place, and the windows the manager makes without the features that
// app wires in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "context/storesearchstate.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/uihooks.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowidtable.h"
#include "world/mappropertymgr.h"

namespace {

using kestest::FakeWindow;

class WindowRowsInUse : public kestest::UiHarness {
 protected:
  void Fake(int id) {
    const std::string name = std::to_string(id);
    makers.Set(id, [this, name] { return new FakeWindow(name, &log); });
  }
  kestest::ScopedWindowMakers makers;
};

std::vector<int> IdsWith(uint32_t flag) {
  std::vector<int> ids;
  for (const WindowIdRow& row : WindowIdRows()) {
    if (row.flags & flag) ids.push_back(row.id);
  }
  return ids;
}

std::vector<int> IdsWithLayers() {
  std::vector<int> ids;
  for (const WindowIdRow& row : WindowIdRows()) {
    if (row.layer != 0) ids.push_back(row.id);
  }
  return ids;
}

class RecordShowValue : public WindowRowsInUse, public testing::WithParamInterface<int> {};

TEST_P(RecordShowValue, IsOneWhileTheWindowIsOpenAndZeroOnceItCloses) {
  const int id = GetParam();
  const WindowIdRow* row = FindWindowIdRow(id);
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->record, nullptr);
  Fake(id);
  // The cart opens only on a shop map.
  InstanceCClientContext()->m_mapPropertyType = 7;
  ASSERT_TRUE(CMapPropertyMgr::CreateInstance());
  InstanceCMapPropertyMgr()->SetProperty(7, 40, 1);
  Manager().GetRectInfo(row->record).show = 0;
  ASSERT_NE(Manager().CreateWindowById(id), nullptr);
  EXPECT_EQ(Manager().GetRectInfo(row->record).show, 1);
  Manager().CloseWindowById(id);
  EXPECT_EQ(Manager().GetRectInfo(row->record).show, 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, RecordShowValue, testing::ValuesIn(IdsWith(kWindowSetsShow)));

class NewWindowLayer : public WindowRowsInUse, public testing::WithParamInterface<int> {};

TEST_P(NewWindowLayer, IsTheRowsAndTheListFollowsTheLayers) {
  const int id = GetParam();
  const WindowIdRow* row = FindWindowIdRow(id);
  ASSERT_NE(row, nullptr);
  FakeWindow* low = AddWindow("low", 0, 0, 10, 10);
  low->m_layer = row->layer - 1;
  FakeWindow* high = AddWindow("high", 0, 0, 10, 10);
  high->m_layer = row->layer + 1;
  Fake(id);
  Manager().CreateWindowById(id);
  auto it = std::find_if(Manager().Windows().begin(), Manager().Windows().end(),
                         [&](UIWindow* w) { return w != low && w != high; });
  ASSERT_NE(it, Manager().Windows().end());
  EXPECT_EQ((*it)->m_layer, row->layer);
  EXPECT_EQ(Manager().Windows(), (std::list<UIWindow*>{low, *it, high}));
}

INSTANTIATE_TEST_SUITE_P(Rows, NewWindowLayer, testing::ValuesIn(IdsWithLayers()));

class ScriptPlacedWindows : public WindowRowsInUse {
 protected:
  void SetUp() override {
    WindowRowsInUse::SetUp();
    ASSERT_TRUE(kestest::UseContextScript(*InstanceCClientContext(),
                                          "function GetWindowInfo(id) if id == 159 or id == 181 then "
                                          "return 200, 34, 512, 384 end error('no window') end"));
  }
};

// A window that keeps the set-up value it was sent.
class SetUpTaker : public FakeWindow {
 public:
  using FakeWindow::FakeWindow;
  int64_t HandleMessage(UIWindow* s, int m, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    if (m == kWndMsgSetUp) setUps.push_back(a1);
    return FakeWindow::HandleMessage(s, m, a1, a2, a3, a4);
  }
  std::vector<intptr_t> setUps;
};

TEST_F(ScriptPlacedWindows, TheQuickSlotWindowTakesTheRecordItsRowNames) {
  SetUpTaker* slots = nullptr;
  makers.Set(kWindowIdQuikSlot, [&] { return slots = new SetUpTaker("quickslot", &log); });
  ASSERT_NE(Manager().CreateWindowById(kWindowIdQuikSlot), nullptr);
  ASSERT_NE(slots, nullptr);
  EXPECT_EQ(slots->setUps,
            (std::vector<intptr_t>{reinterpret_cast<intptr_t>(&Manager().GetRectInfo("QUICKSLOTWNDINFO"))}));
}

TEST_F(ScriptPlacedWindows, TheStoreSearchSetsItsOpenFlagWhenItIsMadeOnly) {
  CClientContext* context = InstanceCClientContext();
  Fake(kWindowIdSearchStoreInfo);
  StoreSearchState.isOpen = 0;
  ASSERT_NE(Manager().CreateWindowById(kWindowIdSearchStoreInfo), nullptr);
  EXPECT_EQ(StoreSearchState.isOpen, 1);
  // Asked again while open: found, not made; the flag is left as it is.
  StoreSearchState.isOpen = 0;
  ASSERT_NE(Manager().CreateWindowById(kWindowIdSearchStoreInfo), nullptr);
  EXPECT_EQ(StoreSearchState.isOpen, 0);
  // A description that fails makes nothing and sets nothing.
  Manager().CloseWindowById(kWindowIdSearchStoreInfo);
  ASSERT_TRUE(kestest::UseContextScript(*context, "function GetWindowInfo(id) error('no window') end"));
  EXPECT_EQ(Manager().CreateWindowById(kWindowIdSearchStoreInfo), nullptr);
  EXPECT_EQ(StoreSearchState.isOpen, 0);
}

// Without the features that app wires in, the families the manager makes itself make nothing and
// their callers go on as without the window.
TEST_F(WindowRowsInUse, WithoutTheFeaturesTheManagerMakesNoneOfTheirWindows) {
  ResetUIHooks();
  EXPECT_EQ(Manager().OpenSubChatWindow(1, -1, -1, 0, 0), nullptr);
  EXPECT_TRUE(Manager().SubChatWindows().empty());
  EXPECT_EQ(Manager().OnManagerMessage(kMgrMsgOpenWhisper, reinterpret_cast<intptr_t>("Somebody"), 0, 0, 0), 0);
  EXPECT_TRUE(Manager().m_whisperWindows.empty());
  EXPECT_EQ(Manager().AskEmailAddress(), kBtnCancel);
  EXPECT_EQ(Manager().CreateWebBrowser(1, 0), nullptr);
  EXPECT_EQ(Manager().CreateExtraWebBrowser(1, 0), nullptr);
  InstanceCClientContext()->m_party.AddMiniPartyEntry(7, 0);
  Manager().CreateMiniPartyWindows();
  EXPECT_TRUE(Manager().MiniPartyWindows().empty());
  EXPECT_TRUE(Manager().Windows().empty());
  EXPECT_EQ(Manager().GetModalWindow(), nullptr);
}

}  // namespace
