#pragma once
// The layered drawing of a player character: a short-lived drawer visits nine draw slots in an
// order fixed by the facing and the character's layer-order file, decides which layer each slot
// shows, lines it up with the body and the head through the action files' attach points and queues
// its quads. Headgears are held back and drawn last, stacked in the order the data scripts give.
#include <array>
#include <cstdint>
#include <string>

#include "actors/keptuprightquad.h"
#include "actors/renderobject.h"
#include "core/math3d.h"
#include "resources/actdrawindex.h"
#include "resources/actres.h"
#include "resources/spriterespair.h"

class CActFrame;
class CActRes;
class CFrameRenderer;
class CImfRes;
class CPc;
struct CSpriteLayer;

// What a character's layered draw decided, kept by the character between draws: the layer ids the
// slots visited, and for every clip that reached the drawing, its layer, the frame it shows and its
// offset on the body and head anchors, in the order they were filed. These follow from the key
// alone (the character's look, facing, action and frame, and the resources of its layers), so a
// draw with the same key files the same steps without working them out again. What a step's quad
// came to is kept as well, for the next draw with the same frame key (place on the screen, camera,
// colours, stacking answers) while the step's record holds. Everything else (the effect query, the
// sprite pages' use stamps, the flash copies, the turned scene, sounds, the pick entry) is done by
// every draw. A draw whose decisions depend on time or on scripts asked per clip (animated
// headgears, the second race's offsets, riding headgears) or on resources found by name (the orc
// face) is not kept; nor are the quads of one with layer passes, spin, lifts, palettes of its own
// or a garment pass.
struct PcDrawPlan {
  struct Key {
    uint32_t layerSerial = 0;  // CPc::LayerSerial: grows whenever a layer's resources change
    int32_t baseAction = 0, curAction = 0, curMotion = 0;
    uint32_t option = 0;
    int32_t job = 0, spriteJob = 0, sex = 0, isBaby = 0;
    int32_t accessoryBottom = 0;
    uint8_t isHelmRobe = 0;
    bool operator==(const Key&) const = default;
  };
  // What one step's quad came to.
  enum Filed : uint8_t {
    kNotKept,  // worked out by the next draw
    kNone,     // nothing queued (off the screen)
    kQueued,   // the quad below, drawn or held back
    kEvent,    // not a clip: the weapon light's frame event
  };
  // One clip to file as the plan's key decides it.
  struct Step {
    uint64_t actionsSerial = 0;      // of the action file when noted
    CSpriteLayer clip;               // as the frame has it
    int32_t action = 0, motion = 0;  // of the frame drawn (the event's id for kEvent)
    int32_t dx = 0, dy = 0;          // anchor offset, before the spin
    int32_t clipIndex = 0;
  };
  // What every draw reads of a step, in one cache line.
  struct alignas(64) Kept {
    const CActRes* act = nullptr;
    const CSprRes* spr = nullptr;
    // The clip's record in the action file's store, checked again by every draw (null: looked up).
    const CActDrawRecord* record = nullptr;
    LayerQuad quad;      // after the depth offsets
    uint16_t flags = 0;  // renderer flags
    int8_t id = 0;       // layer
    Filed filed = kNotKept;
    int32_t priority = -1;  // a headgear's stacking place (-1: not drawn)
  };
  static_assert(sizeof(Kept) == 64);
  // Everything besides the plan's key that the quads of a draw are worked out from. Compared as
  // bytes: every field is written, and there is no padding between them.
  struct FrameKey {
    float screenX, screenY, rhw, scale, objectScale, screenZoom;
    int32_t width, height;
    uint32_t renderFlags;
    int32_t effectTick;
    int32_t depthBias, rotation;
    uint32_t overrideColor, color, groundLight;
    int32_t accessoryTop, accessoryMid, robe;
    uint32_t priorityGeneration;
    uint32_t unused;  // in place of the padding before the pointers
    const void* priorityScripts;
    const void* scripts;
    // No sprite object made or reset, no action file read since: every record's shape holds.
    uint64_t spriteSerial, actionBuilds;
    uint8_t screenFixedDepth, depthByPerspective, useOverrideColor, shade, pickable, nearCamera, drawKind, drawVariant;
  };
  static_assert(sizeof(FrameKey) == 120, "no padding: the bytes compared are all written");
  static constexpr int kMaxSteps = 24;
  // The record (and the part of it) one quad the last draw filed from the kept quads was made from.
  struct FiledSource {
    const CActDrawRecord* record = nullptr;
    float uv[4] = {};
  };

  // A step's record as the filed quads' next draw checks it again (the step's own is cold then).
  struct FiledCheck {
    const CActDrawRecord* record = nullptr;
    const CActRes* act = nullptr;
    const CSprRes* spr = nullptr;
  };

