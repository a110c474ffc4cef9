#pragma once
// The videos shown as textures of a map's models (names containing ".bik"), each with the places
// where it is shown, from which its sound is heard.
//
// An entry is made for every video file that exists; decoding and playing them is missing.
//
// The world owns the cache of its map. Textures of models that the map loader thread builds look
// their video up from that thread: the list is locked; an entry's places are the main thread's.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "3dlib/math3d.h"

struct CVideoEntry {
  std::string name;
  int frameWidth = 0;  // the size of its frames, for its texture (0 until a player decodes it)
  int frameHeight = 0;
  float hearingDistance = 150.0f;
  std::vector<CVec3> positions;
};

class CVideoCache {
 public:
  // The entry of that name, made on first use from "video\" + name; null for an empty name or a
  // video that does not exist.
  CVideoEntry* Acquire(const char* name);
  void Clear() {
    std::lock_guard<std::mutex> guard(m_lock);
    m_entries.clear();
  }
  size_t GetCount() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_entries.size();
  }

 private:
  mutable std::mutex m_lock;
  std::vector<std::unique_ptr<CVideoEntry>> m_entries;
};

// Adds a place where the video is shown, unless one with the same x and y is there already.
void AddVideoTexturePosition(CVideoEntry* entry, const float position[3]);
