#pragma once
// Action files (".act", default folder "sprite\"): how the frames of the sprite file of the same
// name make animations. Numbered actions, each a list of motions; a motion places sprite frames as
// layers (offset, mirroring, colour, scale, angle), carries attach points, an event, and each
// action a delay.
//
// Layout (little-endian): "AC", u16 version (up to 0x205), u16 action count, 10 reserved bytes; per
// action an i32 motion count and the motions: two rectangles of four i32, an i32 layer count and
// the layers (16 bytes before 0x200, 32 to 0x203, 36 from 0x204, plus frame width and height in
// 0x205), from 0x200 an i32 event index, from 0x203 an i32 attach count and 16-byte attach points;
// then from 0x201 an i32 event count and 40-byte names, from 0x202 one float delay per action.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "resources/actdrawindex.h"
#include "resources/res.h"

struct CSpriteLayer {
  int32_t m_x = 0;
  int32_t m_y = 0;
  int32_t m_sprIndex = -1;  // -1: draws nothing
  int32_t m_flags = 0;      // not 0: mirrored left to right
  uint8_t m_r = 255, m_g = 255, m_b = 255, m_a = 255;
  float m_xScale = 1.0f;
  float m_yScale = 1.0f;
  int32_t m_angle = 0;
  int32_t m_sprType = 0;  // 0 palette frames, 1 32-bit frames
  uint32_t GetArgb() const {
    return static_cast<uint32_t>(m_a) << 24 | static_cast<uint32_t>(m_r) << 16 | static_cast<uint32_t>(m_g) << 8 | m_b;
  }
};

struct CAttachPoint {
  int32_t m_x = 0;
  int32_t m_y = 0;
  int32_t m_attr = 0;
};

class CActFrame {
 public:
  static constexpr int32_t kMaxLayers = 1000;
  // The layer of an index; one shared default layer (no image) past the layers held.
  const CSpriteLayer& GetSprClip(int index) const {
    return static_cast<uint32_t>(index) < m_layers.size() ? m_layers[static_cast<uint32_t>(index)] : kDefaultLayer;
  }
  static const CSpriteLayer kDefaultLayer;
  int GetLayerCount() const { return static_cast<int>(m_layers.size()); }

  int32_t m_rect1[4] = {};
  int32_t m_rect2[4] = {};
  std::vector<CSpriteLayer> m_layers;  // at most kMaxLayers
  int32_t m_numLayers = 0;  // as declared in the file
  int32_t m_eventId = -1;
  std::vector<CAttachPoint> m_attachPoints;
  int32_t m_numAttachPoints = 0;
};

class CActRes : public CRes {
 public:
  CRes* Clone() const override { return new CActRes(); }
  bool Load(const char* path) override;
  // Reads the file's bytes; path names it in the boxes and leads to the companion sprite file.
  bool Parse(const uint8_t* data, uint32_t size, const char* path);
  // Frees the actions and event names; delays and the largest layer count stay.
  void Reset() override;
  // Replaces the actions (what Parse reads; tests and tools build them by hand).
  void SetActions(std::vector<std::vector<CActFrame>> actions);

  // One shared empty list for an index past the actions.
  const std::vector<CActFrame>& GetAction(int action) const {
    return static_cast<uint32_t>(action) < m_actions.size() ? m_actions[static_cast<uint32_t>(action)] : kNoMotions;
  }
  // The first motion for a motion index past the action's motions; one shared empty motion for an
  // action without motions.
  const CActFrame& GetMotion(int action, int motion) const {
    const std::vector<CActFrame>& motions = GetAction(action);
    if (motions.empty()) return kEmptyMotion;
    return static_cast<uint32_t>(motion) < motions.size() ? motions[static_cast<uint32_t>(motion)] : motions[0];
  }
  // The layers of GetMotion(action, motion) as drawing reads them.
  CActDrawLayers GetDrawLayers(int action, int motion) const { return m_drawIndex.Find(action, motion); }
  // The same motion's records, and their generation for drawing with that sprite object now.
  CActDrawMotion FindDrawMotion(int action, int motion) const { return m_drawIndex.FindMotion(action, motion); }
  // The record of that motion's first layer while it holds for that sprite object and epoch, else
  // null: drawing's straight path.
  const CActDrawRecord* HeldDrawRecord(int action, int motion, const CSprRes* spr, uint64_t epoch) const {
    return m_drawIndex.HeldMotionRecord(action, motion, spr, epoch);
  }
  uint8_t DrawGeneration(const CSprRes* spr, uint64_t epoch) const { return m_drawIndex.DrawGeneration(spr, epoch); }
  // Changes whenever the actions are read or replaced (CActDrawIndex::BuildSerial).
  uint64_t ActionsSerial() const { return m_drawIndex.BuildSerial(); }
  static const std::vector<CActFrame> kNoMotions;
  static const CActFrame kEmptyMotion;
  // At least 1.
  int GetMotionCount(int action) const { return std::max<int>(1, static_cast<int>(GetAction(action).size())); }
  int GetActionCount() const { return static_cast<int>(m_actions.size()); }
  // 4.0 out of range.
  float GetDelay(int action) const;
  // Empty out of range.
  const char* GetEventName(int event) const;

  int32_t m_maxLayers = 0;
  std::vector<std::string> m_events;
  std::vector<float> m_delays;

 private:
  CActDrawIndex m_drawIndex;  // of m_actions
  std::vector<std::vector<CActFrame>> m_actions;
};
