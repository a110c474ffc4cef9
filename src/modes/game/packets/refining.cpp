// The refining window's material list for the item put in (0x0AA2): told to the window while it is
// open.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "windows/item/refiningwnd.h"

namespace refining {

constexpr size_t kRefineIndexAt = 4;
constexpr size_t kBlessingAt = 6;
constexpr size_t kMaterialsAt = 7;
constexpr size_t kMaterialChanceAt = 4;
constexpr size_t kMaterialCostAt = 5;

void HandleRefineMaterials(CGameMode&, const PacketView& packet) {
  UIWindows* windows = InstanceUIWindows();
  auto* window = windows ? dynamic_cast<UIRefiningWnd*>(windows->FindWindowById(kWindowIdRefining)) : nullptr;
  if (!window) return;
  // The count comes from the bytes that arrived; a partial last entry is left out.
  std::vector<RefiningMaterial> entries;
  for (size_t at = kMaterialsAt; at + RefiningMaterial::kBytes <= packet.Length(); at += RefiningMaterial::kBytes) {
    entries.push_back({packet.U32(at), packet.U8(at + kMaterialChanceAt), packet.U32(at + kMaterialCostAt)});
  }
  window->SetMaterialList(packet.I16(kRefineIndexAt), entries, packet.U8(kBlessingAt));
}

}  // namespace refining

REGISTER_PACKET_HANDLER(kPacketRefineMaterials, refining::HandleRefineMaterials);
