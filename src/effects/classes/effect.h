#pragma once
// The base of the class effects. An effect belongs to a master object (0: none, a spot on the map)
// and may start from a source object; both are object ids, looked up at every step, so a master that
// is gone ends its effects through their alive test. The manager steps an effect once per logic tick
// (CheckAlive, then Step) and draws it once per frame (RenderIfVisible); the eighteen virtual
// operations below are what the manager and the creators call, and the classes override the ones
// they need.
#include <cstdint>
#include <string>
#include <vector>

#include "core/math3d.h"

class CGameObject;

// One timed cue: a wave to play or a camera shake to start when the frame counter reaches its frame.
struct EffectCue {
  int32_t kind = 0;  // kCueWave, kCueShake; any other kind does nothing
  int32_t frame = 0;
  float value = 0.0f;  // for a wave, the vertical part of the sound's place
  std::string wave;
};

class CEffect {
 public:
  static constexpr int32_t kCueWave = 0;
  static constexpr int32_t kCueShake = 1;
  static constexpr int32_t kDefaultDuration = 60;
  static constexpr int32_t kNoParam = -1;
  static constexpr int kToolValueCount = 27;
  // An effect this far from the player or farther neither advances nor draws.
  static constexpr float kCullDistance = 130.0f;

  // What one creator hands a .str effect drawn into a window: where its polygons go instead of the
  // renderer.
  using Callback = void (*)(struct RenderPoly* polygon);

  explicit CEffect(int32_t kind);
  virtual ~CEffect() = default;
  CEffect(const CEffect&) = delete;
  CEffect& operator=(const CEffect&) = delete;

  // The slots, in the order every class implements them.
  virtual void SetCallback(Callback) {}
  virtual void OnCreate() {}
  virtual void UpdateCulling();
  virtual void Update() {}
  virtual void Render() {}
  virtual void Release() {}
  virtual bool IsAlive() { return IsMasterAlive(); }
  virtual void ReinitParticles() {}
  virtual void SetTint(int /*r*/, int /*g*/, int /*b*/) {}
  virtual void SetParam(int) {}
  virtual void SetDestBlend(int) {}
  virtual void SetTextureName(std::string) {}
  virtual void OnStart() {}
  virtual void SetScale(float) {}
  virtual void SetEndTime(float) {}
  virtual void SetRepeatCount(int) {}
  virtual void SetStartDelay(int /*milliseconds*/) {}
  virtual void SetRotation(float /*degrees*/) {}

  void SetMaster(int32_t id) { m_masterId = id; }
  // Kept only when the id names an object, whose position becomes the source position.
  void SetSource(int32_t id);
  // A null name is kept as the empty one.
  void AddCue(int32_t cueKind, const char* waveName, int32_t frame, float value);
  // One logic step under the master id the manager keeps the effect by.
  void Step(int32_t masterId);
  // True when the effect has ended; outside the manager's tick it is then queued for deletion.
  bool CheckAlive();
  void RenderIfVisible();
  bool IsExpired() const { return m_frameCounter >= m_duration; }
  bool IsMasterAlive() const;

  // The object an id names: the player for the player's own id (even when there is none yet), else
  // an actor, else a ground skill object, else a dropped item.
  static CGameObject* FindMasterActor(int32_t id);
  static CVec3 GetPlayerPosition();
  // Where an object found by FindMasterActor stands; false for an object without a place.
  static bool ObjectPosition(const CGameObject* object, CVec3& out);

  int32_t GetKind() const { return m_kind; }
  void SetKind(int32_t kind) { m_kind = kind; }
  const CVec3& GetPosition() const { return m_position; }
  void SetPosition(const CVec3& position) { m_position = position; }
  const CVec3& GetSourcePosition() const { return m_sourcePosition; }
  int32_t GetMasterId() const { return m_masterId; }
  int32_t GetSourceId() const { return m_sourceId; }
  int32_t GetFrameCounter() const { return m_frameCounter; }
  int32_t GetDuration() const { return m_duration; }
  int32_t GetParameter() const { return m_parameter; }
  void SetParameter(int32_t parameter) { m_parameter = parameter; }
  // The colour variant a launcher may store; the classes with colour variants read it.
  int32_t GetColor() const { return m_colorVariant; }
  void SetColor(int32_t variant) { m_colorVariant = variant; }
  bool IsCulled() const { return m_culled; }
  bool IsSingleInstance() const { return m_singleInstance; }
  bool IsForceRender() const { return m_forceRender; }
  void SetForceRender(bool force) { m_forceRender = force; }
  const std::vector<EffectCue>& GetCues() const { return m_cues; }
  // The effect tool's values by setting id (16 to 42), kept in the order 16, 42, 17 to 41; -1 for
  // an id that names none.
  static int ToolSlotForId(int32_t id);
  void SetToolFloat(int32_t id, float value);
  void SetToolInt(int32_t id, int32_t value);
  float GetToolFloat(int32_t id) const;
  int32_t GetToolInt(int32_t id) const;

 protected:
  // Each particle of the list brought to the effect's place, stepped, and one update older.
  template <typename Particle, typename Step>
  void StepAtPlace(const std::vector<Particle*>& particles, Step step) {
    for (Particle* particle : particles) {
      particle->m_position = m_position;
      step(*particle);
      ++particle->m_age;
    }
  }

  int32_t m_kind;
  CVec3 m_position{};
  CVec3 m_sourcePosition{};
  int32_t m_masterId = 0;
  int32_t m_sourceId = 0;
  int32_t m_frameCounter = 0;
  int32_t m_duration = kDefaultDuration;
  int32_t m_colorVariant = 1;
  bool m_culled = false;
  // The classes' own values, written by the effect tool by value id.
  union ToolValue {
    int32_t i;
    float f;
  } m_toolValues[kToolValueCount] = {};
  int32_t m_parameter = kNoParam;
  std::vector<EffectCue> m_cues;
  bool m_singleInstance = false;
  bool m_emitterDistance = false;
  bool m_forceRender = false;
};

// A float from data as an integer: truncated toward zero and clamped to the int32 range (0 for a
// value that is no number), so that no conversion runs past what an int32 holds.
int32_t TruncToInt32(float value);

// A number from a to b in steps of 0.1 (from a upward by the same span when b is below a); a when
// both are equal, without a draw.
float RandomRange(float a, float b);
// The angle of the vector in degrees, 0 to 360 (counter-clockwise from the x axis).
float VectorAngleDegrees(float x, float y);
