#include "3dlib/depthorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "3dlib/renderer.h"

namespace {

// The order the flush sorted its lists into before it kept one: ascending keys, equal keys by the
// polygon's address.
std::vector<DepthKeyedPoly> Reference(std::vector<DepthKeyedPoly> list) {
  std::sort(list.begin(), list.end(), [](const DepthKeyedPoly& a, const DepthKeyedPoly& b) {
    return a.key != b.key ? a.key < b.key : std::less<const RenderPoly*>()(a.poly, b.poly);
  });
  return list;
}

void ExpectSameOrder(const std::vector<DepthKeyedPoly>& got, const std::vector<DepthKeyedPoly>& want, int frame) {
  ASSERT_EQ(got.size(), want.size()) << "frame " << frame;
  for (size_t i = 0; i < got.size(); ++i) {
    ASSERT_EQ(got[i].poly, want[i].poly) << "frame " << frame << " place " << i;
    ASSERT_EQ(got[i].key, want[i].key) << "frame " << frame << " place " << i;
  }
}

// A crowd's polygons filed in a fixed order, their depths drifting a little each frame; a few keys
// are shared, as the layers of one sprite at one depth are.
struct Scene {
  std::vector<RenderPoly> polys;
  std::vector<float> keys;
  std::mt19937 random{7};
  explicit Scene(size_t count) : polys(count), keys(count) {
    std::uniform_real_distribution<float> depth(0.001f, 0.01f);
    for (size_t i = 0; i < count; ++i) keys[i] = i % 4 == 3 ? keys[i - 1] : depth(random);
  }
  void Drift(float amount) {
    std::uniform_real_distribution<float> step(-amount, amount);
    for (size_t i = 0; i < keys.size(); ++i) keys[i] = i % 4 == 3 ? keys[i - 1] : keys[i] + step(random);
  }
  // This frame's list in filing order: the first `count` polygons.
  std::vector<DepthKeyedPoly> Filed(size_t count) {
    std::vector<DepthKeyedPoly> list;
    for (size_t i = 0; i < count; ++i) list.push_back({keys[i], &polys[i]});
    return list;
  }
};

TEST(DepthOrder, ShuffledListsSortAsBefore) {
  std::vector<RenderPoly> polys(500);
  std::mt19937 random(3);
  std::uniform_int_distribution<int> depth(0, 40);  // many equal keys
  CDepthOrder order;
  for (int frame = 0; frame < 6; ++frame) {
    std::vector<DepthKeyedPoly> list;
    for (RenderPoly& poly : polys) list.push_back({static_cast<float>(depth(random)) * 0.001f, &poly});
    std::shuffle(list.begin(), list.end(), random);
    const auto want = Reference(list);
    order.Sort(list);
    ExpectSameOrder(list, want, frame);
  }
}

TEST(DepthOrder, NearlySortedFramesSortAsBeforeInAFewPasses) {
  Scene scene(4000);
  CDepthOrder order;
  for (int frame = 0; frame < 20; ++frame) {
    auto list = scene.Filed(scene.polys.size());
    const auto want = Reference(list);
    order.Sort(list);
    ExpectSameOrder(list, want, frame);
    if (frame > 0) {
      EXPECT_FALSE(order.LastResorted()) << frame;
      EXPECT_LT(order.LastMoves(), 2 * scene.polys.size()) << frame;  // a few neighbours each
    }
    scene.Drift(0.00001f);
  }
}

// Lists that grow, shrink, empty and jump between frames keep the order of a fresh sort.
TEST(DepthOrder, ChangingListsSortAsBefore) {
  Scene scene(3000);
  CDepthOrder order;
  const struct {
    size_t count;
    float drift;
  } frames[] = {{3000, 0}, {3000, 0.00002f}, {2000, 0.00002f}, {2900, 0.00002f}, {0, 0},
                {3000, 0}, {3000, 0.01f},    {10, 0.01f},      {3000, 0.001f},   {1, 0}};
  int frame = 0;
  for (const auto& step : frames) {
    scene.Drift(step.drift);
    auto list = scene.Filed(step.count);
    const auto want = Reference(list);
    order.Sort(list);
    ExpectSameOrder(list, want, frame++);
  }
}

TEST(DepthOrder, ReorderedSceneFallsBackToAFullSort) {
  Scene scene(2000);
  CDepthOrder order;
  auto list = scene.Filed(2000);
  order.Sort(list);
  // The camera turned: what was near is far.
  for (float& key : scene.keys) key = 0.02f - key;
  list = scene.Filed(2000);
  const auto want = Reference(list);
  order.Sort(list);
  EXPECT_TRUE(order.LastResorted());
  ExpectSameOrder(list, want, 1);
}

}  // namespace
