// The item text tables built from fixture files, and the display names made from them.
#include "data/itemtexttables.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/file/filesystem.h"
#include "core/text/textutil.h"
#include "data/iteminfomgr.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "data/playernamedictionary.h"
#include "platform/msgbox.h"
#include "support/pack_fixture.h"
#include "support/temp_dir.h"

namespace {

// A text as the data of service type 0 stores it.
std::string Scrambled(std::string text) {
  ScrambleLetters(text.data());
  return text;
}

constexpr const char* kApple = "\xBB\xE7\xB0\xFA";

std::vector<std::string> Lines(const std::vector<const char*>& lines) {
  std::vector<std::string> out;
  for (const char* line : lines) out.push_back(line ? line : "(null)");
  return out;
}

class ItemTextTablesTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.File("data"));
    plat::SetMessageBoxService(&boxes);
    ItemTables().Reset();
    // The tables' scrambled descriptions are read as the Korean service reads them, the service
    // every test starts with (ClientInfo.Reset).
    ASSERT_EQ(ClientInfo.ServiceType, kServiceKorea);
  }
  void TearDown() override {
    ItemTables().Reset();
    plat::SetMessageBoxService(nullptr);
  }
  void Write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(kestest::WriteTextFile(dir.File("data/" + name), text));
  }
  // The tables most cases need besides the one they are about.
  void WriteMoveInfo() { Write("ItemMoveInfoV5.txt", "1 0 0 0 0 0 0 0 0 \r\n"); }

  kestest::TempDir dir;
  kestest::ScopedCwd cwd{dir.Path()};
  kestest::ScopedFileSystem fs;
  plat::ScriptedMessageBox boxes;
};

TEST_F(ItemTextTablesTest, CombinedTablesLayerTheEventFileOverTheItemFile) {
  Write("item.txt",
        "// items\r\n"
        "909#\r\nJel_lopy#\r\nA crystal.\r\nSmall.\r\n#\r\nidenitfied equal unidentified#\r\n"
        "512#\r\nApple#\r\nA fruit.#\r\nUnknown_fruit#\r\nRound.\r\n#\r\n");
  Write("eventItem.txt", "512#\r\nFestival_Apple#\r\nFrom the festival.\r\n#\r\nGift#\r\nA gift.\r\n#\r\n");
  WriteMoveInfo();
  LoadItemTextTables();
  EXPECT_TRUE(boxes.TakeShown().empty());

  const ItemTextEntry& marker = GetItemTextEntry(909);
  EXPECT_STREQ(marker.identifiedName, "Jel lopy");
  EXPECT_EQ(marker.unidentifiedName, marker.identifiedName);
  EXPECT_EQ(Lines(marker.identifiedDesc), (std::vector<std::string>{"A crystal.", "Small.", ""}));
  EXPECT_EQ(Lines(marker.unidentifiedDesc), Lines(marker.identifiedDesc));

  const ItemTextEntry& both = GetItemTextEntry(512);
  EXPECT_STREQ(both.identifiedName, "Festival Apple");
  EXPECT_STREQ(both.unidentifiedName, "Gift");
  EXPECT_EQ(Lines(both.identifiedDesc), (std::vector<std::string>{"A fruit.", "From the festival.", ""}));
  EXPECT_EQ(Lines(both.unidentifiedDesc), (std::vector<std::string>{"Round.", "", "A gift.", ""}));
}

TEST_F(ItemTextTablesTest, RecordRunningPastTheTokensShowsOneBoxAndEndsTheFile) {
  // The second record stops after its name; the third is never reached.
  Write("item.txt", "1#\r\nOne#\r\nFirst.\r\n#\r\nidenitfied equal unidentified#\r\n2#\r\nTwo#\r\n");
  Write("eventItem.txt", "3#\r\nThree#\r\n#\r\nidenitfied equal unidentified#\r\n");
  WriteMoveInfo();
  LoadItemTextTables();
  auto shown = boxes.TakeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "Error");
  EXPECT_EQ(shown[0].text, "item.txt \xBD\xBA\xC5\xA9\xB8\xB3\xC6\xAE\xB8\xA6 \xC8\xAE\xC0\xCE\xC7\xD8\xC1\xD6\xBC\xBC\xBF\xE4.");
  EXPECT_STREQ(GetItemTextEntry(1).identifiedName, "One");
  EXPECT_STREQ(GetItemTextEntry(2).identifiedName, "Two");
  EXPECT_STREQ(GetItemTextEntry(3).identifiedName, "Three") << "the next file is read as usual";
}

