#pragma once
// An effect primitive: one numbered drawing element that a scripted effect (its master) launches
// and whose fields the effect's frame script writes right after (there are no setters). From then
// on it lives in the world's object list: once per logic tick its update runs the common steps and
// its type's step, once per frame its drawing runs its type's drawing, which fills the triangle
// records inside the primitive and hands them to the frame renderer. The types' steps and drawings
// are registered by their families (primtypes.h); the common machinery (alpha, animation frames,
// the segment trail, the quad emitters) is here and in effectprim_draw.cpp.
//
// Of the base: m_pos is the position (screen pixels for the screen-space types), m_curAction the
// action of the .act resource and m_curMotion its current frame (or the index into m_texList of a
// texture-animated type), m_direction the facing, m_isVisible the drawing gate, and the .spr and
// .act resources set with SetSprRes and SetActRes. The base's own m_scale (1) is the object scale
// that depth kind 3 lifts by; the primitive's m_scale hides it.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "3dlib/renderer.h"
#include "actors/renderobject.h"  // a primitive is a drawn scene object
#include "core/math3d.h"

class CKesEffect;
class CTexture;

inline constexpr int32_t kPrimSegmentCount = 50;
inline constexpr int32_t kPrimLayerCount = 4;
inline constexpr int32_t kPrimTriangleCount = 512;
// The quad emitters leave the last two records to the steps that add one of their own.
inline constexpr int32_t kPrimEmitterRecords = 510;

// The m_pending* value that stands for nothing pending: the change frame leaves that field as it is.
inline constexpr float kPrimNoPending = 0.0001f;
inline void TakePending(float& field, float pending) {
  if (pending != kPrimNoPending) field = pending;
}

// Common bits of m_flags (each type reads its own besides).
enum PrimFlag : uint32_t {
  kPrimFlagPulse = 0x80,      // the alpha swings between m_minAlpha and m_maxAlpha
  kPrimFlagHoldLast = 0x800,  // AdvanceActFrame holds the last frame instead of ending
};

// One record of the trail: the state of the primitive some ticks ago.
struct PrimSegment {
  CVec3 pos;
  float points[12] = {};
  float radius = 0, scale = 0, angle = 0;
  CMatrix matrix;
  int32_t red = 0, green = 0, blue = 0;
  float alpha = 0;
  uint32_t argb = 0;
};

// A per-type sub-record; what its members mean is the type's own. Cleared at construction.
struct PrimLayer {
  uint8_t active = 0;  // type 0 and 16 read it as their marker
  int16_t alpha = 0, angle = 0, spin = 0;
  float size = 0;
  int32_t counter = 0;
  int16_t code = 0;
  float values[21] = {};
  uint8_t bytes[21] = {};
  int16_t phase = 0;
  float scale = 0;
  float points[12] = {};
};

// The triangle record of the frame renderer: three screen vertices, texture, blend factors.
using PrimTriangle = VertexBatchTriangle;

// A primitive's records of one kind, made and cleared as they are first reached, in blocks that
// double: First records, then twice as many, and so on up to Count. A primitive holds only the
// blocks it reached, and a record's address stays put once made, as the frame renderer keeps
// triangle records until the frame is drawn.
template <typename Record, int32_t Count, int32_t First>
class PrimBlock {
 public:
  Record& operator[](size_t i) const {
    const size_t block = BlockOf(i);
    Record* records = m_blocks[block] ? m_blocks[block].get() : Make(block);
    return records[i - Start(block)];
  }
  // The record if its block was made, else null (nothing is made).
  const Record* Peek(size_t i) const {
    const size_t block = BlockOf(i);
    return m_blocks[block] ? &m_blocks[block][i - Start(block)] : nullptr;
  }
  // Whether any record was made (a primitive that never reads them has none).
  bool Made() const {
    for (const auto& block : m_blocks) {
      if (block) return true;
    }
    return false;
  }
  // A block of one piece reads as an array.
  operator Record*() const requires(First >= Count) { return begin(); }
  Record* begin() const requires(First >= Count) { return &(*this)[0]; }
  Record* end() const requires(First >= Count) { return begin() + Count; }

