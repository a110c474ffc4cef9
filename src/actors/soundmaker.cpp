// A map sound source: where its sound comes from and when it plays again. The record comes from a
// map file: any of its numbers may be zero, negative, huge or not a number, and none of them may
// stop the map or make a sound play without end.
#include "actors/soundmaker.h"

#include <cmath>
#include <limits>

#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/actortime.h"
#include "actors/player.h"
#include "core/sound/soundmgr.h"
#include "world/world.h"

namespace {

constexpr uint32_t kSoundMakerFirstDelay = 4000;
constexpr float kSlopeGuard = 0.001f;
constexpr float kNearFactor = 1.0f / 6.0f;
constexpr float kLargestRange = 100000.0f;
constexpr float kLargestVolume = 1000.0f;

// A divisor kept at least the guard away from zero, with its own sign (zero counts as positive).
float SignedGuard(float v) {
  if (std::fabs(v) >= kSlopeGuard) return v;
  return std::signbit(v) ? -kSlopeGuard : kSlopeGuard;
}

float SignOf(float v) { return v < 0 ? -1.0f : 1.0f; }

// A whole number of the float, cut toward zero and kept within the type (not a number gives 0).
template <typename T>
T TruncInto(double v) {
  if (!(v == v)) return 0;
  const double lo = static_cast<double>(std::numeric_limits<T>::min());
  const double hi = static_cast<double>(std::numeric_limits<T>::max());
  if (v <= lo) return std::numeric_limits<T>::min();
  if (v >= hi) return std::numeric_limits<T>::max();
  return static_cast<T>(v);
}

}  // namespace

CSoundMaker::CSoundMaker() {
  m_halfDiagonal = std::sqrt(static_cast<float>(m_sourceWidth) * static_cast<float>(m_sourceWidth) +
                             static_cast<float>(m_sourceHeight) * static_cast<float>(m_sourceHeight));
  m_lastPlayTime = ActorNow() - kSoundMakerFirstDelay;
}

intptr_t CSoundMaker::HandleMessage(CGameObject*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) {
  if (message == kObjectMsgStart && a1) TakeRecord(*reinterpret_cast<const RswSound*>(a1));
  return 0;
}

void CSoundMaker::TakeRecord(const RswSound& record) {
  m_waveName = record.waveName;
  m_pos = record.position;
  m_volume = record.volume;
  m_sourceWidth = record.width;
  m_sourceHeight = record.height;
  m_range = record.range;
  const float w = static_cast<float>(m_sourceWidth);
  const float h = static_cast<float>(m_sourceHeight);
  m_halfDiagonal = std::sqrt(w * w + h * h);
  // A negative or unreadable cycle plays as often as allowed; a huge one as rarely.
  m_period = TruncInto<uint32_t>(static_cast<double>(record.cycle) * 1000.0);
  m_lastPlayTime = ActorNow() - m_period;
}

CVec3 CSoundMaker::NearestPoint(const CVec3& source, float width, float height, float px, float pz) {
  const float dx = px - source.x;
  const float dz = pz - source.z;
  const float s = dz / SignedGuard(dx);
  float ox = 0, oz = 0;
  if (height / width >= std::fabs(s)) {
    ox = width * SignOf(dx) * 0.5f;
    oz = ox * s;
  } else {
    oz = height * SignOf(dz) * 0.5f;
    ox = oz / SignedGuard(s);
  }
  return {source.x + ox, source.y, source.z + oz};
}

bool CSoundMaker::Update() {
  if (m_sourceWidth == 0) return true;
  const CWorld* world = ActorHooks.world();
  const CPlayer* player = world ? world->m_player : nullptr;
  if (!player) return true;
  const float px = player->m_pos.x;
  const float pz = player->m_pos.z;
  const float d = std::hypot(px - m_pos.x, pz - m_pos.z);
  // Written so that a value that is not a number counts as out of reach.
  if (!(d - (m_halfDiagonal + m_range) <= kHearingReach)) return true;
  const CVec3 point =
      NearestPoint(m_pos, static_cast<float>(m_sourceWidth), static_cast<float>(m_sourceHeight), px, pz);
  const float toPoint = std::hypot(px - point.x, pz - point.z);
  if (!(toPoint - m_range <= kPlayReach) || m_waveName.empty()) return true;
  const uint32_t now = ActorNow();
  if (now - m_lastPlayTime < m_period) return true;
  m_lastPlayTime = now;
  // The mixer works the distances and the volume in whole numbers: a map's numbers are kept to
  // what it can take.
  const float range = std::isfinite(m_range) ? std::fmin(std::fmax(m_range, 0.0f), kLargestRange) : 0.0f;
  const float volume = std::isfinite(m_volume) ? std::fmin(std::fmax(m_volume, 0.0f), kLargestVolume) : 0.0f;
  if (CSoundMgr* sound = InstanceCSoundMgr()) {
    sound->PlaySound(m_waveName.c_str(), point.x - px, 0, point.z - pz, TruncInto<int>(range),
                     TruncInto<int>(range * kNearFactor), volume);
  }
  return true;
}