TEST_F(ItemTextTablesTest, CardsBooksMetalListsAndFallbacks) {
  Write("item.txt", "1101#\r\nSword#\r\n#\r\nidenitfied equal unidentified#\r\n");
  Write("CardItemNameTable.txt", "4001#4002#4003#");
  Write("Num2CardIllustNameTable.txt", "4001#poring#4009#ghost#");
  Write("CardPrefixNameTable.txt", "4001#Lucky#4003#of_Q#");
  Write("CardPostfixNameTable.txt", "4002#4003#");
  Write("BookItemNameTable.txt", "7001#\r\n");
  Write("MetalProcessItemList.txt", "1101\r\nIron#\r\nSteel\r\n\r\n1201\r\nBronze#\r\n");
  Write("itemSlotTable.txt", "1101#3#1201#");
  Write("itemParamTable.txt", "1101#25#80#1101#1#2#9#");
  Write("EventIdNum2ItemResNameTable.txt", "1101#sword_res#");
  Write("ItemMoveInfoV5.txt", "1101 1 0 0 0 0 0 0 1 \r\n1101 0 1 0 0 0 0 0 0 \r\n7001 0 0 5 ");
  LoadItemTextTables();

  EXPECT_STREQ(GetCardNameEntry(4001).prefix, "Lucky");
  EXPECT_EQ(GetCardNameEntry(4001).postfix, nullptr);
  // Listed for a postfix without a prefix: an empty prefix and a null postfix.
  EXPECT_STREQ(GetCardNameEntry(4002).prefix, "");
  EXPECT_EQ(GetCardNameEntry(4002).postfix, nullptr);
  EXPECT_STREQ(GetCardNameEntry(4003).prefix, "");
  EXPECT_STREQ(GetCardNameEntry(4003).postfix, "of_Q");
  EXPECT_TRUE(IsCardItem(4009)) << "an illustration alone makes a card entry";
  EXPECT_FALSE(IsCardItem(1101));
  EXPECT_STREQ(GetCardNameEntry(5555).illustration, "sorry");
  EXPECT_STREQ(GetCardNameEntry(5555).prefix, "");

  EXPECT_TRUE(IsBookItem(7001));
  EXPECT_FALSE(IsBookItem(1101));
  EXPECT_EQ(Lines(GetMetalProcessList(1101)), (std::vector<std::string>{"Iron", "Steel"}));
  EXPECT_EQ(Lines(GetMetalProcessList(1201)), (std::vector<std::string>{"Bronze"}));
  EXPECT_TRUE(GetMetalProcessList(5).empty());

  const ItemTextEntry& sword = GetItemTextEntry(1101);
  EXPECT_EQ(sword.slotTableCount, 3);
  EXPECT_EQ(sword.params, (std::vector<int32_t>{25, 80, 1, 2}));
  EXPECT_STREQ(sword.identifiedResource, "sword_res");

  // The first row of a number stands; a row cut short is ignored.
  const ItemMoveInfo& moves = GetItemMoveInfo(1101);
  EXPECT_EQ(moves.itemNumber, 1101);
  EXPECT_EQ(moves.flags[0], 1);
  EXPECT_EQ(moves.flags[1], 0);
  EXPECT_EQ(moves.flags[7], 1);
  EXPECT_EQ(GetItemMoveInfo(7001).itemNumber, 0);

  const ItemTextEntry& unknown = GetItemTextEntry(31337);
  EXPECT_STREQ(unknown.identifiedName, "Unknown Item");
  EXPECT_STREQ(unknown.unidentifiedName, "Unknown Item");
  EXPECT_STREQ(unknown.identifiedResource, kApple);
  EXPECT_STREQ(unknown.unidentifiedResource, kApple);
  EXPECT_EQ(Lines(unknown.identifiedDesc), std::vector<std::string>{"Unknown Item"});
  EXPECT_STREQ(GetItemTextEntry(-1).identifiedName, "Unknown Item");
  EXPECT_TRUE(boxes.TakeShown().empty());

  // A reload builds the same fallbacks, not a second line of them.
  LoadItemTextTables();
  EXPECT_EQ(Lines(GetItemTextEntry(31337).unidentifiedDesc), std::vector<std::string>{"Unknown Item"});
}

