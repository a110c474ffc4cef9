// The entry queue's windows over the manager: the list makes its first entry current and shows its
// details, one row per display name; the applications check the map, the party and the guild
// before they ask and send; the stand-by window shows the status and cancels; the entry request
// counts down from 20 and answers once, by a button or by itself at 0.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "context/guildinfo.h"
#include "context/partystate.h"
#include "context/requestvalues.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/modetypes.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "support/context_fixture.h"
#include "support/request_checks.h"
#include "support/scripted_mode.h"
#include "support/ui_harness.h"
#include "ui/uimessagebox.h"
#include "windows/character/dialogparts.h"
#include "windows/social/entryqueuemgr.h"
#include "windows/social/uientryqueuehelpwnd.h"
#include "windows/social/uientryqueuerequestwnd.h"
#include "windows/social/uientryqueuestandbywnd.h"
#include "windows/social/uientryqueuewnd.h"

namespace {

using QueueBytes = std::vector<uint8_t>;

EntryQueueRecord QueueEntry(int32_t id, const std::string& name, const std::string& shown, int32_t teamSize) {
  EntryQueueRecord record;
  record.id = id;
  record.name = name;
  record.displayName = shown;
  record.numbers[EntryQueueRecord::kTeamSize] = teamSize;
  record.numbers[EntryQueueRecord::kOtherTeamSize] = teamSize;
  record.numbers[6] = 2;  // at least level 10
  record.numbers[7] = 10;
  record.texts[3] = "Hold the bank";
  return record;
}

QueueBytes QueueNameField(const std::string& text) {
  QueueBytes field(CEntryQueueMgr::kNameFieldBytes, 0);
  std::copy(text.begin(), text.end(), field.begin());
  return field;
}

QueueBytes QueuePacket(QueueBytes head, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const QueueBytes field = QueueNameField(name);
    head.insert(head.end(), field.begin(), field.end());
  }
  return head;
}

class EntryQueueWindows : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    CEntryQueueMgr::DestroyInstance();
    ASSERT_TRUE(CEntryQueueMgr::CreateInstance());
    queue = InstanceCEntryQueueMgr();
    queue->Add(QueueEntry(4, "pond", "Pond Skirmish", 5));
    queue->Add(QueueEntry(2, "gorge", "Tierra Gorge", 10));
    queue->Add(QueueEntry(9, "gorge2", "Tierra Gorge", 10));  // the same display name: no row
    RequestValues.Reset();
    GuildInfo.Reset();
    CharacterDialogs.packetSink = [this](const QueueBytes& packet) { sent.push_back(packet); };
  }
  void TearDown() override {
    CharacterDialogs.Reset();
    Manager().RemoveAllWindows();
    CEntryQueueMgr::DestroyInstance();
    GuildInfo.Reset();
    RequestValues.Reset();
    UiHarness::TearDown();
  }
  template <class Window>
  Window* Open() {
    return dynamic_cast<Window*>(Manager().CreateWindowById(Window::kWindowId));
  }
  // Runs the steps in a mode whose frames press Enter on each modal box; answers the boxes' texts.
  std::vector<std::string> AnsweringBoxes(const std::function<void()>& steps) {
    std::vector<std::string> boxes;
    kestest::RunInMode(kModeLogin, steps, [&](int) {
      if (auto* box = dynamic_cast<UIMessageBox*>(Manager().GetModalWindow())) {
        if (boxes.empty() || boxes.back() != box->DisplayText()) boxes.push_back(box->DisplayText());
        KeyDown(VK_RETURN);
      }
      Frame();
    });
    return boxes;
  }
  void SetParty(int online, int offline, bool leader) {
    PartyState* party = ContextParty();
    party->ClearPartyList();
    for (int i = 0; i < online + offline; ++i) {
      CPartyMemberRecord member;
      member.m_isValid = 1;
      member.m_accountId = static_cast<uint32_t>(100 + i);
      member.m_name = "m" + std::to_string(i);
      member.m_isOffline = i >= online ? 1 : 0;
      party->m_partyList.push_back(member);
    }
    RequestValues.m_isPartyLeader = leader ? 1 : 0;
  }

  kestest::ScopedClientContext context;
  CEntryQueueMgr* queue = nullptr;
  std::vector<QueueBytes> sent;
};

