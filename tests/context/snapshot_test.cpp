// Replay snapshot chunks: what a recording's start writes of the context and playback applies back.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "context/snapshotchunk.h"
#include "context/snapshotchunks.h"
#include "core/lebytes.h"
#include "data/renewquestmgr.h"
#include "support/context_fakes.h"
#include "support/context_fixture.h"
#include "support/platform_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

CItemRecord SnapshotItem(int32_t index, int32_t number, const char* name = "") {
  CItemRecord item;
  item.m_index = index;
  item.m_itemNumber = std::to_string(number);
  item.m_count = index + 1;
  item.m_name = name;
  return item;
}

CPartyMemberRecord SnapshotMember(uint32_t account, const char* name, const char* map) {
  CPartyMemberRecord record;
  record.m_isValid = 1;
  record.m_accountId = account;
  record.m_charId = account + 1000;
  record.m_name = name;
  record.m_mapName = map;
  record.m_role = 1;
  record.m_listColor = 0xFF00FF00u;
  return record;
}

// Every member a chunk carries gets a value of its own.
void Fill(CClientContext& c) {
  int32_t next = 100;
  for (int32_t& v : c.m_snap.m_playerValues) v = next++;
  for (int32_t& v : c.m_snap.m_guildValues) v = next++;
  for (int32_t& v : c.m_snap.m_homunValues) v = next++;
  for (int32_t& v : c.m_snap.m_mercValues) v = next++;
  for (int32_t& v : c.m_snap.m_petValues) v = next++;
  for (int32_t& v : c.m_snap.m_unit4Values) v = next++;
  for (int32_t& v : c.m_snap.m_dungeonValues) v = next++;
  for (int32_t& v : c.m_guildInfoValues) v = next++;
  for (auto& block : c.m_snap.m_blocks) std::memset(block, next++ & 0x7F, sizeof(block));
  for (size_t i = 0; i < sizeof(c.m_snap.m_shortcutRecords); ++i) c.m_snap.m_shortcutRecords[i] = uint8_t(i + 1);
  for (size_t i = 0; i < sizeof(c.m_snap.m_shortcutTail); ++i) c.m_snap.m_shortcutTail[i] = uint8_t(200 + i);
  c.m_snapValue1010 = 900001;
  c.m_snapValue1013 = 2.5f;
  c.m_job = 4008;
  c.m_snap.m_snapValue1015 = 0x1122334455667788;
  c.m_snap.m_snapValue1018 = -7;
  c.m_snap.m_snapValue1061 = 1LL << 40;
  c.m_baseLevel = 99;
  c.m_statusVar55 = 55;
  c.m_ammoInventoryIndex = 12;
  c.m_money = 1000000;
  c.m_isMonsterSnap = 1;
  c.m_clockBase = 0xCAFEBABE;
  c.m_headStyle = 17;
  c.m_bodyPalette = 3;
  c.m_headPalette = 4;
  c.m_optionWord = 0x20;
  c.m_robe = 9;
  std::memset(c.m_snap.m_snapValue1081, 0x5A, sizeof(c.m_snap.m_snapValue1081));
  c.m_snap.m_snapValue1082 = 0xE1;
  c.m_snap.m_snapValue1085 = 0xE2;
  c.m_snap.m_snapValue1097 = "kept text";
  c.m_snap.m_snapValue1098 = 1;
  c.m_hp = 4321;
  c.m_maxHp = 5000;
  c.m_snap.m_sp = 210;
  c.m_snap.m_maxSp = 300;
  c.m_chatBans.m_lastBanQueryAccountId = 2000123;
  c.m_snap.m_serverName = "Valkyrie";
  c.m_snap.m_snapValue4010 = 1;
  c.m_snap.m_snapValue4011 = 4011;
  c.m_snap.m_snapValue4012 = 4012;
  c.m_snap.m_snapValue4013 = "party string";
  c.m_party.m_partyName = "Lunch";
  c.m_party.m_partyList = {SnapshotMember(11, "Ayla", "prontera.rsw"), SnapshotMember(12, "Bren", "geffen.rsw")};
  c.m_friendList = {SnapshotMember(21, "Cato", "payon.rsw")};
  c.m_myExchangeAmount = 70;
  c.m_partnerExchangeAmount = 80;
  c.m_inventoryList.Append(SnapshotItem(2, 501, "Red Potion"));
  c.m_inventoryList.Append(SnapshotItem(3, 1201));
  c.m_storageList.Append(SnapshotItem(4, 909));
  c.m_vendorPurchaseCopy.Append(SnapshotItem(5, 512));
  c.m_equipSlots[0] = SnapshotItem(6, 2301);
  c.m_partnerExchangeSlots[9] = SnapshotItem(7, 2302);
  c.m_homunId = 7001;
  c.m_homunName = "Lif";
  c.m_mercId = 7002;
  c.m_mercName = "Archer";
  c.m_petId = 7003;
  c.m_petName = "Poring";
  c.m_companionId4 = 7004;
  c.m_snap.m_snapValue5515 = "Sealed Shrine";
  c.m_snap.DungeonValue(5510) = 2;
}