 private:
  static constexpr size_t Start(size_t block) { return static_cast<size_t>(First) * ((size_t{1} << block) - 1); }
  static constexpr size_t BlockOf(size_t i) { return static_cast<size_t>(std::bit_width(i / First + 1)) - 1; }
  static constexpr size_t Blocks() {
    size_t n = 1;
    while (Start(n) < static_cast<size_t>(Count)) ++n;
    return n;
  }
  // Makes the block on its first use; the last is cut at Count.
  Record* Make(size_t block) const;
  mutable std::unique_ptr<Record[]> m_blocks[Blocks()];
};

// A primitive's triangle records: most types draw sprites and never take one, and a ring of twenty
// takes a block of eight and one of sixteen, not the 512 (some 57 KB) the largest drawings reach.
inline constexpr int32_t kPrimFirstTriangles = 8;
using PrimRecords = PrimBlock<PrimTriangle, kPrimTriangleCount, kPrimFirstTriangles>;
using PrimVertex = ScreenVertex;

inline constexpr int32_t kPrimFirstOlderSegments = 2;
// A primitive's trail: the first record, the current state that every sprite draws from, is held
// in the primitive; the older ones only the trail types reach, in blocks made as the trail grows.
class PrimSegments {
 public:
  PrimSegment& operator[](size_t i) { return i == 0 ? m_current : m_older[i - 1]; }
  const PrimSegment& operator[](size_t i) const { return i == 0 ? m_current : m_older[i - 1]; }
  // Whether a record behind the first was made (a primitive without a trail has none).
  bool Made() const { return m_older.Made(); }

 private:
  PrimSegment m_current;
  PrimBlock<PrimSegment, kPrimSegmentCount - 1, kPrimFirstOlderSegments> m_older;
};

// A primitive's layers: the types that read them take all four (some 720 bytes) at the first use.
using PrimLayers = PrimBlock<PrimLayer, kPrimLayerCount, kPrimLayerCount>;

class CEffectPrim : public CRenderObject {
 public:
  CEffectPrim();
  ~CEffectPrim() override;
  // Fights launch primitives by the thousand: the room of an ended one is kept for the next.
  static void* operator new(size_t size);
  static void operator delete(void* room, size_t size);

  // Binds the primitive to its effect: the offset is added to m_offset, and m_origin and m_pos
  // take the effect's position.
  void Init(CKesEffect* master, int32_t type, float dx, float dy, float dz);
  void InitSegments();
  void ShiftSegments();
  void UpdateAlpha();
  // False once a non-looping animation has ended.
  bool AdvanceActFrame();
  bool AdvanceTexFrame();
  // The direction of the ground vector in whole degrees 0..359 (180 for a zero vector).
  static void GetAngleIndex(float dx, float dz, int16_t& out);

  bool Update() override;
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void Render(const CMatrix& view) override;
  bool IsInView() const { return MasterInView(m_master); }
  // The drawing gate of a primitive of that effect (null: none, drawn): the effects option, the
  // effect's forced drawing, its owner's showing.
  static bool MasterInView(const CKesEffect* master);

  // Drawing (effectprim_draw.cpp). `count` is the drawing's record counter, from 0 each frame.
  void EmitQuad(int32_t& count, int32_t alpha, CVec3 c1, CVec3 c2, CVec3 c3, CVec3 c4, const CMatrix& view,
                int32_t mode, int32_t texIndex, bool absolute, int32_t red, int32_t green, int32_t blue, float vBottom,
                float vTop, float uLeft, float uRight, int32_t kind);
  void EmitStripQuad(int32_t& count, int32_t cell, int32_t alpha, const CVec3& c1, const CVec3& c2, const CVec3& c3,
                     const CVec3& c4, const CMatrix& view, int32_t texIndex);
  void EmitVStripQuad(int32_t& count, int32_t cell, int32_t alpha, const CVec3& c1, const CVec3& c2, const CVec3& c3,
                      const CVec3& c4, const CMatrix& view, int32_t mode, int32_t red, int32_t green, int32_t blue);
  static void RotateQuadPoints(CVec3& p1, CVec3& p2, CVec3& p3, CVec3& p4, int32_t yaw, int32_t pitch);
  static PrimVertex& InitVertex(PrimVertex& out, const CMatrix& view, float x, float y, float z);
  // The master effect's tint bytes, where set, into the three colours.
  void GetMasterTint(int32_t& red, int32_t& green, int32_t& blue) const;
  // The next record of this frame for a drawing that fills records itself: null once all 512 are
  // taken.
  PrimTriangle* NextTriangle(int32_t& count) {
    return count >= 0 && count < kPrimTriangleCount ? &m_tris[count++] : nullptr;
  }
  // Hands a filled record to the frame renderer with the primitive's render flags.
  void FileTriangle(PrimTriangle& record) const;
  // The two records of a quad at the counter, handed over; the counter passes them.
  void FileQuad(int32_t& count);
  // Entry i of m_texList, null outside it.
  CTexture* TextureAt(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < m_texList.size() ? m_texList[static_cast<size_t>(index)]
                                                                       : nullptr;
  }

