#pragma once
// The values of the window system that are the process's rather than one window's: the serial
// counter of windows, the flags that windows of several kinds read, the head offsets of the
// character renders, the handle counter of the web browsers and the sink of the window records.
#include <cstdint>

#include "ui/uireplaysink.h"

struct UIStateData {
  // The serial of the window made last; a fresh process starts at 0, so the first window is 1.
  int32_t WindowSerialCounter = 0;
  // Set while the navigation windows wait for a route search; shared by all of them.
  uint8_t NavigationSearchPending = 0;
  // The single-click shop option, which a chat command toggles: a press on a shop sign opens the shop.
  int32_t MerchantShopSingleClick = 0;
  // The owner whose shop the store search found: its sign is drawn in another colour.
  int32_t FoundShopOwner = 0;
  // The head offset (x, y) last computed by each drawing routine of the character renders: the
  // window variant's and the world variant's; never reset between draws.
  int32_t CharacterHeadOffset[2] = {0, 0};
  int32_t CharacterHeadOffset2[2] = {0, 0};
  // The handle the last web browser took: browsers get handles of their own, distinct from the
  // main window's and from each other.
  uintptr_t WebBrowserHandleCounter = 0xB000;
  // Where the window records go instead of the replay recorder, when set.
  UIRecordSink RecordSink;

  // Back to the state of a fresh process.
  void Reset() { *this = UIStateData(); }
};
extern UIStateData UIState;
