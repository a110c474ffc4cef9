// The cash-point shop's list: its goods become the shop list, both balances are kept for the shop
// and purchase windows, and the pair opens in cash-point buy mode. Not while the cash window or the
// cash shop is open; a group of users that may not buy paid goods gets a notice instead.
#include <cstddef>
#include <cstdint>
#include <string>

#include "context/itemliststate.h"
#include "context/itemwindowstate.h"
#include "context/windownotices.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/shopwindows.h"
#include "network/packetids.h"
#include "ui/windowids.h"
#include "windows/item/shoplistparts.h"

namespace {

constexpr size_t kCashListPointsAt = 4;
constexpr size_t kCashListFreeAt = 8;
constexpr size_t kCashListEntriesAt = 12;
constexpr size_t kCashListEntryBytes = 13;
constexpr size_t kCashEntryDiscountAt = 4;
constexpr size_t kCashEntryTypeAt = 8;
constexpr size_t kCashEntryNumberAt = 9;
constexpr int32_t kCashEntryIdentified = 1;
constexpr intptr_t kShopBuyMode = 0;
constexpr intptr_t kShopCashMode = 1;
constexpr uint32_t kCashListRefusalColour = 0xFF;
// "이 사용자 그룹은 유료 아이템을 구입할 수 없습니다." (this group of users cannot buy paid items)
constexpr const char* kCashListRestrictedText =
    "\xC0\xCC \xBB\xE7\xBF\xEB\xC0\xDA \xB1\xD7\xB7\xEC\xC0\xBA \xC0\xAF\xB7\xE1 \xBE\xC6\xC0\xCC\xC5\xDB\xC0\xBB "
    "\xB1\xB8\xC0\xD4\xC7\xD2 \xBC\xF6 \xBE\xF8\xBD\xC0\xB4\xCF\xB4\xD9.";

void HandleCashShopList(CGameMode&, const PacketView& packet) {
  IContextWindowNotices& windows = ContextWindowNotices();
  if (windows.IsWindowOpen(kWindowIdNCash) || windows.IsWindowOpen(kWindowIdCashShop)) return;
  ItemListState* lists = ContextItemLists();
  ItemWindowState* balances = ContextItemWindows();
  if (!lists || !balances) return;
  lists->ClearShopLists();
  if (balances->m_cashPurchaseRestricted) {
    windows.ManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0);
    windows.ManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(kCashListRestrictedText), kCashListRefusalColour,
                           0);
    return;
  }
  // Whole records only: the count comes from the length that arrived.
  const size_t length = packet.Length();
  for (size_t at = kCashListEntriesAt; at + kCashListEntryBytes <= length; at += kCashListEntryBytes) {
    const std::string number = std::to_string(packet.U32(at + kCashEntryNumberAt));
    ItemCartEntry entry;
    entry.index = -1;
    entry.price = packet.I32(at);
    entry.price2 = packet.I32(at + kCashEntryDiscountAt);
    entry.type = packet.U8(at + kCashEntryTypeAt);
    entry.isIdentified = kCashEntryIdentified;
    entry.itemNumber = number.c_str();
    lists->AddShopStockFromEntry(entry, false);
  }
  balances->m_cashPoints = packet.U32(kCashListPointsAt);
  balances->m_freePoints = packet.U32(kCashListFreeAt);
  UIWindow* shop = shopwindows::Open(kWindowIdItemShop);
  shopwindows::Tell(shop, shoplist::kMsgShopMode, kShopBuyMode, kShopCashMode);
  shopwindows::Tell(shop, kWndMsgRefreshData);
  UIWindow* purchase = shopwindows::Open(kWindowIdItemPurchase);
  shopwindows::Tell(purchase, shoplist::kMsgShopMode, kShopCashMode);
  shopwindows::Tell(purchase, kWndMsgRefreshData);
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketCashShopList, HandleCashShopList);
