// A replay's snapshot chunks and client events are anyone's bytes: the game mode's six chunk
// readers and its event applier run on them in a folder of their own. Nothing may be written but
// emblems inside "_tmpEmblem", and the only requests an event may send are the recorded skill use
// (69 with skill 10000), the end of targeting (71) and the end of a recorded drag (18).
// Each input's first byte chooses the reader or the applier.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <span>
#include <string>

#include "actors/player.h"
#include "fuzz_quiet.h"
#include "modes/game/gamemode.h"
#include "platform/clock.h"
#include "world/world.h"

namespace {

namespace fs = std::filesystem;

class RequestCheckingMode final : public CGameMode {
 public:
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    const bool allowed = (message == 69 && a1 == 10000) || message == 71 || message == 18;
    if (m_checkRequests && !allowed) __builtin_trap();
    return 0;
  }
  // Set while an event is applied (the chunks' packet images may ask what a server's would).
  bool m_checkRequests = false;
};

// The fuzzer's own empty folder.
const fs::path& FuzzFolder() {
  static const fs::path folder = [] {
    const fs::path made = fs::temp_directory_path() / ("replaychunks-fuzz-" + std::to_string(std::random_device()()));
    std::error_code ec;
    if (!fs::create_directory(made, ec)) std::abort();
    return made;
  }();
  return folder;
}

// The folder is the current one only while an input runs: libFuzzer writes its corpus and crash
// files to paths relative to where it was started.
class InFolder {
 public:
  explicit InFolder(const fs::path& folder) : m_before(fs::current_path()) {
    std::error_code ec;
    fs::current_path(folder, ec);
    if (ec) std::abort();
  }
  ~InFolder() {
    std::error_code ec;
    fs::current_path(m_before, ec);
  }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  fs::path m_before;
};

// Every file of the folder lies in the emblem folder; the rest is emptied for the next input.
void CheckAndEmptyFolder(const fs::path& folder) {
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::path relative = fs::relative(it->path(), folder, ec);
    const bool inEmblems = relative.begin() != relative.end() && *relative.begin() == "_tmpEmblem";
    if (!inEmblems && !it->is_directory()) __builtin_trap();
    if (it->is_symlink()) __builtin_trap();
  }
  for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static plat::FakeClock clock(1000);
  plat::SetClock(&clock);
  SilenceMessageBoxes();
  const fs::path& folder = FuzzFolder();
  if (size < 1) return 0;
  const std::span<const uint8_t> bytes(data + 1, size - 1);

  const InFolder inFolder(folder);
  auto mode = std::make_unique<RequestCheckingMode>();
  auto world = std::make_unique<CWorld>();
  auto* player = new CPlayer();
  world->m_objectList.push_back(player);
  world->m_player = player;
  mode->SetWorld(std::move(world));
  switch (data[0] % 7) {
    case 0: mode->ReadStatusTimerChunk(bytes); break;
    case 1: mode->ReadGuildEmblemChunk(bytes); break;
    case 2: mode->ReadActorChunk(bytes); break;
    case 3: mode->ReadGroundItemChunk(bytes); break;
    case 4: mode->ReadSkillObjectChunk(bytes); break;
    case 5: mode->ReadNpcTalkChunk(bytes); break;
    default:
      mode->m_checkRequests = true;
      mode->ApplyReplayEvent(bytes);
      break;
  }
  mode.reset();
  CheckAndEmptyFolder(folder);
  return 0;
}
