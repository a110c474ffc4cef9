// The recording device's staging of draws it does not record: a batch bigger than the stage's bound
// is handed over in parts, and every byte of every draw is still staged once.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "platform/bytestage.h"
#include "platform/gfx_recording.h"

namespace {

constexpr size_t kQuadBytes = 4 * sizeof(gfx::ScreenVertex);

void DrawQuads(gfx::RecordingDevice& device, size_t quads) {
  for (size_t i = 0; i < quads; ++i) {
    const float x = static_cast<float>(i % 64);
    const gfx::ScreenVertex v[4] = {{x, 0, 0.5f, 1, 0xFFFFFFFF, 0, 0, 0},
                                    {x + 1, 0, 0.5f, 1, 0xFFFFFFFF, 0, 1, 0},
                                    {x, 1, 0.5f, 1, 0xFFFFFFFF, 0, 0, 1},
                                    {x + 1, 1, 0.5f, 1, 0xFFFFFFFF, 0, 1, 1}};
    device.DrawPrimitive(gfx::PT_TRIANGLESTRIP, gfx::kFvfScreen, v, 4);
  }
}

struct StageCase {
  bool recordDraws;  // false: draws are only counted; true with keepVertices false: recorded bare
  size_t quads;
};

class RecordingStage : public testing::TestWithParam<StageCase> {};

TEST_P(RecordingStage, StagesEveryDrawOnceAcrossHandOvers) {
  const StageCase c = GetParam();
  gfx::RecordingDevice device;
  device.recordDraws = c.recordDraws;
  device.keepVertices = false;
  device.BeginScene();
  DrawQuads(device, c.quads);
  EXPECT_EQ(device.StagedBytes(), c.quads * kQuadBytes);
  EXPECT_EQ(device.UnrecordedDraws(), c.recordDraws ? 0 : c.quads);
  // A second scene starts its count afresh on the stage the first one grew.
  device.BeginScene();
  DrawQuads(device, 3);
  EXPECT_EQ(device.StagedBytes(), 3 * kQuadBytes);
}

// Under the bound, exactly at it, and several bounds' worth in one batch (a crowd's frame).
INSTANTIATE_TEST_SUITE_P(Batches, RecordingStage,
                         testing::Values(StageCase{false, 10},
                                         StageCase{false, gfx::ByteStage::kBatchBytes / kQuadBytes},
                                         StageCase{false, 3 * gfx::ByteStage::kBatchBytes / kQuadBytes + 7},
                                         StageCase{true, 3 * gfx::ByteStage::kBatchBytes / kQuadBytes + 7}));

TEST(ByteStageBound, FitsUpToItsBoundOnly) {
  gfx::ByteStage stage;
  const uint8_t bytes[kQuadBytes] = {};
  EXPECT_TRUE(stage.Fits(gfx::ByteStage::kBatchBytes));
  EXPECT_FALSE(stage.Fits(gfx::ByteStage::kBatchBytes + 1));
  stage.Append(bytes, sizeof bytes);
  EXPECT_TRUE(stage.Fits(gfx::ByteStage::kBatchBytes - sizeof bytes));
  EXPECT_FALSE(stage.Fits(gfx::ByteStage::kBatchBytes - sizeof bytes + 1));
  stage.Clear();
  EXPECT_TRUE(stage.Fits(gfx::ByteStage::kBatchBytes));
}

}  // namespace
