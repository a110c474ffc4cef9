#include "ui/windowidtable.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <vector>

namespace {

using K = WindowCoordKind;
using O = WindowWhenOpen;
using U = WindowSetUp;

constexpr WindowCoord A(int a) { return {K::kAbs, static_cast<int16_t>(a), 0}; }
constexpr WindowCoord CX(int a, int b = 0) { return {K::kCx, static_cast<int16_t>(a), static_cast<int16_t>(b)}; }
constexpr WindowCoord CY(int a, int b = 0) { return {K::kCy, static_cast<int16_t>(a), static_cast<int16_t>(b)}; }
constexpr WindowCoord SY(int a, int b = 0) { return {K::kSy, static_cast<int16_t>(a), static_cast<int16_t>(b)}; }
constexpr WindowCoord MID(int a, int b = 0) { return {K::kMidW, static_cast<int16_t>(a), static_cast<int16_t>(b)}; }
constexpr WindowCoord MIDY(int a, int b = 0) { return {K::kMidH, static_cast<int16_t>(a), static_cast<int16_t>(b)}; }
constexpr WindowCoord WM(int b) { return {K::kFromW, 0, static_cast<int16_t>(b)}; }
constexpr WindowCoord HM(int b) { return {K::kFromH, 0, static_cast<int16_t>(b)}; }
constexpr WindowCoord W2(int b) { return {K::kHalfW, 0, static_cast<int16_t>(b)}; }
constexpr WindowCoord H2(int b) { return {K::kHalfH, 0, static_cast<int16_t>(b)}; }
constexpr WindowCoord NONE{K::kNone, 0, 0};
constexpr WindowCoord SPEC{K::kSpecial, 0, 0};
constexpr bool Y = true;   // kept in the id's slot
constexpr bool M = false;  // through the id-to-window map only
constexpr int16_t SCR = kWindowSizeScreen;
constexpr int16_t SPC = kWindowSizeSpecial;

// clang-format off
constexpr WindowIdRow kRows[] = {
  {0, "UIBasicInfoWnd", Y, 220, 55, A(0), A(0), U::kRecord, "BASICINFOWNDINFO", 0, O::kShow, 0},
  {1, "UINewChatWnd", Y, 600, SPC, NONE, NONE, U::kValue, nullptr, 0, O::kSpecial, 0},
  {2, "UISelectServerWnd", M, 280, 200, CX(185), SY(300, -80), U::kNone, nullptr, 0, O::kAgain, 0},
  {3, "UILoginWnd", Y, 301, 132, CX(185), SY(300), U::kNone, nullptr, 0, O::kAgain, 0},
  {4, "UIMakeCharWnd", M, 150, 286, MID(150), MIDY(286), U::kNone, nullptr, 0, O::kAgain, 0},
  {6, "UIWaitWnd", M, 280, 120, CX(185), SY(300), U::kNone, nullptr, 0, O::kAgain, 0},
  {7, "UILoadingWnd", Y, 240, 15, W2(-100), H2(160), U::kNone, nullptr, 0, O::kShow, 0},
  {8, "UIItemWnd", Y, 280, 120, A(0), A(120), U::kRecord, "ITEMWNDINFO", 0, O::kShow, 0},
  {9, "UIToolTipWnd", M, 200, 120, CX(185), SY(300), U::kNone, nullptr, 0, O::kAgain, 0},
  {10, "UIEquipWnd", Y, 280, 167, CX(185), SY(300), U::kRecord, "EQUIPWNDINFO", 0, O::kShow, 0},
  {11, "UIStatusWnd", Y, 280, 120, CX(185), SY(300), U::kRecord, "STATUSWNDINFO", 0, O::kShow, 0},
  {12, "UIItemCollectionWnd", Y, 280, 120, CX(185), SY(300), U::kRecord, "ITEMCOLLECTIONWNDINFO", 0, O::kShow, 0},
  {14, "UIMinimapZoomWnd", Y, 128, 140, WM(-145), A(17), U::kNone, nullptr, 0, O::kShow, 0},
  {15, "UIItemDropCntWnd", Y, 182, 46, CX(200), SY(200), U::kNone, nullptr, 0, O::kRegister, 0},
  {16, "UISayDialogWnd", Y, 280, 180, CX(200), SY(100), U::kRecord, "SAYDIALOGWNDINFO", 0, O::kShow, 0},
  {17, "UIChooseWnd", Y, 280, 120, CX(200), SY(300), U::kRecord, "CHOOSEWNDINFO", 0, O::kShow, 0},
  {18, "UIMenuWnd", Y, 4, 4, CX(200), SY(300), U::kNone, nullptr, 0, O::kShow, 0},
  {19, "UIRestartWnd", Y, 280, 120, CX(185), SY(300), U::kNone, nullptr, 0, O::kShow, 0},
  {20, "UINoticeConfirmWnd", M, 280, 120, CX(185), SY(300), U::kNone, nullptr, 0, O::kAgain, 0},
  {21, "UINotifyLevelUpWnd", Y, 43, 43, WM(-43), HM(-43), U::kNone, nullptr, 0, O::kShow, 0},
  {22, "UIItemShopWnd", Y, 280, 120, A(0), A(200), U::kRecord, "ITEMSHOPWNDINFO", 0, O::kShow, 0},
  {23, "UIItemPurchaseWnd", Y, 280, 120, A(300), A(200), U::kRecord, "ITEMPURCHASEWNDINFO", 0, O::kShow, 0},
  {24, "UIItemSellWnd", Y, 280, 120, A(300), A(200), U::kRecord, "ITEMSELLWNDINFO", 0, O::kShow, 0},
  {25, "UIChooseSellBuyWnd", Y, 280, 120, CX(185), SY(300), U::kNone, nullptr, 0, O::kShow, 0},
  {26, "UIComboBoxWnd", Y, 16, 16, CX(200), SY(300), U::kNone, nullptr, 0, O::kShow, 0},
  {27, "UIChatRoomMakeWnd", Y, 280, 120, CX(185), SY(300), U::kNone, nullptr, 0, O::kShow, 0},
  {28, "UIChatRoomWnd", Y, 280, 120, CX(200), SY(300), U::kRecord, "CHATROOMWNDINFO", 0, O::kShow, 0},
  {29, "UIPasswordWnd", Y, 176, 46, CX(200), SY(200), U::kNone, nullptr, 0, O::kShow, 0},
  {30, "UIChatRoomChangeWnd", Y, 280, 120, CX(185), SY(300), U::kNone, nullptr, 0, O::kShow, 0},
  {31, "UIExchangeWnd", Y, 560, 377, CX(100), SY(100), U::kNone, nullptr, 0, O::kShow, 0},
  {32, "UIExchangeAcceptWnd", Y, 280, 120, CX(200), SY(200), U::kRecord, "EXCHANGEACCEPTWNDINFO", 0, O::kShow, 0},
  {33, "UIItemStoreWnd", Y, 280, 458, CX(200), SY(200), U::kRecord, "ITEMSTOREWNDINFO", 0, O::kShow, 0},
  {34, "UIMessengerGroupWnd", Y, 273, 326, CX(200), SY(200), U::kRecord, "MESSENGERGROUPWNDINFO", 0, O::kShow, 0},
  {35, "UIJoinPartyAcceptWnd", Y, 280, 120, CX(200), SY(200), U::kNone, nullptr, 0, O::kShow, 0},
  {36, "UIShortCutWnd", Y, 290, 34, CX(200), SY(200), U::kRecord, "SHORTCUTWNDINFO", 0, O::kRegister, 0},
  {37, "UINewSkillListWnd", Y, 560, 400, CX(50), SY(50), U::kRecord, "SKILLLISTWNDINFO", 0, O::kShow, 0},
  {38, "UITipOfTheDayWnd", Y, 280, 180, CX(200), SY(120), U::kNone, nullptr, 0, O::kShow, 0},
  {39, "UIChooseWarpWnd", Y, 280, 120, CX(200), SY(300), U::kNone, nullptr, 0, O::kShow, 0},
  {40, "UIMerchantItemWnd", Y, 280, 120, CX(200), SY(120), U::kRecord, "MERCHANTITEMWNDINFO", 0, O::kShow, 0},
  {41, "UIMerchantShopMakeWnd", Y, 320, 260, CX(185), SY(200), U::kRecord, "MERCHANTSHOPMAKEWNDINFO", 0, O::kShow, 0},
  {42, "UIMerchantMirrorItemWnd", Y, 280, 120, CX(0), SY(120), U::kRecord, "MERCHANTMIRRORITEMWNDINFO", 0, O::kShow, 0},
  {43, "UIMerchantItemShopWnd", Y, 280, 120, A(0), A(200), U::kRecord, "MERCHANTITEMSHOPWNDINFO", 0, O::kShow, 0},
  {44, "UIMerchantItemPurchaseWnd", Y, 280, 120, A(300), A(200), U::kRecord, "MERCHANTITEMPURCHASEWNDINFO", 0, O::kShow, 0},
  {45, "UIMerchantItemMyShopWnd", Y, 280, 120, A(0), A(200), U::kRecord, "MERCHANTITEMMYSHOPWNDINFO", 0, O::kShow, 0},
  {46, "UISkillDescribeWnd", Y, 280, 120, CX(185), SY(300, -120), U::kNone, nullptr, 0, O::kShow, 0},
  {47, "UICardItemIllustWnd", Y, 300, 417, CX(0), SY(0), U::kNone, nullptr, 0, O::kShow, 0},
  {48, "UIQuitWnd", Y, 280, 120, CX(185), SY(300), U::kNone, nullptr, 0, O::kShow, 0},
  {49, "UINotifyJobLevelUpWnd", Y, 43, 43, A(0), HM(-43), U::kNone, nullptr, 0, O::kShow, 0},
  {50, "UIItemParamChangeDisplayWnd", Y, 280, 34, CX(185), SY(300, -34), U::kRecord, "ITEMPARAMCHANGEDISPLAYWNDINFO", 0, O::kShow, 0},
  {51, "UICandidateWnd", Y, 292, 34, WM(-292), HM(-34), U::kNone, nullptr, 0, O::kShow, 0},
  {52, "UICompositionWnd", Y, 34, 34, A(0), A(0), U::kNone, nullptr, 0, O::kShow, 0},
  {53, "UIPartySettingWnd", Y, 130, SPC, CX(200), SY(120), U::kRecord, "PARTYSETTINGWNDINFO", 0, O::kShow, 0},
  {55, "UISkillNameChangeWnd", Y, 280, 48, CX(185), CY(180), U::kNone, nullptr, 0, O::kShow, 0},
  {56, "UINpcEditDialogWnd", Y, 176, 46, CX(200), SY(200), U::kNone, nullptr, 0, O::kShow, 0},
  {58, "UINotifyItemObtainWnd", Y, 180, 32, CX(220), A(75), U::kNone, nullptr, 0, O::kShow, 0},
  {59, "", M, 0, 0, SPEC, SPEC, U::kRecord, "GUILD", 0, O::kSpecial, 0},
  {60, "UIGuildInfoManageWnd", Y, 400, 317, A(0), A(147), U::kRecord, "GUILD", 0, O::kShow, 0},
  {61, "UIGuildMemberManageWnd", Y, 400, 317, A(0), A(147), U::kRecord, "GUILD", 0, O::kShow, 0},
  {62, "UIGuildPositionManageWnd", Y, 400, 317, A(0), A(147), U::kRecord, "GUILD", 0, O::kShow, 0},
  {63, "UIGuildSkillWnd", Y, 400, 317, A(0), A(147), U::kRecord, "GUILD", 0, O::kShow, 0},
  {64, "UIGuildBanishedMemberWnd", Y, 400, 317, A(0), A(147), U::kRecord, "GUILD", 0, O::kShow, 0},
  {65, "UIGuildNoticeWnd", Y, 400, 317, A(0), A(147), U::kRecord, "GUILD", 0, O::kShow, 0},
  {66, "UIGuildTotalInfoWnd", Y, 400, 317, A(0), A(147), U::kRecord, "GUILD", 0, O::kShow, 0},
  {68, "UIFriendOptionWnd", Y, 213, 90, CX(200), SY(120), U::kRecord, "FRIENDOPTIONWNDINFO", 0, O::kShow, 0},
  {69, "", M, 0, 0, SPEC, SPEC, U::kNone, nullptr, 0, O::kSpecial, 0},
  {70, "UIJoinGuildAcceptWnd", Y, 280, 120, CX(200), SY(200), U::kNone, nullptr, 0, O::kShow, 0},
  {72, "UIAllyGuildAcceptWnd", Y, 280, 120, CX(200), SY(200), U::kNone, nullptr, 0, O::kShow, 0},
  {73, "UIItemIdentifyWnd", Y, 200, 200, CX(200), SY(200), U::kRecord, "ITEMIDENTIFYWNDINFO", 0, O::kShow, 0},
  {74, "UIItemCompositionWnd", Y, 200, 200, CX(200), SY(200), U::kRecord, "ITEMCOMPOSITIONWNDINFO", 0, O::kShow, 0},
  {75, "UIGuildLeaveReasonDescWnd", Y, 280, 80, CX(200), SY(120), U::kNone, nullptr, 0, O::kShow, 0},
  {76, "UIGuildBanReasonDescWnd", Y, 280, 80, CX(200), SY(120), U::kNone, nullptr, 0, O::kShow, 0},
  {77, "UIMonsterInfoWnd", M, 400, 200, A(0), A(0), U::kNone, nullptr, 0, O::kAgain, 0},
  {78, "UIIllustWnd", Y, 4, 4, CX(200), SY(120), U::kNone, nullptr, 0, O::kSpecial, 0},
  {79, "UIMakeTargetListWnd", Y, 280, 150, CX(185), SY(300, -60), U::kNone, nullptr, 0, O::kShow, 0},
  {80, "UIMakeTargetProcessWnd", Y, 280, 150, CX(185), SY(300, -60), U::kNone, nullptr, 0, O::kShow, 0},
  {81, "UIMakeTargetResultWnd", Y, 280, 120, CX(185), SY(300, -60), U::kNone, nullptr, 0, O::kShow, 0},
  {82, "UICombinedCardItemCollectionWnd", Y, 280, 120, CX(185), SY(300), U::kRecord, "COMBINEDCARDITEMCOLLECTIONWNDINFO", 0, O::kShow, 0},
  {84, "UITalkboxTrapInputWnd", M, 280, 120, CX(185), SY(300, -60), U::kNone, nullptr, 0, O::kAgain, 0},
  {85, "UIKeyStrokeWnd", Y, 60, 18, CX(185), SY(300, -60), U::kNone, nullptr, 0, O::kShow, 0},
  {86, "UIEmotionWnd", Y, 375, 260, CX(185), SY(300, -60), U::kRecord, "EMOTION", 0, O::kShow, 0},
  {87, "UIEmotionListWnd", Y, 246, 330, CX(185), SY(400, -60), U::kRecord, "EMOTIONLIST", 0, O::kShow, 0},
  {88, "UIPetInfoWnd", Y, 280, 160, CX(185), SY(400, -60), U::kRecord, "PETINFOWNDINFO", 0, O::kShow, 0},
  {90, "UIPetEggListWnd", Y, 200, 200, CX(200), SY(200), U::kNone, nullptr, 0, O::kShow, 0},
  {91, "UIPetTamingDeceiveWnd", Y, 196, 256, W2(-98), H2(-128), U::kNone, nullptr, 0, O::kShow, 0},
  {93, "UINoticeWnd", M, 600, 400, CX(33), CY(40), U::kNone, nullptr, 0, O::kAgain, 0},
  {94, "UIMakingArrowListWnd", Y, 200, 200, CX(200), SY(200), U::kNone, nullptr, 0, O::kShow, 0},
  {95, "UISelectCartWnd", Y, 385, 98, CX(200), SY(200), U::kNone, nullptr, 0, O::kShow, 0},
  {99, "UISpellListWnd", Y, 200, 200, CX(200), SY(200), U::kNone, nullptr, 0, O::kNewOne, 0},
  {100, "UINpcTextEditDialogWnd", Y, 346, 46, CX(200), SY(200), U::kNone, nullptr, 0, O::kShow, 0},
  {101, "UIGraffiStrboxWnd", M, 280, 120, CX(185), SY(300, -60), U::kNone, nullptr, 0, O::kAgain, 0},
  {103, "UIProhibitListWnd", Y, 500, 400, CX(100), SY(100), U::kNone, nullptr, 0, O::kShow, 0},
  {104, "UICoupleAcceptWnd", Y, 280, 120, CX(200), SY(200), U::kNone, nullptr, 0, O::kShow, 0},
  {105, "UIBabyAcceptWnd", Y, 280, 120, CX(200), SY(200), U::kNone, nullptr, 0, O::kShow, 0},
  {106, "UIBookWnd", Y, 600, 420, CX(0), SY(0), U::kNone, nullptr, 0, O::kShow, 0},
  {107, "UIItemRepairWnd", Y, 280, 150, CX(185), SY(300, -60), U::kNone, nullptr, 0, O::kShow, 0},
  {109, "UIJoinFriendAcceptWnd", Y, 280, 120, CX(200), SY(200), U::kNone, nullptr, 0, O::kShow, 0},
  {110, "UIBabyAcceptWnd2", Y, 280, 120, CX(200), SY(200), U::kNone, nullptr, 0, O::kShow, 0},
  {111, "UIWeaponRefineWnd", Y, 280, 150, CX(185), SY(300, -60), U::kNone, nullptr, 0, O::kShow, 0},
  {112, "UICommandListWnd", Y, 250, 200, CX(400), SY(200), U::kNone, nullptr, 0, O::kShow, 0},
  {113, "UIHomunInfoWnd", Y, 280, 208, CX(185), SY(400, -60), U::kRecord, "HOMUNINFOWNDINFO", 0, O::kShow, 0},
  {114, "UISkillListWnd", Y, 280, 120, CX(200), SY(200), U::kRecord, "HOMUNSKILL", 0, O::kShow, 0},
  {116, "UIAutoMessageWnd", Y, 280, 48, CX(185), CY(180), U::kNone, nullptr, 0, O::kShow, 0},
  {119, "UIStarPlaceAcceptWnd", Y, 280, 120, CX(200), SY(200), U::kNone, nullptr, 0, O::kShow, 0},
  {125, "UIMerInfoWnd", Y, 280, 180, CX(185), SY(400, -60), U::kRecord, "MERINFOWNDINFO", 0, O::kShow, 0},
  {126, "UISkillListWnd", Y, 280, 120, CX(200), SY(200), U::kRecord, "MERSKILL", 0, O::kShow, 0},
  {127, "UISelCharForUServerWnd", Y, SPC, 400, SPEC, MIDY(400), U::kNone, nullptr, 0, O::kAgain, 0},
  {128, "UIChangeNameWnd", Y, 184, 105, CX(260), CY(180), U::kNone, nullptr, 0, O::kShow, 0},
  {129, "UIRebirthWnd", Y, 280, 143, CX(185), SY(300), U::kNone, nullptr, 0, O::kShow, 0},
  {130, "UISubChatHisWnd", Y, 300, 95, NONE, NONE, U::kRecord, "SUBCHATWNDST", 0, O::kShow, 0},
  {131, "UISubChatHisWnd", Y, 300, 95, NONE, NONE, U::kRecord, "SUBCHATWNDBT", 0, O::kShow, 0},
  {132, "UIBattleMsgOptionWnd", Y, 280, 200, CX(400), SY(200), U::kNone, nullptr, 0, O::kShow, 0},
  {133, "UISubChatMiniWnd", Y, 5, 5, NONE, NONE, U::kNone, nullptr, 0, O::kShow, 0},
  {137, "UIMemorialDunWnd", Y, 200, 150, SPEC, SPEC, U::kNone, nullptr, 0, O::kShow, 0},
  {138, "UIYourItemWnd", Y, 280, 120, CX(200), SY(200), U::kNone, nullptr, 0, O::kShow, 0},
  {139, "UIEquipWnd", Y, 280, 167, CX(185), SY(300), U::kNone, nullptr, 0, O::kShow, 0},
  {140, "UIKsMapWnd", Y, SCR, SCR, A(0), A(0), U::kNone, nullptr, 0, O::kShow, 0},
  {143, "UINotifyQuestWnd", Y, 43, 43, WM(-43), HM(-43), U::kNone, nullptr, 0, O::kShow, 0},
  {146, "UIItemStoreSubWnd", Y, 140, 145, NONE, NONE, U::kRecord, "ITEMSTOREWNDINFO_0", 1465, O::kShow, 0},
  {147, "UIItemStoreSubWnd", Y, 140, 145, NONE, NONE, U::kRecord, "ITEMSTOREWNDINFO_1", 1466, O::kShow, 0},
  {148, "UIItemStoreSubWnd", Y, 140, 145, NONE, NONE, U::kRecord, "ITEMSTOREWNDINFO_2", 1467, O::kShow, 0},
  {149, "UIItemStoreSubWnd", Y, 140, 145, NONE, NONE, U::kRecord, "ITEMSTOREWNDINFO_3", 1468, O::kShow, 0},
  {150, "UIItemStoreSubWnd", Y, 140, 145, NONE, NONE, U::kRecord, "ITEMSTOREWNDINFO_4", 3151, O::kShow, 0},
  {151, "UIItemStoreSubWnd", Y, 140, 145, NONE, NONE, U::kRecord, "ITEMSTOREWNDINFO_5", 1469, O::kShow, 0},
  {152, "UIItemStoreSubWnd", Y, 140, 145, NONE, NONE, U::kRecord, "ITEMSTOREWNDINFO_6", 1470, O::kShow, 0},
  {153, "UIItemStoreFindWnd", Y, 140, 145, CX(200), SY(200), U::kRecord, "ITEMSTOREFINDWNDINFO", 1095, O::kShow, 0},
  {155, "UIEscOptionWnd", Y, 280, 143, CX(185), SY(300), U::kNone, nullptr, 0, O::kShow, 0},
  {156, "UIHotKeyWnd", Y, 0, 0, SPEC, SPEC, U::kNone, nullptr, 0, O::kShow, kWindowLuaDescribed},
  {157, "UIEntryQueueWnd", M, 350, 350, NONE, NONE, U::kRecord, "BATTLEFIELDWNDINFO", 0, O::kShow, 0},
  {158, "", M, 0, 0, SPEC, SPEC, U::kNone, nullptr, 0, O::kShow, kWindowLuaDescribed},
  {159, "UIQuikSlotWnd", M, 0, 0, SPEC, SPEC, U::kRecord, "QUICKSLOTWNDINFO", 0, O::kShow, kWindowLuaDescribed},
  {160, "UIItemShopWnd2", Y, 280, 120, A(0), A(200), U::kRecord, "ITEMSHOPWNDINFO", 0, O::kShow, 0},
  {161, "UIItemSellWnd2", Y, 280, 120, A(300), A(200), U::kRecord, "ITEMSELLWNDINFO", 0, O::kShow, 0},
  {163, "UIMixAcceptWnd", Y, 280, 120, CX(200), SY(200), U::kNone, nullptr, 0, O::kShow, 0},
  {164, "UISeekPartyWnd", Y, 152, 199, CX(200), SY(200), U::kRecord, "BOOKINGWNDINFO", 0, O::kShow, 0},
  {165, "", M, 0, 0, SPEC, SPEC, U::kNone, nullptr, 0, O::kShow, kWindowLuaDescribed},
  {166, "", M, 0, 0, SPEC, SPEC, U::kNone, nullptr, 0, O::kShow, kWindowLuaDescribed},
  {167, "", M, 0, 0, SPEC, SPEC, U::kNone, nullptr, 0, O::kShow, kWindowLuaDescribed},
  {168, "UISeekPartyMBWnd", Y, 360, 350, CX(200), SY(200), U::kRecord, "BOOKINGMBWNDINFO", 0, O::kToggle, 0},
  {169, "UISeekPartyListWnd", Y, 550, 350, CX(200), SY(200), U::kRecord, "BOOKINGLISTWNDINFO", 0, O::kToggle, 0},
  {170, "UIJobListWnd", Y, 152, 199, CX(200), SY(200), U::kRecord, "BOOKINGMBCHECKWNDINFO", 0, O::kNull, 0},
  {173, "UIPartyBookingHelpWnd", Y, 320, 199, CX(200), SY(200), U::kNone, nullptr, 0, O::kNull, 0},
  {174, "UIMerchantShopMakeWnd", Y, 360, 289, CX(185), SY(200), U::kRecord, "BUYINGSTOREMAKEWNDINFO", 0, O::kShow, 0},
  {175, "UIMerchantMirrorItemWnd", Y, 280, 120, CX(0), SY(120), U::kRecord, "BUYINGSTOREMIRRORITEMWNDINFO", 0, O::kShow, 0},
  {176, "UIMerchantItemMyShopWnd", Y, 280, 120, A(0), A(200), U::kRecord, "BUYINGSTOREITEMMYSHOPWNDINFO", 0, O::kShow, 0},
  {177, "UIMerchantItemShopWnd", Y, 350, 120, A(0), A(200), U::kRecord, "BUYINGSTOREITEMSHOPWNDINFO", 0, O::kShow, 0},
  {178, "UIMerchantItemPurchaseWnd", Y, 280, 120, A(300), A(200), U::kRecord, "BUYINGSTOREITEMSELLWNDINFO", 0, O::kShow, 0},
  {179, "UIMerchantMirrorItemWnd", Y, 280, 120, A(300), A(0), U::kRecord, "BUYINGSTOREMIRRORSELLLISTWNDINFO", 0, O::kShow, 0},
  {180, "UILoginOTPWnd", Y, 280, 142, CX(185), SY(300), U::kNone, nullptr, 0, O::kAgain, 0},
  {181, "UISerachStoreInfoWnd", M, 0, 0, SPEC, SPEC, U::kNone, nullptr, 0, O::kShow, kWindowLuaDescribed},
  {182, "UIButtonsOfBasicWnd", M, 0, 0, SPEC, SPEC, U::kNone, nullptr, 0, O::kShow, kWindowLuaDescribed},
  {183, "", M, 0, 0, SPEC, SPEC, U::kNone, nullptr, 0, O::kShow, kWindowLuaDescribed},
  {184, "UInCashWnd", Y, 640, 540, CX(0), SY(30), U::kRecord, "CASH", 0, O::kShow, 0},
  {186, "UISelectReplayDataWnd", M, 280, 311, CX(320, -140), CY(240, -160), U::kNone, nullptr, 0, O::kAgain, 0},
  {187, "UIReplayControlWnd", Y, 197, 138, WM(-197), HM(-138), U::kNone, nullptr, 0, O::kNull, 0},
  {190, "UInCash_CallWnd", Y, 43, 43, WM(-187), A(16), U::kNone, nullptr, 0, O::kShow, kWindowShowPerFlag},
  {191, "", M, 0, 0, SPEC, SPEC, U::kNone, nullptr, 0, O::kShow, kWindowLuaDescribed},
  {196, "CUICollectionSystemWnd", Y, 196, 256, W2(-98), H2(-128), U::kNone, nullptr, 0, O::kShow, 0},
  {198, "UIReplayRECControlWnd", Y, 194, 34, CX(259), CY(230), U::kRecord, "REPLAYRECCONTROLWNDINFO", 0, O::kNull, 0},
  {199, "UISecondPasswordInputWnd", Y, 540, 365, SPEC, SPEC, U::kNone, nullptr, 0, O::kShow, 0},
  {200, "UISecondPasswordEditWnd", Y, 540, 365, SPEC, SPEC, U::kNone, nullptr, 0, O::kShow, 0},
  {201, "UIMonsterDisplayWnd", Y, 100, 150, CX(0), SY(0), U::kNone, nullptr, 0, O::kShow, 0},
  {203, "UINavigationV4Wnd", Y, 272, 338, NONE, NONE, U::kRecord, "NAVIGATIONWNDINFO", 0, O::kNull, 0},
  {204, "UIQuestDisplay", Y, 250, 400, SPEC, A(150), U::kRecord, "QUESTDISPWNDINFO", 0, O::kNull, kWindowNoMapEntry},
  {207, "UIPartySettingWnd", Y, 130, 220, CX(200), SY(120), U::kRecord, "PARTYSETTINGWNDINFO", 0, O::kShow, 0},
  {208, "UIPartyInvitationToWnd", Y, 150, 100, CX(200), SY(120), U::kNone, nullptr, 0, O::kShow, 0},
  {209, "UIEntryQueueStandByWnd", M, SPC, SPC, SPEC, SPEC, U::kNone, nullptr, 0, O::kShow, 0},
  {210, "UIEntryQueueRequestWnd", M, SPC, SPC, SPEC, SPEC, U::kNone, nullptr, 0, O::kShow, 0},
  {211, "UIEntryQueueHelpWnd", M, 100, 100, NONE, NONE, U::kNone, nullptr, 0, O::kShow, 0},
  {212, "UIGuildHelperWnd", Y, 200, 100, CX(220), CY(120), U::kRecord, "GUILDHELPERWNDINFO", 0, O::kShow, 0},
  {213, "UICreateGuildWnd", Y, 150, 100, CX(200), CY(120), U::kNone, nullptr, 0, O::kShow, 0},
  {214, "UIGuildTipWnd", Y, 330, 230, NONE, NONE, U::kNone, nullptr, 0, O::kShow, 0},
  {215, "UICreateGuildWnd", Y, 150, 100, CX(200), CY(120), U::kNone, nullptr, 0, O::kShow, 0},
  {227, "CMergeItemWnd", M, 1, 1, W2(0), H2(0), U::kNone, nullptr, 0, O::kRegister, 0},
  {229, "UINavigationHelpWnd", M, 310, 200, A(100), A(100), U::kNone, nullptr, 0, O::kNull, 0},
  {230, "UIMerchantItemPurchaseMSGWnd", M, 300, 150, MID(300), MIDY(150), U::kNone, nullptr, 0, O::kNewOne, 0},
  {234, "UIItemCollection_ComparisonWnd", Y, 280, 120, NONE, NONE, U::kValue, nullptr, 0, O::kSpecial, 0},
  {237, "UIClanInfoManageWnd", Y, 400, 317, A(0), A(147), U::kRecord, "CLAN", 0, O::kShow, 0},
  {250, "UICombinedCardItemCollection_ComparisonWnd", Y, 280, 120, CX(185), SY(300), U::kRecord, "COMBINEDCARDITEMCOLLECTIONWNDINFO", 0, O::kShow, 0},
  {252, "UIBargainSaleToolWnd", M, 390, 280, CX(185), SY(300), U::kNone, nullptr, 0, O::kRegister, 0},
  {253, "UIGuild_Storage_Log", Y, 400, 250, W2(-300), H2(-225), U::kNone, nullptr, 0, O::kShow, 0},
  {254, "UIParaItemShopWnd", Y, 280, 120, A(0), A(200), U::kRecord, "ITEMSHOPWNDINFO", 0, O::kShow, 0},
  {255, "UIParaItemPurchaseWnd", Y, 280, 120, A(300), A(200), U::kRecord, "ITEMPURCHASEWNDINFO", 0, O::kShow, 0},
  {256, "UIParaResultWnd", Y, 280, 120, A(300), A(200), U::kValue, nullptr, 0, O::kShow, 0},
  {257, "UIMerchantItemLogWnd", M, 450, 152, A(0), A(200), U::kNone, nullptr, 0, O::kRegister, kWindowHidden},
  {258, "UIMerchantItemLogWnd", M, 450, 152, A(0), A(200), U::kNone, nullptr, 0, O::kRegister, kWindowHidden},
  {259, "UISecondCostumeWnd", Y, 395, 205, CX(200), SY(200, 46), U::kNone, nullptr, 0, O::kRegister, kWindowFrameOnly},
  {260, "UIComboBoxIDWnd", Y, 16, 16, CX(200), SY(300), U::kNone, nullptr, 0, O::kShow, 0},
  {261, "UIPetEvolutionWnd", M, 290, 400, MID(290), MIDY(400), U::kNone, nullptr, 0, O::kShow, 0},
  {262, "UIOpenMailBoxWnd", Y, 43, 43, WM(-234), A(16), U::kNone, nullptr, 0, O::kShow, 0},
  {263, "UIKsdexInboxWnd", Y, 309, 416, CX(100), SY(100), U::kNone, nullptr, 0, O::kShow, 0},
  {264, "UIKsdexComposeWnd", Y, 300, 400, CX(120), SY(120), U::kNone, nullptr, 0, O::kShow, 0},
  {265, "UIKsdexContentsWnd", Y, 300, 400, CX(120), SY(120), U::kNone, nullptr, 0, O::kShow, 0},
  {267, "UIMileageWnd", M, SPC, SPC, SPEC, A(12), U::kNone, nullptr, 0, O::kShow, kWindowShowPerFlag},
  {268, "UIOpenRoulletteWnd", Y, 43, 43, WM(-187), A(71), U::kNone, nullptr, 0, O::kShow, kWindowShowPerFlag},
  {269, "UIRoulletteWnd", Y, 640, 497, W2(-320), H2(-240), U::kNone, nullptr, 0, O::kShow, 0},
  {270, "UIAchievementWnd", M, 750, 468, MID(750), MIDY(468), U::kNone, nullptr, 0, O::kRegister, kWindowFrameOnly},
  {271, "UIAchTracingWnd", M, 300, 150, WM(-350), MIDY(150), U::kRecord, "ACHTRACINGWNDINFO", 0, O::kRegister, kWindowFrameOnly},
  {273, "UIMiniMapWnd", Y, SPC, SPC, NONE, NONE, U::kRecord, "MINIMAPWNDINFO", 0, O::kNull, 0},
  {274, "UIEditctrlWnd", Y, 250, 42, SPEC, SPEC, U::kNone, nullptr, 0, O::kNull, 0},
  {275, "UIBank_NewWnd", Y, 280, 153, W2(-140), H2(-77), U::kNone, nullptr, 0, O::kShow, 0},
  {276, "UIRoundBoxTooltipWnd", Y, 100, 200, CX(185), SY(300, -120), U::kNone, nullptr, 0, O::kShow, 0},
  {277, "UINewSelectCharWnd", Y, SPC, SPC, SPEC, SPEC, U::kNone, nullptr, 0, O::kAgain, 0},
  {278, "UINewMakeCharWnd", M, 794, 422, MID(794), MIDY(422, -70), U::kNone, nullptr, 0, O::kAgain, 0},
  {281, "UIStylingShopWnd", M, 400, 250, MID(400), MIDY(250), U::kNone, nullptr, 0, O::kShow, 0},
  {282, "UIConnectTwitterWnd", M, 318, 382, MID(318), MIDY(382), U::kNone, nullptr, 0, O::kRegister, 0},
  {283, "UIControlRectWnd", M, SCR, SCR, NONE, NONE, U::kNone, nullptr, 0, O::kRegister, 0},
  {284, "UICaptchaRegisterWnd", Y, 290, 211, MID(290), MIDY(211), U::kNone, nullptr, 0, O::kShow, 0},
  {285, "UIMacroDetectorWnd", Y, 340, 312, MID(340), MIDY(312), U::kNone, nullptr, 0, O::kShow, 0},
  {286, "UIMacroReporterWnd", Y, 209, 308, WM(-259), MIDY(308), U::kRecord, "MACROREPORTER", 0, O::kShow, 0},
  {287, "UIMacroUserInfoWnd", Y, 200, 37, MID(200), MIDY(37), U::kNone, nullptr, 0, O::kShow, 0},
  {288, "UICaptchaPreviewWnd", Y, 220, 90, MID(220), MIDY(90), U::kNone, nullptr, 0, O::kShow, 0},
  {289, "UIViewCameraInfoWnd", M, 150, 100, WM(-200), SPEC, U::kNone, nullptr, 0, O::kShow, kWindowShowPerFlag},
  {290, "UIRiveroBoxWnd", M, 400, 250, MID(400), MIDY(250), U::kNone, nullptr, 0, O::kNull, 0},
  {291, "UITransMenuWnd", M, 30, 40, NONE, NONE, U::kNone, nullptr, 0, O::kSpecial, 0},
  {293, "UIRenderTargetWnd", M, SPC, SPC, A(0), A(0), U::kNone, nullptr, 0, O::kNull, 0},
  {294, "UIPreviewEquipWnd", M, 280, 260, MID(280), MIDY(260), U::kRecord, "PREVIEWEQUIPWNDINFO", 0, O::kRegister, 0},
  {295, "UIRefiningWnd", M, 264, 346, MID(264), MIDY(346), U::kNone, nullptr, 0, O::kRegister, 0},
  {302, "UIRiveroUpgradeBoxWnd", M, 400, 250, MID(400), MIDY(250), U::kNone, nullptr, 0, O::kRegister, 0},
  {303, "UIHotkeyGuideWnd", M, 934, 498, MID(934), MIDY(498), U::kNone, nullptr, 0, O::kRegister, 0},
  {304, "UIVideoWnd", M, SCR, SCR, A(0), A(0), U::kNone, nullptr, 0, O::kRegister, 0},
  {305, "UIGraphicSettingWnd", M, 400, 350, CX(200), SY(200), U::kRecord, "DETAILLEVELWNDINFO", 0, O::kShow, 0},
  {306, "UINavigationroadiconWnd", M, 158, 102, SPEC, SPEC, U::kNone, nullptr, 0, O::kNull, 0},
  {307, "UIMenuIconWnd", M, 220, 197, A(0), A(225), U::kNone, nullptr, 0, O::kRegister, 0},
  {308, "UIShowWarpWnd", M, 280, 120, CX(200), SY(300), U::kNone, nullptr, 0, O::kShow, 0},
  {309, "UIItemStoreSubWnd", Y, 140, 145, CX(200), SY(200), U::kRecord, "ITEMSTOREWNDINFO_7", 1471, O::kShow, 0},
  {313, "UIPrivateAirplaneWnd", Y, 208, 110, MID(208), MIDY(110), U::kNone, nullptr, 0, O::kNull, 0},
  {314, "UINavigationRuideWnd", M, 150, 338, SPEC, SPEC, U::kNone, nullptr, 0, O::kNull, 0},
  {315, "UITipboxWnd", Y, 480, 365, CX(120), SY(120), U::kNone, nullptr, 0, O::kShow, 0},
  {318, "UICashShopWnd", Y, 723, 540, MID(723), MIDY(540), U::kValue, nullptr, 0, O::kRegister, 0},
  {321, "UIRenewQuestWnd", M, 381, 466, MID(381), MIDY(466), U::kRecord, "QUESTWNDINFO", 0, O::kShow, 0},
  {322, "UIRenewDetailQuestInfoWnd", M, 342, 412, SPEC, SPEC, U::kNone, nullptr, 0, O::kShow, 0},
  {325, "UIRPImageWnd2", Y, 301, 132, CX(185), SY(300), U::kNone, nullptr, 0, O::kRegister, 0},
  {328, "UICheckAttendanceWnd", M, 488, 413, MID(488), MIDY(413), U::kNone, nullptr, 0, O::kRegister, 0},
  {333, "UINoteWnd", M, 358, 275, SPEC, SPEC, U::kValue, nullptr, 3221, O::kRegister, 0},
  {334, "UIBartermarketWnd", Y, 280, 400, A(0), A(200), U::kRecord, "ITEMSHOPWNDINFO", 0, O::kRegister, 0},
  {335, "UIBarterItemPurchaseWnd", Y, 280, 120, A(300), A(200), U::kRecord, "ITEMPURCHASEWNDINFO", 0, O::kRegister, 0},
};
// clang-format on

// Protocol variations given as lists of ids.
constexpr int kNoShowCallIds[] = {1,   2,   3,   4,   6,   9,   15,  20,  36,  77,  84,  93,  101, 127, 168, 169,
                                  170, 173, 180, 186, 187, 198, 203, 204, 229, 277, 278, 282, 283, 290, 291, 293,
                                  294, 295, 302, 303, 304, 306, 307, 314, 318, 325, 328, 333, 334, 335};
constexpr int kSetUpBeforeAddIds[] = {86, 87, 88, 113, 125, 203, 294, 318};
constexpr int kSnapMemberIds[] = {8, 10, 11, 36, 139, 184, 321, 322};
constexpr int kRecordsOpenIds[] = {8, 203, 321, 322};
constexpr int kRecordsEveryOpenIds[] = {321, 322};
constexpr int kSetsShowIds[] = {8, 10, 11, 37, 40, 34, 114, 126, 321};
constexpr int kHiddenIds[] = {130, 131};
constexpr int kFoundByKeptIds[] = {1,   3,   27,  28,  30,  33,  34,  37,  60,  61,  63,  88,
                                   103, 113, 114, 125, 126, 180, 196, 203, 204, 237, 253, 273,
                                   274, 275, 277, 284, 285, 286, 287, 288, 315, 318, 325};
constexpr int kCloseAnswersFalseIds[] = {79, 80, 81, 85, 107, 111};
constexpr int kSaveLayoutFirstIds[] = {60, 61, 62, 63, 64, 65, 66, 130, 131, 212, 237};
constexpr int kRecordsCloseIds[] = {315, 321, 322};
constexpr int kSetUpAsChatRoomIds[] = {28};
constexpr int kSetUpWhenShownIds[] = {286};
constexpr int kIdBeforeAddIds[] = {130, 131};
constexpr int kShownBeforeAddIds[] = {227, 270, 271};
constexpr int kAtBottomIds[] = {78};

// Layers of new windows: the quest display and the achievement tracker over the others, the camera
// information above the default.
struct IdValue {
  int id;
  int value;
};
constexpr IdValue kLayers[] = {{204, 5}, {271, 5}, {289, 1}};
// Ids kept in another id's slot.
constexpr IdValue kSharedSlots[] = {{207, 53}};

struct Table {
  std::vector<WindowIdRow> rows;  // by id; never holds more than one row an id, so never reallocates
  std::array<int16_t, kWindowKeptSlots> indexOf;

