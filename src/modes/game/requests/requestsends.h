#pragma once
// Small pieces the request families share: a request's text argument, the packets of an id alone
// or of an id and one value, and the families' notice colour.
#include <cstdint>

#include "modes/game/requests/menupackets.h"
#include "modes/game/requests/requestservices.h"

namespace requests {

inline constexpr uint32_t kColourYellow = 0xFFFF00;
inline constexpr uint32_t kColourRed = 0x0000FF;

inline const char* Text(intptr_t a) { return reinterpret_cast<const char*>(a); }

inline intptr_t SendIdOnly(uint16_t id) {
  SendBuilt(BuildIdOnly(id));
  return 0;
}

inline intptr_t SendIdValue(uint16_t id, intptr_t a1) {
  SendBuilt(BuildIdValue(id, static_cast<uint32_t>(a1)));
  return 0;
}

}  // namespace requests
