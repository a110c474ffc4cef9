// The bank's answers: opening it stores the balance and opens or closes its window; a deposit or
// withdrawal that went through stores the new balance and purse, any other result says why in a
// red chat line. The window only reads the context, so the next redraw shows the new values.
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "context/bankstate.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "context/playerstate.h"
#include "context/shownvalues.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

constexpr uint32_t kBankRed = 0xFF;
// The failure texts of the bank's answers.
constexpr int kMsgBankUnavailable = 2454;
constexpr int kMsgBalanceShort = 2455;
constexpr int kMsgDepositShort = 2456;
constexpr int kMsgBankFull = 2465;
constexpr int kMsgTradeOpen = 2489;
constexpr int kMsgOtherActionFirst = 3031;

// Failure texts are copied into a buffer of this size before they are shown.
constexpr size_t kFailureBytes = 250;

void ShowFailure(int message) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  char text[kFailureBytes];
  std::snprintf(text, sizeof(text), "%s", GetMsgString(message));
  windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text), kBankRed, 0, 0);
}

// The balance travels as a signed 64-bit value, low half first.
int64_t BalanceAt(const PacketView& packet, size_t offset) {
  const uint64_t low = packet.U32(offset);
  const uint64_t high = packet.U32(offset + 4);
  return static_cast<int64_t>(high << 32 | low);
}

void HandleBankOpenResult(CGameMode&, const PacketView& packet) {
  const uint16_t result = packet.U16(10);
  if (result != 0) return ShowFailure(result == 2 ? kMsgOtherActionFirst : kMsgBankUnavailable);
  if (BankState* context = ContextBank()) context->m_bankBalance = BalanceAt(packet, 2);
  UIWindows* windows = InstanceUIWindows();
  if (windows && !windows->CloseWindowById(kWindowIdBankNew)) windows->CreateWindowById(kWindowIdBankNew);
}

// The failure text of each result of a deposit (first) and a withdrawal (second); a result past
// the table is the bank's general refusal.
struct BankFailure {
  int deposit;
  int withdrawal;
};
constexpr BankFailure kBankFailures[] = {
    {0, 0},
    {kMsgBankUnavailable, kMsgBalanceShort},
    {kMsgDepositShort, kMsgBankUnavailable},
    {kMsgBankFull, kMsgTradeOpen},
    {kMsgTradeOpen, kMsgBankUnavailable},
};

void HandleMoneyMoved(const PacketView& packet, bool deposit) {
  const uint16_t result = packet.U16(2);
  if (result != 0) {
    if (result >= std::size(kBankFailures)) return ShowFailure(kMsgBankUnavailable);
    const BankFailure& failure = kBankFailures[result];
    return ShowFailure(deposit ? failure.deposit : failure.withdrawal);
  }
  BankState* bankState = ContextBank();
  PlayerState* playerState = ContextPlayer();
  if (!bankState) return;
  bankState->m_bankBalance = BalanceAt(packet, 4);
  SetPlayerMoney(*playerState, packet.I32(12));
  ContextItemLists()->RefreshItemWindows();
}

void HandleBankDepositResult(CGameMode&, const PacketView& packet) { HandleMoneyMoved(packet, true); }
void HandleBankWithdrawResult(CGameMode&, const PacketView& packet) { HandleMoneyMoved(packet, false); }

}  // namespace

REGISTER_PACKET_HANDLER(kPacketBankOpenResult, HandleBankOpenResult);
REGISTER_PACKET_HANDLER(kPacketBankDepositResult, HandleBankDepositResult);
REGISTER_PACKET_HANDLER(kPacketBankWithdrawResult, HandleBankWithdrawResult);
