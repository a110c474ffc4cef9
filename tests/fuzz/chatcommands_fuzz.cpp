// Whatever a player types into the chat: each line of the input goes through the command parser and
// the game mode's chat input on a small world with a player, and the same lines, split at their first
// blank into a name and a number, go through the option script's registration. Every request a
// command posts with a text gets a readable, terminated text; nothing reads outside a line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "actors/player.h"
#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/shell/moderunner.h"
#include "fuzz_quiet.h"
#include "modes/game/gamemode.h"
#include "platform/clock.h"
#include "world/world.h"

namespace {

constexpr int kReqChatCommand = 42;

bool TakesText(int request) {
  for (int r : {58, 59, 62, 91, 92, 106, 112, 155, 156, 157, 158, 177, 178, 261, 267, 284, 315}) {
    if (r == request) return true;
  }
  return false;
}

// Runs the chat input again for request 42 (the presets) and reads every text handed over; other
// requests do nothing here.
class FuzzChatMode final : public CGameMode {
 public:
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    if (message == kReqChatCommand) {
      if (++depth < 4) HandleChatInput(static_cast<uint32_t>(a1), reinterpret_cast<const ChatCommandArgs*>(a2));
      --depth;
    } else if (TakesText(message) && a1) {
      noted += std::strlen(reinterpret_cast<const char*>(a1));
    }
    noted += message;
    return 0;
  }
  int depth = 0;
  size_t noted = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > (1u << 16)) return 0;
  static plat::FakeClock clock(1000);
  plat::SetClock(&clock);
  SilenceMessageBoxes();
  CModeRunner::Reset();
  CClientContext* context = InstanceCClientContext();
  const int32_t savedServer = ClientInfo.ServerType;
  ClientInfo.ServerType = (data[0] & 1) ? 3 : 0;
  context->BuildChatCommandTable();
  {
    FuzzChatMode mode;
    auto world = std::make_unique<CWorld>();
    auto* player = new CPlayer();
    player->m_gid = 1;
    player->m_state = (data[0] & 2) ? 6 : 0;
    world->m_objectList.push_back(player);
    world->m_player = player;
    mode.SetWorld(std::move(world));

    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    size_t from = 0;
    while (from <= text.size()) {
      size_t end = text.find('\n', from);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(from, end - from);
      from = end + 1;
      int32_t id = 0;
      ChatCommandArgs args;
      context->ParseChatCommand(line.c_str(), id, args);
      mode.HandleChatInput(static_cast<uint32_t>(id), &args);
      clock.Sleep(250);

      const size_t blank = line.find(' ');
      const std::string name = line.substr(0, blank);
      const int32_t value =
          blank == std::string::npos ? 1 : static_cast<int32_t>(std::strtol(line.c_str() + blank, nullptr, 10));
      CGameMode::RegisterChatCommandOption(name, value);
      const CGameMode::ChatCommandOption option = CGameMode::GetChatCommandOption(name);
      if (option.value && option.value.Width() != 1 && option.value.Width() != 4) __builtin_trap();
    }
  }
  context->m_chatCommandOptions.clear();
  ClientInfo.ServerType = savedServer;
  return 0;
}
