// The jumping hit signs of the mark store against the message effects of their kind that they
// stand for: the same quads byte for byte over a sign's life (placed, followed, jumping off its
// owner, fading, across the screen's edge, alone after its owner went, lit by the ground), the same
// end; and the owner's bookkeeping through the sign's handle (listed, told of the end once, hidden
// with its status objects, forgotten).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <list>
#include <memory>
#include <vector>

#include "3dlib/mathtables.h"
#include "actors/actorhooks.h"
#include "actors/groundlight.h"
#include "effects/classes/hitmarkstore.h"
#include "effects/classes/msgeffect.h"
#include "resources/actdrawindex.h"
#include "resources/actres.h"
#include "resources/sprres.h"
#include "resources/sprrle.h"
#include "support/actor_fixture.h"
#include "support/draw_records.h"
#include "support/kept_draws.h"
#include "support/sprite_writers.h"
#include "support/world_fixture_load.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kSignAction = 2;
constexpr int32_t kWideSignAction = 0;
constexpr int kSignFrames = 5;

// Six white layers spread sideways (one mirrored, one wider): some of them across the screen's edge
// while others are not.
kestest::ActMotionDesc WideSignMotion(int frame) {
  kestest::ActMotionDesc motion;
  for (int i = 0; i < 6; ++i) {
    kestest::ActLayerDesc layer;
    layer.x = -50 + 20 * i + frame;
    layer.y = -12 + 3 * i;
    layer.width = layer.height = 12;
    layer.flags = i == 4 ? 1 : 0;
    layer.xScale = i == 2 ? 1.5f : 1.0f;
    motion.layers.push_back(layer);
  }
  return motion;
}

// Three actions of five frames; the sign's action has a plain layer, a mirrored, coloured and
// wider one, an empty one and a small one (turned in its fourth frame); the first action's
// frames are wide (WideSignMotion).
kestest::ActFileDesc SignAct() {
  kestest::ActFileDesc desc;
  for (int action = 0; action <= kSignAction; ++action) {
    std::vector<kestest::ActMotionDesc> frames;
    for (int frame = 0; frame < kSignFrames; ++frame) {
      if (action == kWideSignAction) {
        frames.push_back(WideSignMotion(frame));
        continue;
      }
      kestest::ActMotionDesc motion;
      kestest::ActLayerDesc plain;
      plain.x = -6 + frame;
      plain.y = -12;
      plain.width = plain.height = 12;
      kestest::ActLayerDesc mirrored = plain;
      mirrored.x = 4;
      mirrored.y = -5;
      mirrored.flags = 1;
      mirrored.r = 210, mirrored.g = 100, mirrored.b = 50, mirrored.a = 190;
      mirrored.xScale = 1.5f;
      kestest::ActLayerDesc empty = plain;
      empty.sprIndex = -1;
      kestest::ActLayerDesc small = plain;
      small.x = 7;
      small.xScale = small.yScale = 0.5f;
      small.angle = frame == 3 ? 40 : 0;
      motion.layers = {plain, mirrored, empty, small};
      frames.push_back(motion);
    }
    desc.actions.push_back(frames);
    desc.delays.push_back(1.0f);
  }
  return desc;
}

// An actor whose status objects are the store's signs, as the game mode makes them.
class SignOwner : public CGameActor {
 public:
  bool Update() override { return true; }
  using CGameActor::ShowStatusObjects;
};

class HitSignsTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    act = MakeAct(SignAct());
    ASSERT_NE(act, nullptr);
    spr = MakeSpr(12, 12);
    WorldState.g_logicTickCount = 1;
    ActorHooks.createStatusObject = [this](int32_t kind, const CVec3& at, int32_t, uint8_t) -> CGameObject* {
      return kind == 12 ? HitMarks.AddSign(at, spr, act, kSignAction) : nullptr;
    };
  }
  void TearDown() override {
    HitMarks.Clear();
    WorldState.g_logicTickCount = 0;
    ActorTest::TearDown();
  }

  // The message effect the sign stands for, made as the game mode made it, following owner.
  std::unique_ptr<CMsgEffect> SignObject(const CVec3& at, CGameObject& owner, int32_t action = kSignAction) {
    auto object = std::make_unique<CMsgEffect>();
    object->HandleMessage(nullptr, CMsgEffect::kMsgBind, 0, 15, 0, 0);
    object->UseResources(spr, act);
    CVec3 place = at;
    object->HandleMessage(nullptr, CMsgEffect::kMsgStart, reinterpret_cast<intptr_t>(&place), 0, action, 0);
    object->HandleMessage(&owner, CMsgEffect::kMsgFollow, 0, 0, 0, 0);
    return object;
  }
  void DrawCrowdOfSigns(int32_t action);

  CActRes* act = nullptr;
  CSprRes* spr = nullptr;
};

struct SignCase {
  const char* name;
  float direction;   // the owner's: which way the sign jumps
  float x, z;        // where the owner stands
  int ownerGoesAt;   // the tick its owner goes (0: never)
  bool shown;        // some of its frames show
  bool turnedShown;  // its frame with a turned layer shows
};

TEST_F(HitSignsTest, AStoredSignDrawsAndEndsAsItsMessageEffect) {
  const SignCase cases[] = {
      {"facing down the left", 45, -20, 800, 0, true, true},       {"facing up the left", 100, 0, 600, 0, true, true},
      {"facing up the right", 200, 25, 900, 20, true, true},       {"across the edge", 300, -62, 700, 0, true, true},
      {"coming in past the edge", 200, -150, 700, 0, true, false}, {"behind the eye", 10, 0, -40, 0, false, false},
      {"owner gone at once", 250, 10, 700, 1, true, true},
  };
  for (const SignCase& c : cases) {
    HitMarks.Clear();
    SignOwner owner;
    owner.m_pos = {c.x, 12, c.z};
    owner.m_direction = c.direction;
    CGameObject* sign = HitMarks.AddSign(owner.m_pos, spr, act, kSignAction);
    ASSERT_NE(sign, nullptr);
    sign->HandleMessage(&owner, CMsgEffect::kMsgFollow, 0, 0, 0, 0);
    std::unique_ptr<CMsgEffect> object = SignObject(owner.m_pos, owner);
    size_t shownFrames = 0, turnedFrames = 0;
    for (int tick = 1;; ++tick) {
      clock.Sleep(24);
      owner.m_pos.x += 0.25f;
      if (tick == c.ownerGoesAt) {
        sign->HandleMessage(&owner, 49, 0, 0, 0, 0);
        object->HandleMessage(&owner, 49, 0, 0, 0, 0);
      }
      HitMarks.Step();
      const bool objectGoesOn = object->Update();
      ASSERT_EQ(HitMarks.Signs().size(), objectGoesOn ? 1u : 0u) << c.name << " tick " << tick;
      if (!objectGoesOn) break;
      // The first frames place the images and look their layers up again; the next finds them held.
      for (int warm = 0; warm < 2; ++warm) {
        HitMarks.Render(CMatrix());
        Flush();
      }
      HitMarks.Render(CMatrix());
      const size_t drawnSigns = HitMarks.DrawnSigns();
      const std::vector<kestest::KeptDraw> stored = kestest::Keep(Flush());
      object->Render(CMatrix());
      const std::vector<kestest::KeptDraw> drawn = kestest::Keep(Flush());
      kestest::ExpectSameDraws(stored, drawn, c.name, owner.m_pos.x, static_cast<float>(tick));
      if (!drawn.empty()) {
        // The frames of plain layers and the one with a turned layer.
        (HitMarks.Signs().front().motion != 3 ? shownFrames : turnedFrames) += 1;
        EXPECT_EQ(drawnSigns, 1u) << c.name << " tick " << tick;
      }
      ASSERT_LT(tick, 100) << c.name;
    }
    EXPECT_EQ(shownFrames > 0, c.shown) << c.name;
    EXPECT_EQ(turnedFrames > 0, c.turnedShown) << c.name;
    object->HandleMessage(nullptr, CMsgEffect::kMsgDeleted, 0, 0, 0, 0);
  }
}

