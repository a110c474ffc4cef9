// Map change, music, books and service notices: the player goes to another map of the
// same server (or the same map anew), a music track starts, a book opens, and fixed notices of a
// skill family, the payment plan and the internet-cafe service are shown; the screen countdown is
// set. The quest marks of 0x0446 are questmarker.cpp's.
#include "modes/game/packets/mapchange.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/mapnoticemarks.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

#include "context/interfacestate.h"
#include "context/itemoperations.h"
#include "context/loginvalues.h"
#include "context/mailstate.h"
#include "context/mapnoticestate.h"
#include "context/playerstate.h"
#include "context/screenstate.h"
#include "context/taggedentries.h"
#include "core/config/clientinfo.h"
#include "core/file/confinedname.h"
#include "core/file/file.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "core/sound/soundmgr.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "network/replaymgr.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "ui/controls/balloontext.h"
#include "ui/language.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "windows/character/bookwnd.h"
#include "windows/character/waitwnd.h"
#include "world/world.h"

namespace {

// ---- 0x0091 ----
constexpr size_t kMapNameAt = 2;
constexpr size_t kMapNameBytes = 16;
constexpr size_t kMapXAt = 18;
constexpr size_t kMapYAt = 20;
constexpr size_t kExtensionLength = 4;  // ".gat"
constexpr int kReplayRecording = 2;
constexpr int kReplayRecordingEnds = 3;
constexpr int kReplayPlaying = 7;
constexpr int kReplayPlayingEnds = 8;
constexpr int kMsgWaitText = 121;
constexpr int kLoadingStateMapChange = 168;

}  // namespace

void EndReplayStageForNewMap() {
  CReplayMgr* replay = InstanceCReplayMgr();
  if (!replay) return;
  if (replay->Mode() == kReplayRecording) {
    replay->SetKind(kReplayRecordingEnds);
    if (UIWindows* windows = InstanceUIWindows()) {
      if (UIWindow* control = windows->FindWindowById(kWindowIdReplayRecControl)) {
        control->HandleMessage(nullptr, kWndMsgRecordingEnds, 0, 0, 0, 0);
      }
      windows->CloseWindowById(kWindowIdReplayRecControl);
    }
  } else if (replay->Mode() == kReplayPlaying) {
    replay->SetKind(kReplayPlayingEnds);
  }
}

void HandleMapChange(CGameMode& mode, const PacketView& packet) {
  LoginContextValues* loginContextValues = ContextLogin();
  PlayerState* playerState = ContextPlayer();
  MapNoticeState* mapNoticeState = ContextMapNotices();
  InterfaceState* interfaceState = ContextInterface();
  if (!loginContextValues) return;
  std::string name(packet.FixedText(kMapNameAt, kMapNameBytes));
  // A name needs one character before its extension: a shorter one names no map.
  if (name.size() <= kExtensionLength) {
    plat::LogInfo("game packets: a map change names \"%s\", which has no map before its extension", name.c_str());
    return;
  }
  name.resize(name.size() - kExtensionLength);
  if (!AcceptConfinedName(name, "scene")) return;
  LoginContextValues& login = (*loginContextValues);
  // The arrival cell: the next map (or this one again) places the player there.
  login.playerX = packet.I16(kMapXAt);
  login.playerY = packet.I16(kMapYAt);
  EndReplayStageForNewMap();
  if (name != login.mapName) {
    std::snprintf(login.mapName, sizeof(login.mapName), "%s", name.c_str());
    playerState->m_currentMapName = login.mapName;
    const std::string scene = std::string(login.mapName) + ".rsw";
    CModeRunner::ChangeMode(kModeGame, scene.c_str());
    if (UIWindows* windows = InstanceUIWindows()) {
      if (auto* wait = dynamic_cast<UIWaitWnd*>(windows->CreateWindowById(kWindowIdWait))) {
        wait->SetText(GetMsgString(kMsgWaitText));
      }
    }
    mapNoticeState->loadingState = kLoadingStateMapChange;
    interfaceState->ResetSelectionState();
  } else {
    GameModeResetWorldObjects(mode);
    if (CWorld* world = GameModeWorld(mode)) world->LoadMap();
    GameModeFadeOut(mode, false);
  }
  TaggedEntries.RemoveFirstOfKinds(TaggedEntryList::kMapBoundKinds);
  // What a half-written letter holds goes back to the inventory, and its slots empty so that the
  // next map's start does not give it back a second time.
  ContextReturnAllMailAttachments();
  ContextMail()->ClearMailAttachments();
  ContextResetIdFields();
}

