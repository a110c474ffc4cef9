#pragma once
// The unit the class effects draw: a quad in the world with a texture, a colour, an alpha, a size
// and a transform, with a polygon of its own for the frame renderer. Particles come from the pools
// of CEffectMemoryMgr and go back to them; the effect that took one moves, fades and ages it and
// calls its draw from its Render.
#include <cstdint>
#include <string>

#include "3dlib/renderer.h"
#include "core/math3d.h"
#include "effects/particles/particleview.h"

class CTexture;

// The arguments of CParticle::Render as one record.
struct ParticleRenderParams {
  bool localIsWorld = false;
  float vA = 0.0f, vB = 1.0f, uA = 0.0f, uB = 1.0f;
  uint8_t polygonFlag = 0;
  bool useDepth = false;
};

class CParticle {
 public:
  static constexpr int32_t kDefaultSrcBlend = 5;   // source alpha
  static constexpr int32_t kDefaultDestBlend = 2;  // one: with source alpha, additive
  static constexpr int32_t kInverseSrcAlpha = 6;
  static constexpr uint32_t kFlagOwnLayerColour = 0x200;
  static constexpr float kEndedLife = -1.0f;
  // The render flags of the effects' additive particles: translucent, blended per polygon.
  static constexpr int32_t kEffectRenderFlags = static_cast<int32_t>(kRenderTranslucent | kRenderPerPolyBlend);
  static constexpr int kEffectValueCount = 30;

  // How a particle files a polygon: the renderer's AddRenderPoly unless an effect draws elsewhere.
  using SubmitFunction = void (*)(RenderPoly* polygon, uint32_t renderFlags);

  CParticle(const CVec3& position, int32_t renderFlags);
  virtual ~CParticle() = default;
  CParticle(const CParticle&) = delete;
  CParticle& operator=(const CParticle&) = delete;

  // The defaults of a fresh particle, except what the pool's hand-out writes and the effect's own
  // values (tags, velocity, second vector and matrix).
  void Reset();
  // Each component that is not -1.
  void SetRgb(int16_t red, int16_t green, int16_t blue);
  // The tags most effects give their particles: the effect's kind, 1, the particle's index and 0.
  void Tag(int32_t kind, int32_t index) {
    m_tags[0] = kind;
    m_tags[1] = 1;
    m_tags[2] = index;
    m_tags[3] = 0;
  }
  // The texture cache's texture of the file (its default texture when the file makes none).
  void SetTexture(std::string name);
  static void GetUnitQuad(ScreenVertex* vertices);
  // The corner's place, its texture coordinates and colour left as they are.
  static void SetCornerPoint(ScreenVertex& corner, const CVec3& at) {
    corner.x = at.x;
    corner.y = at.y;
    corner.z = at.z;
  }
  void SetVertexColorAndUV(ScreenVertex* vertices, float vA, float vB, float uA, float uB) const;
  uint32_t Colour() const;
  void Render(bool localIsWorld, float vA, float vB, float uA, float uB, uint8_t polygonFlag, bool useDepth);
  void RenderWith(const ParticleRenderParams& params) { RenderWith(params, CurrentParticleCamera()); }
  // With the camera an effect asked for once for all its particles of the frame.
  void RenderWith(const ParticleRenderParams& params, const ParticleCamera& camera);
  static void SubmitToRenderer(RenderPoly* polygon, uint32_t renderFlags);

  int32_t m_tags[4] = {};
  int32_t m_spareInt = 0;
  CTexture* m_texture = nullptr;
  int32_t m_renderFlags;
  float m_scale = 1.0f;
  CVec3 m_position;
  CVec3 m_velocity{};
  int16_t m_red = 255, m_green = 255, m_blue = 255;
  int32_t m_alpha = 255;
  union EffectValue {
    int32_t i;
    float f;
  } m_values[kEffectValueCount] = {};
  float m_speedScale = 0.0f;
  float m_angle = 0.0f;
  int32_t m_spareValue = 0;
  float m_life = 0.0f;
  CVec3 m_offset{};
  CVec3 m_secondVector{};
  int32_t m_age = 0;
  uint32_t m_flags = 0;
  RenderPolyQuad m_polygon;
  CMatrix m_secondMatrix;
  CMatrix m_localMatrix;
  ScreenVertex m_corners[4];
  int32_t m_srcBlend = kDefaultSrcBlend;
  int32_t m_destBlend = kDefaultDestBlend;
  int32_t m_poolNumber = 0;
  float m_depthBias = 0.0f;
  SubmitFunction m_submit = &SubmitToRenderer;
};
