#include "actors/gameactor.h"

#include <algorithm>
#include <cmath>

#include "3dlib/renderer.h"
#include "actors/actorframe.h"
#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/actortime.h"
#include "actors/gameactor_direction.h"
#include "actors/inrange.h"
#include "actors/player.h"
#include "actors/screenoffset.h"
#include "context/contextaccess.h"
#include "context/contextlua.h"
#include "context/jobrulesset.h"
#include "context/optionbits.h"
#include "context/partyqueries.h"
#include "core/lua/luabridge.h"
#include "effects/classes/hitmarkstore.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "platform/clock.h"
#include "resources/actres.h"
#include "ui/uiwindows.h"
#include "world/actorpicknode.h"
#include "world/view.h"
#include "world/world.h"

namespace {

// A riding drawing job and the base job it is stored as.
struct RidingJob {
  int32_t riding, base;
};
constexpr RidingJob kRidingJobs[] = {
    {13, 7},      {21, 14},     {4014, 4008}, {4022, 4015}, {4036, 4030}, {4044, 4037}, {4048, 4047}, {4080, 4054},
    {4088, 4054}, {4090, 4054}, {4092, 4054}, {4094, 4054}, {4081, 4060}, {4089, 4060}, {4091, 4060}, {4093, 4060},
    {4095, 4060}, {4082, 4066}, {4083, 4073}, {4084, 4056}, {4085, 4062}, {4086, 4058}, {4087, 4064}, {4109, 4096},
    {4110, 4102}, {4111, 4098}, {4112, 4100}, {4238, 4226}, {4244, 4241},
};

// A mount rule: the base job drawn as another while an option bit is set.
struct MountRule {
  int32_t job, bit, drawn;
};
constexpr MountRule kMountRules[] = {
    {7, 5, 13},       {14, 5, 21},      {4008, 5, 4014},  {4030, 5, 4036},  {4015, 5, 4022},  {4066, 5, 4082},
    {4073, 5, 4083},  {4102, 5, 4110},  {4037, 5, 4044},  {4047, 15, 4048}, {4054, 19, 4080}, {4060, 19, 4081},
    {4096, 19, 4109}, {4054, 23, 4088}, {4060, 23, 4089}, {4054, 24, 4090}, {4060, 24, 4091}, {4054, 25, 4092},
    {4060, 25, 4093}, {4054, 26, 4094}, {4060, 26, 4095}, {4056, 21, 4084}, {4062, 21, 4085}, {4098, 21, 4111},
    {4058, 22, 4086}, {4064, 22, 4087}, {4100, 22, 4112}, {4226, 15, 4238}, {4239, 15, 4243}, {4241, 15, 4244},
};

constexpr uint32_t MountBitMask() {
  uint32_t mask = 0;
  for (const MountRule& rule : kMountRules) mask |= 1u << rule.bit;
  return mask;
}
// Asked for every actor of every frame: worked out once, by the compiler.
constexpr uint32_t kMountBitMask = MountBitMask();
// The option bits that draw an actor as another job than its own.
constexpr uint32_t kSpriteJobDrawingBits = (1u << 12) | (1u << 16) | (1u << 18) | (1u << 27) | (1u << 28);

// GetSpriteJob's first answer: no drawing or mount bit and no sprite switch draw the actor's own job
// (most actors, asked every tick: the callers here take it without the call).
bool DrawsOwnJob(uint32_t option, int32_t spriteSwitch) {
  return (option & (kSpriteJobDrawingBits | kMountBitMask)) == 0 && spriteSwitch != 1;
}

int32_t MountedJob(int32_t job, uint32_t option, bool withLateRows) {
  // Most actors ride nothing: no rule can hold.
  if ((option & kMountBitMask) == 0) return job;
  for (const MountRule& rule : kMountRules) {
    if (!withLateRows && (rule.job == 4239 || rule.job == 4241)) continue;
    if (rule.job == job && IsStateBitSet(option, rule.bit)) return rule.drawn;
  }
  return job;
}

constexpr int32_t kAttachedByManager[] = {200, 976, 977, 978, 979, 1022, 1023, 1226, 1227};
constexpr int32_t kAttachedOwn[] = {757, 880, 200, 397, 398, 362, 362, 201, 202, 202};
constexpr int32_t kAuraEffects[] = {737, 738, 735, 736, 228};

}  // namespace

CGameActor::CGameActor()
    : m_lastProcessTime(ActorNow()),
      m_castEndTime(m_lastProcessTime - 5000),
      m_castStartTime(m_lastProcessTime - 10000) {
  m_worldLists = kWorldListActor;
  if (InstanceCClientContext()) m_lastServerTime = ActorServerNow();
  m_pos = {};
  m_direction = 0;
  m_baseAction = m_curAction = m_curMotion = m_state = m_motionType = 0;
  m_motionSpeed = 1;
  m_hasShadow = m_isPickable = 1;
  m_gid = -1;
  m_color = 0xFFFFFFFF;
  m_isVisible = 1;
  m_isScreenFixedDepth = 0;
  m_stateStartTime = m_lastProcessTime;
  SetIsBaby(0);
}