// Signs made over time on two moving owners, some told to end early: those gone leave holes among
// those going on until the store closes them, and over all their lives the store draws what their
// message effects draw, in the order they were made, each handle standing for its own sign.
TEST_F(HitSignsTest, SignsGoingAmidOthersDrawAsTheirMessageEffects) {
  SignOwner first, second;
  first.m_pos = {-10, 12, 700};
  second.m_pos = {15, 12, 800};
  second.m_direction = 200;
  struct Made {
    CGameObject* handle;
    std::unique_ptr<CMsgEffect> object;
    bool going = true;
  };
  std::vector<Made> made;
  bool holes = false;
  size_t drawnFrames = 0;
  for (int tick = 1; tick < 130; ++tick) {
    if (tick % 3 == 0 && tick < 60) {
      SignOwner& owner = tick % 2 ? first : second;
      CGameObject* sign = HitMarks.AddSign(owner.m_pos, spr, act, kSignAction);
      ASSERT_NE(sign, nullptr);
      sign->HandleMessage(&owner, CMsgEffect::kMsgFollow, 0, 0, 0, 0);
      made.push_back({sign, SignObject(owner.m_pos, owner)});
    }
    // Every fourth sign is told to end in its twentieth tick.
    for (size_t n = 0; n < made.size(); n += 4) {
      if (made[n].going && tick == 3 * static_cast<int>(n) + 20) {
        made[n].handle->HandleMessage(nullptr, CMsgEffect::kMsgEnd, 0, 0, 0, 0);
        made[n].object->HandleMessage(nullptr, CMsgEffect::kMsgEnd, 0, 0, 0, 0);
      }
    }
    clock.Sleep(24);
    first.m_pos.x += 0.25f;
    second.m_pos.z -= 0.5f;
    HitMarks.Step();
    size_t live = 0;
    for (Made& m : made) {
      if (m.going) m.going = m.object->Update();
      if (!m.going) continue;
      ++live;
      const HitSign* sign = HitMarks.SignOf(m.handle);
      ASSERT_NE(sign, nullptr) << "tick " << tick;
      EXPECT_EQ(sign->pos.x, m.object->m_pos.x) << "tick " << tick;
    }
    ASSERT_EQ(HitMarks.SignCount(), live) << "tick " << tick;
    holes = holes || HitMarks.Signs().size() > live;
    // The first frames place the images and look their layers up again; the next finds them held.
    for (int warm = 0; warm < 2; ++warm) {
      HitMarks.Render(CMatrix());
      Flush();
    }
    HitMarks.Render(CMatrix());
    const std::vector<kestest::KeptDraw> stored = kestest::Keep(Flush());
    for (Made& m : made) {
      if (m.going) m.object->Render(CMatrix());
    }
    const std::vector<kestest::KeptDraw> drawn = kestest::Keep(Flush());
    kestest::ExpectSameDraws(stored, drawn, "signs", 0, static_cast<float>(tick));
    drawnFrames += HitMarks.DrawnSigns() > 0 && !drawn.empty();
  }
  EXPECT_GT(drawnFrames, 0u);
  EXPECT_TRUE(holes);
  EXPECT_EQ(HitMarks.SignCount(), 0u);
  for (Made& m : made) m.object->HandleMessage(nullptr, CMsgEffect::kMsgDeleted, 0, 0, 0, 0);
}

// A crowd's signs, made tick after tick so that they show different frames (of the sign's action,
// one with a turned layer among the others; or wide ones): on the screen, across its edges, off it
// and behind the eye, those wholly off it passed over.
TEST_F(HitSignsTest, ACrowdsSignsDrawAsTheirMessageEffects) {
  for (const int32_t action : {kSignAction, kWideSignAction}) {
    HitMarks.Clear();
    DrawCrowdOfSigns(action);
  }
}