TEST_F(ItemTextTablesTest, MissingMoveTableShowsTheIntegerReadersBox) {
  LoadItemTextTables();
  auto shown = boxes.TakeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Can't open file");
  EXPECT_EQ(shown[0].caption, "ErrorMessage");
  EXPECT_STREQ(GetItemTextEntry(1).identifiedName, "Unknown Item");
}

TEST_F(ItemTextTablesTest, SplitTablesAndTheItemInformationWhenNoCombinedTable) {
  Write("EventIdNum2ItemDisplayNameTable.txt", "501#Red_Potion#");
  Write("EventNum2ItemDisplayNameTable.txt", "501#Red_Bottle#");
  // The Korean service keeps description lines in scrambled form.
  Write("EventIdNum2itemDescTable.txt",
        "501\r\n" + Scrambled("Heals.") + "\r\n\r\n" + Scrambled("A lot.") + "\r\n#\r\n");
  WriteMoveInfo();
  ASSERT_TRUE(CItemInfoMgr::CreateInstance());
  CItemInfoMgr* info = InstanceCItemInfoMgr();
  info->SetIdentifiedNames(1101, "Sword", "sword");
  info->SetUnidentifiedNames(1101, "Blade", "blade");
  info->AddIdentifiedDesc(1101, "Sharp.");
  info->SetSlotCountAndClassNum(1101, 4, 2);
  LoadItemTextTables();

  const ItemTextEntry& potion = GetItemTextEntry(501);
  EXPECT_STREQ(potion.identifiedName, "Red Potion");
  EXPECT_STREQ(potion.unidentifiedName, "Red Bottle");
  EXPECT_EQ(Lines(potion.identifiedDesc), (std::vector<std::string>{"Heals.", "A lot."}));

  const ItemTextEntry& sword = GetItemTextEntry(1101);
  EXPECT_STREQ(sword.identifiedName, "Sword");
  EXPECT_STREQ(sword.unidentifiedResource, "blade");
  EXPECT_EQ(Lines(sword.identifiedDesc), std::vector<std::string>{"Sharp."});
  EXPECT_EQ(sword.slotCount, 4);
  EXPECT_EQ(sword.classNum, 2);
  ItemTables().Reset();
  CItemInfoMgr::DestroyInstance();
}

TEST_F(ItemTextTablesTest, FindItemsByName) {
  Write("item.txt",
        "1#\r\nRed Potion#\r\n#\r\nidenitfied equal unidentified#\r\n"
        "2#\r\nBlue Potion#\r\n#\r\nidenitfied equal unidentified#\r\n"
        "3#\r\n#\r\n#\r\nidenitfied equal unidentified#\r\n"
        "4001#\r\nPoring Card#\r\n#\r\nidenitfied equal unidentified#\r\n"
        "4002#\r\nFabre Card#\r\n#\r\nidenitfied equal unidentified#\r\n");
  Write("CardPrefixNameTable.txt", "4001#Lucky#4002#Sturdy#");
  Write("CardPostfixNameTable.txt", "4002#");
  WriteMoveInfo();
  LoadItemTextTables();
  using V = std::vector<int32_t>;
  V result;
  EXPECT_EQ(FindItemsByName(result, "", false, true), (V{1, 2, 4001, 4002})) << "every named item; 0 is the fallback";
  result.clear();
  EXPECT_EQ(FindItemsByName(result, "Potion", false, true), (V{1, 2}));
  result.clear();
  EXPECT_EQ(FindItemsByName(result, "Potion", false, false), V{});
  result.clear();
  EXPECT_EQ(FindItemsByName(result, "Red Potion", false, false), V{1});
  result.clear();
  EXPECT_EQ(FindItemsByName(result, "Luck", true, true), V{4001}) << "a card found by its prefix";
  result.clear();
  EXPECT_EQ(FindItemsByName(result, "Sturdy", true, false), V{4002}) << "and by its postfix";
  result.clear();
  EXPECT_EQ(FindItemsByName(result, "r", true, true), (V{4001, 4002}));
}

