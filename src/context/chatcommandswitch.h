#pragma once
// A chat command's switch: a 32-bit or a byte value that some part of the client keeps, reached
// through a pointer of its own width. Storing into a byte switch writes that byte and no other, so
// a switch never overwrites the values that lie beside it.
#include <cstdint>

struct ChatCommandSwitch {
  int32_t* wide = nullptr;
  uint8_t* narrow = nullptr;

  static ChatCommandSwitch Of(int32_t& value) { return {&value, nullptr}; }
  // Unsigned and signed 32-bit values may stand for each other.
  static ChatCommandSwitch Of(uint32_t& value) { return {reinterpret_cast<int32_t*>(&value), nullptr}; }
  static ChatCommandSwitch Of(uint8_t& value) { return {nullptr, &value}; }

  explicit operator bool() const { return wide != nullptr || narrow != nullptr; }
  // 4 or 1 bytes; 0 for no switch.
  int Width() const { return wide ? 4 : narrow ? 1 : 0; }
  int32_t Get() const { return wide ? *wide : narrow ? *narrow : 0; }
  // A byte switch takes the value's low byte.
  void Set(int32_t value) const {
    if (wide) *wide = value;
    else if (narrow) *narrow = static_cast<uint8_t>(value & 0xFF);
  }
  // The switch's first byte in memory (the low byte): what the option script reads back.
  uint8_t FirstByte() const { return static_cast<uint8_t>(Get() & 0xFF); }
  bool operator==(const ChatCommandSwitch&) const = default;
};

// The switch of a value whose width the caller names: a width that is not the value's own does not
// compile.
template <int Width, typename T>
ChatCommandSwitch ChatSwitchOfWidth(T& value) {
  static_assert(sizeof(T) == Width, "the switch's width is not the value's");
  return ChatCommandSwitch::Of(value);
}