void HitSignsTest::DrawCrowdOfSigns(int32_t action) {
  std::vector<std::unique_ptr<SignOwner>> owners;
  std::vector<std::unique_ptr<CMsgEffect>> objects;
  size_t drawnSigns = 0, passedSigns = 0, drawnFrames = 0;
  for (int tick = 1; tick <= 12; ++tick) {
    clock.Sleep(24);
    for (int k = 0; tick <= 6 && k < 37; ++k) {
      const int i = static_cast<int>(owners.size());
      auto owner = std::make_unique<SignOwner>();
      owner->m_pos = {static_cast<float>(i % 19) * 31.0f - 290.0f, static_cast<float>(i % 5) * 7.0f,
                      i % 9 == 0 ? -40.0f : 500.0f + static_cast<float>(i % 4) * 150.0f};
      owner->m_direction = static_cast<float>((i * 45) % 360);
      CGameObject* sign = HitMarks.AddSign(owner->m_pos, spr, act, action);
      ASSERT_NE(sign, nullptr);
      sign->HandleMessage(owner.get(), CMsgEffect::kMsgFollow, 0, 0, 0, 0);
      objects.push_back(SignObject(owner->m_pos, *owner, action));
      owners.push_back(std::move(owner));
    }
    HitMarks.Step();
    // An object whose time is over goes (as the world deletes it) and is stepped no more.
    std::vector<CMsgEffect*> live;
    for (auto& object : objects) {
      if (!object) continue;
      if (object->Update()) {
        live.push_back(object.get());
      } else {
        object->HandleMessage(nullptr, CMsgEffect::kMsgDeleted, 0, 0, 0, 0);
        object.reset();
      }
    }
    ASSERT_EQ(HitMarks.SignCount(), live.size()) << "action " << action << " tick " << tick;
    for (int warm = 0; warm < 2; ++warm) {
      HitMarks.Render(CMatrix());
      Flush();
    }
    HitMarks.Render(CMatrix());
    drawnSigns += HitMarks.DrawnSigns();
    passedSigns += HitMarks.SignCount() - HitMarks.DrawnSigns();
    const std::vector<kestest::KeptDraw> stored = kestest::Keep(Flush());
    for (CMsgEffect* object : live) object->Render(CMatrix());
    const std::vector<kestest::KeptDraw> drawn = kestest::Keep(Flush());
    kestest::ExpectSameDraws(stored, drawn, action == kSignAction ? "crowd" : "wide crowd", 0,
                             static_cast<float>(tick));
    drawnFrames += drawn.empty() ? 0 : 1;
  }
  EXPECT_GT(drawnSigns, 0u) << action;
  EXPECT_GT(passedSigns, 0u) << action;
  EXPECT_GT(drawnFrames, 0u) << action;
  for (auto& object : objects) {
    if (object) object->HandleMessage(nullptr, CMsgEffect::kMsgDeleted, 0, 0, 0, 0);
  }
  HitMarks.Clear();  // the signs left report to their owners while they are there
}

// Signs made in one tick share their age. Signs of that age made before the store's step and after
// it (not yet stepped), of two actions and on owners that face, move and go differently, step as
// their message effects over their lives.
struct SignRunCase {
  const char* name;
  int32_t actions[2];  // the actions of the signs made before the step, and of those made after it
  int madeAfterEvery;  // each this-th sign is made after the step (0: none)
  bool ownersMove;
  int ownerGoesAt;  // the tick the first owner goes (0: never)
};

