#pragma once
// The window ids: the number of each kind of top-level window, by which the window manager makes,
// finds and closes it and the layout file keeps its place. Scripts and packets name windows by these
// numbers: never renumber. A new window class adds its id here.

inline constexpr int kWindowIdSelectServer = 2;           // UISelectServerWnd: a server group, server or map zone
inline constexpr int kWindowIdLogin = 3;                  // UILoginWnd
inline constexpr int kWindowIdWait = 6;                   // UIWaitWnd: a request is on its way
inline constexpr int kWindowIdSayDialog = 16;             // UISayDialogWnd: the agreement text
inline constexpr int kWindowIdMenu = 18;                  // a right click's menu (the character menu)
inline constexpr int kWindowIdNoticeConfirm = 20;         // UINoticeConfirmWnd: the warning screen
inline constexpr int kWindowIdCandidate = 51;             // UICandidateWnd: the input method's candidate list
inline constexpr int kWindowIdKeyStroke = 85;             // UIKeyStrokeWnd: the Zhuyin key strokes
inline constexpr int kWindowIdSelCharForUServer = 127;    // UISelCharForUServerWnd: a special server's characters
inline constexpr int kWindowIdChangeName = 128;           // UIChangeNameWnd
inline constexpr int kWindowIdLoginOtp = 180;             // UILoginOTPWnd: the one-time password
inline constexpr int kWindowIdSelectReplayData = 186;     // UISelectReplayDataWnd
inline constexpr int kWindowIdReplayRecControl = 198;     // UIReplayRECControlWnd
inline constexpr int kWindowIdSecondPasswordInput = 199;  // UISecondPasswordInputWnd
inline constexpr int kWindowIdSecondPasswordEdit = 200;   // UISecondPasswordEditWnd
inline constexpr int kWindowIdRoullette = 269;            // UIRoulletteWnd
inline constexpr int kWindowIdNewSelectChar = 277;        // UINewSelectCharWnd: the character selection
inline constexpr int kWindowIdNewMakeChar = 278;          // UINewMakeCharWnd: the character creation
inline constexpr int kWindowIdRiveroBox = 290;            // UIRiveroBoxWnd: box synthesis
inline constexpr int kWindowIdRiveroUpgradeBox = 302;     // UIRiveroUpgradeBoxWnd: box upgrade
inline constexpr int kWindowIdVideo = 304;                // UIVideoWnd: takes the key-downs while open
inline constexpr int kWindowIdCashShop = 318;             // UICashShopWnd