namespace {

// ---- 0x07FE ----
constexpr size_t kMusicNameAt = 2;
constexpr size_t kMusicNameBytes = 24;

void HandlePlayMusic(CGameMode&, const PacketView& packet) {
  CSoundMgr* sound = InstanceCSoundMgr();
  if (!sound || !sound->m_musicOn) return;
  const std::string name(packet.FixedText(kMusicNameAt, kMusicNameBytes));
  if (!AcceptConfinedName(name, "music")) return;
  const std::string path = "bgm\\" + name + ".mp3";
  sound->PlayMusic(path.c_str(), 1);
  sound->m_oneShotMusic = 1;
}

// ---- 0x0294 ----
constexpr intptr_t kBookWidth = 270;
constexpr uint32_t kNoBookRed = 0xFF;
// "책이 없습니다"
constexpr const char* kNoSuchBook = "\xC3\xA5\xC0\xCC \xBE\xF8\xBD\xC0\xB4\xCF\xB4\xD9";

void MapNoticeLine(const char* text, uint32_t colour, intptr_t kind) {
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text), colour, kind, 0);
  }
}

void HandleOpenBook(CGameMode&, const PacketView& packet) {
  const uint32_t bookId = packet.U32(2);
  const uint32_t page = packet.U32(6);
  char idText[16];
  std::snprintf(idText, sizeof(idText), "%u", bookId);
  // The folder and the name come from the book window, whose files they are.
  const std::string fileName = bookfiles::BookFilePath(idText);
  UIWindows* windows = InstanceUIWindows();
  CFile file;
  if (!fileName.empty() && file.Open(fileName.c_str(), 0)) {
    file.Close();
    UIWindow* book = windows ? windows->CreateWindowById(kWindowIdBook) : nullptr;
    if (book) book->HandleMessage(nullptr, kWndMsgOpenBook, reinterpret_cast<intptr_t>(idText), kBookWidth, page, 0);
    return;
  }
  if (windows) windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  MapNoticeLine(kNoSuchBook, kNoBookRed, 0);
}

// ---- 0x0215 ----
constexpr uint32_t kBuffNoticeColour = 0x9B9BFF;
constexpr intptr_t kBuffNoticeKind = 7;

// The message of a notice number; 0 for a number without one.
int BuffNoticeMessage(uint32_t number) {
  struct Range {
    uint32_t first, last;
    int message;
  };
  static constexpr Range kRanges[] = {{21, 25, 889}, {28, 32, 894}, {40, 40, 915}};
  for (const Range& range : kRanges) {
    if (number >= range.first && number <= range.last) return range.message + static_cast<int>(number - range.first);
  }
  return 0;
}

void HandleBuffNotice(CGameMode&, const PacketView& packet) {
  const int message = BuffNoticeMessage(packet.U32(2));
  if (message) MapNoticeLine(GetMsgString(message), kBuffNoticeColour, kBuffNoticeKind);
}

