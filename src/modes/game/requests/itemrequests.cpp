// Item, equipment, storage and drag requests. Each request of the family has its entry here; one whose work has not
// been built yet answers 0 and sends nothing.
#include "modes/game/gamemode.h"
#include "modes/game/requests/gamerequests.h"

namespace {

using A = intptr_t;

A ReqDropItem(CGameMode&, A, A, A, A) { return 0; }
A ReqDropDragged(CGameMode&, A, A, A, A) { return 0; }
A ReqEndDrag(CGameMode&, A, A, A, A) { return 0; }
A ReqEquipItem(CGameMode&, A, A, A, A) { return 0; }
A ReqUnequipItem(CGameMode&, A, A, A, A) { return 0; }
A ReqDropDraggedAmount(CGameMode&, A, A, A, A) { return 0; }
A ReqUseItem(CGameMode&, A, A, A, A) { return 0; }
A ReqStoragePut(CGameMode&, A, A, A, A) { return 0; }
A ReqStorageTake(CGameMode&, A, A, A, A) { return 0; }
A ReqStorageClose(CGameMode&, A, A, A, A) { return 0; }
A ReqCartPut(CGameMode&, A, A, A, A) { return 0; }
A ReqCartTake(CGameMode&, A, A, A, A) { return 0; }
A ReqStorageToCart(CGameMode&, A, A, A, A) { return 0; }
A ReqCartToStorage(CGameMode&, A, A, A, A) { return 0; }
A ReqEquipPlain(CGameMode&, A, A, A, A) { return 0; }
A ReqIdentifyItem(CGameMode&, A, A, A, A) { return 0; }
A ReqSelectArrowItem(CGameMode&, A, A, A, A) { return 0; }
A ReqInsertCard(CGameMode&, A, A, A, A) { return 0; }
A ReqMakeItem(CGameMode&, A, A, A, A) { return 0; }
A ReqDragNamed(CGameMode&, A, A, A, A) { return 0; }
A ReqPickUpItem(CGameMode&, A, A, A, A) { return 0; }
A ReqMakeArrow(CGameMode&, A, A, A, A) { return 0; }
A ReqChangeCart(CGameMode&, A, A, A, A) { return 0; }
A ReqRepairItem(CGameMode&, A, A, A, A) { return 0; }
A ReqRefineWeapon(CGameMode&, A, A, A, A) { return 0; }
A ReqMakeItemB(CGameMode&, A, A, A, A) { return 0; }
A ReqSwapEquipAdd(CGameMode&, A, A, A, A) { return 0; }
A ReqSwapEquipRemove(CGameMode&, A, A, A, A) { return 0; }
A ReqSwapEquipNow(CGameMode&, A, A, A, A) { return 0; }
A ReqRequestACE(CGameMode&, A, A, A, A) { return 0; }
A ReqRequestB14(CGameMode&, A, A, A, A) { return 0; }

}  // namespace

REGISTER_GAME_REQUESTS(
    Itemrequests,
    {
        {16, &ReqDropItem},         {17, &ReqDropDragged},       {18, &ReqEndDrag},       {19, &ReqEquipItem},
        {20, &ReqUnequipItem},      {21, &ReqDropDraggedAmount}, {27, &ReqUseItem},       {55, &ReqStoragePut},
        {56, &ReqStorageTake},      {57, &ReqStorageClose},      {76, &ReqCartPut},       {77, &ReqCartTake},
        {78, &ReqStorageToCart},    {79, &ReqCartToStorage},     {87, &ReqEquipPlain},    {121, &ReqIdentifyItem},
        {123, &ReqSelectArrowItem}, {124, &ReqInsertCard},       {130, &ReqMakeItem},     {134, &ReqDragNamed},
        {136, &ReqPickUpItem},      {153, &ReqMakeArrow},        {154, &ReqChangeCart},   {174, &ReqRepairItem},
        {182, &ReqRefineWeapon},    {207, &ReqMakeItemB},        {300, &ReqSwapEquipAdd}, {301, &ReqSwapEquipRemove},
        {302, &ReqSwapEquipNow},    {303, &ReqRequestACE},       {308, &ReqRequestB14},
    });
