// The layered drawing of a player character, slot by slot, and its held-back headgears.
#include "actors/funcrenderbodylayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "3dlib/actdraw.h"
#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "actors/palettetexture.h"
#include "actors/pc.h"
#include "context/contextaccess.h"
#include "context/contextlua.h"
#include "context/itempaths.h"
#include "context/jobrulesset.h"
#include "context/layerpriority.h"
#include "context/optionbits.h"
#include "core/lua/luabridge.h"
#include "resources/actanchor.h"
#include "resources/actdrawbinds.h"
#include "resources/actres.h"
#include "resources/imfres.h"
#include "resources/paletteres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "world/worldstate.h"

namespace {

// A clip's scale comes from the action file as any float: an offset that a scale of NaN, infinity or
// a tiny number would push out of range stays as it was.
int32_t UnscaledOffset(int32_t offset, float scale) {
  if (scale == 1.0f || scale == 0.0f) return offset;
  const float value = static_cast<float>(offset) / scale;
  if (!(std::fabs(value) < 1.0e9f)) return offset;
  return static_cast<int32_t>(value);
}

constexpr float kHeadgearStackStep = 1e-6f;
constexpr int32_t kHeadHidingBottoms[] = {331, 1931};
constexpr int32_t kPlainFlagsMid = 185;  // the hair band keeps the head's colours
constexpr int kOptionOrcFace = 11;
constexpr int kFirstDrawSlot = 8;
constexpr int kFirstStandingHeadRow = 88;  // CPc::GetLayerMotion remaps no row before it
// "이팩트\orcface"
constexpr const char* kOrcFaceAct = "\xC0\xCC\xC6\xD1\xC6\xAE\\orcface.act";
constexpr const char* kOrcFaceSpr = "\xC0\xCC\xC6\xD1\xC6\xAE\\orcface.spr";
constexpr const char* kDoramOffsetFunction = "OffsetItemPos_GetOffsetForDoram";

// The two columns of the draw slots, slot 0 first: a value below 0 names the layer-order file's
// layer of priority -1 - value (-1: priority 0, -2: priority 1).
constexpr int kFacingColumn[9] = {7, 6, 5, 8, 4, 3, 2, -1, -2};  // directions 0, 1, 6, 7
constexpr int kTurnedColumn[9] = {6, 5, 8, 4, 3, 2, -1, -2, 7};  // directions 2 to 5

bool IsHeadgearLayer(int id) {
  return id == kPcLayerAccessoryBottom || id == kPcLayerAccessoryTop || id == kPcLayerAccessoryMid ||
         id == kPcLayerHelmRobe;
}

// Index of a held-back layer's stacking memo.
int HeldLayerMemoIndex(int id) { return id == kPcLayerHelmRobe ? 3 : id - kPcLayerAccessoryBottom; }

// Without a layer-order file the body lies behind the head, as most files say.
int DefaultPriorityLayer(int priority) { return priority == 1 ? kPcLayerBody : priority == 0 ? kPcLayerHead : -1; }

// CActRes::GetMotionCount where it is inlined: asked for every layer of every character.
int LayerMotionCount(const CActRes& act, int action) {
  return std::max<int>(1, static_cast<int>(act.GetAction(action).size()));
}

template <class Res>
Res* FindBodyLayerRes(const std::string& name) {
  CResourceCache* cache = InstanceCResourceCache();
  if (!cache || name.empty() || !cache->IsResExist(name)) return nullptr;
  return dynamic_cast<Res*>(cache->GetRes(name.c_str()));
}

// The record a clip's lookup (FindActLayerRecord) gave when it is the one in the action file's
// store, which later draws may read again while it holds; null otherwise (a worked-out copy).
const CActDrawRecord* PlanStoredRecord(const CActRes& act, int action, int motion, int c, const CActDrawRecord* found) {
  const CActDrawMotion m = act.FindDrawMotion(action, motion);
  if (!found || !m.records || c < 0) return nullptr;
  const CActDrawRecord& head = m.records[m.slot];
  if (static_cast<uint32_t>(c) >= head.layerCount) return nullptr;
  const uint32_t index = c == 0 ? m.slot : head.moreLayers + static_cast<uint32_t>(c) - 1;
  return found == &m.records[index] ? found : nullptr;
}

// A step's stored record while it holds for the sprite object and placement epoch, stamped as
// FindActLayerRecord stamps it; null when it has to be looked up.
inline const CActDrawRecord* PlanHeldRecord(CFrameRenderer* renderer, const PcDrawPlan::Kept& kept) {
  const CActDrawRecord* record = kept.record;
  if (!record || !renderer) return nullptr;
  if (record->generation != kept.act->DrawGeneration(kept.spr, g_spritePlacementEpoch)) return nullptr;
  renderer->StampSpriteCell(record->lastUse);
  return record;
}
const CActDrawRecord* PlanHeldRecord(const PcDrawPlan::Kept& kept) {
  return PlanHeldRecord(InstanceCFrameRenderer(), kept);
}

// Two frame keys byte for byte (both cleared whole before they were filled).
bool SamePlanFrame(const PcDrawPlan::FrameKey& a, const PcDrawPlan::FrameKey& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

int FuncRenderBodyLayer::GetLayerIndexByDirection(const CImfRes* imf, int slot, int baseAction, int action, int frame) {
  const int dir = action - baseAction;
  if (dir < 0 || dir > 7 || slot < 0 || slot > 8) return kPcLayerNone;
  const bool turned = dir >= 2 && dir <= 5;
  const int value = turned ? kTurnedColumn[slot] : kFacingColumn[slot];
  if (value >= 0) return value;
  const int priority = -1 - value;
  return imf ? imf->GetDrawPriority(priority, action, frame) : DefaultPriorityLayer(priority);
}

bool FuncRenderBodyLayer::GetLayerPair(int layer, CSpriteResPair& out) const {
  out.m_sprRes = m_pc->GetLayerSpr(layer);
  out.m_actRes = m_pc->GetLayerAct(layer);
  if (layer == kPcLayerHead && IsStateBitSet(m_pc->m_option, kOptionOrcFace)) [[unlikely]] {
    out.m_sprRes = FindBodyLayerRes<CSprRes>(kOrcFaceSpr);
    out.m_actRes = FindBodyLayerRes<CActRes>(kOrcFaceAct);
  }
  return out.IsComplete();
}

bool FuncRenderBodyLayer::GetFrameSoundEvent(int layer, const CActRes& act, int eventId, const char*& name) {
  if (layer != kPcLayerWeaponLight || eventId == -1) return false;
  // As every other object's frame events: only wave files make a sound.
  const char* event = act.GetEventName(eventId);
  if (!event || !std::strstr(event, ".wav")) return false;
  name = event;
  return true;
}

PcDrawPlan::Key FuncRenderBodyLayer::PlanKey(const CPc& pc, int32_t spriteJob) {
  PcDrawPlan::Key key;
  key.layerSerial = pc.LayerSerial();
  key.baseAction = pc.m_baseAction;
  key.curAction = pc.m_curAction;
  key.curMotion = pc.m_curMotion;
  key.option = pc.m_option;
  key.job = pc.m_job;
  key.spriteJob = spriteJob;
  key.sex = pc.m_sex;
  key.isBaby = pc.m_isBaby;
  key.accessoryBottom = pc.m_accessoryBottom;
  key.isHelmRobe = pc.m_isHelmRobe;
  return key;
}

void FuncRenderBodyLayer::Draw(const CMatrix& view, int drawKind, int drawVariant) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!m_pc || !renderer) return;
  CPc& pc = *m_pc;
  m_drawKind = drawKind;
  m_drawVariant = drawVariant;
  m_layerCount = 0;
  m_headOffsetX = m_headOffsetY = 0;
  m_headDrawn = m_headSeen = m_swapped = m_drewAny = false;
  m_deferredCount = m_visitedCount = 0;
  m_headHidden = std::find(std::begin(kHeadHidingBottoms), std::end(kHeadHidingBottoms), pc.m_accessoryBottom) !=
                 std::end(kHeadHidingBottoms);

