#pragma once
// The window ids: the number of each kind of top-level window, by which the window manager makes,
// finds and closes it and the layout file keeps its place. Scripts and packets name windows by these
// numbers: never renumber. A new window class adds its id here.

inline constexpr int kWindowIdCandidate = 51;          // UICandidateWnd: the input method's candidate list
inline constexpr int kWindowIdKeyStroke = 85;          // UIKeyStrokeWnd: the Zhuyin key strokes
inline constexpr int kWindowIdRiveroBox = 290;         // UIRiveroBoxWnd: box synthesis
inline constexpr int kWindowIdRiveroUpgradeBox = 302;  // UIRiveroUpgradeBoxWnd: box upgrade
inline constexpr int kWindowIdVideo = 304;             // UIVideoWnd: takes the key-downs while open
inline constexpr int kWindowIdCashShop = 318;          // UICashShopWnd
