// Ten seconds of 24 ms ticks of 200 monsters, each taking a five-hit action a second (action type
// 13: a spark, a sign and a small number per hit, the running total after it), a tenth of them
// dying with their last hit each second and leaving a fading corpse, a new monster in each place
// the next second: the attacker's actions, the queues, the hits, the digits and signs stepping, the
// corpses fading, and the drawing of the digits, signs and corpses (the monsters' own drawing is
// the walking actors' benchmark), on the recording backend. "run_ms", the ten seconds' time, is a
// figure; "x_filing", its ratio to a loop that queues as many hit records and files as many
// prepared quads (the digits' and, fewer, the signs' and corpses') in the same ticks, is held to at
// most 11: that loop is the floor of the filing (culling, fading and drawing the digits come on
// top), and the limit leaves a margin of a third over the ratio's median on the loaded machine
// (6.8 to 8.6), so a slower hit path fails it.
//
// The attacker is the player, standing amid the crowd, and the frame is the game camera's own: at
// its first latitude and distance, following the player, as the user sees the fight.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <list>
#include <memory>
#include <vector>

#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "actor_look.h"
#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/actortime.h"
#include "actors/corpse.h"
#include "actors/gameactor.h"
#include "actors/player.h"
#include "bench_target.h"
#include "context/clientcontext.h"
#include "effects/classes/hitmarkstore.h"
#include "effects/classes/msgeffect.h"
#include "effects/primitives/hitsplinters.h"
#include "effects/primitives/lensrings.h"
#include "effects/primitives/screenflares.h"
#include "platform/clock.h"
#include "recording_setup.h"
#include "world/actorpicknode.h"
#include "world/view.h"
#include "world/world.h"
#include "world/worldstate.h"

namespace {

constexpr int kMonsters = 200;
constexpr double kFilingLimit = 11.0;
constexpr int kHitsPerAction = 5;
constexpr int kSeconds = 10;
constexpr uint32_t kTickMs = 24;
constexpr int kTicks = kSeconds * 1000 / static_cast<int>(kTickMs);
constexpr int32_t kAttackerId = 1;
constexpr int32_t kMonsterJob = 1002;

using Clock = std::chrono::steady_clock;

// An actor of the scene: the monsters, and the player who attacks them.
template <class Actor>
class BenchActor : public Actor {
 public:
  bool Update() override {
    this->ProcessDelayedMessages();
    return this->ProcessState();
  }
  // The actors' own drawing is the walking actors' benchmark: here only what the hits leave.
  void Render(const CMatrix&) override {}
};
using BenchMonster = BenchActor<CGameActor>;
using BenchPlayer = BenchActor<CPlayer>;

// Three layers in every frame of every action a monster plays (attack, flinch, death) and of every
// glyph a digit shows: each object of the scene draws as a real one does.
struct HitLook : ActorLook {
  HitLook() : ActorLook(104, 12) {}
};

// What the bare loop does for a hit record: a queue entry of the record's words.
struct BareEntry {
  int32_t message;
  std::vector<int32_t> record;
  uint32_t dueTime;
};

class HitScene {
 public:
  explicit HitScene(HitLook& look) : m_look(look), m_world(std::make_unique<CWorld>()) {
    ActorHooks.world = [this] { return m_world.get(); };
    ActorHooks.view = [this] { return &m_view; };
    ActorHooks.cellToWorld = [](float cx, float cy, float& x, float& z) {
      x = cx * 5 - 40.0f;
      z = 150.0f + cy * 5;
      return true;
    };
    // The signs take the benchmark's look as they are made (no sprite files here).
    ActorHooks.createStatusObject = [this](int32_t kind, const CVec3& at, int32_t actorId, uint8_t) -> CGameObject* {
      // As the game mode makes the sign of kind 12: a jumping sign of the hits' mark store, playing
      // the action of its row (2).
      if (kind == 12) return HitMarks.AddSign(at, &m_look.spr, &m_look.act, 2);
      auto* sign = new CMsgEffect();
      m_world->m_objectList.push_back(sign);
      sign->HandleMessage(nullptr, CMsgEffect::kMsgBind, actorId, kind, 0, 0);
      sign->UseResources(&m_look.spr, &m_look.act);
      CVec3 place = at;
      sign->HandleMessage(nullptr, CMsgEffect::kMsgStart, reinterpret_cast<intptr_t>(&place), 0, 0, 0);
      return sign;
    };
    ActorHooks.createCorpse = [this](const CVec3& at, const char*, const char*, int32_t action, int32_t frame,
                                     float direction) -> CRenderObject* {
      auto* corpse = new CCorpse();
      m_world->m_objectList.push_back(corpse);
      corpse->UseResources(&m_look.spr, &m_look.act);
      corpse->m_pos = at;
      corpse->m_baseAction = corpse->m_curAction = action;
      corpse->m_curMotion = frame;
      corpse->m_direction = direction;
      return corpse;
    };
    HitMarks.UseDigitResources(&m_look.spr, &m_look.act);
    for (int i = 0; i < kMonsters; ++i) m_slots.push_back(NewMonster(i));
    // The player's id is the account's, as the login leaves it; it stands amid the crowd (between
    // its middle four), and the camera looks at it from the start.
    if (CClientContext* context = InstanceCClientContext()) {
      m_accountId = context->m_accountId;
      context->m_accountId = kAttackerId;
    }
    m_attacker = new BenchPlayer();
    m_attacker->m_gid = kAttackerId;  // without a context, the account it would have
    m_attacker->UseResources(&m_look.spr, &m_look.act);
    m_attacker->m_pos = {-4, 0, 186};
    m_world->m_objectList.push_back(m_attacker);
    m_world->m_player = m_attacker;
    m_view.SetWorld(m_world.get());
    m_view.Reset();
    m_view.m_lookAt = m_view.m_targetLookAt = m_attacker->m_pos;
  }
  ~HitScene() {
    m_world.reset();
    if (CClientContext* context = InstanceCClientContext()) context->m_accountId = m_accountId;
    HitMarks.UseDigitResources(nullptr, nullptr);
    ActorHooks.Reset();
  }

