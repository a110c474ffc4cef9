// The str effect: the file of each kind, the random picks, the cues, the hat effects (one per
// master, looping, the scripts asked once, their names confined, hidden with a hidden player), the
// head offsets, the draw order, the repeats, and the end of an effect whose file did not load.
#include "effects/classes/ez2streffect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "3dlib/texturecache.h"
#include "actors/player.h"
#include "context/optionbits.h"
#include "core/syslib/random.h"
#include "effects/classes/effectkinds.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/manager/effectmgr.h"
#include "effects/particles/strparticle.h"
#include "resources/resourcecache.h"
#include "support/actor_fixture.h"
#include "support/context_fixture.h"
#include "support/effect_writers.h"

namespace {

using kestest::StrFile;
using kestest::StrKey;
using kestest::StrLayer;

constexpr int32_t kMaster = 4001;
constexpr uint32_t kPlayerId = 2000001;

// Each hat answers what its number says, and every call is counted.
constexpr const char* kHatScript = R"(
calls = 0
hatEffectTable = {1, 2, 3}
function GetTableSizeForC(name) return #_G[name] end
function IsAdjustSizeWhenShrinkState(h) calls = calls + 1 return h == 1 end
function IsAdjustPositionWhenShrinkState(h) return false end
function IsRenderBeforeCharacter(h) return h == 2 end
function IsIgnoredRidingState(h) return false end
function GetHatEfResName(h)
  if h == 1 then return "hat\\one.str" end
  if h == 2 then return "..\\..\\outside.str" end
  return nil
end
function GetHatEfPosX(h) if h == 3 then return -3 end return 0 end
function GetHatEfPos(h) if h == 3 then return -30 end return 0 end
)";

std::vector<uint32_t> g_flags;
void RecordFlags(RenderPoly*, uint32_t flags) { g_flags.push_back(flags); }

StrFile Shown(int32_t last) {
  CEZKeyFrame key = StrKey(0);
  key.color[3] = 255;
  CEZKeyFrame end = key;
  end.frame = last;
  StrFile f;
  f.frameCount = last + 1;
  f.layers = {StrLayer{}, StrLayer{{"t"}, {key, end}}};
  return f;
}

class StrEffectTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    ASSERT_TRUE(kestest::UseContextScript(*context, kHatScript));
    ASSERT_TRUE(CEffectMgr::CreateInstance());
    ASSERT_TRUE(CEffectMemoryMgr::CreateInstance());
    manager = InstanceCEffectMgr();
    master = &AddWorldActor<kestest::TestActor>(kMaster);
    // The player stands at the origin, near every effect of the tests.
    context->m_accountId = kPlayerId;
    player = &AddWorldPlayer<CPlayer>(static_cast<int32_t>(context->m_accountId));
    g_flags.clear();
  }
  void TearDown() override {
    manager->ClearAll();
    CEffectMemoryMgr::DestroyInstance();
    CEffectMgr::DestroyInstance();
    InstanceCResourceCache()->UnloadAll();
    InstanceCTextureCache()->Clear();
    ActorTest::TearDown();
  }
  CEZ2STREffect* Make(int32_t kind, int32_t masterId = kMaster) {
    return dynamic_cast<CEZ2STREffect*>(manager->CreateEffect(masterId, kind, CVec3{0, 0, 50}, 0, -1, false));
  }
  void Write(const std::string& name, const StrFile& f) {
    kestest::WriteDataFile(dir.Path(), "texture\\effect\\" + name, kestest::MakeStr(f));
  }
  // The file the kind loads into a fresh particle.
  std::string FileOf(int32_t kind) {
    CEZ2STRParticle particle(CVec3{}, 5);
    CEZ2STREffect effect;
    effect.SetKind(kind);
    effect.LoadStrForKind(&particle, kind);
    return particle.GetFileName();
  }
  int Calls() {
    lua_State* state = context->m_luaBridge->GetState();
    lua_getglobal(state, "calls");
    const int n = static_cast<int>(lua_tointeger(state, -1));
    lua_pop(state, 1);
    return n;
  }

  kestest::ScopedClientContext context;
  CEffectMgr* manager = nullptr;
  kestest::TestActor* master = nullptr;
  CPlayer* player = nullptr;
};

