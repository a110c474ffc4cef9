#pragma once
// A scene object drawn from a sprite and an action file: its place and facing, the action and frame
// it shows, their timing, its colour, scale and shadow, and the render-effect bits its effects set.
// Each frame of its action becomes camera-facing quads, one per sprite layer, queued on the frame
// renderer through the same layer records that screen sprites use.
#include <cstdint>
#include <string>

#include "3dlib/layerquad.h"
#include "actors/gameobject.h"
#include "context/instantvar.h"
#include "core/math3d.h"
#include "resources/attrres.h"

class CActRes;
class CSprRes;
struct CActDrawRecord;
struct CSpriteLayer;

// Render-effect bits of m_renderFlags, set by the effects that own an object.
enum RenderEffectFlag : uint32_t {
  kRenderFxAdditive = 0x1,
  kRenderFxGlowRed = 0x2,
  kRenderFxWave = 0x8,
  kRenderFxShrink = 0x10,
  kRenderFxSquash = 0x20,
  kRenderFxSpin = 0x40,
  kRenderFxLift = 0x80,
  kRenderFxFlash = 0x100,
  kRenderFxFading = 0x200,
  kRenderFxGrow = 0x400,
  kRenderFxHalo = 0x800,
  kRenderFxCopies = 0x1000,
  kRenderFxJitter = 0x2000,
  kRenderFxBlueTint = 0x4000,
  kRenderFxRedTint = 0x40000,
  kRenderFxGlowGreen = 0x80000,
  kRenderFxTurnLayers = 0x100000,
};

// The screen rectangle a drawn object covers, grown layer by layer, and the reciprocal depth of its
// anchor, from which its pick priority starts.
struct ObjectBounds {
  float left = 0, top = 0, right = 0, bottom = 0;
  float extra = 0;
};

// Scale of the shrink (0x10) and growth (0x400) steps 0..45.
float ShrinkFactor(int step);
float GrowthFactor(int step);
// The flash copy's colour at an effect frame (0: none after frame 11).
uint32_t FlashCopyColor(int tick);

class CRenderObject : public CGameObject {
 public:
  // The fixed action file shown in state 45.
  static constexpr const char* kState45ActName =
      "\xC0\xCE\xB0\xA3\xC1\xB7\\\xB8\xF6\xC5\xEB\\\xBF\xA9\\\xBE\xC6\xC5\xA9\xBA\xF1\xBC\xF3_\xBF\xA9"
      "2.Act";  // "인간족\몸통\여\아크비숍_여2.Act"

  CRenderObject();
  ~CRenderObject() override;

  // A bare render object has nothing to step: the world drops it on its first update.
  bool Update() override { return false; }
  void Render(const CMatrix& view) override;
  virtual void AddToPickTree(const ObjectBounds& bounds, float screenX, float screenY);
  virtual void SetOffset2d(float x, float y);
  virtual void SetAction(int action, int ignored, int motionType);
  virtual void ProcessMotion();
  // One layer's screen quad about the anchor (screen point and its rhw) at the unit size s; false
  // when it lies wholly off the screen.
  virtual bool ComputeLayerQuad(const CActDrawRecord& record, const CSpriteLayer& layer, float anchorX, float anchorY,
                                float rhw, float s, int layerIndex, bool flatDepth, LayerQuad& out);

  // Resources: the held one is released before the named one is taken.
  void SetSprRes(const char* name);
  void SetActRes(const char* name);
  // Holds resources a caller already has (tests and tools; the cache's own count is left alone).
  void UseResources(CSprRes* spr, CActRes* act);
  CSprRes* GetSprRes() const { return m_sprRes; }
  CActRes* GetActRes() const { return m_actRes; }
  const char* GetActName() const;
  const char* GetSprName() const;

  void SetArgb(int a, int r, int g, int b);
  void AddArgb(int a, int r, int g, int b);
  uint32_t GetArgb() const { return m_color; }
  void FaceToward(float x, float z);
  static float GetDirectionAngle(float x1, float z1, float x2, float z2);
  float DistanceTo(float x, float z) const;
  float DistanceTo3d(float x, float y, float z) const;
  // The integer angle of a direction against the camera, 0..359 (-(camera longitude) - angle).
  static int GetCameraAngle(float angle);
  // Where the actor of that id stands (the player for the player's id); without one, the point
  // across this object from the player, and false.
  bool GetTargetPosition(int32_t gid, CVec3& out) const;
  void SetMotionSpeedByAct(float factor);
  void PlayFrameSounds();
  void RenderBody(const CMatrix& view, int disguise);
  // Only the screen position (SetOffset2d) of an object not drawn this frame.
  void ProjectToScreen(const CMatrix& view);
  // The floating bob of the layered drawing, in screen units (0 or more): the bob angle steps 2
  // degrees a call, and every 30 degrees the amplitude steps toward the state's (20 standing,
  // walking or with the red tint, 100 resting, 0 otherwise).
  float GetBobOffset();
  // One tick of the motion counter: 39 wraps to 0.
  void StepMotionCounter() {
    m_motionCounter = m_motionCounter >= kMotionCounterLast ? 0 : static_cast<uint8_t>(m_motionCounter + 1);
  }
  static constexpr uint8_t kMotionCounterLast = 39;
  // With the spin bit: moves the point along the spin's circle (radius 40 for kind 1, which also
  // writes the moved point out, 10 for the others). Without it nothing moves.
  void GetSpinOffset(int kind, float& x, float& y, float& outX, float& outY) const;
  void RenderShadow(const CMatrix& view, float scale);
  // The ground light at the object's place as a colour its own is multiplied with (white when it
  // is not lit or the ground has no light grid); RenderBody finds it, drawers of their own layers
  // call it before ComputeLayerQuad.
  void UpdateGroundLight();

