#pragma once
// A list window's restored copy of the packet that filled it goes back to that packet's handler
// (the identify and card lists rebuild their rows from the inventory of now). The framework
// includes no game mode: app sets the hook at start-up; until then a copy changes nothing.
#include <cstdint>
#include <functional>
#include <span>

struct UIListPacketHook {
  std::function<void(std::span<const uint8_t> packet)> restoreListPacket = [](std::span<const uint8_t>) {};
  void Reset() { *this = UIListPacketHook(); }
};
extern UIListPacketHook ListPacketHook;
