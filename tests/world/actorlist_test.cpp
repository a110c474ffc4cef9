// The world's actor list and its table by id: a look-up answers what a walk of the list in order
// would, through additions, removals, emptying and id changes, and meets only the actors of its id.
#include "world/actorlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "actors/gameactor.h"

namespace {

class IdActor : public CGameActor {
 public:
  explicit IdActor(int32_t id) { m_gid = id; }
  bool Update() override { return true; }
};

// What a walk of the list answers: the first actor in list order with that id.
CGameActor* WalkFind(const CActorList& list, int32_t id) {
  const auto found = std::find_if(list.begin(), list.end(), [id](const CGameActor* a) { return a->m_gid == id; });
  return found == list.end() ? nullptr : *found;
}

class ActorListTest : public ::testing::Test {
 protected:
  IdActor* Make(int32_t id) {
    actors.push_back(std::make_unique<IdActor>(id));
    return actors.back().get();
  }
  // Every id in use (and a few not) is answered as the walk answers it.
  void ExpectLikeTheWalk(const char* step) const {
    for (int32_t id = -2; id <= kIds + 1; ++id) {
      EXPECT_EQ(list.Find(id), WalkFind(list, id)) << step << ", id " << id;
    }
  }

  static constexpr int32_t kIds = 12;
  std::vector<std::unique_ptr<IdActor>> actors;
  CActorList list;
};

TEST_F(ActorListTest, TheFirstOfAnIdInListOrderIsFoundWhateverOrderTheyWereFiledIn) {
  IdActor* a = Make(5);
  IdActor* b = Make(5);
  list.push_back(a);
  list.push_back(b);
  EXPECT_EQ(list.Find(5), a);
  a->m_gid = 7;
  list.Rekey(a);
  EXPECT_EQ(list.Find(5), b);
  EXPECT_EQ(list.Find(7), a);
  // Back under 5 after b: still first, by its place in the list.
  a->m_gid = 5;
  list.Rekey(a);
  EXPECT_EQ(list.Find(5), a);
  EXPECT_EQ(list.Find(7), nullptr);
}

TEST_F(ActorListTest, AnIdChangedBehindTheListsBackIsNeverAnsweredAndIsFiledByResync) {
  IdActor* a = Make(3);
  IdActor* b = Make(4);
  list = {a, b};
  a->m_gid = 4;
  b->m_gid = 9;
  EXPECT_EQ(list.Find(3), nullptr);
  EXPECT_EQ(list.Find(9), nullptr);  // not yet filed
  list.Resync();
  ExpectLikeTheWalk("after the resync");
  EXPECT_EQ(list.Find(4), a);
  EXPECT_EQ(list.Find(9), b);
}

TEST_F(ActorListTest, RemovalsTakeTheirEntriesOutOfTheTable) {
  IdActor* a = Make(1);
  IdActor* b = Make(1);
  IdActor* c = Make(2);
  list = {a, b, c};
  EXPECT_EQ(list.TakeFirst(1), a);
  EXPECT_EQ(list.Find(1), b);
  list.remove(c);
  EXPECT_EQ(list.Find(2), nullptr);
  list.erase(list.begin());
  EXPECT_EQ(list.Find(1), nullptr);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.TakeFirst(1), nullptr);
  list = {a, c};
  list.clear();
  EXPECT_EQ(list.Find(1), nullptr);
  EXPECT_EQ(list.Find(2), nullptr);
  // Listed twice: remove takes both entries, as a list's remove does.
  list = {a, c, a};
  list.remove(a);
  EXPECT_EQ(list.size(), 1u);
  EXPECT_EQ(list.Find(1), nullptr);
  EXPECT_EQ(list.front(), c);
}

// A long run of random additions, removals, id changes (told and untold), resyncs and emptyings:
// after each step the table answers every id as the walk does.
TEST_F(ActorListTest, ATableThroughRandomChangesAnswersAsTheWalk) {
  std::mt19937 random(72);
  std::uniform_int_distribution<int32_t> anyId(0, kIds);
  for (int i = 0; i < 40; ++i) Make(anyId(random));
  std::uniform_int_distribution<size_t> anyActor(0, actors.size() - 1);
  enum Step { kAdd, kRemove, kEraseAt, kTakeFirst, kTold, kUntold, kResync, kClear, kSteps };
  std::uniform_int_distribution<int> anyStep(0, kSteps - 1);
  for (int turn = 0; turn < 3000; ++turn) {
    IdActor* actor = actors[anyActor(random)].get();
    const int step = anyStep(random);
    switch (step) {
      case kAdd: list.push_back(actor); break;
      case kRemove: list.remove(actor); break;
      case kEraseAt:
        if (!list.empty()) {
          auto at = list.begin();
          std::advance(at, static_cast<long>(anyActor(random) % list.size()));
          list.erase(at);
        }
        break;
      case kTakeFirst: list.TakeFirst(anyId(random)); break;
      case kTold:
        actor->m_gid = anyId(random);
        list.Rekey(actor);
        break;
      case kUntold:
        // Until the next resync files it, an untold change is missed but never answered wrongly.
        actor->m_gid = anyId(random);
        for (int32_t id = -2; id <= kIds + 1; ++id) {
          const CGameActor* found = list.Find(id);
          EXPECT_TRUE(!found || found->m_gid == id) << "turn " << turn << ", id " << id;
        }
        list.Resync();
        break;
      case kResync: list.Resync(); break;
      case kClear:
        if (turn % 7 == 0) list.clear();
        break;
      default: break;
    }
    ExpectLikeTheWalk(("turn " + std::to_string(turn) + ", step " + std::to_string(step)).c_str());
    if (HasFailure()) return;
  }
}

TEST_F(ActorListTest, ALookUpMeetsTheActorsOfItsIdOnly) {
  constexpr int32_t kCount = 10000;
  for (int32_t id = 0; id < kCount; ++id) list.push_back(Make(id));
  const uint64_t before = list.ExaminedCount();
  for (int32_t id = 0; id < kCount; ++id) ASSERT_EQ(list.Find(id), actors[static_cast<size_t>(id)].get());
  EXPECT_EQ(list.Find(kCount), nullptr);
  EXPECT_EQ(list.ExaminedCount() - before, static_cast<uint64_t>(kCount));
}

}  // namespace