  // Canned sequences of the special states.
  void StartPairSequence(int action, int firstFrame, int lastFrame, int finalAction, int finalFrame, int timed,
                         uint32_t duration, int loop);
  void StartFiveStepSequence(const uint8_t (&actions)[5], const uint8_t (&frames)[5], int timed, uint32_t duration,
                             int loop);

  // What every logic step and every draw reads, together at the front of the object: five hundred
  // walking actors then bring a few cache lines each into a frame, not one for every field.
  CVec3 m_pos;
  int32_t m_state = 0;
  int32_t m_baseAction = 0;
  int32_t m_curAction = 0;
  int32_t m_curMotion = 0;
  float m_direction = 0;
  float m_motionSpeed = 1.0f;
  float m_scale = 1.0f;
  float m_shadowFactor = 1.0f;
  float m_screenZoom = 1.0f;
  // The anchor's depth (1 / rhw) for the rhw it was worked out from: every layer of a frame shares
  // its anchor.
  float m_anchorRhw = 0.0f, m_anchorDepth = 0.0f;
  int32_t m_offsetY = 0;
  int32_t m_rotation = 0;
  int32_t m_depthBias = 0;
  uint32_t m_color = 0xFFFFFFFF;  // alpha, red, green, blue from the high byte down
  uint32_t m_overrideColor = 0xFFFF0000;
  uint32_t m_groundLight = 0xFFFFFFFF;
  uint32_t m_renderFlags = 0;
  int32_t m_extraPolyFlags = 0;
  int32_t m_renderJob = 0;
  int32_t m_gid = 0;
  int32_t m_screenX = 0;
  int32_t m_screenY = 0;
  int32_t m_wasRendered = 1;
  int32_t m_motionType = 0;
  uint32_t m_createTime = 0;
  uint32_t m_stateStartTime = 0;
  float m_playCount = 1.0f;
  float m_speedFactor = 1.0f;
  int32_t m_scriptPairActive = 0;
  int32_t m_scriptFiveActive = 0;
  int32_t m_bodyPalette = 0;
  int32_t m_soundAction = 0;
  int32_t m_soundMotion = 0;
  uint8_t m_depthByPerspective = 0;
  uint8_t m_isMotionFinished = 0;
  uint8_t m_isMotionFrozen = 0;
  uint8_t m_useOverrideColor = 0;
  uint8_t m_isVisible = 1;
  uint8_t m_isShown = 1;
  uint8_t m_isScreenFixedDepth = 0;
  uint8_t m_isColorLocked = 0;
  uint8_t m_hasShadow = 0;
  uint8_t m_isPickable = 0;
  uint8_t m_isGroundLit = 1;
  // The ground under the object as last asked, by its step and by its shadow.
  mutable AttrHeightMemo m_groundMemo;

 protected:
  CSprRes* m_sprRes = nullptr;
  CActRes* m_actRes = nullptr;

 public:
  // The rest: names, the scripted sequences' steps, the effects' counters.
  std::string m_paletteName;
  int32_t m_prevRestState = 0;
  int32_t m_isCharacter = 0;
  uint8_t m_scriptAction = 0, m_scriptMotion = 0;
  uint8_t m_scriptStepActions[5] = {};
  uint8_t m_scriptStepMotions[5] = {};
  uint8_t m_scriptLast = 0;
  uint8_t m_scriptTicksPerStep = 10;
  uint8_t m_scriptFinalAction = 0, m_scriptFinalMotion = 0;
  uint8_t m_scriptStep = 0;
  int32_t m_scriptLoop = 0;
  int32_t m_scriptTimed = 0;
  int32_t m_scriptHold = 0;
  uint32_t m_scriptTick = 0;
  uint32_t m_scriptEndTime = 0;
  uint8_t m_sizeClass = 0;
  uint8_t m_sizeClass2 = 0;
  uint8_t m_glowAlpha = 0;
  int16_t m_effectTick = 0;
  uint8_t m_flashTick = 0;
  int16_t m_bobAngle = 0;
  uint8_t m_bobAmplitude = 0;
  // Stepped 0..39 by each tick of a walk (standing leaves it): a walker's trail of the second
  // kind waits while it is 7 or below.
  uint8_t m_motionCounter = 0;
  CInstantVar m_instantVar;

