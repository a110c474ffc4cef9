#pragma once
// The window ids: the number of each kind of top-level window, by which the window manager makes,
// finds and closes it and the layout file keeps its place. Scripts and packets name windows by these
// numbers: never renumber. A new window class adds its id here.

inline constexpr int kWindowIdNewChat = 1;                     // UINewChatWnd: the chat window
inline constexpr int kWindowIdSelectServer = 2;                // UISelectServerWnd: a server group, server or map zone
inline constexpr int kWindowIdLogin = 3;                       // UILoginWnd
inline constexpr int kWindowIdMakeChar = 4;                    // UIMakeCharWnd: character creation
inline constexpr int kWindowIdWait = 6;                        // UIWaitWnd: a request is on its way
inline constexpr int kWindowIdItem = 8;                        // UIItemWnd: the inventory
inline constexpr int kWindowIdEquip = 10;                      // UIEquipWnd: the player's equipment
inline constexpr int kWindowIdItemCollection = 12;             // UIItemCollectionWnd: an item's description
inline constexpr int kWindowIdMinimapZoom = 14;                // UIMinimapZoomWnd: clicks pass to the map
inline constexpr int kWindowIdItemDropCount = 15;              // UIItemDropCntWnd: how many to drop
inline constexpr int kWindowIdSayDialog = 16;                  // UISayDialogWnd: the agreement text
inline constexpr int kWindowIdMenu = 18;                       // UIMenuWnd: the pop-up menu
inline constexpr int kWindowIdNoticeConfirm = 20;              // UINoticeConfirmWnd: the warning screen
inline constexpr int kWindowIdComboBox = 26;                   // UIComboBoxWnd: a combo box's drop-down list
inline constexpr int kWindowIdShortCut = 36;                   // UIShortCutWnd: the shortcut bar
inline constexpr int kWindowIdNewSkillList = 37;               // UINewSkillListWnd
inline constexpr int kWindowIdCandidate = 51;                  // UICandidateWnd: the input method's candidate list
inline constexpr int kWindowIdGuildFirst = 60;                 // UIGuildInfoManageWnd: the first guild tab
inline constexpr int kWindowIdGuildPositionManage = 62;        // UIGuildPositionManageWnd: a guild tab
inline constexpr int kWindowIdGuildLast = 66;                  // UIGuildTotalInfoWnd: the last guild tab
inline constexpr int kWindowIdWhisper = 67;                    // UIWhisperWnd: every whisper window shares it
inline constexpr int kWindowIdCombinedCardCollection = 82;     // UICombinedCardItemCollectionWnd
inline constexpr int kWindowIdKeyStroke = 85;                  // UIKeyStrokeWnd: the Zhuyin key strokes
inline constexpr int kWindowIdNotice = 93;                     // UINoticeWnd: the notice over the login screens
inline constexpr int kWindowIdSelCharForUServer = 127;         // UISelCharForUServerWnd
inline constexpr int kWindowIdChangeName = 128;                // UIChangeNameWnd
inline constexpr int kWindowIdRebirth = 129;                   // UIRebirthWnd: the older death dialog
inline constexpr int kWindowIdSubChatSt = 130;                 // UISubChatHisWnd: the first sub-chat window
inline constexpr int kWindowIdSubChatBt = 131;                 // UISubChatHisWnd: the second sub-chat window
inline constexpr int kWindowIdBattleMsgOption = 132;           // UIBattleMsgOptionWnd: a chat tab's kinds
inline constexpr int kWindowIdSubChatMini = 133;               // UISubChatMiniWnd
inline constexpr int kWindowIdMemorialDun = 137;               // UIMemorialDunWnd: keeps its place across maps
inline constexpr int kWindowIdViewedEquip = 139;               // UIEquipWnd: another character's equipment
inline constexpr int kWindowIdKsMap = 140;                     // UIKsMapWnd: the world map
inline constexpr int kWindowIdOrderedWhenShown = 145;          // in the activation order only while open and shown
inline constexpr int kWindowIdQuikSlot = 159;                  // UIQuikSlotWnd
inline constexpr int kWindowIdLoginOtp = 180;                  // UILoginOTPWnd: the one-time password
inline constexpr int kWindowIdButtonsOfBasic = 182;            // UIButtonsOfBasicWnd: the basic window's buttons
inline constexpr int kWindowIdNCash = 184;                     // UInCashWnd
inline constexpr int kWindowIdSelectReplayData = 186;          // UISelectReplayDataWnd
inline constexpr int kWindowIdMerchantShopTitle = 189;         // UIMerchantShopTitle: shop signs over players
inline constexpr int kWindowIdReplayRecControl = 198;          // UIReplayRECControlWnd
inline constexpr int kWindowIdSecondPasswordInput = 199;       // UISecondPasswordInputWnd
inline constexpr int kWindowIdSecondPasswordEdit = 200;        // UISecondPasswordEditWnd
inline constexpr int kWindowIdNavigationV4 = 203;              // UINavigationV4Wnd
inline constexpr int kWindowIdItemCollectionComparison = 234;  // UIItemCollection_ComparisonWnd
inline constexpr int kWindowIdClanInfoManage = 237;            // UIClanInfoManageWnd
inline constexpr int kWindowIdCombinedCardComparison = 250;    // UICombinedCardItemCollection_ComparisonWnd
inline constexpr int kWindowIdSecondCostume = 259;             // UISecondCostumeWnd
inline constexpr int kWindowIdComboBoxId = 260;                // UIComboBoxIDWnd: a drop-down list of ids
inline constexpr int kWindowIdRoullette = 269;                 // UIRoulletteWnd
inline constexpr int kWindowIdNewSelectChar = 277;             // UINewSelectCharWnd: character selection
inline constexpr int kWindowIdNewMakeChar = 278;               // UINewMakeCharWnd: character creation
inline constexpr int kWindowIdMacroDetector = 285;             // UIMacroDetectorWnd: survives map changes
inline constexpr int kWindowIdRiveroBox = 290;                 // UIRiveroBoxWnd: box synthesis
inline constexpr int kWindowIdRenderTarget = 293;              // UIRenderTargetWnd: a character drawn in a window
inline constexpr int kWindowIdRiveroUpgradeBox = 302;          // UIRiveroUpgradeBoxWnd: box upgrade
inline constexpr int kWindowIdHotkeyGuide = 303;               // UIHotkeyGuideWnd: the keyboard and the functions' keys
inline constexpr int kWindowIdVideo = 304;                     // UIVideoWnd: takes the key-downs while open
inline constexpr int kWindowIdMenuIcon = 307;                  // UIMenuIconWnd: the mini-party grid starts below it
inline constexpr int kWindowIdMonsterDisplay = 201;            // UIMonsterDisplayWnd: a monster a quest names
inline constexpr int kWindowIdCashShop = 318;                  // UICashShopWnd
inline constexpr int kWindowIdRPImage2 = 325;                  // UIRPImageWnd2: the login window's picture
inline constexpr int kWindowIdRenewQuest = 321;                // UIRenewQuestWnd: the quest window
inline constexpr int kWindowIdBartermarket = 334;              // UIBartermarketWnd

