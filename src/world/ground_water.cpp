// The map's water: 32 animated textures per water type, counted once per logic tick, and the wave
// phase that raises and lowers the water surface, drawn at the textures' steps.
#include <cstdio>
#include <string>

#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "3dlib/texturegeneration.h"
#include "platform/clock.h"
#include "resources/resourcecache.h"
#include "world/ground.h"

namespace {

constexpr int32_t kWaterFrames = 32;
// "워터\water%d%02d.jpg" in the client's code page.
constexpr const char* kWaterName = "\xBF\xF6\xC5\xCD\\water%d%02d.jpg";

std::string WaterName(int32_t type, int32_t frame) {
  char name[64];
  std::snprintf(name, sizeof name, kWaterName, type, frame);
  return name;
}

}  // namespace

void C3dGround15::SetWater(float level, int32_t type, int32_t period, int32_t pitch, int32_t speed, float waveHeight) {
  m_waterLevel = level;
  m_waterType = type;
  m_waterNameFrame = -1;
  m_waterPeriod = period;
  m_wavePitch = pitch;
  m_waveSpeed = speed % 360;
  m_waveHeight = waveHeight;
  // New settings show at the next tick.
  m_waveFrame = -1;
}

void C3dGround15::UpdateWater() {
  // A period of 0 or less would divide by zero: it counts as one tick per texture.
  const int32_t period = m_waterPeriod > 0 ? m_waterPeriod : 1;
  if (++m_waterCounter >= period * kWaterFrames) m_waterCounter = 0;
  const int32_t frame = (m_waterCounter / period) % kWaterFrames;
  // Each frame's file is looked for once, at the tick the texture steps to it.
  if (frame != m_waterNameFrame) {
    m_waterName = WaterName(m_waterType, frame);
    // A type whose textures are missing takes those of its type modulo 8.
    CResourceCache* resources = InstanceCResourceCache();
    const bool found = resources && resources->IsResExist(m_waterName);
    m_waterNameFrame = frame;
    if (!found) m_waterName = WaterName(m_waterType % 8, frame);
  }
  KeepWaterTexture();
  m_tickWavePhase += m_waveSpeed;
  if (m_tickWavePhase > 180) m_tickWavePhase -= 360;
  // A negative speed (kept with its sign) would run the phase down without end.
  if (m_tickWavePhase < -180) m_tickWavePhase += 360;
  if (frame != m_waveFrame) {
    m_waveFrame = frame;
    m_wavePhase = m_tickWavePhase;
  }
}

void C3dGround15::KeepWaterTexture() {
  // The cache's texture of a name stays the same until the cache adds, drops or rebuilds one; its
  // use is stamped as the cache's look-up stamps it. The placeholder of a missing file is asked
  // for again, as the file may come.
  const bool kept = m_waterTexture && m_waterTexture != &DefaultTexture && m_waterTextureName == m_waterName &&
                    m_waterTextureGeneration == TextureCacheGeneration();
  if (kept) {
    m_waterTexture->SetLastUse(timeGetTime());
    return;
  }
  m_waterTexture = InstanceCTextureCache()->GetTexture(m_waterName.c_str(), 0, 0);
  m_waterTextureName = m_waterName;
  m_waterTextureGeneration = TextureCacheGeneration();
}

CTexture* C3dGround15::GetWaterTexture() {
  if (!m_waterTexture) UpdateWater();
  return m_waterTexture;
}
