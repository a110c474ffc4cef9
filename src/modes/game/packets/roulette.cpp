// The roulette's packets: the server opens and closes the wheel, sends its prize table, answers a
// spin with the stage and slot that won, confirms a claimed prize and keeps the point counters.
// The state lives in the roulette manager; the window draws from it.
#include <cstdint>

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/chatnoticeline.h"
#include "modes/game/packets/dispatcher.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "network/packetview.h"
#include "platform/log.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "windows/shop/roullettemgr.h"
#include "windows/shop/roullettewnd.h"

namespace {

constexpr uint32_t kRouletteRed = 0x6464FF;
constexpr uint32_t kRouletteYellow = 0x64FFFF;
constexpr uint8_t kNoPrizeSlot = 0xFF;
constexpr size_t kPrizeEntriesAt = 8;
constexpr size_t kPrizeEntryBytes = 12;

void RouletteNotice(int message, uint32_t colour) { ChatNoticeLine(GetMsgString(message), colour); }

UIRoulletteWnd* RouletteWindow() {
  UIWindows* windows = InstanceUIWindows();
  return windows ? dynamic_cast<UIRoulletteWnd*>(windows->FindWindowById(kWindowIdRoullette)) : nullptr;
}

void OpenRouletteWindow() {
  UIWindows* windows = InstanceUIWindows();
  if (windows && !windows->FindWindowById(kWindowIdRoullette)) windows->CreateWindowById(kWindowIdRoullette);
}

void StoreCounters(CRoulletteMgr& roulette, const PacketView& packet, size_t at) {
  for (int kind = 0; kind < CRoulletteMgr::kCounterKinds; ++kind) {
    roulette.m_counters[kind] = packet.I32(at + static_cast<size_t>(kind) * 4);
  }
}

constexpr int kMsgRouletteOpenFailed = 2632;

void HandleRouletteOpen(CGameMode&, const PacketView& packet) {
  CRoulletteMgr* roulette = InstanceCRoulletteMgr();
  const uint8_t result = packet.U8(2);
  if (result == 1) return RouletteNotice(kMsgRouletteOpenFailed, kRouletteRed);
  if (result != 0 || !roulette) return;
  roulette->m_openValue = packet.U32(3);
  roulette->m_stage = packet.U8(7);
  const uint8_t slot = packet.U8(8);
  roulette->SelectPrize(packet.I32(9));
  StoreCounters(*roulette, packet, 13);
  roulette->SetResult(slot, slot != kNoPrizeSlot, false);
  if (slot != kNoPrizeSlot) {
    roulette->PlaceHighlight((slot + roulette->m_stage) * CRoulletteMgr::kCellStep + CRoulletteMgr::kResultLeft,
                             CRoulletteMgr::kResultBottom - roulette->m_stage * CRoulletteMgr::kStageStep,
                             CRoulletteMgr::ScreenOffsetX(), CRoulletteMgr::ScreenOffsetY());
  }
  if (!roulette->HasPrizeTable()) {
    if (CKesConnection* connection = InstanceCKesConnection()) {
      connection->SendIdOnly(kPacketRoulettePrizeListRequest);
    }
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
    roulette->AddPrize(static_cast<int16_t>(packet.U16(at)), static_cast<int16_t>(packet.U16(at + 2)),
                       packet.I32(at + 4), packet.U16(at + 8));
  }
  roulette->SelectPrize(roulette->m_selectedItemNumber);
  if (roulette->m_resultHeld) roulette->SetResult(static_cast<uint16_t>(roulette->m_resultSlot), true, false);
  OpenRouletteWindow();
}

constexpr int kMsgRouletteCloseFailed = 2633;

void HandleRouletteClose(CGameMode&, const PacketView& packet) {
  const uint8_t result = packet.U8(2);
  if (result == 1) return RouletteNotice(kMsgRouletteCloseFailed, kRouletteRed);
  if (result != 0) return;
  if (CRoulletteMgr* roulette = InstanceCRoulletteMgr()) roulette->Reset();
  if (UIWindows* windows = InstanceUIWindows(); windows && windows->FindWindowById(kWindowIdRoullette)) {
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
    roulette->m_stage = static_cast<int16_t>(packet.U16(3));
    roulette->SelectPrize(packet.I32(7));
    StoreCounters(*roulette, packet, 11);
    roulette->SetResult(packet.U16(5), false, result == kSpinWonLast);
    plat::LogTrace("roulette: spin at stage %d to slot %u", roulette->m_stage, roulette->m_resultSlot);
    roulette->StartSpin(CRoulletteMgr::kSpinStartX,
                        CRoulletteMgr::kResultBottom - roulette->m_stage * CRoulletteMgr::kStageStep,
                        CRoulletteMgr::ScreenOffsetX(), CRoulletteMgr::ScreenOffsetY());
    return;
  }
  const int refusal = SpinRefusal(result);
  if (refusal == 0) return;
  RouletteNotice(refusal, kRouletteYellow);
  if (UIRoulletteWnd* wheel = RouletteWindow()) wheel->m_canSpin = 1;
}

constexpr int kClaimRefusals[] = {2636, 2637, 2638};

void HandleRoulettePrizeClaim(CGameMode&, const PacketView& packet) {
  const uint8_t result = packet.U8(2);
  if (result == 0) {
    if (CRoulletteMgr* roulette = InstanceCRoulletteMgr()) {
      roulette->SelectPrize(packet.I32(3));
      roulette->SetResult(0, false, false);
      roulette->Reset();
    }
    if (UIWindow* wheel = RouletteWindow()) wheel->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
  } else if (result <= 3) {
    RouletteNotice(kClaimRefusals[result - 1], kRouletteRed);
  }
  // Taken or refused, the receive button may ask again.
  if (UIWindow* wheel = RouletteWindow()) wheel->HandleMessage(nullptr, UIRoulletteWnd::kMsgClaimAnswered, 0, 0, 0, 0);
}

void HandleRoulettePoints(CGameMode&, const PacketView& packet) {
  const uint8_t kind = packet.U8(2);
  CRoulletteMgr* roulette = InstanceCRoulletteMgr();
  if (roulette && kind < CRoulletteMgr::kCounterKinds) roulette->m_counters[kind] = packet.I32(3);
  if (UIWindow* wheel = RouletteWindow()) wheel->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketRouletteOpen, HandleRouletteOpen);
REGISTER_PACKET_HANDLER(kPacketRoulettePrizeTable, HandleRoulettePrizeTable);
REGISTER_PACKET_HANDLER(kPacketRouletteClose, HandleRouletteClose);
REGISTER_PACKET_HANDLER(kPacketRouletteSpin, HandleRouletteSpin);
REGISTER_PACKET_HANDLER(kPacketRoulettePrizeClaim, HandleRoulettePrizeClaim);
REGISTER_PACKET_HANDLER(kPacketRoulettePoints, HandleRoulettePoints);