// Display names on the same fixture tables, with message texts of the test's own.
class ItemDisplayNameTest : public ItemTextTablesTest {
 protected:
  void SetUp() override {
    ItemTextTablesTest::SetUp();
    Write("item.txt",
          "1101#\r\nSword#\r\n#\r\nBlade#\r\n#\r\n"
          "2634#\r\nRing#\r\n#\r\nidenitfied equal unidentified#\r\n"
          "9001#\r\nBox#\r\n#\r\nidenitfied equal unidentified#\r\n");
    Write("CardItemNameTable.txt", "4001#4002#4003#");
    Write("CardPrefixNameTable.txt", "4001#P#4002#Q#");
    Write("CardPostfixNameTable.txt", "4002#");
    WriteMoveInfo();
    LoadItemTextTables();
    for (const auto& [id, text] : kMessages) SetMsgStringForTest(id, text);
    CPlayerNameDictionary::CreateInstance();
  }
  void TearDown() override {
    CPlayerNameDictionary::DestroyInstance();
    for (const auto& [id, text] : kMessages) SetMsgStringForTest(id, nullptr);
    ItemTextTablesTest::TearDown();
  }
  static CItemRecord Weapon(int32_t refine, std::initializer_list<int32_t> cards) {
    CItemRecord r;
    r.SetItemNumber(1101);
    r.m_type = 4;
    r.m_isIdentified = 1;
    r.m_refine = refine;
    int i = 0;
    for (int32_t card : cards) r.SetCard(card, i++);
    return r;
  }
  static void SetSlotCount(int32_t number, int32_t slots) { ItemTables().items[number].slotCount = slots; }

  static constexpr std::pair<int, const char*> kMessages[] = {
      {446, "Double"}, {447, "Triple"}, {448, "Quadruple"},      {450, "Made"},    {451, "Three"},
      {459, "Strong"}, {581, "Nobody"}, {756, "Special 100%% "}, {2976, "Crafted"}};
};

TEST_F(ItemDisplayNameTest, RefineCardsAndSlots) {
  SetSlotCount(1101, 4);
  EXPECT_EQ(Weapon(7, {4001, 4001, 0, 0}).GetDisplayName(), "+7 Double P Sword [4]");
  EXPECT_EQ(Weapon(0, {4001, 4001, 4001, 4001}).GetDisplayName(), "Quadruple P Sword [4]");
  // The postfix-only card: named after the item.
  EXPECT_EQ(Weapon(0, {4001, 0, 4002, 0}).GetDisplayName(), "P Sword Q [4]");
  EXPECT_EQ(Weapon(0, {4001, 4002, 4002, 4002}).GetDisplayName(), "P Sword Q Triple [4]");
  SetSlotCount(1101, 0);
  EXPECT_EQ(Weapon(2, {0, 0, 0, 0}).GetDisplayName(), "+2 Sword") << "a slot count of 0 is never shown";

  CItemRecord plain = Weapon(5, {4001, 0, 0, 0});
  plain.m_type = 6;
  EXPECT_EQ(plain.GetDisplayName(), "Sword") << "types without refine or cards";
  plain.m_type = 21;
  EXPECT_EQ(plain.GetDisplayName(), "Sword");

  CItemRecord unidentified = Weapon(7, {4001, 0, 0, 0});
  unidentified.m_isIdentified = 0;
  EXPECT_EQ(unidentified.GetDisplayName(), "Blade");
  unidentified.SetItemNumber(31337);
  EXPECT_EQ(unidentified.GetDisplayName(), "Unknown Item");
}

