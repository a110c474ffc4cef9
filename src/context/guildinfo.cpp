// The player's guild record and its operations.
#include "context/guildinfo.h"

#include <algorithm>
#include <iterator>

#include "context/contexthooks.h"
#include "context/loginvalues.h"
#include "context/windownotices.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "ui/windowids.h"

GuildInfoData GuildInfo;

namespace {

int32_t OwnCharacterId() {
  const LoginContextValues* context = ContextLogin();
  return context ? static_cast<int32_t>(context->charId) : 0;
}

// A name not known yet: empty, or the text shown in its place.
bool IsNameUnknown(const std::string& name) {
  const char* placeholder = GetMsgString(kMsgUnknownName);
  return name.empty() || (placeholder && name == placeholder);
}

}  // namespace

void GuildInfoData::Reset() {
  guildId = 0;
  GetContextHooks().setPlayerGuildId(0);
  infoValues3[0] = infoValues3[1] = 0;
  isMaster = 0;
  infoValue4 = 0;
  selectedIndex = -1;
  std::fill(std::begin(pageRequested), std::end(pageRequested), 0);
  guildName.clear();
  masterName.clear();
  noticeSubject.clear();
  noticeText.clear();
  guildText.clear();
  for (size_t i = 0; i < std::size(infoValues1); ++i) {
    if (i != kOnlineCount) infoValues1[i] = 0;
  }
  std::fill(std::begin(infoValues2), std::end(infoValues2), 0);
  positions.clear();
  members.clear();
  relations.clear();
  leftMembers.clear();
  windowList.clear();
  positionNames.clear();
  windowMap1.clear();
  windowMap2.clear();
  agitIds.clear();
  pendingMemberPositions.clear();
  pendingPositionEdits.clear();
}

void GuildInfoData::ResetKeepingIdentity() {
  const int32_t keptId = guildId;
  const int32_t kept3[2] = {infoValues3[0], infoValues3[1]};
  const int32_t keptMaster = isMaster;
  const int32_t kept4 = infoValue4;
  Reset();
  guildId = keptId;
  infoValues3[0] = kept3[0];
  infoValues3[1] = kept3[1];
  isMaster = keptMaster;
  infoValue4 = kept4;
}

void GuildInfoData::RefreshWindows() const { ContextWindowNotices().RefreshStatusWindows(); }

void GuildInfoData::AddMember(const GuildMemberInfo& member) {
  members.push_back(member);
  GetContextHooks().setCharacterGuildId(member.charId, guildId);
}

void GuildInfoData::PutMember(const GuildMemberInfo& member) {
  auto it =
      std::find_if(members.begin(), members.end(), [&](const GuildMemberInfo& m) { return m.charId == member.charId; });
  if (it == members.end()) {
    AddMember(member);
    return;
  }
  *it = member;
  GetContextHooks().setCharacterGuildId(member.charId, guildId);
}

bool GuildInfoData::RemoveMemberById(int32_t charId) {
  auto it = std::find_if(members.begin(), members.end(), [&](const GuildMemberInfo& m) { return m.charId == charId; });
  if (it == members.end()) return false;
  GetContextHooks().setCharacterGuildId(charId, 0);
  members.erase(it);
  RefreshWindows();
  return true;
}

bool GuildInfoData::RemoveMemberByName(const std::string& name) {
  auto it = std::find_if(members.begin(), members.end(), [&](const GuildMemberInfo& m) { return m.name == name; });
  if (it == members.end()) return false;
  members.erase(it);
  RefreshWindows();
  return true;
}

void GuildInfoData::SetMemberPosition(int32_t accountId, int32_t charId, int32_t positionId) {
  for (GuildMemberInfo& member : members) {
    if (member.accountId == accountId && member.charId == charId) {
      member.positionId = positionId;
      member.positionName = positionNames[positionId];
      return;
    }
  }
}

