// What changes of actors after they appeared: a position fix (0x0088, 0x08CD), a target out of
// the player's reach (0x0139), a resurrection (0x0148) and the sounds the server starts, repeats
// and stops (0x01D3).
#include <cstdint>
#include <string>

#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "actors/player.h"
#include "context/clientcontext.h"
#include "context/ownplayervalues.h"
#include "core/file/confinedname.h"
#include "core/sound/soundmgr.h"
#include "modes/game/gamemode.h"
#include "modes/game/packets/actorlookup.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "world/world.h"

// Named apart: the unity build compiles the folder's files together.
namespace actorlooks {

using packetactors::FindActorOf;
using packetactors::IsOwnId;
using packetactors::Send;

// ---- 0x0088, 0x08CD ----
void PositionFix(CGameMode& mode, const PacketView& p, int32_t flag) {
  CGameActor* actor = FindActorOf(mode, p.U32(2));
  if (actor) actor->HandleMessage(nullptr, kActorMsgSlideToCell, p.I16(6), p.I16(8), 0, flag);
}

void HandlePositionFix(CGameMode& mode, const PacketView& p) { PositionFix(mode, p, 0); }
void HandlePositionFix2(CGameMode& mode, const PacketView& p) { PositionFix(mode, p, 1); }

// ---- 0x0139 ----
void HandleTargetOutOfRange(CGameMode& mode, const PacketView& p) {
  const uint32_t targetId = p.U32(2);
  OwnPlayer.attackRange = p.I16(14);
  CWorld* world = mode.GetWorld();
  if (!world) return;
  if (CGameActor* target = world->FindActor(static_cast<int32_t>(targetId))) {
    Send(target, kActorMsgPlaceAtCell, p.I16(6), p.I16(8));
  }
  // The player walks up to the target and attacks it again.
  Send(world->m_player, kActorMsgPlaceAtCell, p.I16(10), p.I16(12));
  Send(world->m_player, kActorMsgPlayerToggleAttack, static_cast<intptr_t>(targetId));
}

// ---- 0x0148 ----
void HandleResurrection(CGameMode& mode, const PacketView& p) {
  const uint32_t id = p.U32(2);
  CWorld* world = mode.GetWorld();
  if (!world) return;
  // The own id finds the player's character, which hears it once more as the player.
  Send(FindActorOf(mode, id), kActorMsgRevive);
  if (IsOwnId(id)) Send(world->m_player, kActorMsgRevive);
  CClientContext* context = InstanceCClientContext();
  if (!context) return;
  CPartyMemberRecord member;
  if (context->FindPartyMemberById(member, id).m_accountId != id) return;
  context->SetPartyMemberValue(id, 0);
  context->RefreshPartyWindows();
}

// ---- 0x01D3 ----
enum SoundAction : uint8_t { kPlayOnce = 0, kRepeat = 1, kStop = 2 };
constexpr size_t kWaveNameBytes = 24;
constexpr int kSoundFar = 250;
constexpr int kSoundNear = 40;
// A server that starts sounds without end neither fills the list nor plays one every frame.
constexpr size_t kMaxRepeatingSounds = 32;
constexpr uint32_t kMinRepeatMs = 100;

void PlayWave(const std::string& wave, float x, float z) {
  if (CSoundMgr* sound = InstanceCSoundMgr()) sound->PlaySound(wave.c_str(), x, 0, z, kSoundFar, kSoundNear, 1.0f);
}

void Repeat(CGameMode& mode, const std::string& wave, int32_t actorId, uint32_t interval) {
  if (interval < kMinRepeatMs) interval = kMinRepeatMs;
  const uint32_t next = timeGetTime() + interval;
  for (CGameMode::TimedSound& entry : mode.m_timedSounds) {
    if (entry.wave == wave && entry.actorId == actorId) {
      entry.interval = interval;
      entry.nextTime = next;
      return;
    }
  }
  if (mode.m_timedSounds.size() >= kMaxRepeatingSounds) {
    plat::LogWarning("the server repeats more than %zu sounds: \"%s\" is not kept", kMaxRepeatingSounds, wave.c_str());
    return;
  }
  mode.m_timedSounds.push_back({wave, actorId, interval, next});
}

void HandleServerSound(CGameMode& mode, const PacketView& p) {
  const std::string wave(p.FixedText(2, kWaveNameBytes));
  if (!AcceptConfinedName(wave, "wave")) return;
  const int32_t actorId = static_cast<int32_t>(p.U32(31));
  switch (p.U8(26)) {
    case kPlayOnce: {
      CWorld* world = mode.GetWorld();
      const CGameActor* actor = world ? world->FindActor(actorId) : nullptr;
      const CGameActor* player = world ? world->m_player : nullptr;
      if (actor && player) {
        PlayWave(wave, player->m_pos.x - actor->m_pos.x, player->m_pos.z - actor->m_pos.z);
      } else {
        PlayWave(wave, 0, 0);
      }
      break;
    }
    case kRepeat:
      Repeat(mode, wave, actorId, p.U32(27));
      PlayWave(wave, 0, 0);
      break;
    case kStop:
      for (auto it = mode.m_timedSounds.begin(); it != mode.m_timedSounds.end(); ++it) {
        if (it->wave == wave) {
          mode.m_timedSounds.erase(it);
          break;
        }
      }
      break;
    default: break;
  }
}

}  // namespace actorlooks

REGISTER_PACKET_HANDLER(kPacketPositionFix0088, actorlooks::HandlePositionFix);
REGISTER_PACKET_HANDLER(kPacketPositionFix08CD, actorlooks::HandlePositionFix2);
REGISTER_PACKET_HANDLER(kPacketTargetOutOfRange, actorlooks::HandleTargetOutOfRange);
REGISTER_PACKET_HANDLER(kPacketResurrection, actorlooks::HandleResurrection);
REGISTER_PACKET_HANDLER(kPacketServerSound, actorlooks::HandleServerSound);
