// The captcha pictures come from the server in pieces and go to it from a file: any sequence of the
// detector's and the preview's start and data packets (0x0A58, 0x0A59, 0x0A6A, 0x0A6B) with any
// sizes, keys (often the same key, so that pieces are taken) and bytes, the detector's start and
// result, and BMP files of any bytes chosen in the registration window and registered with any
// answer. Whatever they hold, a picture never holds more bytes than were announced, a piece is
// never taken past the size, a picture is shown only when it arrived whole, and every packet the
// registration sends is its 20 bytes.
//
// The input is read as one byte per step (packet, file, answer or draw); a packet takes its key
// choice, its length and its bytes after it, a file its length and bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/lebytes.h"
#include "core/shell/shellstate.h"
#include "fuzz_quiet.h"
#include "fuzz_scratch.h"
#include "modes/game/gamemode.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "platform/files.h"
#include "ui/controls/editctrl.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialogparts.h"
#include "windows/shop/captchapicture.h"
#include "windows/shop/captchapreviewwnd.h"
#include "windows/shop/captcharegisterwnd.h"
#include "windows/shop/macrodetectorwnd.h"
#include "world/world.h"

namespace {

constexpr int kCaptchaFuzzMostSteps = 48;
constexpr size_t kCaptchaFuzzMostPiece = 1100;
constexpr size_t kCaptchaFuzzMostFile = 24000;
constexpr uint16_t kCaptchaFuzzRegister = 0x0A52;

class QuietCaptchaFuzzMode final : public CGameMode {
 public:
  intptr_t HandleMessage(int, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
};

// The key of a packet: one of two fixed keys, or four bytes of the input.
void PutCaptchaFuzzKey(std::vector<uint8_t>& packet, uint8_t choice, LEReader& in) {
  static constexpr uint8_t kKeys[2][4] = {{'K', 'E', 'Y', '1'}, {'K', 'E', 'Y', '2'}};
  for (size_t i = 0; i < CaptchaPicture::kKeyBytes; ++i) {
    uint8_t byte = 0;
    if (choice % 3 == 2) in.U8(byte);
    else byte = kKeys[choice % 3][i];
    packet.push_back(byte);
  }
}

std::vector<uint8_t> CaptchaFuzzPacket(uint8_t step, LEReader& in) {
  uint8_t choice = 0;
  uint16_t size = 0;
  uint32_t value = 0;
  in.U8(choice);
  std::vector<uint8_t> p;
  auto put16 = [&p](uint16_t v) { p.insert(p.end(), {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}); };
  auto put32 = [&](uint32_t v) {
    put16(static_cast<uint16_t>(v));
    put16(static_cast<uint16_t>(v >> 16));
  };
  switch (step % 6) {
    case 0:
    case 2:
      in.U16(size);
      put16(step % 6 == 0 ? kPacketMacroDetectorImageStart : kPacketCaptchaPreviewStart);
      if (step % 6 == 2) put32(choice & 0x80 ? choice : 0);
      put16(size);
      PutCaptchaFuzzKey(p, choice, in);
      break;
    case 1:
    case 3: {
      in.U16(size);
      put16(step % 6 == 1 ? kPacketMacroDetectorImageData : kPacketCaptchaPreviewData);
      const size_t piece = std::min<size_t>(size, kCaptchaFuzzMostPiece);
      put16(static_cast<uint16_t>(8 + piece));
      PutCaptchaFuzzKey(p, choice, in);
      for (size_t i = 0; i < piece; ++i) {
        uint8_t byte = static_cast<uint8_t>(i);
        in.U8(byte);
        p.push_back(byte);
      }
      break;
    }
    case 4:
      in.U32(value);
      put16(kPacketMacroDetectorStart);
      p.push_back(choice);
      put32(value);
      break;
    default:
      put16(kPacketMacroDetectorResult);
      put32(choice % 4);
      break;
  }
  return p;
}

void CheckCaptchaPicture(const CaptchaPicture& picture, bool shown) {
  if (picture.received > picture.buffer.size()) __builtin_trap();
  if (shown && !picture.IsComplete()) __builtin_trap();
}

void CheckCaptchaWindows(UIWindowMgr& manager) {
  if (auto* detector = dynamic_cast<UIMacroDetectorWnd*>(manager.FindWindowById(kWindowIdMacroDetector))) {
    CheckCaptchaPicture(detector->Picture(), detector->HasPicture());
  }
  if (auto* preview = dynamic_cast<UICaptchaPreviewWnd*>(manager.FindWindowById(kWindowIdCaptchaPreview))) {
    CheckCaptchaPicture(preview->Picture(), preview->HasPicture());
  }
}

std::string CaptchaFuzzText(LEReader& in) {
  uint8_t length = 0;
  in.U8(length);
  std::string text;
  for (uint8_t n = 0; n < length % 24; ++n) {
    uint8_t c = 0;
    if (!in.U8(c)) break;
    if (c != 0) text.push_back(static_cast<char>(c));
  }
  return text;
}

// A file of the input's bytes in the captcha folder, chosen and registered.
void RegisterCaptchaFuzzFile(UIWindowMgr& manager, LEReader& in) {
  uint16_t length = 0;
  in.U16(length);
  std::vector<uint8_t> bytes(std::min<size_t>(length, kCaptchaFuzzMostFile));
  size_t got = 0;
  while (got < bytes.size() && in.U8(bytes[got])) ++got;
  bytes.resize(got);
  std::error_code ignored;
  std::filesystem::create_directories(UICaptchaRegisterWnd::CaptchaFolder(), ignored);
  if (!plat::WriteFileAtomically(UICaptchaRegisterWnd::CaptchaFolder() + "/fuzz.bmp", bytes.data(), bytes.size()))
    return;
  auto* window = dynamic_cast<UICaptchaRegisterWnd*>(manager.CreateWindowById(kWindowIdCaptchaRegister));
  if (!window) return;
  window->ChooseFile("fuzz.bmp");
  if (window->PictureData().size() > CaptchaPicture::kUnpackedBytes + 1024) __builtin_trap();
  if (window->Answer()) window->Answer()->SetText(CaptchaFuzzText(in).c_str());
  window->HandleMessage(nullptr, kWndMsgCommand, UICaptchaRegisterWnd::kRegisterButtonId, 0, 0, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (!manager) return 0;
  InFuzzScratchFolder scratch;
  const std::string folder = ShellState.CurrentDirectory;
  ShellState.CurrentDirectory = FuzzScratchFolder();
  QuietCaptchaFuzzMode mode;
  mode.SetWorld(std::make_unique<CWorld>());
  CharacterDialogs.packetSink = [](const std::vector<uint8_t>& packet) {
    if (packet.size() < 2) __builtin_trap();
    if (LoadLE16(packet.data()) == kCaptchaFuzzRegister && packet.size() != 20) __builtin_trap();
  };
  manager->SetScreenSize(800, 600);
  LEReader in(data, size);
  uint8_t step = 0;
  for (int n = 0; n < kCaptchaFuzzMostSteps && in.U8(step); ++n) {
    if (step < 0xC0) {
      const std::vector<uint8_t> packet = CaptchaFuzzPacket(step, in);
      DispatchStoredPacket(mode, packet.data(), packet.size());
    } else if (step < 0xE0) {
      RegisterCaptchaFuzzFile(*manager, in);
    } else if (step < 0xF0) {
      manager->CloseWindowById(step & 1 ? kWindowIdCaptchaPreview : kWindowIdMacroDetector);
    } else {
      for (int id : {kWindowIdMacroDetector, kWindowIdCaptchaPreview, kWindowIdCaptchaRegister}) {
        if (UIWindow* w = manager->FindWindowById(id)) w->OnDraw();
      }
    }
    CheckCaptchaWindows(*manager);
  }
  for (int id : {kWindowIdMacroDetector, kWindowIdCaptchaPreview, kWindowIdCaptchaRegister})
    manager->CloseWindowById(id);
  CharacterDialogs.packetSink = nullptr;
  ShellState.CurrentDirectory = folder;
  return 0;
}