  // What every tick's step and the drawing's gate read come first, on few cache lines: a fight
  // keeps thousands of primitives, each walked twice a tick, and every line more is a miss more.
  CKesEffect* m_master = nullptr;
  int32_t m_type = 0;
  uint32_t m_flags = 0;
  int32_t m_frame = 0;
  int32_t m_duration = 100;
  int32_t m_frameDelay = 4;
  int32_t m_texCount = 1;
  uint8_t m_loop = 1;
  uint8_t m_useRenderFlags = 0;
  int32_t m_renderFlags = 1;  // hides the base's render-mode word, which primitives do not use
  uint32_t m_argb = 0xFFFFFFFF;
  int32_t m_useAlphaSpeedKeys = 0;
  int32_t m_useAlphaKeys = 0;
  int32_t m_fadingWithMaster = 0;
  int32_t m_keyIndex = 0;
  int32_t m_fadeOutFrame = -1;
  int32_t m_changeFrame = -1;
  int32_t m_period = 0;
  int32_t m_red = 255, m_green = 255, m_blue = 255;
  int32_t m_colorSpeed[3] = {};
  float m_maxAlpha = 254, m_minAlpha = 0;
  float m_alpha = 254, m_alphaSpeed = 0;
  float m_fadeOutFactor = 1;
  // The motion that most types step.
  float m_speed = 0, m_speedAccel = 0;
  float m_angle = 0, m_angle2 = 0, m_angle3 = 0;
  float m_angleSpeed = 0, m_angle2Speed = 0, m_angle3Speed = 0;
  float m_angleAccel = 0, m_angle2Accel = 0, m_angle3Accel = 0;
  float m_scale = 1, m_scaleSpeed = 0, m_scaleAccel = 0;
  float m_radius = 0, m_radiusSpeed = 0, m_radiusAccel = 0;
  float m_width = 0, m_widthSpeed = 0, m_widthAccel = 0;
  float m_height = 0, m_heightSpeed = 0, m_heightAccel = 0;
  float m_heightMax = 100;
  float m_vSpeed = 0, m_vAccel = 0;
  float m_maxSize = 0, m_size2 = 0;
  float m_maxSizeSpeed = 0, m_size2Speed = 0, m_maxSizeAccel = 0, m_size2Accel = 0;
  CVec3 m_velocity;
  CVec3 m_origin;
  CVec3 m_offset;
  CVec3 m_relPos;
  CVec3 m_drift;
  CVec3 m_accel;
  // The step reads the first layer's marker.
  PrimLayers m_layers;

