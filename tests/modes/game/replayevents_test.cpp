// The client events of a replay: what playback repeats of a recorded button, text, skill use,
// whisper or window event, what it refuses of a record that is short or does not add up, and which
// events the game mode writes while recording.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/lebytes.h"
#include "modes/game/chatroomstate.h"
#include "modes/game/gamemode.h"
#include "modes/game/itemgatestate.h"
#include "modes/game/replayevents.h"
#include "modes/game/whisperstate.h"
#include "navigation/navimgr.h"
#include "network/replaymgr.h"
#include "platform/clock.h"
#include "support/temp_dir.h"
#include "support/ui_harness.h"
#include "ui/uireplayrecords.h"
#include "ui/uireplaysink.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct SeenMessage {
  int message;
  intptr_t a1, a2, a3, a4;
};

// A window that notes the messages and drops that reach it.
class EventNotingWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    seen.push_back({message, a1, a2, a3, a4});
    return 0;
  }
  void OnDrop(int x, int y, const void*) override { drops.push_back({x, y}); }
  void Invalidate() override {
    ++invalidated;
    UIWindow::Invalidate();
  }
  int invalidated = 0;
  std::vector<SeenMessage> seen;
  std::vector<std::pair<int, int>> drops;
};

// A game mode that notes the requests it is sent instead of running them.
class RequestNotingMode : public CGameMode {
 public:
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    requests.push_back({message, a1, a2, a3, a4});
    return 0;
  }
  std::vector<SeenMessage> requests;
};

Bytes Event(uint16_t event, const Bytes& body) {
  Bytes out;
  LEWriter w(out);
  w.U16(kUIRecordPacketId);
  w.U16(event);
  w.U16(static_cast<uint16_t>(6 + body.size()));
  w.Bytes(body.data(), body.size());
  return out;
}

Bytes Ints(std::initializer_list<int32_t> values) {
  Bytes out;
  LEWriter w(out);
  for (int32_t v : values) w.I32(v);
  return out;
}

Bytes Join(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Bytes EventText(const std::string& text, size_t field) {
  Bytes out(text.begin(), text.end());
  out.resize(field, 0);
  return out;
}

class ReplayEvents : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    SetUIRecordSink([this](const Bytes& record, char) {
      written.push_back(record);
      return true;
    });
  }
  void TearDown() override {
    SetUIRecordSink(nullptr);
    InstanceCReplayMgr()->SetOptionBlock(nullptr, net::kReplayOptionBytes);
    InstanceCReplayMgr()->SetKind(CReplayMgr::kIdle);
    UiHarness::TearDown();
  }
  EventNotingWindow* WindowOfId(int id) {
    auto* w = new EventNotingWindow();
    w->Create(10, 10);
    Manager().AddWindow(w);
    Manager().SetWindowOfId(id, w);
    return w;
  }
  void Recording(bool chatOption) {
    uint8_t options[net::kReplayOptionBytes] = {};
    options[CReplayMgr::kChatOption] = chatOption ? 1 : 0;
    InstanceCReplayMgr()->SetOptionBlock(options, net::kReplayOptionBytes);
    InstanceCReplayMgr()->SetKind(CReplayMgr::kRecording);
  }
  RequestNotingMode mode;
  std::vector<Bytes> written;
};

TEST_F(ReplayEvents, TheShopMakeButtonPlaysBackAsItsTwinAndTheBuyingStoresAsNothing) {
  EventNotingWindow* vending = WindowOfId(41);
  EventNotingWindow* buying = WindowOfId(174);
  EventNotingWindow* other = WindowOfId(60);
  mode.ApplyReplayEvent(uirecord::BuildFrameEvent(41, 167, 1, 2, 3));
  mode.ApplyReplayEvent(uirecord::BuildFrameEvent(174, 167, 1, 2, 3));
  mode.ApplyReplayEvent(uirecord::BuildFrameEvent(60, 167, 4, 5, 6));
  ASSERT_EQ(vending->seen.size(), 1u);
  EXPECT_EQ(vending->seen[0].message, 6);
  EXPECT_EQ(vending->seen[0].a1, 168);
  EXPECT_EQ(vending->seen[0].a4, 3);
  EXPECT_TRUE(buying->seen.empty());
  ASSERT_EQ(other->seen.size(), 1u);
  EXPECT_EQ(other->seen[0].a1, 167) << "only window 41 turns the button";
}

