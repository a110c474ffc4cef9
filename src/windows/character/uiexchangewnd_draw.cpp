// The trade window's look and its rows under the pointer: both sides' items and money, the shading
// of a locked side, the partner's name, and the hover and right click that use the rows as drawn.
#include <string>
#include <vector>

#include "context/contextaccess.h"
#include "context/equipslotstate.h"
#include "context/idrules.h"
#include "context/itemoperations.h"
#include "context/textrules.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/text/textutil.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "ui/skinmgr.h"
#include "ui/uiwindows.h"
#include "windows/character/dialogparts.h"
#include "windows/character/uiexchangewnd.h"

namespace {

constexpr int kTradeOwnIconX = 16;
constexpr int kTradeOwnNameX = 48;
constexpr int kTradePartnerIconX = 295;
constexpr int kTradePartnerNameX = 327;
constexpr int kTradeOwnSlotX = 12;
constexpr int kTradePartnerSlotX = 291;
constexpr int kTradeRowTop = 20;
constexpr int kTradeIconTop = 21;
constexpr int kTradeNameTop = 29;
constexpr int kTradeHitTop = 17;
constexpr int kTradeHitBottom = 40;
constexpr int kTradeSideSplit = 280;
constexpr int kTradeBalloonOwnX = 42;
constexpr int kTradeBalloonPartnerX = 321;
constexpr int kTradeBalloonRise = 4;
constexpr int kTradeShadeOwnX = 4;
constexpr int kTradeShadePartnerX = 283;
constexpr int kTradeShadeY = 21;
constexpr int kTradeShadeWidth = 272;
constexpr int kTradeShadeHeight = 310;
constexpr int kTradeShadeChipX = 10;
constexpr int kTradeShadeChipY = 6;
constexpr int kTradeFontHeight = 12;
constexpr int kTradeMoneyFontHeight = 16;
constexpr int kTradeMoneyFont = 1;
constexpr int kTradeOwnMoneyX = 220;
constexpr int kTradePartnerMoneyX = 500;
constexpr int kTradeMoneyTextY = 331;
constexpr uint32_t kTradeMoneyShadow = 0x323232;
constexpr uint32_t kTradeWhite = 0xFFFFFF;
constexpr uint32_t kTradeBlack = 0x000000;
constexpr uint32_t kTradeCaptionColour = 0x0000FF;
constexpr uint32_t kTradePartnerColour = 0xB4B4B4;
constexpr int kTradeCaptionX = 123;
constexpr int kTradeCaptionRise = 20;
constexpr int kTradeTitleX = 13;
constexpr int kTradeTitleY = 4;
constexpr int kTradePartnerX = 63;

std::string TradeMoneyShown(int32_t amount) {
  char buffer[32] = {};
  return FormatNumberWithCommas(amount, buffer);
}

}  // namespace

std::vector<const CItemRecord*> UIExchangeWnd::ShownRows(const std::vector<CItemRecord>& items) {
  std::vector<const CItemRecord*> rows;
  for (const CItemRecord& item : items) {
    if (rows.size() == static_cast<size_t>(kRows)) break;
    // A damaged egg is left out without taking a row.
    if (IdRules::IsPetEggItem(item.GetItemNumber()) && item.m_isDamaged) continue;
    rows.push_back(&item);
  }
  return rows;
}

const CItemRecord* UIExchangeWnd::ItemAt(int x, int y) const {
  if (x <= 3 || x >= GetWidth() - 3 || y < kTradeRowTop || y >= GetHeight() - kTradeHitBottom) return nullptr;
  const auto row = static_cast<size_t>((y - kTradeHitTop) / kRowHeight);
  const std::vector<const CItemRecord*> rows = ShownRows(x >= kTradeSideSplit ? m_partnerItems : m_ownItems);
  return row < rows.size() ? rows[row] : nullptr;
}

void UIExchangeWnd::DrawSide(const std::vector<CItemRecord>& items, int iconX, int nameX) {
  int row = 0;
  for (const CItemRecord* item : ShownRows(items)) {
    DrawItemIcon(iconX, kTradeIconTop + kRowHeight * row, *item, false, false);
    DrawItemNameLine(nameX, kTradeNameTop + kRowHeight * row, *item, kTradeBlack, true);
    ++row;
  }
}

