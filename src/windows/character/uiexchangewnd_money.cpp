// The trade window's money entry, checked every frame: digits, blanks and commas only, shown with
// thousands separators in the colour of its magnitude, and capped at a billion after a question.
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "context/textrules.h"
#include "core/shell/messagenumbers.h"
#include "core/text/textutil.h"
#include "data/msgstringtable.h"
#include "ui/controls/editctrl.h"
#include "ui/uiwindows.h"
#include "windows/character/dialogparts.h"
#include "windows/character/uiexchangewnd.h"

namespace {

// The text with a blank behind it through the digits check (commas removed); false when anything
// else is in it.
bool TradeMoneyDigits(const std::string& text, std::string& digits) {
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back(' ');
  buffer.push_back('\0');
  if (!TextRules::IsDigitsOnly(buffer.data())) return false;
  digits = buffer.data();
  return true;
}

// The digits as a 64-bit number; one too large for it reads as the largest.
int64_t TradeMoneyValue(const std::string& digits) {
  errno = 0;
  const long long value = std::strtoll(digits.c_str(), nullptr, 10);
  return static_cast<int64_t>(value);
}

}  // namespace

bool UIExchangeWnd::ReadMoneyText(int64_t& amount) {
  const char* text = m_moneyEdit ? m_moneyEdit->GetText() : nullptr;
  std::string digits;
  if (!TradeMoneyDigits(text ? text : "", digits)) {
    dialogparts::Box(GetMsgString(kMsgNotANumber), dialogparts::kBoxOk);
    return false;
  }
  constexpr int64_t kLargestOffer = 2147483647;
  const int64_t value = TradeMoneyValue(digits);
  amount = value < 0 ? 0 : (value > kLargestOffer ? kLargestOffer : value);
  return true;
}

void UIExchangeWnd::ShowMoney(const std::string& text, int64_t value) {
  if (!m_moneyEdit) return;
  m_moneyEdit->SetText(text.c_str());
  const auto [colour, second] = GetNumberColor(value);
  const auto rgb = static_cast<uint32_t>(colour);
  m_moneyEdit->SetTextColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                            static_cast<int>((rgb >> 16) & 0xFF), second);
  const char* shown = m_moneyEdit->GetText();
  m_moneyTextLength = static_cast<int32_t>(std::string(shown ? shown : "").size());
  m_moneyEdit->MoveCaretToEnd();
}

void UIExchangeWnd::CheckMoneyEdit() {
  if (!m_moneyEdit) return;
  const char* raw = m_moneyEdit->GetText();
  const std::string text = raw ? raw : "";
  if (static_cast<int32_t>(text.size()) == m_moneyTextLength) return;
  m_moneyTextLength = static_cast<int32_t>(text.size());
  if (text.empty()) return;
  std::string digits;
  if (!TradeMoneyDigits(text, digits)) {
    dialogparts::Box(GetMsgString(kMsgNotANumber), dialogparts::kBoxOk);
    // The box may have ended the trade: the window checks its entry again.
    if (!m_moneyEdit) return;
    m_moneyEdit->SetText(m_lastValidMoney.c_str());
    m_moneyTextLength = static_cast<int32_t>(m_lastValidMoney.size());
    if (UIWindows* windows = InstanceUIWindows()) windows->SetFocus(m_moneyEdit);
    return;
  }
  int64_t value = TradeMoneyValue(digits);
  std::string shown;
  if (value > kMoneyCap) {
    const int answer = dialogparts::Box(GetMsgString(kMsgAboveCap), dialogparts::kBoxYesNo);
    if (answer == kBtnYes) {
      value = kMoneyCap;
      shown = Int64WithCommas(value);
    } else {
      shown = m_lastValidMoney;
      std::string kept;
      value = TradeMoneyDigits(shown, kept) ? TradeMoneyValue(kept) : 0;
    }
  } else if (value <= 0) {
    value = 0;
    shown = "0";
  } else {
    shown = Int64WithCommas(value);
    m_lastValidMoney = shown;
  }
  ShowMoney(shown, value);
}

void UIExchangeWnd::OnProcess() {
  UIFrameWnd::OnProcess();
  CheckMoneyEdit();
}