  renderer->ProjectPoint(pc.m_pos, view, m_screenX, m_screenY, m_rhw);
  float s = RenderOptions.ActorSpriteScale * WorldState.CameraReferenceDistance * m_rhw;
  pc.m_screenZoom = s / 1.34f;
  if (pc.m_renderFlags & kRenderFxShrink) s *= ShrinkFactor(pc.m_sizeClass);
  if (pc.m_renderFlags & kRenderFxGrow) s *= GrowthFactor(pc.m_sizeClass2);
  const int32_t spriteJob = pc.GetSpriteJob();
  s *= JobRules::GetSmallBodyScale(spriteJob);
  m_scale = s;
  m_screenY -= pc.m_screenZoom * (renderer->GetScreenRatioY() * static_cast<float>(pc.m_offsetY) * pc.m_scale);
  if (m_rhw <= 0) {
    pc.SetOffset2d(m_screenX, m_screenY);
    pc.m_wasRendered = 1;
    return;
  }
  if (pc.GetAppearanceJob() >= 1) {
    pc.DrawDisguisedBody(view, m_screenX, m_screenY, m_rhw, m_scale);
    return;
  }
  const bool robePass = pc.HasRobePass();
  if (robePass) {
    const RobePassPlace place{m_screenX, m_screenY, m_rhw, m_scale};
    pc.DrawRobePass(false, place, m_layerCount);
  }
  m_nearCamera = PcCameraIsNear();
  m_scripts = CurrentLayerScripts();
  m_bounds = {static_cast<float>(renderer->GetWidth()), static_cast<float>(renderer->GetHeight()), 0, 0, m_rhw};
  if (m_usePlan) {
    PcDrawPlan& plan = pc.DrawPlan();
    const PcDrawPlan::Key key = PlanKey(pc, spriteJob);
    PcDrawPlan::FrameKey frame;
    m_keepQuads = !robePass && MakeFrameKey(frame, spriteJob);
    bool quadsHold = false;  // the frame key is the kept one
    if (plan.Holds(key, pc.m_imfName)) {
      quadsHold = m_keepQuads && plan.framed && SamePlanFrame(plan.frameKey, frame);
      if (!quadsHold || !ReplayFiled(plan)) {
        // Filed anew: noted while every quad comes from the kept ones.
        plan.filedHolds = false;
        plan.filedCount = 0;
        m_filing = quadsHold ? &plan : nullptr;
        m_filingHolds = quadsHold;
        Replay(plan, quadsHold);
      }
    } else {
      plan.filedHolds = false;
      plan.kept = false;
      plan.key = key;
      plan.imfName = pc.m_imfName;
      DrawSlots(&plan);
    }
    plan.framed = m_keepQuads && plan.kept;
    if (plan.framed && !quadsHold) plan.frameKey = frame;
    m_keepQuads = false;
  } else {
    DrawSlots(nullptr);
  }
  if (m_deferredCount > 0) FlushDeferredLayers();
  if (m_filing) {
    NoteFiledDraw(*m_filing);
    m_filing = nullptr;
  }
  if (m_drewAny) {
    pc.AddToPickTree(m_bounds, m_screenX, m_screenY);
  } else {
    pc.SetOffset2d(m_screenX, m_screenY);
  }
  pc.m_wasRendered = 1;
}

