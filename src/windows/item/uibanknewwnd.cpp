#include "windows/item/uibanknewwnd.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "context/bankstate.h"
#include "context/playerstate.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "core/text/textutil.h"
#include "data/msgstringtable.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/editctrl.h"
#include "ui/greyedit.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"

namespace {

constexpr uint32_t kBankRed = 255;  // refusals, in chat and under the buttons
constexpr uint32_t kBankBlack = 0;

// Texts of the message table.
constexpr int kMsgBankTitle = 2771;
constexpr int kMsgBalanceLabel = 2772;
constexpr int kMsgMoneyLabel = 2773;
constexpr int kMsgDepositTip = 2774;
constexpr int kMsgWithdrawTip = 2775;
constexpr int kMsgUpTip = 2776;
constexpr int kMsgDownTip = 2777;
constexpr int kMsgMax = 2778;
// Refusals: the chat line, then the status text.
constexpr int kMsgNoInput = 2779;
constexpr int kMsgInputNeeded = 2781;
constexpr int kMsgDigitsOnly = 2488;
constexpr int kMsgNoLetters = 2782;
constexpr int kBankMsgAboveLimit = 2768;
constexpr int kMsgInputTooLarge = 2783;
constexpr int kMsgBelowOne = 2769;
constexpr int kMsgInputTooSmall = 2784;
constexpr int kMsgNoMoney = 2770;
constexpr int kMsgMoneyShort = 2780;
constexpr int kMsgHoldingTooMuch = 2787;
constexpr int kMsgBankFull = 2465;
constexpr int kMsgDepositShort = 2456;
constexpr int kMsgDepositShortStatus = 2785;
constexpr int kMsgBalanceShort = 2455;
constexpr int kMsgBalanceShortStatus = 2786;
constexpr int kMsgPurseFull = 2459;

// The refining window shuts the bank; this is the chat line when the bank is asked for beside it.
constexpr int kMsgBankRefused = 3014;

struct BankButton {
  int32_t id;
  int x;
  int y;
  const char* name;
  int tipMessage;  // 0: the fixed tip
  const char* tip;
};

constexpr BankButton kBankButtons[] = {
    {UIBank_NewWnd::kCmdDeposit, 209, 77, "bank\\btn_deposit", kMsgDepositTip, nullptr},
    {UIBank_NewWnd::kCmdWithdraw, 209, 102, "bank\\btn_withdraw", kMsgWithdrawTip, nullptr},
    {UIBank_NewWnd::kCmdUp, 177, 89, "bank\\btn_upper", kMsgUpTip, nullptr},
    {UIBank_NewWnd::kCmdDown, 177, 99, "bank\\btn_buttom", kMsgDownTip, nullptr},
    {UIBank_NewWnd::kCmdAdd100k, 189, 132, "bank\\btn_10mil", 0, "+ 100,000"},
    {UIBank_NewWnd::kCmdAdd1m, 141, 132, "bank\\btn_100mil", 0, "+ 1,000,000"},
    {UIBank_NewWnd::kCmdAdd10m, 93, 132, "bank\\btn_1000mil", 0, "+ 10,000,000"},
    {UIBank_NewWnd::kCmdMax, 45, 132, "bank\\btn_max", kMsgMax, nullptr},
};

struct BankStep {
  int32_t id;
  int32_t step;
};
constexpr BankStep kBankSteps[] = {
    {UIBank_NewWnd::kCmdUp, 1},          {UIBank_NewWnd::kCmdDown, -1},        {UIBank_NewWnd::kCmdAdd10m, 10000000},
    {UIBank_NewWnd::kCmdAdd1m, 1000000}, {UIBank_NewWnd::kCmdAdd100k, 100000},
};

// The value of a digit string of at most ten digits (the box holds ten bytes), or -1 for more:
// such a string is above the limit whatever it holds.
int64_t DigitValue(const std::string& digits) {
  if (digits.size() > 18) return -1;
  int64_t value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

int64_t ContextBalance() { return ContextBank()->m_bankBalance; }
int64_t ContextMoney() { return ContextPlayer()->m_money; }

UIWindow* OpenBankUnlessRefining(UIWindows& mgr, int id) {
  if (mgr.FindWindowById(kWindowIdRefining)) {
    mgr.OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kMsgBankRefused)), kBankRed, 0, 0);
    return nullptr;
  }
  return mgr.CreateWindowByRow(id);
}

}  // namespace

REGISTER_WINDOW(UIBank_NewWnd::kWindowId, UIBank_NewWnd);
WINDOW_OPEN_RULE(UIBank_NewWnd::kWindowId, OpenBankUnlessRefining);

void UIBank_NewWnd::OnCreate(int, int) {
  AddCloseButton("\xB4\xDD\xB1\xE2", 0);  // "닫기"
  for (const BankButton& b : kBankButtons) {
    AddSkinButton(b.id, b.x, b.y, b.name, b.tipMessage ? GetMsgString(b.tipMessage) : b.tip);
  }
  m_amount = wndparts::AddGreyEdit(this, 78, 90, 99, 17, 10, 247);
  m_amount->SetBorderColor(198, 198, 198);
  m_amount->m_frameless = 0;
  m_amount->m_topMargin = 1;
  InstanceUIWindows()->SetFocus(m_amount);
}