CGameActor::~CGameActor() {
  // The windows over the head belong to the window manager, which deletes them at its own time.
  UIWindows* windows = InstanceUIWindows();
  auto remove = [&](UIWindow*& window) {
    if (window && windows) windows->PostDeleteWindow(window);
    window = nullptr;
  };
  for (UIWindow** window : {&m_chatBalloon, &m_titleWnd1, &m_titleWnd2, &m_timedBar, &m_titleWnd3, &m_gauge}) {
    remove(*window);
  }
  for (CGameObject* object : m_statusObjects) object->HandleMessage(this, kObjectMsgOwnerGone, 0, 0, 0, 0);
  m_statusObjects.clear();
  HitMarks.ForgetOwner(*this);
  remove(m_emblemWnd);
  remove(m_extraWnd);
  m_delayedMsgs.clear();
}

bool CGameActor::IsPlayerJob(int32_t job) { return InRange(job, 0, 30) || InRange(job, 4001, 5999); }
bool CGameActor::IsNpcSpriteJob(int32_t job) { return InRange(job, 45, 999) || InRange(job, 10001, 19998); }
bool CGameActor::IsMonsterJob(int32_t job) { return InRange(job, 1001, 3998) || InRange(job, 20021, 31999); }

bool CGameActor::IsPlayer() const {
  CWorld* world = ActorWorld();
  return world && world->m_player == this;
}

int CGameActor::GetDirection8(float angle) const { return MemoDirection8(angle, ActorView()); }

int CGameActor::WorkOutDirection8(float angle) const {
  const int32_t job = GetSpriteJob();
  const bool standOrWalk = m_baseAction == 0 || m_baseAction == 8 || m_baseAction == 16;
  const bool rounded = (IsPlayerJob(job) && standOrWalk) || (InRange(job, 46, 999) && m_baseAction == 0) ||
                       (InRange(job, 6018, 6052) && standOrWalk);
  const int index = GetDirectionIndex(angle, rounded);
  // The index is a function of the angle, the camera and the rounding's fields alone; most ticks
  // ask it again of the same ones.
  if (const CView* view = ActorView()) {
    m_directionMemo = {angle,          view->m_longitude,         m_baseAction, m_job, m_option,
                       m_spriteSwitch, static_cast<int8_t>(index)};
  }
  return index;
}

void CGameActor::SetAction(int action, int ignored, int motionType) {
  if (m_objectType == kObjectTypePet && m_actRes && action >= m_actRes->GetActionCount()) return;
  CRenderObject::SetAction(action, ignored, motionType);
  m_keepDirection = 0;
  m_attackMotion = -1;
}

void CGameActor::SetJob(int32_t job) {
  const auto* riding =
      std::find_if(std::begin(kRidingJobs), std::end(kRidingJobs), [&](const RidingJob& r) { return r.riding == job; });
  m_job = riding != std::end(kRidingJobs) ? riding->base : job;
  SetJobSprite(GetSpriteJob());
  ResetAttachedEffects();
  CheckMarkerState();
}

void CGameActor::SetDelayEndTime(int32_t ms) { m_delayEndTime = timeGetTime() + static_cast<uint32_t>(ms); }

namespace {

// The drawing job of an actor with a drawing or mount bit set, or the sprite switch on.
int32_t DrawnSpriteJobOf(int32_t job, uint32_t o, int32_t spriteSwitch) {
  const bool b15 = IsStateBitSet(o, 15);
  if (IsStateBitSet(o, 12)) return 22;
  if (IsStateBitSet(o, 16) && !b15) return 26;
  if (IsStateBitSet(o, 18) && !b15) return 27;
  if (IsStateBitSet(o, 27) && !b15) return 28;
  if (IsStateBitSet(o, 28) && !b15) return 29;
  if (spriteSwitch == 1 && !b15) return 30;
  return MountedJob(job, o, true);
}

}  // namespace

int32_t CGameActor::GetSpriteJob() const {
  // Most actors: the job itself, inline where this file asks it.
  if (DrawsOwnJob(m_option, m_spriteSwitch)) [[likely]] {
    return m_job;
  }
  return DrawnSpriteJobOf(m_job, m_option, m_spriteSwitch);
}

int32_t CGameActor::GetSpriteJobFor(int32_t job, uint32_t option) { return MountedJob(job, option, false); }

