// Characters and travel: the guild marks of the castles (one pair or the whole list) and a
// navigation the server starts by a link.
#include <cstddef>
#include <cstdint>
#include <string>

#include "context/guildinfo.h"
#include "context/socialstate.h"
#include "context/windownotices.h"
#include "core/shell/messagenumbers.h"
#include "modes/game/packets/dispatcher.h"
#include "navigation/navimgr.h"
#include "network/packetids.h"
#include "ui/windowids.h"

namespace characters {

// ---- 0x0B2B, 0x0B27: guild marks ----

constexpr size_t kMarkPairMarkAt = 2;
constexpr size_t kMarkPairFirstAt = 3;
constexpr size_t kMarkPairSecondAt = 7;
constexpr size_t kMarkListAt = 4;

bool IsOwnGuild(int32_t guildId) {
  const SocialState* social = ContextSocial();
  return social && social->m_guildId != 0 && social->m_guildId == guildId;
}

void HandleGuildMarkPair(CGameMode&, const PacketView& packet) {
  const int32_t mark = packet.U8(kMarkPairMarkAt);
  if (IsOwnGuild(packet.I32(kMarkPairFirstAt))) {
    GuildInfo.RemoveMarkedId(mark);
  } else if (!IsOwnGuild(packet.I32(kMarkPairSecondAt))) {
    GuildInfo.AddMarkedId(mark);
  }
  IContextWindowNotices& windows = ContextWindowNotices();
  if (windows.IsWindowOpen(kWindowIdGuildFirst)) windows.Tell(kWindowIdGuildFirst, kWndMsgRefresh, 0);
}

void HandleGuildMarkList(CGameMode&, const PacketView& packet) {
  GuildInfo.ClearMarkedIds();
  for (size_t at = kMarkListAt; at < packet.Length(); ++at) GuildInfo.AddMarkedId(packet.U8(at));
}

// ---- 0x08E2: a navigation by link ----

constexpr size_t kNaviKindAt = 2;
constexpr size_t kNaviDigitsAt = 3;
constexpr size_t kNaviLinkAt = 4;
constexpr size_t kNaviMapAt = 5;
constexpr size_t kNaviMapBytes = 16;
constexpr size_t kNaviTargetsAt = 21;

// The option digits read as three decimal flags, hundreds first: 101 is bits 1 and 4.
int32_t NaviOptionBits(int32_t digits) {
  int32_t bits = 0;
  if (digits >= 100) {
    bits |= 1;
    digits -= 100;
  }
  if (digits >= 10) {
    bits |= 2;
    digits -= 10;
  }
  if (digits >= 1) bits |= 4;
  return bits;
}

void HandleNavigationStart(CGameMode&, const PacketView& packet) {
  CNaviMgr* navi = InstanceCNaviMgr();
  if (!navi) return;
  navi->StartNaviByLink(std::string(packet.FixedText(kNaviMapAt, kNaviMapBytes)), packet.U8(kNaviKindAt),
                        NaviOptionBits(packet.U8(kNaviDigitsAt)), packet.U8(kNaviLinkAt), packet.U16(kNaviTargetsAt),
                        packet.U16(kNaviTargetsAt + 2), packet.U16(kNaviTargetsAt + 4));
}

}  // namespace characters

REGISTER_PACKET_HANDLER(kPacketGuildMarkPair, characters::HandleGuildMarkPair);
REGISTER_PACKET_HANDLER(kPacketGuildMarkList, characters::HandleGuildMarkList);
REGISTER_PACKET_HANDLER(kPacketNavigationStart, characters::HandleNavigationStart);