void FuncRenderBodyLayer::DrawSlots(PcDrawPlan* plan) {
  CPc& pc = *m_pc;
  m_noting = plan;
  m_keepable = plan != nullptr;
  if (plan) plan->stepCount = 0;
  m_spriteJob = pc.GetSpriteJob();
  m_doram = JobRules::IsDoramJob(pc.m_job);
  m_ridingPose = pc.IsRidingHeadPose();
  // Decisions that depend on time, on scripts asked per clip or on resources found by name are
  // worked out by every draw.
  if (m_doram || m_ridingPose || IsStateBitSet(pc.m_option, kOptionOrcFace)) m_keepable = false;
  m_bodyAct = pc.GetLayerAct(kPcLayerBody);
  m_headAct = pc.GetLayerAct(kPcLayerHead);
  m_headMotions = m_headAct ? LayerMotionCount(*m_headAct, pc.m_curAction) : 0;
  m_bodyFrame = m_bodyAct ? &m_bodyAct->GetMotion(pc.m_curAction, pc.m_curMotion) : nullptr;
  m_headFrame = m_headAct ? &m_headAct->GetMotion(pc.m_curAction, pc.m_curMotion) : nullptr;
  m_imf = FindBodyLayerRes<CImfRes>(pc.m_imfName);
  for (int slot = kFirstDrawSlot; slot >= 0; --slot) {
    DrawSlot(GetLayerIndexByDirection(m_imf, slot, pc.m_baseAction, pc.m_curAction, pc.m_curMotion));
  }
  if (plan && m_keepable) {
    plan->headOffsetX = m_headOffsetX;
    plan->headOffsetY = m_headOffsetY;
    plan->visited = m_visited;
    plan->visitedCount = m_visitedCount;
    plan->kept = true;
  }
  m_noting = nullptr;
}

void FuncRenderBodyLayer::Note(const PcDrawPlan::Step& step, const PcDrawPlan::Kept& kept) {
  if (!m_keepable) return;
  if (m_noting->stepCount == PcDrawPlan::kMaxSteps) {
    m_keepable = false;
    return;
  }
  const auto at = static_cast<size_t>(m_noting->stepCount++);
  m_noting->steps[at] = step;
  m_noting->kepts[at] = kept;
}

bool FuncRenderBodyLayer::MakeFrameKey(PcDrawPlan::FrameKey& key, int32_t spriteJob) const {
  const CPc& pc = *m_pc;
  constexpr uint32_t kMovingQuads = kRenderFxLift | kRenderFxSquash | kRenderFxSpin;
  if ((pc.m_renderFlags & kMovingQuads) || pc.HasLayerPasses(spriteJob) || pc.m_bodyPalette > 0 ||
      pc.m_headPalette > 0) {
    return false;
  }
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  key.unused = 0;
  key.screenX = m_screenX;
  key.screenY = m_screenY;
  key.rhw = m_rhw;
  key.scale = m_scale;
  key.objectScale = pc.m_scale;
  key.screenZoom = pc.m_screenZoom;
  key.width = renderer->GetWidth();
  key.height = renderer->GetHeight();
  key.renderFlags = pc.m_renderFlags;
  key.effectTick = pc.m_effectTick;
  key.depthBias = pc.m_depthBias;
  key.rotation = pc.m_rotation;
  key.overrideColor = pc.m_overrideColor;
  key.color = pc.m_color;
  key.groundLight = pc.m_groundLight;
  key.accessoryTop = pc.m_accessoryTop;
  key.accessoryMid = pc.m_accessoryMid;
  key.robe = pc.m_robe;
  key.priorityGeneration = LayerPriorityCache.generation;
  key.priorityScripts = LayerPriorityCache.scripts;
  key.scripts = m_scripts;
  key.spriteSerial = LastSpriteSerial();
  key.actionBuilds = LastActionBuild();
  key.screenFixedDepth = pc.m_isScreenFixedDepth;
  key.depthByPerspective = pc.m_depthByPerspective;
  key.useOverrideColor = pc.m_useOverrideColor;
  key.shade = pc.m_shadeFlags[1];
  key.pickable = pc.m_isPickable;
  key.nearCamera = m_nearCamera;
  key.drawKind = static_cast<uint8_t>(m_drawKind);
  key.drawVariant = static_cast<uint8_t>(m_drawVariant);
  return true;
}

