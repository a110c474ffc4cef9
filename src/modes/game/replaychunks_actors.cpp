// The actors' snapshot chunk: each actor of the world (the local player is not among them) as the
// image of the appearance packet that shows it as it is now, then the signs and the timed bar over
// it as the images of their own packets. Playback hands every image to its packet's handler, which
// rebuilds the actor as if the server had sent it.
#include <cmath>
#include <string>
#include <vector>

#include "actors/actorstates.h"
#include "actors/actortime.h"
#include "actors/pc.h"
#include "core/lebytes.h"
#include "core/taggedrecord.h"
#include "modes/game/gamemode.h"
#include "modes/game/gamemodereplay.h"
#include "modes/game/packets/packedmoves.h"
#include "network/packetids.h"
#include "ui/controls/gage.h"
#include "ui/controls/signs.h"
#include "windows/social/guildmgr.h"
#include "world/world.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The fixed parts of the two images; the actor's name follows them.
constexpr uint16_t kMovingImageFixed = 90;
constexpr uint16_t kStandingImageFixed = 84;
constexpr size_t kShopTitleBytes = 80;

void PutActorRecord(Bytes& chunk, uint16_t tag, const Bytes& payload) {
  AppendTaggedRecord(chunk, tag, payload.data(), static_cast<uint32_t>(payload.size()));
}

// A cell of a path point: 0 and sub-cell 0 at or below 0, else the rounded cell and the
// sixteenths it lies past it.
void PathPointCell(float f, int32_t& cell, int32_t& sub) {
  if (f <= 0.0f) {
    cell = sub = 0;
    return;
  }
  const float shifted = f + 0.5f;
  cell = static_cast<int32_t>(std::trunc(shifted));
  sub = static_cast<int32_t>(std::trunc((shifted - static_cast<float>(cell)) * 16.0f));
}

// The 6-byte move field from where the actor is now on its path to where it walks.
void PutMoveField(LEWriter& w, const CGameActor& actor) {
  CCellPath path = actor.m_path;
  float fx = static_cast<float>(actor.m_cellX), fy = static_cast<float>(actor.m_cellY);
  int32_t direction = 0;
  path.ResetCursor();
  path.GetTimedPathPoint(ActorServerNow(), fx, fy, direction);
  int32_t x0 = 0, y0 = 0, s0 = 0, s1 = 0;
  PathPointCell(fx, x0, s0);
  PathPointCell(fy, y0, s1);
  const int32_t x1 = actor.m_cellX, y1 = actor.m_cellY;
  w.U8(static_cast<uint8_t>(x0 >> 2));
  w.U8(static_cast<uint8_t>((x0 << 6) | ((y0 >> 4) & 0x3F)));
  w.U8(static_cast<uint8_t>((y0 << 4) | ((x1 >> 6) & 0x0F)));
  w.U8(static_cast<uint8_t>((x1 << 2) | ((y1 >> 8) & 0x03)));
  w.U8(static_cast<uint8_t>(y1 & 0xFF));
  w.U8(static_cast<uint8_t>((s0 << 4) | (s1 & 0x0F)));
}

// The direction of the standing field: eight steps of 45 degrees from the actor's angle.
int32_t StandingDirection(float angle) { return ((static_cast<int32_t>(std::trunc(angle)) + 180) / 45) % 8; }

// A title cut to the sign packets' 80 bytes and zero-padded.
void PutShopTitle(LEWriter& w, const std::string& title) {
  const size_t n = title.size() < kShopTitleBytes ? title.size() : kShopTitleBytes;
  w.Bytes(title.data(), n);
  w.Zeros(kShopTitleBytes - n);
}

Bytes ChatRoomSignImage(const CGameActor& actor, const UIChatRoomTitle& sign) {
  Bytes out;
  LEWriter w(out);
  const std::string& title = sign.m_room.title;
  const size_t fixed = 17;
  const size_t n = title.size() < 0xFFFF - fixed ? title.size() : 0xFFFF - fixed;
  w.U16(kPacketRoomSign);
  w.U16(static_cast<uint16_t>(fixed + n));
  w.I32(actor.m_gid);
  w.I32(sign.m_room.roomId);
  w.U16(static_cast<uint16_t>(sign.m_room.limit));
  w.U16(static_cast<uint16_t>(sign.m_room.users));
  w.U8(static_cast<uint8_t>(sign.m_room.type));
  w.Bytes(title.data(), n);
  return out;
}

Bytes ShopSignImage(uint16_t id, const CGameActor& actor, const UIMerchantShopTitle& sign) {
  Bytes out;
  LEWriter w(out);
  w.U16(id);
  w.I32(actor.m_gid);
  PutShopTitle(w, sign.ShownText());
  return out;
}

Bytes TimedBarImage(const CGameActor& actor) {
  Bytes out;
  LEWriter w(out);
  w.U16(kPacketPlayerGauge);
  w.U32(0);
  w.U32((actor.m_castEndTime - actor.m_castStartTime) / 1000);
  return out;
}

}  // namespace