void UIExchangeWnd::OnDraw() {
  const int h = GetHeight();
  DrawBitmap(0, 0, dialogparts::InterfacePicture("basic_interface\\titlebar_fix2.bmp"), false);
  DrawBitmap(0, 17, dialogparts::InterfacePicture("basic_interface\\exchange_bg2.bmp"), false);
  TextOutOutlined(kTradeCaptionX, h - kTradeCaptionRise, GetMsgString(kMsgScreenshotCaption), 0, kTradeCaptionColour,
                  kTradeWhite, 0, kTradeFontHeight, 1);
  const std::string title = std::string(GetMsgString(kMsgTitle)) + " : ";
  TextOut(kTradeTitleX, kTradeTitleY, title.c_str(), 0, 0, kTradeFontHeight, kTradeWhite, 0);
  TextOut(kTradeTitleX - 1, kTradeTitleY - 1, title.c_str(), 0, 0, kTradeFontHeight, kTradeBlack, 0);
  std::string partner = m_partnerName;
  if (m_partnerCharId >= 1) {
    partner += "  Lv" + std::to_string(m_partnerLevel);
    if (ClientInfo.ServiceType != kServiceIndonesia) {
      std::string code;
      TextRules::FormatIdCode(code, static_cast<uint32_t>(m_partnerCharId));
      partner += " (" + code + ")";
    }
  }
  TextOut(kTradePartnerX, kTradeTitleY, partner.c_str(), 0, 0, kTradeFontHeight, kTradePartnerColour, 0);
  TextOut(kTradePartnerX - 1, kTradeTitleY - 1, partner.c_str(), 0, 0, kTradeFontHeight, kTradeBlack, 0);
  DrawBitmap(kOkButtonX, h - kButtonRise, dialogparts::InterfacePicture("btn_ok_dis.bmp"), false);
  DrawBitmap(kTradeButtonX, h - kButtonRise, dialogparts::InterfacePicture("btn_exchange_dis.bmp"), false);
  for (int j = 0; j < kRows; ++j) {
    DrawSlotBackground(kTradeOwnSlotX, kTradeRowTop + kRowHeight * j);
    DrawSlotBackground(kTradePartnerSlotX, kTradeRowTop + kRowHeight * j);
  }
  const uint32_t shade = ColorChipRef(kTradeShadeChipX, kTradeShadeChipY);
  if (m_ownLocked) FillRect(kTradeShadeOwnX, kTradeShadeY, kTradeShadeWidth, kTradeShadeHeight, shade);
  if (m_partnerLocked) FillRect(kTradeShadePartnerX, kTradeShadeY, kTradeShadeWidth, kTradeShadeHeight, shade);
  DrawSide(m_ownItems, kTradeOwnIconX, kTradeOwnNameX);
  DrawSide(m_partnerItems, kTradePartnerIconX, kTradePartnerNameX);
  const EquipSlotState* slots = ContextEquipSlots();
  const int32_t amounts[2] = {slots ? slots->m_myExchangeAmount : 0, slots ? slots->m_partnerExchangeAmount : 0};
  const int rights[2] = {kTradeOwnMoneyX, kTradePartnerMoneyX};
  for (int side = 0; side < 2; ++side) {
    const std::string text = TradeMoneyShown(amounts[side]);
    const auto [colour, second] = GetNumberColor(amounts[side]);
    TextOutRight(rights[side] - 1, kTradeMoneyTextY, text.c_str(), 0, kTradeMoneyFont, kTradeMoneyFontHeight,
                 static_cast<uint32_t>(colour), 0);
    TextOutRight(rights[side], kTradeMoneyTextY, text.c_str(), 0, kTradeMoneyFont, kTradeMoneyFontHeight,
                 static_cast<uint32_t>(second == -1 ? colour : second), 0);
    TextOutRight(rights[side], kTradeMoneyTextY + 1, text.c_str(), 0, kTradeMoneyFont, kTradeMoneyFontHeight,
                 kTradeMoneyShadow, 0);
  }
}

void UIExchangeWnd::OnMouseHover(int x, int y) {
  const CItemRecord* item = ItemAt(x, y);
  CMode* mode = CModeRunner::CurrentMode();
  if (!item || !mode) return;
  std::string text = item->GetDisplayName();
  if (item->m_isIdentified && item->m_optionCount > 0)
    text = FormatMessageText(GetMsgString(kMsgOptionsName), {text, item->m_optionCount});
  int gx = 0;
  int gy = 0;
  GetGlobalPos(gx, gy);
  gx += x > kTradeSideSplit - 1 ? kTradeBalloonPartnerX : kTradeBalloonOwnX;
  gy += kRowHeight * ((y - kTradeHitTop) / kRowHeight) + kTradeBalloonRise;
  mode->ShowBalloonNotice(text.c_str(), gx, gy, HasClientContext() ? ContextGetItemNameColor(*item) : 0, 0);
}

void UIExchangeWnd::OnRButtonDown(int x, int y) {
  const CItemRecord* item = ItemAt(x, y);
  UIWindows* windows = InstanceUIWindows();
  if (!item || !windows) return;
  const CItemRecord shown = *item;  // the detail window may change the lists while it opens
  if (UIWindow* detail = windows->CreateWindowById(kWindowIdItemCollection))
    detail->HandleMessage(nullptr, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&shown), 0, 0, 0);
}