void FuncRenderBodyLayer::Replay(PcDrawPlan& plan, bool quadsHold) {
  m_visited = plan.visited;
  m_visitedCount = plan.visitedCount;
  m_headOffsetX = plan.headOffsetX;
  m_headOffsetY = plan.headOffsetY;
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  for (int i = 0; i < plan.stepCount; ++i) {
    PcDrawPlan::Kept& kept = plan.kepts[static_cast<size_t>(i)];
    if (kept.filed == PcDrawPlan::kEvent) [[unlikely]] {
      FireSoundEvent(kept.id, *kept.act, plan.steps[static_cast<size_t>(i)].motion);
      continue;
    }
    if (quadsHold && kept.filed != PcDrawPlan::kNotKept) {
      if (const CActDrawRecord* record = PlanHeldRecord(renderer, kept)) {
        FileKept(kept, *record);
        continue;
      }
    }
    FileClip(plan.steps[static_cast<size_t>(i)], kept);
  }
}

void FuncRenderBodyLayer::FileKept(const PcDrawPlan::Kept& kept, const CActDrawRecord& record) {
  if (kept.filed != PcDrawPlan::kQueued) return;
  CPc& pc = *m_pc;
  const int id = kept.id;
  const uint32_t* palette = kept.spr->m_pal;
  // As FileClip does it for the same quad; the character has no passes now.
  pc.QueryOwnEffect(CAbleToMakeEffect::kEffectCharacterOnly);
  if ((id == kPcLayerBody || id == kPcLayerHead) && pc.m_isPickable) Grow(kept.quad);
  ++m_layerCount;
  m_drewAny = true;
  if (IsHeadgearLayer(id)) {
    if (kept.priority != kNoLayerPriority) Defer(kept.priority, kept.quad, record, palette, kept.flags, false);
    return;
  }
  if (!(id == kPcLayerHead && m_headHidden)) DrawKeptQuad(kept.quad, record, palette, kept.flags);
  if (id == kPcLayerBody) {
    const RobePassPlace place{m_screenX, m_screenY, m_rhw, m_scale};
    pc.DrawRobePass(true, place, m_layerCount);
  }
}

void FuncRenderBodyLayer::DrawKeptQuad(const LayerQuad& quad, const CActDrawRecord& record, const uint32_t* palette,
                                       uint32_t flags) {
  CPc& pc = *m_pc;
  constexpr uint32_t kCopyBits = kRenderFxFlash | kRenderFxBlueTint | kRenderFxRedTint;
  if (!m_filing || !m_filingHolds || quad.angle != 0 || !record.texture || (pc.m_renderFlags & kCopyBits) ||
      m_filing->filedCount == PcDrawPlan::kMaxSteps || IsAltRenderMode()) {
    m_filingHolds = false;
    pc.DrawPcQuad(quad, record, palette, flags, m_screenX, m_screenY);
    return;
  }
  // The upright quad of DrawPcQuad without copies, kept where the next draw finds it.
  UprightBillboard billboard{};
  MakeUprightBillboard(quad, record, palette, flags, billboard);
  const auto at = static_cast<size_t>(m_filing->filedCount);
  if (KeepUprightQuad(billboard, flags, m_filing->filed[at])) {
    PcDrawPlan::FiledSource& source = m_filing->filedSources[at];
    source.record = &record;
    std::memcpy(source.uv, record.uv, sizeof source.uv);
    ++m_filing->filedCount;
  } else {
    m_filingHolds = false;
  }
  FileUprightBillboard(pc, billboard, flags);
}

void FuncRenderBodyLayer::NoteFiledDraw(PcDrawPlan& plan) const {
  plan.filedHolds = m_filingHolds;
  plan.filedAltMode = IsAltRenderMode();
  plan.filedExtraFlags = m_pc->m_extraPolyFlags;
  if (!m_filingHolds) return;
  // What the next draw checks and counts instead of walking the steps again.
  int checks = 0, queries = 0;
  bool events = false;
  for (int i = 0; i < plan.stepCount; ++i) {
    const PcDrawPlan::Kept& kept = plan.kepts[static_cast<size_t>(i)];
    if (kept.filed == PcDrawPlan::kEvent) {
      events = true;
      continue;
    }
    if (kept.filed == PcDrawPlan::kNotKept || !kept.record) {
      plan.filedHolds = false;
      return;
    }
    if (kept.filed == PcDrawPlan::kQueued) ++queries;
    plan.filedChecks[static_cast<size_t>(checks++)] = {kept.record, kept.act, kept.spr};
  }
  plan.filedCheckCount = checks;
  plan.filedQueries = queries;
  plan.filedEvents = events;
  plan.filedLayerCount = m_layerCount;
  plan.filedDrewAny = m_drewAny;
  plan.filedBounds = m_bounds;
  plan.filedRecordsSeen = false;  // seen by the next draw's full check
}