std::vector<uint8_t> CGameMode::BuildActorImage(const CGameActor& actor, uint16_t packetId) {
  const bool moving = packetId == kPacketActorMovingNamed4;
  if (!moving && packetId != kPacketActorStandingNamed4) return {};
  // The character's own values; other actors carry 0 there.
  const auto* pc = actor.m_objectType == 0 ? dynamic_cast<const CPc*>(&actor) : nullptr;
  const auto pcValue = [pc](int32_t CPc::*field) { return pc ? pc->*field : 0; };
  const std::string name = m_nameCards.GetName(static_cast<uint32_t>(actor.m_gid));
  const uint16_t fixed = moving ? kMovingImageFixed : kStandingImageFixed;
  const size_t nameBytes = name.size() < 0xFFFFu - fixed ? name.size() : 0xFFFFu - fixed;
  const int32_t guildId = actor.GetGuildId();
  const CGuildMgr* guilds = InstanceCGuildMgr();

  Bytes out;
  out.reserve(fixed + nameBytes);
  LEWriter w(out);
  w.U16(packetId);
  w.U16(static_cast<uint16_t>(fixed + nameBytes));
  w.U8(actor.m_objectType);
  w.I32(actor.m_gid);
  w.I32(pcValue(&CPc::m_stateWord));
  w.U16(static_cast<uint16_t>(actor.m_walkSpeed));
  w.U16(static_cast<uint16_t>(actor.m_bodyState));
  w.U16(static_cast<uint16_t>(actor.m_healthState));
  w.U32(actor.m_option);
  w.U16(static_cast<uint16_t>(actor.GetSpriteJob()));
  w.U16(static_cast<uint16_t>(actor.m_entryHead));
  // The weapon and shield pair as one sign-extended 64-bit value.
  const auto weapon = static_cast<int64_t>(pcValue(&CPc::m_pcValue40));
  w.U32(static_cast<uint32_t>(static_cast<uint64_t>(weapon)));
  w.U32(static_cast<uint32_t>(static_cast<uint64_t>(weapon) >> 32));
  // The three headgear where the handlers read them: lower, then (after the move's start time in
  // the moving image) middle and upper.
  w.U16(static_cast<uint16_t>(pcValue(&CPc::m_accessoryBottom)));
  if (moving) w.U32(actor.m_moveStartTime);
  w.U16(static_cast<uint16_t>(pcValue(&CPc::m_accessoryMid)));
  w.U16(static_cast<uint16_t>(pcValue(&CPc::m_accessoryTop)));
  w.U16(static_cast<uint16_t>(pcValue(&CPc::m_headPalette)));
  w.U16(static_cast<uint16_t>(actor.m_bodyPalette));
  w.U16(static_cast<uint16_t>(pcValue(&CPc::m_headDir)));
  w.U16(static_cast<uint16_t>(pcValue(&CPc::m_robe)));
  w.I32(guildId);
  w.U16(static_cast<uint16_t>(guilds ? guilds->GetEmblemVersion(guildId) : 0));
  w.U16(static_cast<uint16_t>(pcValue(&CPc::m_pcValue39)));
  w.I32(pcValue(&CPc::m_pcValue40));
  w.U8(actor.m_honorValue != 0 ? 1 : 0);
  w.U8(static_cast<uint8_t>(actor.m_sex));
  if (moving) {
    PutMoveField(w, actor);
  } else {
    const auto cell = EncodePackedCell(actor.m_cellX, actor.m_cellY, StandingDirection(actor.m_direction));
    w.Bytes(cell.data(), cell.size());
  }
  w.U8(static_cast<uint8_t>(actor.m_areaWidth));
  w.U8(static_cast<uint8_t>(actor.m_areaHeight));
  // The stance byte of the standing image: 1 for a dead actor, 2 for a sitting one.
  if (!moving) w.U8(actor.m_state == kActorStateDead ? 1 : actor.m_state == kActorStateSit ? 2 : 0);
  w.U16(static_cast<uint16_t>(actor.m_level));
  w.U16(static_cast<uint16_t>(actor.m_titleStyle));
  // The health gauge's maximum and current values as its window under the actor shows them; 0
  // without one.
  const auto* gauge = dynamic_cast<const UIMonsterGage*>(actor.m_gauge);
  w.I32(gauge ? gauge->m_bar1Max : 0);
  w.I32(gauge ? gauge->m_bar1Current : 0);
  w.U8(actor.m_gaugeFlag);
  w.U16(static_cast<uint16_t>(pcValue(&CPc::m_costume)));
  w.Bytes(name.data(), nameBytes);
  return out;
}

std::vector<uint8_t> CGameMode::WriteActorChunk() {
  Bytes chunk;
  PutActorRecord(chunk, gamereplay::kChunk14Open, {});
  if (m_world) {
    for (const CGameActor* actor : m_world->m_actorList) {
      if (!actor) continue;
      const bool walking = actor->m_state == kActorStateWalk;
      PutActorRecord(chunk, walking ? gamereplay::kRecordMovingActor : gamereplay::kRecordStandingActor,
                     BuildActorImage(*actor, walking ? kPacketActorMovingNamed4 : kPacketActorStandingNamed4));
      if (const auto* room = dynamic_cast<const UIChatRoomTitle*>(actor->m_titleWnd1)) {
        PutActorRecord(chunk, gamereplay::kRecordChatRoomSign, ChatRoomSignImage(*actor, *room));
      }
      if (const auto* shop = dynamic_cast<const UIMerchantShopTitle*>(actor->m_titleWnd2)) {
        PutActorRecord(chunk, gamereplay::kRecordVendingSign, ShopSignImage(kPacketShopSign, *actor, *shop));
      }
      if (actor->m_timedBar) PutActorRecord(chunk, gamereplay::kRecordTimedBar, TimedBarImage(*actor));
      if (const auto* shop = dynamic_cast<const UIMerchantShopTitle*>(actor->m_titleWnd3)) {
        PutActorRecord(chunk, gamereplay::kRecordBuyingSign, ShopSignImage(kPacketBuyingStoreTitle, *actor, *shop));
      }
    }
  }
  PutActorRecord(chunk, static_cast<uint16_t>(gamereplay::kChunk14Open + 1), {});
  return chunk;
}