int32_t CGameActor::GetMountKind() const {
  const int32_t job = GetSpriteJob();
  if (job == 13 || job == 21 || job == 4014 || job == 4022 || job == 4036 || job == 4044) return 3;
  if (InRange(job, 4080, 4095) || InRange(job, 4109, 4112)) return 5;
  return 0;
}

int32_t CGameActor::GetNameOffset() const {
  const int32_t job = GetSpriteJob();
  if (!IsPlayerJob(job) && !IsNpcSpriteJob(job) && !IsPlayer()) return 0;
  const bool context = HasClientContext();
  if (context && JobRules::IsSmallBodyJob(job)) return m_isBaby ? 10 : -20;
  if (InRange(job, 4217, 4221)) return m_isBaby ? -40 : -30;
  return m_isBaby ? 30 : 0;
}

int32_t CGameActor::GetShadowScale() const {
  const int32_t job = GetSpriteJob();
  if (job == 13 || job == 21 || job == 4014 || job == 4022 || InRange(job, 4080, 4095)) return 6;
  if (job == 4036 || job == 4044 || InRange(job, 4109, 4112)) return 4;
  if (!IsPlayerJob(job) && !IsNpcSpriteJob(job) && !IsPlayer()) return 0;
  const bool context = HasClientContext();
  if (context && JobRules::IsSmallBodyJob(job)) return m_isBaby ? 4 : -1;
  if (InRange(job, 4217, 4221)) return m_isBaby ? -3 : -2;
  return m_isBaby ? 6 : 0;
}

void CGameActor::StopEffect(int32_t effectId, bool senderSelf) {
  HandleMessage(senderSelf ? this : nullptr, kEffectMsgStop, effectId, 0, 0, 0);
}

void CGameActor::ResetAttachedEffects() {
  m_markerFlag = 0;
  for (int32_t id : kAttachedByManager) StopEffect(id, true);
  for (int32_t id : kAttachedOwn) StopEffect(id, false);
}

void CGameActor::SetAura(int32_t kind, int32_t level) {
  StopEffect(737, true);
  StopEffect(738, false);
  StopEffect(735, false);
  StopEffect(736, false);
  if (level < 1 || IsOptionBit1(m_option) || IsOptionBit2(m_option)) return;
  m_auraKind = kind;
  m_auraLevel = level;
  if (kind < 1 || kind > 5) return;
  const int32_t effectId = kAuraEffects[kind - 1];
  CEffectMgr* manager = InstanceCEffectMgr();
  if (manager && manager->IsRegisteredKind(228)) {
    manager->CreateEffect(m_gid, effectId, m_pos, 0, level, false);
  } else if (CKesEffect* effect = LaunchEffect(effectId, {}, 0)) {
    // The effect takes its start vector by address: the level in x.
    const CVec3 start{static_cast<float>(level), 0.0f, 0.0f};
    effect->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&start), 0, 0, 0);
  }
}

void CGameActor::StopAuraByItem(int32_t itemId) {
  static constexpr int32_t kByItem[][2] = {{970, 735}, {971, 737}, {972, 736}, {973, 738}};
  for (const auto& row : kByItem) {
    if (row[0] == itemId) StopEffect(row[1], false);
  }
  m_auraKind = m_auraLevel = 0;
}

void CGameActor::ShowPartyMark(int32_t gid) {
  const bool context = HasClientContext();
  if (!context || !ContextIsPartyMemberAccount(gid, 0) || HasEffect(160)) return;
  LaunchEffect(160, {}, 0);
}

void CGameActor::ForgetLinkedObject(const CGameObject* object) {
  for (CGameObject*& slot : m_linkedObjects) {
    if (slot == object) slot = nullptr;
  }
}

const ActorRecord* CGameActor::GetRecordA(int32_t i) const {
  return i == 0 ? &m_records[0] : i == 1 ? &m_records[2] : nullptr;
}
const ActorRecord* CGameActor::GetRecordB(int32_t i) const {
  return i == 0 ? &m_records[1] : i == 1 ? &m_records[3] : nullptr;
}

void CGameActor::SetRecordA(const ActorRecord& record, int32_t i) {
  if (i == 0 || i == 1) m_records[i == 0 ? 0 : 2] = record;
}

void CGameActor::SetRecordB(const ActorRecord& record, int32_t i) {
  if (i == 0 || i == 1) m_records[i == 0 ? 1 : 3] = record;
}

int32_t CGameActor::GetLocationRadius() const {
  CLuaBridge* context = ContextLuaBridge();
  int32_t radius = 0;
  if (context && !CallLuaFunction(context, "GetNpcLocationRadius", "d>d", GetSpriteJob(), &radius)) {
    radius = 0;
  }
  return radius;
}

void CGameActor::SetGuildInfo(int32_t id, int32_t) {
  if (id <= 0) return;
  m_guildId = id;
}