bool FuncRenderBodyLayer::HoldFiledRecords(CFrameRenderer& renderer, PcDrawPlan& plan) {
  // Every step's record still holds (stamped as the kept way stamps it), and the filed quads'
  // records still give what they were made from.
  const uint64_t generations = ActDrawGenerationCount();
  plan.filedRecordsSeen = false;
  for (int i = 0; i < plan.filedCheckCount; ++i) {
    const PcDrawPlan::FiledCheck& check = plan.filedChecks[static_cast<size_t>(i)];
    const CActDrawRecord* record = check.record;
    if (record->generation != check.act->DrawGeneration(check.spr, g_spritePlacementEpoch)) return false;
    renderer.StampSpriteCell(record->lastUse);
  }
  for (int k = 0; k < plan.filedCount; ++k) {
    const PcDrawPlan::FiledSource& source = plan.filedSources[static_cast<size_t>(k)];
    if (source.record->texture != plan.filed[static_cast<size_t>(k)].texture ||
        std::memcmp(source.record->uv, source.uv, sizeof source.uv) != 0) {
      return false;
    }
  }
  for (int i = 0; i < plan.filedCheckCount; ++i) {
    plan.filedStamps[static_cast<size_t>(i)] = plan.filedChecks[static_cast<size_t>(i)].record->lastUse;
  }
  // Seen holding again, unless a step bound its action file anew on the way.
  plan.filedRecordsSeen = ActDrawGenerationCount() == generations;
  plan.filedGenerations = generations;
  plan.filedEpoch = g_spritePlacementEpoch;
  plan.filedSpriteSerial = LastSpriteSerial();
  return true;
}

bool FuncRenderBodyLayer::ReplayFiled(PcDrawPlan& plan) {
  CPc& pc = *m_pc;
  if (!plan.filedHolds || plan.filedAltMode != IsAltRenderMode() || plan.filedExtraFlags != pc.m_extraPolyFlags) {
    return false;
  }
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (plan.filedRecordsSeen && ActDrawGenerationCount() == plan.filedGenerations &&
      g_spritePlacementEpoch == plan.filedEpoch && LastSpriteSerial() == plan.filedSpriteSerial) [[likely]] {
    // No action file bound anew, no cell changed hands: every record holds as it was seen.
    for (int i = 0; i < plan.filedCheckCount; ++i) renderer->StampSpriteCell(plan.filedStamps[static_cast<size_t>(i)]);
  } else if (!HoldFiledRecords(*renderer, plan)) {
    return false;
  }
  m_visited = plan.visited;
  m_visitedCount = plan.visitedCount;
  m_headOffsetX = plan.headOffsetX;
  m_headOffsetY = plan.headOffsetY;
  if (plan.filedEvents) [[unlikely]] {
    for (int i = 0; i < plan.stepCount; ++i) {
      const PcDrawPlan::Kept& kept = plan.kepts[static_cast<size_t>(i)];
      if (kept.filed == PcDrawPlan::kEvent)
        FireSoundEvent(kept.id, *kept.act, plan.steps[static_cast<size_t>(i)].motion);
    }
  }
  // The effect query asks the same of the same character for every drawn quad and changes nothing
  // the next one would see: asked once for the draw.
  if (plan.filedQueries > 0) pc.QueryOwnEffect(CAbleToMakeEffect::kEffectCharacterOnly);
  // What the kept way's steps came to: the same quads grew the same bounds.
  m_layerCount = plan.filedLayerCount;
  m_drewAny = plan.filedDrewAny;
  m_bounds = plan.filedBounds;
  const uint32_t extra = static_cast<uint32_t>(pc.m_extraPolyFlags);
  for (int k = 0; k < plan.filedCount; ++k) FileKeptUprightQuad(*renderer, plan.filed[static_cast<size_t>(k)], extra);
  return true;
}

void FuncRenderBodyLayer::FireSoundEvent(int id, const CActRes& act, int eventId) {
  const char* event = nullptr;
  if (!GetFrameSoundEvent(id, act, eventId, event)) return;
  m_pc->m_hasPendingSound = 1;
  if (*event) m_pc->m_pendingSoundName.assign(event, strnlen(event, 127));
}