// Every chunk of a context, by chunk number.
std::map<int, Bytes> BuildAll(const CClientContext& c) {
  return {{3, BuildSnapshot3(c)},   {4, BuildSnapshot4(c)},  {6, BuildSnapshot6(c)},   {7, BuildSnapshot7(c)},
          {8, BuildSnapshot8(c)},   {9, BuildSnapshot9(c)},  {10, BuildSnapshot10(c)}, {11, BuildSnapshot11(c)},
          {12, BuildSnapshot12(c)}, {13, BuildSnapshot13(c)}};
}

int32_t Apply(CClientContext& c, int chunk, std::span<const uint8_t> bytes) {
  static const std::map<int, int32_t (*)(CClientContext&, std::span<const uint8_t>)> appliers = {
      {3, &ApplySnapshot3},   {4, &ApplySnapshot4},  {6, &ApplySnapshot6},   {7, &ApplySnapshot7},
      {8, &ApplySnapshot8},   {9, &ApplySnapshot9},  {10, &ApplySnapshot10}, {11, &ApplySnapshot11},
      {12, &ApplySnapshot12}, {13, &ApplySnapshot13}};
  return appliers.at(chunk)(c, bytes);
}

constexpr int kPlaybackOrder[] = {3, 6, 4, 8, 9, 7, 10, 11, 12, 13};

Bytes Record(uint16_t tag, const Bytes& data) {
  Bytes out;
  LEWriter w(out);
  w.U16(tag);
  w.U32(static_cast<uint32_t>(data.size()));
  w.Bytes(data.data(), data.size());
  return out;
}

Bytes Chunk(uint16_t open, std::initializer_list<Bytes> records, bool close = true) {
  Bytes out = Record(open, {});
  for (const Bytes& r : records) out.insert(out.end(), r.begin(), r.end());
  if (close) {
    const Bytes end = Record(static_cast<uint16_t>(open + 1), {});
    out.insert(out.end(), end.begin(), end.end());
  }
  return out;
}

class Snapshot : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    if (!InstanceCRenewQuestMgr()) {
      ASSERT_TRUE(CRenewQuestMgr::CreateInstance());
      madeQuests = true;
    }
  }
  void TearDown() override {
    if (madeQuests) CRenewQuestMgr::DestroyInstance();
    PlatformTest::TearDown();
  }
  bool madeQuests = false;
  kestest::WindowNoticeSpy spy;
};

