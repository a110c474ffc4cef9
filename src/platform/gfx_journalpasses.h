#pragma once
// The passes of a frame the journal (gfx_journal.h) redraws in several rectangles, worked out in one
// walk of the frame's held calls instead of one walk per rectangle. Each pass runs only the draws
// that touch its rectangle, in their order, and before each of them it sets the states (render
// states, stage states, the stages' textures, as slots) that changed since its last draw and differ
// from what it set then. A draw of a pass so meets the device in the states the whole frame drawn
// in order would have given it, while a pass leaves out the state changes of the draws it leaves
// out (most of a frame's calls, in every pass but one or two).
//
// Every pass starts from the frame's start states: between two passes the device is set back to
// them, and after the last it is set to the frame's end states, which the next frame starts from.
// Setting the address mode sets both of its directions on the device; the planner sets it before
// the directions, so that what a direction was set to alone is not lost.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gfx_types.h"

namespace gfx {

class JournalPasses {
 public:
  static constexpr uint32_t kStageSlots = kRenderStateCount;
  static constexpr uint32_t kTextureSlots = kStageSlots + kStageCount * kStageStateCount;
  static constexpr uint32_t kSlots = kTextureSlots + kStageCount;
  static constexpr uint32_t kNoSlot = UINT32_MAX;
  static constexpr size_t kMostPasses = 16;

  static constexpr uint32_t RenderSlot(uint32_t state) { return state; }
  static constexpr uint32_t StageSlot(uint32_t stage, uint32_t state) {
    return kStageSlots + stage * kStageStateCount + state;
  }
  static constexpr uint32_t TextureSlot(uint32_t stage) { return kTextureSlots + stage; }

  // A held command the pass runs (slot kNoSlot), or a state it sets: value in slot.
  struct Step {
    uint32_t command = 0;
    uint32_t slot = kNoSlot;
    uint64_t value = 0;
  };

  // A new frame of passes (at most kMostPasses), from the states in start (kSlots values).
  void Begin(size_t passes, const uint64_t* start);
  // A state the frame sets, in the order of its calls. The address mode is set with both of its
  // directions (three calls).
  void Set(uint32_t slot, uint64_t value);
  // A draw, clear or write that the pass runs: the states it needs first.
  void Draw(size_t pass, uint32_t command);
  // A command the pass runs as it comes, with no states (an end of scene).
  void Run(size_t pass, uint32_t command);
  const std::vector<Step>& Steps(size_t pass) const { return m_passes[pass].steps; }
  // The sets that take the device from where the pass left it back to the frame's start states,
  // once the pass has run.
  void Restore(size_t pass, std::vector<Step>& out);
  // The sets that take the device from where the pass left it to the frame's end states.
  void Finish(size_t pass, std::vector<Step>& out);

 private:
  static constexpr uint16_t kNone = UINT16_MAX;
  static bool IsAddress(uint32_t slot);
  // Sets into steps the slots, from the newest change back while which(slot) holds, whose value
  // differs from what sent holds; the address modes first.
  template <class Which>
  void Send(const uint64_t* want, uint64_t* sent, std::vector<Step>& steps, Which which) const;
  void Unlink(uint32_t slot);

  struct Pass {
    std::vector<Step> steps;
    uint64_t sent[kSlots] = {};  // what the device holds after the pass's steps so far (changed slots only)
    uint64_t syncedAt = 0;       // the change the pass's states were last brought up to
  };
  size_t m_passCount = 0;
  Pass m_passes[kMostPasses];
  uint64_t m_start[kSlots] = {};
  uint64_t m_value[kSlots] = {};      // the frame's value now (changed slots only)
  uint64_t m_changedAt[kSlots] = {};  // the number of the slot's last change
  uint64_t m_frameOf[kSlots] = {};    // the frame the slot last changed in
  // The slots changed this frame, newest change first.
  uint16_t m_older[kSlots] = {};
  uint16_t m_newer[kSlots] = {};
  uint16_t m_newest = kNone;
  uint64_t m_frame = 0;
  uint64_t m_changes = 0;
};

}  // namespace gfx