TEST_F(HitSignsTest, SignsMadeInOneTickStepAsTheirMessageEffects) {
  const SignRunCase cases[] = {
      {"one action, all before the step", {kSignAction, kSignAction}, 0, false, 0},
      {"some made after the step", {kSignAction, kSignAction}, 3, true, 0},
      {"two actions by turns", {1, kSignAction}, 2, true, 0},
      {"an owner going amid them", {kSignAction, 1}, 4, true, 9},
  };
  for (const SignRunCase& c : cases) {
    HitMarks.Clear();
    std::vector<std::unique_ptr<SignOwner>> owners;
    for (int i = 0; i < 4; ++i) {
      auto owner = std::make_unique<SignOwner>();
      owner->m_pos = {static_cast<float>(i) * 30.0f - 45.0f, 12, 700};
      owner->m_direction = static_cast<float>(i * 95);
      owners.push_back(std::move(owner));
    }
    struct Made {
      CGameObject* handle;
      std::unique_ptr<CMsgEffect> object;
      bool going = true;
    };
    std::vector<Made> made;
    const auto make = [&](int n, int32_t action) {
      SignOwner& owner = *owners[static_cast<size_t>(n) % owners.size()];
      CGameObject* sign = HitMarks.AddSign(owner.m_pos, spr, act, action);
      sign->HandleMessage(&owner, CMsgEffect::kMsgFollow, 0, 0, 0, 0);
      made.push_back({sign, SignObject(owner.m_pos, owner, action)});
    };
    for (int tick = 1; tick < 100; ++tick) {
      clock.Sleep(24);
      if (c.ownersMove) {
        for (auto& owner : owners) owner->m_pos.x += 0.75f;
      }
      if (tick == c.ownerGoesAt) {
        for (Made& m : made) {
          m.handle->HandleMessage(owners.front().get(), 49, 0, 0, 0, 0);
          m.object->HandleMessage(owners.front().get(), 49, 0, 0, 0, 0);
        }
      }
      // Three ticks of eight signs each, every few made once the store has stepped.
      const bool making = tick <= 3;
      std::vector<int> after;
      for (int n = 0; making && n < 8; ++n) {
        if (c.madeAfterEvery > 0 && n % c.madeAfterEvery == 0) {
          after.push_back(n);
        } else {
          make(n, c.actions[0]);
        }
      }
      HitMarks.Step();
      for (Made& m : made) {
        if (m.going) m.going = m.object->Update();
      }
      for (const int n : after) make(n, c.actions[1]);
      size_t live = 0;
      for (const Made& m : made) {
        if (!m.going) continue;
        ++live;
        const HitSign* sign = HitMarks.SignOf(m.handle);
        ASSERT_NE(sign, nullptr) << c.name << " tick " << tick;
        EXPECT_EQ(std::memcmp(&sign->pos, &m.object->m_pos, sizeof sign->pos), 0) << c.name << " tick " << tick;
        EXPECT_EQ(sign->scale, m.object->m_scale) << c.name << " tick " << tick;
        EXPECT_EQ(sign->color, m.object->m_color) << c.name << " tick " << tick;
        EXPECT_EQ(sign->motion, m.object->m_curMotion) << c.name << " tick " << tick;
      }
      ASSERT_EQ(HitMarks.SignCount(), live) << c.name << " tick " << tick;
      for (int warm = 0; warm < 2; ++warm) {
        HitMarks.Render(CMatrix());
        Flush();
      }
      HitMarks.Render(CMatrix());
      const std::vector<kestest::KeptDraw> stored = kestest::Keep(Flush());
      for (const Made& m : made) {
        if (m.going) m.object->Render(CMatrix());
      }
      kestest::ExpectSameDraws(stored, kestest::Keep(Flush()), c.name, 0, static_cast<float>(tick));
      if (live == 0) break;
    }
    EXPECT_EQ(HitMarks.SignCount(), 0u) << c.name;
    for (Made& m : made) m.object->HandleMessage(nullptr, CMsgEffect::kMsgDeleted, 0, 0, 0, 0);
    owners.clear();
  }
}

// A sign the store passes over without its quads still uses its frame's records as its message
// effect's drawing does (which keeps their images placed): off the screen it does, behind the eye
// it does not.
struct PassedSignCase {
  const char* name;
  CVec3 at;
};

