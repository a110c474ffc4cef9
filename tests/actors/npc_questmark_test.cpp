// Quest and event marks over non-player characters: the game mode's record decides the status
// object the NPC shows; a changed record replaces it, a removed one ends it, and an ended object is
// no longer the NPC's. Monsters show none.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "actors/actorhooks.h"
#include "actors/npc.h"
#include "support/actor_fixture.h"
#include "world/worldstate.h"

namespace {

// A status object that notes the messages it is sent.
class NotedObject : public CGameObject {
 public:
  explicit NotedObject(int32_t objectKind) : kind(objectKind) {}
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t, intptr_t, intptr_t, intptr_t) override {
    messages.push_back(message);
    senders.push_back(sender);
    return 0;
  }
  int32_t kind;
  std::vector<int> messages;
  std::vector<CGameObject*> senders;
};

struct Mark {
  int16_t kind;
  uint16_t value;
};

class NpcQuestMarkTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    WorldState.StepTimeHeld = 1;
    WorldState.StepTime = 100000;
    ActorHooks.findNpcMark = [this](int32_t id, int16_t& kind, uint16_t& value) {
      const auto found = marks.find(id);
      if (found == marks.end()) return false;
      kind = found->second.kind;
      value = found->second.value;
      return true;
    };
    ActorHooks.createStatusObject = [this](int32_t kind, const CVec3&, int32_t, uint8_t) -> CGameObject* {
      made.push_back(std::make_unique<NotedObject>(kind));
      return made.back().get();
    };
  }
  CNpc& MakeNpc(int32_t id, int32_t job) {
    auto* npc = new CNpc();
    npc->m_gid = id;
    npc->SetJob(job);
    world->m_objectList.push_back(npc);
    world->m_actorList.push_back(npc);
    return *npc;
  }
  static bool Holds(const CNpc& npc, const CGameObject* object) {
    for (const CGameObject* held : npc.m_statusObjects) {
      if (held == object) return true;
    }
    return false;
  }

  std::map<int32_t, Mark> marks;
  // Declared before the world goes (in TearDown), so they outlive the NPCs that hold them.
  std::vector<std::unique_ptr<NotedObject>> made;
};

TEST_F(NpcQuestMarkTest, TheMarkKindPicksTheStatusObject) {
  struct Case {
    int16_t kind;
    int32_t object;
  };
  int32_t id = 110100;
  for (const Case& c : {Case{0, 36}, Case{5, 41}, Case{6, 60}, Case{9, 63}}) {
    CNpc& npc = MakeNpc(++id, 50);
    marks[id] = {c.kind, 1};
    npc.Update();
    ASSERT_NE(npc.m_markObject, nullptr) << c.kind;
    const auto& object = static_cast<const NotedObject&>(*npc.m_markObject);
    EXPECT_EQ(object.kind, c.object) << c.kind;
    EXPECT_EQ(object.messages, (std::vector<int>{50})) << c.kind;
    EXPECT_EQ(object.senders.front(), &npc);
    EXPECT_TRUE(Holds(npc, npc.m_markObject));
    EXPECT_EQ(npc.m_markKind, c.kind);
  }
}

TEST_F(NpcQuestMarkTest, AChangedMarkReplacesTheObjectAndARemovedOneEndsIt) {
  CNpc& npc = MakeNpc(110001, 50);
  npc.Update();
  EXPECT_EQ(npc.m_markObject, nullptr);
  marks[110001] = {2, 1};
  npc.Update();
  npc.Update();
  ASSERT_EQ(made.size(), 1u);
  NotedObject* first = made[0].get();
  EXPECT_EQ(first->messages, (std::vector<int>{50}));  // the same record: kept as it is

  marks[110001] = {2, 3};
  npc.Update();
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(first->messages, (std::vector<int>{50, 53}));
  EXPECT_FALSE(Holds(npc, first));
  EXPECT_EQ(npc.m_markObject, made[1].get());
  EXPECT_EQ(npc.m_markValue, 3);

  marks[110001] = {9999, 3};
  npc.Update();
  EXPECT_EQ(made[1]->messages, (std::vector<int>{50, 53}));
  EXPECT_FALSE(Holds(npc, made[1].get()));
  EXPECT_EQ(npc.m_markObject, nullptr);
  EXPECT_EQ(npc.m_markKind, CNpc::kNoMark);

  marks.erase(110001);
  npc.Update();
  EXPECT_EQ(made.size(), 2u);
}

TEST_F(NpcQuestMarkTest, AMonsterShowsNoMark) {
  CNpc& monster = MakeNpc(110002, 1002);
  marks[110002] = {1, 1};
  monster.Update();
  EXPECT_EQ(monster.m_markObject, nullptr);
  EXPECT_TRUE(made.empty());
}

}  // namespace
