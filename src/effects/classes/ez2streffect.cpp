#include "effects/classes/ez2streffect.h"

#include <cstdio>
#include <string_view>

#include "actors/effectsceneview.h"
#include "context/contextlua.h"
#include "context/hateffectanswers.h"
#include "context/jobrulesset.h"
#include "context/optionbits.h"
#include "core/file/confinedname.h"
#include "core/lua/luabridge.h"
#include "core/syslib/random.h"
#include "effects/classes/effectkinds.h"
#include "effects/classes/strkinds.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/particles/particleview.h"
#include "effects/particles/strparticle.h"

REGISTER_EFFECT_CLASS(CEZ2STREffect);

namespace {

// The kinds whose file is made when they play.
constexpr int32_t kPneumaKind = 141;
constexpr int32_t kMeteorStormKind = 1163;
constexpr int32_t kFirstTestKind = 1244;
constexpr int32_t kLastTestKind = 1253;
constexpr int kPickedFiles = 3;  // Pneuma1 to Pneuma3, meteor1 to meteor3

// Head offsets: the base above the shoulders of a small-bodied and of another job, mounted or not,
// and what every result keeps off it.
constexpr int32_t kSmallBodyBase = 16, kSmallBodyDoramRiding = 17, kSmallBodyRiding = 21;
constexpr int32_t kBodyBase = 18, kBodyDoramRiding = 18, kBodyRiding = 23;
constexpr int32_t kHeadResultLift = 7;

// Animations whose look sits off the head's middle, whatever their kind.
struct NamedOffset {
  const char* part;
  float x;
};
constexpr NamedOffset kNamedOffsets[] = {{"strangelights", 5.0f}, {"superstar", 5.0f}, {"ljosalfar", 8.0f}};

uint32_t TraitsOf(int32_t kind) {
  const StrKindRow* row = FindStrKind(kind);
  return row ? row->traits : 0;
}

// The headgear rows of the jobs whose heads sit higher (the mounted sprites).
int32_t HeadgearLift(int32_t spriteJob) {
  switch (spriteJob) {
    case 13:
    case 21:
    case 4014:
    case 4022:
    case 4036:
    case 4044: return 3;
    default: break;
  }
  return (spriteJob >= 4080 && spriteJob <= 4095) || (spriteJob >= 4109 && spriteJob <= 4112) ? 5 : 0;
}

std::string Numbered(const char* format, int a, int b = 0) {
  char name[64];
  std::snprintf(name, sizeof name, format, a, b);
  return name;
}

EffectActor MasterActorOf(int32_t masterId) { return EffectActor::Of(CEffect::FindMasterActor(masterId)); }

HatEffectAnswer AskScripts(int32_t hat) {
  HatEffectAnswer a;
  CLuaBridge* lua = ContextLuaBridge();
  if (!lua) return a;
  CallLuaFunction(lua, "IsAdjustSizeWhenShrinkState", "d>b", hat, &a.adjustSize);
  CallLuaFunction(lua, "IsAdjustPositionWhenShrinkState", "d>b", hat, &a.adjustPosition);
  CallLuaFunction(lua, "IsRenderBeforeCharacter", "d>b", hat, &a.renderEarly);
  CallLuaFunction(lua, "IsIgnoredRidingState", "d>b", hat, &a.ignoreRiding);
  CallLuaFunction(lua, "GetHatEfPosX", "d>l", hat, &a.offsetX);
  CallLuaFunction(lua, "GetHatEfPos", "d>d", hat, &a.offsetY);
  // The text lives in the Lua state only until the next call: it is copied at once.
  const char* name = nullptr;
  if (CallLuaFunction(lua, "GetHatEfResName", "d>s", hat, &name) && name) {
    a.hasName = true;
    a.name = name;
  }
  return a;
}

}  // namespace

bool CEZ2STREffect::IsHatKind(int32_t kind) { return kind >= kHatKindBase || (TraitsOf(kind) & kStrKindHat) != 0; }

