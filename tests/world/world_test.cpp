// The world's scene objects: look-ups, removals, the per-tick step, deferred skill removals, the
// homunculus's target list and the map's own objects.
#include "world/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <list>
#include <map>
#include <utility>
#include <vector>

#include "3dlib/renderoptions.h"
#include "actors/item.h"
#include "actors/player.h"
#include "actors/soundmaker.h"
#include "context/clientcontext.h"
#include "core/config/startupstate.h"
#include "effects/classes/effect.h"
#include "effects/classes/effectmaker.h"
#include "effects/classes/skill.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "support/effect_class_scope.h"
#include "world/worldstate.h"

namespace {

// An actor that counts its steps, finishes when told and reports its deletion.
class ProbeActor : public CGameActor {
 public:
  ProbeActor(int32_t id, bool* deleted = nullptr) : m_deleted(deleted) { m_gid = id; }
  ~ProbeActor() override {
    if (m_deleted) *m_deleted = true;
  }
  bool Update() override {
    ++steps;
    return !finish;
  }
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    last = {sender, message, a1};
    return 0;
  }
  int steps = 0;
  bool finish = false;
  struct Message {
    CGameObject* sender = nullptr;
    int message = 0;
    intptr_t a1 = 0;
  } last;

 private:
  bool* m_deleted;
};

template <class T>
T* Add(CWorld& world, T* object) {
  world.m_objectList.push_back(object);
  return object;
}

TEST(WorldLists, FindActorOrPlayerAnswersThePlayerForTheOwnAccountId) {
  CWorld world;
  world.CreatePlayer();
  auto* other = Add(world, new ProbeActor(77));
  world.m_actorList.push_back(other);
  InstanceCClientContext()->m_accountId = 77;
  EXPECT_EQ(world.FindActorOrPlayer(77), world.m_player);
  EXPECT_EQ(world.FindActor(77), other);
  InstanceCClientContext()->m_accountId = 5;
  EXPECT_EQ(world.FindActorOrPlayer(77), other);
  EXPECT_EQ(world.FindActor(5), nullptr);
  // By character id: only player characters count.
  other->m_charId = 900;
  other->m_isCharacter = 0;
  EXPECT_EQ(world.FindActorByCharId(900), nullptr);
  other->m_isCharacter = 1;
  EXPECT_EQ(world.FindActorByCharId(900), other);
}

TEST(WorldLists, AnActorThatFinishesLeavesBothListsInTheSameTick) {
  CWorld world;
  bool deleted = false;
  auto* actor = Add(world, new ProbeActor(12, &deleted));
  world.m_actorList.push_back(actor);
  auto* stays = Add(world, new ProbeActor(13));
  world.m_actorList.push_back(stays);
  world.Update();
  EXPECT_EQ(actor->steps, 1);
  actor->finish = true;
  world.Update();
  EXPECT_TRUE(deleted);
  EXPECT_EQ(world.FindActor(12), nullptr);
  EXPECT_EQ(world.m_objectList.size(), 1u);
  EXPECT_EQ(world.m_actorList.size(), 1u);
  EXPECT_EQ(stays->steps, 2);
}

// An object of a kind (an item, a ground skill object, a plain effect) whose step finishes it or not.
template <class Base>
class Finishing : public Base {
 public:
  explicit Finishing(bool finish) : m_finish(finish) {}
  bool Update() override { return !m_finish; }

 private:
  bool m_finish;
};

TEST(WorldLists, AFinishedObjectLeavesTheListOfItsKindAndNoOther) {
  CWorld world;
  auto* goneItem = Add(world, new Finishing<CItem>(true));
  auto* keptItem = Add(world, new Finishing<CItem>(false));
  world.m_itemList = {goneItem, keptItem};
  auto* goneSkill = Add(world, new Finishing<CSkill>(true));
  auto* keptSkill = Add(world, new Finishing<CSkill>(false));
  world.m_skillList = {goneSkill, keptSkill};
  auto* goneActor = Add(world, new ProbeActor(5));
  goneActor->finish = true;
  auto* keptActor = Add(world, new ProbeActor(6));
  world.m_actorList = {goneActor, keptActor};
  // An effect listed on no kind's list goes from the object list alone.
  Add(world, new Finishing<CGameObject>(true));
  world.Update();
  EXPECT_EQ(world.m_itemList, (std::list<CItem*>{keptItem}));
  EXPECT_EQ(world.m_skillList, (std::list<CSkill*>{keptSkill}));
  EXPECT_EQ(std::list<CGameActor*>(world.m_actorList.begin(), world.m_actorList.end()),
            (std::list<CGameActor*>{keptActor}));
  EXPECT_EQ(world.m_objectList, (std::list<CGameObject*>{keptItem, keptSkill, keptActor}));
}