TEST_F(EntryQueueWindows, TheListMakesItsFirstEntryCurrentAndShowsWhatIsPicked) {
  ASSERT_TRUE(queue->SelectEntryById(4));
  queue->SetInQueue(true);
  auto* entries = Open<UIEntryQueueWnd>();
  ASSERT_NE(entries, nullptr);
  // Opened while queued for another, the list starts at the first entry in id order.
  ASSERT_NE(queue->GetCurrentEntry(), nullptr);
  EXPECT_EQ(queue->GetCurrentEntry()->id, 2);
  EXPECT_EQ(entries->GetList()->GetRows(), (std::vector<std::string>{"Tierra Gorge", "Pond Skirmish"}));
  EXPECT_EQ(entries->GetDetailText(0), "Tierra Gorge");
  EXPECT_EQ(entries->GetDetailText(2), FormatMessageText(GetMsgString(2150), {10, 10}));
  EXPECT_EQ(entries->GetDetailText(3), FormatMessageText(GetMsgString(2152), {10}));
  // The picked row's record; a row of no record changes nothing.
  entries->HandleMessage(nullptr, UIEntryQueueWnd::kMsgRowPicked, 0, 1, 0, 0);
  EXPECT_EQ(queue->GetCurrentEntry()->id, 4);
  EXPECT_EQ(entries->GetDetailText(1), "Hold the bank");
  EXPECT_EQ(entries->GetList()->GetValueAt(0), 2);  // the first record of the shared name
  EXPECT_EQ(entries->GetList()->GetValueAt(5), -1);
  entries->HandleMessage(nullptr, UIEntryQueueWnd::kMsgRowPicked, 0, 5, 0, 0);
  EXPECT_EQ(queue->GetCurrentEntry()->id, 4);
  EXPECT_EQ(entries->GetPickedRow(), 5);
}

TEST_F(EntryQueueWindows, LevelConditionsReadAsTheirMessages) {
  struct Case {
    int32_t condition;
    std::string text;
  };
  const Case cases[] = {
      {1, FormatMessageText(GetMsgString(2151), {30})},
      {2, FormatMessageText(GetMsgString(2152), {30})},
      {3, FormatMessageText(GetMsgString(2153), {30, 50})},
      {0, GetMsgString(2154)},
      {7, GetMsgString(2154)},
  };
  for (const Case& c : cases) {
    EntryQueueRecord record = QueueEntry(1, "n", "n", 1);
    record.numbers[6] = c.condition;
    record.numbers[7] = 30;
    record.numbers[8] = 50;
    EXPECT_EQ(UIEntryQueueWnd::LevelConditionText(record), c.text) << c.condition;
  }
}

TEST_F(EntryQueueWindows, APartyAppliesOnlyWhenItsOnlineMembersFitTheTeam) {
  auto* entries = Open<UIEntryQueueWnd>();
  ASSERT_NE(entries, nullptr);
  entries->HandleMessage(nullptr, UIEntryQueueWnd::kMsgRowPicked, 0, 1, 0, 0);  // team size 5
  struct Case {
    int online, offline;
    bool leader;
    std::string box;
  };
  const std::string confirm = std::string("Pond Skirmish ") + GetMsgString(2147);
  const Case cases[] = {
      {0, 0, true, GetMsgString(2157)},
      {3, 0, false, GetMsgString(2158)},
      {6, 0, true, GetMsgString(2159)},
      {5, 3, true, confirm},
  };
  for (const Case& c : cases) {
    SetParty(c.online, c.offline, c.leader);
    sent.clear();
    const std::vector<std::string> boxes = AnsweringBoxes(
        [&] { entries->HandleMessage(nullptr, kWndMsgCommand, UIEntryQueueWnd::kCmdApplyParty, 0, 0, 0); });
    EXPECT_EQ(boxes, std::vector<std::string>{c.box}) << c.online;
    if (c.box == confirm) {
      QueueBytes head = {0xD7, 0x08, 0x02, 0x00};
      EXPECT_EQ(sent, (std::vector<QueueBytes>{QueuePacket(head, {"pond"})}));
    } else {
      EXPECT_TRUE(sent.empty()) << c.online;
    }
  }
}