const HatEffectAnswer* CEZ2STREffect::HatAnswers(int32_t kind) const {
  if (!IsHatKind(kind)) return nullptr;
  HatEffectAnswers* kept = ContextHatEffects();
  if (!kept) return nullptr;
  const int32_t hat = kind - kHatKindBase;
  auto found = kept->m_byHat.find(hat);
  if (found == kept->m_byHat.end()) found = kept->m_byHat.emplace(hat, AskScripts(hat)).first;
  return &found->second;
}

void CEZ2STREffect::SetCallback(Callback callback) {
  if (m_particle) m_particle->m_layerCallback = callback;
}

void CEZ2STREffect::OnCreate() {
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  auto* particle = pools ? static_cast<CEZ2STRParticle*>(pools->NewStrParticle(m_position, kRenderFlagsLate)) : nullptr;
  if (!particle) return;
  particle->m_masterId = m_masterId;
  const uint32_t traits = TraitsOf(m_kind);
  if (IsHatEffect()) {
    m_singleInstance = true;
    particle->m_loop = true;
    if (const HatEffectAnswer* answers = HatAnswers(m_kind)) {
      particle->m_scaleByMaster = answers->adjustSize;
      m_adjustPosition = answers->adjustPosition;
    }
  }
  if (traits & kStrKindSingle) m_singleInstance = true;
  if (traits & kStrKindLoop) particle->m_loop = true;
  CParticle::GetUnitQuad(particle->m_corners);
  m_particle = particle;
  LoadStrForKind(particle, m_kind);
}

void CEZ2STREffect::LoadStrForKind(CEZ2STRParticle* particle, int32_t kind) {
  if (!particle) return;
  if (kind == kPneumaKind) {
    particle->LoadStr(Numbered("Pneuma%d.str", Rand() % kPickedFiles + 1));
  } else if (kind == kMeteorStormKind) {
    particle->LoadStr(Numbered("MeteorStorm\\meteor%d.str", Rand() % kPickedFiles + 1));
  } else if (kind >= kFirstTestKind && kind <= kLastTestKind) {
    particle->LoadStr(Numbered("test_effect\\%02d\\%02d.str", kind - kFirstTestKind, kind - kFirstTestKind));
  } else if (kind >= kHatKindBase) {
    // A script's name reaches a file path: it must stay below the animations' folder.
    const HatEffectAnswer* answers = HatAnswers(kind);
    if (answers && answers->hasName && AcceptConfinedName(answers->name, "hat effect"))
      particle->LoadStr(answers->name);
  } else if (const StrKindRow* row = FindStrKind(kind); row && row->file) {
    particle->LoadStr(row->file);
  }
}

void CEZ2STREffect::OnStart() {
  if (const StrKindRow* row = FindStrKind(m_kind); row && row->cueCount > 0) {
    if (row->cueChance <= 1 || Rand() % row->cueChance == 0) {
      for (const StrKindCue& cue : StrKindCuesOf(*row)) AddCue(cue.kind, cue.wave, cue.frame, cue.value);
    }
  }
  if (!m_particle) return;
  bool early = (TraitsOf(m_kind) & kStrKindEarly) != 0;
  if (m_kind >= kHatKindBase) {
    const HatEffectAnswer* answers = HatAnswers(m_kind);
    early = answers && answers->renderEarly;
  }
  if (early) m_particle->m_renderFlags = kRenderFlagsEarly;
}

void CEZ2STREffect::Update() {
  if (!m_particle) return;
  m_particle->m_position = m_position;
  const bool onHead = AdjustToHead(*m_particle);
  m_particle->Update(0.0f, onHead ? 0.0f : kAnchorLift, 0.0f);
  ++m_particle->m_age;
}

bool CEZ2STREffect::AdjustToHead(CEZ2STRParticle& particle) {
  if (!IsHatEffect() && !(TraitsOf(m_kind) & kStrKindHead)) return false;
  const EffectActor master = MasterActorOf(m_masterId);
  const ParticleCamera camera = CurrentParticleCamera();
  if (!master || !camera.view) return false;
  const float ox = GetHatOffsetX(m_kind, particle.GetFileName());
  const int32_t oy = GetHatOffsetY(m_kind, master);
  float s = JobRules::GetSmallBodyScale(master.SpriteJob());
  if (m_adjustPosition) s *= ScaleBySizeClass(*master.Object(), 1.0f);
  const float x = ox * s, y = static_cast<float>(oy) * s;
  if (x < 0.0f && y < 0.0f) return false;
  CVec3 seen = camera.view->Transform(particle.m_position);
  seen.x += x;
  seen.y -= y;
  CMatrix back;
  back.Invert(*camera.view);
  particle.m_position = back.Transform(seen);
  return true;
}

