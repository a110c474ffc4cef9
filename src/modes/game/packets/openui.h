#pragma once
// The windows the server opens (0x0A38, packets/statechange_states.cpp).
#include <cstdint>

// 0x0A38 and its callers: 0 asks for the bank, 1 opens the styling shop, 2 the captcha
// registration, 3 the macro reporter; other kinds nothing.
void HandleOpenUi(uint8_t kind);
