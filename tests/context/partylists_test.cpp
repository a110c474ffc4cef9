// The party and friend lists, the party marker on members' actors, the small lists, the counters
// and the look-alike name test.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "context/guildinfo.h"
#include "context/partyworld.h"
#include "support/context_fixture.h"
#include "support/platform_fixture.h"

namespace {

CPartyMemberRecord PartylistsMember(uint32_t accountId, const std::string& name,
                                    const std::string& map = "prt_fild01.gat") {
  CPartyMemberRecord r;
  r.m_isValid = 1;
  r.m_accountId = accountId;
  r.m_charId = accountId + 100;
  r.m_name = name;
  r.m_mapName = map;
  return r;
}

// A running world with actors for some accounts, recording what the party list does to them.
class FakePartyWorld : public IPartyWorld {
 public:
  bool IsMarkerRuleSet() override { return markerRule; }
  bool HasActor(uint32_t accountId) override { return actors.count(accountId) != 0; }
  bool ActorHasEffect(uint32_t accountId, int effectId) override { return effects.count({accountId, effectId}) != 0; }
  void LaunchEffect(uint32_t accountId, int effectId) override {
    launched.push_back({accountId, effectId});
    effects.insert({accountId, effectId});
  }
  void SendActorMessage(uint32_t accountId, int message, int value) override {
    messages.push_back({accountId, message, value});
  }

