// Small forwards of the party and item packets: a member's news in the shorter form, one value of a
// member, a new-item mark that goes, and the destinations a warp may take.
#include <cstddef>
#include <cstdint>
#include <string>

#include "context/contextaccess.h"
#include "context/itemliststate.h"
#include "context/partymemberrecord.h"
#include "context/partyqueries.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/itemmarkstate.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/partymemberform.h"
#include "modes/game/partymembers.h"
#include "modes/game/windowtrace.h"
#include "network/packetids.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "windows/character/choosewarpwnd.h"

ItemMarkState ItemMarks;

namespace partyupdates {

// ---- A member's news, shorter form (0x0A43) ----

// This form carries no character id.
constexpr partylist::PartyMemberForm kShortForm{
    .account = 2,
    .character = partylist::kNoCharacterField,
    .role = 6,
    .job = 10,
    .level = 12,
    .offline = 18,
    .partyName = 19,
    .name = 43,
    .map = 67,
    .option1 = 83,
    .option2 = 84,
};

void HandlePartyMemberInfo2(CGameMode& mode, const PacketView& packet) {
  partylist::AddPartyMemberOfForm(mode, packet, kShortForm);
}

// ---- One value of a member (0x0AB2) ----

constexpr size_t kValueAccountAt = 2;
constexpr size_t kValueAt = 6;

void HandlePartyMemberValue(CGameMode&, const PacketView& packet) {
  const bool hasContext = HasClientContext();
  if (!hasContext) return;
  const uint32_t accountId = packet.U32(kValueAccountAt);
  CPartyMemberRecord member;
  ContextFindPartyMemberById(member, accountId);
  if (!member.m_isValid) return;
  ContextSetPartyMemberValue(accountId, packet.U8(kValueAt));
  ContextRefreshPartyWindows();
}

// ---- A new-item mark goes (0x0AA7) ----

constexpr size_t kMarkIndexAt = 2;

void HandleItemMarkClear(CGameMode&, const PacketView& packet) {
  ItemListState* context = ContextItemLists();
  if (!context) return;
  const int32_t index = packet.U16(kMarkIndexAt);
  context->ClearInventoryItemNew(index);
  ItemMarks.m_isItemChanged = 1;
  if (UIWindows* windows = InstanceUIWindows()) windows->RefreshItemWindows();
  context->ClearMerchantItemNew(index);
  context->RefreshCartWindow();
  context->ClearStorageItemNew(index);
  context->RefreshStorageWindow();
}

// ---- The warp's destinations (0x0ABE) ----

constexpr size_t kWarpListSkillAt = 4;
constexpr size_t kWarpListNamesAt = 6;
constexpr size_t kWarpListNameBytes = 16;
constexpr size_t kWarpListNameChars = 15;  // the 16th byte always ends the name

void TellWarpWindow(UIWindow* window, int message, const void* a1) {
  if (window) window->HandleMessage(nullptr, message, reinterpret_cast<intptr_t>(a1), 0, 0, 0);
}

void HandleWarpDestinationList(CGameMode&, const PacketView& packet) {
  if (UIWindows* windows = InstanceUIWindows()) windows->CloseWindowById(UIChooseWarpWnd::kWindowId);
  UIWindow* warp = OpenGameWindow(UIChooseWarpWnd::kWindowId);
  if (warp) warp->HandleMessage(nullptr, UIChooseWarpWnd::kMsgSkillId, packet.U16(kWarpListSkillAt), 0, 0, 0);
  const size_t count =
      packet.Length() > kWarpListNamesAt ? (packet.Length() - kWarpListNamesAt) / kWarpListNameBytes : 0;
  for (size_t i = 0; i < count; ++i) {
    const std::string name(packet.FixedText(kWarpListNamesAt + i * kWarpListNameBytes, kWarpListNameChars));
    if (!name.empty()) TellWarpWindow(warp, UIChooseWarpWnd::kMsgAddDestination, name.c_str());
  }
  TellWarpWindow(warp, UIChooseWarpWnd::kMsgAddDestination, UIChooseWarpWnd::kCancel);
}

}  // namespace partyupdates

REGISTER_PACKET_HANDLER(kPacketPartyMemberInfo2, partyupdates::HandlePartyMemberInfo2);
REGISTER_PACKET_HANDLER(kPacketPartyMemberValue, partyupdates::HandlePartyMemberValue);
REGISTER_PACKET_HANDLER(kPacketItemMarkClear, partyupdates::HandleItemMarkClear);
REGISTER_PACKET_HANDLER(kPacketWarpDestinationList, partyupdates::HandleWarpDestinationList);
