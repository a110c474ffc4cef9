#pragma once
// The windows that draw the player's values (context/shownvalues.h), registered from their own
// files: a noted change redraws each open one that shows the value.
#include <cstdint>

#include "context/shownvalues.h"

bool RegisterShownValueWindow(int windowId, uint32_t valueBits);

// In the window's own .cpp file, at namespace scope: the id and the ShownValueBit()s it draws.
#define WINDOW_SHOWS_VALUES(id, name, bits) \
  [[maybe_unused]] static const bool kShowsValues_##name = RegisterShownValueWindow((id), (bits))
