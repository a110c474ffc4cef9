// The steps every frame-script family shares: sound cues, following the master, the camera shake.
#include "actors/actorhooks.h"
#include "actors/player.h"
#include "core/shell/gamerequestids.h"
#include "core/sound/soundmgr.h"
#include "effects/scripted/keseffect.h"
#include "platform/log.h"
#include "world/world.h"

namespace {

constexpr int kCueFar = 250;
constexpr int kCueNear = 40;
constexpr float kCueVolume = 1.0f;

void PlayCue(const char* wave, const CVec3& at, int32_t frame, int32_t id) {
  if (!wave) return;
  plat::LogTrace("kes: cue %s at frame %d of id %d", wave, frame, id);
  // A wave the pack lacks, or a name leaving its folder, the sound manager refuses silently.
  if (CSoundMgr* sound = InstanceCSoundMgr()) sound->PlaySound(wave, at.x, at.y, at.z, kCueFar, kCueNear, kCueVolume);
}

}  // namespace

void CKesEffect::SoundCue(const char* wave, float height) const {
  CVec3 player;
  if (const CWorld* world = ActorHooks.world(); world && world->m_player) player = world->m_player->m_pos;
  PlayCue(wave, {m_pos.x - player.x, height, m_pos.z - player.z}, m_frame, m_effectId);
}

void CKesEffect::SoundCueAtListener(const char* wave) const { PlayCue(wave, {}, m_frame, m_effectId); }

void CKesEffect::FollowMaster() {
  if (m_master) m_pos = m_master->m_pos;
}

void CKesEffect::ShakeCamera() { ActorHooks.gameMessage(kReqCameraShake, 0, 0, 0, 0); }