  // The projected anchor of one draw: screen point and reciprocal depth.
  struct ScreenAnchor {
    float x = 0, y = 0, rhw = 0;
  };

 protected:
  void RenderBodyAt(const ScreenAnchor& anchor, int disguise);
  // The body's layers about the anchor (ay lifted by the height offset) at the unit size s, each
  // through ComputeLayerQuad and DrawLayer; the pick rectangle grown by each filed one. True when
  // any was filed.
  bool DrawBodyLayers(CActRes& act, CSprRes& spr, float ax, float ay, float rhw, float s, ObjectBounds& bounds);
  // The shadow; with the body's anchor, reused when the object stands on the ground.
  void RenderShadowAt(const CMatrix& view, float scale, const ScreenAnchor* body);
  // The seasonal monster every actor is drawn as while the server asks for it; false (nothing
  // changed) when it is off or its files are missing.
  bool DisguiseLook(CSprRes*& spr, CActRes*& act) const;
  // The body palette's colours while one is set and found, else the sprite's own.
  const uint32_t* BodyPalette(const CSprRes& spr) const;
  // The action file ProcessMotion reads (the fixed one in state 45).
  CActRes* MotionActRes();
  // A scripted sequence decided action and frame: true.
  bool ProcessSequence();
  // One layer's quad queued with its per-layer effects and copies.
  void DrawLayer(const CActDrawRecord& record, const LayerQuad& drawn, const uint32_t* palette);
  // Per-layer copies of the render-effect bits.
  void DrawLayerCopies(const CActDrawRecord& record, const LayerQuad& quad, const uint32_t* palette,
                       uint32_t renderFlags);
  void DrawTintCopies(const CActDrawRecord& record, const LayerQuad& quad, const uint32_t* palette);
  // The copies drawn over a layer after it: the flash (0x100) and the two tints (0x4000, 0x40000).
  void RenderFlashCopies(const CActDrawRecord& record, const LayerQuad& quad, const uint32_t* palette);
  // The four displaced copies of 0x1000, lifted by lift screen units.
  void RenderLayerCopies(const CActDrawRecord& record, const LayerQuad& quad, const uint32_t* palette, float lift);
  // The four fading copies of 0x200 (none for additive layers); the layer then turns translucent.
  void RenderFadingCopies(const CActDrawRecord& record, LayerQuad& quad, const uint32_t* palette, uint32_t renderFlags);
  // The random shake of 0x2000: each corner moves by (Rand() mod modulus - half) screen steps.
  void JitterQuad(LayerQuad& quad, int modulus, int half) const;
  int32_t m_waveCounter = 0;
  int32_t m_fadeCounter = 0;
  bool m_ownsResources = true;  // taken from the cache: released at the end

 private:
  void ReleaseResources();
  // The clock both sequences start with: the end time when timed, the loop, no hold, tick 0.
  void StartSequenceClock(int timed, uint32_t duration, int loop);
  void AdvancePairSequence();
  void AdvanceFiveStepSequence();
  void EndSequence();
};

// Frames between two looks for a missing shadow: five seconds at the game's frame rate (the look
// for a missing file asks the disk), so a shadow put in place while the client runs shows soon.
constexpr uint32_t kShadowMissFrames = 300;

// What drawing keeps between objects of a frame: the shadow's resources, found once a frame, and
// whether the last look found them missing.
struct ActorDrawStateData {
  CSprRes* shadowSpr = nullptr;
  CActRes* shadowAct = nullptr;
  uint32_t shadowFrame = 0;  // the frame of the last look
  bool shadowLooked = false;
  bool shadowGiven = false;
  bool shadowMissed = false;

  void Reset() { *this = ActorDrawStateData(); }
};
extern ActorDrawStateData ActorDrawState;

// The shadow's sprite and action in place of "shadow.spr" and "shadow.act" (tools and tests; null
// and null: looked up again, once a frame).
void UseShadowLook(CSprRes* spr, CActRes* act);

// A layer quad queued on the renderer: corners + 0.5, top and bottom depths, blend by the renderer
// flags (additive for 5), the palette's colour-key tweak on the right edge.
void RenderSpriteBillboard(const CRenderObject& object, const LayerQuad& quad, const CActDrawRecord& record,
                           const uint32_t* palette, uint32_t renderFlags, float dx, float dy);
// The same for a drawing that is no object of its own, with the object's extra polygon flags.
void RenderSpriteBillboard(int32_t extraPolyFlags, const LayerQuad& quad, const CActDrawRecord& record,
                           const uint32_t* palette, uint32_t renderFlags, float dx, float dy);
// The same turned by 180 degrees about (cx, cy) (the mirrored scene's drawing).
void RenderSpriteBillboardRotated(const CRenderObject& object, const LayerQuad& quad, const CActDrawRecord& record,
                                  const uint32_t* palette, uint32_t renderFlags, float cx, float cy);
