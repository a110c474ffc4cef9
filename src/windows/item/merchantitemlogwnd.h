#pragma once
// The own shop's log (257 for the vending shop's sales, 258 for the buying store's purchases): made
// hidden by the first trade, one line per trade, shown at the own shop's place once it closes.
#include <cstdint>
#include <string>
#include <vector>

#include "windows/item/itembasewnd.h"

class UIStaticText;

class UIMerchantItemLogWnd : public UIItemBaseWnd {
 public:
  static constexpr int32_t kModeSales = 0;
  static constexpr int32_t kModePurchases = 1;
  static constexpr size_t kShownNameBytes = 25;

  class lcData {
   public:
    virtual ~lcData() = default;
    std::string partnerName;
    std::string itemText;
    int32_t tradeTime = 0;
    uint32_t partnerId = 0;
  };

  explicit UIMerchantItemLogWnd(int32_t mode) : m_logMode(mode) {}

  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  void OnRButtonDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  const std::vector<lcData>& LogLines() const { return m_logLines; }
  // The title the log shows: the sales' or the purchases' by its mode.
  std::string TitleText() const;
  // The partner's name as drawn: its first 25 bytes, never half a double-byte character.
  static std::string ShownPartnerName(const std::string& name);
  // "MM/DD - hh:mm:ss" of the trade time in local time.
  static std::string TradeTimeText(int32_t tradeTime);
  // The log's height for a requested one: 120 to 312 in steps of a row.
  static int ResizedHeight(int requested);

 private:
  std::vector<lcData> m_logLines;
  int32_t m_logMode;
  UIStaticText* m_title = nullptr;
};
