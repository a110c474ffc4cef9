#pragma once
// A scripted effect: the scene object behind every effect id that an effect owner (its master)
// launches. Each update with a due tick runs the id's frame script (framescripts.h; the mid and
// high ids through their own dispatchers), which plays sounds, steps the id's .str animation
// (keseffect_str.cpp) and launches primitives (LaunchEffectPrim), writing their fields. The effect
// ends when its frame counter reaches its duration, when a counting script reports the end, or
// when its master goes (message 24); the world deletes it, and the destructor tells its primitives
// (24), the stores of its screen flares, snow flakes and ground rings and its master (23).
#include <bit>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>

#include "actors/renderobject.h"  // a scripted effect is a drawn scene object
#include "core/math3d.h"
#include "world/scenemessages.h"

class CEffectPrim;
class CEZeffectRes;
struct BuilderArgs;
struct StrLayerState;

// One of the four values of message 46: a 32-bit word that scripts read as a float or an integer.
struct KesParam {
  uint32_t word = 0;
  float AsFloat() const { return std::bit_cast<float>(word); }
  int32_t AsInt() const { return static_cast<int32_t>(word); }
  void SetFloat(float value) { word = std::bit_cast<uint32_t>(value); }
  void SetInt(int32_t value) { word = static_cast<uint32_t>(value); }
};

class CKesEffect : public CRenderObject {
 public:
  static constexpr int32_t kScriptSlotCount = 20;
  static constexpr int32_t kScriptSlotWords = 20;
  // The usual anchor of the animation: 80 pixels above the master's projection.
  static constexpr float kStrLift = -80.0f;

  CKesEffect();
  ~CKesEffect() override;
  // A fight launches and ends effects by the thousand: the room of one that ended is kept for the
  // next one made on its thread.
  static void* operator new(size_t size);
  static void operator delete(void* room, size_t size);

  void Init(CRenderObject* master, int32_t effectId, const CVec3& offset);
  // A new primitive of the type, bound to this effect and put on the world's object list (which
  // owns it); null without a world.
  CEffectPrim* LaunchEffectPrim(int32_t type, float dx, float dy, float dz);

  bool Update() override;
  void Render(const CMatrix& view) override;
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // The frame scripts of ids 300 to 373 and of 491 on, found like every other id's through the
  // effect-id table; false ends the effect.
  virtual bool ProcessMidIds() { return RunTableScript(); }
  virtual bool ProcessHighIds() { return RunTableScript(); }
  virtual int32_t GetDuration() const { return m_duration; }
  virtual void SetDuration(int32_t frames) { m_duration = frames; }

  // The .str player (keseffect_str.cpp): one frame of the animation with the canvas centre at the
  // master's projection plus the offset; false without an animation or once every pass is played.
  bool PlayStrAnimation(float dx, float dy, float dz);
  void ResetStrAnimation();
  // Plays an animation the caller holds in place of the id's (tests and fuzzing): one reference is
  // taken, and the passes after the first are the given number.
  void UseStrAnimation(CEZeffectRes* animation, int32_t extraPasses);
  bool HasStrAnimation() const { return m_strRes != nullptr; }
  const CEZeffectRes* GetStrRes() const { return m_strRes; }
  const StrLayerState* GetStrLayers() const { return m_str.get(); }

  // The shared steps of the frame scripts (keseffect_ops.cpp). A cue plays the wave at the effect's
  // place relative to the local player (far 250, near 40, volume 1.0), or at the listener.
  void SoundCue(const char* wave, float height) const;
  void SoundCueAtListener(const char* wave) const;
  void FollowMaster();
  static void ShakeCamera();