// An object whose step removes another object of the world, or adds one at the end.
class ListChanger : public CGameObject {
 public:
  ListChanger(CWorld& world, CGameObject* victim, CGameObject* added)
      : m_world(world), m_victim(victim), m_added(added) {}
  bool Update() override {
    if (m_victim) m_world.DeleteObject(std::exchange(m_victim, nullptr));
    if (m_added) m_world.m_objectList.push_back(std::exchange(m_added, nullptr));
    return true;
  }

 private:
  CWorld& m_world;
  CGameObject* m_victim;
  CGameObject* m_added;
};

TEST(WorldLists, AnObjectRemovedInTheStepIsNotSteppedAndOneAddedWaitsForTheNextStep) {
  CWorld world;
  // The removed objects lie right after the one that removes them and a few places on; the far
  // one is the last listed when the step begins, so the walk ends before the one added after it.
  bool nearDeleted = false, farDeleted = false;
  auto* nearVictim = new ProbeActor(21, &nearDeleted);
  auto* farVictim = new ProbeActor(22, &farDeleted);
  auto* added = new ProbeActor(23);
  auto* remover = Add(world, new ListChanger(world, nearVictim, nullptr));
  Add(world, nearVictim);
  auto* farRemover = Add(world, new ListChanger(world, farVictim, added));
  std::vector<ProbeActor*> between;
  for (int32_t i = 0; i < 3; ++i) between.push_back(Add(world, new ProbeActor(30 + i)));
  Add(world, farVictim);
  world.Update();
  EXPECT_TRUE(nearDeleted);
  EXPECT_TRUE(farDeleted);
  for (ProbeActor* actor : between) EXPECT_EQ(actor->steps, 1);
  EXPECT_EQ(added->steps, 0) << "added during the step";
  EXPECT_EQ(world.m_objectList.size(), 6u);
  EXPECT_EQ(world.m_objectList.front(), remover);
  EXPECT_EQ(*std::next(world.m_objectList.begin()), farRemover);
  EXPECT_EQ(world.m_objectList.back(), added);
  world.Update();
  for (ProbeActor* actor : between) EXPECT_EQ(actor->steps, 2);
  EXPECT_EQ(added->steps, 1) << "stepped from the next step on";
}

// An object that adds a new one at the end of the list in each of its steps, as effects that launch
// primitives do.
class Spawner : public CGameObject {
 public:
  Spawner(CWorld& world, std::vector<ProbeActor*>& made, bool finish)
      : m_world(world), m_made(made), m_finish(finish) {}
  bool Update() override {
    m_made.push_back(new ProbeActor(static_cast<int32_t>(100 + m_made.size())));
    m_world.m_objectList.push_back(m_made.back());
    return !m_finish;
  }

 private:
  CWorld& m_world;
  std::vector<ProbeActor*>& m_made;
  bool m_finish;
};

TEST(WorldLists, WhatAStepAddsIsSteppedFromTheNextStepWhetherTheLastObjectStaysOrGoes) {
  for (const bool lastFinishes : {false, true}) {
    CWorld world;
    std::vector<ProbeActor*> made;
    // The spawner is the last (and only) object of the first step.
    Add(world, new Spawner(world, made, lastFinishes));
    world.Update();
    ASSERT_EQ(made.size(), 1u) << lastFinishes;
    ProbeActor* first = made[0];
    EXPECT_EQ(first->steps, 0) << lastFinishes;
    world.Update();
    EXPECT_EQ(first->steps, 1) << lastFinishes;
    EXPECT_EQ(world.m_objectList.size(), lastFinishes ? 1u : 3u);
  }
}

// An object that notes each of its steps and draws, in turn, in a log the test keeps; it finishes
// when told.
class WalkProbe : public CGameObject {
 public:
  WalkProbe(std::vector<std::pair<char, int>>& log, int name) : m_log(log), m_name(name) {}
  bool Update() override {
    m_log.emplace_back('s', m_name);
    return !finish;
  }
  void Render(const CMatrix&) override { m_log.emplace_back('d', m_name); }
  bool finish = false;

 private:
  std::vector<std::pair<char, int>>& m_log;
  int m_name;
};

