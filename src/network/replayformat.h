#pragma once
// The replay file (".rrf"): a 100-byte text banner, a 12-byte header block {magic, date, time} at
// offset 100, a directory of 25 chunk entries {16-bit slot, 32-bit length, 32-bit offset} at 112,
// then chunk data and packet records {32-bit frame, 32-bit time, 16-bit length, packet} from 362.
// Chunk data and packet bytes are scrambled with a key taken from the header's date and time.
// Offsets, sizes and the scrambling shifts are in network/netconstants.h.
#include <array>
#include <cstddef>
#include <cstdint>

struct ReplayDirectoryEntry {
  uint16_t slot = 0;  // the chunk number (0 in an unused entry; 111 marks the end in entry 24)
  uint32_t length = 0;
  uint32_t offset = 0;
};

// The banner: the version line and a warning, in the client's code page, zero-padded to 100 bytes.
std::array<uint8_t, 100> BuildReplayBanner();

// Recording date and time as the header block packs them (local time).
uint32_t PackReplayDate(int year, int month, int day);
uint32_t PackReplayTime(int hour, int minute, int second);

// XORs every whole 32-bit word i of the buffer with ((date >> a) + i + 1) * (time >> b); applying
// it twice restores the bytes. Trailing bytes after the last whole word stay as they are.
void ScrambleReplayBytes(uint8_t* data, size_t count, uint32_t date, uint32_t time);