void FuncRenderBodyLayer::DrawSlot(int id) {
  CPc& pc = *m_pc;
  if (!m_headSeen) m_headSeen = id == kPcLayerHead;
  // A layer order without the slot's priority answers -1: nothing to draw there.
  if (id < 0 || id > 8) return;
  if (id == kPcLayerBody && m_headSeen) {
    id = kPcLayerAccessoryMid;
    m_swapped = true;
  } else if (id == kPcLayerAccessoryBottom) {
    id = m_swapped ? kPcLayerBody : kPcLayerAccessoryMid;
  } else if (id == kPcLayerAccessoryMid) {
    id = kPcLayerAccessoryBottom;
  }
  m_visited[static_cast<size_t>(m_visitedCount++)] = static_cast<int8_t>(id);

  const bool weaponLayer = id == kPcLayerWeapon || id == kPcLayerWeaponLight || id == kPcLayerShield;
  if (weaponLayer && !IsWeaponAction(pc.m_curAction)) return;
  const int32_t sprite = m_spriteJob;
  if (id == kPcLayerShield && (sprite == 4086 || sprite == 4087 || sprite == 4112)) return;
  if ((id == kPcLayerWeapon || id == kPcLayerWeaponLight) && pc.m_isBaby) return;
  if (IsHeadgearLayer(id) && id != kPcLayerHelmRobe && !m_headDrawn) return;
  if (id == kPcLayerHelmRobe && !pc.m_isHelmRobe) return;

  CSpriteResPair pair;
  if (!GetLayerPair(id, pair)) return;
  const CActRes& act = *pair.m_actRes;
  if (pc.m_curAction >= act.GetActionCount() || pc.m_curMotion >= LayerMotionCount(act, pc.m_curAction)) return;

  LayerFrame lf;
  lf.action = pc.m_curAction;
  lf.motion = pc.m_curMotion;
  // Only late rows show another row's frame (CPc::GetLayerMotion); earlier ones their own.
  if (pc.m_curAction < kFirstStandingHeadRow) {
    lf.remapAction = pc.m_curAction;
    lf.frame = &act.GetMotion(pc.m_curAction, pc.m_curMotion);
  } else {
    int remapFrame = 0;
    lf.frame = &pc.GetLayerMotion(id, act, lf.remapAction, remapFrame, lf.remapped);
    if (lf.remapped) {
      lf.action = lf.remapAction;
      lf.motion = remapFrame;
    }
  }
  const char* event = nullptr;
  if (GetFrameSoundEvent(id, act, lf.frame->m_eventId, event)) {
    PcDrawPlan::Step step;
    step.actionsSerial = act.ActionsSerial();
    step.motion = lf.frame->m_eventId;
    step.clipIndex = -1;
    PcDrawPlan::Kept kept;
    kept.act = &act;
    kept.id = static_cast<int8_t>(id);
    kept.filed = PcDrawPlan::kEvent;
    Note(step, kept);
    FireSoundEvent(id, act, lf.frame->m_eventId);
  }
  if (IsHeadgearLayer(id)) {
    const int h = m_headMotions;
    const int n = LayerMotionCount(act, pc.m_curAction);
    if (h > 0 && n > 0 && n > h && n % h == 0) {
      lf.animated = true;
      m_keepable = false;
      lf.action = pc.m_curAction;
      lf.motion = pc.m_curMotion * n / h;
      lf.frame = &act.GetMotion(lf.action, lf.motion);
    }
  }
  DrawLayer(id, lf, pair);
}

void FuncRenderBodyLayer::AddDoramOffset(int id, int32_t& dx, int32_t& dy) const {
  const CPc& pc = *m_pc;
  if (!JobRules::IsDoramJob(pc.m_job)) return;
  const bool context = HasClientContext();
  CLuaBridge* luaBridge = ContextLuaBridge();
  if (!context) return;
  int direction = pc.m_curAction - pc.m_baseAction + (pc.m_headDir == 1 ? 1 : pc.m_headDir == 2 ? -1 : 0);
  if (direction < 0) direction = 7;
  if (direction > 7) direction = 0;
  int32_t ox = 0, oy = 0;
  if (CallLuaFunction(luaBridge, kDoramOffsetFunction, "ddd>dd", pc.LayerItemId(id), direction, pc.m_sex, &ox, &oy)) {
    dx += ox;
    dy += oy;
  }
}

void FuncRenderBodyLayer::GetLayerAnchorOffset(int id, const CSpriteResPair& pair, LayerFrame& lf, int clipIndex,
                                               int32_t& dx, int32_t& dy) {
  CPc& pc = *m_pc;
  if (id == kPcLayerHead) {
    int32_t hx = 0, hy = 0;
    if (m_bodyFrame && AnchorOffset(*m_bodyFrame, *lf.frame, hx, hy)) {
      m_headOffsetX = hx;
      m_headOffsetY = hy;
      dx += hx;
      dy += hy;
    }
    return;
  }
  if (!IsHeadgearLayer(id)) return;
  const CActRes* head = m_headAct;
  // Only a headgear with a whole multiple of the head's frames runs ahead of the head.
  if (lf.animated) {
    int32_t animated = pc.m_curMotion;
    const CActFrame* faster = ItemPaths::GetAnimatedAccessoryFrame(head, pair.m_actRes, pc.m_curAction, pc.m_curMotion,
                                                                   pc.m_stateStartTime, &animated);
    if (faster && animated != pc.m_curMotion) {
      lf.frame = faster;
      lf.action = pc.m_curAction;
      lf.motion = animated;
    }
  }
  int32_t gx = 0, gy = 0;
  const CActFrame* headFrame = nullptr;
  if (head) {
    headFrame = lf.remapped ? &head->GetMotion(lf.remapAction, 0) : m_headFrame;
    AnchorOffset(*headFrame, *lf.frame, gx, gy);
  }
  gx += m_headOffsetX;
  if (m_ridingPose && headFrame && pc.IsRidingHeadLayer(id)) {
    gy += pc.GetMountedHeadOffsetY(*headFrame);
  } else {
    gy += m_headOffsetY;
  }
  const CSpriteLayer& clip = lf.frame->GetSprClip(clipIndex);
  gx = UnscaledOffset(gx, clip.m_xScale);
  gy = UnscaledOffset(gy, clip.m_yScale);
  dx += gx;
  dy += gy;
}