TEST_F(EntryQueueWindows, AGuildNeedsItsMasterAndRoomForItsOnlineMembers) {
  auto* entries = Open<UIEntryQueueWnd>();
  ASSERT_NE(entries, nullptr);  // Tierra Gorge, team size 10
  struct Case {
    int32_t guildId, master, online;
    int box;  // 0: asked and sent
  };
  const Case cases[] = {{0, 1, 1, 2160}, {5, 0, 1, 2161}, {5, 1, 11, 2162}, {5, 1, 10, 0}};
  for (const Case& c : cases) {
    GuildInfo.guildId = c.guildId;
    GuildInfo.isMaster = c.master;
    GuildInfo.infoValues1[GuildInfoData::kOnlineCount] = c.online;
    sent.clear();
    const std::vector<std::string> boxes = AnsweringBoxes(
        [&] { entries->HandleMessage(nullptr, kWndMsgCommand, UIEntryQueueWnd::kCmdApplyGuild, 0, 0, 0); });
    ASSERT_EQ(boxes.size(), 1u);
    if (c.box) {
      EXPECT_EQ(boxes[0], GetMsgString(c.box));
      EXPECT_TRUE(sent.empty());
    } else {
      EXPECT_EQ(boxes[0], std::string("Tierra Gorge ") + GetMsgString(2148));
      EXPECT_EQ(sent, (std::vector<QueueBytes>{QueuePacket({0xD7, 0x08, 0x04, 0x00}, {"gorge"})}));
    }
  }
}

TEST_F(EntryQueueWindows, AloneNoAnswerSendsNothingAndHelpToggles) {
  auto* entries = Open<UIEntryQueueWnd>();
  ASSERT_NE(entries, nullptr);
  // Without a mode the box answers no at once.
  entries->HandleMessage(nullptr, kWndMsgCommand, UIEntryQueueWnd::kCmdApplyAlone, 0, 0, 0);
  EXPECT_TRUE(sent.empty());
  queue->ClearCurrentEntry();
  EXPECT_FALSE(entries->ConfirmApply("x"));
  entries->HandleMessage(nullptr, kWndMsgCommand, UIEntryQueueWnd::kCmdHelp, 0, 0, 0);
  EXPECT_NE(Manager().FindWindowById(kWindowIdEntryQueueHelp), nullptr);
  entries->HandleMessage(nullptr, kWndMsgCommand, UIEntryQueueWnd::kCmdHelp, 0, 0, 0);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdEntryQueueHelp), nullptr);
  entries->HandleMessage(nullptr, kWndMsgCommand, UIFrameWnd::kCloseButtonId, 0, 0, 0);
  EXPECT_EQ(Manager().FindWindowById(UIEntryQueueWnd::kWindowId), nullptr);
}

TEST_F(EntryQueueWindows, TheStandByWindowShowsTheStatusAndCancels) {
  ASSERT_TRUE(queue->SelectEntryById(4));
  auto* standBy = Open<UIEntryQueueStandByWnd>();
  ASSERT_NE(standBy, nullptr);
  EXPECT_EQ(standBy->GetWidth(), UIEntryQueueStandByWnd::kWidth);
  standBy->SetStatus("pond", 10, 3);
  EXPECT_EQ(standBy->GetStatusLine(0), FormatMessageText(GetMsgString(2136), {"pond"}));
  EXPECT_EQ(standBy->GetStatusLine(2), FormatMessageText(GetMsgString(2138), {3}));
  standBy->HandleMessage(nullptr, kWndMsgCommand, UIEntryQueueStandByWnd::kCmdCancelWaiting, 0, 0, 0);
  EXPECT_EQ(sent, (std::vector<QueueBytes>{QueuePacket({0xDA, 0x08}, {"pond"})}));
  EXPECT_NE(Manager().FindWindowById(UIEntryQueueStandByWnd::kWindowId), nullptr);  // until the answer
  standBy->HandleMessage(nullptr, kWndMsgCommand, UIEntryQueueStandByWnd::kCmdClose, 0, 0, 0);
  EXPECT_EQ(Manager().FindWindowById(UIEntryQueueStandByWnd::kWindowId), nullptr);
}

