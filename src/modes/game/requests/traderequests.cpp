// Trade, shop, vending and buying-store requests. Each request of the family has its entry here; one whose work has not
// been built yet answers 0 and sends nothing.
#include "modes/game/gamemode.h"
#include "modes/game/requests/gamerequests.h"

namespace {

using A = intptr_t;

A ReqNpcBuy(CGameMode&, A, A, A, A) { return 0; }
A ReqNpcSell(CGameMode&, A, A, A, A) { return 0; }
A ReqNpcChooseSell(CGameMode&, A, A, A, A) { return 0; }
A ReqNpcChooseBuy(CGameMode&, A, A, A, A) { return 0; }
A ReqCloseShopWindows(CGameMode&, A, A, A, A) { return 0; }
A ReqTradeRequest(CGameMode&, A, A, A, A) { return 0; }
A ReqTradeAnswer(CGameMode&, A, A, A, A) { return 0; }
A ReqTradeAddItem(CGameMode&, A, A, A, A) { return 0; }
A ReqTradeLock(CGameMode&, A, A, A, A) { return 0; }
A ReqTradeCancel(CGameMode&, A, A, A, A) { return 0; }
A ReqTradeCommit(CGameMode&, A, A, A, A) { return 0; }
A ReqCloseVending(CGameMode&, A, A, A, A) { return 0; }
A ReqOpenVending(CGameMode&, A, A, A, A) { return 0; }
A ReqVendingBuy(CGameMode&, A, A, A, A) { return 0; }
A ReqVendingList(CGameMode&, A, A, A, A) { return 0; }
A ReqCloseVendingWindows(CGameMode&, A, A, A, A) { return 0; }
A ReqPointShopBuy(CGameMode&, A, A, A, A) { return 0; }
A ReqCurrencyShopBuy(CGameMode&, A, A, A, A) { return 0; }
A ReqCurrencyShopBuyB(CGameMode&, A, A, A, A) { return 0; }
A ReqBuyerSell(CGameMode&, A, A, A, A) { return 0; }
A ReqBuyerSellNone(CGameMode&, A, A, A, A) { return 0; }
A ReqCloseBuyingStore(CGameMode&, A, A, A, A) { return 0; }
A ReqOpenBuyingStore(CGameMode&, A, A, A, A) { return 0; }
A ReqBuyingStoreList(CGameMode&, A, A, A, A) { return 0; }
A ReqBuyingStoreSell(CGameMode&, A, A, A, A) { return 0; }
A ReqRequest9D4(CGameMode&, A, A, A, A) { return 0; }
A ReqRequest9D8(CGameMode&, A, A, A, A) { return 0; }
A ReqOpenVendingB(CGameMode&, A, A, A, A) { return 0; }
A ReqRequestA8C(CGameMode&, A, A, A, A) { return 0; }
A ReqOpenBuyingStoreB(CGameMode&, A, A, A, A) { return 0; }
A ReqRequestA94(CGameMode&, A, A, A, A) { return 0; }
A ReqRequestA80(CGameMode&, A, A, A, A) { return 0; }
A ReqBarterBuy(CGameMode&, A, A, A, A) { return 0; }

}  // namespace

REGISTER_GAME_REQUESTS(Traderequests, {
                                          {34, &ReqNpcBuy},
                                          {35, &ReqNpcSell},
                                          {37, &ReqNpcChooseSell},
                                          {38, &ReqNpcChooseBuy},
                                          {40, &ReqCloseShopWindows},
                                          {49, &ReqTradeRequest},
                                          {50, &ReqTradeAnswer},
                                          {51, &ReqTradeAddItem},
                                          {52, &ReqTradeLock},
                                          {53, &ReqTradeCancel},
                                          {54, &ReqTradeCommit},
                                          {81, &ReqCloseVending},
                                          {82, &ReqOpenVending},
                                          {83, &ReqVendingBuy},
                                          {84, &ReqVendingList},
                                          {245, &ReqCloseVendingWindows},
                                          {249, &ReqPointShopBuy},
                                          {262, &ReqCurrencyShopBuy},
                                          {263, &ReqCurrencyShopBuyB},
                                          {264, &ReqBuyerSell},
                                          {265, &ReqBuyerSellNone},
                                          {268, &ReqCloseBuyingStore},
                                          {269, &ReqOpenBuyingStore},
                                          {270, &ReqBuyingStoreList},
                                          {271, &ReqBuyingStoreSell},
                                          {289, &ReqRequest9D4},
                                          {290, &ReqRequest9D8},
                                          {294, &ReqOpenVendingB},
                                          {295, &ReqRequestA8C},
                                          {296, &ReqOpenBuyingStoreB},
                                          {297, &ReqRequestA94},
                                          {299, &ReqRequestA80},
                                          {306, &ReqBarterBuy},
                                      });