// Windows of the keyboard, the input method and the message boxes.
inline constexpr int kWindowIdBasicInfo = 0;            // UIBasicInfoWnd: the basic window
inline constexpr int kWindowIdLoading = 7;              // UILoadingWnd
inline constexpr int kWindowIdChoose = 17;              // UIChooseWnd
inline constexpr int kWindowIdRestart = 19;             // UIRestartWnd
inline constexpr int kWindowIdChatRoomMake = 27;        // UIChatRoomMakeWnd: a new chat room
inline constexpr int kWindowIdChatRoom = 28;            // UIChatRoomWnd
inline constexpr int kWindowIdChatRoomChange = 30;      // UIChatRoomChangeWnd: the room's settings
inline constexpr int kWindowIdTipOfTheDay = 38;         // UITipOfTheDayWnd
inline constexpr int kWindowIdChooseWarp = 39;          // UIChooseWarpWnd
inline constexpr int kWindowIdSkillDescribe = 46;       // UISkillDescribeWnd
inline constexpr int kWindowIdQuit = 48;                // UIQuitWnd
inline constexpr int kWindowIdComposition = 52;         // UICompositionWnd: the composition string
inline constexpr int kWindowIdNpcEditDialog = 56;       // UINpcEditDialogWnd
inline constexpr int kWindowIdMakeTargetList = 79;      // UIMakeTargetListWnd
inline constexpr int kWindowIdMakeTargetProcess = 80;   // UIMakeTargetProcessWnd
inline constexpr int kWindowIdMakeTargetResult = 81;    // UIMakeTargetResultWnd
inline constexpr int kWindowIdTalkboxTrapInput = 84;    // UITalkboxTrapInputWnd: the talk-box trap's text
inline constexpr int kWindowIdNpcTextEditDialog = 100;  // UINpcTextEditDialogWnd
inline constexpr int kWindowIdGraffiStrbox = 101;       // UIGraffiStrboxWnd
inline constexpr int kWindowIdAutoMessage = 116;        // UIAutoMessageWnd
inline constexpr int kWindowIdEscOption = 155;          // UIEscOptionWnd: the escape options
inline constexpr int kWindowIdKeyBinding = 156;         // the key-binding window that grabs the next key
inline constexpr int kWindowIdMailCompose = 264;        // the mail compose window
inline constexpr int kWindowIdBankNew = 275;            // UIBank_NewWnd
inline constexpr int kWindowIdBargainSaleTool = 252;    // UIBargainSaleToolWnd
inline constexpr int kWindowIdMonsterInfo = 77;         // UIMonsterInfoWnd: one window per answer
inline constexpr int kWindowIdExchange = 31;            // UIExchangeWnd: the trade
inline constexpr int kWindowIdStore = 33;               // the shop; the world input stays out while open
// The storage's category windows (categories 0 to 6, then 7) and its search window.
inline constexpr int kWindowIdItemStoreSubFirst = 146;  // UIItemStoreSubWnd of category 0
inline constexpr int kWindowIdItemStoreSubLast6 = 152;  // UIItemStoreSubWnd of category 6
inline constexpr int kWindowIdItemStoreSubOther = 309;  // UIItemStoreSubWnd of category 7
inline constexpr int kWindowIdItemStoreFind = 153;      // UIItemStoreFindWnd
inline constexpr int kWindowIdCollection = 196;         // the collection view; no attack cursor while open
inline constexpr int kWindowIdPetEvolution = 261;       // UIPetEvolutionWnd
inline constexpr int kWindowIdRoundBoxTooltip = 276;    // UIRoundBoxTooltipWnd
inline constexpr int kWindowIdMiniMap = 273;            // UIMiniMapWnd
inline constexpr int kWindowIdCloseExempt = 251;        // the bank; never closed through CloseWindowUnless251
inline constexpr int kWindowIdShopDialogs[] = {22, 23, 24, 25, 41, 44, 161, 174, 178};  // Esc presses cancel on them
inline constexpr int kWindowIdCloseOnEsc[] = {132, 181, 184, 203, 281};                 // Esc presses close on them
inline constexpr int kWindowIdPartySetting = 53;                                        // UIPartySettingWnd
inline constexpr int kWindowIdGuildOfTab = 59;       // the guild window of the saved tab
inline constexpr int kWindowIdFriendOption = 68;     // UIFriendOptionWnd
inline constexpr int kWindowIdMessengerGroup = 69;   // the messenger window, in one of two modes
inline constexpr int kWindowIdEmotion = 86;          // UIEmotionWnd: the emotion macros (hot key 114)
inline constexpr int kWindowIdEmotionList = 87;      // UIEmotionListWnd
inline constexpr int kWindowIdPetInfo = 88;          // UIPetInfoWnd
inline constexpr int kWindowIdProhibitList = 103;    // UIProhibitListWnd: the chat bans ordered
inline constexpr int kWindowIdBook = 106;            // UIBookWnd
inline constexpr int kWindowIdToolTip = 9;           // UIToolTipWnd: a small list with OK and cancel
inline constexpr int kWindowIdSkillNameChange = 55;  // UISkillNameChangeWnd
inline constexpr int kWindowIdNavigationHelp = 229;  // UINavigationHelpWnd
inline constexpr int kWindowIdCommandList = 112;     // UICommandListWnd
inline constexpr int kWindowIdHomunInfo = 113;       // UIHomunInfoWnd
inline constexpr int kWindowIdMerInfo = 125;         // UIMerInfoWnd
inline constexpr int kWindowIdToggle137 = 137;       // the window hot key 122 shows and hides
inline constexpr int kWindowIdReplayControl = 187;   // UIReplayControlWnd
inline constexpr int kWindowIdNoGuild212 = 212;      // the window hot key 110 toggles without a guild
inline constexpr int kWindowIdCreateGuild = 213;     // UICreateGuildWnd: founding a guild
inline constexpr int kWindowIdGuildTip = 214;        // UIGuildTipWnd: the founding help
inline constexpr int kWindowIdBreakGuild = 215;      // UICreateGuildWnd: disbanding the guild
inline constexpr int kWindowIdGuildLeaveReason = 75;  // UIGuildLeaveReasonDescWnd
inline constexpr int kWindowIdGuildBanReason = 76;    // UIGuildBanReasonDescWnd
inline constexpr int kWindowIdAchievement = 270;     // UIAchievementWnd
inline constexpr int kWindowIdConnectTwitter = 282;  // UIConnectTwitterWnd
inline constexpr int kWindowIdControlRect = 283;     // UIControlRectWnd: the capture overlay
inline constexpr int kWindowIdTipbox = 315;          // UITipboxWnd
inline constexpr int kWindowIdMergeItem = 227;       // CMergeItemWnd: the item merge