TEST_F(EntryQueueWindows, TheRequestCountsDownAndDeclinesOnceAtZero) {
  ASSERT_TRUE(queue->SelectEntryById(4));
  queue->SetSecondName("Blue");
  queue->SetInQueue(true);
  Open<UIEntryQueueStandByWnd>();
  auto* request = Open<UIEntryQueueRequestWnd>();
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->RemainingSeconds(), 20);
  Frame();
  EXPECT_EQ(request->RemainingSeconds(), 19);  // the first frame counts a period at once
  EXPECT_EQ(request->GetCountdownText(), FormatMessageText(GetMsgString(2134), {19}));
  for (int i = 0; i < 25 && Manager().FindWindowById(UIEntryQueueRequestWnd::kWindowId); ++i) {
    clock.Advance(UIEntryQueueRequestWnd::kTickMs + 1);
    Frame();
  }
  EXPECT_EQ(Manager().FindWindowById(UIEntryQueueRequestWnd::kWindowId), nullptr);
  EXPECT_EQ(Manager().FindWindowById(UIEntryQueueStandByWnd::kWindowId), nullptr);
  EXPECT_EQ(sent, (std::vector<QueueBytes>{QueuePacket({0xE0, 0x08, 0x02}, {"pond", "Blue"})}));
  EXPECT_FALSE(queue->IsInQueue());
}

TEST_F(EntryQueueWindows, TheCountdownStopsAtZeroWhenPeriodsPassUndrawn) {
  ASSERT_TRUE(queue->SelectEntryById(4));
  queue->SetInQueue(true);
  auto* request = Open<UIEntryQueueRequestWnd>();
  ASSERT_NE(request, nullptr);
  // Periods counted with no frame drawing the window (under a box's own frames): 26 of 20.
  for (int i = 0; i < UIEntryQueueRequestWnd::kAnswerSeconds + 6; ++i) {
    clock.Advance(UIEntryQueueRequestWnd::kTickMs + 1);
    request->OnProcess();
  }
  EXPECT_EQ(request->RemainingSeconds(), 0);
  // The next frame declines, as at zero.
  Frame();
  EXPECT_EQ(Manager().FindWindowById(UIEntryQueueRequestWnd::kWindowId), nullptr);
}

TEST_F(EntryQueueWindows, AcceptingSendsOneReplyAndKeepsThePlayerQueued) {
  ASSERT_TRUE(queue->SelectEntryById(4));
  queue->SetInQueue(true);
  auto* request = Open<UIEntryQueueRequestWnd>();
  ASSERT_NE(request, nullptr);
  SetMsgStringForTest(2132, "waiting for the others");
  request->HandleMessage(nullptr, kWndMsgCommand, UIEntryQueueRequestWnd::kCmdAccept, 0, 0, 0);
  request->HandleMessage(nullptr, kWndMsgCommand, UIEntryQueueRequestWnd::kCmdDecline, 0, 0, 0);
  EXPECT_EQ(sent, (std::vector<QueueBytes>{QueuePacket({0xE0, 0x08, 0x01}, {"pond", ""})}));
  EXPECT_TRUE(queue->IsInQueue());
  EXPECT_EQ(kestest::LastChatLine(Manager()), std::make_pair(std::string("waiting for the others"), 0x64FFFFu));
  SetMsgStringForTest(2132, nullptr);
  Frame();
  EXPECT_EQ(Manager().FindWindowById(UIEntryQueueRequestWnd::kWindowId), nullptr);
}

}  // namespace
