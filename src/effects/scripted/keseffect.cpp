#include "effects/scripted/keseffect.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "actors/effectsceneview.h"
#include "context/interfacestate.h"
#include "core/shell/errorbox.h"
#include "effects/particles/strlayers.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primstores.h"
#include "effects/scripted/effectidtable.h"
#include "effects/scripted/framescripts.h"
#include "effects/scripted/keptrooms.h"
#include "effects/scripted/scriptbuilders.h"
#include "platform/log.h"
#include "resources/ezeffectres.h"
#include "resources/resourcecache.h"
#include "world/world.h"
#include "world/worldstate.h"

namespace {

// The ids of the two further dispatchers.
constexpr int32_t kMidIdFirst = 300;
constexpr int32_t kMidIdLast = 373;
constexpr int32_t kHighIdFirst = 491;

// The placements of message 44 (a1 0xFFFF: by a2; a1 0xFFFE: the afterimage colours by a2).
constexpr intptr_t kPlacementByValue = 0xFFFF;
constexpr intptr_t kAfterimageByValue = 0xFFFE;
constexpr int32_t kMostLevel = 50;
constexpr int32_t kPlacedDurationId = 243;
constexpr int32_t kPlacedOffsetId = 1058;
constexpr int32_t kPlacedOffsetDuration = 20;
struct Placement {
  int32_t value;
  CVec3 pos;
};
constexpr Placement kPlacements[] = {
    {128, {250, 150, 150}}, {130, {200, 200, 0}},   {250, {200, 200, 0}},   {169, {180, 180, 250}},
    {243, {250, 250, 250}}, {792, {250, 250, 250}}, {824, {250, 250, 250}}, {925, {250, 250, 250}},
};
constexpr Placement kAfterimagePlacements[] = {{128, {-1, -1, -1}}, {130, {-2, -2, -2}}};

// The primitives' values of message 143.
constexpr intptr_t kLaunchParamFirstId = 735;
constexpr intptr_t kLaunchParamLastId = 738;

int32_t ClampValue(intptr_t value) { return ClampToInt32(static_cast<double>(value)); }

const Placement* FindPlacement(const Placement* first, const Placement* last, intptr_t value) {
  const Placement* found = std::find_if(first, last, [value](const Placement& p) { return p.value == value; });
  return found == last ? nullptr : found;
}

CVec3 ReadVector(intptr_t address) {
  const auto* floats = reinterpret_cast<const float*>(address);
  return {floats[0], floats[1], floats[2]};
}

}  // namespace

void* CKesEffect::operator new(size_t size) { return KeptRooms<CKesEffect>::Take(size); }
void CKesEffect::operator delete(void* room, size_t size) { KeptRooms<CKesEffect>::Give(room, size); }

// Its drawing is its animation's: until Init finds one, the world's drawing walk passes it over.
CKesEffect::CKesEffect() { m_drawsNothing = true; }

CKesEffect::~CKesEffect() {
  // Each primitive ends at its next update; none may reach this effect after it.
  for (CEffectPrim* prim : m_primList) prim->HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
  m_primList.clear();
  primstores::MasterGone(*this);
  // The master must not keep a reference to an effect that is gone.
  if (CRenderObject* master = m_master) {
    m_master = nullptr;
    master->HandleMessage(this, kEffectMsgEnded, 0, 0, 0, 0);
  }
  if (m_strRes) m_strRes->Release();
}

void CKesEffect::Init(CRenderObject* master, int32_t effectId, const CVec3& offset) {
  m_effectId = effectId;
  m_master = master;
  if (master) {
    m_pos = master->m_pos;
    m_yaw = master->m_direction;
  }
  SetDuration(GetEffectDuration(effectId));
  m_offset = offset;
  LoadStr();
  // The master's screen point as last drawn, so that a run under a display can find the effect.
  plat::LogTrace("kes: id %d on %d, screen %d %d", effectId, master ? master->m_gid : 0, master ? master->m_screenX : 0,
                 master ? master->m_screenY : 0);
}

void CKesEffect::LoadStr() {
  const EffectIdRow* row = FindEffectIdRow(m_effectId);
  if (!row || !row->strName) return;
  const InterfaceState* options = ContextInterface();
  const bool minimal = options && options->m_isMinEffect != 0;
  int32_t number = 0;
  // The random number is drawn only for a name that takes one, in the order the scripts expect.
  if (row->randomLast > row->randomFirst || row->randomFirst != 0) {
    number = row->randomFirst + std::rand() % (row->randomLast - row->randomFirst + 1);
  }
  const std::string name = EffectStrName(m_effectId, minimal, number);
  CResourceCache* cache = name.empty() ? nullptr : InstanceCResourceCache();
  // A name that the cache cannot load leaves the effect without an animation (the cache says so).
  auto* animation = cache ? dynamic_cast<CEZeffectRes*>(cache->GetRes(name.c_str())) : nullptr;
  if (animation) UseStrAnimation(animation, row->strLoopMax);
}

CEffectPrim* CKesEffect::LaunchEffectPrim(int32_t type, float dx, float dy, float dz) {
  CWorld* world = SceneWorld();
  // The world's object list owns every primitive; without a world nobody would delete it.
  if (!world) return nullptr;
  auto* prim = new CEffectPrim();
  prim->Init(this, type, dx, dy, dz);
  m_primList.push_back(prim);
  world->m_objectList.push_back(prim);
  return prim;
}

bool CKesEffect::End(const char* reason) const {
  plat::LogTrace("kes: id %d ends (%s), %zu prims", m_effectId, reason, m_primList.size() + primstores::CountOf(*this));
  return false;
}

