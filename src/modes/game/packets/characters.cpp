// Characters and travel: the guild marks of the castles (one pair or the whole list), a
// navigation the server starts by a link, and the experience the player gained or lost.
#include <cstddef>
#include <cstdint>
#include <string>

#include "context/guildinfo.h"
#include "context/playerstate.h"
#include "context/socialstate.h"
#include "context/windownotices.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/game/packets/chatnoticeline.h"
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

// ---- 0x0ACC: experience gained ----

constexpr size_t kGainedActorAt = 2;
constexpr size_t kGainedAmountAt = 6;
constexpr size_t kGainedKindAt = 14;
constexpr size_t kGainedSourceAt = 16;
constexpr int16_t kBaseExperience = 1;
constexpr int16_t kJobExperience = 2;
constexpr int kMsgBaseExperience = 3220;
constexpr int kMsgJobExperience = 3227;
constexpr int kMsgGained = 1615;
constexpr int kMsgLost = 1616;
constexpr int16_t kSourceOfPurple = 1;
constexpr uint32_t kPurpleColour = 0xBE58BE;
constexpr uint32_t kExperienceColour = 0xFFFF;
constexpr intptr_t kExperienceLineKind = 17;

void HandleExperienceGained(CGameMode&, const PacketView& packet) {
  const PlayerState* context = ContextPlayer();
  const int64_t amount =
      static_cast<int64_t>(uint64_t{packet.U32(kGainedAmountAt)} | uint64_t{packet.U32(kGainedAmountAt + 4)} << 32);
  if (!context || packet.U32(kGainedActorAt) != context->m_accountId || amount == 0) return;
  const int16_t kind = packet.I16(kGainedKindAt);
  std::string text;
  if (kind == kBaseExperience || kind == kJobExperience) {
    text = FormatMessageText(GetMsgString(kind == kBaseExperience ? kMsgBaseExperience : kMsgJobExperience), {amount});
  }
  text += GetMsgString(amount < 0 ? kMsgLost : kMsgGained);
  ChatNoticeLine(text, packet.I16(kGainedSourceAt) == kSourceOfPurple ? kPurpleColour : kExperienceColour,
                 kExperienceLineKind);
}

}  // namespace characters

REGISTER_PACKET_HANDLER(kPacketGuildMarkPair, characters::HandleGuildMarkPair);
REGISTER_PACKET_HANDLER(kPacketGuildMarkList, characters::HandleGuildMarkList);
REGISTER_PACKET_HANDLER(kPacketNavigationStart, characters::HandleNavigationStart);
REGISTER_PACKET_HANDLER(kPacketExperienceGained, characters::HandleExperienceGained);