void UIBank_NewWnd::OnDraw() {
  const int top = DrawTitleBar(true, GetMsgString(kMsgBankTitle), 0);
  DrawBitmap(0, top, LoadUIBitmap(std::string(kUIFolder) + "bank\\bg_bank.bmp"), false);
  const char* balanceLabel = GetMsgString(kMsgBalanceLabel);
  TextOut(30, 29, balanceLabel, 0, 0, 12, kBankBlack, 0);
  TextOut(30, 46, GetMsgString(kMsgMoneyLabel), 0, 0, 12, kBankBlack, 0);
  const int x = GetTextWidth(balanceLabel, 0, 0, 12, 0) + 43;
  TextOut(x, 29, BalanceText(ContextBalance()).c_str(), 0, 0, 11, kBankBlack, 0);
  TextOut(x, 46, MoneyText(ContextPlayer()->m_money).c_str(), 0, 0, 11, kBankBlack, 0);
  if (!m_status.empty()) {
    const int width = GetTextWidth(m_status.c_str(), 0, 0, 12, 0);
    TextOut(static_cast<int>(m_w * 0.5 - width * 0.5), 112, m_status.c_str(), 0, 0, 11, kBankRed, 0);
  }
}

int64_t UIBank_NewWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  const int32_t id = static_cast<int32_t>(a1);
  if (id == kCloseButtonId) {
    InstanceUIWindows()->CloseWindowById(kWindowId);
    return 0;
  }
  for (const BankStep& s : kBankSteps) {
    if (s.id != id) continue;
    m_amount->SetText(std::to_string(AddToAmount(s.step)).c_str());
    return 0;
  }
  if (id == kCmdMax) m_amount->SetText(GetMsgString(kMsgMax));
  else if (id == kCmdDeposit) Deposit();
  else if (id == kCmdWithdraw) Withdraw();
  return 0;
}

std::string UIBank_NewWnd::BalanceText(int64_t balance) {
  char digits[64];
  char line[80];
  std::snprintf(line, sizeof(line), "%s z", FormatInt64WithCommas(balance, digits, sizeof(digits)));
  return line;
}

std::string UIBank_NewWnd::MoneyText(int32_t money) {
  char digits[64];
  char line[80];
  std::snprintf(line, sizeof(line), "%s z", FormatNumberWithCommas(money, digits));
  return line;
}

bool UIBank_NewWnd::IsDigitString(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string UIBank_NewWnd::TakeText() {
  std::string text = m_amount->GetText();
  m_amount->SetText("");
  return text;
}

int64_t UIBank_NewWnd::AddToAmount(int32_t step) {
  const std::string text = TakeText();
  int64_t v = step;
  if (IsDigitString(text)) {
    const int64_t typed = DigitValue(text);
    v = typed < 0 ? kLimit : typed + step;
  }
  return std::clamp<int64_t>(v, 0, kLimit);
}

void UIBank_NewWnd::Refuse(int chatMessage, int statusMessage) {
  InstanceUIWindows()->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(chatMessage)),
                                        kBankRed, 0, 0);
  m_status = GetMsgString(statusMessage);
  Invalidate();
}

int64_t UIBank_NewWnd::ReadAmount(bool deposit) {
  const std::string text = TakeText();
  const int64_t balance = ContextBalance();
  const int64_t money = ContextMoney();
  if (text == GetMsgString(kMsgMax)) {
    if (deposit) {
      if (balance >= kLimit) return Refuse(kMsgHoldingTooMuch, kMsgInputTooLarge), 0;
      if (money == 0) return Refuse(kMsgNoMoney, kMsgMoneyShort), 0;
      const int64_t room = kLimit - balance;
      if (room < 0) return Refuse(kMsgBankFull, kMsgMoneyShort), 0;
      return std::min(money, room);
    }
    if (balance == 0) return Refuse(kMsgNoMoney, kMsgMoneyShort), 0;
    return std::min(balance, kLimit - money);
  }
  if (text.empty()) return Refuse(kMsgNoInput, kMsgInputNeeded), 0;
  if (!IsDigitString(text)) return Refuse(kMsgDigitsOnly, kMsgNoLetters), 0;
  const int64_t value = DigitValue(text);
  if (value < 0 || value > kLimit) return Refuse(kBankMsgAboveLimit, kMsgInputTooLarge), 0;
  if (value < 1) return Refuse(kMsgBelowOne, kMsgInputTooSmall), 0;
  return value;
}

void UIBank_NewWnd::Deposit() {
  const int64_t amount = ReadAmount(true);
  if (amount <= 0) return;
  if (amount > ContextMoney()) return Refuse(kMsgDepositShort, kMsgDepositShortStatus);
  if (ContextBalance() + amount > kLimit) return Refuse(kMsgHoldingTooMuch, kMsgInputTooLarge);
  Send(kPacketBankDeposit, amount);
}

void UIBank_NewWnd::Withdraw() {
  const int64_t amount = ReadAmount(false);
  if (amount <= 0) return;
  if (ContextBalance() < amount) return Refuse(kMsgBalanceShort, kMsgBalanceShortStatus);
  if (ContextMoney() + amount > kLimit) return Refuse(kMsgPurseFull, kMsgHoldingTooMuch);
  Send(kPacketBankWithdraw, amount);
}

void UIBank_NewWnd::Send(uint16_t packetId, int64_t amount) {
  std::vector<uint8_t> packet;
  LEWriter out(packet);
  out.U16(packetId);
  out.U32(ContextPlayer()->m_accountId);
  out.U32(static_cast<uint32_t>(amount));
  if (CKesConnection* connection = InstanceCKesConnection())
    connection->SendPacket(static_cast<int>(packet.size()), packet.data());
  m_status.clear();
  Invalidate();
}