const uint32_t* FuncRenderBodyLayer::PaletteOf(int id, const CSpriteResPair& pair) const {
  const CPc& pc = *m_pc;
  const std::string* name = nullptr;
  if (id == kPcLayerBody && pc.m_bodyPalette > 0) name = &pc.m_paletteName;
  if (id == kPcLayerHead && pc.m_headPalette > 0) name = &pc.m_headPaletteName;
  if (name) {
    if (const CPaletteRes* own = FindBodyLayerRes<CPaletteRes>(*name)) return own->m_palette;
  }
  return pair.m_sprRes->m_pal;
}

uint32_t FuncRenderBodyLayer::FlagsOf(int id, const LayerQuad& quad) const {
  constexpr uint32_t kOverlay = 1, kPlain = 0x11, kLayer = 0x101, kAdditive = 5;
  if (id == kPcLayerAccessoryBottom || id == kPcLayerAccessoryTop || id == kPcLayerHelmRobe) return kOverlay;
  if (id == kPcLayerAccessoryMid) return m_pc->m_accessoryMid == kPlainFlagsMid ? kPlain : kOverlay;
  if ((quad.color >> 24) == 255 && m_drawKind == 1) {
    if (m_drawVariant == 1 && id == kPcLayerWeapon) return kAdditive;
    if (m_drawVariant == 2 && (id == kPcLayerBody || id == kPcLayerHead)) return kPlain;
  }
  return kLayer;
}

void FuncRenderBodyLayer::Grow(const LayerQuad& quad) {
  m_bounds.left = std::min({m_bounds.left, quad.left, quad.right});
  m_bounds.right = std::max({m_bounds.right, quad.left, quad.right});
  m_bounds.top = std::min(m_bounds.top, quad.top);
  m_bounds.bottom = std::max(m_bounds.bottom, quad.bottom);
}

void FuncRenderBodyLayer::DrawLayer(int id, const LayerFrame& first, const CSpriteResPair& pair) {
  const int clips = first.frame->GetLayerCount();
  // The shield draws every clip, the head its second, every other layer its first.
  if (id == kPcLayerShield) {
    for (int c = 0; c < clips; ++c) DrawClip(id, first, pair, c);
    return;
  }
  const int only = id == kPcLayerHead ? 1 : 0;
  if (only < clips) DrawClip(id, first, pair, only);
}

void FuncRenderBodyLayer::DrawClip(int id, const LayerFrame& first, const CSpriteResPair& pair, int c) {
  if (first.frame->GetSprClip(c).m_sprIndex == -1) return;
  LayerFrame lf = first;
  if (id == kPcLayerHead) m_headDrawn = true;
  int32_t dx = 0, dy = 0;
  if (m_doram) AddDoramOffset(id, dx, dy);
  GetLayerAnchorOffset(id, pair, lf, c, dx, dy);
  PcDrawPlan::Step step;
  step.actionsSerial = pair.m_actRes->ActionsSerial();
  step.clip = lf.frame->GetSprClip(c);
  step.action = lf.action;
  step.motion = lf.motion;
  step.dx = dx;
  step.dy = dy;
  step.clipIndex = c;
  PcDrawPlan::Kept kept;
  kept.act = pair.m_actRes;
  kept.spr = pair.m_sprRes;
  kept.id = static_cast<int8_t>(id);
  const CActDrawRecord* found = FileClip(step, kept);
  if (!m_keepable) return;
  kept.record = PlanStoredRecord(*pair.m_actRes, lf.action, lf.motion, c, found);
  if (!kept.record) kept.filed = PcDrawPlan::kNotKept;
  Note(step, kept);
}

