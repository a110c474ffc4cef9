// The captcha check against automated play: registration results for administrators, the
// detector's picture and start for a suspected player, its outcome (a wrong answer or a time-out
// ends the session), the preview of a stored captcha and the list of suspects to report.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>

#include "actors/gameactor.h"
#include "context/windownotices.h"
#include "core/schedule/timescheduler.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/chatnoticeline.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/schedules.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "network/packetview.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "windows/shop/captchapreviewwnd.h"
#include "windows/shop/captcharegisterwnd.h"
#include "windows/shop/macrodetectorwnd.h"
#include "windows/shop/macroreporterwnd.h"
#include "world/world.h"

namespace {

constexpr uint32_t kCaptchaNoticeColour = 0xFF;
constexpr int kCaptchaBoxWidth = 280;
constexpr int kCaptchaBoxHeight = 120;
constexpr size_t kCaptchaKeyBytes = CaptchaPicture::kKeyBytes;
constexpr size_t kCaptchaDataAt = 8;

template <class Window>
Window* FindCaptchaWindow() {
  UIWindows* windows = InstanceUIWindows();
  return windows ? dynamic_cast<Window*>(windows->FindWindowById(Window::kWindowId)) : nullptr;
}

template <class Window>
Window* OpenCaptchaWindow() {
  UIWindows* windows = InstanceUIWindows();
  return windows ? dynamic_cast<Window*>(windows->CreateWindowById(Window::kWindowId)) : nullptr;
}

void CaptchaNotice(const char* text) { ChatNoticeLine(text, kCaptchaNoticeColour); }
void CaptchaBox(int message) {
  ContextWindowNotices().ShowMessageBox(GetMsgString(message), UIMessageBox::kKoreanCaption, kCaptchaBoxWidth,
                                        kCaptchaBoxHeight);
}

// ---- 0x0A53, 0x0A55: registering a captcha ----

constexpr int kMsgCaptchaNoWindow = 2881;
constexpr int kMsgCaptchaAnswerFailed = 2882;
constexpr int kMsgCaptchaRegistered = 2880;
constexpr size_t kMostUploadBytes = 0xFFFF;

void HandleCaptchaRegisterResult(CGameMode&, const PacketView& packet) {
  const uint32_t result = packet.U32(6);
  if (result == 1) return CaptchaNotice(GetMsgString(kMsgCaptchaAnswerFailed));
  if (result != 0) return;
  // The upload reads the registration window's picture; without the window there is none to send.
  UICaptchaRegisterWnd* window = FindCaptchaWindow<UICaptchaRegisterWnd>();
  if (!window) return CaptchaNotice(GetMsgString(kMsgCaptchaNoWindow));
  const std::span<const uint8_t> picture = window->PictureData();
  // The window packs a picture only within the 16 bits its size travels in; nothing else is sent.
  if (picture.empty() || picture.size() > kMostUploadBytes) {
    plat::LogInfo("captcha: no picture of %zu bytes is uploaded", picture.size());
    return;
  }
  CTimeScheduler* scheduler = InstanceCTimeScheduler();
  if (!scheduler) return;
  const std::span<const uint8_t> key = packet.Bytes(2, kCaptchaKeyBytes);
  uint8_t uploadKey[kCaptchaKeyBytes] = {};
  std::copy(key.begin(), key.end(), uploadKey);
  scheduler->AddSchedule(new CCaptchaUploadSchedule(static_cast<int32_t>(plat::Clock().UnixTime()), uploadKey,
                                                    static_cast<int32_t>(picture.size()), picture.data()));
  plat::LogTrace("game: captcha upload of %zu bytes", picture.size());
}

void HandleCaptchaRegistered(CGameMode&, const PacketView&) {
  UICaptchaRegisterWnd* window = FindCaptchaWindow<UICaptchaRegisterWnd>();
  if (!window) return;
  window->SetButtonState(0);
  CaptchaBox(kMsgCaptchaRegistered);
}

// ---- 0x0A57: a report's result ----

constexpr int kMacroReportResults[] = {2877, 2878, 2879};

void HandleMacroReportResult(CGameMode&, const PacketView& packet) {
  const uint32_t result = packet.U32(2);
  if (result < std::size(kMacroReportResults)) CaptchaNotice(GetMsgString(kMacroReportResults[result]));
}

// ---- 0x0A58, 0x0A59, 0x0A5B, 0x0A5D: the detector ----

// A start packet: the window hides until the check starts and takes the key and a zeroed buffer.
template <class Window>
void BeginCaptchaPicture(Window& window, std::span<const uint8_t> key, size_t size) {
  window.Picture().TakeKey(key);
  window.SetShow(0);
  window.Picture().BeginImage(size);
}

// The key, and a piece of the picture behind it.
template <class Window>
void AppendCaptchaPicture(Window* window, const PacketView& packet) {
  if (!window || !window->Picture().HasKey(packet.Bytes(4, kCaptchaKeyBytes))) return;
  window->AppendImageData(packet.Tail(kCaptchaDataAt));
}

void HandleMacroDetectorImageStart(CGameMode&, const PacketView& packet) {
  // A check under way keeps its picture: a new one comes only after the window closed.
  if (FindCaptchaWindow<UIMacroDetectorWnd>()) return;
  UIMacroDetectorWnd* window = OpenCaptchaWindow<UIMacroDetectorWnd>();
  if (!window) return;
  BeginCaptchaPicture(*window, packet.Bytes(4, kCaptchaKeyBytes), packet.U16(2));
}

void HandleMacroDetectorImageData(CGameMode&, const PacketView& packet) {
  AppendCaptchaPicture(FindCaptchaWindow<UIMacroDetectorWnd>(), packet);
}

void HandleMacroDetectorStart(CGameMode&, const PacketView& packet) {
  UIMacroDetectorWnd* window = FindCaptchaWindow<UIMacroDetectorWnd>();
  if (!window) return;
  window->SetShow(1);
  window->Start(packet.U8(2), packet.U32(3));
}

constexpr uint32_t kDetectorTimedOut = 0;
constexpr uint32_t kDetectorWrong = 1;
constexpr uint32_t kDetectorRight = 2;
constexpr int kMsgDetectorTimedOut = 2869;
constexpr int kMsgDetectorWrong = 2870;
constexpr int kMsgDetectorRight = 2871;

void HandleMacroDetectorResult(CGameMode& mode, const PacketView& packet) {
  const uint32_t outcome = packet.U32(2);
  if (outcome == kDetectorTimedOut || outcome == kDetectorWrong) {
    CaptchaBox(outcome == kDetectorTimedOut ? kMsgDetectorTimedOut : kMsgDetectorWrong);
    // The server ends the session: the client leaves as it does on its own quit.
    if (CKesConnection* connection = InstanceCKesConnection()) connection->Disconnect();
    SendGameModeMsg(mode, kModeMsgQuit);
  } else if (outcome == kDetectorRight) {
    if (UIWindows* windows = InstanceUIWindows()) windows->CloseWindowById(kWindowIdMacroDetector);
    CaptchaBox(kMsgDetectorRight);
  }
}

// ---- 0x0A6A, 0x0A6B: the preview of a stored captcha ----

void HandleCaptchaPreviewStart(CGameMode&, const PacketView& packet) {
  const uint32_t result = packet.U32(2);
  if (result == 1) return CaptchaNotice("wrong captcha ID.");
  if (result != 0) return;
  UICaptchaPreviewWnd* window = OpenCaptchaWindow<UICaptchaPreviewWnd>();
  if (!window) return;
  BeginCaptchaPicture(*window, packet.Bytes(8, kCaptchaKeyBytes), packet.U16(6));
}

void HandleCaptchaPreviewData(CGameMode&, const PacketView& packet) {
  AppendCaptchaPicture(FindCaptchaWindow<UICaptchaPreviewWnd>(), packet);
}

// ---- 0x0A6D: the suspects to report ----

// A suspect is a player character the world shows, named by the mode's name cards.
void AddMacroSuspect(CGameMode& mode, UIMacroReporterWnd& window, uint32_t id) {
  CWorld* world = GameModeWorld(mode);
  CGameActor* actor = world ? world->FindActor(static_cast<int32_t>(id)) : nullptr;
  if (!actor || !CGameActor::IsPlayerJob(actor->GetSpriteJob())) return;
  std::string name;
  GameModeActorName(mode, name, id);
  window.AddSuspect(id, name, static_cast<uint16_t>(actor->GetSpriteJob()));
}

void HandleMacroReporterList(CGameMode& mode, const PacketView& packet) {
  // The ids that arrived, whatever the length field says.
  const size_t count = packet.Length() > 4 ? (packet.Length() - 4) / 4 : 0;
  UIMacroReporterWnd* window = FindCaptchaWindow<UIMacroReporterWnd>();
  if (count == 0 || !window) return;
  for (size_t i = 0; i < count; ++i) AddMacroSuspect(mode, *window, packet.U32(4 + i * 4));
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketCaptchaRegisterResult, HandleCaptchaRegisterResult);
REGISTER_PACKET_HANDLER(kPacketCaptchaRegistered, HandleCaptchaRegistered);
REGISTER_PACKET_HANDLER(kPacketMacroReportResult, HandleMacroReportResult);
REGISTER_PACKET_HANDLER(kPacketMacroDetectorImageStart, HandleMacroDetectorImageStart);
REGISTER_PACKET_HANDLER(kPacketMacroDetectorImageData, HandleMacroDetectorImageData);
REGISTER_PACKET_HANDLER(kPacketMacroDetectorStart, HandleMacroDetectorStart);
REGISTER_PACKET_HANDLER(kPacketMacroDetectorResult, HandleMacroDetectorResult);
REGISTER_PACKET_HANDLER(kPacketCaptchaPreviewStart, HandleCaptchaPreviewStart);
REGISTER_PACKET_HANDLER(kPacketCaptchaPreviewData, HandleCaptchaPreviewData);
REGISTER_PACKET_HANDLER(kPacketMacroReporterList, HandleMacroReporterList);