TEST_F(StrEffectTest, EachKindLoadsItsFile) {
  EXPECT_EQ(FileOf(1105), "su_bite\\su_bite.str");
  EXPECT_EQ(FileOf(1087), "efst_happiness_star\\moonstar2.str");
  EXPECT_EQ(FileOf(1532), "mineffect\\new_tigercannon\\new_tigercannon.str");
  EXPECT_EQ(FileOf(1247), "test_effect\\03\\03.str");
  EXPECT_EQ(FileOf(1000), "");
  EXPECT_EQ(FileOf(1601), "hat\\one.str");
  EXPECT_EQ(FileOf(1603), "") << "a hat the scripts name no file for";
}

TEST_F(StrEffectTest, AHatNameOutsideTheAnimationsFolderLoadsNothing) { EXPECT_EQ(FileOf(1602), ""); }

TEST_F(StrEffectTest, EveryStrKindOfTheTableHasAFile) {
  for (const EffectKindRow& row : kEffectKindRows) {
    if (std::string(row.className) != "CEZ2STREffect") continue;
    for (int32_t kind = row.first; kind <= row.last; ++kind) EXPECT_NE(FileOf(kind), "") << kind;
  }
}

TEST_F(StrEffectTest, RandomPicksFollowTheGenerator) {
  for (uint32_t seed : {1u, 7u, 12345u}) {
    SRand(seed);
    const int n = Rand() % 3 + 1;
    SRand(seed);
    EXPECT_EQ(FileOf(141), "Pneuma" + std::to_string(n) + ".str") << seed;
    SRand(seed);
    const int m = Rand() % 3 + 1;
    SRand(seed);
    EXPECT_EQ(FileOf(1163), "MeteorStorm\\meteor" + std::to_string(m) + ".str") << seed;
  }
  // The quagmire's sound plays on one draw in twelve.
  for (uint32_t seed = 1; seed < 40; ++seed) {
    SRand(seed);
    const bool sounds = Rand() % 12 == 0;
    SRand(seed);
    CEZ2STREffect* quagmire = Make(1161, 0);
    ASSERT_NE(quagmire, nullptr);
    EXPECT_EQ(quagmire->GetCues().size(), sounds ? 1u : 0u) << seed;
  }
}

TEST_F(StrEffectTest, TheMeteorStormsCuesInOrder) {
  const CEZ2STREffect* storm = Make(1162);
  ASSERT_NE(storm, nullptr);
  std::vector<int32_t> waveFrames, shakeFrames;
  for (const EffectCue& cue : storm->GetCues()) {
    (cue.kind == CEffect::kCueShake ? shakeFrames : waveFrames).push_back(cue.frame);
  }
  EXPECT_EQ(waveFrames, (std::vector<int32_t>{0, 0, 10, 10, 20, 50, 80, 100, 130, 140, 180, 200}));
  EXPECT_EQ(shakeFrames, (std::vector<int32_t>{50, 100, 150, 200, 250}));
  EXPECT_EQ(storm->GetCues()[1].wave, "effect\\hunter_blastmine.wav");
}

TEST_F(StrEffectTest, AHatTwiceIsOneLoopingEffectAndTheScriptsAreAskedOnce) {
  Write("hat\\one.str", Shown(2));
  CEZ2STREffect* hat = Make(1601);
  ASSERT_NE(hat, nullptr);
  EXPECT_EQ(Make(1601), hat);
  ASSERT_NE(hat->GetParticle(), nullptr);
  EXPECT_TRUE(hat->GetParticle()->m_loop);
  EXPECT_TRUE(hat->GetParticle()->m_scaleByMaster);
  CEZ2STREffect* other = Make(1601, 0);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other, hat);
  EXPECT_EQ(Calls(), 1);
  for (int tick = 0; tick < 20; ++tick) manager->Process();
  EXPECT_TRUE(manager->HasEffect(kMaster, 1601)) << "it loops while its master is there";
}

