#pragma once
// The base of the class effects: the master it follows (none for a free effect), its kind, its
// place, its parameter. Effect classes register their maker for their kinds with
// REGISTER_EFFECT_CLASS in their own file; a kind whose class is not built makes nothing.
#include <cstdint>
#include <functional>

#include "3dlib/math3d.h"

struct RenderPoly;

class CEffect {
 public:
  // Where an effect hands the polygons it would queue to the renderer, once one is set.
  using PolygonSink = void (*)(RenderPoly* polygon);

  CEffect(void* master, int32_t kind, const CVec3& position, int32_t parameter)
      : m_master(master), m_kind(kind), m_position(position), m_parameter(parameter) {}
  virtual ~CEffect() = default;
  CEffect(const CEffect&) = delete;
  CEffect& operator=(const CEffect&) = delete;

  // The base draws through the renderer and keeps no sink; classes that can draw elsewhere keep it.
  virtual void SetPolygonSink(PolygonSink) {}
  // Once a logic tick, before any effect of its master steps: true when the effect has ended and
  // leaves the manager's stepping (its deletion follows the frame's drawing).
  virtual bool CheckAlive() { return false; }
  // One logic step, with the server id of the master the effect belongs to.
  virtual void Step(int32_t /*masterId*/) {}
  // A value some launches hand the effect after its creation (a delay, an angle); what it means is
  // the class's, the base keeps none.
  virtual void SetIntParam(int32_t) {}

  void* GetMaster() const { return m_master; }
  int32_t GetKind() const { return m_kind; }
  const CVec3& GetPosition() const { return m_position; }
  void SetPosition(const CVec3& position) { m_position = position; }
  int32_t GetParameter() const { return m_parameter; }
  // Some launches set the parameter after creation.
  void SetParameter(int32_t parameter) { m_parameter = parameter; }
  // The server id of the actor the effect belongs to (0: none), by which owners find it again.
  int32_t GetOwnerGid() const { return m_ownerGid; }
  void SetOwnerGid(int32_t gid) { m_ownerGid = gid; }
  // The colour a launcher asked for (0xAARRGGBB), or the class's own (white).
  uint32_t GetColor() const { return m_color; }
  void SetColor(uint32_t color) { m_color = color; }
  // The turn in degrees the launcher gave it (a scattered hit spark takes a random one).
  float GetAngle() const { return m_angle; }
  void SetAngle(float angle) { m_angle = angle; }

 protected:
  void* m_master;
  int32_t m_kind;
  CVec3 m_position;
  int32_t m_parameter;
  int32_t m_ownerGid = 0;
  uint32_t m_color = 0xFFFFFFFF;
  float m_angle = 0.0f;
};

using EffectClassMaker = std::function<CEffect*(void* master, int32_t kind, const CVec3& position, int32_t parameter)>;

// Registers the maker of a kind's effects; a kind registered before keeps its first (false).
bool RegisterEffectClass(int32_t kind, EffectClassMaker maker);
// A maker is registered for the kind.
bool IsEffectClassRegistered(int32_t kind);
// A new effect of the class registered for the kind, or null.
CEffect* MakeEffectOfKind(void* master, int32_t kind, const CVec3& position, int32_t parameter);
// Puts a maker in place of the kind's (null: none) and answers the one it replaced (tests).
EffectClassMaker ReplaceEffectClass(int32_t kind, EffectClassMaker maker);

#define REGISTER_EFFECT_CLASS(kind, Class)                                                                            \
  [[maybe_unused]] static const bool kEffectRegistered_##Class =                                                      \
      RegisterEffectClass((kind), [](void* master, int32_t k, const CVec3& position, int32_t parameter) -> CEffect* { \
        return new Class(master, k, position, parameter);                                                             \
      })