  // The same key, and action files read as they were then.
  bool Holds(const Key& k, const std::string& imf) {
    if (!kept || !(key == k) || imfName != imf) return false;
    const uint64_t builds = LastActionBuild();
    if (builds == actionBuilds) return true;
    for (int i = 0; i < stepCount; ++i) {
      if (kepts[static_cast<size_t>(i)].act->ActionsSerial() != steps[static_cast<size_t>(i)].actionsSerial) {
        return false;
      }
    }
    actionBuilds = builds;
    return true;
  }

  // What a draw of the same key and frame key reads comes first, together: the keys, what the last
  // draw that filed every step from its kept quad queued, in filing order (the held-back headgears
  // stacked, last), and what else that draw came to. The next draw of the same frame key files these
  // as they stand while every step's record holds, the scene is drawn the same way and the object's
  // extra flags are the same. Cleared by any other draw.
  Key key;
  bool kept = false;  // the steps are complete and hold for the key
  // The kept quads were worked out for this frame key.
  bool framed = false;
  bool filedHolds = false;
  bool filedAltMode = false;
  bool filedEvents = false;  // a step is a frame event, fired again by every draw
  int32_t filedExtraFlags = 0;
  int filedCount = 0;
  int filedCheckCount = 0;
  int filedQueries = 0;  // quads that asked the character's effect query
  int filedLayerCount = 0;
  bool filedDrewAny = false;
  ObjectBounds filedBounds;
  // Every record was seen holding with these counts: while they stay, the records need stamping
  // only (ActDrawGenerationCount).
  bool filedRecordsSeen = false;
  uint64_t filedGenerations = 0, filedEpoch = 0, filedSpriteSerial = 0;
  FrameKey frameKey{};
  uint64_t actionBuilds = 0;  // LastActionBuild() when the action files were last seen unchanged
  std::string imfName;
  int32_t headOffsetX = 0, headOffsetY = 0;
  std::array<int8_t, 9> visited{};
  int visitedCount = 0;
  std::array<KeptUprightQuad, kMaxSteps> filed{};
  std::array<uint32_t*, kMaxSteps> filedStamps{};  // the records' cell stamps while they are seen holding
  std::array<FiledCheck, kMaxSteps> filedChecks{};
  std::array<FiledSource, kMaxSteps> filedSources{};
  // The steps, read only when the quads are worked out or filed from their kept form.
  int stepCount = 0;
  std::array<Kept, kMaxSteps> kepts{};
  std::array<Step, kMaxSteps> steps{};
};

class FuncRenderBodyLayer {
 public:
  // A headgear quad waiting for the final pass. Only entries below the count are read, each
  // written whole first, so that a drawer costs no clearing. The record is the action file's, or
  // this draw's copy in its own place (one per held-back layer, never moved).
  struct Deferred {
    int32_t priority;
    uint32_t flags;
    LayerQuad quad;
    const CActDrawRecord* record;
    const uint32_t* palette;
  };
  // Layers 2, 3, 4 and 8 are the only ones held back.
  static constexpr int kMaxDeferred = 4;

  // A drawer that works every decision out anew, for comparing with the kept plan (tests).
  enum PlanUse { kUsePlan, kWithoutPlan };
  explicit FuncRenderBodyLayer(CPc* pc, PlanUse use = kUsePlan) : m_pc(pc), m_usePlan(use == kUsePlan) {}
  virtual ~FuncRenderBodyLayer() = default;
  FuncRenderBodyLayer(const FuncRenderBodyLayer&) = delete;
  FuncRenderBodyLayer& operator=(const FuncRenderBodyLayer&) = delete;

  void Draw(const CMatrix& view, int drawKind, int drawVariant);

  // The layer a draw slot shows for the facing (action - baseAction): 0..8, kPcLayerNone, or -1
  // when the layer order has no layer of the priority the slot asks for.
  static int GetLayerIndexByDirection(const CImfRes* imf, int slot, int baseAction, int action, int frame);
  // The layer's sprite and action (the orc face in place of the head with option bit 11).
  bool GetLayerPair(int layer, CSpriteResPair& out) const;
  // Only the weapon light's frame events make a sound, and only names of wave files play.
  static bool GetFrameSoundEvent(int layer, const CActRes& act, int eventId, const char*& name);

  // What the last Draw did: the layer ids visited after the remap (skipped slots not counted), the
  // head's offset from the body and whether anything was drawn.
  int VisitedCount() const { return m_visitedCount; }
  int Visited(int i) const { return m_visited[static_cast<size_t>(i)]; }
  int32_t HeadOffsetX() const { return m_headOffsetX; }
  int32_t HeadOffsetY() const { return m_headOffsetY; }
  bool DrewAny() const { return m_drewAny; }

