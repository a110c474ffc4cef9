// The older cast-start forms (0x013E, 0x07FB with its quiet flag), which hand their fields to the
// mode's cast, and the player's own recovery (0x013D with a 16-bit amount, 0x0A27 with 32 bits):
// the amount joins the stored HP or SP and shows as a number and an effect on the character.
#include <algorithm>
#include <cstdint>

#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "actors/player.h"
#include "context/playeroperations.h"
#include "context/playerstate.h"
#include "context/snapshotstate.h"
#include "core/saturating.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "world/world.h"

// Named apart: the unity build compiles the folder's files together.
namespace castnotify {

constexpr int16_t kRecoveryHp = 5;
constexpr int16_t kRecoverySp = 7;
constexpr uint32_t kHpNumberColour = 0xFF00FF00;
constexpr uint32_t kSpNumberColour = 0xFF0000FF;
constexpr int32_t kRecoveryNumberKind = 114;
constexpr int32_t kHpRecoveryEffect = 331;
constexpr int32_t kSpRecoveryEffect = 332;

void HandleSkillCastNotify(CGameMode& mode, const PacketView& p) {
  GameModeStartSkillCast(mode, p.U32(2), p.U32(6), p.U16(10), p.U16(12), p.U16(14), static_cast<int32_t>(p.U32(16)),
                         static_cast<int32_t>(p.U32(20)), 0, 0);
}

void HandleSkillCastNotifyQuiet(CGameMode& mode, const PacketView& p) {
  GameModeStartSkillCast(mode, p.U32(2), p.U32(6), p.U16(10), p.U16(12), p.U16(14), static_cast<int32_t>(p.U32(16)),
                         static_cast<int32_t>(p.U32(20)), p.U8(24), 0);
}

void Recover(CGameMode& mode, int16_t type, int32_t amount) {
  PlayerState* context = ContextPlayer();
  SnapshotValues* snapshot = ContextSnapshot();
  if (!context || (type != kRecoveryHp && type != kRecoverySp)) return;
  int32_t& stored = type == kRecoveryHp ? context->m_hp : snapshot->m_sp;
  // A long run of large amounts neither wraps nor turns the value negative.
  const int32_t now = std::max(AddSaturated(stored, amount), 0);
  if (now != stored) {
    stored = now;
    ContextRefreshVitalsDisplay();
  }
  CWorld* world = GameModeWorld(mode);
  CGameActor* player = world ? world->m_player : nullptr;
  if (!player) return;
  const bool hp = type == kRecoveryHp;
  player->HandleMessage(nullptr, kActorMsgShowNumber, amount, hp ? kHpNumberColour : kSpNumberColour,
                        kRecoveryNumberKind, 0);
  player->LaunchEffect(hp ? kHpRecoveryEffect : kSpRecoveryEffect, CVec3(), 0.0f);
}

void HandlePlayerRecovery(CGameMode& mode, const PacketView& p) { Recover(mode, p.I16(2), p.I16(4)); }

void HandlePlayerRecovery32(CGameMode& mode, const PacketView& p) { Recover(mode, p.I16(2), p.I32(4)); }

}  // namespace castnotify

REGISTER_PACKET_HANDLER(kPacketSkillCastNotify, castnotify::HandleSkillCastNotify);
REGISTER_PACKET_HANDLER(kPacketSkillCastNotifyQuiet, castnotify::HandleSkillCastNotifyQuiet);
REGISTER_PACKET_HANDLER(kPacketPlayerRecovery, castnotify::HandlePlayerRecovery);
REGISTER_PACKET_HANDLER(kPacketPlayerRecovery32, castnotify::HandlePlayerRecovery32);
