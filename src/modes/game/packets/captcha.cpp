// The captcha check against automated play: registration results for administrators, the
// detector's picture and start for a suspected player, its outcome (a wrong answer or a time-out
// ends the session), the preview of a stored captcha and the list of suspects to report.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "context/windownotices.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/captchapictures.h"
#include "modes/game/packets/chatnoticeline.h"
#include "modes/game/packets/dispatcher.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "network/packetview.h"
#include "platform/log.h"
#include "ui/uimessagebox.h"
#include "ui/windowids.h"

CaptchaState Captchas;

void CaptchaPicture::AppendImageData(std::span<const uint8_t> data) {
  const size_t room = buffer.size() - received;
  const size_t n = std::min(room, data.size());
  std::copy_n(data.begin(), n, buffer.begin() + static_cast<std::ptrdiff_t>(received));
  received += n;
}

bool CaptchaPicture::HasKey(std::span<const uint8_t> other) const {
  return other.size() == key.size() && std::equal(key.begin(), key.end(), other.begin());
}

namespace {

constexpr uint32_t kCaptchaNoticeColour = 0xFF;
constexpr int kCaptchaBoxWidth = 280;
constexpr int kCaptchaBoxHeight = 120;
constexpr size_t kCaptchaKeyBytes = 4;
constexpr size_t kCaptchaDataAt = 8;

void CaptchaNotice(const char* text) { ChatNoticeLine(text, kCaptchaNoticeColour); }
void CaptchaBox(int message) {
  ContextWindowNotices().ShowMessageBox(GetMsgString(message), UIMessageBox::kKoreanCaption, kCaptchaBoxWidth,
                                        kCaptchaBoxHeight);
}

// ---- 0x0A53, 0x0A55: registering a captcha ----

constexpr int kMsgCaptchaNoWindow = 2881;
constexpr int kMsgCaptchaAnswerFailed = 2882;
constexpr int kMsgCaptchaRegistered = 2880;

void HandleCaptchaRegisterResult(CGameMode&, const PacketView& packet) {
  const uint32_t result = packet.U32(6);
  if (result == 1) return CaptchaNotice(GetMsgString(kMsgCaptchaAnswerFailed));
  if (result != 0) return;
  // The upload reads the registration window's picture; without the window there is none to send.
  if (!ContextWindowNotices().IsWindowOpen(kWindowIdCaptchaRegister)) {
    return CaptchaNotice(GetMsgString(kMsgCaptchaNoWindow));
  }
  plat::LogInfo("captcha: the registration window holds no picture to upload");
}

void HandleCaptchaRegistered(CGameMode&, const PacketView&) {
  if (ContextWindowNotices().IsWindowOpen(kWindowIdCaptchaRegister)) CaptchaBox(kMsgCaptchaRegistered);
}

// ---- 0x0A57: a report's result ----

constexpr int kMacroReportResults[] = {2877, 2878, 2879};

void HandleMacroReportResult(CGameMode&, const PacketView& packet) {
  const uint32_t result = packet.U32(2);
  if (result < std::size(kMacroReportResults)) CaptchaNotice(GetMsgString(kMacroReportResults[result]));
}

// ---- 0x0A58, 0x0A59, 0x0A5B, 0x0A5D: the detector ----

void BeginCaptchaPicture(CaptchaPicture& picture, std::span<const uint8_t> key, size_t size) {
  if (!picture.HasKey(key)) picture.ResetImage();
  std::copy_n(key.begin(), std::min(key.size(), picture.key.size()), picture.key.begin());
  picture.BeginImage(size);
}

void AppendCaptchaPicture(CaptchaPicture& picture, const PacketView& packet) {
  if (!picture.HasKey(packet.Bytes(4, kCaptchaKeyBytes)) || picture.buffer.empty()) return;
  picture.AppendImageData(packet.Tail(kCaptchaDataAt));
}

void HandleMacroDetectorImageStart(CGameMode&, const PacketView& packet) {
  // A check under way keeps its picture.
  if (Captchas.detectorStarted) return;
  BeginCaptchaPicture(Captchas.detector, packet.Bytes(4, kCaptchaKeyBytes), packet.U16(2));
}

void HandleMacroDetectorImageData(CGameMode&, const PacketView& packet) {
  AppendCaptchaPicture(Captchas.detector, packet);
}

void HandleMacroDetectorStart(CGameMode&, const PacketView& packet) {
  if (Captchas.detector.buffer.empty()) return;
  Captchas.detectorStarted = true;
  Captchas.triesLeft = packet.U8(2);
  Captchas.timeValue = packet.U32(3);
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
    Captchas.Reset();
    // The server ends the session: the client leaves as it does on its own quit.
    if (CKesConnection* connection = InstanceCKesConnection()) connection->Disconnect();
    SendGameModeMsg(mode, kModeMsgQuit);
  } else if (outcome == kDetectorRight) {
    Captchas.detector.ResetImage();
    Captchas.detectorStarted = false;
    CaptchaBox(kMsgDetectorRight);
  }
}

// ---- 0x0A6A, 0x0A6B: the preview of a stored captcha ----

void HandleCaptchaPreviewStart(CGameMode&, const PacketView& packet) {
  const uint32_t result = packet.U32(2);
  if (result == 1) return CaptchaNotice("wrong captcha ID.");
  if (result != 0) return;
  BeginCaptchaPicture(Captchas.preview, packet.Bytes(8, kCaptchaKeyBytes), packet.U16(6));
}

void HandleCaptchaPreviewData(CGameMode&, const PacketView& packet) { AppendCaptchaPicture(Captchas.preview, packet); }

// ---- 0x0A6D: the suspects to report ----

void HandleMacroReporterList(CGameMode&, const PacketView& packet) {
  // The ids that arrived, whatever the length field says; the reporter window lists them.
  const size_t count = packet.Length() > 4 ? (packet.Length() - 4) / 4 : 0;
  if (count == 0) return;
  Captchas.suspects.clear();
  for (size_t i = 0; i < count; ++i) Captchas.suspects.push_back(packet.U32(4 + i * 4));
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
