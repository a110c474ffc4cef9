// The sorted id map behind the minimap's mark lists: walks in id order whatever the order of
// insertion, as the tree it replaced did.
#include "modes/game/flatidmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

namespace {

template <class Map>
std::vector<std::pair<int32_t, int>> Entries(const Map& map) {
  std::vector<std::pair<int32_t, int>> out;
  for (const auto& [key, value] : map) out.emplace_back(key, value);
  return out;
}

// Each step applied to the flat map and to a tree map alike; after every step both hold the same
// entries in the same order and answer the same.
TEST(FlatIdMap, FollowsATreeMapThroughInsertionsAndErasures) {
  struct Step {
    char op;  // 's' set, 'e' erase, 'c' clear, 'x' erase while walking the odd values
    int32_t key;
    int value;
  };
  const std::vector<Step> steps = {{'s', 50, 1},  {'s', 10, 2}, {'s', 90, 3},  {'s', -5, 4}, {'s', 50, 5},
                                   {'e', 10, 0},  {'e', 11, 0}, {'s', 70, 7},  {'s', 60, 9}, {'x', 0, 0},
                                   {'s', 65, 11}, {'c', 0, 0},  {'s', 30, 12}, {'s', 20, 13}};
  FlatIdMap<int32_t, int> flat;
  std::map<int32_t, int> tree;
  for (const Step& step : steps) {
    switch (step.op) {
      case 's':
        flat[step.key] = step.value;
        tree[step.key] = step.value;
        break;
      case 'e': EXPECT_EQ(flat.erase(step.key), tree.erase(step.key)) << step.key; break;
      case 'c':
        flat.clear();
        tree.clear();
        break;
      case 'x':
        for (auto it = flat.begin(); it != flat.end();) it = it->second % 2 ? flat.erase(it) : std::next(it);
        std::erase_if(tree, [](const auto& entry) { return entry.second % 2 != 0; });
        break;
      default: break;
    }
    ASSERT_EQ(Entries(flat), Entries(tree)) << step.op << " " << step.key;
    EXPECT_EQ(flat.size(), tree.size());
    EXPECT_EQ(flat.empty(), tree.empty());
    if (!tree.empty()) {
      EXPECT_EQ(flat.back().first, tree.rbegin()->first);
    }
    for (int32_t key : {-5, 10, 20, 50, 60, 65, 90, 91}) {
      const FlatIdMap<int32_t, int>& constant = flat;
      EXPECT_EQ(constant.contains(key), tree.contains(key)) << key;
      EXPECT_EQ(flat.count(key), tree.count(key)) << key;
      if (tree.contains(key)) {
        EXPECT_EQ(constant.find(key)->second, tree.at(key)) << key;
      }
    }
  }
}

}  // namespace