// ---- 0x01B1 ----
void HandleScreenTimer(CGameMode&, const PacketView& packet) {
  MapNoticeState* context = ContextMapNotices();
  if (!context) return;
  MapNoticeState& timer = (*context);
  const uint8_t kind = packet.U8(2);
  // Unsigned arithmetic: the values wrap as the client's 32-bit ones do. Kind 1 counts up from a
  // start that many seconds ago, kind 2 down to an end that many seconds ahead.
  const uint32_t value = packet.U32(3);
  const uint32_t now = timeGetTime();
  switch (kind) {
    case 0: timer.screenTimerValue = static_cast<int32_t>(value * 1000u); break;
    case 1: timer.screenTimerValue = static_cast<int32_t>(now - value * 1000u); break;
    case 2: timer.screenTimerValue = static_cast<int32_t>(now + value * 1000u); break;
    case 3: timer.screenTimerValue = static_cast<int32_t>(value * 30u + 29u); break;
    default: break;
  }
  if (kind <= 3) timer.screenTimerMode = kind;
  timer.screenTimerShown = 1;
}

// ---- 0x01C1 ----
constexpr uint32_t kPlanLineColour = 0xFFFFFF;
constexpr int32_t kServiceTypePlanDays = 3;
constexpr uint32_t kPlanKindDays = 1;
constexpr uint32_t kPlanKindTime = 2;
constexpr uint32_t kPlanKindCafeFirst = 0x8000;
constexpr uint32_t kPlanKindCafeLast = 0x80FF;
constexpr uint32_t kPlanKindMixed = 100;
constexpr uint32_t kPlanKindCafeRefused = 1000;
constexpr uint32_t kPlanKindTestServer = 10000;
constexpr int kMsgPlanDays = 1124;
constexpr int kMsgPlanTime = 1125;

struct Clock3 {
  int32_t hours, minutes, seconds;
};
Clock3 SplitSeconds(int32_t seconds) { return {seconds / 3600, seconds % 3600 / 60, seconds % 60}; }

