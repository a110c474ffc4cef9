// The windows map entry opens or tells: the quick-slot bar on every map outside playback, the
// store search and the party booking when they were in use, the minimap told of the new map
// before the windows go, the chat input given the keyboard, and the first map's notice that the
// account settings did not load.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "contents/accountlinkeduserdata/accountlinkeduserdatamgr.h"
#include "context/clientcontext.h"
#include "context/mapentrystate.h"
#include "context/storesearchstate.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemode.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/controls/chathisbox.h"
#include "ui/windowids.h"
#include "windows/mapchat/newchatwnd.h"

namespace {

// A window whose messages outlive it: map entry removes the windows of the last map.
class MessageNoter final : public kestest::FakeWindow {
 public:
  MessageNoter(std::string name, kestest::WindowLog* log, std::vector<int>* messages)
      : kestest::FakeWindow(std::move(name), log), m_messages(messages) {}
  intptr_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    m_messages->push_back(message);
    return kestest::FakeWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }

 private:
  std::vector<int>* m_messages;
};

class MapEntryWindows : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    // The quick-slot bar and the store search are placed by the data scripts.
    ASSERT_TRUE(kestest::UseContextScript(*InstanceCClientContext(),
                                          "function GetWindowInfo(id) if id == 159 or id == 181 then "
                                          "return 77, 34, 900, 0 end error('no window') end"));
    for (int id : {kWindowIdQuikSlot, kWindowIdSearchStoreInfo, kWindowIdSeekParty}) {
      makers.Set(id, [this, id] {
        made.push_back(id);
        return new kestest::FakeWindow("window" + std::to_string(id), &log);
      });
    }
  }
  void TearDown() override {
    InstanceCClientContext()->m_party.m_seekPartyInfo.m_listedRows.clear();
    InstanceCClientContext()->m_party.m_partyBookingFlag = 0;
    UiHarness::TearDown();
  }
  void Visit() {
    CGameMode mode;
    mode.Initialize("prontera.rsw");
    mode.Shutdown();
  }
  // The colours of the chat's lines that read the text, oldest first.
  std::vector<uint32_t> Lines(const std::string& text) {
    std::vector<uint32_t> colours;
    auto* chat = dynamic_cast<UINewChatWnd*>(Manager().FindWindowById(kWindowIdNewChat));
    if (!chat) return colours;
    const auto& rows = chat->CurrentHistory()->GetRows();
    for (size_t i = 0; i < rows.size() && i < chat->CurrentHistory()->m_rowColors.size(); ++i) {
      if (rows[i] == text) colours.push_back(chat->CurrentHistory()->m_rowColors[i]);
    }
    return colours;
  }

  kestest::ScopedWindowMakers makers;
  std::vector<int> made;
};

TEST_F(MapEntryWindows, TheQuickSlotBarOnEveryMapAndTheStoreSearchAndBookingWhenInUse) {
  CClientContext* context = InstanceCClientContext();
  const struct {
    const char* name;
    std::function<void()> before;
    std::vector<int> made;
  } cases[] = {
      {"plain", [] {}, {kWindowIdQuikSlot}},
      {"store search was open", [] { StoreSearchState.isOpen = 1; }, {kWindowIdQuikSlot, kWindowIdSearchStoreInfo}},
      // Search rows alone bring no booking window back: only the player's own booking does.
      {"bookings listed",
       [context] {
         StoreSearchState.isOpen = 0;
         context->m_party.m_seekPartyInfo.m_listedRows[7] = SeekPartyRow();
       },
       {kWindowIdQuikSlot}},
      {"own booking",
       [context] {
         context->m_party.m_seekPartyInfo.m_listedRows.clear();
         context->m_party.m_partyBookingFlag = 1;
       },
       {kWindowIdQuikSlot, kWindowIdSeekParty}},
  };
  for (const auto& c : cases) {
    c.before();
    made.clear();
    Visit();
    EXPECT_EQ(made, c.made) << c.name;
    context->m_party.m_seekPartyInfo.m_listedRows.clear();
  }
}