TEST_F(Snapshot, EveryChunkOfAFilledContextGivesAFreshOneEqualMembers) {
  std::map<int, Bytes> recorded;
  {
    kestest::ScopedClientContext filled;
    Fill(*filled);
    QuestInfoRecord quest;
    quest.endYear = 2027;
    InstanceCRenewQuestMgr()->QuestFor(4711) = quest;
    recorded = BuildAll(*filled);
  }
  InstanceCRenewQuestMgr()->ClearOngoingQuests();
  InstanceCRenewQuestMgr()->QuestFor(99);  // the chunk replaces the ongoing table
  kestest::ScopedClientContext fresh;
  for (int chunk : kPlaybackOrder) Apply(*fresh, chunk, recorded[chunk]);
  EXPECT_EQ(BuildAll(*fresh), recorded);
  EXPECT_EQ(fresh->m_job, 4008);
  EXPECT_EQ(fresh->m_snapValue1013, 2.5f);
  EXPECT_EQ(fresh->m_snap.m_snapValue1015, 0x1122334455667788);
  EXPECT_EQ(fresh->m_snap.m_serverName, "Valkyrie");
  EXPECT_EQ(fresh->m_homunName, "Lif");
  EXPECT_TRUE(fresh->IsOwnHomunId(7001));
  for (int32_t id : {7001, 7002, 7003, 7004}) EXPECT_TRUE(fresh->IsOwnUnitId(id)) << id;
  ASSERT_EQ(fresh->m_party.m_partyList.size(), 2u);
  EXPECT_EQ(fresh->m_party.m_partyList[1].m_accountId, 12u);
  EXPECT_EQ(fresh->m_party.m_partyList[1].m_name, "Bren");
  EXPECT_EQ(fresh->m_party.m_partyList[1].m_mapName, "geffen.rsw");
  EXPECT_EQ(fresh->GetInventoryCount(), 2);
  EXPECT_EQ(fresh->m_partnerExchangeSlots[9].m_index, 7);
  const auto& quests = InstanceCRenewQuestMgr()->GetQuests();
  ASSERT_EQ(quests.size(), 1u);
  EXPECT_EQ(quests.begin()->first, 4711u);
  EXPECT_EQ(quests.begin()->second.endYear, 2027);
  EXPECT_EQ(spy.itemRefreshes, 1);       // chunk 4's
  EXPECT_TRUE(spy.madeWindows.empty());  // 5510 was 2
}

TEST_F(Snapshot, FixedSizesOfChunksThreeAndFour) {
  kestest::ScopedClientContext context;
  EXPECT_EQ(BuildSnapshot3(*context).size(), 941u);
  EXPECT_EQ(BuildSnapshot4(*context).size(), 518u);
  EXPECT_TRUE(BuildSnapshot11(*context).empty());
  EXPECT_EQ(ApplySnapshot11(*context, Bytes{1, 2, 3}), 0);
}

TEST_F(Snapshot, AWrongOpeningTagOrAnEmptyChunkChangesNothing) {
  std::map<int, Bytes> recorded;
  {
    kestest::ScopedClientContext filled;
    Fill(*filled);
    filled->m_snap.DungeonValue(5510) = 1;
    recorded = BuildAll(*filled);
  }
  kestest::ScopedClientContext fresh;
  const std::map<int, Bytes> before = BuildAll(*fresh);
  for (int chunk : {3, 4, 6, 7, 8, 9, 10, 12, 13}) {
    Bytes wrong = recorded[chunk];
    wrong[0] ^= 0x40;
    EXPECT_EQ(Apply(*fresh, chunk, wrong), -1) << chunk;
    EXPECT_EQ(Apply(*fresh, chunk, Bytes{}), -1) << chunk;
  }
  EXPECT_EQ(BuildAll(*fresh), before);
  EXPECT_EQ(spy.itemRefreshes, 0);
  EXPECT_TRUE(spy.madeWindows.empty());
}

