#pragma once
// The window ids: the number of each kind of top-level window, by which the window manager makes,
// finds and closes it and the layout file keeps its place. Scripts and packets name windows by these
// numbers: never renumber. A new window class adds its id here.

inline constexpr int kWindowIdNewChat = 1;                     // UINewChatWnd: the chat window
inline constexpr int kWindowIdMakeChar = 4;                    // UIMakeCharWnd: character creation
inline constexpr int kWindowIdItem = 8;                        // UIItemWnd: the inventory
inline constexpr int kWindowIdEquip = 10;                      // UIEquipWnd: the player's equipment
inline constexpr int kWindowIdItemCollection = 12;             // UIItemCollectionWnd: an item's description
inline constexpr int kWindowIdMinimapZoom = 14;                // UIMinimapZoomWnd: clicks pass to the map
inline constexpr int kWindowIdMenu = 18;                       // UIMenuWnd: the pop-up menu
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
inline constexpr int kWindowIdSelCharForUServer = 127;         // UISelCharForUServerWnd
inline constexpr int kWindowIdChangeName = 128;                // UIChangeNameWnd
inline constexpr int kWindowIdSubChatSt = 130;                 // UISubChatHisWnd: the first sub-chat window
inline constexpr int kWindowIdSubChatBt = 131;                 // UISubChatHisWnd: the second sub-chat window
inline constexpr int kWindowIdSubChatMini = 133;               // UISubChatMiniWnd
inline constexpr int kWindowIdMemorialDun = 137;               // UIMemorialDunWnd: keeps its place across maps
inline constexpr int kWindowIdViewedEquip = 139;               // UIEquipWnd: another character's equipment
inline constexpr int kWindowIdKsMap = 140;                     // UIKsMapWnd: the world map
inline constexpr int kWindowIdOrderedWhenShown = 145;          // in the activation order only while open and shown
inline constexpr int kWindowIdQuikSlot = 159;                  // UIQuikSlotWnd
inline constexpr int kWindowIdButtonsOfBasic = 182;            // UIButtonsOfBasicWnd: the basic window's buttons
inline constexpr int kWindowIdNCash = 184;                     // UInCashWnd
inline constexpr int kWindowIdMerchantShopTitle = 189;         // UIMerchantShopTitle: shop signs over players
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
inline constexpr int kWindowIdVideo = 304;                     // UIVideoWnd: takes the key-downs while open
inline constexpr int kWindowIdMenuIcon = 307;                  // UIMenuIconWnd: the mini-party grid starts below it
inline constexpr int kWindowIdCashShop = 318;                  // UICashShopWnd
inline constexpr int kWindowIdBartermarket = 334;              // UIBartermarketWnd

// No window id: the default of every window.
inline constexpr int kWindowIdNone = 545;
