#include "3dlib/videocache.h"

#include <algorithm>
#include <cmath>

#include "3dlib/texturecache.h"
#include "platform/log.h"

CVideoEntry* CVideoCache::Acquire(const char* name, int loopMode) {
  if (!name || !*name) return nullptr;
  std::lock_guard<std::mutex> guard(m_lock);
  for (auto& entry : m_entries) {
    if (entry->name == name) return entry.get();
  }
  // Every model of a map asks for its videos: one that did not open is not read again.
  if (std::find(m_refused.begin(), m_refused.end(), name) != m_refused.end()) return nullptr;
  auto entry = std::make_unique<CVideoEntry>();
  if (!entry->player.Open((std::string("video\\") + name).c_str(), loopMode, true)) {
    m_refused.emplace_back(name);
    return nullptr;
  }
  entry->name = name;
  entry->frameWidth = entry->player.GetWidth();
  entry->frameHeight = entry->player.GetHeight();
  m_entries.push_back(std::move(entry));
  return m_entries.back().get();
}

int CVideoCache::VolumeAt(const CVideoEntry& entry, const CVec3& listener, int soundVolume) {
  float nearest = kFarthestPlace;
  for (const CVec3& p : entry.positions) {
    const float dx = listener.x - p.x, dy = listener.y - p.y, dz = listener.z - p.z;
    nearest = std::min(nearest, std::sqrt(dx * dx + dy * dy + dz * dz));
  }
  const float hearing = entry.hearingDistance;
  if (!(nearest < hearing) || hearing <= 0.0f) return 0;
  return static_cast<int>(static_cast<float>(soundVolume) / hearing * (hearing - nearest)) << 8;
}

void CVideoCache::Update(const CVec3* listener, int soundVolume) {
  std::vector<CVideoEntry*> entries;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    for (auto& entry : m_entries) entries.push_back(entry.get());
  }
  for (CVideoEntry* entry : entries) {
    if (entry->name.empty()) continue;
    if (entry->player.Advance()) {
      CTexture* texture = m_textureOf ? m_textureOf(entry->name) : InstanceCTextureCache()->Find(entry->name);
      if (texture) entry->player.CopyToTexture(texture);
    }
    if (!listener || entry->positions.empty()) continue;
    const int volume = VolumeAt(*entry, *listener, soundVolume);
    if (volume == entry->volume) continue;
    entry->volume = volume;
    entry->player.SetVolume(volume);
    plat::LogTrace("video: %s volume %d", entry->name.c_str(), volume);
  }
}

void AddVideoTexturePosition(CVideoEntry* entry, const float position[3]) {
  if (!entry) return;
  for (const CVec3& p : entry->positions) {
    if (p.x == position[0] && p.y == position[1]) return;
  }
  entry->positions.push_back({position[0], position[1], position[2]});
}