// Windows whose steps differ from the window manager's common protocol (their own files or their
// family's rule files register the steps, ui/uiwindowfactory.h), and the windows those steps open,
// close or ask.
inline constexpr int kWindowIdStatus = 11;                 // UIStatusWnd
inline constexpr int kWindowIdOption = 13;                 // names no window: only touched in the order
inline constexpr int kWindowIdNotifyLevelUp = 21;          // UINotifyLevelUpWnd
inline constexpr int kWindowIdItemPurchase = 23;           // UIItemPurchaseWnd
inline constexpr int kWindowIdItemSell = 24;               // UIItemSellWnd
inline constexpr int kWindowIdChooseSellBuy = 25;          // UIChooseSellBuyWnd
inline constexpr int kWindowIdMessenger = 34;              // UIMessengerGroupWnd
inline constexpr int kWindowIdMerchantItem = 40;           // UIMerchantItemWnd: the cart
inline constexpr int kWindowIdMerchantShopMake = 41;       // UIMerchantShopMakeWnd: the vending set-up
inline constexpr int kWindowIdMerchantItemPurchase = 44;   // UIMerchantItemPurchaseWnd: buying from a vendor
inline constexpr int kWindowIdMerchantItemMyShop = 45;     // UIMerchantItemMyShopWnd: the own vending stall
inline constexpr int kWindowIdBuyingStoreMyShop = 176;     // UIMerchantItemMyShopWnd of the buying store
inline constexpr int kWindowIdMerchantItemLog = 257;       // UIMerchantItemLogWnd: the vending shop's sales
inline constexpr int kWindowIdMerchantItemLog2 = 258;      // UIMerchantItemLogWnd: the sales by item number
inline constexpr int kWindowIdYourItem = 138;              // UIYourItemWnd: asks before equipping
inline constexpr int kWindowIdRefiningSub = 296;           // the refining window's companion; it keeps a drag
inline constexpr int kWindowIdMerchantMirrorItem = 42;     // UIMerchantMirrorItemWnd
inline constexpr int kWindowIdNotifyJobLevelUp = 49;       // UINotifyJobLevelUpWnd
inline constexpr int kWindowIdNotifyItemObtain = 58;       // UINotifyItemObtainWnd
inline constexpr int kWindowIdMakingArrowList = 94;        // UIMakingArrowListWnd
inline constexpr int kWindowIdItemIdentify = 73;           // UIItemIdentifyWnd
inline constexpr int kWindowIdItemComposition = 74;        // UIItemCompositionWnd
inline constexpr int kWindowIdPassword = 29;               // UIPasswordWnd: a private chat room's password
inline constexpr int kWindowIdCardItemIllust = 47;         // UICardItemIllustWnd: a card's picture
inline constexpr int kWindowIdItemParamChange = 50;        // UIItemParamChangeDisplayWnd
inline constexpr int kWindowIdIllust = 78;                 // UIIllustWnd
inline constexpr int kWindowIdPetEggList = 90;             // UIPetEggListWnd
inline constexpr int kWindowIdPetTamingDeceive = 91;       // UIPetTamingDeceiveWnd: skill 10000's target
inline constexpr int kWindowIdSelectCart = 95;             // UISelectCartWnd: skill 154's cart choice
inline constexpr int kWindowIdSpellList = 99;              // UISpellListWnd
inline constexpr int kWindowIdHomunSkillList = 114;        // UISkillListWnd of the homunculus
inline constexpr int kWindowIdMerSkillList = 126;          // UISkillListWnd of the mercenary
inline constexpr int kWindowIdNotifyQuest = 143;           // UINotifyQuestWnd
inline constexpr int kWindowIdSeekParty = 164;             // UISeekPartyWnd: party booking
inline constexpr int kWindowIdSeekPartyMB = 168;           // UISeekPartyMBWnd
inline constexpr int kWindowIdSeekPartyList = 169;         // UISeekPartyListWnd
inline constexpr int kWindowIdJobList = 170;               // UIJobListWnd
inline constexpr int kWindowIdPartyBookingHelp = 173;      // UIPartyBookingHelpWnd
inline constexpr int kWindowIdBuyingStoreMake = 174;       // UIMerchantShopMakeWnd of the buying store
inline constexpr int kWindowIdBuyingStoreMirror = 175;     // UIMerchantMirrorItemWnd of the buying store
inline constexpr int kWindowIdSearchStoreInfo = 181;       // UISerachStoreInfoWnd: the store search
inline constexpr int kWindowIdCashCall = 190;              // UInCash_CallWnd: the cash icon
inline constexpr int kWindowIdQuestDisplay = 204;          // UIQuestDisplay: the quest tracker
inline constexpr int kWindowIdPartySetting2 = 207;         // UIPartySettingWnd at 130 x 220, kept as 53
inline constexpr int kWindowIdEntryQueue = 157;            // UIEntryQueueWnd: the battlefield list
inline constexpr int kWindowIdEntryQueueStandBy = 209;     // UIEntryQueueStandByWnd
inline constexpr int kWindowIdEntryQueueRequest = 210;     // UIEntryQueueRequestWnd
inline constexpr int kWindowIdEntryQueueHelp = 211;        // UIEntryQueueHelpWnd
inline constexpr int kWindowIdGuildStorageLog = 253;       // UIGuild_Storage_Log
inline constexpr int kWindowIdParaItemPurchase = 255;      // UIParaItemPurchaseWnd
inline constexpr int kWindowIdParaResult = 256;            // UIParaResultWnd
inline constexpr int kWindowIdOpenMailBox = 262;           // UIOpenMailBoxWnd: the mail icon
inline constexpr int kWindowIdMailInbox = 263;             // UIKsdexInboxWnd
inline constexpr int kWindowIdMailContents = 265;          // UIKsdexContentsWnd
inline constexpr int kWindowIdMileage = 267;               // UIMileageWnd: the mileage icon
inline constexpr int kWindowIdOpenRoullette = 268;         // UIOpenRoulletteWnd: the roulette icon
inline constexpr int kWindowIdAchTracing = 271;            // UIAchTracingWnd
inline constexpr int kWindowIdEditCtrl = 274;              // UIEditctrlWnd: a memo at the pointer
inline constexpr int kWindowIdMacroReporter = 286;         // UIMacroReporterWnd
inline constexpr int kWindowIdViewCameraInfo = 289;        // UIViewCameraInfoWnd
inline constexpr int kWindowIdTransMenu = 291;             // UITransMenuWnd
inline constexpr int kWindowIdRefining = 295;              // UIRefiningWnd
inline constexpr int kWindowIdMiniParty = 301;             // the mini-party windows: the list's first
inline constexpr int kWindowIdGraphicSetting = 305;        // UIGraphicSettingWnd
inline constexpr int kWindowIdNavigationRoadIcon = 306;    // UINavigationroadiconWnd
inline constexpr int kWindowIdShowWarp = 308;              // UIShowWarpWnd: a warp's destinations to read
inline constexpr int kWindowIdPrivateAirplane = 313;       // UIPrivateAirplaneWnd: made by window 203
inline constexpr int kWindowIdNavigationRuide = 314;       // UINavigationRuideWnd
inline constexpr int kWindowIdRenewDetailQuestInfo = 322;  // UIRenewDetailQuestInfoWnd
inline constexpr int kWindowIdNote = 333;                  // UINoteWnd
inline constexpr int kWindowIdBarterItemPurchase = 335;    // UIBarterItemPurchaseWnd

