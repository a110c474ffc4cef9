#pragma once
// The camera of the game mode. It orbits a look-at point that follows the local player: latitude
// (m_pitch), longitude and distance ease toward targets that the game mode sets from the mouse, the
// eye never sinks below the ground, and a timed shake can jolt it. Once per frame it culls the scene
// quadtree against its frustum and queues the visible models and ground cells, the overlays, every
// scene object and the effects.
//
// Angles are degrees; y grows downward, so latitude -45 looks down on the look-at point.
#include <cstdint>
#include <vector>

#include "core/math3d.h"

class CSceneQuadNode;
class CWorld;

class CViewFrustum {
 public:
  enum Side { kOutside = 0, kIntersecting = 1, kInside = 2 };
  struct Plane {
    CVec3 normal;
    float offset = 0;
  };

  // The six world-space planes from the view-space frustum |x| < z / a, |y| < z / b, 10 < z < 1500,
  // then the leaves of the tree sorted into fully and partly inside. A camera that stands still over
  // a tree whose shape and bounds did not change gets last build's leaves again without a cull.
  void Build(float a, float b, const CMatrix& view, CSceneQuadNode* root);
  void Cull(CSceneQuadNode* node, int depth, bool fullyInside);
  // A box by its centre and its projected radius on each plane's normal.
  Side ClassifyNode(const CSceneQuadNode& node) const;
  Side ClassifyBox(const COrientedBox& box) const;
  void Clear();

  std::vector<CSceneQuadNode*> m_inside;
  std::vector<CSceneQuadNode*> m_partial;
  Plane m_planes[6];

 private:
  template <class Radius>
  Side Classify(const CVec3& centre, Radius radius) const;
  bool SameCullAsKept(const CSceneQuadNode* root) const;

  // The last cull: its planes, tree and the tree's shape stamp, and its leaves.
  Plane m_keptPlanes[6];
  const CSceneQuadNode* m_keptRoot = nullptr;
  uint64_t m_keptShape = 0;
  std::vector<CSceneQuadNode*> m_keptInside;
  std::vector<CSceneQuadNode*> m_keptPartial;
};

class CView {
 public:
  explicit CView(CWorld* world = nullptr) : m_world(world) {}
  virtual ~CView() = default;
  CView(const CView&) = delete;
  CView& operator=(const CView&) = delete;

  // Latitude -45, longitude 0, distance 300 and their targets; look-at point (0, 0, 0).
  virtual void Reset();
  virtual void EmptyHook() {}
  // Culls and queues the scene; without a loaded ground only the objects and effects.
  virtual void Render();
  // One step: follow the player, ease, shake, place the eye; nothing without a world and a player.
  virtual void Update();

  // durationCode 0: 650 ms, 1: 200 ms, any other: that many milliseconds.
  void StartShake(int32_t active, int32_t durationCode, float lookAt, float distance, float latitude);
  void SetShakeAmplitudes(float lookAt, float distance, float latitude);
  void AddLongitude(float degrees) { m_targetLongitude += degrees; }
  // The unit vector from the eye to the look-at point.
  CVec3 GetViewDirection() const;
  void SetWorld(CWorld* world) { m_world = world; }

  float m_shakeLookAt = 0, m_shakeDistance = 0, m_shakeLatitude = 0;
  int32_t m_shakeActive = 0;
  uint32_t m_shakeStart = 0;
  uint32_t m_shakeDuration = 0;
  CVec3 m_lookAt;
  float m_pitch = -45.0f;  // the latitude; -40 or more is a flat camera
  float m_longitude = 0.0f;
  float m_distance = 300.0f;  // from the look-at point; nearer than 320 is near
  CVec3 m_targetLookAt;
  float m_targetPitch = -45.0f;
  float m_targetLongitude = 0.0f;
  float m_targetDistance = 300.0f;
  CVec3 m_eye;
  CVec3 m_up;
  CMatrix m_viewMatrix;  // world to view space
  CMatrix m_inverseView;
  CViewFrustum m_frustum;
  CWorld* m_world = nullptr;

 private:
  void Ease();
  void UpdateSpriteFactors() const;
  void ShakeStep();
  void RenderLeaves(uint32_t frame);
  void RenderOverlays();
};