TEST_F(Snapshot, ClosingStepsRunAlsoWithoutAClosingRecord) {
  kestest::ScopedClientContext context;
  const int32_t before = context->m_hp;
  EXPECT_EQ(ApplySnapshot4(*context, Chunk(2000, {}, false)), 6);
  EXPECT_EQ(context->m_hp, before);
  EXPECT_EQ(spy.itemRefreshes, 1);
  // 5510 at 1 shows the memorial-dungeon window, the chunk cut short after it.
  Bytes one(4, 0);
  one[0] = 1;
  ApplySnapshot10(*context, Chunk(5500, {Record(5510, one)}, false));
  EXPECT_EQ(spy.madeWindows, std::vector<int>{137});
}

TEST_F(Snapshot, RecordsLongerOrShorterThanTheirMember) {
  kestest::ScopedClientContext context;
  std::memset(context->m_snap.m_blocks[0], 0xAA, 48);
  context->m_hp = 0x11223344;
  context->m_mercName = "Lancer";
  ApplySnapshot4(
      *context, Chunk(2000, {Record(2024, Bytes(10, 0x01)), Record(2029, Bytes(60, 0x02)), Record(2030, Bytes{0x05})}));
  for (int i = 0; i < 48; ++i) EXPECT_EQ(context->m_snap.m_blocks[0][i], i < 10 ? 0x01 : 0xAA) << i;
  EXPECT_EQ(context->m_hp, 0x02020202);
  EXPECT_EQ(context->m_snap.m_blocks[1][0], 0);  // nothing written past the member before it
  // The text records go through their buffers: at most 259 characters, cut at a NUL.
  Bytes longName(300, 'x');
  Bytes withNul = {'a', 'b', 0, 'c'};
  ApplySnapshot7(*context, Chunk(4000, {Record(4013, longName), Record(4014, withNul)}));
  EXPECT_EQ(context->m_snap.m_snapValue4013.size(), 259u);
  EXPECT_EQ(context->m_party.m_partyName, "ab");
  ApplySnapshot9(*context, Chunk(5000, {Record(5202, Bytes{'B', 'o'}), Record(5102, Bytes(40, 'h'))}));
  EXPECT_EQ(context->m_mercName, "Boncer");  // two bytes over the name buffer
  EXPECT_EQ(context->m_homunName, std::string(32, 'h'));
  // A 1097 of length 0 empties the string; 1082 carries one byte.
  context->m_snap.m_snapValue1097 = "old";
  context->m_snap.PlayerValue(1083) = 77;
  ApplySnapshot3(*context, Chunk(1000, {Record(1097, {}), Record(1082, Bytes{9, 9, 9, 9})}));
  EXPECT_TRUE(context->m_snap.m_snapValue1097.empty());
  EXPECT_EQ(context->m_snap.m_snapValue1082, 9);
  EXPECT_EQ(context->m_snap.PlayerValue(1083), 77);
}

TEST_F(Snapshot, ARecordRunningPastTheChunkIsNotRead) {
  kestest::ScopedClientContext context;
  Bytes chunk = Chunk(2000, {Record(2029, Bytes{1, 0, 0, 0})}, false);
  Bytes cut = Record(2030, Bytes{7, 0, 0, 0});
  StoreLE32(cut.data() + 2, 1000);  // states more than the chunk holds
  chunk.insert(chunk.end(), cut.begin(), cut.end());
  chunk.push_back(0x01);  // and a header cut short after it would not be read either
  context->m_maxHp = 3;
  EXPECT_EQ(ApplySnapshot4(*context, chunk), 16);
  EXPECT_EQ(context->m_hp, 1);
  EXPECT_EQ(context->m_maxHp, 3);
}

