// The sale notices of the own vending shop: the sold record goes to the sale log, the shop entry
// is lowered, and the stall's windows hear of it. The server names the entry by its index or by
// its item number; a sale of an entry the shop does not hold changes nothing.
#include <cstdint>
#include <optional>
#include <string>

#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "context/shopsalesound.h"
#include "core/shell/messagenumbers.h"
#include "core/sound/soundmgr.h"
#include "data/itemrecord.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemode.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

constexpr intptr_t kShopCommandSoldOut = 184;
constexpr int kMsgItemsSold = 231;  // "%s %d 개 팔림."
constexpr int kMsgAllItemsSold = 311;
constexpr uint32_t kSoldLineColour = 0xFFFF64;
constexpr uint32_t kSoldOutLineColour = 0x00FF00;
constexpr const char* kSaleSound = "effect\\ef_steal.wav";
constexpr int kSaleSoundFar = 250;
constexpr int kSaleSoundNear = 40;

UIWindow* OpenShopWindow(int id) {
  UIWindows* windows = InstanceUIWindows();
  return windows ? windows->FindWindowById(id) : nullptr;
}

void TellShopWindow(UIWindow* window, int message, intptr_t a1 = 0, intptr_t a2 = 0, intptr_t a3 = 0) {
  if (window) window->HandleMessage(nullptr, message, a1, a2, a3, 0);
}

// The record of the sale, created or found log window of the id.
void LogSale(int logWindowId, const CItemRecord& sold, uint32_t valueA, uint32_t valueB) {
  UIWindows* windows = InstanceUIWindows();
  UIWindow* log = windows ? windows->CreateWindowById(logWindowId) : nullptr;
  TellShopWindow(log, kWndMsgRefreshData, reinterpret_cast<intptr_t>(&sold), valueA, valueB);
}

void SaleLine(const std::string& text, uint32_t colour) {
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), colour, 0, 0);
  }
}

void PlaySaleSoundIfChosen() {
  if (!ShopSaleSound) return;
  if (CSoundMgr* sound = InstanceCSoundMgr())
    sound->PlaySound(kSaleSound, 0, 0, 0, kSaleSoundFar, kSaleSoundNear, 1.0f);
}

}  // namespace

void CGameMode::OnShopItemSold(int32_t index, int32_t count, uint32_t valueA, uint32_t valueB, uint32_t valueC) {
  ItemListState* context = ContextItemLists();
  const CItemRecord* entry = context ? context->m_myShopList.FindIndex(index) : nullptr;
  if (!entry) return;
  CItemRecord sold(*entry);
  sold.m_count = count;
  sold.m_price = static_cast<int32_t>(valueC);
  LogSale(kWindowIdMerchantItemLog, sold, valueA, valueB);
  ContextItemLists()->RemoveMyShopItem(sold);
  if (UIWindows* windows = InstanceUIWindows()) windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  SaleLine(FormatMessageText(GetMsgString(kMsgItemsSold), {sold.GetDisplayName(), count}), kSoldLineColour);
  TellShopWindow(OpenShopWindow(kWindowIdMerchantItem), kWndMsgRefreshData);
  UIWindow* stall = OpenShopWindow(kWindowIdMerchantItemMyShop);
  if (context->GetMyShopCount() == 0) {
    SaleLine(GetMsgString(kMsgAllItemsSold), kSoldOutLineColour);
    TellShopWindow(stall, kWndMsgRefreshData);
    TellShopWindow(stall, kWndMsgCommand, kShopCommandSoldOut);
  } else {
    TellShopWindow(stall, kWndMsgRefreshData);
  }
  // The sold-out command may have closed the stall: it is looked up again.
  if (OpenShopWindow(kWindowIdMerchantItemMyShop)) PlaySaleSoundIfChosen();
}

void CGameMode::OnShopItemSoldByNumber(int32_t itemNumber, int32_t count, uint32_t valueC,
                                       std::optional<uint32_t> limitLeft, uint32_t valueA, uint32_t valueB) {
  ItemListState* context = ContextItemLists();
  const CItemRecord* entry = context ? context->m_myShopList.FindNumber(itemNumber) : nullptr;
  if (!entry) return;
  CItemRecord sold(*entry);
  sold.SetItemNumber(itemNumber);
  sold.m_count = count;
  sold.m_price = static_cast<int32_t>(valueC);
  LogSale(kWindowIdMerchantItemLog2, sold, valueA, valueB);
  ContextItemLists()->RemoveMyShopItemByNumber(sold);
  TellShopWindow(OpenShopWindow(kWindowIdItem), kWndMsgRefreshData);
  UIWindow* stall = OpenShopWindow(kWindowIdBuyingStoreMyShop);
  if (!stall) return;
  // A report without the limit left (0x081B) keeps the one shown: taking it as 0 would show a
  // store that may still buy as one with nothing left to spend.
  if (limitLeft) TellShopWindow(stall, kWndMsgShopValue, *limitLeft);
  TellShopWindow(stall, kWndMsgRefreshData);
  PlaySaleSoundIfChosen();
  if (context->GetMyShopCount() == 0) TellShopWindow(stall, kWndMsgCommand, kShopCommandSoldOut);
}
