#pragma once
// The far-model loader of a map load: one thread that builds the models farther than 200 units from
// the start cell, nearest first, appends each to the world's model list and counts it as pending;
// the world's Update puts the pending ones into the scene tree. It never touches the graphics
// device: the textures of the models it builds keep their pixels until the main thread draws them.
#include <cstdint>

#include "core/syslib/nthread.h"

class CWorld;

class CFarModelLoader : public NThread {
 public:
  explicit CFarModelLoader(CWorld& world) : NThread("far models"), m_world(world) {}
  ~CFarModelLoader() override { Join(); }

  // The routine of the thread; run in place when no thread can be made.
  int32_t Run() override;
  // Leaving a map waits for every far model: there is nothing to stop early.
  void Stop() override {}

 private:
  CWorld& m_world;
};