// Windows the shop, trade and party requests close or ask about.
inline constexpr int kWindowIdItemShop = 22;                // UIItemShopWnd: an NPC shop's goods
inline constexpr int kWindowIdExchangeAccept = 32;          // UIExchangeAcceptWnd: a trade offered
inline constexpr int kWindowIdMerchantItemShop = 43;        // UIMerchantItemShopWnd: a vendor's goods
inline constexpr int kWindowIdBuyingStoreItemShop = 177;    // UIMerchantItemShopWnd of a buying store
inline constexpr int kWindowIdBuyingStoreItemSell = 178;    // UIMerchantItemPurchaseWnd of a buying store
inline constexpr int kWindowIdMerchantItemPurchaseMsg = 230;  // UIMerchantItemPurchaseMSGWnd: the last question
inline constexpr int kWindowIdBuyingStoreMirrorSell = 179;  // UIMerchantMirrorItemWnd of a buying store
inline constexpr int kWindowIdPartyInvitationTo = 208;      // UIPartyInvitationToWnd
inline constexpr int kWindowIdParaItemShop = 254;           // UIParaItemShopWnd: an alternative-currency shop
inline constexpr int kWindowIdItemShop2 = 160;              // UIItemShopWnd2: a shop's goods, second kind
inline constexpr int kWindowIdItemSell2 = 161;              // UIItemSellWnd2: a sell list, second kind

