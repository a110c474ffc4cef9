#pragma once
// What the map packets keep in the client context between one map and the next: the marks that
// properties 16 to 18 of the map kind set (the map-kind mark is mapkindmarks.h's), the on-screen
// countdown, the loading state a map change leaves, and the six id fields of the mail windows that
// a map change clears.
#include <cstdint>

struct MapNoticeState {
  // Set while the current map kind has property 16, 17, 18.
  int32_t property16Mark = 0;
  int32_t property17Mark = 0;
  int32_t property18Mark = 0;
  // The screen timer of 0x01B1: its mode (0 to 3), its value (milliseconds, a clock time or a count
  // of frames by mode) and whether it shows.
  int32_t screenTimerMode = 0;
  int32_t screenTimerValue = 0;
  uint8_t screenTimerShown = 0;
  // A map change on the same server leaves this for the loading screen (168: changing maps).
  int32_t loadingState = 0;
  // The six id fields of the mail windows (264, 265): a map change sets them to 0.
  int32_t mailIdFields[6] = {};

  void Reset() { *this = MapNoticeState(); }
};

// The context's m_mapNotices, null before the context is made (contextaccess.cpp).
MapNoticeState* ContextMapNotices();