TEST_F(ItemDisplayNameTest, ProducedAndSpecialItems) {
  CPlayerNameDictionary* names = InstanceCPlayerNameDictionary();
  names->SetName(65541, "Smith");
  ClientInfo.ServiceType = kServiceKorea;
  // Produced: rank 5 in the second byte, prefix kind 3 in the low byte, the producer 1 * 65536 + 5.
  EXPECT_EQ(Weapon(1, {255, (5 << 8) | 3, 5, 1}).GetDisplayName(), "+1 StrongSmithThreeSword");
  ClientInfo.ServiceType = kServiceBrazil;
  EXPECT_EQ(Weapon(0, {255, (5 << 8) | 3, 5, 1}).GetDisplayName(), "SwordThreeStrongSmith");
  ClientInfo.ServiceType = kServiceRussia;
  EXPECT_EQ(Weapon(0, {255, (5 << 8) | 3, 5, 1}).GetDisplayName(), "StrongSwordThreeSmith");

  // A named item of any type: producer, prefix and name, or the name first for two services.
  ClientInfo.ServiceType = kServiceKorea;
  CItemRecord named = Weapon(0, {254, 0, 5, 1});
  named.m_type = 0;
  named.SetItemNumber(2634);
  EXPECT_EQ(named.GetDisplayName(), "SmithCraftedRing");
  named.m_cards[3] = 2;
  EXPECT_EQ(named.GetDisplayName(), "NobodyCraftedRing");
  EXPECT_EQ(names->GetPendingIds().back(), 131077u);

  CItemRecord special = Weapon(0, {0, 0, 0, 1});
  special.SetItemNumber(9001);
  EXPECT_EQ(special.GetDisplayName(), "Special 100% Box");
}

TEST_F(ItemDisplayNameTest, CreatorAsksForTheCharacterId) {
  std::string name;
  EXPECT_GT(Weapon(0, {255, 0, 5, 1}).GetCreatorName(name), 0);
  EXPECT_EQ(name, "Nobody");
  EXPECT_EQ(InstanceCPlayerNameDictionary()->GetPendingIds(), std::deque<uint32_t>{65541});
}

TEST_F(ItemDisplayNameTest, CardCountColour) {
  SetSlotCount(1101, 2);
  EXPECT_EQ(Weapon(0, {4001, 4002, 4003, 4001}).GetCardCountColor(), 0x00BFFFu);
  EXPECT_EQ(Weapon(0, {4001, 4002, 4003, 0}).GetCardCountColor(), 0xADFF2Fu);
  SetSlotCount(1101, 0);
  EXPECT_EQ(Weapon(0, {4001, 4002, 4003, 4001}).GetCardCountColor(), 0x9400D3u);
  SetSlotCount(1101, 4);
  EXPECT_EQ(Weapon(0, {4001, 4002, 4003, 4001}).GetCardCountColor(), 0u);
  EXPECT_EQ(Weapon(0, {0, 0, 0, 0}).GetCardCountColor(), 0u) << "no listed card, no colour";
  // A first slot that is no card still counts the later ones on equipment.
  SetSlotCount(1101, 0);
  EXPECT_EQ(Weapon(0, {7, 4001, 0, 0}).GetCardCountColor(), 0xADFF2Fu);
}

TEST_F(ItemDisplayNameTest, PartsOnTheirOwn) {
  std::string out;
  CItemRecord r = Weapon(0, {255, 1, 0, 0});
  EXPECT_EQ(r.FormatSlotCount(out), 0);
  EXPECT_EQ(r.FormatRefine(out), 3);
  EXPECT_EQ(out, "+0 ");
  EXPECT_EQ(r.GetProducedPrefix(out), 6);
  EXPECT_EQ(out, "NO MSG");  // message 452 is not among the fixture's texts
  EXPECT_EQ(r.GetProducedRankPrefix(out), 0);
  r.m_cards[1] = 9;
  EXPECT_EQ(r.GetProducedPrefix(out), 0);
  EXPECT_EQ(r.GetTableSlotCount(), 0);
  EXPECT_EQ(CItemRecord::TextIfPositive(0, "x"), "");
  EXPECT_EQ(CItemRecord::TextIfPositive(1, "x"), "x");
  r.SetItemNumber(31337);
  EXPECT_EQ(r.GetTableName(out), 12);
  EXPECT_STREQ(r.GetResourceName(), kApple);
}

}  // namespace