  // The attacker's actions of this tick: each monster's in its own tick of the second, the
  // tenth of them whose turn it is told to die with its last hit.
  size_t Attack(int tick) {
    const int ticksPerSecond = 1000 / static_cast<int>(kTickMs);
    const int inSecond = tick % ticksPerSecond, second = tick / ticksPerSecond;
    size_t queued = 0;
    for (int i = inSecond; i < kMonsters; i += ticksPerSecond) {
      Slot& slot = m_slots[static_cast<size_t>(i)];
      BenchMonster* monster = Find(slot.gid);
      if (!monster) {
        slot = NewMonster(i);
        monster = Find(slot.gid);
      }
      if (monster->m_state == 3 || monster->m_dieAfterQueue) continue;  // nobody attacks the dead
      ActionRecord a{};
      a.damage = 500 + i;
      a.actionType = 13;
      a.targetId = slot.gid;
      a.count = kHitsPerAction;
      a.cellX = a.cellY = -1;
      a.attackMotion = 432;
      a.attackedMotion = 288;
      const size_t before = monster->m_delayedMsgs.size();
      m_attacker->HandleMessage(nullptr, kActorMsgAction, reinterpret_cast<intptr_t>(&a), 0, 0, 0);
      queued += monster->m_delayedMsgs.size() - before;
      if (i % kSeconds == second % kSeconds) monster->HandleMessage(nullptr, kActorMsgDieOwned, 0, 0, 0, 0);
    }
    return queued;
  }
  void Step() { m_world->Update(); }
  // The camera's step and frame: the world's objects and then the hits' digits, what the hits
  // leave (digits, signs, corpses); the number of quads filed.
  size_t Draw(CFrameRenderer& r) {
    const size_t before = r.QueuedCount();
    m_view.Update();
    m_view.Render();
    return r.QueuedCount() - before;
  }
  size_t ObjectCount() const {
    return m_world->m_objectList.size() + ScreenFlares.Records().size() + HitSplinters.Records().size() +
           LensRings.Records().size() + HitMarks.MarkCount() + HitMarks.SignCount();
  }
  size_t Corpses() const {
    size_t n = 0;
    for (CGameObject* object : m_world->m_objectList) n += dynamic_cast<CCorpse*>(object) != nullptr;
    return n;
  }

 private:
  struct Slot {
    int32_t gid = 0;
  };
  BenchMonster* Spawn(int32_t gid, const CVec3& at) {
    auto* monster = new BenchMonster();
    monster->m_gid = gid;
    monster->SetJob(kMonsterJob);
    monster->UseResources(&m_look.spr, &m_look.act);
    monster->m_pos = at;
    monster->ChangeState(0, 1);
    m_world->m_objectList.push_back(monster);
    m_world->m_actorList.push_back(monster);
    return monster;
  }
  Slot NewMonster(int i) {
    const int32_t gid = m_nextGid++;
    Spawn(gid, {static_cast<float>(i % 20) * 8 - 80, 0, 150 + static_cast<float>(i / 20) * 8});
    return {gid};
  }
  BenchMonster* Find(int32_t gid) const { return static_cast<BenchMonster*>(m_world->FindActor(gid)); }

