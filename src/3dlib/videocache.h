#pragma once
// The videos shown as textures of a map's models (names containing ".bik"), each with the places
// where it is shown, from which its sound is heard: nearer places are louder, and beyond the
// hearing distance the video is silent.
//
// The world owns the cache of its map and steps it every tick. Textures of models that the map
// loader thread builds look their video up from that thread: the list is locked; an entry's places
// and player are the main thread's.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "3dlib/binkplayer.h"
#include "core/math3d.h"

class CTexture;

struct CVideoEntry {
  std::string name;
  int frameWidth = 0;  // the size of its frames, for its texture
  int frameHeight = 0;
  float hearingDistance = 150.0f;
  std::vector<CVec3> positions;
  CBinkPlayer player;
  int volume = -1;  // the volume last given to its sound (-1 before the first)
};

class CVideoCache {
 public:
  // The nearest place counts from this distance on.
  static constexpr float kFarthestPlace = 250.0f;

  // The entry of that name, made and opened on first use from "video\" + name (packs, then the
  // data folder); null for an empty name or a video that does not open. A name whose video did not
  // open is not tried again on this map.
  CVideoEntry* Acquire(const char* name, int loopMode = CBinkPlayer::kLoop);
  // One world tick: every video's new frame into the texture of its name (found through
  // `textureOf`; none by default: the texture cache's), and its sound's volume from the listener's
  // distance to its nearest place (no listener: left as it is).
  void Update(const CVec3* listener, int soundVolume);
  void SetTextureLookup(std::function<CTexture*(const std::string&)> textureOf) { m_textureOf = std::move(textureOf); }
  void Clear() {
    std::lock_guard<std::mutex> guard(m_lock);
    m_entries.clear();
    m_refused.clear();
  }
  size_t GetCount() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_entries.size();
  }

  // (int)(volume / hearing x (hearing - d)) << 8 within the hearing distance of the nearest place
  // (d counted from kFarthestPlace), else 0.
  static int VolumeAt(const CVideoEntry& entry, const CVec3& listener, int soundVolume);

 private:
  mutable std::mutex m_lock;
  std::vector<std::unique_ptr<CVideoEntry>> m_entries;
  std::vector<std::string> m_refused;
  std::function<CTexture*(const std::string&)> m_textureOf;
};

// Adds a place where the video is shown, unless one with the same x and y is there already.
void AddVideoTexturePosition(CVideoEntry* entry, const float position[3]);