  bool markerRule = true;
  std::set<uint32_t> actors;
  std::set<std::pair<uint32_t, int>> effects;
  std::vector<std::pair<uint32_t, int>> launched;
  std::vector<std::tuple<uint32_t, int, int>> messages;
};

class PartyListsTest : public kestest::PlatformTest {
 protected:
  kestest::ScopedClientContext context;
  FakePartyWorld world;
};

struct MapNameCase {
  const char* given;
  const char* stored;
};

class PartyMapNames : public PartyListsTest, public testing::WithParamInterface<MapNameCase> {};

TEST_P(PartyMapNames, AreKeptByTheirWorldFile) {
  context->m_party.UpdatePartyMemberRecord(PartylistsMember(1, "Ann", GetParam().given));
  CPartyMemberRecord out;
  EXPECT_EQ(context->m_party.FindPartyMemberById(out, 1).m_mapName, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Names, PartyMapNames,
                         testing::Values(MapNameCase{"prt_fild01.gat", "prt_fild01.rsw"}, MapNameCase{"a.gat", "a.rsw"},
                                         MapNameCase{"b.gt", "b.gt"}, MapNameCase{"abcd", "abcd"},
                                         MapNameCase{"", ""}));

TEST_F(PartyListsTest, MembersGetTheirPositionsColourAndUpdatesKeepTheirPlace) {
  const uint32_t expected[] = {0xFF0A3278, 0xFF007878, 0xFF000000, 0xFF780000, 0xFF007800};
  for (uint32_t i = 0; i < 5; ++i)
    context->m_party.UpdatePartyMemberRecord(PartylistsMember(i + 1, "M" + std::to_string(i)));
  CPartyMemberRecord out;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(context->m_party.GetPartyMemberAt(out, i).m_listColor, expected[i]) << i;
  for (uint32_t i = 5; i < 17; ++i)
    context->m_party.UpdatePartyMemberRecord(PartylistsMember(i + 1, "M" + std::to_string(i)));
  EXPECT_EQ(context->m_party.GetPartyMemberAt(out, 15).m_listColor, 0xFF780000u);
  EXPECT_EQ(context->m_party.GetPartyMemberAt(out, 16).m_listColor, 0xFF323232u);

  CPartyMemberRecord update = PartylistsMember(99, "M2", "moved.gat");
  update.m_isOffline = 1;
  context->m_party.UpdatePartyMemberRecord(update);
  EXPECT_EQ(context->m_party.GetPartyMemberCount(), 17);
  EXPECT_EQ(context->m_party.FindPartyMemberByName(out, "M2").m_accountId, 99u);
  EXPECT_EQ(out.m_mapName, "moved.rsw");
  EXPECT_EQ(out.m_listColor, 0xFF000000u);
  EXPECT_EQ(context->m_party.CountOnlinePartyMembers(), 16);
  EXPECT_EQ(context->m_party.FindPartyMemberIdByName("M4"), 5u);
  EXPECT_EQ(context->m_party.FindPartyMemberIdByName("nobody"), 0u);
  EXPECT_EQ(context->m_party.FindPartyMemberById(out, 1234).m_isValid, 0);
  EXPECT_TRUE(out.m_name.empty());
}

TEST_F(PartyListsTest, SettersChangeTheFirstMemberOfTheAccount) {
  context->m_party.UpdatePartyMemberRecord(PartylistsMember(7, "Ann"));
  context->m_party.SetPartyMemberValue(7, 55);
  context->m_party.SetPartyMemberPair(7, 3, 4);
  context->m_party.SetPartyMemberState(7, 1);
  context->m_party.SetPartyMemberValue(8, 99);
  CPartyMemberRecord out;
  context->m_party.FindPartyMemberById(out, 7);
  EXPECT_EQ(out.m_value, 55);
  EXPECT_EQ(out.m_pairA, 3);
  EXPECT_EQ(out.m_pairB, 4);
  EXPECT_EQ(out.m_role, 1);
}

TEST_F(PartyListsTest, ANewMemberOnAMarkedMapGetsTheMarkerOnce) {
  context->m_party.SetPartyWorld(&world);
  world.actors = {1, 2, 3};
  world.effects.insert({3, 160});
  context->m_party.UpdatePartyMemberRecord(PartylistsMember(1, "A"));
  context->m_party.UpdatePartyMemberRecord(PartylistsMember(1, "A"));  // an update launches nothing
  context->m_party.UpdatePartyMemberRecord(PartylistsMember(3, "C"));  // already marked
  context->m_party.UpdatePartyMemberRecord(PartylistsMember(4, "D"));  // no actor
  world.markerRule = false;
  context->m_party.UpdatePartyMemberRecord(PartylistsMember(2, "B"));
  EXPECT_EQ(world.launched, (std::vector<std::pair<uint32_t, int>>{{1, 160}}));
}

TEST_F(PartyListsTest, RemovingAMemberTakesItsMarkerOffOnlyWhileTheGameRuns) {
  context->m_party.UpdatePartyMemberRecord(PartylistsMember(1, "A"));
  context->m_party.UpdatePartyMemberRecord(PartylistsMember(2, "B"));
  context->m_party.RemovePartyMemberByName("A");
  EXPECT_EQ(context->m_party.GetPartyMemberCount(), 2) << "without a running game mode nothing changes";

  context->m_party.SetPartyWorld(&world);
  world.effects = {{1, 160}};
  context->m_party.RemovePartyMemberByName("A");
  EXPECT_EQ(context->m_party.GetPartyMemberCount(), 1);
  EXPECT_EQ(world.messages, (std::vector<std::tuple<uint32_t, int, int>>{{1, 109, 160}}));

  world.effects = {{2, 160}};
  context->m_party.m_partyName = "Band";
  context->m_party.m_partyValue = 3;
  context->m_party.ClearPartyList();
  EXPECT_EQ(context->m_party.GetPartyMemberCount(), 0);
  EXPECT_TRUE(context->m_party.m_partyName.empty());
  EXPECT_EQ(context->m_party.m_partyValue, 0);
  EXPECT_EQ(world.messages.size(), 2u);
}

TEST_F(PartyListsTest, AFriendsUpdateReplacesItsEntry) {
  CPartyMemberRecord first = PartylistsMember(1, "Ann");
  context->SetFriendEntry(first);
  context->SetFriendEntry(PartylistsMember(2, "Bob"));
  CPartyMemberRecord update = first;
  update.m_name = "Anna";
  update.m_isOffline = 1;
  context->SetFriendEntry(update);
  ASSERT_EQ(context->GetFriendCount(), 2);
  CPartyMemberRecord out;
  EXPECT_EQ(context->GetFriendAt(out, 0).m_name, "Anna");
  EXPECT_EQ(out.m_listColor, 0xFF0A3278u);
  EXPECT_EQ(context->GetFriendAt(out, 1).m_listColor, 0xFF007878u);
  EXPECT_TRUE(context->IsFriendName("Bob"));
  EXPECT_FALSE(context->IsFriendName("Ann"));
  EXPECT_TRUE(context->IsFriendNameLike("Boh"));
  EXPECT_EQ(context->RemoveFriendById(first.m_charId), 1);
  EXPECT_EQ(context->RemoveFriendById(first.m_charId), 0);
  EXPECT_EQ(context->GetFriendAt(out, 5).m_isValid, 0);
}

struct LookAlikeCase {
  const char* a;
  const char* b;
  int32_t result;
};

class LookAlikeNames : public testing::TestWithParam<LookAlikeCase> {};

TEST_P(LookAlikeNames, Compare) {
  EXPECT_EQ(CClientContext::CompareLookAlikeNames(GetParam().a, GetParam().b), GetParam().result)
      << GetParam().a << " / " << GetParam().b;
}

INSTANTIATE_TEST_SUITE_P(Names, LookAlikeNames,
                         testing::Values(LookAlikeCase{"WiIIow", "Willow", 0},    // I and l swapped, same length
                                         LookAlikeCase{"xxWillow", "Willow", 0},  // two characters put in front
                                         LookAlikeCase{"xWillow", "Willow", 0},   // one character in front
                                         LookAlikeCase{"Bob", "Bobxyz", 1},       // the second three longer, unlike
                                         LookAlikeCase{"Willow", "", 1},          // nothing to look like
                                         LookAlikeCase{"Willow", "Wlllow", 0},    // one letter off
                                         LookAlikeCase{"Willow", "Wxxxow", 1},    // three letters off
                                         LookAlikeCase{"Wilxlowman", "Willowman", 0},  // one character slipped in
                                         LookAlikeCase{"Abcdefgh", "Bcdefghz", 1}));   // shifted the other way

TEST_F(PartyListsTest, SmallListsAndSlots) {
  context->m_party.m_miniPartyList = {{1, 10, 100}, {1, 11, 110}};
  MiniPartyEntry entry;
  EXPECT_EQ(context->m_party.FindMiniPartyInfo(entry, 11).value, 110);
  entry.flag = 5;
  EXPECT_EQ(context->m_party.FindMiniPartyInfo(entry, 12).flag, 0);
  EXPECT_TRUE(context->m_party.HasMiniPartyEntries());
  // Adding keeps a member's existing entry; setting changes the first one; removing takes all.
  context->m_party.AddMiniPartyEntry(11, 999);
  context->m_party.AddMiniPartyEntry(12, 120);
  context->m_party.SetMiniPartyValue(10, 7);
  context->m_party.SetMiniPartyValue(13, 7);
  context->m_party.m_miniPartyList.push_back({1, 10, 8});
  ASSERT_EQ(context->m_party.m_miniPartyList.size(), 4u);
  EXPECT_EQ(context->m_party.FindMiniPartyInfo(entry, 11).value, 110);
  EXPECT_EQ(context->m_party.m_miniPartyList[0].value, 7);
  EXPECT_EQ(context->m_party.m_miniPartyList[2].flag, 1);
  context->m_party.RemoveMiniPartyEntry(10);
  EXPECT_EQ(context->m_party.m_miniPartyList.size(), 2u);
  context->m_party.ClearMiniPartyList();
  EXPECT_FALSE(context->m_party.HasMiniPartyEntries());

  context->AddAuxId(4);
  context->AddAuxId(5);
  context->AddAuxId(4);
  context->RemoveAuxId(4);
  EXPECT_EQ(context->m_auxIdList, (std::vector<int32_t>{5, 4}));
  EXPECT_TRUE(context->IsIdInAuxIdList(5));
  context->ClearAuxIdList();
  EXPECT_FALSE(context->IsIdInAuxIdList(5));

  context->ResetNameSlots();
  EXPECT_EQ(context->GetStringArrayText(8), "nothing");
  EXPECT_EQ(context->GetStringArrayText(9), "");
  EXPECT_EQ(context->GetStringArrayText(36), "") << "outside the slots";

  std::fill(std::begin(context->m_guildInfoValues), std::end(context->m_guildInfoValues), 3);
  context->ClearGuildInfoFields();
  EXPECT_EQ(context->m_guildInfoValues[5], 0);
}

TEST_F(PartyListsTest, KeyedEntriesUpdateTheirLevelsAndKeepTheRest) {
  SkillInfoRecord record;
  record.id = 4;
  record.known = 1;
  record.type = 2;
  record.level = 1;
  EXPECT_TRUE(context->UpsertKeyedEntry(record));
  SkillInfoRecord update;
  update.id = 4;
  update.level = 5;
  update.spCost = 9;
  update.type = 7;
  EXPECT_FALSE(context->UpsertKeyedEntry(update));
  SkillInfoRecord out;
  context->FindKeyedEntry(out, 4);
  EXPECT_EQ(out.level, 5);
  EXPECT_EQ(out.spCost, 9);
  EXPECT_EQ(out.type, 2);
  EXPECT_EQ(out.known, 1);
  EXPECT_EQ(context->FindKeyedEntry(out, 5).known, 0);
  EXPECT_EQ(out.name, "Unknown-Skill");
}

TEST_F(PartyListsTest, CountersNoteRaisesOfTreeSkillsAndFlushRemovals) {
  SkillInfoRecord onPage;
  onPage.id = 7;
  onPage.level = 2;
  context->m_skills.m_skillTreeLists[1].push_back(onPage);
  SkillInfoRecord raise = onPage;
  raise.level = 0;
  context->m_skills.NoteCounterRaise(raise);
  EXPECT_TRUE(context->m_skills.m_counterRaiseMap.empty()) << "a new level of 0 notes nothing";
  raise.level = 4;
  context->m_skills.NoteCounterRaise(raise);
  EXPECT_EQ(context->m_skills.m_counterRaiseMap.at(7), (std::pair<int32_t, int32_t>{2, 4}));
  EXPECT_EQ(context->m_skills.m_counterRaisedIds.at(7), 1);
  raise.level = 1;
  raise.id = 8;
  context->m_skills.NoteCounterRaise(raise);
  EXPECT_EQ(context->m_skills.m_counterRaiseMap.count(8), 0u) << "not on a page";

  context->m_skills.m_counterRaisedIds[9] = 1;
  context->m_skills.m_counterRemovals = {7, 9};
  context->m_skills.FlushCounterRemovals();
  EXPECT_TRUE(context->m_skills.m_counterRaiseMap.empty());
  EXPECT_EQ(context->m_skills.m_counterRaisedIds.count(7), 0u);
  EXPECT_EQ(context->m_skills.m_counterRaisedIds.count(9), 1u) << "an id the raise map lacks stays";
  EXPECT_TRUE(context->m_skills.m_counterRemovals.empty());
  context->m_skills.RemoveCounterRaisedId(9);
  EXPECT_TRUE(context->m_skills.m_counterRaisedIds.empty());
}

// The guild's members by exact name (the master too), by a look-alike name, by account and by
// character id; nobody by an empty name or id 0.
struct GuildMemberCase {
  std::string name;
  int32_t id;
  bool exactName, likeName, account, character;
};

TEST_F(PartyListsTest, GuildMembersAreFoundByNameAndId) {
  GuildMemberInfo member;
  member.accountId = 2000050;
  member.charId = 150001;
  member.name = "Willow";
  GuildInfo.AddMember(member);
  GuildMemberInfo unnamed;
  unnamed.accountId = 2000051;
  GuildInfo.AddMember(unnamed);
  GuildInfo.masterName = "Rowan";
  const GuildMemberCase cases[] = {
      {"Willow", 2000050, true, true, true, false}, {"WiIIow", 150001, false, true, false, true},
      {"Rowan", 2000051, true, false, true, false}, {"Stranger", 7, false, false, false, false},
      {"", 0, false, false, false, false},
  };
  for (const GuildMemberCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(context->IsNameInSharedList(c.name), c.exactName);
    EXPECT_EQ(context->IsNameInGuildMemberCopy(c.name), c.likeName);
    EXPECT_EQ(context->IsIdInSharedList(c.id), c.account);
    EXPECT_EQ(context->IsIdInGuildMemberCopy(c.id), c.character);
  }
}

}  // namespace
