// Name cards and the game mode's chunks come back from replay files of anyone: any bytes must read
// without a read past them, and cards read back must serialise to bytes that read back the same.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "actors/actornamecardholder.h"
#include "modes/game/gamemodereplay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  CActorNameCardHolder holder;
  holder.SetPacketSink([](std::span<const uint8_t>) {});
  const int32_t count = holder.Deserialize(bytes);
  std::vector<uint8_t> again;
  if (holder.Serialize(again) != count) __builtin_trap();
  CActorNameCardHolder copy;
  if (count > 0 && copy.Deserialize(again) != count) __builtin_trap();
  const uint16_t openTag = size >= 2 ? static_cast<uint16_t>(data[0] | data[1] << 8) : 0;
  size_t seen = 0;
  gamereplay::ForEachRecordInChunk(bytes, openTag, [&](uint16_t, std::span<const uint8_t> payload) {
    if (payload.data() < data || payload.data() + payload.size() > data + size) __builtin_trap();
    seen += payload.size();
  });
  gamereplay::ForEachRecordInChunk(bytes, 0, [](uint16_t, std::span<const uint8_t>) {});
  return seen > size ? 1 : 0;
}