bool CKesEffect::Update() {
  if (!m_master) return End("master gone");
  const bool ticked = WorldState.g_logicTickCount > 0;
  if (!ticked && !HasEffectIdFlag(m_effectId, kEffectEveryUpdate)) return true;
  // Render modes that scripts set on the master last one drawn frame: the master's own reset.
  if (ticked && m_master->m_wasRendered == 1) {
    m_master->m_wasRendered = 0;
    m_master->m_renderFlags = 0;
  }
  if (!RunFrameScript()) return false;
  // What the first frame built: the walks and a reader of the log see an id come up empty.
  if (m_frame == 0)
    plat::LogTrace("kes: id %d launched %zu", m_effectId, m_primList.size() + primstores::CountOf(*this));
  if (m_frame < INT32_MAX) ++m_frame;
  return m_frame < GetDuration() || End("its duration");
}

bool CKesEffect::RunFrameScript() {
  if (m_effectId >= kMidIdFirst && m_effectId <= kMidIdLast) return ProcessMidIds() || End("its script");
  if (m_effectId >= kHighIdFirst) return ProcessHighIds() || End("its script");
  if (HasEffectIdFlag(m_effectId, kEffectInvalidId)) {
    ShowInvalidId();
    return End("invalid id");
  }
  if (!RunTableScript() && HasEffectIdFlag(m_effectId, kEffectEndsOnFalse)) return End("its script");
  return true;
}

bool CKesEffect::RunTableScript() {
  const EffectIdRow* row = FindEffectIdRow(m_effectId);
  if (!row) return true;
  switch (row->script) {
    case EffectScript::kInline: {
      const FrameScript script = FindFrameScript(m_effectId);
      return script ? script(*this) : LaterBuilder(m_effectId, "inline", row->args);
    }
    case EffectScript::kBuilder: {
      const ScriptBuilder builder = RegisteredScriptBuilders().Find(row->builder);
      if (builder) return builder(*this, row->args);
      const bool known = row->builder >= 0 && row->builder < kScriptBuilderCount;
      return LaterBuilder(m_effectId, known ? kScriptBuilderNames[row->builder] : "?", row->args);
    }
    case EffectScript::kNone: break;
  }
  return true;
}

void CKesEffect::ShowInvalidId() const {
  char text[48];
  std::snprintf(text, sizeof(text), "Invalid Effect Id %d", m_effectId);
  plat::LogError("%s", text);
  // A packet may launch such ids often: the modal box once a process, the log line each time.
  BuilderCallLog& log = BuilderCalls();
  if (log.invalidBoxShown) return;
  log.invalidBoxShown = true;
  ShowErrorBox(text);
}

intptr_t CKesEffect::HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t) {
  switch (message) {
    case kObjectMsgStart: TakeStartVectors(a1, a2); break;
    case kEffectMsgMasterGone: m_master = nullptr; break;
    case kEffectMsgPrimEnded: PrimitiveEnded(sender, a1); break;
    case kObjectMsgDisplayValues: TakeDisplayValues(a1, a2, a3); break;
    case kObjectMsgEffectParams:
      if (const auto* words = reinterpret_cast<const uint32_t*>(a1)) {
        m_param0.word = words[0];
        m_param1.word = words[1];
        m_param2.word = words[2];
        m_param3.word = words[3];
      }
      break;
    case kEffectMsgSetValue: SetDuration(ClampValue(a1)); break;
    case kObjectMsgTint:
      m_extra[0] = ClampValue(a1);
      m_extra[1] = ClampValue(a2);
      m_extra[2] = ClampValue(a3);
      break;
    case kEffectMsgValue:
      if (a1 >= kLaunchParamFirstId && a1 <= kLaunchParamLastId && m_prim) m_prim->m_launchParam = ClampValue(a2);
      break;
    default: break;
  }
  return 0;
}

void CKesEffect::TakeStartVectors(intptr_t first, intptr_t second) {
  if (first) m_offset = ReadVector(first);
  if (second) m_offset2 = ReadVector(second);
}

void CKesEffect::TakeDisplayValues(intptr_t a1, intptr_t a2, intptr_t a3) {
  if (a1 == kPlacementByValue) {
    if (a2 == kPlacedOffsetId) {
      if (a3) m_offset = ReadVector(a3);
      m_duration = kPlacedOffsetDuration;
    } else if (const Placement* p = FindPlacement(std::begin(kPlacements), std::end(kPlacements), a2)) {
      m_pos = p->pos;
      m_posGiven = true;
      if (a2 == kPlacedDurationId) m_duration = ClampValue(a3);
    }
    return;
  }
  if (a1 == kAfterimageByValue) {
    if (const Placement* p = FindPlacement(std::begin(kAfterimagePlacements), std::end(kAfterimagePlacements), a2)) {
      m_pos = p->pos;
      m_posGiven = true;
    }
    return;
  }
  m_level = ClampValue(std::min<intptr_t>(a1, kMostLevel));
}

void CKesEffect::PrimitiveEnded(CGameObject* sender, intptr_t all) {
  if (all != 0) {
    for (CEffectPrim* prim : m_primList) prim->HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
    m_primList.clear();
    primstores::MasterGone(*this);
    return;
  }
  // A primitive is listed once, and those launched first mostly end first: the search stops near the
  // front.
  const auto listed = std::find_if(m_primList.begin(), m_primList.end(), [sender](const CEffectPrim* prim) {
    return static_cast<const CGameObject*>(prim) == sender;
  });
  if (listed != m_primList.end()) m_primList.erase(listed);
  // The script's current primitive is no more: later messages must not reach it.
  if (m_prim && static_cast<CGameObject*>(m_prim) == sender) m_prim = nullptr;
}