TEST_F(StrEffectTest, HeadOffsets) {
  CEZ2STREffect* effect = Make(1314);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->GetHatOffsetY(1314, nullptr), -11);
  EXPECT_EQ(effect->GetHatOffsetY(1314, master), 18 - 11);
  master->m_option = 1u << 21;  // riding
  EXPECT_EQ(effect->GetHatOffsetY(1314, master), 23 - 11);
  EXPECT_EQ(effect->GetHatOffsetY(1035, master), 23 + 5 - 7);
  master->m_option = 0;
  EXPECT_FLOAT_EQ(effect->GetHatOffsetX(1086, ""), 8.0f);
  EXPECT_FLOAT_EQ(effect->GetHatOffsetX(1000, "x\\superstar.str"), 5.0f);
  EXPECT_FLOAT_EQ(effect->GetHatOffsetX(1603, ""), -3.0f);
  EXPECT_EQ(effect->GetHatOffsetY(1603, master), 18 - 30 - 7);
}

TEST_F(StrEffectTest, BothOffsetsNegativePlaysAboveTheProjection) {
  CEZ2STREffect* hat = Make(1603);
  ASSERT_NE(hat, nullptr);
  CEZ2STRParticle* particle = hat->GetParticle();
  ASSERT_NE(particle, nullptr);
  const CVec3 before = particle->m_position;
  EXPECT_FALSE(hat->AdjustToHead(*particle));
  EXPECT_FLOAT_EQ(particle->m_position.x, before.x);
  CEZ2STREffect* head = Make(1105);
  ASSERT_NE(head, nullptr);
  EXPECT_TRUE(head->AdjustToHead(*head->GetParticle()));
  EXPECT_FALSE(Make(1105, 0)->AdjustToHead(*head->GetParticle())) << "no master";
}

TEST_F(StrEffectTest, RepeatCountPlaysThatManyRuns) {
  Write("su_bite\\su_bite.str", Shown(4));
  CEZ2STREffect* bite = Make(1105, 0);
  ASSERT_NE(bite, nullptr);
  bite->SetRepeatCount(3);
  int ticks = 0;
  for (; ticks < 100 && manager->HasEffect(0, 1105); ++ticks) {
    manager->Process();
    manager->FlushDeleteList();
  }
  EXPECT_EQ(ticks, 17) << "three runs of five frames, the tick that ends it and the one that sees it";
}

TEST_F(StrEffectTest, AKindWhoseFileDidNotLoadEndsAtOnce) {
  ASSERT_NE(Make(1105, 0), nullptr);
  manager->Process();
  manager->FlushDeleteList();
  EXPECT_FALSE(manager->HasEffect(0, 1105));
  // A master-bound kind stays with its master.
  ASSERT_NE(Make(998), nullptr);
  manager->Process();
  EXPECT_TRUE(manager->HasEffect(kMaster, 998));
}

TEST_F(StrEffectTest, DrawOrderAndTheHiddenPlayersHat) {
  Write("new_meteostorm\\new_meteostorm_bottom\\new_meteostorm_bottom.str", Shown(4));
  Write("hat\\one.str", Shown(4));
  CEZ2STREffect* bottom = Make(1255, 0);
  ASSERT_NE(bottom, nullptr);
  EXPECT_EQ(bottom->GetParticle()->m_renderFlags, CEZ2STREffect::kRenderFlagsEarly);
  EXPECT_EQ(Make(1105, 0)->GetParticle()->m_renderFlags, CEZ2STREffect::kRenderFlagsLate);

  CEZ2STREffect* hat = Make(1601, player->m_gid);
  ASSERT_NE(hat, nullptr);
  context->m_isEffectOn = 1;
  bottom->GetParticle()->m_submit = RecordFlags;
  hat->GetParticle()->m_submit = RecordFlags;
  manager->Process();
  manager->Render();
  EXPECT_EQ(g_flags, (std::vector<uint32_t>{13u, 5u}));
  g_flags.clear();
  player->m_option = 1u << 2;
  manager->Render();
  EXPECT_EQ(g_flags, (std::vector<uint32_t>{13u})) << "the hidden player's hat is not drawn";
}

}  // namespace
