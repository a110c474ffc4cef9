// The roulette's packets: the server opens and closes the wheel, sends its prize table, answers a
// spin with the stage and slot that won, confirms a claimed prize and keeps the point counters.
// The state lives in the roulette manager; the window draws from it.
#include <cstdint>

#include "context/screenstate.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/chatnoticeline.h"
#include "modes/game/packets/dispatcher.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "network/packetview.h"
#include "platform/clock.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/shop/roullettemgr.h"
#include "windows/shop/roullettewnd.h"

namespace {

constexpr uint32_t kRouletteRed = 0x6464FF;
constexpr uint32_t kRouletteYellow = 0x64FFFF;
constexpr uint8_t kNoPrizeSlot = 0xFF;
// The wheel's geometry: a slot's column and a stage's row on the 640 x 480 picture.
constexpr int32_t kSlotStep = 36;
constexpr int32_t kSlotLeft = 173;
constexpr int32_t kStageBottom = 341;
constexpr int32_t kStageStep = 40;
constexpr int32_t kSpinX = 461;
constexpr int32_t kWheelWidth = 640;
constexpr int32_t kWheelHeight = 480;
constexpr size_t kPrizeEntriesAt = 8;
constexpr size_t kPrizeEntryBytes = 12;

void RouletteNotice(int message, uint32_t colour) { ChatNoticeLine(GetMsgString(message), colour); }

int32_t WheelOffsetX() { return static_cast<int32_t>(ScreenState.g_screenWidth * 0.5 - kWheelWidth / 2); }
int32_t WheelOffsetY() { return static_cast<int32_t>(ScreenState.g_screenHeight * 0.5 - kWheelHeight / 2); }

UIWindow* RouletteWindow() {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  return windows ? windows->FindWindowById(kWindowIdRoullette) : nullptr;
}

void OpenRouletteWindow() {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (windows && !windows->FindWindowById(kWindowIdRoullette)) windows->CreateWindowById(kWindowIdRoullette);
}

void StorePoints(CRoulletteMgr& roulette, const PacketView& packet, size_t at) {
  for (int kind = 0; kind < CRoulletteMgr::kPointKinds; ++kind) {
    roulette.m_points[kind] = packet.U32(at + static_cast<size_t>(kind) * 4);
  }
}

constexpr int kMsgRouletteOpenFailed = 2632;

void HandleRouletteOpen(CGameMode&, const PacketView& packet) {
  CRoulletteMgr* roulette = InstanceCRoulletteMgr();
  const uint8_t result = packet.U8(2);
  if (result == 1) return RouletteNotice(kMsgRouletteOpenFailed, kRouletteRed);
  if (result != 0 || !roulette) return;
  roulette->m_value = packet.U32(3);
  roulette->m_stage = packet.U8(7);
  const uint8_t slot = packet.U8(8);
  roulette->SelectPrize(packet.I32(9));
  StorePoints(*roulette, packet, 13);
  roulette->SetResult(slot, slot != kNoPrizeSlot ? 1 : 0, 0);
  if (slot != kNoPrizeSlot) {
    roulette->PlaceMarker((slot + roulette->m_stage) * kSlotStep + kSlotLeft,
                          kStageBottom - roulette->m_stage * kStageStep, WheelOffsetX(), WheelOffsetY());
  }
  if (!roulette->HasPrizeTable()) {
    if (CKesConnection* connection = InstanceCKesConnection()) connection->SendIdOnly(kPacket0A1B);
    return;
  }
  OpenRouletteWindow();
}

void HandleRoulettePrizeTable(CGameMode&, const PacketView& packet) {
  CRoulletteMgr* roulette = InstanceCRoulletteMgr();
  if (!roulette) return;
  // The whole entries that arrived; a full table holds 42.
  const size_t count = packet.Length() > kPrizeEntriesAt ? (packet.Length() - kPrizeEntriesAt) / kPrizeEntryBytes : 0;
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kPrizeEntriesAt + i * kPrizeEntryBytes;
    const uint64_t key =
        uint64_t{packet.U16(at)} | uint64_t{packet.U16(at + 2)} << 16 | uint64_t{packet.U32(at + 4)} << 32;
    roulette->AddPrize(key, packet.U16(at + 8));
  }
  roulette->SelectPrize(roulette->m_currentPrizeNumber);
  if (roulette->m_resultFlag1 == 1) roulette->SetResult(roulette->m_resultSlot, 1, 0);
  OpenRouletteWindow();
}