 private:
  struct LayerFrame {
    const CActFrame* frame = nullptr;
    int action = 0;  // of the frame drawn
    int motion = 0;
    int remapAction = 0;
    bool remapped = false;
    bool animated = false;  // a headgear with a whole multiple of the head's frames
  };
  static PcDrawPlan::Key PlanKey(const CPc& pc, int32_t spriteJob);
  // Every decision worked out, noted in the plan when one is given.
  void DrawSlots(PcDrawPlan* plan);
  // The plan's steps filed; their kept quads while the frame key and each record's shape hold.
  void Replay(PcDrawPlan& plan, bool quadsHold);
  // The frame key of this draw; false when the quads cannot be kept (passes, spin, lifts or own
  // palettes work them out anew each draw; the caller leaves out draws with a garment pass).
  bool MakeFrameKey(PcDrawPlan::FrameKey& key, int32_t spriteJob) const;
  void FileKept(const PcDrawPlan::Kept& kept, const CActDrawRecord& record);
  // The plan's last filed quads filed again, with every per-draw step the kept way does besides;
  // false (nothing done) when they do not hold.
  bool ReplayFiled(PcDrawPlan& plan);
  // The filed quads' records checked one by one (and stamped); false when one no longer holds.
  static bool HoldFiledRecords(CFrameRenderer& renderer, PcDrawPlan& plan);
  // What a draw that filed its quads leaves in the plan for the next one.
  void NoteFiledDraw(PcDrawPlan& plan) const;
  // A kept or held-back quad filed as CPc::DrawPcQuad files it, noted in the plan being filed.
  void DrawKeptQuad(const LayerQuad& quad, const CActDrawRecord& record, const uint32_t* palette, uint32_t flags);
  void DrawSlot(int id);
  void DrawLayer(int id, const LayerFrame& lf, const CSpriteResPair& pair);
  void DrawClip(int id, const LayerFrame& first, const CSpriteResPair& pair, int clipIndex);
  // What a step of the plan does: the clip's quad worked out for this draw and filed or held back.
  // The record found for the step (null: none); notes what the quad came to in the step while this
  // draw keeps quads.
  const CActDrawRecord* FileClip(const PcDrawPlan::Step& step, PcDrawPlan::Kept& kept);
  void FireSoundEvent(int id, const CActRes& act, int eventId);
  void Note(const PcDrawPlan::Step& step, const PcDrawPlan::Kept& kept);
  // The anchor offset of a clip, in the clip's own units; may switch to an animated headgear frame.
  void GetLayerAnchorOffset(int id, const CSpriteResPair& pair, LayerFrame& lf, int clipIndex, int32_t& dx,
                            int32_t& dy);
  void AddDoramOffset(int id, int32_t& dx, int32_t& dy) const;
  const uint32_t* PaletteOf(int id, const CSpriteResPair& pair) const;
  uint32_t FlagsOf(int id, const LayerQuad& quad) const;
  // drawCopy: the record is this draw's copy, which the entry keeps a copy of.
  void Defer(int32_t priority, const LayerQuad& quad, const CActDrawRecord& record, const uint32_t* palette,
             uint32_t flags, bool drawCopy);
  void FlushDeferredLayers();
  void Grow(const LayerQuad& quad);

  CPc* m_pc;
  bool m_usePlan = true;
  // The plan being noted by this draw (null: none), and whether this draw can be kept.
  PcDrawPlan* m_noting = nullptr;
  bool m_keepable = false;
  bool m_keepQuads = false;  // this draw's quads are noted in the steps
  // The plan whose filed quads this draw notes (null: none), and whether they can still be kept.
  PcDrawPlan* m_filing = nullptr;
  bool m_filingHolds = false;
  // What every layer of one draw reads of the character and the scene, asked once.
  int32_t m_spriteJob = 0;
  bool m_nearCamera = false;
  bool m_doram = false;
  bool m_ridingPose = false;
  const CActRes* m_bodyAct = nullptr;
  const CActRes* m_headAct = nullptr;
  int m_headMotions = 0;                   // of the current action
  const CActFrame* m_bodyFrame = nullptr;  // of the current action and motion
  const CActFrame* m_headFrame = nullptr;
  const void* m_scripts = nullptr;
  int m_drawKind = 0;
  int m_drawVariant = 0;
  float m_screenX = 0, m_screenY = 0, m_rhw = 0;
  float m_scale = 0;
  const CImfRes* m_imf = nullptr;
  int m_layerCount = 0;
  int32_t m_headOffsetX = 0, m_headOffsetY = 0;
  bool m_headDrawn = false;
  bool m_headHidden = false;
  bool m_headSeen = false;
  bool m_swapped = false;
  ObjectBounds m_bounds;
  bool m_drewAny = false;
  // Storage that no drawer clears: an entry is written whole before it is read.
  union DeferredSlot {
    DeferredSlot() {}
    Deferred entry;
  };
  std::array<DeferredSlot, kMaxDeferred> m_deferred;
  int m_deferredCount = 0;
  std::array<CActDrawRecord, kMaxDeferred> m_ownRecords;  // copies with a palette of their own
  int m_ownRecordCount = 0;
  std::array<int8_t, 9> m_visited{};
  int m_visitedCount = 0;
};
