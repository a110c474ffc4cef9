#pragma once
// A particle that plays one ".str" animation at a point of the world: its owner gives it a position
// every logic tick, advances it one frame a tick with Update and draws it once a frame with
// RenderLayers, as screen quads around the point's projection on the 640 x 480 canvas the
// animations are drawn for. It comes from pool 2 of the particle pools.
#include <cstdint>
#include <string>

#include "core/math3d.h"
#include "effects/particles/particle.h"
#include "effects/particles/strlayers.h"

class CEZeffectRes;

class CEZ2STRParticle : public CParticle {
 public:
  // Milliseconds of one logic tick, by which the start delay and an end value count down.
  static constexpr int32_t kTickMs = 16;
  // The most frames a skip ahead plays, whatever frame count a file claims.
  static constexpr int32_t kMostSkippedFrames = 1 << 16;

  CEZ2STRParticle(const CVec3& position, int32_t renderFlags);
  ~CEZ2STRParticle() override;

  // The defaults of a fresh particle; the animation held is given back. The file name and folder
  // stay.
  void Reset();
  // Gives back the animation held, takes the file's (none when it does not load) and starts it.
  void LoadStr(std::string name);
  // Starts the animation over: every layer at its first key frame, frame 0.
  void Restart();
  // One frame, the anchor moved by the offsets from the position's projection; false when the
  // animation has ended (life is then -1.0) or there is none.
  bool Update(float dx, float dy, float dz);
  // Files one quad per layer that shows, from layer 1 on.
  void RenderLayers(const CMatrix& view);
  // Plays ahead by that fraction of the animation's frames.
  void SkipAhead(float fraction);
  // Gives back the animation held (the owner's release, before the particle goes to its pool).
  void ReleaseAnimation();

  const CEZeffectRes* GetAnimation() const { return m_animation; }
  const StrLayerState& GetLayers() const { return m_layers; }
  const std::string& GetFileName() const { return m_fileName; }
  const std::string& GetFolder() const { return m_folder; }
  int32_t GetFrame() const { return m_frame; }
  const float* GetAnchor() const { return m_anchor; }

  bool m_loop = false;
  bool m_endArmed = false;
  int32_t m_endValue = 0;
  int32_t m_repeatsLeft = 0;
  int32_t m_startDelay = 0;
  float m_extraRotation = 0.0f;
  bool m_scaleByMaster = false;
  int32_t m_masterId = 0;
  // Where an owner's window takes the layer polygons instead of the submit function (null: none).
  void (*m_layerCallback)(RenderPoly* polygon) = nullptr;

 private:
  void FileLayer(RenderPoly* polygon);

  CEZeffectRes* m_animation = nullptr;
  StrLayerState m_layers;
  float m_anchor[3] = {};
  int32_t m_frame = 0;
  std::string m_fileName;
  std::string m_folder;
};