TEST_F(MapEntryWindows, TheMinimapHearsOfTheNewMapBeforeTheWindowsGo) {
  std::vector<int> messages;
  auto* minimap = AddWindowOfId<MessageNoter>(kWindowIdMiniMap, "minimap", 0, 0, 100, 100, &messages);
  ASSERT_NE(minimap, nullptr);
  CGameMode mode;
  CopySceneName(mode.m_mapName, "prontera.rsw");
  mode.EnterMap();
  EXPECT_EQ(std::count(messages.begin(), messages.end(), 469), 1);
  EXPECT_TRUE(log.Has("minimap Destroyed")) << "the last map's windows went after it";
}

TEST_F(MapEntryWindows, WhisperWindowsWaitOutOfSightWhileTheMapLoads) {
  Manager().OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  auto* whisper = AddWindow("whisper", 0, 0, 50, 50);
  whisper->SetId(kWindowIdWhisper);
  int shownWhileLoading = -1;
  makers.Set(kWindowIdLoading, [&] {
    shownWhileLoading = whisper->GetShow();
    return new kestest::FakeWindow("loading", &log);
  });
  Visit();
  EXPECT_EQ(shownWhileLoading, 0);
  ASSERT_FALSE(log.Has("whisper Destroyed")) << "whispers go on across maps";
  EXPECT_EQ(whisper->GetShow(), 1);
}

TEST_F(MapEntryWindows, TheLoadingBarStartsEmpty) {
  std::vector<std::pair<int, intptr_t>> heard;
  class LoadingNoter final : public kestest::FakeWindow {
   public:
    LoadingNoter(kestest::WindowLog* log, std::vector<std::pair<int, intptr_t>>* heard)
        : kestest::FakeWindow("loading", log), m_heard(heard) {}
    intptr_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
      m_heard->push_back({message, a1});
      return kestest::FakeWindow::HandleMessage(sender, message, a1, a2, a3, a4);
    }

   private:
    std::vector<std::pair<int, intptr_t>>* m_heard;
  };
  makers.Set(kWindowIdLoading, [&] { return new LoadingNoter(&log, &heard); });
  Visit();
  const auto first =
      std::find_if(heard.begin(), heard.end(), [](const auto& m) { return m.first == kWndMsgLoadingText; });
  ASSERT_NE(first, heard.end()) << "the loading window hears of its progress";
  EXPECT_EQ(first->second, 0) << "before the map load moves it on";
}

TEST_F(MapEntryWindows, TheChatInputHasTheKeyboardAfterEntry) {
  Manager().OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  ASSERT_NE(Manager().m_chatMessageEdit, nullptr);
  auto* other = AddWindow("other", 0, 0, 50, 50);
  other->canFocus = true;
  Manager().SetFocus(other);
  Visit();
  EXPECT_EQ(Manager().GetFocus(), Manager().m_chatMessageEdit);
}

TEST_F(MapEntryWindows, AnAccountWhoseSettingsFailedHearsItOnTheFirstMapOnly) {
  SetMsgStringForTest(3457, "settings failed");
  const bool created = !InstanceCAccountLinkedUserDataMgr() && CAccountLinkedUserDataMgr::CreateInstance();
  ASSERT_NE(InstanceCAccountLinkedUserDataMgr(), nullptr);
  InstanceCAccountLinkedUserDataMgr()->SetLoaded(false);
  MapEntryState.firstMapAfterLogin = 1;
  Visit();
  EXPECT_EQ(Lines("settings failed"), (std::vector<uint32_t>{0xFF}));
  InstanceCAccountLinkedUserDataMgr()->SetLoaded(true);
  MapEntryState.firstMapAfterLogin = 1;
  Visit();
  EXPECT_EQ(Lines("settings failed").size(), 1u) << "the settings loaded: no notice";
  InstanceCAccountLinkedUserDataMgr()->SetLoaded(false);
  Visit();
  EXPECT_EQ(Lines("settings failed").size(), 1u) << "not the first map after the login";
  if (created) CAccountLinkedUserDataMgr::DestroyInstance();
  SetMsgStringForTest(3457, nullptr);
}

}  // namespace
