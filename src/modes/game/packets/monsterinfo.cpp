// The server's answer about a monster the player asked after: every answer gets a window of its
// own (the manager keeps none of them), which copies the record from the packet.
#include <span>

#include "core/shell/messagenumbers.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "ui/uiwindows.h"
#include "windows/character/uimonsterinfownd.h"

namespace {

void HandleMonsterInfo(CGameMode&, const PacketView& packet) {
  const std::span<const uint8_t> record = packet.Bytes(0, UIMonsterInfoWnd::kRecordBytes);
  if (record.empty()) return;
  UIWindows* windows = InstanceUIWindows();
  UIWindow* window = windows ? windows->CreateWindowById(UIMonsterInfoWnd::kWindowId) : nullptr;
  if (window)
    window->HandleMessage(nullptr, UIMonsterInfoWnd::kMsgRecord, reinterpret_cast<intptr_t>(record.data()), 0, 0, 0);
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketMonsterInfo, HandleMonsterInfo);
