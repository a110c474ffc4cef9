#include "effects/classes/effectmaker.h"

#include <algorithm>
#include <cmath>

#include "actors/effectsceneview.h"
#include "core/syslib/random.h"
#include "effects/scripted/keseffect.h"
#include "platform/log.h"
#include "world/world.h"

namespace {

constexpr int kMakerPhaseSpread = 24;
constexpr uint32_t kMakerFallbackPeriod = 360;

// A map's rate as a count of calls: a rate that is not a finite number from 0 to 2^31 keeps the
// default, with a note naming the point.
bool MakerRateUsable(float rate) { return std::isfinite(rate) && rate >= 0.0f && rate < 2147483648.0f; }

}  // namespace

intptr_t CEffectMaker::HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  if (message != kObjectMsgStart) return CAbleToMakeEffect::HandleMessage(sender, message, a1, a2, a3, a4);
  if (a1) Start(*reinterpret_cast<const RswEffect*>(a1));
  return 0;
}

void CEffectMaker::Start(const RswEffect& source) {
  m_source = source;
  m_effectId = source.id;
  const float p = source.emitSpeed;
  if (!MakerRateUsable(p)) {
    plat::LogWarning("map effect \"%s\": rate %g is no count of frames, %u taken", source.name.c_str(),
                     static_cast<double>(p), kMakerFallbackPeriod);
    m_period = m_counter = kMakerFallbackPeriod;
  } else if (m_effectId == kRandomPhaseEffect) {
    const auto g = static_cast<int32_t>(p / 10);
    const float spread = g != 0 ? static_cast<float>(std::max(Rand() % g, 0)) : 0.0f;
    // Through a signed count: a rate below 20 frames would otherwise wrap to a huge period.
    m_period = static_cast<uint32_t>(std::max<int64_t>(static_cast<int64_t>(p + spread - p / 20), 0));
    const auto whole = static_cast<int32_t>(p + 1);
    m_counter = whole != 0 ? static_cast<uint32_t>(std::max(Rand() % whole, 0)) : 0;
  } else {
    m_period = static_cast<uint32_t>(static_cast<int32_t>(p));
    // Through a signed count: a rate below the phase's spread comes out past any period, so the
    // first start comes at once.
    const float phase = p - static_cast<float>(std::max(Rand() % kMakerPhaseSpread, 0));
    m_counter = static_cast<uint32_t>(static_cast<int32_t>(phase));
  }
  m_pos = source.position;
  std::copy(std::begin(source.params), std::end(source.params), m_params);
}

bool CEffectMaker::Update() {
  CVec3 player;
  const bool near = LocalPlayerPos(player) && DistanceTo(player.x, player.z) < kNearDistance;
  if (near && m_counter >= m_period) {
    m_counter = 0;
    if (CKesEffect* effect = LaunchEffect(m_effectId, {}, 0)) {
      effect->HandleMessage(this, kObjectMsgEffectParams, reinterpret_cast<intptr_t>(m_params), 0, 0, 0);
    }
  }
  ++m_counter;
  return true;
}
