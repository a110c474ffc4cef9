// The party list as the party packets give it: a whole party at once, or news of one member with
// its mini-map mark. The party name passes the word filter before it is kept.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "context/partymemberrecord.h"
#include "context/partyqueries.h"
#include "context/partystate.h"
#include "context/playerstate.h"
#include "context/requestvalues.h"
#include "context/socialextras.h"
#include "core/shell/gamerequestids.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/minimapmarks.h"
#include "modes/game/partymembers.h"
#include "platform/log.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/uiwindowmgr.h"

namespace {

constexpr int32_t kPartyLeaderRole = 0;
constexpr int32_t kPartyMemberOffline = 1;
constexpr size_t kMapExtensionChars = 3;  // "gat", "rsw"
constexpr size_t kShortestStemmedName = 5;

void KeepPartyName(PartyState& context, std::string_view partyName) {
  std::string name(partyName);
  const CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter();
  if (filter && filter->HasForbiddenWord(name.c_str())) filter->Filter(name);
  context.m_partyName = name;
}

CPartyMemberRecord PartyRecordOf(const PartyMemberEntry& member) {
  CPartyMemberRecord record;
  record.m_isValid = 1;
  record.m_accountId = member.accountId;
  record.m_charId = member.characterId;
  record.m_name = member.name;
  record.m_mapName = member.mapName;
  record.m_role = member.role;
  record.m_isOffline = member.offline;
  return record;
}

void KeepPartyMember(PartyState& context, const PartyMemberEntry& member) {
  SocialExtras.m_partyMemberDetails[member.accountId] = PartyMemberDetail{member.job, member.level};
  context.UpdatePartyMemberRecord(PartyRecordOf(member));
}

std::string_view MapStemOf(const std::string& name) {
  std::string_view stem(name);
  if (stem.size() >= kShortestStemmedName) stem.remove_suffix(kMapExtensionChars);
  return stem;
}

void TracePartyList(const PartyState& context) {
  std::string leader;
  for (const CPartyMemberRecord& member : context.m_partyList) {
    if (member.m_role == kPartyLeaderRole) {
      leader = member.m_name;
      break;
    }
  }
  plat::LogTrace("game: party %s, %zu members, leader %s", context.m_partyName.c_str(), context.m_partyList.size(),
                 leader.c_str());
}

}  // namespace

bool SameMapStem(const std::string& a, const std::string& b) { return MapStemOf(a) == MapStemOf(b); }

void RebuildPartyList(CGameMode&, std::string_view partyName, std::span<const PartyMemberEntry> entries) {
  PartyState* context = ContextParty();
  if (!context) return;
  context->ClearPartyList();
  SocialExtras.m_partyMemberDetails.clear();
  KeepPartyName(*context, partyName);
  for (const PartyMemberEntry& member : entries) {
    if (member.accountId == ContextPlayer()->m_accountId && member.role == kPartyLeaderRole) {
      RequestValues.m_isPartyLeader = 1;
    }
    KeepPartyMember(*context, member);
  }
  ContextLoadMiniPartyInfo();
  if (UIWindowMgr* windows = InstanceUIWindowMgr()) windows->CreateMiniPartyWindows();
  ContextRefreshPartyWindows();
  TracePartyList(*context);
}

void AddPartyMember(CGameMode& mode, const PartyMemberEntry& member, std::string_view partyName, uint8_t option1,
                    uint8_t option2) {
  PartyState* context = ContextParty();
  if (!context) return;
  KeepPartyName(*context, partyName);
  if (member.accountId == ContextPlayer()->m_accountId) {
    if (member.role == kPartyLeaderRole) RequestValues.m_isPartyLeader = 1;
  } else if (member.offline == kPartyMemberOffline || !SameMapStem(member.mapName, GameModeSceneName(mode))) {
    // Offline or on another map: its mini-map marker goes.
    SendGameModeMsg(mode, kReqClearPartyMark, static_cast<intptr_t>(member.accountId), 0, 0, 0);
    SetActorMarked(mode, member.accountId, 0);
  } else {
    SetActorMarked(mode, member.accountId, 1);
  }
  context->m_partyOption2 = option1 ? 1 : 0;
  context->m_partyOption3 = option2 ? 1 : 0;
  KeepPartyMember(*context, member);
  ContextRefreshPartyWindows();
  // An offline member has no actor, so this marks only a member on the map.
  SetActorMarked(mode, member.accountId, 1);
}
