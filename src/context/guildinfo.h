#pragma once
// The player's guild, one record for the process: its names and notice, the values the server
// reports, the members with their positions and contribution shares, the position table, the
// related guilds, the members who left, and the ids the agit menu lists. The guild packets fill it;
// the guild windows, the game mode and the companions read it.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct GuildMemberInfo {
  int32_t accountId = 0;
  int32_t charId = 0;
  std::string name;
  int32_t headStyle = 0;
  int32_t headColour = 0;
  int32_t job = 0;
  int32_t sex = 0;
  int32_t positionId = 0;
  std::string positionName;
  int32_t level = 0;
  std::string memberText;  // at most 50 bytes
  float share = 0.0f;      // percent of the guild's contribution
  int32_t contribution = 0;
  int32_t online = 0;
  int32_t lastLogin = 0;  // seconds since 1970 of the last login, 0 when not sent
};

struct GuildPositionInfo {
  int32_t positionValue1 = 0;
  int32_t positionId = 0;
  std::string name;
  int32_t rightBit0 = 0;  // bits 0, 4 and 8 of the position's right mask
  int32_t rightBit4 = 0;
  int32_t positionValue2 = 0;
  int32_t rightBit8 = 0;
};

struct GuildRelationInfo {
  static constexpr int32_t kAllied = 0;
  int32_t guildId = 0;
  int32_t relation = 0;
  std::string name;
};

struct GuildLeftMemberInfo {
  int32_t charId = 0;
  std::string name;
  std::string reason;  // why the member went, at most 40 bytes
};

class GuildInfoData {
 public:
  // infoValues1: the guild's level, member count, online member count, maximum members and average
  // member level.
  static constexpr size_t kLevel = 0;
  static constexpr size_t kMemberCount = 1;
  static constexpr size_t kOnlineCount = 2;
  static constexpr size_t kMaxMembers = 3;
  static constexpr size_t kAverageLevel = 4;
  // infoValues2: the experience, then the four guild values the guild windows read.
  static constexpr size_t kExperience = 0;
  static constexpr size_t kGuildValuesAt = 1;
  static constexpr size_t kGuildValueCount = 4;
  // infoValues3: the player's rights, bits 0 and 4 of the rights word.
  static constexpr size_t kRightBit0 = 0;
  static constexpr size_t kRightBit4 = 1;
  // The guild windows' six data pages (request 107).
  static constexpr size_t kPageCount = 6;

  // Empties the record for a player without guild, and the player's actor shows no guild; the
  // master's character id and the online count stay.
  void Reset();
  // Reset, keeping the guild's id, both infoValues3, isMaster and infoValue4.
  void ResetKeepingIdentity();

  // Members. The actor of a member who joins shows the guild; one who goes shows none.
  void AddMember(const GuildMemberInfo& member);
  // AddMember, or the listed member of the same character id replaced (a repeated join would
  // otherwise count the member's contribution twice).
  void PutMember(const GuildMemberInfo& member);
  bool RemoveMemberById(int32_t charId);
  bool RemoveMemberByName(const std::string& name);
  void SetMemberPosition(int32_t accountId, int32_t charId, int32_t positionId);
  // The 16-bit values are sign-extended.
  void UpdateMemberStatus(int32_t online, int32_t charId, int16_t sex, int16_t headStyle, int16_t headColour);
  void SetMemberOnline(int32_t accountId, int32_t online);
  void RecountOnline();
  // Every member's share of the total contribution, in percent (0 when nobody contributed), and
  // its position's name. The total is summed in 64 bits.
  void RecomputeShares();
  void UpdatePosition(const GuildPositionInfo& position);
  void SetMasterCharId(int32_t charId);
  // A character's name as it arrived: for the master, and for a member or a left member whose name
  // is still empty or the unknown-name text.
  void FillCharacterName(int32_t charId, const std::string& name);
  void AddExpelledMember(const GuildLeftMemberInfo& member);
  int32_t FindAccountIdByName(const std::string& name) const;
  GuildMemberInfo GetMemberByAccountId(int32_t accountId) const;
  const std::vector<GuildMemberInfo>& GetMemberList() const { return members; }

  // Relations.
  void RemoveRelation(int32_t guildId, int32_t relation);
  int32_t CountRelations(int32_t relation) const;
  bool IsAlliedGuild(int32_t guildId) const;

  // The agit menu's ids, each once.
  int32_t& AddMarkedId(int32_t id);
  void RemoveMarkedId(int32_t id);
  void ClearMarkedIds() { agitIds.clear(); }
  int32_t GetMarkedId(size_t index) const { return index < agitIds.size() ? agitIds[index] : 0; }
  size_t GetMarkedIdCount() const { return agitIds.size(); }

  std::string guildName;
  std::string masterName;
  std::string noticeSubject;  // at most 60 bytes, filtered
  std::string noticeText;     // at most 120 bytes, filtered
  int32_t infoValues1[5] = {};
  std::string guildText;  // the territory's name
  int32_t infoValues2[6] = {};
  int32_t selectedIndex = -1;
  int32_t guildId = 0;
  int32_t infoValues3[2] = {};
  int32_t isMaster = 0;
  int32_t infoValue4 = 0;
  // Whether each page of the guild windows (request 107) was asked for; the change packets of a
  // list wait for its page.
  int32_t pageRequested[kPageCount] = {};
  int32_t masterCharId = 0;
  std::vector<GuildPositionInfo> positions;
  std::vector<GuildMemberInfo> members;
  std::vector<GuildRelationInfo> relations;
  std::vector<GuildLeftMemberInfo> leftMembers;
  std::vector<int32_t> windowList;
  std::map<int32_t, std::string> positionNames;
  std::map<int32_t, int32_t> windowMap1;
  std::map<int32_t, int32_t> windowMap2;
  std::vector<int32_t> agitIds;
  // What the guild windows collected for the master to send: the members' new positions (three
  // values each) and the edited positions, both by key; sending empties them.
  std::map<int32_t, std::array<int32_t, 3>> pendingMemberPositions;
  std::map<int32_t, GuildPositionInfo> pendingPositionEdits;

  int32_t OnlineCount() const { return infoValues1[kOnlineCount]; }
  // The guild windows' refresh and the status windows' update.
  void RefreshWindows() const;
};

extern GuildInfoData GuildInfo;