TEST_F(ReplayEvents, QuestButtonsReachOnlyTheQuestWindow) {
  EventNotingWindow* quest = WindowOfId(321);
  EventNotingWindow* other = WindowOfId(60);
  const int32_t values[5] = {7, 1, 2, 3, 4};
  Bytes forQuest = uirecord::BuildQuestEvent(321, values);
  Bytes forOther = uirecord::BuildQuestEvent(60, values);
  mode.ApplyReplayEvent(forQuest);
  mode.ApplyReplayEvent(forOther);
  ASSERT_EQ(quest->seen.size(), 1u);
  EXPECT_EQ(quest->seen[0].message, 4) << "the recorded message id";
  EXPECT_EQ(quest->seen[0].a1, 7);
  EXPECT_TRUE(other->seen.empty());
}

TEST_F(ReplayEvents, ShortOrInconsistentRecordsDoNothing) {
  EventNotingWindow* window = WindowOfId(60);
  Bytes whole = uirecord::BuildFrameEvent(60, 1, 2, 3, 4);
  Bytes cut = whole;
  cut.resize(cut.size() - 1);
  StoreLE16(cut.data() + 4, static_cast<uint16_t>(cut.size()));
  Bytes lying = whole;
  StoreLE16(lying.data() + 4, 200);  // claims more than arrived
  Bytes otherId = whole;
  StoreLE16(otherId.data(), 0x0A00);
  for (const Bytes& record : {cut, lying, otherId, Bytes{0xAE, 0x08}}) mode.ApplyReplayEvent(record);
  EXPECT_TRUE(window->seen.empty());
  mode.ApplyReplayEvent(whole);
  EXPECT_EQ(window->seen.size(), 1u);
}

TEST_F(ReplayEvents, OnlyTheRecordedSkillUseIsRepeated) {
  mode.ApplyReplayEvent(Event(905, Ints({69, 10000, 120001, 3})));
  ASSERT_EQ(mode.requests.size(), 2u);
  EXPECT_EQ(mode.requests[0].message, 69);
  EXPECT_EQ(mode.requests[0].a1, 10000);
  EXPECT_EQ(mode.requests[0].a2, 120001) << "the target";
  EXPECT_EQ(mode.requests[0].a3, 3) << "the level";
  EXPECT_EQ(mode.requests[1].message, 71);
  mode.requests.clear();
  // Requests that would take the file's numbers as addresses, and other skills.
  for (const Bytes& body : {Ints({11, 0x1000, 0x2000, 0}), Ints({69, 4, 1, 1}), Ints({272, 0, 0, 0})}) {
    mode.ApplyReplayEvent(Event(905, body));
  }
  EXPECT_TRUE(mode.requests.empty());
}

TEST_F(ReplayEvents, ChatRoomTextsAreHeldToTheirBuffers) {
  const auto room = [](const std::string& title, const std::string& password) {
    Bytes body = Ints({static_cast<int32_t>(title.size()), static_cast<int32_t>(password.size()), 1, 2, 20, 99});
    body.insert(body.end(), title.begin(), title.end());
    body.insert(body.end(), password.begin(), password.end());
    return Event(904, body);
  };
  mode.ApplyReplayEvent(room("Trade here", "pw"));
  EXPECT_EQ(GameModeChatRooms(mode).m_chatRoomSettings.title, "Trade here");
  EXPECT_EQ(GameModeChatRooms(mode).m_chatRoomSettings.password, "pw");
  EXPECT_EQ(GameModeChatRooms(mode).m_chatRoomSettings.memberLimit, 20);
  EXPECT_EQ(GameModeChatRooms(mode).m_chatRoomSettings.roomId, 99);
  for (const Bytes& bad : {room(std::string(200, 't'), ""), room(std::string(199, 't'), std::string(150, 'p'))}) {
    mode.ApplyReplayEvent(bad);
    EXPECT_EQ(GameModeChatRooms(mode).m_chatRoomSettings.title, "Trade here");
  }
  Bytes lengthsPastTheRecord = room("abc", "");
  StoreLE32(lengthsPastTheRecord.data() + 6, 100);
  mode.ApplyReplayEvent(lengthsPastTheRecord);
  EXPECT_EQ(GameModeChatRooms(mode).m_chatRoomSettings.title, "Trade here");
}

TEST_F(ReplayEvents, WhisperNamesEndWithinTheirField) {
  Bytes body = EventText("Ayla", 25);
  body = Join(body, EventText("hello there", 223));
  mode.ApplyReplayEvent(Event(906, body));
  EXPECT_EQ(GameModeWhispers(mode).m_lastWhisperTarget, "Ayla");
  EXPECT_EQ(GameModeWhispers(mode).m_lastWhisperText, "hello there");
  Bytes full(248, 'x');  // no zero anywhere
  mode.ApplyReplayEvent(Event(906, full));
  EXPECT_EQ(GameModeWhispers(mode).m_lastWhisperTarget, std::string(25, 'x'));
  EXPECT_EQ(GameModeWhispers(mode).m_lastWhisperText, std::string(223, 'x'));
}