void CGameActor::SetOffset2d(float x, float y) {
  m_screenX = ScreenOffsetOf(x);
  m_screenY = ScreenOffsetOf(y);
}

namespace {

// A pickable actor's entry in the frame's tree: its priority by kind under the frame's rules, its
// rectangle at least 40 x the screen scale each way.
void FileActorPickEntry(const CGameActor& actor, const ActorFrameValues& frame, const ObjectBounds& bounds) {
  const int32_t job = actor.GetSpriteJob();
  // The context's tables and the map's rule are the frame's.
  const CClientContext* context = frame.context;
  const bool second = frame.secondPickTable;
  float d = 0;
  if (CGameActor::IsPlayerJob(job)) {
    // On maps of rule A (guild battles) a character of the player's own guild takes the table's
    // player priority and any other the opposite one.
    const bool ownGuild = actor.m_guildId != 0 && context && actor.m_guildId == frame.ownGuildId;
    const bool swapped = context && frame.mapRuleFlagA != 0 && !ownGuild;
    d = second != swapped ? 400.0f : 100.0f;
  } else if (CGameActor::IsNpcSpriteJob(job)) {
    d = second ? 100.0f : 200.0f;
  } else if (CGameActor::IsMonsterJob(job)) {
    d = actor.m_objectType == kObjectTypePet ? 50.0f : second ? 200.0f : 400.0f;
  } else if (CGameActor::IsHomunculusJob(job)) {
    d = 200.0f;
  }
  float left = std::min(bounds.left, bounds.right), right = std::max(bounds.left, bounds.right);
  float top = bounds.top, bottom = bounds.bottom;
  PickEntry::Grow(left, top, right, bottom, 40.0f * frame.ratioY);
  const bool kind4 = CGameActor::IsHomunculusJob(job) || actor.m_objectType == kObjectTypeMercenary ||
                     actor.m_objectType == kObjectTypeOther;
  // The drawn depth comes first: a kind without priority is still found, and of two of one
  // priority the nearer wins.
  const float key = bounds.extra + d;
  const int32_t type = actor.m_objectType == kObjectTypePet ? 3 : kind4 ? 4 : 0;
  auto entry = [&] {
    return PickEntry{.left = left,
                     .top = top,
                     .keyA = key,
                     .right = right,
                     .bottom = bottom,
                     .keyB = key,
                     .objectId = actor.m_gid,
                     .kind = job,
                     .type = type,
                     .value = actor.m_honorValue};
  };
  // Every field written, once, where the tree keeps it.
  CActorPickNode& root = *frame.pickRoot;
  if (PickEntry* room = root.NextRoom()) {
    *room = entry();
  } else {
    root.AddObject(entry());
  }
}

}  // namespace

void CGameActor::AddToPickTree(const ObjectBounds& bounds, float screenX, float screenY) {
  // The place first: the entry does not read it, and filing the entry is then the last call.
  SetOffset2d(screenX, screenY);
  if (!m_isPickable || m_isUnpickable == 1) return;
  FileActorPickEntry(*this, ActorFrame(), bounds);
}

void CGameActor::ProcessMotion() {
  if (!m_shadeFlags[0]) {
    CRenderObject::ProcessMotion();
    return;
  }
  // Held: the frame shown stays, as for a frozen motion; a held pose's sequence still decides.
  const uint8_t frozen = m_isMotionFrozen;
  m_isMotionFrozen = 1;
  CRenderObject::ProcessMotion();
  m_isMotionFrozen = frozen;
}

bool CGameActor::ComputeLayerQuad(const CActDrawRecord& record, const CSpriteLayer& layer, float anchorX, float anchorY,
                                  float rhw, float s, int layerIndex, bool flatDepth, LayerQuad& out) {
  if (!CRenderObject::ComputeLayerQuad(record, layer, anchorX, anchorY, rhw, s, layerIndex, flatDepth, out))
    return false;
  if (m_shadeFlags[1]) {
    // Red, green and blue at most the shade's level; alpha as drawn.
    for (int shift = 0; shift < 24; shift += 8) {
      const uint32_t part = std::min((out.color >> shift) & 0xFFu, kShadeLevel);
      out.color = (out.color & ~(0xFFu << shift)) | (part << shift);
    }
  }
  return true;
}

void CGameActor::SetPoseOverride(int32_t action, int32_t firstFrame, int32_t lastFrame, int32_t secondAction,
                                 int32_t secondFrame, int32_t timed, uint32_t durationMs, int32_t repeat) {
  StartPairSequence(action, firstFrame, lastFrame, secondAction, secondFrame, timed, durationMs, repeat);
}

void CGameActor::SetPoseFramePeriod(int32_t frames) {
  constexpr int32_t kLongestPeriod = 255;
  m_scriptTicksPerStep = static_cast<uint8_t>(std::clamp(frames, 1, kLongestPeriod));
}
