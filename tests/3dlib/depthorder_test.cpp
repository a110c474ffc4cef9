#include "3dlib/depthorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <vector>

#include "3dlib/renderer.h"

namespace {

// A full sort of the list as filed: ascending keys, equal keys by the polygon's address. The order
// is total, so a stable sort of the list gives the same.
std::vector<DepthKeyedPoly> Reference(std::vector<DepthKeyedPoly> list) {
  std::stable_sort(list.begin(), list.end(), [](const DepthKeyedPoly& a, const DepthKeyedPoly& b) {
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

// A crowd as the world files it: each actor its shadow, then its three layers at one depth, in the
// order the actors are listed. The polygons lie in memory against their filing order, so that
// equal depths are seen to keep the address order and not the filing order.
struct Crowd {
  struct Actor {
    int id;
    float depth;
  };
  std::vector<Actor> actors;
  std::vector<RenderPoly> storage = std::vector<RenderPoly>(4096);
  std::map<int, size_t> slotOf;  // an actor's four polygons, from the end of the storage
  size_t nextSlot = 0;

  void Add(int id, float depth) {
    actors.push_back({id, depth});
    slotOf[id] = nextSlot++;
  }
  void Remove(int id) {
    actors.erase(std::find_if(actors.begin(), actors.end(), [id](const Actor& a) { return a.id == id; }));
  }
  Actor& Of(int id) {
    return *std::find_if(actors.begin(), actors.end(), [id](const Actor& a) { return a.id == id; });
  }
  std::vector<DepthKeyedPoly> Filed() {
    std::vector<DepthKeyedPoly> list;
    for (const Actor& actor : actors) {
      RenderPoly* polys = &storage[storage.size() - 4 * (slotOf[actor.id] + 1)];
      list.push_back({actor.depth - 0.0001f, &polys[3]});  // the shadow, a little behind
      for (int layer = 2; layer >= 0; --layer) list.push_back({actor.depth, &polys[layer]});
    }
    return list;
  }
};

TEST(DepthOrder, CrowdMovesSortAsAFullStableSort) {
  Crowd crowd;
  for (int id = 0; id < 40; ++id) crowd.Add(id, 0.001f * static_cast<float>(1 + id % 10));
  // Moves that keep the filing order, and an actor that leaves the middle, are finished from last
  // frame's order without a full sort.
  const struct Move {
    const char* what;
    std::function<void(Crowd&)> apply;
    bool kept;
  } moves[] = {
      {"standing", [](Crowd&) {}, true},
      {"two actors cross", [](Crowd& c) { std::swap(c.Of(3).depth, c.Of(17).depth); }, true},
      {"one walks past many", [](Crowd& c) { c.Of(5).depth = 0.0095f; }, true},
      {"all step a little",
       [](Crowd& c) {
         for (auto& a : c.actors) a.depth += 0.00003f * static_cast<float>(a.id % 3);
       },
       true},
      {"a new actor at the end", [](Crowd& c) { c.Add(100, 0.0042f); }, true},
      {"new actors at one depth",
       [](Crowd& c) {
         for (int id = 101; id < 106; ++id) c.Add(id, 0.005f);
       },
       false},
      {"an actor leaves the middle", [](Crowd& c) { c.Remove(20); }, true},
      {"one leaves the middle as all step",
       [](Crowd& c) {
         c.Remove(12);
         for (auto& a : c.actors) a.depth += 0.00002f * static_cast<float>(a.id % 4);
       },
       true},
      {"one leaves next to another at its depth",
       [](Crowd& c) {
         c.Of(31).depth = c.Of(30).depth;
         c.Remove(30);
       },
       true},
      {"the first and the last leave",
       [](Crowd& c) {
         c.Remove(0);
         c.Remove(105);
       },
       false},
      {"everyone on one depth",
       [](Crowd& c) {
         for (auto& a : c.actors) a.depth = 0.003f;
       },
       false},
      {"they part again",
       [](Crowd& c) {
         for (auto& a : c.actors) a.depth = 0.001f * static_cast<float>(1 + a.id % 7);
       },
       false},
      {"all leave", [](Crowd& c) { c.actors.clear(); }, false},
      {"one comes back", [](Crowd& c) { c.Add(7, 0.002f); }, false},
  };
  CDepthOrder order;
  int frame = 0;
  for (const Move& move : moves) {
    move.apply(crowd);
    auto list = crowd.Filed();
    const auto want = Reference(list);
    order.Sort(list);
    SCOPED_TRACE(move.what);
    ExpectSameOrder(list, want, frame++);
    if (move.kept && frame > 1) {
      EXPECT_FALSE(order.LastResorted());
    }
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
