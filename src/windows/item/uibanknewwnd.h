#pragma once
// The money bank (window 275): the player moves money between the purse and the bank account. The
// window checks a typed, stepped or "Max" amount against the limits before anything is sent, sends
// the deposit or withdrawal request, and waits for the server: the replies change the balance and
// the money in the client context, which the window only reads when it draws.
#include <cstdint>
#include <string>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIEditCtrl;

class UIBank_NewWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdBankNew;
  // Button commands.
  static constexpr int32_t kCmdDeposit = 445;
  static constexpr int32_t kCmdWithdraw = 446;
  static constexpr int32_t kCmdUp = 262;
  static constexpr int32_t kCmdDown = 263;
  static constexpr int32_t kCmdAdd100k = 375;
  static constexpr int32_t kCmdAdd1m = 374;
  static constexpr int32_t kCmdAdd10m = 373;
  static constexpr int32_t kCmdMax = 372;
  // No amount sent, no balance and no purse may pass this.
  static constexpr int64_t kLimit = 2147483647;

  UIBank_NewWnd() {
    m_enterCommandId = kNoCommand;
    m_escCommandId = kNoCommand;
  }

  bool WantsDataRefresh() override { return true; }
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The typed amount plus the step, held to 0 .. kLimit; the box is emptied.
  int64_t AddToAmount(int32_t step);
  // The amount that passed the checks, or 0 when it was refused (a red chat line and the status
  // text say why); the box is emptied.
  int64_t ReadAmount(bool deposit);
  static bool IsDigitString(const std::string& text);
  // The two values as drawn: thousands separators and " z".
  static std::string BalanceText(int64_t balance);
  static std::string MoneyText(int32_t money);

  UIEditCtrl* AmountBox() const { return m_amount; }
  const std::string& StatusText() const { return m_status; }

 private:
  // Enter and Esc press a command no button has.
  static constexpr int32_t kNoCommand = 545;

  void Refuse(int chatMessage, int statusMessage);
  void Deposit();
  void Withdraw();
  void Send(uint16_t packetId, int64_t amount);
  std::string TakeText();

  UIEditCtrl* m_amount = nullptr;  // child
  std::string m_status;
};
