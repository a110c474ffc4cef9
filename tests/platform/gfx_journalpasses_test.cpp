// The passes planned in one walk of a frame: played on a model of the device (the address mode
// setting both of its directions), each pass's draws meet the states the frame drawn whole in order
// gives them, the device goes back to the start states between passes and ends with the frame's
// last ones; a pass sets only what its own draws need.
#include "platform/gfx_journalpasses.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using gfx::JournalPasses;
using PassStates = std::array<uint64_t, JournalPasses::kSlots>;

// What a device holds after a set: a stage's address mode sets its two directions too.
void ApplyToModel(PassStates& states, uint32_t slot, uint64_t value) {
  states[slot] = value;
  if (slot >= JournalPasses::kStageSlots && slot < JournalPasses::kTextureSlots &&
      (slot - JournalPasses::kStageSlots) % gfx::kStageStateCount == gfx::TSS_ADDRESS) {
    states[slot + 1] = states[slot + 2] = value;
  }
}

// One call of a scripted frame: a state set (a mode set is the mode and both directions), or a
// draw in the passes of its mask.
struct PassOp {
  uint32_t slot = JournalPasses::kNoSlot;
  uint64_t value = 0;
  uint32_t passMask = 0;
};

PassOp SetOp(uint32_t slot, uint64_t value) { return {slot, value, 0}; }
PassOp DrawOp(uint32_t mask) { return {JournalPasses::kNoSlot, 0, mask}; }

constexpr uint32_t kAddress0 = JournalPasses::StageSlot(0, gfx::TSS_ADDRESS);
constexpr uint32_t kAddressU0 = JournalPasses::StageSlot(0, gfx::TSS_ADDRESSU);
constexpr uint32_t kAddressV0 = JournalPasses::StageSlot(0, gfx::TSS_ADDRESSV);
constexpr uint32_t kBlend = JournalPasses::RenderSlot(gfx::RS_ALPHABLENDENABLE);
constexpr uint32_t kFog = JournalPasses::RenderSlot(gfx::RS_FOGENABLE);
constexpr uint32_t kTexture0 = JournalPasses::TextureSlot(0);
constexpr uint32_t kColorOp1 = JournalPasses::StageSlot(1, gfx::TSS_COLOROP);

// Plans the frame, plays it on the model and checks every draw and the end; gives the number of
// state sets each pass made.
std::vector<size_t> PlayPlannedFrame(JournalPasses& passes, size_t passCount, const PassStates& start,
                                     const std::vector<PassOp>& ops, const std::string& what) {
  // The frame drawn whole in order: the states each draw meets.
  std::map<uint32_t, PassStates> expected;
  PassStates whole = start;
  passes.Begin(passCount, start.data());
  for (uint32_t k = 0; k < ops.size(); ++k) {
    const PassOp& op = ops[k];
    if (op.slot != JournalPasses::kNoSlot) {
      ApplyToModel(whole, op.slot, op.value);
      passes.Set(op.slot, op.value);
      continue;
    }
    expected[k] = whole;
    for (size_t p = 0; p < passCount; ++p) {
      if (op.passMask & (1u << p)) passes.Draw(p, k);
    }
  }
  PassStates device = start;
  std::vector<size_t> sets(passCount, 0);
  std::vector<JournalPasses::Step> between;
  for (size_t p = 0; p < passCount; ++p) {
    if (p > 0) {
      passes.Restore(p - 1, between);
      for (const JournalPasses::Step& step : between) ApplyToModel(device, step.slot, step.value);
      EXPECT_EQ(device, start) << what << ": back to the start before pass " << p;
    }
    std::vector<uint32_t> drawn;
    for (const JournalPasses::Step& step : passes.Steps(p)) {
      if (step.slot != JournalPasses::kNoSlot) {
        ApplyToModel(device, step.slot, step.value);
        ++sets[p];
        continue;
      }
      drawn.push_back(step.command);
      EXPECT_EQ(device, expected[step.command]) << what << ": pass " << p << ", call " << step.command;
    }
    std::vector<uint32_t> wanted;
    for (uint32_t k = 0; k < ops.size(); ++k) {
      if (ops[k].slot == JournalPasses::kNoSlot && (ops[k].passMask & (1u << p))) wanted.push_back(k);
    }
    EXPECT_EQ(drawn, wanted) << what << ": pass " << p << " draws its own calls in order";
  }
  passes.Finish(passCount - 1, between);
  for (const JournalPasses::Step& step : between) ApplyToModel(device, step.slot, step.value);
  EXPECT_EQ(device, whole) << what << ": the device ends with the frame's states";
  return sets;
}

