#include "core/crash/crashstate.h"

#include <atomic>
#include <cstring>

#include "platform/crashreport.h"

namespace {

// Each text keeps its last byte 0, so a report written in the middle of an update still ends it.
template <size_t N>
struct FixedText {
  char text[N] = {};
  void Set(const char* value) {
    std::strncpy(text, value ? value : "", N - 1);
    text[N - 1] = '\0';
  }
};

std::atomic<int32_t> g_effects[8];
FixedText<64> g_jobName;
FixedText<64> g_mapName;
std::atomic<bool> g_inGameMode{false};
std::atomic<int32_t> g_cellX{0}, g_cellY{0};
FixedText<260> g_sourceFile;
std::atomic<int32_t> g_sourceLine{0};

}  // namespace

void NoteLaunchedEffect(int32_t effectId) {
  // Every hit launches effects: plain stores (no fence each). A report reads them from a signal
  // handler on the thread that wrote them, or, from another thread, as a best account anyway.
  for (int i = 7; i > 0; --i)
    g_effects[i].store(g_effects[i - 1].load(std::memory_order_relaxed), std::memory_order_relaxed);
  g_effects[0].store(effectId, std::memory_order_relaxed);
}

void NoteCrashJobName(const char* jobName) { g_jobName.Set(jobName); }

void NoteCrashMapPosition(const char* mapName, int32_t cellX, int32_t cellY) {
  g_inGameMode.store(mapName != nullptr);
  g_mapName.Set(mapName);
  g_cellX.store(cellX);
  g_cellY.store(cellY);
}

void NoteCrashSourcePosition(const char* file, int32_t line) {
  g_sourceFile.Set(file);
  g_sourceLine.store(line);
}

// Read by the crash report on the thread that wrote it: no ordering with other threads is needed.
void NoteCrashSourceLine(int32_t line) { g_sourceLine.store(line, std::memory_order_relaxed); }

void ClearCrashState() {
  for (auto& effect : g_effects) effect.store(0);
  g_jobName.Set("");
  NoteCrashMapPosition(nullptr, 0, 0);
  NoteCrashSourcePosition("", 0);
}

void AppendCrashClientState(plat::CrashText& text) {
  text.Append("\r\nLaunch Info \r\n");
  for (int line = 0; line < 4; ++line) {
    for (int i = 0; i < 8; ++i) {
      // Effect ids go past 16 bits: the whole value is printed, four digits at the least.
      uint32_t value = line == 0 ? static_cast<uint32_t>(g_effects[i].load()) : 0;
      text.AppendHex(value, 4, true);
      text.Append(" ");
    }
    text.Append("\r\n");
  }
  text.Append("\r\nJob : ");
  text.Append(g_jobName.text);
  text.Append("\r\n");
  if (g_inGameMode.load()) {
    text.Append("\r\n");
    text.Append(g_mapName.text);
    text.Append(" ");
    text.AppendDecimal(g_cellX.load());
    text.Append(" ");
    text.AppendDecimal(g_cellY.load());
    text.Append("\r\n");
  }
  const char* file = std::strrchr(g_sourceFile.text, '\\');
  text.Append("\r\n");
  text.Append(file ? file + 1 : g_sourceFile.text);
  text.Append(" ");
  text.AppendDecimal(g_sourceLine.load());
  text.Append("\r\n");
}
