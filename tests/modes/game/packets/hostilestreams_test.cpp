// Hostile streams of a map server (the game-packet fuzz target's seeds of hostile numbers: random
// bodies of the coded ids, then named moves with cells at the grid's corners and far off it, speeds
// of 0 and every sign, times and fields holding the bit patterns of NaN and infinite floats) played
// into the game mode on a grid of its own, with characters that take their records: every place an
// actor takes stays a number inside the reach of a map, and every frame drawn afterwards (the camera
// following a character, and an eye standing at a character's own place) files finite corners and
// depths only.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "actors/actorhooks.h"
#include "actors/pc.h"
#include "support/game_packet_fixture.h"
#include "support/pc_fixture.h"
#include "support/world_fixture.h"

namespace {

// The farthest a place worked out from a 16-bit cell of a 64-cell grid can lie.
constexpr float kReach = 5.0f * 70000;

std::vector<uint8_t> ReadSeed(const std::string& name) {
  std::ifstream in(std::string(KES_SOURCE_DIR) + "/tests/fuzz/seeds/gamepackets/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsPlace(const CVec3& p) { return std::fabs(p.x) <= kReach && std::fabs(p.z) <= kReach && std::isfinite(p.y); }

class HostileStreams : public kestest::GamePacketTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    BuildTrigTables();
    ASSERT_TRUE(kestest::UseContextScript(*context, kestest::kPcTestScript));
    grid = kestest::FlatAttr(64, 64);
    mode->GetWorld()->m_attr = grid.get();
    ActorHooks.world = [this] { return mode->GetWorld(); };
    ActorHooks.cellToWorld = [this](float cx, float cy, float& x, float& z) {
      return mode->CellToWorldF(cx, cy, x, z);
    };
    ActorHooks.worldToCellWithOffset = [this](float x, float z, int32_t& cx, int32_t& cy, int32_t& sx, int32_t& sy) {
      return mode->WorldToCellWithOffset(x, z, cx, cy, sx, sy);
    };
    spr = MakeSpr(4, 4);
    kestest::ActFileDesc desc;
    kestest::ActMotionDesc motion;
    kestest::ActLayerDesc clip;
    clip.width = clip.height = 4;
    motion.layers = {clip};
    desc.actions.assign(104, {motion});
    act = MakeAct(desc);
  }
  void TearDown() override {
    mode->GetWorld()->m_attr = nullptr;
    GamePacketTest::TearDown();
  }

  // The frame's draws, each corner checked; the characters wear the test's sprite in every layer.
  void DrawFrame(const CMatrix& view, const std::string& what) {
    graphics->renderer->SetFogEnable(true);
    mode->GetWorld()->RenderObjects(view);
    for (const kestest::DrawState& d : Flush()) {
      for (const gfx::ScreenVertex2& v : d.vertices) {
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.rhw))
            << what << ": " << v.x << " " << v.y << " " << v.z << " " << v.rhw;
      }
    }
    graphics->renderer->SetFogEnable(false);
  }

  std::unique_ptr<C3dAttr> grid;
  CSprRes* spr = nullptr;
  CActRes* act = nullptr;
};

TEST_P(HostileStreams, LeaveEveryPlaceInReachAndEveryDrawnCornerFinite) {
  const std::vector<uint8_t> bytes = ReadSeed(GetParam());
  ASSERT_GT(bytes.size(), 1u) << GetParam();
  // The first byte is the fuzz target's flags; the rest arrives from the server.
  InstanceCKesConnection()->PrependReceived(static_cast<int>(bytes.size() - 1), bytes.data() + 1);
  for (int frame = 0; frame < 12; ++frame) {
    const std::string what = std::string(GetParam()) + " frame " + std::to_string(frame);
    mode->DispatchPackets();
    clock.Sleep(120);
    mode->GetWorld()->Update();
    const CPc* first = nullptr;
    const CPc* last = nullptr;
    for (CGameActor* actor : mode->GetWorld()->m_actorList) {
      ASSERT_TRUE(IsPlace(actor->m_pos)) << what << ": actor " << actor->m_gid << " at " << actor->m_pos.x << " "
                                         << actor->m_pos.y << " " << actor->m_pos.z;
      auto* pc = dynamic_cast<CPc*>(actor);
      if (!pc) continue;
      for (int layer = 0; layer < kPcLayerCount; ++layer) pc->UseLayer(layer, spr, act);
      if (!first) first = pc;
      last = pc;
    }
    ASSERT_NE(last, nullptr) << what << ": the stream's characters came into view";
    CMatrix turn;
    turn.MakeXRotation(-45.0f / 180.0f * 3.141592f);
    const CVec3 offset = turn.Transform({0, 0, -300});
    const CVec3 target = last->m_pos;
    CMatrix follow;
    follow.MakeLookAt({target.x + offset.x, target.y + offset.y, target.z + offset.z}, target, {0, 1, 0});
    DrawFrame(follow, what + " following");
    CMatrix inside;
    inside.MakeLookAt(first->m_pos, {target.x, target.y, target.z + 1}, {0, 1, 0});
    DrawFrame(inside, what + " inside");
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, HostileStreams,
                         testing::Values("hostile_stream_then_named_moves",
                                         "named_moves_of_extreme_cells_speeds_and_times",
                                         "nan_and_infinite_float_fields_in_every_coded_id"));

}  // namespace