float CEZ2STREffect::GetHatOffsetX(int32_t kind, const std::string& fileName) {
  const StrKindRow* row = FindStrKind(kind);
  float x = row ? row->headX : 0.0f;
  for (const NamedOffset& named : kNamedOffsets) {
    if (fileName.find(named.part) != std::string::npos) {
      x = named.x;
      break;
    }
  }
  if (kind >= kHatKindBase) {
    if (const HatEffectAnswer* answers = HatAnswers(kind)) x += static_cast<float>(answers->offsetX);
  }
  return x;
}

int32_t CEZ2STREffect::GetHatOffsetY(int32_t kind, EffectActor master) {
  const HatEffectAnswer* answers = kind >= kHatKindBase ? HatAnswers(kind) : nullptr;
  const bool ignoreRiding = answers && answers->ignoreRiding;
  int64_t b = 0;
  if (master) {
    const int32_t job = master.SpriteJob();
    const bool riding = IsRidingOption(master.Option());
    const bool doram = JobRules::IsDoramJob(job);
    if (JobRules::IsSmallBodyJob(job)) {
      b = ignoreRiding ? kSmallBodyBase
          : riding     ? (doram ? kSmallBodyDoramRiding : kSmallBodyRiding)
                       : kSmallBodyBase + HeadgearLift(job);
    } else {
      b = ignoreRiding ? kBodyBase : riding ? (doram ? kBodyDoramRiding : kBodyRiding) : kBodyBase + HeadgearLift(job);
    }
  }
  const StrKindRow* row = FindStrKind(kind);
  if (row) b += row->headY;
  if (row && (row->traits & kStrKindFixedHead)) return static_cast<int32_t>(b);
  if (answers) b += answers->offsetY;
  return ClampToInt32(static_cast<double>(b - kHeadResultLift));
}

void CEZ2STREffect::Render() {
  if (IsHatEffect()) {
    // The base leaves the player's own effects drawn; a hidden player's hat is not.
    if (const EffectActor master = MasterActorOf(m_masterId); master && !master.Shown()) return;
  }
  const ParticleCamera camera = CurrentParticleCamera();
  if (m_particle && camera.view) m_particle->RenderLayers(*camera.view);
}

void CEZ2STREffect::Release() {
  if (!m_particle) return;
  m_particle->ReleaseAnimation();
  CEffectMemoryMgr::FreeParticle(m_particle);
  m_particle = nullptr;
}

bool CEZ2STREffect::IsAlive() {
  if (IsHatEffect() || (TraitsOf(m_kind) & kStrKindBound)) return IsMasterAlive();
  // Nothing to show (no particle, or a file that did not load) ends the effect: it would otherwise
  // stay until the map changes.
  if (!m_particle || !m_particle->GetAnimation()) return false;
  const float life = m_particle->m_life;
  return life == 0.0f || life * static_cast<float>(kTicksPerSecond) > static_cast<float>(m_particle->m_age);
}

void CEZ2STREffect::SetScale(float fraction) {
  if (m_particle) m_particle->SkipAhead(fraction);
}

void CEZ2STREffect::SetEndTime(float time) {
  if (m_particle) m_particle->m_endValue = ClampToInt32(time);
}

void CEZ2STREffect::SetRepeatCount(int count) {
  if (m_particle) m_particle->m_repeatsLeft = ClampToInt32(static_cast<double>(count) - 1.0);
}

void CEZ2STREffect::SetStartDelay(int milliseconds) {
  if (m_particle) m_particle->m_startDelay = milliseconds;
}

void CEZ2STREffect::SetRotation(float degrees) {
  if (m_particle) m_particle->m_extraRotation = degrees;
}