TEST_F(ReplayEvents, WindowsOpenAndCloseButNeverWindow251) {
  WindowOfId(251);
  WindowOfId(60);
  mode.ApplyReplayEvent(uirecord::BuildWindowIdRecord(914, 251));
  mode.ApplyReplayEvent(uirecord::BuildWindowIdRecord(914, 60));
  EXPECT_NE(Manager().FindWindowById(251), nullptr);
  EXPECT_EQ(Manager().FindWindowById(60), nullptr);
}

// 911 closes the drop-down list and hands its bytes to the navigation, which takes a list only
// when the bytes hold it whole; the navigation window shows the list either way.
TEST_F(ReplayEvents, TheRecordedResultListGoesToTheNavigation) {
  const bool ownsNavigation = InstanceCNaviMgr() == nullptr;
  if (ownsNavigation) {
    ASSERT_TRUE(CNaviMgr::CreateInstance());
  }
  const std::vector<CNaviTargetRecord> kept = {{1, {}, -1, -1, "kept"}};
  InstanceCNaviMgr()->GetRouteState().targets = kept;
  WindowOfId(kWindowIdComboBox);
  EventNotingWindow* navigation = WindowOfId(kWindowIdNavigationV4);
  const int shownBefore = navigation->invalidated;
  mode.ApplyReplayEvent(Event(911, Ints({1})));
  EXPECT_EQ(Manager().FindWindowById(kWindowIdComboBox), nullptr);
  EXPECT_EQ(InstanceCNaviMgr()->GetRouteState().targets, kept);
  mode.ApplyReplayEvent(Event(911, Ints({0})));
  EXPECT_TRUE(InstanceCNaviMgr()->GetRouteState().targets.empty());
  EXPECT_EQ(navigation->invalidated, shownBefore + 2);
  if (ownsNavigation) {
    CNaviMgr::DestroyInstance();
  } else {
    InstanceCNaviMgr()->ResetRoute(true);
  }
}

// 910 and 912 replay the navigation's requests; a name that fills its 30 bytes with no end is not
// one the client recorded, and its event does nothing.
TEST_F(ReplayEvents, NavigationRequestsPlayBackOnlyWithANameThatFits) {
  const bool ownsNavigation = InstanceCNaviMgr() == nullptr;
  if (ownsNavigation) {
    ASSERT_TRUE(CNaviMgr::CreateInstance());
  }
  CNaviMgr& navigation = *InstanceCNaviMgr();
  navigation.ClearGraph();
  const std::string whole(30, 'w');
  for (const std::string& name : {std::string("field"), whole, whole.substr(0, 29)}) {
    navigation.AddMap(std::make_unique<CNaviMapInfo>(navigation.GetMapCount(), name, "", 40, 40, 5001));
  }
  struct Case {
    std::string name;
    bool taken;
  };
  for (const Case& c : {Case{"field", true}, Case{whole, false}, Case{whole.substr(0, 29), true}}) {
    SCOPED_TRACE(c.name);
    navigation.ResetRoute(true);
    Bytes link = Join(EventText(c.name, 30), Ints({0}));
    link.insert(link.end(), {5, 1});
    mode.ApplyReplayEvent(Event(910, Join(link, Ints({12, 14, 1002}))));
    EXPECT_EQ(navigation.GetRequestTarget().Map(), c.taken ? navigation.FindMap(c.name) : nullptr);
    navigation.ResetRoute(true);
    mode.ApplyReplayEvent(Event(912, Join(EventText(c.name, 30), Ints({1000, 0}))));
    EXPECT_EQ(navigation.GetActiveTarget().Map(), c.taken ? navigation.FindMap(c.name) : nullptr);
  }
  navigation.ResetRoute(true);
  navigation.ClearGraph();
  if (ownsNavigation) CNaviMgr::DestroyInstance();
}

TEST_F(ReplayEvents, ADropCopiesTheDragAndEndsIt) {
  EventNotingWindow* storage = WindowOfId(36);
  UIItemEventFields item;
  item.words[kDragWordKind] = kDragKindInventory;
  item.words[kDragWordIndex] = 5;
  item.words[kDragWordCount] = 1;
  item.texts[kDragTextName] = "501";
  mode.ApplyReplayEvent(uirecord::BuildItemEvent(36, 12, 34, item));
  ASSERT_EQ(storage->drops.size(), 1u);
  EXPECT_EQ(storage->drops[0], std::make_pair(12, 34));
  EXPECT_EQ(mode.m_drag.Index(), 5);
  EXPECT_EQ(mode.m_drag.fields.texts[kDragTextName], "501");
  EXPECT_EQ(GameModeItemGates(mode).m_keepDragOnEnd, 0);
  ASSERT_FALSE(mode.requests.empty());
  EXPECT_EQ(mode.requests.back().message, 18);
}

