#pragma once
// What the stores of sprite records share (the drifters, the hit bursts' splinters, the snow
// flakes, the spirals): each record stands for a sprite primitive of one looping action of four
// ticks a motion drawn with render flags 1, and holds a use of its sprite and action, let go of
// when it ends or the store clears.
#include <cstdint>
#include <type_traits>

#include "effects/primitives/primstoremasters.h"
#include "effects/primitives/spritesegments.h"

// The action a sprite record loops, the ticks it shows each motion, and the flags it draws with.
inline constexpr int32_t kSpriteRecordAction = 0;
inline constexpr int32_t kSpriteRecordFrameDelay = 4;
inline constexpr uint32_t kSpriteRecordRenderFlags = 1;

// A store's record that draws a motion of its sprites.
struct PrimSpriteRecord : PrimStoreRecord {
  int32_t motion = 0;
  PrimSpriteUse sprites;
};

// The end of a sprite record's step as its primitive's: its alpha (StepRecordAlpha), then a motion
// more every kSpriteRecordFrameDelay frames.
inline void StepSpriteRecord(PrimSpriteRecord& record, const PrimStoreMasters::Master& master) {
  StepRecordAlpha(record, master);
  StepSpriteMotion(record.frame, kSpriteRecordFrameDelay, record.sprites.act, kSpriteRecordAction, record.motion);
}

// One place of a sprite record's trail (the drifters', the hit bursts' splinters'), newest first.
struct SpriteTrailSegment {
  CVec3 pos;
  float scale = 1;
  uint32_t argb = 0;
};

// The head of a trail: where the record stands, at its scale and in its colour.
template <class Record>
SpriteTrailSegment SpriteTrailHead(const Record& record) {
  return {record.pos, record.scale, PackPrimArgb(ClampToInt32(record.alpha), record.red, record.green, record.blue)};
}
// The trail as the launch leaves it: every segment the head.
template <class Record>
void StartSpriteTrail(Record& record) {
  for (SpriteTrailSegment& segment : record.trail) segment = SpriteTrailHead(record);
}
// A step's trail: it moves up a place, the older segments fading and shrinking toward its end, and
// the head takes the first.
template <class Record>
void ShiftSpriteTrail(Record& record) {
  constexpr float kShrink = 0.5f;
  constexpr int32_t length = static_cast<int32_t>(std::extent_v<decltype(Record::trail)>);
  const float count = static_cast<float>(length);
  for (int32_t i = length - 1; i >= 1; --i) {
    SpriteTrailSegment& s = record.trail[i];
    s.pos = record.trail[i - 1].pos;
    const float k = static_cast<float>(i);
    const float alpha = record.alpha - record.alpha / count * k;
    s.argb = PackPrimArgb(ClampToInt32(alpha), record.red, record.green, record.blue);
    s.scale = record.scale - record.scale / count * k * kShrink;
  }
  record.trail[0] = SpriteTrailHead(record);
}

// A store of sprite records (each a PrimSpriteRecord): what they hold of the resource cache goes
// with them.
template <class Record>
class PrimSpriteStore : public PrimRecordStore<Record> {
 public:
  using PrimRecordStore<Record>::PrimRecordStore;

  // Every record goes with its sprites.
  void Clear() {
    for (Record& record : this->Live()) record.sprites.Drop();
    PrimRecordStore<Record>::Clear();
  }

 protected:
  // At the process's end the resource cache may be gone: the uses die with it.
  ~PrimSpriteStore() {
    for (Record& record : this->Live()) record.sprites.Forget();
  }

  // One step of the records (StepRecords): those that end let go of their sprites.
  template <class StepOne>
  void StepSprites(StepOne&& stepOne) {
    this->StepRecords(stepOne, [](Record& record) { record.sprites.Drop(); });
  }
  // A drawing pass: each record its effect shows whose sprites hold its motion, in launch order, is
  // drawn by draw(record, that motion's drawing); none without a renderer.
  template <class Draw>
  void DrawShown(Draw&& draw) {
    this->BeginDraw();
    const CFrameRenderer* renderer = InstanceCFrameRenderer();
    if (!renderer) return;
    SpriteMotionDraws draws(*renderer, kSpriteRecordAction);
    for (const Record& record : this->Records()) {
      if (!this->Shown(record)) continue;
      if (const SpriteFrameDraw* found = draws.Find(record.sprites, record.motion)) draw(record, *found);
    }
  }
};
