#include "actors/npc.h"

#include <cstdio>

#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/actortime.h"
#include "actors/mercenaryai.h"
#include "actors/mercenaryparts.h"
#include "context/appearancequeries.h"
#include "context/companionstate.h"
#include "context/contextaccess.h"
#include "context/screenstate.h"
#include "context/textrules.h"
#include "core/shell/gamerequestids.h"
#include "platform/files.h"
#include "ui/controls/gage.h"
#include "ui/uiwindows.h"

namespace {

constexpr int kGaugeWidth = 60;
constexpr int kPlainGaugeHeight = 5;

// What a unit gauge of the object type binds and how tall it is (0: no size set).
void BindUnitGauge(UIPlayerGage& gauge, uint8_t objectType, CompanionState& c) {
  switch (objectType) {
    case kObjectTypeHomunculus:
      // The homunculus's three value pairs are bound once the context keeps them.
      gauge.Create(kGaugeWidth, 13);
      gauge.m_layoutKind = UIPlayerGage::kLayoutThreeBars;
      break;
    case kObjectTypePet:
      gauge.BindThirdValues(&c.m_petRatios[0], &c.m_petRatios[1]);
      gauge.Create(kGaugeWidth, kPlainGaugeHeight);
      gauge.m_layoutKind = UIPlayerGage::kLayoutBar3Only;
      break;
    case kObjectTypeMercenary: gauge.Create(kGaugeWidth, 9); break;
    case kObjectTypeOther: gauge.Create(kGaugeWidth, 9); break;
    default: break;
  }
}

}  // namespace

CNpc::CNpc() { m_lastEffectTime = ActorNow(); }

CNpc::~CNpc() {
  if (UIWindows* windows = InstanceUIWindows()) {
    if (m_unitGauge) windows->PostDeleteWindow(m_unitGauge);
    if (m_hpGauge) windows->PostDeleteWindow(m_hpGauge);
  }
}

void CNpc::SetJobAndSex(int32_t job, int32_t sex, int32_t) {
  SetJob(job);
  SetSex(sex);
  m_bodyPalette = 0;
}

std::string CNpc::SpriteFolderFormat(int32_t job, int32_t& renderJob) {
  renderJob = 0;
  if (IsNpcSpriteJob(job)) {
    renderJob = job;
    return "NPC\\%s";
  }
  // "인간족\몸통\", "homun\", "몬스터\" (CP949).
  if (IsMercenarySpriteJob(job)) return "\xC0\xCE\xB0\xA3\xC1\xB7\\\xB8\xF6\xC5\xEB\\%s";
  if (IsHomunculusJob(job)) return "homun\\%s";
  renderJob = job;
  return "\xB8\xF3\xBD\xBA\xC5\xCD\\%s";
}

void CNpc::SetJobSprite(int32_t job) {
  const bool context = HasClientContext();
  m_shadowFactor = context ? ContextGetNpcLocationRadius(job, 0) : 1.0f;
  const std::string format = SpriteFolderFormat(job, m_renderJob);
  const char* name = context ? ContextGetJobName(job, -1) : "";
  char spr[128];
  char act[128];
  std::snprintf(spr, sizeof(spr), (format + ".spr").c_str(), name ? name : "");
  std::snprintf(act, sizeof(act), (format + ".act").c_str(), name ? name : "");
  SetSprRes(spr);
  SetActRes(act);
}

void CNpc::ReportStop() {
  const int32_t job = GetSpriteJob();
  if (job == kJobWarpPortal || job == kJobClickArea || job == kJobHidden) return;
  int32_t x = 0, y = 0, subX = 0, subY = 0;
  ActorHooks.worldToCellWithOffset(m_pos.x, m_pos.z, x, y, subX, subY);
  ActorHooks.gameMessage(kReqSetActorReport, m_gid, x, y, 0);
}

void CNpc::ReportMove() {
  const int32_t job = GetSpriteJob();
  if (job == kJobWarpPortal || job == kJobEffectSpot || job == kJobClickArea || job == kJobHidden) return;
  ActorHooks.gameMessage(kReqClearActorReport, m_gid, 0, 0, 0);
}

intptr_t CNpc::HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message == kActorMsgGaugeOn) {
    ShowGauge(a1, a2);
    return 0;
  }
  const intptr_t answer = CGameActor::HandleMessage(sender, message, a1, a2, a3, a4);
  if (message == kActorMsgSpawnStanding && a1) {
    const auto& r = *reinterpret_cast<const ActorStandRecord*>(a1);
    // Portals, effect spots and click areas are never drawn as bodies.
    m_isVisible = TextRules::IsPlainChar(r.job) ? 1 : 0;
    SetGuildInfo(r.guildId, r.emblemVersion);
  }
  return answer;
}

void CNpc::ShowGauge(intptr_t current, intptr_t maximum) {
  CompanionState* context = ContextCompanions();
  UIWindows* windows = InstanceUIWindows();
  if (!context || !windows) return;
  UIWindow* gauge = nullptr;
  if (context->IsOwnUnitId(m_gid)) {
    // The unit gauge reads its bound values every frame: the message's values are not needed.
    if (!m_unitGauge) {
      m_unitGauge = new UIPlayerGage();
      BindUnitGauge(*m_unitGauge, m_objectType, *context);
      windows->AddTopLevelWindow(m_unitGauge);
    }
    gauge = m_unitGauge;
  } else {
    if (!m_hpGauge) {
      m_hpGauge = new UIPcGage();
      m_hpGauge->Create(kGaugeWidth, kPlainGaugeHeight);
      windows->AddTopLevelWindow(m_hpGauge);
    }
    m_hpGauge->SetValues(static_cast<int32_t>(current), static_cast<int32_t>(maximum));
    m_hpGauge->SetSecondValues(0, 0);
    gauge = m_hpGauge;
  }
  gauge->Move(m_screenX - 30, m_screenY + ScreenState.g_screenHeight * 12 / 480);
}

void CNpc::MoveGauges() {
  const int32_t lift = ScreenState.g_screenHeight * 12 / 480;
  const int y = static_cast<int>(static_cast<float>(lift) * m_screenZoom + static_cast<float>(m_screenY));
  for (UIWindow* gauge : {static_cast<UIWindow*>(m_unitGauge), static_cast<UIWindow*>(m_hpGauge)}) {
    if (!gauge) continue;
    gauge->Move(m_screenX - 30, y);
    gauge->OnProcess();
  }
}

std::string CNpc::PrepareAiScript(bool userScript, const char* clientScript, const char* userScriptPath) {
  if (!userScript) return clientScript;
  if (!plat::IsDirectory(kUserAiFolder)) plat::CreateDirectories(kUserAiFolder);
  // Only the one fixed name is copied, and never over the user's own script.
  if (!plat::PathExists(userScriptPath)) plat::CopyFileIfAbsent(clientScript, userScriptPath);
  return userScriptPath;
}