TEST_F(HitSignsTest, ASignPassedOverUsesItsFramesRecordsAsItsMessageEffect) {
  const PassedSignCase cases[] = {
      {"on the screen", {0, 12, 700}},      {"off the left", {-900, 12, 700}}, {"off the right", {900, 12, 700}},
      {"above the screen", {0, -900, 700}}, {"behind the eye", {0, 12, -40}},
  };
  const CActDrawMotion found = act->FindDrawMotion(kSignAction, 1);
  for (const PassedSignCase& c : cases) {
    HitMarks.Clear();
    SignOwner owner;
    owner.m_pos = c.at;
    CGameObject* sign = HitMarks.AddSign(owner.m_pos, spr, act, kSignAction);
    sign->HandleMessage(&owner, CMsgEffect::kMsgFollow, 0, 0, 0, 0);
    std::unique_ptr<CMsgEffect> object = SignObject(owner.m_pos, owner);
    ASSERT_NE(found.records, nullptr);
    // An on-screen sign first places the frame's images: then their records hold.
    SignOwner placer;
    placer.m_pos = {0, 12, 700};
    CGameObject* placing = HitMarks.AddSign(placer.m_pos, spr, act, kSignAction);
    for (int warm = 0; warm < 2; ++warm) {
      HitMarks.Render(CMatrix());
      Flush();
    }
    placing->HandleMessage(nullptr, CMsgEffect::kMsgEnd, 0, 0, 0, 0);
    clock.Sleep(24);
    HitMarks.Step();
    ASSERT_EQ(HitMarks.SignCount(), 1u) << c.name;
    object->Update();
    clock.Sleep(1000);
    Flush();
    HitMarks.Render(CMatrix());
    const std::vector<bool> stored = kestest::RecordsUsedNow(found);
    const size_t storedQuads = kestest::VertexCount(kestest::Keep(Flush()));
    clock.Sleep(1000);
    Flush();
    object->Render(CMatrix());
    const std::vector<bool> drawn = kestest::RecordsUsedNow(found);
    EXPECT_EQ(storedQuads, kestest::VertexCount(kestest::Keep(Flush()))) << c.name;
    EXPECT_EQ(stored, drawn) << c.name;
    object->HandleMessage(nullptr, CMsgEffect::kMsgDeleted, 0, 0, 0, 0);
    // The signs end while their owner is still there to be told.
    HitMarks.Clear();
  }
}

TEST_F(HitSignsTest, TheOwnerListsItsSignUntilTheSignReportsItsEnd) {
  SignOwner owner;
  owner.m_pos = {0, 0, 100};
  const size_t worldObjects = world->m_objectList.size();
  CGameObject* sign = owner.AttachStatusObject(12, 1);
  ASSERT_NE(sign, nullptr);
  // A record of the store, not a scene object.
  EXPECT_EQ(world->m_objectList.size(), worldObjects);
  EXPECT_EQ(owner.m_statusObjects, std::list<CGameObject*>{sign});
  const HitSign* stored = HitMarks.SignOf(sign);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->owner, &owner);
  EXPECT_EQ(stored->action, kSignAction);
  EXPECT_EQ(stored->motion, 1);
  EXPECT_EQ(stored->pos.y, -12.0f);
  // It follows its owner's place.
  owner.m_pos.x = 20;
  clock.Sleep(24);
  HitMarks.Step();
  EXPECT_EQ(HitMarks.SignOf(sign)->anchorX, 20.0f);
  // Its time is over after 70 frames of 24 ms: it tells its owner, which forgets it.
  for (int tick = 2; tick <= 70; ++tick) {
    clock.Sleep(24);
    HitMarks.Step();
  }
  EXPECT_EQ(owner.m_statusObjects.size(), 1u);
  clock.Sleep(24);
  HitMarks.Step();
  EXPECT_TRUE(owner.m_statusObjects.empty());
  EXPECT_TRUE(HitMarks.Signs().empty());
  EXPECT_EQ(HitMarks.SignOf(sign), nullptr);
}

