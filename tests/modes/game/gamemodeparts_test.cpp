// The game mode's part store: one value-initialised part per type, kept at one address for the
// store's life, and fresh in every new store (a new mode per map visit).
#include "modes/game/gamemodeparts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct PartsTestCounter {
  int32_t count;  // no initialiser: value-initialisation must zero it
  std::string note = "fresh";
};
template <int N>
struct PartsTestNumbered {
  int32_t value = N;
};

TEST(GameModePartStore, GivesOneValueInitialisedPartPerType) {
  GameModePartStore store;
  PartsTestCounter& counter = store.Get<PartsTestCounter>();
  EXPECT_EQ(counter.count, 0);
  EXPECT_EQ(counter.note, "fresh");
  counter.count = 7;
  counter.note = "kept";
  store.Get<PartsTestNumbered<1>>().value = 11;
  EXPECT_EQ(&store.Get<PartsTestCounter>(), &counter);
  EXPECT_EQ(store.Get<PartsTestCounter>().count, 7);
  EXPECT_EQ(store.Get<PartsTestNumbered<1>>().value, 11);
  EXPECT_EQ(store.Get<PartsTestNumbered<2>>().value, 2);
}

// Parts asked for later (new slots, which may grow the store) leave the earlier ones in place.
TEST(GameModePartStore, KeepsEveryPartAtItsAddressAsMoreTypesArrive) {
  GameModePartStore store;
  PartsTestNumbered<10>& first = store.Get<PartsTestNumbered<10>>();
  first.value = -1;
  const std::vector<int32_t*> later = {
      &store.Get<PartsTestNumbered<11>>().value, &store.Get<PartsTestNumbered<12>>().value,
      &store.Get<PartsTestNumbered<13>>().value, &store.Get<PartsTestNumbered<14>>().value,
      &store.Get<PartsTestNumbered<15>>().value};
  EXPECT_EQ(&store.Get<PartsTestNumbered<10>>(), &first);
  EXPECT_EQ(first.value, -1);
  for (size_t i = 0; i < later.size(); ++i) {
    EXPECT_EQ(*later[i], static_cast<int32_t>(11 + i));
    for (size_t j = 0; j < i; ++j) EXPECT_NE(later[i], later[j]);
  }
}

TEST(GameModePartStore, AStoreStartsWithFreshPartsWhateverAnotherHolds) {
  GameModePartStore used;
  used.Get<PartsTestCounter>().count = 5;
  used.Get<PartsTestNumbered<3>>().value = 30;
  GameModePartStore fresh;
  // The other order of first use than in the used store.
  EXPECT_EQ(fresh.Get<PartsTestNumbered<3>>().value, 3);
  EXPECT_EQ(fresh.Get<PartsTestCounter>().count, 0);
  EXPECT_NE(&fresh.Get<PartsTestCounter>(), &used.Get<PartsTestCounter>());
  EXPECT_EQ(used.Get<PartsTestCounter>().count, 5);
}

}  // namespace
