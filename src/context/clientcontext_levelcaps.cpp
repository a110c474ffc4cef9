// The level limits of a job, the adoption offer, the feeding switches, the ranking board and the
// names the chat window waits for.
#include <cstring>
#include <string>

#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/levelcaps.h"
#include "context/windownotices.h"
#include "data/msgstringtable.h"
#include "ui/windowids.h"

namespace {

using Limit = int32_t ExternalSettings::*;
using JobTest = bool (*)(int32_t job);

// One row of a limit table: the first row whose test holds gives its value.
struct LimitRow {
  JobTest test;
  Limit limit;
};

bool IsDoramRange(int32_t job) { return job >= 4217 && job <= 4221; }
bool IsSecondJobRange(int32_t job) { return job >= 4008 && job <= 4022; }
bool IsListedSecondJob(int32_t job) { return job == 24 || job == 25 || job == 4222 || job == 4228; }
bool IsNoviceJob(int32_t job) { return job == 0 || job == 4001 || job == 4023; }
bool AnyJob(int32_t) { return true; }

using C = CClientContext;
using E = ExternalSettings;

constexpr LimitRow kBaseLimits[] = {
    {C::IsJobInGroupA, &E::BaseLevel3rd},
    {C::IsJob4190To4193, &E::BaseLevelExtend2},
    {C::IsJob4211Group, &E::BaseLevelUpperJob},
    {IsDoramRange, &E::BaseLevelDoram},
    {AnyJob, &E::BaseLevel},
};
// The extended second jobs read the upper jobs' limit: "JobLevelExtend2" is read by no job.
constexpr LimitRow kJobLimits[] = {
    {C::IsSuperNoviceJob, &E::JobLevelSuperNovice},
    {IsSecondJobRange, &E::JobLevel2nd},
    {IsListedSecondJob, &E::JobLevel2nd},
    {IsNoviceJob, &E::JobLevelNovice},
    {C::IsJobInGroupA, &E::JobLevel3rd},
    {C::IsJob4211Group, &E::JobLevelUpperJob},
    {IsDoramRange, &E::JobLevelDoram},
    {C::IsJob4190To4193, &E::JobLevelUpperJob},
    {AnyJob, &E::JobLevelBase},
};

int32_t LimitFor(const ExternalSettings& settings, std::span<const LimitRow> rows, int32_t job) {
  for (const LimitRow& row : rows) {
    if (row.test(job)) return settings.*row.limit;
  }
  return -1;
}

constexpr int32_t kAdoptionBaseLevel = 70;
constexpr int16_t kAdoptableLevel = 50;
constexpr intptr_t kFeedingNoticeColor = 0x64FFFF;
constexpr int kNameMessage = 154;
constexpr int kMsgPetFeedingOn = 2579;
constexpr int kMsgPetFeedingOff = 2580;
constexpr int kMsgHomunFeedingOn = 3282;
constexpr int kMsgHomunFeedingOff = 3283;

uint8_t SwitchOf(int32_t value) { return (value & 0xFF) == 1 ? 1 : 0; }

void SayFeeding(uint8_t on, int onMessage, int offMessage) {
  const char* text = GetMsgString(on ? onMessage : offMessage);
  ContextWindowNotices().ManagerMessage(contextwnd::kChatLineMessage, reinterpret_cast<intptr_t>(text),
                                        kFeedingNoticeColor, 0);
}

}  // namespace

int32_t GetMaxBaseLevelForJob(const CClientContext& context, int32_t job) {
  return LimitFor(context.m_externalSettings, kBaseLimits, job);
}

int32_t GetMaxJobLevelForJob(const CClientContext& context, int32_t job) {
  return LimitFor(context.m_externalSettings, kJobLimits, job);
}

bool CanOfferAdoption(const CClientContext& context, int32_t actorId) {
  if (context.m_baseLevel < kAdoptionBaseLevel) return false;
  if (context.IsSmallBodyJob(context.GetPlayerDisplayJob())) return false;
  if (context.m_snapValue1099 == 0) return false;
  WorldActorInfo actor;
  if (!GetContextHooks().findWorldActor(actorId, actor)) return false;
  CPartyMemberRecord member;
  if (context.m_party.FindPartyMemberByName(member, actor.name).m_isValid == 0) return false;
  return actor.level <= kAdoptableLevel;
}

void CompanionState::SetPetAutoFeeding(int32_t value) {
  m_petAutoFeeding = SwitchOf(value);
  SayFeeding(m_petAutoFeeding, kMsgPetFeedingOn, kMsgPetFeedingOff);
}

void CompanionState::SetHomunSelfFeeding(int32_t value) {
  m_homunSelfFeeding = SwitchOf(value);
  SayFeeding(m_homunSelfFeeding, kMsgHomunFeedingOn, kMsgHomunFeedingOff);
}

void SetViewValue(CClientContext& context, int32_t job) {
  context.m_job = job;
  ContextWindowNotices().RefreshItemWindows();
  context.RefreshStatusWindows();
}

// The board refuses a record shorter than its 88 bytes, so a short packet shows nothing.
void ShowRankingBoard(CClientContext&, int32_t flag, std::span<const uint8_t> record) {
  GetContextHooks().showRankingBoard((flag & 0xFF) == 1, record);
}

void ChatState::ResolvePendingName(uint32_t id, const char* name) {
  if (!name || !*name) return;
  IContextWindowNotices& windows = ContextWindowNotices();
  if (!windows.IsWindowOpen(kWindowIdNewChat) || !m_pendingNameIds.contains(id)) return;
  windows.Tell(kWindowIdNewChat, kNameMessage, reinterpret_cast<intptr_t>(name));
  windows.ManagerMessage(kNameMessage, reinterpret_cast<intptr_t>(name), 0, 0);
  m_pendingNameIds.erase(id);
}