TEST_F(ReplayEvents, TheModeRecordsWhispersOnlyWithTheChatOption) {
  Recording(false);
  mode.RecordWhisperEvent("Ayla", "hi");
  EXPECT_TRUE(written.empty());
  Recording(true);
  mode.RecordWhisperEvent("Ayla", "hi");
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].size(), 254u);
  RequestNotingMode player;
  player.ApplyReplayEvent(written[0]);
  EXPECT_EQ(GameModeWhispers(player).m_lastWhisperTarget, "Ayla");
  EXPECT_EQ(GameModeWhispers(player).m_lastWhisperText, "hi");
}

TEST_F(ReplayEvents, TheModeRecordsOneSkillUseAndChatRooms) {
  EXPECT_FALSE(mode.RecordSkillUseEvent(69, 10000, 5, 1)) << "not recording";
  Recording(false);
  EXPECT_FALSE(mode.RecordSkillUseEvent(69, 4, 5, 1));
  EXPECT_TRUE(written.empty());
  EXPECT_TRUE(mode.RecordSkillUseEvent(69, 10000, 120001, 2));
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].size(), 22u);
  RequestNotingMode player;
  player.ApplyReplayEvent(written[0]);
  ASSERT_EQ(player.requests.size(), 2u);
  EXPECT_EQ(player.requests[0].a2, 120001);
  EXPECT_EQ(player.requests[0].a3, 2);

  ChatRoomValues room;
  room.title = "Sale";
  room.password = "x";
  room.memberLimit = 10;
  mode.RecordChatRoomEvent(room);
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[1].size(), 4u + 1 + 30);
  player.ApplyReplayEvent(written[1]);
  EXPECT_EQ(GameModeChatRooms(player).m_chatRoomSettings.title, "Sale");
  EXPECT_EQ(GameModeChatRooms(player).m_chatRoomSettings.memberLimit, 10);
  room.title.assign(300, 't');
  mode.RecordChatRoomEvent(room);
  EXPECT_EQ(written.size(), 2u) << "a title past playback's buffer is not recorded";
}

TEST_F(ReplayEvents, APauseIsLeftOutOfTheRecordingsTime) {
  CReplayMgr* replay = InstanceCReplayMgr();
  replay->SetKind(CReplayMgr::kPlaying);
  mode.AdjustReplayPause(0);
  const uint32_t pausedAt = mode.m_replayPauseTime;
  EXPECT_NE(pausedAt, 0u);
  replay->SetKind(CReplayMgr::kPaused);
  const uint32_t start = replay->GetStartTime();
  clock.Sleep(500);
  mode.AdjustReplayPause(1);
  EXPECT_EQ(replay->GetStartTime() - start, timeGetTime() - pausedAt);
  replay->SetKind(CReplayMgr::kPlaying);
  const uint32_t resumed = replay->GetStartTime();
  mode.AdjustReplayPause(1);
  EXPECT_EQ(replay->GetStartTime(), resumed) << "while playing nothing moves";
}

TEST_F(ReplayEvents, PlaybackHandsTheRecordedEventsToTheMode) {
  kestest::TempDir files;
  kestest::ScopedCwd cwd(files.Path());
  {
    CReplayMgr rec;
    rec.ClearHeader();
    uint8_t options[net::kReplayOptionBytes] = {};
    options[CReplayMgr::kChatOption] = 1;
    rec.SetOptionBlock(options, net::kReplayOptionBytes);
    ASSERT_TRUE(rec.OpenFile("events.rrf", CReplayMgr::kFileWrite));
    rec.SetKind(CReplayMgr::kRecording);
    ASSERT_EQ(rec.WriteHeader(CReplayMgr::kHeaderStart), 1);
    rec.BeginChunk();
    rec.RecordSessionState();
    rec.StartTimer();
    const Bytes whisper = Event(906, Join(EventText("Ayla", 25), EventText("from the file", 223)));
    ASSERT_TRUE(rec.RecordPacket(static_cast<int>(whisper.size()), whisper.data(), '*', 0));
    clock.Sleep(100);
    rec.UpdateElapsed();
    rec.SetKind(CReplayMgr::kIdle);
    rec.CloseFile();
  }
  CReplayMgr* replay = InstanceCReplayMgr();
  ASSERT_TRUE(replay->OpenFile("events.rrf", CReplayMgr::kFileRead));
  replay->ResetCounters();
  replay->SeekToDirectorySlot();
  replay->SetKind(CReplayMgr::kPlaying);
  replay->StartTimer();
  clock.Sleep(50);
  replay->AdvanceClock();
  mode.DispatchPackets();
  replay->CloseFile();
  EXPECT_EQ(GameModeWhispers(mode).m_lastWhisperTarget, "Ayla");
  EXPECT_EQ(GameModeWhispers(mode).m_lastWhisperText, "from the file");
}

}  // namespace