TEST(WorldLists, WalksAfterObjectsCameAndWentStepAndDrawEveryListedObjectOnceInOrder) {
  // Each round changes the list between the walks (the walks ask the cache for what the last walk
  // met): objects finished in the step, deleted between walks, added at the end or the front.
  struct Round {
    std::vector<int> finish, remove, addBack, addFront;
  };
  const std::vector<Round> rounds = {
      {{}, {}, {}, {}},          {{0, 1, 2}, {}, {}, {}},    {{}, {5, 9}, {40, 41}, {}},
      {{10, 11}, {3}, {}, {50}}, {{}, {}, {60, 61, 62}, {}}, {{40, 50, 60}, {12, 13, 14}, {70}, {71}},
  };
  std::vector<std::pair<char, int>> log;
  CWorld world;
  std::map<int, WalkProbe*> probes;
  auto make = [&](int name) { return probes[name] = new WalkProbe(log, name); };
  for (int name = 0; name < 30; ++name) Add(world, make(name));
  const CMatrix view;
  for (size_t r = 0; r < rounds.size(); ++r) {
    const Round& round = rounds[r];
    for (int name : round.remove) {
      world.DeleteObject(probes[name]);
      probes.erase(name);
    }
    for (int name : round.addBack) Add(world, make(name));
    for (int name : round.addFront) world.m_objectList.push_front(make(name));
    for (int name : round.finish) probes[name]->finish = true;
    std::vector<std::pair<char, int>> expected;
    for (CGameObject* object : world.m_objectList) {
      for (const auto& [name, probe] : probes) {
        if (probe == object) expected.emplace_back('s', name);
      }
    }
    for (int name : round.finish) probes.erase(name);
    const size_t stepped = expected.size();
    for (size_t i = 0; i < stepped; ++i) {
      const int name = expected[i].second;
      if (probes.count(name)) expected.emplace_back('d', name);
    }
    log.clear();
    world.Update();
    world.RenderObjects(view);
    EXPECT_EQ(log, expected) << "round " << r;
    EXPECT_EQ(world.m_objectList.size(), probes.size()) << "round " << r;
  }
}

TEST(WorldLists, TheDrawingWalkPassesOverEffectsAndDrawsWhatCameInTheirPlaces) {
  // Effects (which draw nothing) between drawing objects; between the step and the drawing, effects
  // give way to drawing objects at their places in the list (the drawing walk then meets there what
  // the step noted as drawing nothing), one of them on the very link an effect's went from.
  std::vector<std::pair<char, int>> log;
  // An effect without a master ends at its first step: these have one (an id without a script or
  // an animation), which outlives the world.
  CRenderObject master;
  constexpr int32_t kPlainEffectId = 1580;
  CWorld world;
  std::vector<CKesEffect*> effects;
  for (int name = 0; name < 12; ++name) {
    Add(world, new WalkProbe(log, name));
    auto* effect = Add(world, new CKesEffect());
    effect->Init(&master, kPlainEffectId, {});
    effect->SetDuration(1000);
    effects.push_back(effect);
  }
  const CMatrix view;
  world.Update();
  auto replace = [&](CKesEffect* effect, int name) {
    auto at = std::find(world.m_objectList.begin(), world.m_objectList.end(), effect);
    at = world.m_objectList.erase(at);
    delete effect;
    world.m_objectList.insert(at, new WalkProbe(log, name));
  };
  replace(effects[0], 100);
  replace(effects[5], 105);
  world.m_objectList.push_front(new WalkProbe(log, 99));
  replace(effects[11], 111);
  log.clear();
  world.RenderObjects(view);
  std::vector<std::pair<char, int>> expected = {{'d', 99}};
  for (int name = 0; name < 12; ++name) {
    expected.emplace_back('d', name);
    if (name == 0 || name == 5 || name == 11) expected.emplace_back('d', 100 + name);
  }
  EXPECT_EQ(log, expected);
  // The next tick's walks take the list as it is now.
  log.clear();
  world.Update();
  world.RenderObjects(view);
  EXPECT_EQ(std::count(log.begin(), log.end(), std::pair<char, int>{'d', 105}), 1);
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const auto& entry) { return entry.first == 'd'; }), 16);
}

TEST(WorldLists, RemovalsDeleteWhatIsListedAndLeaveStrangersAlone) {
  CWorld world;
  bool deleted = false;
  auto* actor = Add(world, new ProbeActor(3, &deleted));
  world.m_actorList.push_back(actor);
  auto* item = Add(world, new CItem());
  item->m_itemGid = 40;
  world.m_itemList.push_back(item);
  EXPECT_FALSE(world.RemoveActor(4));
  EXPECT_TRUE(world.RemoveActor(3));
  EXPECT_TRUE(deleted);
  EXPECT_EQ(world.FindItem(40), item);
  EXPECT_TRUE(world.RemoveItem(40));
  EXPECT_FALSE(world.RemoveItem(40));
  EXPECT_TRUE(world.m_objectList.empty());
  // An object that is not on the object list is neither deleted nor a failure.
  bool strangerDeleted = false;
  ProbeActor stranger(9, &strangerDeleted);
  world.DeleteObject(&stranger);
  EXPECT_FALSE(strangerDeleted);
}

