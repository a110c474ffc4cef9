#include "windows/character/uincashwnd.h"

#include <cstdio>

#include "context/contextaccess.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/text/textutil.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "ui/draggeditem.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UInCashWnd::kWindowId, UInCashWnd);

namespace {

// The drag record's fields that a drop on the cash shop reads.
constexpr int kCashDragKind = 0;
constexpr int kCashDragNumber = 1;  // of the texts: the item number

constexpr int kMsgPriceLabel = 1854;
constexpr int kMsgCountLabel = 1855;
constexpr int kMsgCountUnit = 1856;
constexpr int kMsgSaleTimeLabel = 2522;

// The grid's two columns and the cart's column.
constexpr int kGridLeftX = 71;
constexpr int kGridRightX = 257;
constexpr int kCartX = 453;
constexpr int kCartNameCentre = 535;
constexpr int kGridNameCentre = 90;  // from the cell's left
constexpr int kNameFitWidth = 180;
constexpr int kListTextHeight = 12;
constexpr int kListNameLineHeight = 12;
constexpr uint32_t kListInk = 0x000000;
constexpr uint32_t kSaleCountInk = 0x0096FF;
constexpr uint32_t kSaleCountGround = 0xA0A0A0;

// The foot: the page, the two amounts, the free cash to use and the total.
constexpr int kMsgFreeCash = 1857;
constexpr int kMsgHeldCash = 1858;
constexpr int kMsgUseFreeCash = 1306;
constexpr int kCashPageTextX = 270;
constexpr int kCashPageTextBottom = 55;
constexpr int kCashAmountX = 74;
constexpr int kCashTotalX = 260;
constexpr int kCashUnitX = 427;
constexpr int kCashUpperLineBottom = 36;
constexpr int kCashLowerLineBottom = 17;
constexpr uint32_t kCashWhite = 0xFFFFFF;

constexpr uint32_t kMsPerHour = 3600000;
constexpr uint32_t kMsPerMinute = 60000;
constexpr uint32_t kMsPerSecond = 1000;

std::string PriceText(int32_t price) {
  char digits[32];
  FormatNumberWithCommas(price, digits);
  char text[48];
  std::snprintf(text, sizeof(text), " %s C", digits);
  return text;
}

std::string SaleCountText(int32_t count) {
  char text[128];
  if (count < 0) {
    std::snprintf(text, sizeof(text), "%s : ??", GetMsgString(kMsgCountLabel));
  } else {
    std::snprintf(text, sizeof(text), "%s : %d", GetMsgString(kMsgCountLabel), count);
  }
  return text;
}

}  // namespace

std::string UInCashWnd::TimeLeftText(uint32_t end, uint32_t now) {
  // The clock wraps: the difference is taken as an unsigned count of milliseconds.
  const uint32_t left = end - now;
  char text[32];
  std::snprintf(text, sizeof(text), "%u:%02u:%02u", left / kMsPerHour, left % kMsPerHour / kMsPerMinute,
                left % kMsPerMinute / kMsPerSecond);
  return text;
}

std::vector<UInCashWnd::EntryPlace> UInCashWnd::ShownEntries() const {
  std::vector<EntryPlace> places;
  const int64_t first = (static_cast<int64_t>(m_page) - 1) * kEntriesPerPage;
  for (int k = 0; k < kEntriesPerPage; ++k) {
    const int64_t index = first + k;
    if (index < 0 || index >= static_cast<int64_t>(m_gridList.size())) break;
    const int x = k < kEntriesPerPage / 2 ? kGridLeftX : kGridRightX;
    places.push_back({&m_gridList[static_cast<size_t>(index)], x, m_gridTop + m_rowHeight * (k % 4), false});
  }
  for (int g = 0; g < kCartRows; ++g) {
    const int64_t index = static_cast<int64_t>(m_cartScroll) + g;
    if (index < 0 || index >= static_cast<int64_t>(m_cartView.size())) break;
    places.push_back({&m_cartView[static_cast<size_t>(index)], kCartX, m_gridTop + m_rowHeight * g, true});
  }
  return places;
}

std::vector<UInCashWnd::ListText> UInCashWnd::LayoutListTexts(uint32_t now) const {
  std::vector<ListText> texts;
  for (const EntryPlace& at : ShownEntries()) {
    const CItemRecord& entry = *at.entry;
    const int x = at.x, y = at.y;
    if (at.cart) {
      texts.push_back({GetMsgString(kMsgPriceLabel), 565, y + 24, false, false});
      texts.push_back({PriceText(ShownPrice(entry)), 550, y + 42, false, false});
      texts.push_back({GetMsgString(kMsgCountLabel), 565, y + 66, false, false});
      char count[128];
      std::snprintf(count, sizeof(count), " %d %s", entry.m_count, GetMsgString(kMsgCountUnit));
      texts.push_back({count, 590, y + 84, true, false});
      continue;
    }
    texts.push_back({GetMsgString(kMsgPriceLabel), x + 112, y + 64, false, false});
    texts.push_back({PriceText(ShownPrice(entry)), x + 152, y + 84, true, false});
    if (m_tab != kSpecialSaleTab) continue;
    texts.push_back({SaleCountText(entry.m_count), x + 10, y + 85, false, true});
    texts.push_back({GetMsgString(kMsgSaleTimeLabel), x + 110, y + 20, false, false});
    texts.push_back({TimeLeftText(SaleEnd(entry), now), x + 160, y + 40, true, false});
  }
  return texts;
}