constexpr int kMsgRouletteCloseFailed = 2633;

void HandleRouletteClose(CGameMode&, const PacketView& packet) {
  const uint8_t result = packet.U8(2);
  if (result == 1) return RouletteNotice(kMsgRouletteCloseFailed, kRouletteRed);
  if (result != 0) return;
  if (CRoulletteMgr* roulette = InstanceCRoulletteMgr()) roulette->Reset();
  if (UIWindowMgr* windows = InstanceUIWindowMgr(); windows && windows->FindWindowById(kWindowIdRoullette)) {
    windows->CloseWindowById(kWindowIdRoullette);
  }
}

constexpr uint8_t kSpinWon = 0;
constexpr uint8_t kSpinWonLast = 3;

int SpinRefusal(uint8_t result) {
  switch (result) {
    case 1: return 2634;
    case 2: return 2635;
    case 4: return 2693;
    case 5: return 2700;
    default: return 0;
  }
}

void HandleRouletteSpin(CGameMode&, const PacketView& packet) {
  CRoulletteMgr* roulette = InstanceCRoulletteMgr();
  const uint8_t result = packet.U8(2);
  if ((result == kSpinWon || result == kSpinWonLast) && roulette) {
    roulette->m_stage = packet.U16(3);
    roulette->SelectPrize(packet.I32(7));
    StorePoints(*roulette, packet, 11);
    roulette->SetResult(packet.U16(5), 0, result == kSpinWonLast ? 1 : 0);
    roulette->StartSpin(kSpinX, kStageBottom - roulette->m_stage * kStageStep, WheelOffsetX(), WheelOffsetY(),
                        timeGetTime());
    return;
  }
  const int refusal = SpinRefusal(result);
  if (refusal == 0) return;
  RouletteNotice(refusal, kRouletteYellow);
  if (auto* wheel = dynamic_cast<UIRoulletteWnd*>(RouletteWindow())) wheel->m_isReady = 1;
}

constexpr int kClaimRefusals[] = {2636, 2637, 2638};

void HandleRoulettePrizeClaim(CGameMode&, const PacketView& packet) {
  const uint8_t result = packet.U8(2);
  if (result == 0) {
    if (CRoulletteMgr* roulette = InstanceCRoulletteMgr()) {
      roulette->SelectPrize(packet.I32(3));
      roulette->SetResult(0, 0, 0);
      roulette->Reset();
    }
    if (UIWindow* wheel = RouletteWindow()) wheel->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
  } else if (result <= 3) {
    RouletteNotice(kClaimRefusals[result - 1], kRouletteRed);
  }
}

void HandleRoulettePoints(CGameMode&, const PacketView& packet) {
  const uint8_t kind = packet.U8(2);
  CRoulletteMgr* roulette = InstanceCRoulletteMgr();
  if (roulette && kind < CRoulletteMgr::kPointKinds) roulette->m_points[kind] = packet.U32(3);
  if (UIWindow* wheel = RouletteWindow()) wheel->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketRouletteOpen, HandleRouletteOpen);
REGISTER_PACKET_HANDLER(kPacketRoulettePrizeTable, HandleRoulettePrizeTable);
REGISTER_PACKET_HANDLER(kPacketRouletteClose, HandleRouletteClose);
REGISTER_PACKET_HANDLER(kPacketRouletteSpin, HandleRouletteSpin);
REGISTER_PACKET_HANDLER(kPacketRoulettePrizeClaim, HandleRoulettePrizeClaim);
REGISTER_PACKET_HANDLER(kPacketRoulettePoints, HandleRoulettePoints);