TEST_F(Snapshot, ItemListsAppendAndArraysFillTheirFirstSlots) {
  kestest::ScopedClientContext context;
  CItemList list;
  list.Append(SnapshotItem(1, 501));
  list.Append(SnapshotItem(2, 502));
  const Bytes items = SerializeItemList(list);
  CItemList three;
  for (int i = 0; i < 3; ++i) three.Append(SnapshotItem(20 + i, 600 + i));
  context->m_equipSlots[5] = SnapshotItem(55, 2305);
  const Bytes chunk = Chunk(4500, {Record(4510, items), Record(4601, SerializeItemList(three)), Record(4515, {})});
  ApplySnapshot8(*context, chunk);
  ApplySnapshot8(*context, chunk);
  ASSERT_EQ(context->GetInventoryCount(), 4);  // twice the two items
  CItemRecord out;
  context->GetInventoryItemAt(out, 3);
  EXPECT_EQ(out.m_index, 2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(context->m_equipSlots[i].m_index, 20 + i);
  EXPECT_EQ(context->m_equipSlots[5].m_index, 55);
  EXPECT_EQ(context->GetStorageCount(), 0);
}

TEST_F(Snapshot, Tag4703EndsChunkEight) {
  kestest::ScopedClientContext context;
  Bytes amount(4, 0);
  amount[0] = 42;
  ApplySnapshot8(*context, Chunk(4500, {Record(4701, amount), Record(4703, {}), Record(4702, amount)}));
  EXPECT_EQ(context->m_myExchangeAmount, 42);
  EXPECT_EQ(context->m_partnerExchangeAmount, 0);
}

TEST_F(Snapshot, AnElementThatReadsNothingEndsItsList) {
  kestest::ScopedClientContext context;
  CItemList one;
  one.Append(SnapshotItem(3, 503));
  Bytes items = SerializeItemList(one);
  const Bytes garbage = {0x99, 0x99, 0, 0, 0, 0, 0xFF};
  items.insert(items.end(), garbage.begin(), garbage.end());
  items.insert(items.end(), items.begin(), items.begin() + 40);  // a form never closed
  ApplySnapshot8(*context, Chunk(4500, {Record(4510, items)}));
  EXPECT_EQ(context->GetInventoryCount(), 1);
  std::vector<CPartyMemberRecord> party;
  Bytes members = SerializePartyMemberRecord(SnapshotMember(5, "Dax", "alberta.rsw"));
  members.insert(members.end(), garbage.begin(), garbage.end());
  ParsePartyListRecord(party, members);
  ASSERT_EQ(party.size(), 1u);
  EXPECT_EQ(party[0].m_name, "Dax");
}

TEST_F(Snapshot, ShortcutRecordsAreClearedBeforeTheyAreCopied) {
  kestest::ScopedClientContext context;
  std::memset(context->m_snap.m_shortcutRecords, 0x7E, sizeof(context->m_snap.m_shortcutRecords));
  std::memset(context->m_snap.m_shortcutTail, 0x7E, sizeof(context->m_snap.m_shortcutTail));
  ApplySnapshot13(*context, Chunk(7000, {Record(7100, Bytes(100, 0x01)), Record(7101, Bytes(3, 0x02))}));
  for (int i = 0; i < 252; ++i) EXPECT_EQ(context->m_snap.m_shortcutRecords[i], i < 100 ? 1 : 0) << i;
  for (int i = 0; i < 14; ++i) EXPECT_EQ(context->m_snap.m_shortcutTail[i], i < 3 ? 2 : 0) << i;
}

TEST_F(Snapshot, ReplayStartResetsItsValues) {
  kestest::ScopedClientContext context;
  context->m_serverTimeOffset = 5;
  context->m_snap.m_bodyDrawValue = 3;
  EXPECT_TRUE(ResetForReplayStart(*context));
  for (int32_t flag : context->m_snap.m_charSelectFlags) EXPECT_EQ(flag, 1);
  EXPECT_EQ(context->m_snap.m_serverSelectFlag, 1);
  EXPECT_EQ(context->m_snap.PetValue(5305), -1);
  EXPECT_EQ(context->m_snap.m_bodyDrawValue, 0);
  EXPECT_EQ(context->m_serverTimeOffset, 0u);
}

}  // namespace