  // The operations of the mid and high dispatchers' scripts (keseffect_ops.cpp). Frame tests on
  // m_frame; a period a script gives as 0 or less counts as 1.
  bool AtFrame(int32_t frame) const { return m_frame == frame; }
  bool InFrames(int32_t first, int32_t last) const { return m_frame >= first && m_frame <= last; }
  bool OddFrame() const { return (m_frame & 1) != 0; }
  bool EveryNth(int32_t n) const { return m_frame % (n > 0 ? n : 1) == 0; }
  bool FromFrame(int32_t frame) const { return m_frame >= frame; }
  // The cue placements: at the master (the effect takes its place first), in place, on the
  // listener, overhead (the effect takes the master's place; the cue at (0, height, 0)).
  void SoundCueAtMaster(const char* wave);
  void SoundCueInPlace(const char* wave) const { SoundCue(wave, 0.0f); }
  void SoundCueOverhead(const char* wave, float height);
  // The master's colour bytes (its alpha kept).
  void TintMaster(int32_t red, int32_t green, int32_t blue) const;
  // A render mode of the master for the frame it is drawn next, and the field its bit reads: the
  // first writer wins (RequestMasterMode), or this one always (SetMasterMode).
  enum class MasterModeField : uint8_t {
    kNone,
    kScaleIndex,
    kSecondScaleIndex,
    kCopyAlpha,
    kEffectStep,
    kGlowLevel,
    kModeParameter,
  };
  void RequestMasterMode(uint32_t bit, MasterModeField field = MasterModeField::kNone, int32_t value = 0) const;
  void SetMasterMode(uint32_t bit, MasterModeField field = MasterModeField::kNone, int32_t value = 0) const;
  // Frames first..last: the colour with the glow on even frames, white on odd ones; the wave bit
  // throughout when asked.
  void BlinkMaster(int32_t first, int32_t last, int32_t red, int32_t green, int32_t blue, bool wave) const;
  // Message 109 (stop the master's attached effect of that id) and 88 (show a number in the colour).
  void StopMasterEffect(int32_t effectId) const;
  void ShowMasterNumber(uint32_t argb) const;
  // The master's facing turned by the increment, less 360 once when past a full turn.
  void SpinMaster(float increment) const;
  // The builder n times in a row; false when any call found the effect finished.
  bool CallBuilderTimes(int32_t n, const char* name, const BuilderArgs& args);

  // The plain frame scripts: the animation, ending with it; or started over each time it ends.
  static bool ScriptPlayStr(CKesEffect& effect);
  static bool ScriptPlayStrLooped(CKesEffect& effect);

  int32_t GetEffectId() const { return m_effectId; }
  CRenderObject* GetMaster() const { return m_master; }
  const CVec3& GetOffset() const { return m_offset; }
  const std::list<CEffectPrim*>& GetPrimList() const { return m_primList; }

 private:
  CRenderObject* m_master = nullptr;

 public:
  KesParam m_param0, m_param1, m_param2, m_param3;
  float m_yaw = 0;
  float m_pitch = 0;
  CVec3 m_screenPos;
  int32_t m_strCustomOffset = 0;

 private:
  int32_t m_effectId = 0;

 public:
  int32_t m_repeatCount = 1;
  int32_t m_state = 0;
  int32_t m_level = 0;
  int32_t m_frame = 0;

 private:
  int32_t m_duration = 0;

 public:
  CVec3 m_offset;
  CVec3 m_offset2;
  CVec3 m_offset3;
  int32_t m_scriptSlots[kScriptSlotCount][kScriptSlotWords] = {};
  int32_t m_strLoopCount = 0;
  int32_t m_strLoopMax = 0;
  CEffectPrim* m_prim = nullptr;
  // The target actor's id, whole (0: none), for the primitives that follow or seek it.
  int32_t m_targetId = 0;
  // The colour an afterimage script gives its copies (red, green, blue), kept apart from m_pos.
  CVec3 m_tint;
  // A script's own count of its launches (the ring walls of id 339).
  int32_t m_counterB = 0;
  int32_t m_extra[3] = {-1, -1, -1};
  bool m_forceRender = false;
  // Its place + 1 among the screen flares' effects while it has flares (0: none); the flare store
  // keeps it.
  uint32_t m_flareMaster = 0;
  // The same among the snow flakes' effects.
  uint32_t m_flakeMaster = 0;
  // The same among the ground rings' effects.
  uint32_t m_ringMaster = 0;
  // The same among the hit splinters' and lens rings' effects.
  uint32_t m_splinterMaster = 0;
  uint32_t m_lensRingMaster = 0;
  // The same among the spiral sprites' effects.
  uint32_t m_spiralMaster = 0;
  // The same among the oriented quads' effects.
  uint32_t m_orientedQuadMaster = 0;
  // The same among the drift sprites' effects.
  uint32_t m_driftMaster = 0;
  // Message 44 gave m_pos its value (a placement or a colour): the afterimage scripts read it as
  // their colour only then.
  bool m_posGiven = false;

 private:
  // Ends the update: false, with the trace line of the reason.
  bool End(const char* reason) const;
  bool RunFrameScript();
  // The id's script by its row: the inline one registered for it, its builder with the row's
  // arguments, a recorder for either not built yet; true without a script.
  bool RunTableScript();
  void ShowInvalidId() const;
  void TakeStartVectors(intptr_t first, intptr_t second);
  void TakeDisplayValues(intptr_t a1, intptr_t a2, intptr_t a3);
  void PrimitiveEnded(CGameObject* sender, intptr_t all);
  void LoadStr();

  std::list<CEffectPrim*> m_primList;  // not owned: the world's object list owns them
  CEZeffectRes* m_strRes = nullptr;    // one reference held
  // Only an effect with an animation has the layer tables.
  std::unique_ptr<StrLayerState> m_str;
};
