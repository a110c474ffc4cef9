// Playback of the client events a recording holds beside the server's packets: buttons pressed,
// texts typed, windows opened and closed, navigation, whispers, chat-room settings and one skill
// use, each a record {u16 2222, u16 event, u16 length, payload}. The file is anyone's: every event
// is read within its length at its fixed size, and a record short of it, or whose parts do not
// add up, does nothing.
#include <algorithm>
#include <cstring>
#include <string>

#include "context/requestvalues.h"
#include "core/lebytes.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "modes/game/chatroomstate.h"
#include "modes/game/gamemode.h"
#include "modes/game/replayevents.h"
#include "modes/game/requestgatestate.h"
#include "modes/game/whisperstate.h"
#include "navigation/navimgr.h"
#include "ui/uireplayrecords.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

using Record = std::span<const uint8_t>;

constexpr int32_t kButtonMakeShop = 167;
constexpr int32_t kButtonMakeShopPlayback = 168;
constexpr size_t kEventHead = kUIRecordHeadSize;

// The fixed sizes of the events read at one size (the head included); 0 for the others.
struct ReplayEventSize {
  uint16_t event;
  size_t size;
};
constexpr ReplayEventSize kReplayEventSizes[] = {
    {replayevent::kButton, kUIRecordFrameEventSize},      {replayevent::kDrop, kUIRecordItemEventSize},
    {replayevent::kTradeAmount, kEventHead + 4},          {replayevent::kSkillUse, replayevent::kSkillUseSize},
    {replayevent::kWhisper, replayevent::kWhisperSize},   {replayevent::kShopTitle, kUIRecordShopTextSize},
    {replayevent::kNaviWindow, kUIRecordTextEventSize},   {replayevent::kOpenWindow, kUIRecordWindowIdSize},
    {replayevent::kNaviLink, replayevent::kNaviLinkSize}, {replayevent::kNaviMap, replayevent::kNaviMapSize},
    {replayevent::kQuestButton, kUIRecordQuestEventSize}, {replayevent::kCloseWindow, kUIRecordWindowIdSize},
};

size_t FixedEventSize(uint16_t event) {
  for (const ReplayEventSize& row : kReplayEventSizes) {
    if (row.event == event) return row.size;
  }
  return 0;
}

int32_t EventInt(Record body, size_t at) { return static_cast<int32_t>(LoadLE32(body.data() + at)); }

// A text of a fixed field, up to its first zero byte.
std::string FieldText(Record body, size_t at, size_t field) {
  const char* text = reinterpret_cast<const char*>(body.data() + at);
  return std::string(text, strnlen(text, field));
}

UIWindow* FindEventWindow(int32_t id) {
  UIWindows* windows = InstanceUIWindows();
  return windows ? windows->FindWindowById(id) : nullptr;
}

// 900 and 913: a button of a window. The vending set-up's make button plays back as its
// playback twin; the buying store's does nothing.
void ApplyButtonEvent(Record body, int message) {
  const int32_t windowId = EventInt(body, 0);
  int32_t button = EventInt(body, 4);
  if (button == kButtonMakeShop) {
    if (windowId == kWindowIdBuyingStoreMake) return;
    if (windowId == kWindowIdMerchantShopMake) button = kButtonMakeShopPlayback;
  }
  UIWindow* window = FindEventWindow(windowId);
  if (!window) return;
  window->HandleMessage(nullptr, message, button, EventInt(body, 8), EventInt(body, 12), EventInt(body, 16));
}

// 902: the texts of the window's edit boxes; a length of 0 leaves its box as it is.
void ApplyEditTextsEvent(Record body) {
  if (body.size() < 8) return;
  UIWindow* window = FindEventWindow(EventInt(body, 0));
  if (window) window->RestoreEditTexts(body.data() + 4, body.size() - 4);
}

// 904: the chat room's title and password (each below 200 bytes, together at most 340) and its
// four settings.
void ApplyChatRoomEvent(CGameMode& mode, Record body) {
  if (body.size() < replayevent::kChatRoomFixed) return;
  const uint32_t titleBytes = LoadLE32(body.data());
  const uint32_t passwordBytes = LoadLE32(body.data() + 4);
  if (titleBytes > replayevent::kChatRoomTextMax || passwordBytes > replayevent::kChatRoomTextMax ||
      titleBytes + passwordBytes > replayevent::kChatRoomTextsMax ||
      body.size() != replayevent::kChatRoomFixed + titleBytes + passwordBytes) {
    return;
  }
  ChatRoomValues& room = GameModeChatRooms(mode).m_chatRoomSettings;
  room.publicFlag = EventInt(body, 8);
  room.memberCount = EventInt(body, 12);
  room.memberLimit = EventInt(body, 16);
  room.roomId = EventInt(body, 20);
  room.title = FieldText(body, replayevent::kChatRoomFixed, titleBytes);
  room.password = FieldText(body, replayevent::kChatRoomFixed + titleBytes, passwordBytes);
}

// 905: only the recorded skill use is repeated, then the targeting ends. Anything else in the slot
// would hand numbers from the file to a request that takes them as addresses: it is ignored.
void ApplySkillUseEvent(CGameMode& mode, Record body) {
  if (EventInt(body, 0) != kReqUseSkill || EventInt(body, 4) != replayevent::kSkillUseSkill) return;
  mode.HandleMessage(kReqUseSkill, replayevent::kSkillUseSkill, EventInt(body, 8), EventInt(body, 12), 0);
  mode.HandleMessage(kReqCancelTargeting, 0, 0, 0, 0);
}