  void Index() {
    indexOf.fill(-1);
    for (size_t i = 0; i < rows.size(); ++i) indexOf[static_cast<size_t>(rows[i].id)] = static_cast<int16_t>(i);
  }
  void Mark(std::span<const int> ids, uint32_t flag) {
    for (int id : ids) {
      const int16_t i = indexOf[static_cast<size_t>(id)];
      if (i >= 0) rows[static_cast<size_t>(i)].flags |= flag;
    }
  }
};

Table MakeTable() {
  Table t;
  t.rows.reserve(kWindowKeptSlots);
  t.rows.assign(std::begin(kRows), std::end(kRows));
  t.Index();
  t.Mark(kNoShowCallIds, kWindowNoShowCall);
  t.Mark(kSetUpBeforeAddIds, kWindowSetUpBeforeAdd);
  t.Mark(kSnapMemberIds, kWindowSnapMember);
  t.Mark(kRecordsOpenIds, kWindowRecordsOpen);
  t.Mark(kRecordsEveryOpenIds, kWindowRecordsEveryOpen);
  t.Mark(kSetsShowIds, kWindowSetsShow);
  t.Mark(kHiddenIds, kWindowHidden);
  t.Mark(kFoundByKeptIds, kWindowFoundByKept);
  t.Mark(kCloseAnswersFalseIds, kWindowCloseAnswersFalse);
  t.Mark(kSaveLayoutFirstIds, kWindowSaveLayoutFirst);
  t.Mark(kRecordsCloseIds, kWindowRecordsClose);
  t.Mark(kSetUpAsChatRoomIds, kWindowSetUpAsChatRoom);
  t.Mark(kSetUpWhenShownIds, kWindowSetUpWhenShown);
  t.Mark(kIdBeforeAddIds, kWindowIdBeforeAdd);
  t.Mark(kShownBeforeAddIds, kWindowShownBeforeAdd);
  t.Mark(kAtBottomIds, kWindowAtBottom);
  for (const IdValue& layer : kLayers) {
    const int16_t i = t.indexOf[static_cast<size_t>(layer.id)];
    if (i >= 0) t.rows[static_cast<size_t>(i)].layer = layer.value;
  }
  return t;
}

// Made on first use; only the test hook ReplaceWindowIdRow changes it afterwards.
Table& TheTable() {
  static Table table = MakeTable();
  return table;
}

bool InRange(int id) { return id >= kWindowIdFirst && id <= kWindowIdLast; }

// Ids that never enter the activation order, as ranges (545 is the id of no window). The buying
// store's set-up (174) and sell list (178) are in it: Escape cancels them from its front, as it does
// the vending shop's set-up and purchase list.
constexpr int kOutOfOrderRanges[][2] = {
    {0, 4},     {6, 7},     {9, 9},     {14, 18},   {20, 24},   {26, 26},   {28, 29},   {31, 36},   {39, 39},
    {42, 42},   {45, 45},   {49, 50},   {56, 56},   {60, 67},   {70, 70},   {73, 74},   {78, 81},   {90, 91},
    {94, 95},   {99, 101},  {104, 105}, {107, 107}, {109, 109}, {111, 111}, {115, 116}, {123, 124}, {127, 128},
    {130, 131}, {133, 133}, {136, 136}, {138, 138}, {144, 144}, {154, 154}, {156, 156}, {158, 161}, {164, 164},
    {175, 177}, {179, 180}, {182, 183}, {186, 187}, {189, 190}, {196, 196}, {198, 200}, {203, 204}, {227, 227},
    {253, 253}, {257, 258}, {262, 262}, {267, 269}, {271, 271}, {277, 278}, {284, 286}, {289, 289}, {295, 295},
    {307, 307}, {325, 325}, {545, 545}};
constexpr size_t kOrderIds = 546;

const std::bitset<kOrderIds>& OutOfOrderIds() {
  static const std::bitset<kOrderIds> ids = [] {
    std::bitset<kOrderIds> b;
    for (const auto& r : kOutOfOrderRanges) {
      for (int id = r[0]; id <= r[1]; ++id) b.set(static_cast<size_t>(id));
    }
    return b;
  }();
  return ids;
}

// The window action table's exceptions: ids the user may not operate while a replay plays back, and
// the ids whose item events, edit texts and state records a recording keeps.
constexpr int kNoOperateInPlayback[] = {15,  16,  17,  22,  23,  24,  25,  27,  28,  31,  32,  35,  39,  41,  44,  45,
                                        56,  70,  73,  74,  79,  80,  88,  90,  94,  99,  100, 105, 107, 109, 110, 111,
                                        113, 119, 125, 157, 174, 176, 177, 178, 179, 203, 209, 210, 275, 315};
constexpr int kRecordItemEvents[] = {8, 22, 23, 24, 31, 33, 36, 40, 41, 42, 43, 44, 80, 159, 160, 161, 174, 175, 178};
constexpr int kRecordEditTexts[] = {1,   4,   15,  27,  28,  31,  41,  55,  56,  84,  88,  100, 101, 113,
                                    116, 120, 121, 125, 128, 130, 145, 168, 169, 174, 181, 191, 203};
constexpr int kRecordState[] = {16,  17,  23,  24,  25,  28,  31,  32,  33,  35,  39,  41,  43,  44,
                                45,  70,  73,  74,  79,  80,  94,  105, 107, 109, 110, 111, 119, 157,
                                161, 174, 176, 177, 178, 179, 203, 209, 210, 247, 307, 316, 321, 322};

}  // namespace