const CActDrawRecord* FuncRenderBodyLayer::FileClip(const PcDrawPlan::Step& step, PcDrawPlan::Kept& kept) {
  CPc& pc = *m_pc;
  m_filingHolds = false;  // a quad worked out anew is not among the kept ones
  kept.filed = PcDrawPlan::kNotKept;
  const int id = kept.id;
  const CSpriteLayer& clip = step.clip;
  // A clip past the sprite's images, or without a frame, has no record: it is skipped.
  const CActDrawRecord* found = PlanHeldRecord(kept);
  if (!found) found = FindActLayerRecord(kept.act, kept.spr, step.action, step.motion, step.clipIndex);
  if (clip.m_sprIndex == -1 || !found) return found;
  const int32_t dx = step.dx, dy = step.dy;
  CSpriteResPair pair;
  pair.m_actRes = const_cast<CActRes*>(kept.act);
  pair.m_sprRes = const_cast<CSprRes*>(kept.spr);
  float fx = static_cast<float>(dx), fy = static_cast<float>(dy);
  if (pc.m_renderFlags & kRenderFxSpin) {
    float sx = 0, sy = 0;
    pc.GetSpinOffset(id == kPcLayerHead ? 1 : 0, fx, fy, sx, sy);
  }
  const float unit = m_scale * pc.m_scale;
  const float ax = m_screenX + fx * std::fabs(clip.m_xScale) * unit;
  const float ay = m_screenY + fy * std::fabs(clip.m_yScale) * unit;
  LayerQuad quad;
  if (!pc.ComputeLayerQuad(*found, clip, ax, ay, m_rhw, m_scale, m_layerCount, false, quad)) {
    if (m_keepQuads) kept.filed = PcDrawPlan::kNone;
    return found;
  }
  const bool headgear = IsHeadgearLayer(id);
  if (headgear) {
    CPc::AdjustHeadgearDepthAt(m_nearCamera, id, quad);
  } else {
    CPc::AdjustLayerDepthAt(m_nearCamera, id, quad);
  }
  const uint32_t* palette = PaletteOf(id, pair);
  // A body or head palette of its own draws the image placed with that palette, from this draw's
  // copy of the record: the record itself is the sprite's, shared by every character.
  const CActDrawRecord* record = found;
  CActDrawRecord own;
  if (palette != pair.m_sprRes->m_pal) {
    own = *found;
    if (!UsePaletteTexture(*pair.m_sprRes, clip, palette, own)) return found;
    record = &own;
  }
  // Each drawn quad asks the character whether its jump effect is attached, as the body-only
  // drawing does.
  pc.QueryOwnEffect(CAbleToMakeEffect::kEffectCharacterOnly);
  uint32_t flags = FlagsOf(id, quad);
  if ((id == kPcLayerBody || id == kPcLayerHead) && pc.m_isPickable) Grow(quad);
  ++m_layerCount;
  m_drewAny = true;
  // The passes run before a headgear is held back: its copies lie with the layers, the quad waits.
  pc.RenderLayerEffects(id, quad, *record, palette, flags, m_screenX, m_screenY);
  if (m_keepQuads && flags <= UINT16_MAX) {
    kept.filed = PcDrawPlan::kQueued;
    kept.quad = quad;
    kept.flags = static_cast<uint16_t>(flags);
    kept.priority = kNoLayerPriority;
  }
  if (headgear) {
    const int32_t item = pc.LayerItemId(id);
    if (item <= 0) return found;
    LayerPriorityMemo& memo = pc.m_priorityMemo[static_cast<size_t>(HeldLayerMemoIndex(id))];
    const int32_t priority = QueryLayerPriorityMemo(memo, m_scripts, pc.m_curAction - pc.m_baseAction, id, item);
    if (kept.filed == PcDrawPlan::kQueued) kept.priority = priority;
    if (priority != kNoLayerPriority) Defer(priority, quad, *record, palette, flags, record == &own);
    return found;
  }
  if (!(id == kPcLayerHead && m_headHidden)) pc.DrawPcQuad(quad, *record, palette, flags, m_screenX, m_screenY);
  if (id == kPcLayerBody) {
    const RobePassPlace place{m_screenX, m_screenY, m_rhw, m_scale};
    pc.DrawRobePass(true, place, m_layerCount);
  }
  return found;
}

void FuncRenderBodyLayer::Defer(int32_t priority, const LayerQuad& quad, const CActDrawRecord& record,
                                const uint32_t* palette, uint32_t flags, bool drawCopy) {
  // A priority already taken keeps the headgear that took it.
  int at = 0;
  while (at < m_deferredCount && m_deferred[static_cast<size_t>(at)].entry.priority < priority) ++at;
  if (at < m_deferredCount && m_deferred[static_cast<size_t>(at)].entry.priority == priority) return;
  if (m_deferredCount == kMaxDeferred) return;
  for (int i = m_deferredCount; i > at; --i)
    m_deferred[static_cast<size_t>(i)] = m_deferred[static_cast<size_t>(i - 1)];
  Deferred& entry = m_deferred[static_cast<size_t>(at)].entry;
  entry.priority = priority;
  entry.flags = flags;
  entry.quad = quad;
  entry.palette = palette;
  // The action file's record outlives the draw; this draw's own copy is kept where it stays.
  if (!drawCopy) {
    entry.record = &record;
  } else {
    CActDrawRecord& kept = m_ownRecords[static_cast<size_t>(m_ownRecordCount++)];
    kept = record;
    entry.record = &kept;
  }
  ++m_deferredCount;
}

void FuncRenderBodyLayer::FlushDeferredLayers() {
  float top1 = 0, top2 = 0;
  for (int i = 0; i < m_deferredCount; ++i) {
    top1 = std::max(top1, m_deferred[static_cast<size_t>(i)].entry.quad.topRhw);
    top2 = std::max(top2, m_deferred[static_cast<size_t>(i)].entry.quad.bottomRhw);
  }
  for (int k = 0; k < m_deferredCount; ++k) {
    Deferred& entry = m_deferred[static_cast<size_t>(k)].entry;
    entry.quad.topRhw = top1 + static_cast<float>(k) * kHeadgearStackStep;
    entry.quad.bottomRhw = top2 + static_cast<float>(k) * kHeadgearStackStep;
    DrawKeptQuad(entry.quad, *entry.record, entry.palette, entry.flags);
  }
  m_deferredCount = 0;
  m_ownRecordCount = 0;
}