void ApplyWhisperEvent(CGameMode& mode, Record body) {
  GameModeWhispers(mode).m_lastWhisperTarget = FieldText(body, 0, replayevent::kWhisperNameField);
  GameModeWhispers(mode).m_lastWhisperText =
      FieldText(body, replayevent::kWhisperNameField, replayevent::kWhisperTextField);
}

// 907: the vending title, for the two shop set-up windows only.
void ApplyShopTitleEvent(Record body) {
  const int32_t windowId = EventInt(body, 0);
  if (windowId != kWindowIdMerchantShopMake && windowId != kWindowIdBuyingStoreMake) return;
  RequestValues.m_vendingTitle = FieldText(body, 8, kUIRecordTextField);
}

// 908: a message with its text to the navigation window.
void ApplyNaviWindowEvent(Record body) {
  if (EventInt(body, 0) != kWindowIdNavigationV4) return;
  UIWindow* window = FindEventWindow(kWindowIdNavigationV4);
  if (!window) return;
  // The text goes with its terminator: the window reads it as a C string.
  const std::string text = FieldText(body, 12, kUIRecordTextField);
  window->HandleMessage(nullptr, EventInt(body, 4), EventInt(body, 8), reinterpret_cast<intptr_t>(text.c_str()), 0, 0);
}

// 910 and 912 name their map in a zero-ended field; a name that fills it is not one the client
// wrote, and goes with its event.
bool NaviEventNameFits(Record body) {
  return std::find(body.begin(), body.begin() + replayevent::kNaviMapField, uint8_t{0}) !=
         body.begin() + replayevent::kNaviMapField;
}

void ApplyNaviLinkEvent(Record body) {
  CNaviMgr* navigation = InstanceCNaviMgr();
  if (!navigation || !NaviEventNameFits(body)) return;
  const size_t at = replayevent::kNaviMapField;
  navigation->StartNaviByLink({FieldText(body, 0, replayevent::kNaviMapField), EventInt(body, at), body[at + 4],
                               body[at + 5], EventInt(body, at + 6), EventInt(body, at + 10), EventInt(body, at + 14)});
}

// 911: the drop-down list goes, the navigation takes the recorded result list and its window
// shows it.
void ApplyNaviResultsEvent(Record body) {
  UIWindows* windows = InstanceUIWindows();
  if (windows) windows->CloseWindowById(kWindowIdComboBox);
  if (CNaviMgr* navigation = InstanceCNaviMgr()) navigation->RestoreTargets(body);
  if (UIWindow* window = FindEventWindow(kWindowIdNavigationV4)) window->Invalidate();
}

void ApplyNaviMapEvent(Record body) {
  CNaviMgr* navigation = InstanceCNaviMgr();
  if (!navigation || !NaviEventNameFits(body)) return;
  const size_t at = replayevent::kNaviMapField;
  navigation->StartNaviToMap(FieldText(body, 0, at), EventInt(body, at), EventInt(body, at + 4));
}

}  // namespace

void CGameMode::ApplyReplayEvent(std::span<const uint8_t> record) {
  if (record.size() < kEventHead || LoadLE16(record.data()) != kUIRecordPacketId) return;
  const uint16_t event = LoadLE16(record.data() + 2);
  const size_t length = LoadLE16(record.data() + 4);
  // The record's own length must be what arrived, and cover its event's fixed size.
  if (length != record.size()) return;
  const size_t fixed = FixedEventSize(event);
  if (fixed != 0 && length < fixed) return;
  const Record body = record.subspan(kEventHead, (fixed != 0 ? fixed : length) - kEventHead);
  UIWindows* windows = InstanceUIWindows();
  switch (event) {
    case replayevent::kButton: ApplyButtonEvent(body, kWndMsgCommand); break;
    case replayevent::kDrop: ApplyDropEvent(record.first(fixed)); break;
    case replayevent::kEditTexts: ApplyEditTextsEvent(body); break;
    case replayevent::kTradeAmount: GameModeRequestGates(*this).m_tradeAddAmount = EventInt(body, 0); break;
    case replayevent::kChatRoom: ApplyChatRoomEvent(*this, body); break;
    case replayevent::kSkillUse: ApplySkillUseEvent(*this, body); break;
    case replayevent::kWhisper: ApplyWhisperEvent(*this, body); break;
    case replayevent::kShopTitle: ApplyShopTitleEvent(body); break;
    case replayevent::kNaviWindow: ApplyNaviWindowEvent(body); break;
    case replayevent::kOpenWindow:
      if (windows) windows->CreateWindowById(EventInt(body, 0));
      break;
    case replayevent::kNaviLink: ApplyNaviLinkEvent(body); break;
    case replayevent::kNaviResults: ApplyNaviResultsEvent(body); break;
    case replayevent::kNaviMap: ApplyNaviMapEvent(body); break;
    case replayevent::kQuestButton:
      // Only the quest window writes this event: a record for another window is not repeated.
      if (EventInt(body, 0) == kWindowIdRenewQuest) ApplyButtonEvent(body, EventInt(body, 20));
      break;
    case replayevent::kCloseWindow:
      if (windows && EventInt(body, 0) != kWindowIdCloseExempt) windows->CloseWindowById(EventInt(body, 0));
      break;
    default: break;
  }
}
