// Replay files are shared between players: opening one, reading its chunks and playing it through
// must stay in bounds whatever the file holds.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "fuzz_scratch.h"
#include "network/replaymgr.h"
#include "platform/clock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static plat::FakeClock clock(1000);
  plat::SetClock(&clock);
  const InFuzzScratchFolder scratch;
  const char* path = "replay-fuzz-input.rrf";
  std::FILE* f = std::fopen(path, "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);

  CReplayMgr play;
  if (play.OpenFile(path, CReplayMgr::kFileRead)) {
    for (int chunk = -1; chunk <= 25; ++chunk) {
      if (play.ReadChunk(chunk).size() > size) __builtin_trap();
    }
    play.ResetCounters();
    play.SeekToDirectorySlot();
    play.SetSpeed(16.0f);
    play.SetKind(CReplayMgr::kPlaying);
    play.StartTimer();
    static uint8_t buffer[65536];
    for (int frame = 0; frame < 64 && play.Mode() == CReplayMgr::kPlaying; ++frame) {
      uint16_t id = 0;
      for (int n = 0; n < 4096 && play.ReadNextPacket(buffer, &id); ++n) {
      }
      clock.Advance(997);
      if (play.AdvanceClock() == 0) break;
    }
  }
  play.SetKind(1);
  return 0;
}