int WindowCoord::Resolve(int w, int h) const {
  switch (kind) {
    case K::kAbs: return a + b;
    case K::kCx: return a + (w - 640) / 2 + b;
    case K::kCy: return a + (h - 480) / 2 + b;
    case K::kSy: return a * h / 480 + b;
    case K::kMidW: return (w - a) / 2 + b;
    case K::kMidH: return (h - a) / 2 + b;
    case K::kFromW: return w + b;
    case K::kFromH: return h + b;
    case K::kHalfW: return w / 2 + b;
    case K::kHalfH: return h / 2 + b;
    default: return 0;
  }
}

const WindowIdRow* FindWindowIdRow(int id) {
  if (!InRange(id)) return nullptr;
  const Table& t = TheTable();
  const int16_t i = t.indexOf[static_cast<size_t>(id)];
  return i < 0 ? nullptr : &t.rows[static_cast<size_t>(i)];
}

std::span<const WindowIdRow> WindowIdRows() { return TheTable().rows; }

int WindowMemberSlot(int id) {
  for (const IdValue& shared : kSharedSlots) {
    if (shared.id == id) return shared.value;
  }
  const WindowIdRow* row = FindWindowIdRow(id);
  return row && row->kept ? id : -1;
}

std::optional<WindowIdRow> ReplaceWindowIdRow(int id, const WindowIdRow* row) {
  if (!InRange(id) || (row && row->id != id)) return std::nullopt;
  Table& t = TheTable();
  std::optional<WindowIdRow> old;
  const int16_t i = t.indexOf[static_cast<size_t>(id)];
  if (i >= 0) {
    old = t.rows[static_cast<size_t>(i)];
    t.rows.erase(t.rows.begin() + i);
  }
  if (row) {
    auto at = std::lower_bound(t.rows.begin(), t.rows.end(), id, [](const WindowIdRow& r, int v) { return r.id < v; });
    t.rows.insert(at, *row);
  }
  t.Index();
  return old;
}

bool IsWindowIdOutOfActivationOrder(int id) {
  return id >= 0 && static_cast<size_t>(id) < kOrderIds && OutOfOrderIds().test(static_cast<size_t>(id));
}

std::span<const int> WindowIdsNotOperableInPlayback() { return kNoOperateInPlayback; }
std::span<const int> WindowIdsRecordingItemEvents() { return kRecordItemEvents; }
std::span<const int> WindowIdsRecordingEditTexts() { return kRecordEditTexts; }
std::span<const int> WindowIdsRecordingState() { return kRecordState; }
