// The shop lists' shared sizes, texts and refusals.
#include "windows/item/shoplistparts.h"

#include <algorithm>
#include <cstdint>

#include "core/config/clientinfo.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/itemrecord.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindows.h"
#include "ui/windowrectrecord.h"
#include "windows/item/itembasewnd.h"

namespace shoplist {
namespace {

constexpr uint32_t kShopRefusalRed = 0x0000FF;
constexpr int kMsgCashWord = 1307;
constexpr int kMsgCountUnit = 588;
constexpr int kMsgSellWithOptionsDiffer = 2758;
constexpr int kMsgSellWithOptions = 2759;
constexpr int kMsgBuyWithOptionsDiffer = 2760;
constexpr int kMsgBuyWithOptions = 2761;

// The currencies of the publishers whose services show their own: service type, mark, word.
struct PublisherCurrency {
  int32_t serviceType;
  const char* mark;
  const char* word;
};
constexpr PublisherCurrency kPublisherCurrencies[] = {{6, "C", "Cash"}};

const PublisherCurrency* PublisherOf(int32_t serviceType) {
  for (const PublisherCurrency& row : kPublisherCurrencies) {
    if (row.serviceType == serviceType) return &row;
  }
  return nullptr;
}

}  // namespace

std::string Grouped(int64_t value) {
  const std::string digits = std::to_string(value);
  const size_t sign = digits[0] == '-' ? 1 : 0;
  std::string out(digits, 0, sign);
  for (size_t i = sign; i < digits.size(); ++i) {
    if (i > sign && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

int GripWidth(int requested) { return UIItemBaseWnd::GripWidth(requested); }

int GripHeight(int requested) {
  const int h = std::clamp(requested, kMinHeight, kMaxHeight);
  return kMinHeight + (h - kMinHeight) / UIItemBaseWnd::kCell * UIItemBaseWnd::kCell;
}

void FixSavedRect(UIRectInfo& rect, int x, int y, int width, int height) {
  if (rect.width >= UIItemBaseWnd::kMidGripWidth && rect.height >= kMinHeight && RecordOnScreen(rect)) return;
  PlaceRecord(rect, x, y, width, height);
}

std::string CurrencyMark(bool cashMode) {
  if (!cashMode) return "Z";
  if (const PublisherCurrency* publisher = PublisherOf(ClientInfo.ServiceType)) return publisher->mark;
  return ClientInfo.ServiceType != 0 ? "P" : "C";
}

std::string CurrencyWord(bool cashMode) {
  if (!cashMode) return "Raru";
  if (const PublisherCurrency* publisher = PublisherOf(ClientInfo.ServiceType)) return publisher->word;
  return ClientInfo.ServiceType != 0 ? "Point" : GetMsgString(kMsgCashWord);
}

std::string PriceText(const CItemRecord& entry, bool cashMode) {
  const std::string mark = CurrencyMark(cashMode);
  if (entry.m_price == entry.m_price2) return " " + Grouped(entry.m_price2) + " " + mark;
  return " " + std::to_string(entry.m_price) + " -> " + Grouped(entry.m_price2) + " " + mark;
}

std::string BalloonText(const CItemRecord& entry, bool sellMode, bool cashMode, bool withOptions) {
  const std::string name = entry.GetDisplayName();
  const std::string word = CurrencyWord(cashMode);
  const std::string p2 = Grouped(entry.m_price2);
  const bool equal = entry.m_price == entry.m_price2;
  const bool options = withOptions && entry.m_isIdentified == 1 && entry.m_optionCount != 0;
  const int32_t optionCount = entry.m_optionCount;
  const char* unit = GetMsgString(kMsgCountUnit);
  if (!sellMode) {
    if (equal && !options) return FormatMessageText("%s %s %s", {name, p2, word});
    if (equal) return FormatMessageText(GetMsgString(kMsgBuyWithOptions), {name, optionCount, p2, word});
    if (!options) return FormatMessageText("%s %d -> %s %s", {name, entry.m_price, p2, word});
    return FormatMessageText(GetMsgString(kMsgBuyWithOptionsDiffer), {name, optionCount, entry.m_price, p2, word});
  }
  if (equal && !options) return FormatMessageText("%s %d %s %s %s", {name, entry.m_count, unit, p2, word});
  if (equal) {
    return FormatMessageText(GetMsgString(kMsgSellWithOptions), {name, optionCount, entry.m_count, unit, p2, word});
  }
  if (!options) {
    return FormatMessageText("%s %d %s %d -> %s %s", {name, entry.m_count, unit, entry.m_price, p2, word});
  }
  return FormatMessageText(GetMsgString(kMsgSellWithOptionsDiffer),
                           {name, optionCount, entry.m_count, unit, entry.m_price, p2, word});
}

std::string ListBalloonText(const CItemRecord& entry, bool cashMode) {
  return BalloonText(entry, true, cashMode, false);
}

void RedChatLine(int msgId, const char* literal) {
  UIWindows* mgr = InstanceUIWindows();
  if (!mgr) return;
  const std::string text = literal ? literal : GetMsgString(msgId);
  mgr->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  mgr->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), kShopRefusalRed, 0, 0);
}

void RefreshWindow(int id) {
  UIWindows* mgr = InstanceUIWindows();
  if (UIWindow* window = mgr ? mgr->FindWindowById(id) : nullptr) {
    window->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
  }
}

bool CloseShopList(UIWindows& mgr, int id) {
  if (CMode* mode = CModeRunner::CurrentMode()) mode->HandleMessage(kReqRequest9D4, 0, 0, 0, 0);
  return mgr.RunUsualCloseStep(id);
}

}  // namespace shoplist