std::string PlanLine(uint32_t kind, uint32_t endTime, int32_t remaining, uint32_t now) {
  char line[256] = {};
  if (ClientInfo.ServiceType == kServiceTypePlanDays) {
    if (kind == kPlanKindDays) {
      return FormatMessageText(GetMsgString(kMsgPlanDays), {static_cast<int64_t>(endTime / 86400 + 1)});
    }
    if (kind == kPlanKindTime) {
      const Clock3 left = SplitSeconds(remaining);
      return FormatMessageText(GetMsgString(kMsgPlanTime), {left.hours, left.minutes, left.seconds});
    }
    return std::string();
  }
  const std::time_t end = static_cast<std::time_t>(endTime);
  std::tm date{};
  localtime_r(&end, &date);
  const Clock3 left = SplitSeconds(remaining);
  const bool beforeEnd = now < endTime;
  if (kind >= kPlanKindCafeFirst && kind <= kPlanKindCafeLast) {
    std::string text;
    if (kind & 0x20) text += "(PC\xB9\xE6-\xBD\xC7\xB9\xF6) ";          // "(PC방-실버) "
    if (kind & 0x40) text += "(PC\xB9\xE6-\xB0\xF1\xB5\xE5) ";          // "(PC방-골드) "
    if (kind & 0x80) text += "(PC\xB9\xE6-\xBD\xBA\xC6\xE4\xBC\xC8) ";  // "(PC방-스페셜) "
    if (!(kind & 0x01)) return text;
    text += "\xC7\xC1\xB8\xAE\xB9\xCC\xBE\xF6 \xC1\xA4\xBE\xD7 \xBF\xE4\xB1\xDD\xC1\xA6";  // "프리미엄 정액 요금제"
    if (kind & 0x10) {
      text += " + Advanced Package";
    } else {
      if (kind & 0x02) text += " + Exp UP";
      if (kind & 0x04) text += " + Item UP";
      if (kind & 0x08) text += " + Death Down";
    }
    if (beforeEnd && remaining > 0) {
      // " (종료일시 : %04d/%02d/%02d , 남은시간 : %d 시간 %d 분 %d 초)"
      std::snprintf(line, sizeof(line),
                    " (\xC1\xBE\xB7\xE1\xC0\xCF\xBD\xC3 : %04d/%02d/%02d , \xB3\xB2\xC0\xBA\xBD\xC3\xB0\xA3 : %d "
                    "\xBD\xC3\xB0\xA3 %d \xBA\xD0 %d \xC3\xCA)",
                    date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, left.hours, left.minutes, left.seconds);
    } else if (beforeEnd) {
      // " (종료일시 : %04d/%02d/%02d )"
      std::snprintf(line, sizeof(line), " (\xC1\xBE\xB7\xE1\xC0\xCF\xBD\xC3 : %04d/%02d/%02d )", date.tm_year + 1900,
                    date.tm_mon + 1, date.tm_mday);
    } else if (remaining > 0) {
      // " (남은시간 : %d 시간 %d 분 %d 초)"
      std::snprintf(line, sizeof(line),
                    " (\xB3\xB2\xC0\xBA\xBD\xC3\xB0\xA3 : %d \xBD\xC3\xB0\xA3 %d \xBA\xD0 %d \xC3\xCA)", left.hours,
                    left.minutes, left.seconds);
    }
    return text + line;
  }
  if (kind == kPlanKindMixed) {
    if (beforeEnd && remaining > 0) {
      // "귀하는 혼합요금제 사용자 입니다. (종료일시 : %04d/%02d/%02d , 남은시간 : %d 시간 %d 분 %d 초)"
      std::snprintf(line, sizeof(line),
                    "\xB1\xCD\xC7\xCF\xB4\xC2 \xC8\xA5\xC7\xD5\xBF\xE4\xB1\xDD\xC1\xA6 \xBB\xE7\xBF\xEB\xC0\xDA "
                    "\xC0\xD4\xB4\xCF\xB4\xD9. (\xC1\xBE\xB7\xE1\xC0\xCF\xBD\xC3 : %04d/%02d/%02d , "
                    "\xB3\xB2\xC0\xBA\xBD\xC3\xB0\xA3 : %d \xBD\xC3\xB0\xA3 %d \xBA\xD0 %d \xC3\xCA)",
                    date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, left.hours, left.minutes, left.seconds);
    } else if (beforeEnd) {
      // "귀하는 정액요금제 사용자 입니다. (종료일시 : %04d 년 %02d 월 %02d 일 %02d 시 %02d 분 %02d 초)"
      std::snprintf(line, sizeof(line),
                    "\xB1\xCD\xC7\xCF\xB4\xC2 \xC1\xA4\xBE\xD7\xBF\xE4\xB1\xDD\xC1\xA6 \xBB\xE7\xBF\xEB\xC0\xDA "
                    "\xC0\xD4\xB4\xCF\xB4\xD9. (\xC1\xBE\xB7\xE1\xC0\xCF\xBD\xC3 : %04d \xB3\xE2 %02d \xBF\xF9 %02d "
                    "\xC0\xCF %02d \xBD\xC3 %02d \xBA\xD0 %02d \xC3\xCA)",
                    date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, date.tm_hour, date.tm_min, date.tm_sec);
    } else if (remaining > 0) {
      // "귀하는 정량요금제 사용자 입니다. (남은시간 : %d 시간 %d 분 %d 초)"
      std::snprintf(line, sizeof(line),
                    "\xB1\xCD\xC7\xCF\xB4\xC2 \xC1\xA4\xB7\xAE\xBF\xE4\xB1\xDD\xC1\xA6 \xBB\xE7\xBF\xEB\xC0\xDA "
                    "\xC0\xD4\xB4\xCF\xB4\xD9. (\xB3\xB2\xC0\xBA\xBD\xC3\xB0\xA3 : %d \xBD\xC3\xB0\xA3 %d \xBA\xD0 %d "
                    "\xC3\xCA)",
                    left.hours, left.minutes, left.seconds);
    }
    return line;
  }
  if (kind == kPlanKindCafeRefused) {
    // "PC방의 요금제 정보는 요청할 수 없습니다."
    return "PC\xB9\xE6\xC0\xC7 \xBF\xE4\xB1\xDD\xC1\xA6 \xC1\xA4\xBA\xB8\xB4\xC2 \xBF\xE4\xC3\xBB\xC7\xD2 \xBC\xF6 "
           "\xBE\xF8\xBD\xC0\xB4\xCF\xB4\xD9.";
  }
  if (kind == kPlanKindTestServer) {
    // "귀하는 테스트 서버의 무료 2시간 요금제 사용자 입니다."
    return "\xB1\xCD\xC7\xCF\xB4\xC2 \xC5\xD7\xBD\xBA\xC6\xAE \xBC\xAD\xB9\xF6\xC0\xC7 \xB9\xAB\xB7\xE1 "
           "2\xBD\xC3\xB0\xA3 \xBF\xE4\xB1\xDD\xC1\xA6 \xBB\xE7\xBF\xEB\xC0\xDA \xC0\xD4\xB4\xCF\xB4\xD9.";
  }
  // "과금정보 요청에 실패 했습니다."
  return "\xB0\xFA\xB1\xDD\xC1\xA4\xBA\xB8 \xBF\xE4\xC3\xBB\xBF\xA1 \xBD\xC7\xC6\xD0 \xC7\xDF\xBD\xC0\xB4\xCF\xB4\xD9.";
}