TEST(WorldLists, AHoldingSkillWaitsItsKeyIsListedOnceAndGoesWithItsObject) {
  CWorld world;
  auto* skill = Add(world, new CSkill());
  skill->m_key = 0x55;
  skill->m_holdCount = 2;
  world.m_skillList.push_back(skill);
  EXPECT_FALSE(world.RemoveSkill(0x55));
  EXPECT_FALSE(world.RemoveSkill(0x55));
  EXPECT_EQ(world.m_deferredSkillKeys, (std::vector<uint32_t>{0x55}));
  world.Update();
  EXPECT_EQ(world.FindSkill(0x55), skill);
  skill->m_holdCount = 0;
  world.Update();
  EXPECT_EQ(world.FindSkill(0x55), nullptr);
  EXPECT_TRUE(world.m_objectList.empty());
  EXPECT_TRUE(world.m_deferredSkillKeys.empty());
  // A later object under the same key lives on.
  auto* later = Add(world, new CSkill());
  later->m_key = 0x55;
  world.m_skillList.push_back(later);
  world.Update();
  EXPECT_EQ(world.FindSkill(0x55), later);
  // A skill that does not hold goes at once.
  EXPECT_TRUE(world.RemoveSkill(0x55));
  EXPECT_FALSE(world.RemoveSkill(0x55));
}

TEST(WorldLists, TheTargetListTakesIdsOnlyWhileThePlayerHasAHomunculus) {
  CWorld world;
  world.AddListedId(5);
  EXPECT_TRUE(world.m_idList.empty());
  WorldState.HasHomunculus = 1;
  world.AddListedId(5);
  world.AddListedId(5);
  world.AddListedId(6);
  EXPECT_EQ(world.m_idList, (std::vector<int32_t>{5, 6}));
  EXPECT_TRUE(world.IsIdListed(6));
  // Pruning keeps the ids of actors on the map.
  auto* actor = Add(world, new ProbeActor(6));
  world.m_actorList.push_back(actor);
  world.PruneIdList();
  EXPECT_EQ(world.m_idList, (std::vector<int32_t>{6}));
  WorldState.HasHomunculus = 0;
  world.PruneIdList();
  EXPECT_TRUE(world.m_idList.empty());
}

TEST(WorldLists, ClearingTheObjectsKeepsTheTargetListAndEndsTheEffects) {
  CWorld world;
  world.CreatePlayer();
  auto* skill = Add(world, new CSkill());
  world.m_skillList.push_back(skill);
  world.m_deferredSkillKeys = {1};
  world.m_idList = {7};
  if (!InstanceCEffectMgr()) CEffectMgr::CreateInstance();
  CEffectMgr* effects = InstanceCEffectMgr();
  ASSERT_NE(effects, nullptr);
  const int32_t kind = 59102;
  kestest::ScopedClassKinds registered({kind});
  effects->CreateEffect(0, kind, {}, 0, CEffect::kNoParam, false);
  ASSERT_EQ(effects->EffectCount(), 1u);
  world.ClearObjects();
  EXPECT_EQ(world.m_player, nullptr);
  EXPECT_TRUE(world.m_objectList.empty());
  EXPECT_TRUE(world.m_skillList.empty());
  EXPECT_TRUE(world.m_deferredSkillKeys.empty());
  EXPECT_EQ(world.m_idList, (std::vector<int32_t>{7}));
  EXPECT_EQ(effects->EffectCount(), 0u);
}

TEST(WorldLists, MessagesReachTheObjectOfAnObjectId) {
  CWorld world;
  auto* first = Add(world, new ProbeActor(1));
  auto* second = Add(world, new ProbeActor(2));
  world.SendToObject(first, second->GetObjectId(), 33, 44, 0, 0, 0);
  EXPECT_EQ(second->last.message, 33);
  EXPECT_EQ(second->last.sender, first);
  EXPECT_EQ(second->last.a1, 44);
  EXPECT_EQ(first->last.message, 0);
  world.SendToObject(first, 0, 34, 0, 0, 0, 0);
  EXPECT_EQ(second->last.message, 33);
  EXPECT_NE(first->GetObjectId(), second->GetObjectId());
}

TEST(WorldLists, ANewWorldHidesTheBattlegroundScores) {
  RenderOptions.Overlays.teamScores[0] = 4;
  RenderOptions.Overlays.teamScores[1] = 2;
  CWorld world;
  EXPECT_EQ(RenderOptions.Overlays.teamScores[0], -1);
  EXPECT_EQ(RenderOptions.Overlays.teamScores[1], -1);
  for (int32_t flag : world.m_mapRuleFlags) EXPECT_EQ(flag, 0);
  EXPECT_FALSE(world.IsLoaded());
}

}  // namespace
