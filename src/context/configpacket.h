#pragma once
// The configuration request (0x02D8): a kind and its value, 32 bits each. The context sends it for
// its own switches and the equipment window's request sends it with kind 0.
#include <array>
#include <cstdint>

std::array<uint8_t, 10> BuildConfigChange(uint32_t kind, uint32_t value);