void HandlePlanNotice(CGameMode&, const PacketView& packet) {
  // The end time is compared with the wall clock, as the server gives it in seconds since 1970.
  const uint32_t now = static_cast<uint32_t>(std::time(nullptr));
  const std::string line = PlanLine(packet.U32(2), packet.U32(6), packet.I32(10), now);
  MapNoticeLine(line.c_str(), kPlanLineColour, 0);
}

// ---- 0x027B ----
constexpr int kMsgPremiumBonuses = 1271;
constexpr int32_t kServiceTypePlainPremium = 12;
constexpr uint32_t kPremiumColour = 0x62B0FF;
constexpr int kPremiumLineBytes = 72;
constexpr int kPremiumBalloonY = 51;

void HandlePremiumNotice(CGameMode& mode, const PacketView& packet) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  if (!GameModeMapNotices(mode).m_premiumBalloon) {
    auto* balloon = new UITransBalloonText();
    balloon->Create(8, 8);
    windows->AddTopLevelWindow(balloon);
    GameModeMapNotices(mode).m_premiumBalloon = balloon;
  }
  const std::string text =
      ClientInfo.ServiceType == kServiceTypePlainPremium
          ? std::string(GetMsgString(kMsgPlanTime))
          : FormatMessageText(GetMsgString(kMsgPremiumBonuses), {packet.U32(2), packet.U32(6), packet.U32(10)});
  UITransBalloonText* balloon = GameModeMapNotices(mode).m_premiumBalloon;
  GameModeMapNotices(mode).m_premiumBalloonTime = timeGetTime();
  if (!text.empty()) {
    balloon->SetText(text, kPremiumLineBytes);
    balloon->Move((ScreenState.g_screenWidth - 640) / 2 + 320 - balloon->GetWidth() / 2, kPremiumBalloonY);
    balloon->m_textColor = kPremiumColour;
  }
  if (ClientInfo.ServiceType == 0) MapNoticeLine(text.c_str(), kPremiumColour, 0);
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketMapChange, HandleMapChange);
REGISTER_PACKET_HANDLER(kPacketPlayMusic, HandlePlayMusic);
REGISTER_PACKET_HANDLER(kPacketOpenBook, HandleOpenBook);
REGISTER_PACKET_HANDLER(kPacketBuffNotice, HandleBuffNotice);
REGISTER_PACKET_HANDLER(kPacketScreenTimer, HandleScreenTimer);
REGISTER_PACKET_HANDLER(kPacketPlanNotice, HandlePlanNotice);
REGISTER_PACKET_HANDLER(kPacketPremiumNotice, HandlePremiumNotice);