  HitLook& m_look;
  CView m_view;
  std::unique_ptr<CWorld> m_world;
  BenchPlayer* m_attacker = nullptr;
  std::vector<Slot> m_slots;
  int32_t m_nextGid = 1000;
  uint32_t m_accountId = 0;
};

void BM_MonstersTakingHits(benchmark::State& state) {
  RecordingSetup setup(800, 600);
  CFrameRenderer* r = setup.renderer;
  BuildTrigTables();
  HitLook look;
  std::vector<ScreenVertex> prepared(4);
  for (size_t i = 0; i < prepared.size(); ++i) {
    prepared[i] =
        ScreenVertex{static_cast<float>(100 + i), 100.0f, 1e-6f, 0.999999f, 0xFFFFFFFF, 0xFF000000, 0.5f, 0.5f};
  }
  double sceneTotal = 0, bareTotal = 0;
  size_t records = 0, quads = 0, corpses = 0, peakObjects = 0;
  for (auto _ : state) {
    plat::FakeClock clock{1000000};
    plat::SetClock(&clock);
    WorldState.g_logicTickCount = 1;
    std::vector<size_t> queuedPerTick, quadsPerTick;
    double scene = 0;
    {
      HitScene hits(look);
      ActorPickRoot().Build(0, 0, 0, 800, 600);
      for (int tick = 0; tick < kTicks; ++tick) {
        clock.Sleep(kTickMs);
        auto t0 = Clock::now();
        const size_t queued = hits.Attack(tick);
        hits.Step();
        const size_t filed = hits.Draw(*r);
        auto t1 = Clock::now();
        scene += Seconds(t1 - t0);
        r->ResetLists();
        ActorPickRoot().Clear();
        queuedPerTick.push_back(queued);
        quadsPerTick.push_back(filed);
        records += queued;
        quads += filed;
        peakObjects = std::max(peakObjects, hits.ObjectCount());
        if (tick == kTicks - 1) corpses = hits.Corpses();
      }
    }
    // The bare loop: the same records queued and taken when due, the same quads filed.
    const auto b0 = Clock::now();
    std::list<BareEntry> queue;
    uint32_t now = 0;
    for (size_t tick = 0; tick < queuedPerTick.size(); ++tick) {
      now += kTickMs;
      for (size_t k = 0; k < queuedPerTick[tick]; ++k) {
        BareEntry entry{26, std::vector<int32_t>(CGameActor::kDelayedRecordWords, static_cast<int32_t>(k)),
                        now + static_cast<uint32_t>(k % kHitsPerAction) * 200};
        queue.push_back(std::move(entry));
      }
      for (auto it = queue.begin(); it != queue.end();) {
        if (static_cast<int32_t>(now - it->dueTime) < 0) {
          ++it;
          continue;
        }
        benchmark::DoNotOptimize(it->record.data());
        it = queue.erase(it);
      }
      for (size_t q = 0; q < quadsPerTick[tick]; ++q) {
        RenderPolyQuad* quad = r->AllocQuad();
        std::copy(prepared.begin(), prepared.end(), quad->quad);
        r->AddRenderQuad(quad, kRenderTranslucent | kRenderZWrite);
      }
      r->ResetLists();
    }
    const auto b1 = Clock::now();
    plat::SetClock(nullptr);
    WorldState.g_logicTickCount = 0;
    sceneTotal += scene;
    bareTotal += Seconds(b1 - b0);
    state.SetIterationTime(scene);
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["records_per_run"] = static_cast<double>(records) / iterations;
  state.counters["quads_per_run"] = static_cast<double>(quads) / iterations;
  state.counters["corpses_at_end"] = static_cast<double>(corpses);
  state.counters["peak_objects"] = static_cast<double>(peakObjects);
  if (records == 0 || quads == 0 || corpses == 0) state.SkipWithError("the hits left nothing to draw");
  TargetReport report(state);
  report.Figure("run_ms", sceneTotal / iterations * 1e3);
  report.AtMost("x_filing", bareTotal > 0 ? sceneTotal / bareTotal : 0, kFilingLimit);
}
BENCHMARK(BM_MonstersTakingHits)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