void GuildInfoData::UpdateMemberStatus(int32_t online, int32_t charId, int16_t sex, int16_t headStyle,
                                       int16_t headColour) {
  for (GuildMemberInfo& member : members) {
    if (member.charId != charId) continue;
    member.sex = sex;
    member.headStyle = headStyle;
    member.headColour = headColour;
    member.online = online;
    break;
  }
  RecountOnline();
  RefreshWindows();
}

void GuildInfoData::SetMemberOnline(int32_t accountId, int32_t online) {
  for (GuildMemberInfo& member : members) {
    if (member.accountId == accountId) {
      member.online = online;
      break;
    }
  }
  RecountOnline();
  RefreshWindows();
}

void GuildInfoData::RecountOnline() {
  infoValues1[kOnlineCount] = static_cast<int32_t>(
      std::count_if(members.begin(), members.end(), [](const GuildMemberInfo& m) { return m.online != 0; }));
}

void GuildInfoData::RecomputeShares() {
  int64_t total = 0;
  for (const GuildMemberInfo& member : members) total += member.contribution;
  for (GuildMemberInfo& member : members) {
    member.share = total == 0 ? 0.0f : static_cast<float>(member.contribution * 100.0 / static_cast<double>(total));
    member.positionName = positionNames[member.positionId];
  }
}

void GuildInfoData::UpdatePosition(const GuildPositionInfo& position) {
  for (GuildPositionInfo& entry : positions) {
    if (entry.positionId == position.positionId) {
      entry = position;
      return;
    }
  }
}

void GuildInfoData::SetMasterCharId(int32_t charId) {
  masterCharId = charId;
  isMaster = charId == OwnCharacterId() ? 1 : 0;
}

void GuildInfoData::FillCharacterName(int32_t charId, const std::string& name) {
  if (charId == masterCharId) masterName = name;
  for (GuildMemberInfo& member : members) {
    if (member.charId != charId) continue;
    if (IsNameUnknown(member.name)) member.name = name;
    break;
  }
  for (GuildLeftMemberInfo& member : leftMembers) {
    if (member.charId != charId) continue;
    if (IsNameUnknown(member.name)) member.name = name;
    break;
  }
  ContextWindowNotices().RedrawWindow(kWindowIdGuildMemberManage);
}

void GuildInfoData::AddExpelledMember(const GuildLeftMemberInfo& member) {
  leftMembers.push_back(member);
  RefreshWindows();
}

int32_t GuildInfoData::FindAccountIdByName(const std::string& name) const {
  for (const GuildMemberInfo& member : members) {
    if (member.name == name) return member.accountId;
  }
  return -1;
}

GuildMemberInfo GuildInfoData::GetMemberByAccountId(int32_t accountId) const {
  for (const GuildMemberInfo& member : members) {
    if (member.accountId == accountId) return member;
  }
  return GuildMemberInfo();
}

void GuildInfoData::RemoveRelation(int32_t id, int32_t relation) {
  auto it = std::find_if(relations.begin(), relations.end(),
                         [&](const GuildRelationInfo& r) { return r.guildId == id && r.relation == relation; });
  if (it != relations.end()) relations.erase(it);
  RefreshWindows();
}

int32_t GuildInfoData::CountRelations(int32_t relation) const {
  return static_cast<int32_t>(std::count_if(relations.begin(), relations.end(),
                                            [&](const GuildRelationInfo& r) { return r.relation == relation; }));
}

bool GuildInfoData::IsAlliedGuild(int32_t id) const {
  return std::any_of(relations.begin(), relations.end(), [&](const GuildRelationInfo& r) {
    return r.guildId == id && r.relation == GuildRelationInfo::kAllied;
  });
}

int32_t& GuildInfoData::AddMarkedId(int32_t id) {
  auto it = std::find(agitIds.begin(), agitIds.end(), id);
  if (it != agitIds.end()) return *it;
  agitIds.push_back(id);
  return agitIds.back();
}

void GuildInfoData::RemoveMarkedId(int32_t id) {
  auto it = std::find(agitIds.begin(), agitIds.end(), id);
  if (it != agitIds.end()) agitIds.erase(it);
}
