#pragma once
// The configuration request (0x02D8): a kind and its value, 32 bits each. The context sends it for
// its own switches and the equipment window's request sends it with kind 0.
#include <array>
#include <cstdint>

std::array<uint8_t, 10> BuildConfigChange(uint32_t kind, uint32_t value);

class CClientContext;

// Sends the pending shortcut notice (0x0B11) when entry 2 of the instant values is set, and
// clears the entry.
void SendPendingShortcutPacket(CClientContext& context);
// The configuration change 0x02D8 of kind 2 or 3 with the value.
void SendConfigPacket(CClientContext& context, uint8_t value);
void SendConfigPacketKind3(CClientContext& context, uint8_t value);