// A sign follows the render object that sends it message 50, of whatever kind, and follows nothing
// for any other sender; senders of one type after another (as a crowd's are) are taken alike.
TEST_F(HitSignsTest, ASignFollowsItsSenderOnlyWhenItIsARenderObject) {
  SignOwner actor, otherActor;
  CRenderObject plain;
  CMsgEffect effect;
  CGameObject bare, otherBare;
  struct FollowCase {
    const char* name;
    CGameObject* sender;
    const CRenderObject* followed;
  };
  const FollowCase cases[] = {
      {"an actor", &actor, &actor},
      {"another actor", &otherActor, &otherActor},
      {"a game object", &bare, nullptr},
      {"another game object", &otherBare, nullptr},
      {"a render object", &plain, &plain},
      {"a message effect", &effect, &effect},
      {"a game object after others", &bare, nullptr},
      {"an actor after others", &actor, &actor},
      {"no sender", nullptr, nullptr},
  };
  for (const FollowCase& c : cases) {
    CGameObject* sign = HitMarks.AddSign({0, 0, 100}, spr, act, kSignAction);
    ASSERT_NE(sign, nullptr) << c.name;
    sign->HandleMessage(c.sender, CMsgEffect::kMsgFollow, 0, 0, 0, 0);
    EXPECT_EQ(HitMarks.SignOf(sign)->owner, c.followed) << c.name;
    // Its sender is told of nothing once gone (the senders go before the store ends its signs).
    sign->HandleMessage(c.sender, CMsgEffect::kMsgOwnerGone, 0, 0, 0, 0);
    EXPECT_EQ(HitMarks.SignOf(sign)->owner, nullptr) << c.name;
  }
}

TEST_F(HitSignsTest, ASignToldToEndReportsAtOnceAndGoesAtTheNextStep) {
  SignOwner owner;
  CGameObject* first = owner.AttachStatusObject(12, 1);
  CGameObject* second = owner.AttachStatusObject(12, 1);
  ASSERT_EQ(owner.m_statusObjects.size(), 2u);
  first->HandleMessage(nullptr, CMsgEffect::kMsgEnd, 0, 0, 0, 0);
  EXPECT_EQ(owner.m_statusObjects, std::list<CGameObject*>{second});
  EXPECT_EQ(HitMarks.Signs().size(), 2u);
  // No logic tick: nothing goes.
  WorldState.g_logicTickCount = 0;
  HitMarks.Step();
  EXPECT_EQ(HitMarks.Signs().size(), 2u);
  WorldState.g_logicTickCount = 1;
  clock.Sleep(24);
  HitMarks.Step();
  ASSERT_EQ(HitMarks.Signs().size(), 1u);
  EXPECT_EQ(HitMarks.SignOf(second), &HitMarks.Signs().front());
  // The store hands the freed handle to a later sign, which the new owner lists as its own.
  SignOwner next;
  CGameObject* third = next.AttachStatusObject(12, 1);
  EXPECT_EQ(third, first);
  EXPECT_EQ(HitMarks.SignOf(third)->owner, &next);
  EXPECT_EQ(owner.m_statusObjects, std::list<CGameObject*>{second});
}

TEST_F(HitSignsTest, SignsHideWithTheirOwnersStatusObjectsAndOutliveTheirOwner) {
  auto owner = std::make_unique<SignOwner>();
  SignOwner other;
  owner->m_pos = other.m_pos = {0, 0, 100};
  CGameObject* sign = owner->AttachStatusObject(12, 1);
  CGameObject* othersSign = other.AttachStatusObject(12, 1);
  owner->ShowStatusObjects(false);
  EXPECT_EQ(HitMarks.SignOf(sign)->visible, 0);
  EXPECT_EQ(HitMarks.SignOf(othersSign)->visible, 1);
  // Hidden, it files nothing; the other's sign still does.
  HitMarks.Render(CMatrix());
  const size_t othersVertices = kestest::VertexCount(kestest::Keep(Flush()));
  EXPECT_GT(othersVertices, 0u);
  owner->ShowStatusObjects(true);
  HitMarks.Render(CMatrix());
  EXPECT_EQ(kestest::VertexCount(kestest::Keep(Flush())), 2 * othersVertices);
  // The owner goes: the sign goes on alone where it was, and tells nobody of its end.
  owner.reset();
  EXPECT_EQ(HitMarks.SignOf(sign)->owner, nullptr);
  for (int tick = 0; tick < 71; ++tick) {
    clock.Sleep(24);
    HitMarks.Step();
  }
  EXPECT_TRUE(HitMarks.Signs().empty());
  EXPECT_TRUE(other.m_statusObjects.empty());
}

