// Characters and travel: the party list in its older form, the airship's map change, the skill
// targeting the server starts, the player's title, the guild marks of the castles (one pair or the
// whole list), a navigation the server starts by a link, and the experience the player gained or
// lost.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "actors/actornamecardholder.h"
#include "context/achievementprogress.h"
#include "context/guildinfo.h"
#include "context/playeroperations.h"
#include "context/playerstate.h"
#include "context/socialstate.h"
#include "context/windownotices.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/chatnoticeline.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/mapchange.h"
#include "modes/game/packets/partymemberform.h"
#include "modes/game/partymembers.h"
#include "modes/game/skilltargetingstate.h"
#include "navigation/navimgr.h"
#include "network/packetids.h"
#include "ui/windowids.h"
#include "windows/character/dialogparts.h"

namespace characters {

// ---- 0x0A44: the party list, older form ----

constexpr size_t kOldPartyNameAt = 4;
constexpr size_t kOldPartyNameBytes = 24;
constexpr partylist::PartyListForm kOldListForm{
    .entriesAt = 28,
    .entryBytes = 50,
    .account = 0,
    .character = partylist::kNoCharacterField,
    .name = 4,
    .map = 28,
    .role = 44,
    .offline = 45,
    .job = 46,
    .level = 48,
};

void HandlePartyListOld(CGameMode& mode, const PacketView& packet) {
  RebuildPartyList(mode, packet.FixedText(kOldPartyNameAt, kOldPartyNameBytes),
                   partylist::ReadPartyListEntries(packet, kOldListForm));
}

// ---- 0x0A4B: the airship's map change on the same server ----

constexpr size_t kAirshipMapAt = 2;
constexpr size_t kAirshipMapBytes = 16;
constexpr size_t kAirshipXAt = 18;
constexpr size_t kAirshipYAt = 20;
constexpr size_t kMapChangeBytes = 22;  // 0x0091

void HandleAirshipMapChange(CGameMode& mode, const PacketView& packet) {
  CharacterDialogs.airplaneLoading = 1;
  uint8_t record[kMapChangeBytes] = {};
  record[0] = static_cast<uint8_t>(kPacketMapChange & 0xFF);
  record[1] = static_cast<uint8_t>(kPacketMapChange >> 8);
  const std::string_view name = packet.FixedText(kAirshipMapAt, kAirshipMapBytes);
  for (size_t i = 0; i < name.size(); ++i) record[kAirshipMapAt + i] = static_cast<uint8_t>(name[i]);
  for (size_t at : {kAirshipXAt, kAirshipYAt}) {
    const uint16_t v = packet.U16(at);
    record[at] = static_cast<uint8_t>(v & 0xFF);
    record[at + 1] = static_cast<uint8_t>(v >> 8);
  }
  HandleMapChange(mode, PacketView(record, sizeof record));
}

// ---- 0x019E, 0x01E4, 0x01F8, 0x08B4: the server asks for a target ----

constexpr int32_t kTargetingActor = 2;

struct ServerTargeting {
  uint16_t packetId;
  int32_t skillId;
  int32_t level;
};
constexpr ServerTargeting kServerTargetings[] = {
    {kPacketTargetMode10000, 10000, 5},
    {kPacketTargetMode20000, 20000, 5},
    {kPacketTargetMode20001, 20001, 5},
    {kPacketTargetMode40000, 40000, 1},
};

void HandleTargetMode(CGameMode& mode, const PacketView& packet) {
  for (const ServerTargeting& t : kServerTargetings) {
    if (t.packetId != packet.Id()) continue;
    GameModeTargeting(mode).m_targetingMode = kTargetingActor;
    GameModeTargeting(mode).m_targetingSkillId = t.skillId;
    GameModeTargeting(mode).m_targetingSkillLevel = t.level;
    GameModeTargeting(mode).m_targetingSkillRange = 0;
  }
}

// ---- 0x0A2F: the player's title changed ----

constexpr size_t kTitleResultAt = 2;
constexpr size_t kTitleIdAt = 3;
constexpr uint8_t kTitleChanged = 0;

void HandleTitleChanged(CGameMode& mode, const PacketView& packet) {
  if (packet.U8(kTitleResultAt) != kTitleChanged) return;
  const PlayerState* context = ContextPlayer();
  AchievementProgress* achievements = ContextAchievements();
  if (!context || !achievements) return;
  achievements->m_titleId = packet.I32(kTitleIdAt);
  GameModeNameCards(mode).SetTitleText(context->m_accountId, ContextGetTitleString(achievements->m_titleId));
  IContextWindowNotices& windows = ContextWindowNotices();
  if (windows.IsWindowOpen(kWindowIdEquip)) windows.Tell(kWindowIdEquip, kWndMsgRefresh, 0);
}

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
  navi->StartNaviByLink({std::string(packet.FixedText(kNaviMapAt, kNaviMapBytes)), packet.U8(kNaviKindAt),
                         static_cast<uint8_t>(NaviOptionBits(packet.U8(kNaviDigitsAt))), packet.U8(kNaviLinkAt),
                         packet.U16(kNaviTargetsAt), packet.U16(kNaviTargetsAt + 2), packet.U16(kNaviTargetsAt + 4)});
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

REGISTER_PACKET_HANDLER(kPacketPartyListOld, characters::HandlePartyListOld);
REGISTER_PACKET_HANDLER(kPacketAirshipMapChange, characters::HandleAirshipMapChange);
REGISTER_PACKET_HANDLER(kPacketTargetMode10000, characters::HandleTargetMode);
REGISTER_PACKET_HANDLER(kPacketTargetMode20000, characters::HandleTargetMode);
REGISTER_PACKET_HANDLER(kPacketTargetMode20001, characters::HandleTargetMode);
REGISTER_PACKET_HANDLER(kPacketTargetMode40000, characters::HandleTargetMode);
REGISTER_PACKET_HANDLER(kPacketTitleChanged, characters::HandleTitleChanged);
REGISTER_PACKET_HANDLER(kPacketGuildMarkPair, characters::HandleGuildMarkPair);
REGISTER_PACKET_HANDLER(kPacketGuildMarkList, characters::HandleGuildMarkList);
REGISTER_PACKET_HANDLER(kPacketNavigationStart, characters::HandleNavigationStart);
REGISTER_PACKET_HANDLER(kPacketExperienceGained, characters::HandleExperienceGained);
