// The NPC's logic tick: the colour flash and its way back to white, the family's own step, and for
// the player's own companions their script hosts, gauges and target marks.
#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/actortime.h"
#include "actors/mercenaryai.h"
#include "actors/npc.h"
#include "context/chatstate.h"
#include "context/companionstate.h"
#include "world/world.h"

namespace {

constexpr uint32_t kFlashMs = 100;
constexpr uint32_t kNoOverrideColor = 0xFFFF0000;
// Quest marks: the status objects they show, by mark kind, and the messages that start and end them.
constexpr int16_t kQuestMarkSecondRow = 6;
constexpr int32_t kQuestMarkFirstObject = 36;
constexpr int32_t kQuestMarkSecondObject = 54;

struct AiScripts {
  int32_t ChatSwitchState::*option;
  const char* clientScript;
  const char* userScript;
};
// The homunculus's (0) and the mercenary's (1) scripts and the switch ("/hoai", "/merai") that
// picks the user's.
constexpr AiScripts kAiScripts[2] = {
    {&ChatSwitchState::onHoUserAI, "./AI/AI.lua", "./AI/USER_AI/AI.lua"},
    {&ChatSwitchState::onMerUserAI, "./AI/AI_M.lua", "./AI/USER_AI/AI_M.lua"},
};

}  // namespace

bool CNpc::Update() {
  if (!UpdateVanish()) return false;
  const uint32_t now = ActorNow();
  if (m_useOverrideColor && now - m_createTime > kFlashMs) {
    m_overrideColor = kNoOverrideColor;
    m_useOverrideColor = 0;
  }
  bool keep = true;
  switch (GetSpriteJob()) {
    case kJobWarpPortal:
    case kJobHidden: break;
    case kJobEffectSpot:
      if (now - m_lastEffectTime > static_cast<uint32_t>(m_areaWidth) * 1000u) {
        m_lastEffectTime = now;
        LaunchEffect(m_walkSpeed, {}, 0);
      }
      break;
    case kJobClickArea:
      ProcessDelayedMessages();
      UpdateStatusWindows();
      keep = ProcessState();
      break;
    default:
      IsFrozenByBodyState();
      UpdateOptionEffects();
      ProcessDelayedMessages();
      // A tint fades back to white by 8 a channel each tick.
      if (m_color != 0xFFFFFFFF) AddArgb(8, 8, 8, 8);
      // The balloon, the signs and the cast bar over it follow it and end on time.
      UpdateStatusWindows();
      keep = ProcessState();
      break;
  }
  if (m_objectType != kObjectTypePet) PlayFrameSounds();
  const CompanionState* context = ContextCompanions();
  if (context) {
    StepCompanionAi(0, context->IsOwnHomunId(m_gid));
    StepCompanionAi(1, context->IsOwnMercenaryId(m_gid));
    if (context->IsOwnPetId(m_gid)) HandleMessage(this, kActorMsgGaugeOn, 0, 0, 0, 0);
  }
  MoveGauges();
  // The health gauge the appearance packets give it stands under it.
  UpdateGauge();
  UpdateCompanionMark();
  if (IsNpcKind()) UpdateQuestMark();
  return keep;
}

void CNpc::StepCompanionAi(int kind, bool isUnit) {
  if (!isUnit) return;
  std::unique_ptr<CMercenaryAI>& host = m_companionAi[kind];
  if (!host) {
    host = std::make_unique<CMercenaryAI>(kind);
    return;
  }
  if (host->HasState()) {
    host->Process(m_gid);
    return;
  }
  const AiScripts& scripts = kAiScripts[kind];
  const ChatState* context = ContextChat();
  const bool userScript = context && context->m_chatSwitches.*scripts.option != 0;
  const std::string path = PrepareAiScript(userScript, scripts.clientScript, scripts.userScript);
  // A script that failed is tried again only once its file changed (or the companion is made anew).
  if (!host->ShouldLoad(path)) return;
  host->LoadScript(path.c_str());
  HandleMessage(this, kActorMsgGaugeOn, 0, 0, 0, 0);
}

bool CNpc::HasRunningAi(int kind) const {
  const std::unique_ptr<CMercenaryAI>& host = m_companionAi[kind];
  return host && host->HasState();
}

void CNpc::UpdateCompanionMark() {
  const CompanionState* context = ContextCompanions();
  const CWorld* world = ActorHooks.world();
  const bool marked = context && context->m_homunActive && world && world->IsIdListed(m_gid);
  HandleMessage(this, marked ? kActorMsgCursorSignOn : kActorMsgCursorSignOff, 0, 0, 0, 0);
}

void CNpc::UpdateQuestMark() {
  int16_t kind = kNoMark;
  uint16_t value = 0;
  if (!ActorHooks.findNpcMark(m_gid, kind, value) || kind == kNoMark) {
    EndQuestMark();
    return;
  }
  if (m_markObject && m_markKind == kind && m_markValue == value) return;
  EndQuestMark();
  const int32_t objectKind = kind < kQuestMarkSecondRow ? kQuestMarkFirstObject + kind : kQuestMarkSecondObject + kind;
  m_markObject = ActorHooks.createStatusObject(objectKind, m_pos, m_gid, 1);
  if (m_markObject) {
    m_statusObjects.push_back(m_markObject);
    m_markObject->HandleMessage(this, kObjectMsgFollow, 0, 0, 0, 0);
  }
  m_markKind = kind;
  m_markValue = value;
}

void CNpc::EndQuestMark() {
  if (m_markObject) {
    // The world deletes the ended object: the NPC forgets it at once, so that it never reaches
    // the object again (its own end, or a later mark).
    m_statusObjects.remove(m_markObject);
    m_markObject->HandleMessage(this, kObjectMsgEnd, 0, 0, 0, 0);
  }
  m_markObject = nullptr;
  m_markKind = kNoMark;
}