PassStates StartStates() {
  PassStates start{};
  start[kBlend] = 1;
  start[kAddress0] = 3;
  start[kAddressU0] = 3;
  start[kAddressV0] = 2;  // set alone after the mode, in a frame before
  start[kTexture0] = 0x1000;
  return start;
}

TEST(JournalPassPlan, EachDrawMeetsTheStatesOfTheWholeFrameAndAPassSetsOnlyWhatItsDrawsNeed) {
  struct Case {
    const char* what;
    size_t passes;
    std::vector<PassOp> ops;
    std::vector<size_t> sets;  // the state sets each pass makes
  };
  const std::vector<Case> cases = {
      {"a state changed and changed back between two draws of a pass",
       2,
       {DrawOp(1), SetOp(kBlend, 0), DrawOp(2), SetOp(kBlend, 1), DrawOp(1)},
       {0, 1}},
      {"a state changed for the other pass's draws only", 2, {DrawOp(1), SetOp(kFog, 1), DrawOp(2)}, {0, 1}},
      {"a state changed twice before the next draw is set once",
       2,
       {SetOp(kFog, 1), SetOp(kFog, 2), SetOp(kFog, 3), DrawOp(3)},
       {1, 1}},
      {"a texture changed and changed back",
       2,
       {DrawOp(3), SetOp(kTexture0, 0x2000), DrawOp(2), SetOp(kTexture0, 0x1000), DrawOp(3)},
       {0, 2}},
      {"the address mode set, then one direction alone",
       2,
       {SetOp(kAddress0, 1), SetOp(kAddressU0, 1), SetOp(kAddressV0, 1), SetOp(kAddressU0, 4), DrawOp(1), DrawOp(2)},
       {2, 2}},  // the mode, then the direction set alone: the other follows the mode
      {"the mode set to what it holds while a direction differs",
       1,
       {SetOp(kAddress0, 3), SetOp(kAddressU0, 3), SetOp(kAddressV0, 3), DrawOp(1)},
       {1}},
      {"a draw in no pass", 2, {SetOp(kColorOp1, 4), DrawOp(0), SetOp(kColorOp1, 0), DrawOp(3)}, {0, 0}},
      {"a draw in every pass of many",
       5,
       {SetOp(kColorOp1, 4), DrawOp(31), SetOp(kBlend, 0), DrawOp(16)},
       {1, 1, 1, 1, 2}},
  };
  JournalPasses passes;
  for (const Case& c : cases) {
    EXPECT_EQ(PlayPlannedFrame(passes, c.passes, StartStates(), c.ops, c.what), c.sets) << c.what;
  }
}

// Frames of random calls over a few slots, each planned by the same planner after the one before.
TEST(JournalPassPlan, RandomFramesMeetTheirStatesInEveryPass) {
  const uint32_t slots[] = {kBlend,
                            kFog,
                            kColorOp1,
                            kTexture0,
                            JournalPasses::TextureSlot(7),
                            JournalPasses::RenderSlot(gfx::kRenderStateCount - 1)};
  std::mt19937 random(73);
  JournalPasses passes;
  PassStates start = StartStates();
  for (int frame = 0; frame < 200; ++frame) {
    const size_t passCount = 1 + random() % JournalPasses::kMostPasses;
    std::vector<PassOp> ops;
    for (int k = 0; k < 60; ++k) {
      const unsigned what = random() % 8;
      if (what < 3) {
        ops.push_back(DrawOp(static_cast<uint32_t>(random()) & ((1u << passCount) - 1)));
      } else if (what == 3) {
        // The mode with both directions, as the journal holds it.
        const uint64_t value = random() % 3;
        for (uint32_t slot : {kAddress0, kAddressU0, kAddressV0}) ops.push_back(SetOp(slot, value));
      } else if (what == 4) {
        ops.push_back(SetOp(random() % 2 ? kAddressU0 : kAddressV0, random() % 3));
      } else {
        ops.push_back(SetOp(slots[random() % std::size(slots)], random() % 3));
      }
    }
    PlayPlannedFrame(passes, passCount, start, ops, "frame " + std::to_string(frame));
    for (const PassOp& op : ops) {
      if (op.slot != JournalPasses::kNoSlot) ApplyToModel(start, op.slot, op.value);
    }
  }
}

}  // namespace