TEST_F(HitSignsTest, ClearingTheStoreEndsItsSignsAsDeletingTheirObjectsDid) {
  SignOwner owner;
  owner.AttachStatusObject(12, 1);
  owner.AttachStatusObject(12, 1);
  HitMarks.Clear();
  EXPECT_TRUE(owner.m_statusObjects.empty());
  EXPECT_TRUE(HitMarks.Signs().empty());
}

// A map whose ground has a light grid: a sign lit by the ground where it stands.
class LitHitSignsTest : public kestest::WorldLoadTest {
 protected:
  void SetUp() override {
    WorldLoadTest::SetUp();
    BuildTrigTables();
    Write(kestest::TestMapSpec{});
    world.LoadMap();
    ActorHooks.world = [this] { return &world; };
    // Cells of 5 world units across the map's middle row (the signs stand far from the eye).
    ActorHooks.worldToCellWithOffset = [](float x, float, int32_t& cx, int32_t& cy, int32_t& sx, int32_t& sy) {
      cx = 12 + static_cast<int32_t>(std::floor(x / 5));
      cy = 10;
      sx = sy = 0;
      return true;
    };
    const std::vector<uint8_t> bytes = kestest::WriteAct(SignAct());
    ASSERT_TRUE(act.Parse(bytes.data(), static_cast<uint32_t>(bytes.size()), "sign.act"));
    SprImg image;
    image.width = image.height = 12;
    std::vector<uint8_t> pixels(144, 1);
    image.data = EncodeSpriteRle(pixels.data(), pixels.size());
    spr.m_sprites[kSprPalette].push_back(std::move(image));
    WorldState.g_logicTickCount = 1;
  }
  void TearDown() override {
    HitMarks.Clear();
    WorldState.g_logicTickCount = 0;
    ActorHooks.Reset();
    WorldLoadTest::TearDown();
  }

  CActRes act;
  CSprRes spr;
};

TEST_F(LitHitSignsTest, AGroundLitSignTakesTheLightWhereItStandsAsItsMessageEffect) {
  ASSERT_NE(world.GetGround(), nullptr);
  CRenderObject owner;
  owner.m_pos = {-10, 12, 700};
  owner.m_direction = 45;
  ASSERT_NE(GroundLightAt(world.GetGround(), owner.m_pos.x, owner.m_pos.z), 0xFFFFFFFFu);
  CGameObject* sign = HitMarks.AddSign(owner.m_pos, &spr, &act, kSignAction);
  sign->HandleMessage(&owner, CMsgEffect::kMsgFollow, 0, 0, 0, 0);
  CMsgEffect object;
  object.HandleMessage(nullptr, CMsgEffect::kMsgBind, 0, 15, 0, 0);
  object.UseResources(&spr, &act);
  CVec3 place = owner.m_pos;
  object.HandleMessage(nullptr, CMsgEffect::kMsgStart, reinterpret_cast<intptr_t>(&place), 0, kSignAction, 0);
  object.HandleMessage(&owner, CMsgEffect::kMsgFollow, 0, 0, 0, 0);
  ASSERT_EQ(object.m_isGroundLit, 1);
  size_t drawnFrames = 0;
  for (int tick = 1; tick <= 12; ++tick) {
    clock.Sleep(24);
    owner.m_pos.x += 2.0f;  // across cells of other light
    HitMarks.Step();
    ASSERT_TRUE(object.Update());
    for (int warm = 0; warm < 2; ++warm) {
      HitMarks.Render(CMatrix());
      Flush();
    }
    HitMarks.Render(CMatrix());
    drawnFrames += HitMarks.DrawnSigns();
    const std::vector<kestest::KeptDraw> stored = kestest::Keep(Flush());
    object.Render(CMatrix());
    const std::vector<kestest::KeptDraw> drawn = kestest::Keep(Flush());
    ASSERT_FALSE(drawn.empty()) << tick;
    kestest::ExpectSameDraws(stored, drawn, "lit", owner.m_pos.x, static_cast<float>(tick));
  }
  EXPECT_GT(drawnFrames, 0u);
  object.HandleMessage(nullptr, CMsgEffect::kMsgDeleted, 0, 0, 0, 0);
}

}  // namespace