  // What fewer types read, or only at some frames.
  int32_t m_changeApplied = 0;
  int32_t m_launchParam = 0;
  // Pixels the ground decal's drawing moves its sprites' left and right edges by.
  int32_t m_screenOffsetX = 0;
  // The target actor's id, whole: the float copy a script also writes into a layer cannot tell
  // ids above 2^24 apart. 0: none given, the float is read.
  int32_t m_targetId = 0;
  // Launches a carrier's drawing asked for: made in its next update, in the world's walk, not in
  // the draw walk; at most kPrimMostPendingLaunches wait, whatever the frame rate.
  struct PendingLaunch {
    int32_t effectId = 0;
    int32_t counter = 0;  // the carrier's counter when it was asked for
    CVec3 at;             // where the drawing that asked for it saw the carrier
    int32_t layer = 0;    // the layer that asked (its point goes with the launch)
  };
  static constexpr int32_t kPrimMostPendingLaunches = 4;
  PendingLaunch m_pendingLaunches[kPrimMostPendingLaunches];
  int32_t m_pendingLaunchCount = 0;
  // Keeps a launch for the next update; nothing when kPrimMostPendingLaunches wait already.
  void AskLaunch(const PendingLaunch& launch) {
    if (m_pendingLaunchCount >= 0 && m_pendingLaunchCount < kPrimMostPendingLaunches)
      m_pendingLaunches[m_pendingLaunchCount++] = launch;
  }
  // The launches asked for since the last take, which are forgotten (read them before asking again).
  std::span<const PendingLaunch> TakePendingLaunches() {
    const int32_t pending = m_pendingLaunchCount < 0                          ? 0
                            : m_pendingLaunchCount > kPrimMostPendingLaunches ? kPrimMostPendingLaunches
                                                                              : m_pendingLaunchCount;
    m_pendingLaunchCount = 0;
    return {m_pendingLaunches, static_cast<size_t>(pending)};
  }
  // The change frame's pending speeds and size rates into their fields; one pending nothing stays.
  void TakePendingRates() {
    TakePending(m_speed, m_pendingSpeed);
    TakePending(m_speedAccel, m_pendingSpeedAccel);
    TakePending(m_widthSpeed, m_pendingWidthSpeed);
    TakePending(m_widthAccel, m_pendingWidthAccel);
    TakePending(m_heightSpeed, m_pendingHeightSpeed);
    TakePending(m_heightAccel, m_pendingHeightAccel);
  }
  // Filled by the frame script from the texture cache (the textures are the cache's); m_texCount
  // entries.
  std::vector<CTexture*> m_texList;
  int32_t m_arrived = 0;
  int32_t m_useRadiusKeys = 0;
  CMatrix m_matrix;
  CMatrix m_matrix2;
  int32_t m_flipPeriod = 0;
  int32_t m_moveStartFrame = -1;
  int32_t m_segCount = 1;
  int32_t m_colorHoldCount = 0;
  int32_t m_bounceSound = 0;
  int32_t m_colorHold = 0;
  std::vector<float> m_keyFrames;
  std::vector<float> m_keyValues;
  std::vector<float> m_keyMaxAlpha;
  float m_arcAngle = 36;
  float m_rotAxis[3] = {};
  float m_pendingSpeed = kPrimNoPending, m_pendingSpeedAccel = kPrimNoPending;
  float m_pendingVelocity[3] = {}, m_pendingAccel[3] = {};
  float m_pendingWidthAccel = kPrimNoPending, m_pendingWidthSpeed = kPrimNoPending;
  float m_pendingHeightSpeed = kPrimNoPending, m_pendingHeightAccel = kPrimNoPending;
  float m_texV0 = 0, m_texV1 = 1;
  float m_points[12] = {};
  PrimSegments m_segments;  // kPrimSegmentCount records
  PrimRecords m_tris;

 private:
  // The segments in use, held to 1..50 whatever a script wrote.
  int32_t SegmentsInUse() const;
  // The current position, points, radius, scale, angle, matrix and alpha into the segment.
  void TakeCurrentState(PrimSegment& segment) const;
  // A type without a step says so once; the box comes once a process.
  void ReportIllegalType();
  // The shown state of the scene object of that id, as the drawing gate takes it: 1 shown, 0
  // hidden, -1 not decided by it.
  static int32_t ActorSight(int32_t id);
  bool m_reportedIllegal = false;
};

// The process's one box of an illegal primitive type; tests that count it start it again.
struct PrimFaultStateData {
  bool illegalBoxShown = false;
  void Reset() { *this = PrimFaultStateData(); }
};
extern PrimFaultStateData PrimFaultState;

// The colour word of an alpha and three channels, each cut to its low byte.
inline uint32_t PackPrimArgb(int32_t alpha, int32_t red, int32_t green, int32_t blue) {
  return (static_cast<uint32_t>(alpha) & 0xFFu) << 24 | (static_cast<uint32_t>(red) & 0xFFu) << 16 |
         (static_cast<uint32_t>(green) & 0xFFu) << 8 | (static_cast<uint32_t>(blue) & 0xFFu);
}
