// The steps every frame-script family shares: sound cues, following the master, the camera shake.
#include "actors/effectsceneview.h"
#include "core/shell/gamerequestids.h"
#include "core/sound/soundmgr.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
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
  LocalPlayerPos(player);
  PlayCue(wave, {m_pos.x - player.x, height, m_pos.z - player.z}, m_frame, m_effectId);
}

void CKesEffect::SoundCueAtListener(const char* wave) const { PlayCue(wave, {}, m_frame, m_effectId); }

void CKesEffect::FollowMaster() {
  if (m_master) m_pos = m_master->m_pos;
}

void CKesEffect::ShakeCamera() { AskGameMode(kReqCameraShake); }

namespace {

constexpr uint32_t kOpsModeGlow = 0x1;
constexpr uint32_t kOpsModeWave = 0x8;
constexpr int32_t kOpsWhite = 255;
constexpr int32_t kOpsShowNumberKind = 1;
constexpr intptr_t kOpsShowNumberStyle = 114;
constexpr float kOpsFullTurn = 360.0f;

void WriteMasterModeField(CRenderObject& master, CKesEffect::MasterModeField field, int32_t value) {
  using Field = CKesEffect::MasterModeField;
  switch (field) {
    case Field::kScaleIndex: master.m_sizeClass = static_cast<uint8_t>(value); break;
    case Field::kSecondScaleIndex:
    case Field::kCopyAlpha: master.m_sizeClass2 = static_cast<uint8_t>(value); break;
    case Field::kEffectStep: master.m_effectTick = static_cast<int16_t>(value); break;
    case Field::kGlowLevel: master.m_glowAlpha = static_cast<uint8_t>(value); break;
    // The byte beside the trail bit: the master's one spare 8-bit drawing parameter.
    case Field::kModeParameter: master.m_flashTick = static_cast<uint8_t>(value); break;
    case Field::kNone: break;
  }
}

}  // namespace

void CKesEffect::SoundCueAtMaster(const char* wave) {
  FollowMaster();
  SoundCue(wave, 0.0f);
}

void CKesEffect::SoundCueOverhead(const char* wave, float height) {
  FollowMaster();
  PlayCue(wave, {0, height, 0}, m_frame, m_effectId);
}

void CKesEffect::TintMaster(int32_t red, int32_t green, int32_t blue) const {
  if (m_master) m_master->SetArgb(-1, red, green, blue);
}

void CKesEffect::RequestMasterMode(uint32_t bit, MasterModeField field, int32_t value) const {
  // Two effects of one master asking for the same mode in one update: the first one's value stays.
  if (!m_master || (m_master->m_renderFlags & bit) != 0) return;
  SetMasterMode(bit, field, value);
}

void CKesEffect::SetMasterMode(uint32_t bit, MasterModeField field, int32_t value) const {
  if (!m_master) return;
  m_master->m_renderFlags |= bit;
  WriteMasterModeField(*m_master, field, value);
}

void CKesEffect::BlinkMaster(int32_t first, int32_t last, int32_t red, int32_t green, int32_t blue, bool wave) const {
  if (!InFrames(first, last)) return;
  if (wave) RequestMasterMode(kOpsModeWave);
  if (OddFrame()) {
    TintMaster(kOpsWhite, kOpsWhite, kOpsWhite);
    return;
  }
  RequestMasterMode(kOpsModeGlow);
  TintMaster(red, green, blue);
}

void CKesEffect::StopMasterEffect(int32_t effectId) const {
  if (m_master) m_master->HandleMessage(nullptr, kEffectMsgStop, effectId, 0, 0, 0);
}

void CKesEffect::ShowMasterNumber(uint32_t argb) const {
  if (m_master) {
    m_master->HandleMessage(nullptr, kActorMsgShowNumber, kOpsShowNumberKind, static_cast<intptr_t>(argb),
                            kOpsShowNumberStyle, 0);
  }
}

void CKesEffect::SpinMaster(float increment) const {
  if (!m_master) return;
  m_master->m_direction += increment;
  if (m_master->m_direction > kOpsFullTurn) m_master->m_direction -= kOpsFullTurn;
}

bool CKesEffect::CallBuilderTimes(int32_t n, const char* name, const BuilderArgs& args) {
  return ::CallBuilderTimes(*this, n, name, args);
}