// Windows the server's feature and check packets open or tell; no class yet.
inline constexpr int kWindowIdStylingShop = 281;      // UIStylingShopWnd
inline constexpr int kWindowIdCaptchaRegister = 284;  // UICaptchaRegisterWnd
inline constexpr int kWindowIdMacroUserInfo = 287;    // UIMacroUserInfoWnd: a reported suspect's name and job
inline constexpr int kWindowIdCaptchaPreview = 288;   // UICaptchaPreviewWnd
inline constexpr int kWindowIdAttendance = 328;       // UICheckAttendanceWnd

// The range of the window table's ids, and the highest id whose window takes input in a playback.
inline constexpr int kWindowIdFirst = 0;
inline constexpr int kWindowIdLast = 335;
inline constexpr int kWindowIdPlaybackLast = 340;

// The ids the controls carry as their own: a control is no top-level window, the number tells its
// parent which kind of control reported.
inline constexpr int kWindowIdCheckBox = 196;  // UICheckBox
inline constexpr int kWindowIdRadioBtn = 198;  // UIRadioBtn and UIBmpRadioBtn

// The accept windows: a question another player or the server asks.
inline constexpr int kWindowIdJoinPartyAccept = 35;    // UIJoinPartyAcceptWnd
inline constexpr int kWindowIdJoinGuildAccept = 70;    // UIJoinGuildAcceptWnd
inline constexpr int kWindowIdAllyGuildAccept = 72;    // UIAllyGuildAcceptWnd
inline constexpr int kWindowIdCoupleAccept = 104;      // UICoupleAcceptWnd
inline constexpr int kWindowIdBabyAccept = 105;        // UIBabyAcceptWnd
inline constexpr int kWindowIdJoinFriendAccept = 109;  // UIJoinFriendAcceptWnd
inline constexpr int kWindowIdBabyAccept2 = 110;       // UIBabyAcceptWnd2
inline constexpr int kWindowIdStarPlaceAccept = 119;   // UIStarPlaceAcceptWnd
inline constexpr int kWindowIdMixAccept = 163;         // UIMixAcceptWnd

// Windows the guild, item and dialog packets open, tell or close.
inline constexpr int kWindowIdGuildMemberManage = 61;  // UIGuildMemberManageWnd
inline constexpr int kWindowIdGuildSkill = 63;         // UIGuildSkillWnd
inline constexpr int kWindowIdItemRepair = 107;        // UIItemRepairWnd
inline constexpr int kWindowIdWeaponRefine = 111;      // UIWeaponRefineWnd
inline constexpr int kWindowIdDialogExtra = 226;       // closes with the NPC dialog; no class yet
inline constexpr int kWindowIdPreviewEquip = 294;      // UIPreviewEquipWnd: an item tried on

// No window id: the default of every window.
inline constexpr int kWindowIdNone = 545;
