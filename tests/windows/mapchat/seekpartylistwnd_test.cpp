// The recruitment list window as the recruitment store sees it: found through the data hooks while
// open, its own 16-bit filters, and its alarm only while the box is checked.
#include "windows/mapchat/seekpartylistwnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/wiring.h"
#include "core/hooks/gamehooks.h"
#include "core/shell/messagenumbers.h"
#include "data/datahooks.h"
#include "data/msgstringtable.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "ui/uiwindowmgr.h"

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
  window->m_alarmChecked = 1;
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
