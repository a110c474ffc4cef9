// Whatever a player types into the chat: each line of the input goes through the command parser and
// the game mode's chat input on a small world with a player, and the requests the commands post run
// as they do in the client. Every packet that reaches the connection is read back on the server's
// side of a local socket and must be framed to its length in the packet length table (a known id;
// a fixed id at its table length, a variable one at least its minimum), and each line's packets end
// where a packet ends. The same lines, split at their first blank into a name and a number, go
// through the option script's registration and read-back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "actors/player.h"
#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/lebytes.h"
#include "core/shell/moderunner.h"
#include "fuzz_quiet.h"
#include "modes/game/gamemode.h"
#include "network/connection.h"
#include "network/packetlengthtable.h"
#include "platform/clock.h"
#include "platform/socket.h"
#include "ui/uiwindowmgr.h"
#include "world/world.h"

namespace {

constexpr int kFuzzChatCommandRequest = 42;
constexpr int kFuzzPresetDepth = 4;
constexpr int kFuzzAcceptWaitMs = 2000;
constexpr uint32_t kFuzzFramePlayerId = 2000001;

// The server's end of the client's connection.
class SentPacketFraming {
 public:
  // Listens on the loopback address, connects the client's connection there and takes the other
  // end; false when the system gives no socket.
  bool Open() {
    m_peer.Close();
    m_pending.clear();
    if (!m_listener.Listen("127.0.0.1", 0)) return false;
    ServerAddress address;
    std::strcpy(address.ip, "127.0.0.1");
    address.port = m_listener.LocalPort();
    CKesConnection* connection = InstanceCKesConnection();
    if (!connection || !connection->Connect(address)) return false;
    if (!m_listener.Accept(m_peer, kFuzzAcceptWaitMs)) return false;
    if (m_peer.WaitWritable(kFuzzAcceptWaitMs) != plat::SocketReady::Ready) return false;
    connection->Poll();
    return true;
  }

  // Everything sent so far: whole packets framed and dropped. A line's packets end where a packet
  // ends: a packet cut short is waited for a while (the loopback may deliver late) and then ends
  // the run.
  void CheckLine() {
    if (CKesConnection* connection = InstanceCKesConnection()) connection->Poll();
    for (int wait = 0; wait < kFuzzLateTries; ++wait) {
      Receive();
      Frame();
      if (m_pending.empty()) return;
      m_peer.WaitReadable(kFuzzLateWaitMs);
    }
    __builtin_trap();
  }

 private:
  static constexpr int kFuzzLateTries = 20;
  static constexpr int kFuzzLateWaitMs = 50;

  void Receive() {
    uint8_t chunk[4096];
    for (;;) {
      const plat::SocketResult got = m_peer.Recv(chunk, sizeof(chunk));
      if (got.status != plat::SocketStatus::Ok || got.bytes == 0) return;
      m_pending.insert(m_pending.end(), chunk, chunk + got.bytes);
    }
  }

  void Frame() {
    size_t at = 0;
    while (m_pending.size() - at >= 2) {
      const size_t length = FramedLength(m_pending.data() + at, m_pending.size() - at);
      if (length == 0) break;
      at += length;
    }
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(at));
  }

 private:
  // The length of the packet at the front, 0 while it is incomplete; a packet that breaks the
  // table ends the run.
  static size_t FramedLength(const uint8_t* bytes, size_t available) {
    const int id = LoadLE16(bytes);
    const auto [kind, length] = InstanceCPacketLengthTable()->Lookup(id);
    if (kind == CPacketLengthTable::kUnknown) __builtin_trap();
    if (kind == CPacketLengthTable::kFixed) {
      const size_t fixed = static_cast<size_t>(PacketLengthOfId(id));
      return available < fixed ? 0 : fixed;
    }
    if (available < 4) return 0;
    const size_t carried = LoadLE16(bytes + 2);
    if (carried < 4 || carried < static_cast<size_t>(length)) __builtin_trap();
    return available < carried ? 0 : carried;
  }

  plat::TcpSocket m_listener;
  plat::TcpSocket m_peer;
  std::vector<uint8_t> m_pending;
};

// Runs the chat input again for request 42 (the presets, a bounded depth) and every other request
// as the game mode does.
class FuzzChatMode final : public CGameMode {
 public:
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    if (message != kFuzzChatCommandRequest) return CGameMode::HandleMessage(message, a1, a2, a3, a4);
    if (++m_depth < kFuzzPresetDepth)
      HandleChatInput(static_cast<uint32_t>(a1), reinterpret_cast<const ChatCommandArgs*>(a2));
    --m_depth;
    return 0;
  }

 private:
  int m_depth = 0;
};

SentPacketFraming* Framing() {
  static SentPacketFraming* framing = [] {
    // "/web" with an address opens it with a program that does nothing.
    setenv("KESTRUNE_BROWSER", "true", 1);
    return new SentPacketFraming();
  }();
  return framing;
}

void RunLine(FuzzChatMode& mode, CClientContext& context, const std::string& line) {
  int32_t id = 0;
  ChatCommandArgs args;
  context.ParseChatCommand(line.c_str(), id, args);
  mode.HandleChatInput(static_cast<uint32_t>(id), &args);
  Framing()->CheckLine();

  const size_t blank = line.find(' ');
  const std::string name = line.substr(0, blank);
  const int32_t value =
      blank == std::string::npos ? 1 : static_cast<int32_t>(std::strtol(line.c_str() + blank, nullptr, 10));
  CGameMode::RegisterChatCommandOption(name, value);
  const CGameMode::ChatCommandOption option = CGameMode::GetChatCommandOption(name);
  if (option.value && option.value.Width() != 1 && option.value.Width() != 4) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > (1u << 16)) return 0;
  static plat::FakeClock clock(1000);
  plat::SetClock(&clock);
  SilenceMessageBoxes();
  // A request may have closed or held the connection: each input starts on an open one.
  CKesConnection* connection = InstanceCKesConnection();
  connection->SetHold(false);
  if (!connection->IsConnected() && !Framing()->Open()) std::abort();
  CModeRunner::Reset();
  CClientContext* context = InstanceCClientContext();
  context->m_accountId = kFuzzFramePlayerId;
  const int32_t savedServer = ClientInfo.ServerType;
  ClientInfo.ServerType = (data[0] & 1) ? 3 : 0;
  context->BuildChatCommandTable();
  {
    FuzzChatMode mode;
    auto world = std::make_unique<CWorld>();
    auto* player = new CPlayer();
    player->m_gid = static_cast<int32_t>(kFuzzFramePlayerId);
    player->m_state = (data[0] & 2) ? 6 : 0;
    world->m_objectList.push_back(player);
    world->m_player = player;
    mode.SetWorld(std::move(world));

    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    size_t from = 0;
    while (from <= text.size()) {
      size_t end = text.find('\n', from);
      if (end == std::string::npos) end = text.size();
      RunLine(mode, *context, text.substr(from, end - from));
      from = end + 1;
      clock.Sleep(250);
    }
  }
  // The windows the commands opened go with the input; the chat window stays (it keeps a bounded
  // number of lines), so that it is not made again for every input.
  InstanceUIWindowMgr()->RemoveAllWindowsExceptChat();
  context->m_chatCommandOptions.clear();
  context->m_chatSwitches.Reset();
  ClientInfo.ServerType = savedServer;
  return 0;
}