void UInCashWnd::DrawEntryPicture(const CItemRecord& entry, int x, int y) {
  std::string name;
  entry.GetTableName(name);
  if (name.empty() || name == " ") return;
  if (CBitmapRes* picture = dialogparts::InterfacePicture("collection\\" + name + ".bmp"))
    DrawBitmap(x, y, picture, true);
}

void UInCashWnd::DrawEntryName(const CItemRecord& entry, int centreX, int y) {
  // Measured outside the window first, then drawn centred.
  const int width = DrawItemNameLine(0, -30, entry, kListInk, false);
  DrawItemName(centreX - width / 2, y, kNameFitWidth, entry, kListNameLineHeight);
}

void UInCashWnd::DrawItemLists() {
  for (const EntryPlace& at : ShownEntries()) {
    DrawEntryPicture(*at.entry, at.x, at.y);
    DrawEntryName(*at.entry, at.cart ? kCartNameCentre : at.x + kGridNameCentre, at.y + 4);
  }
  for (const ListText& t : LayoutListTexts(timeGetTime())) {
    const int length = static_cast<int>(t.text.size());
    if (t.onGrey) {
      TextOutWithBackground(t.x, t.y, t.text.c_str(), length, 0, kListTextHeight, kSaleCountInk, kSaleCountGround);
    } else if (t.rightAligned) {
      TextOutRight(t.x, t.y, t.text.c_str(), length, 0, kListTextHeight, kListInk, 0);
    } else {
      TextOut(t.x, t.y, t.text.c_str(), length, 0, kListTextHeight, kListInk, 0);
    }
  }
}

void UInCashWnd::OnDraw() {
  if (CBitmapRes* back = dialogparts::InterfacePicture("basic_interface\\GC_BackGround3.bmp")) {
    DrawBitmap(0, 0, back, false);
  }
  char text[64];
  std::snprintf(text, sizeof(text), "%d / %d", m_page, m_pageCount);
  TextOutRight(kCashPageTextX, m_h - kCashPageTextBottom, text, 0, 0, kListTextHeight, kListInk, 0);
  char digits[48];
  const std::string free =
      FormatMessageText(GetMsgString(kMsgFreeCash), {FormatInt64WithCommas(m_freeCash, digits, sizeof(digits))});
  TextOutShadow(kCashAmountX, m_h - kCashUpperLineBottom, free.c_str(), 0, kCashWhite, kListInk, 0, kListTextHeight, 0);
  const std::string held =
      FormatMessageText(GetMsgString(kMsgHeldCash), {FormatInt64WithCommas(m_heldCash, digits, sizeof(digits))});
  TextOutShadow(kCashAmountX, m_h - kCashLowerLineBottom, held.c_str(), 0, kCashWhite, kListInk, 0, kListTextHeight, 0);
  TextOut(kCashTotalX, m_h - kCashUpperLineBottom, GetMsgString(kMsgUseFreeCash), 0, 0, kListTextHeight, kListInk, 0);
  TextOut(kCashUnitX, m_h - kCashUpperLineBottom, "C", 0, 0, kListTextHeight, kListInk, 0);
  std::snprintf(text, sizeof(text), "Total              :      %s",
                FormatInt64WithCommas(m_cartTotal, digits, sizeof(digits)));
  TextOut(kCashTotalX, m_h - kCashLowerLineBottom, text, 0, 0, kListTextHeight, kListInk, 0);
  TextOut(kCashUnitX, m_h - kCashLowerLineBottom, "C", 0, 0, kListTextHeight, kListInk, 0);
  DrawItemLists();
}

void UInCashWnd::OnDrop(int x, int y, const void* item) {
  UIWindows* windows = InstanceUIWindows();
  const auto* drag = static_cast<const UIDraggedItem*>(item);
  if (!drag || (windows && windows->FindWindowById(kWindowIdExchange))) return UIFrameWnd::OnDrop(x, y, item);
  const int32_t kind = drag->fields.words[kCashDragKind];
  if (kind == kDragCartEntry && x < kCartLeft) {
    const bool context = HasClientContext();
    const int32_t inCart =
        context ? ContextItemLists()->FindPurchaseValueByNumber(drag->fields.texts[kCashDragNumber]) : 0;
    if (inCart <= 1) {
      HandleMessage(this, kMsgCartChanged, 0, 0, 0, 0);
    } else {
      dialogparts::AskItemAmount(kAmountToRemove, inCart);
    }
    return;
  }
  if (kind == kDragGridEntry && x >= kCartLeft) {
    dialogparts::AskItemAmount(kAmountToBuy, 0);
    return;
  }
  dialogparts::SendToMode(kReqEndDrag);
}
