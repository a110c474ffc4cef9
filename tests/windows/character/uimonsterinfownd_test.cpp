// The monster information window: the record it copies from the packet, the texts of its values
// and its name, and OK deleting it.
#include "windows/character/uimonsterinfownd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"

namespace {

using Monster = UIMonsterInfoWnd;

class MonsterInfoWindow : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    LoadMsgStringTable();
  }
  Monster* Open() { return dynamic_cast<Monster*>(Manager().CreateWindowById(Monster::kWindowId)); }
  static void Give(Monster* w, const std::vector<uint8_t>& packet) {
    w->HandleMessage(nullptr, Monster::kMsgRecord, reinterpret_cast<intptr_t>(packet.data()), 0, 0, 0);
  }
  bool IsQueuedForDeletion(UIWindow* window) {
    for (UIWindow* w : Manager().PendingDeletes()) {
      if (w == window) return true;
    }
    return false;
  }
  kestest::ScopedClientContext context;
};

// Job 1002, level -3, medium, 0x01020304 hit points, defence -5, race 9, magic defence 300, element
// 23, element values 1 to 9.
const std::vector<uint8_t> kMonsterPacket = {0x8C, 0x01, 0xEA, 0x03, 0xFD, 0xFF, 1, 0, 4, 3, 2, 1, 0xFB, 0xFF, 9,
                                             0,    0x2C, 0x01, 23,   0,    1,    2, 3, 4, 5, 6, 7, 8,    9};

TEST_F(MonsterInfoWindow, RecordIsCopiedAndANullOneKeepsIt) {
  context->m_monsterInfo.m_targetId = 4711;
  Monster* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->MonsterId(), 4711u);
  Give(w, kMonsterPacket);
  Frame();  // drawn with its record
  const Monster::Record& r = w->GetRecord();
  EXPECT_EQ(r.job, 1002);
  EXPECT_EQ(r.level, -3);
  EXPECT_EQ(r.size, 1);
  EXPECT_EQ(r.hp, 0x01020304u);
  EXPECT_EQ(r.defence, -5);
  EXPECT_EQ(r.race, 9);
  EXPECT_EQ(r.magicDefence, 300);
  EXPECT_EQ(r.element, 23);
  EXPECT_EQ(r.elementValues[0], 1);
  EXPECT_EQ(r.elementValues[8], 9);
  w->HandleMessage(nullptr, Monster::kMsgRecord, 0, 0, 0, 0);
  EXPECT_EQ(w->GetRecord().hp, 0x01020304u);
}

TEST_F(MonsterInfoWindow, EveryAnswerHasAWindowOfItsOwnUntilOk) {
  Monster* first = Open();
  Monster* second = Open();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  first->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
  EXPECT_TRUE(IsQueuedForDeletion(first));
  EXPECT_FALSE(IsQueuedForDeletion(second));
}

struct ValueTextCase {
  uint16_t value;
  int elementMessage;  // 0: no text
  int sizeMessage;
  const char* race;
};
void PrintTo(const ValueTextCase& c, std::ostream* os) { *os << "value " << c.value; }

class MonsterValueTexts : public MonsterInfoWindow, public testing::WithParamInterface<ValueTextCase> {};

TEST_P(MonsterValueTexts, ValuesOutsideTheirTablesShowNothing) {
  const ValueTextCase& c = GetParam();
  EXPECT_EQ(Monster::ElementText(c.value), c.elementMessage ? GetMsgString(c.elementMessage) : "");
  EXPECT_EQ(Monster::SizeText(c.value), c.sizeMessage ? GetMsgString(c.sizeMessage) : "");
  EXPECT_STREQ(Monster::RaceText(c.value), c.race);
}

INSTANTIATE_TEST_SUITE_P(Tables, MonsterValueTexts,
                         testing::Values(ValueTextCase{0, 414, 443, "Unknown"}, ValueTextCase{2, 416, 445, "Animal"},
                                         ValueTextCase{3, 417, 0, "Plant"}, ValueTextCase{9, 423, 0, "Dragon"},
                                         ValueTextCase{12, 0, 0, ""}, ValueTextCase{23, 417, 0, ""},
                                         ValueTextCase{30, 0, 0, ""}, ValueTextCase{29, 423, 0, ""}));

TEST(MonsterName, TextAfterTheHashIsCut) {
  EXPECT_EQ(Monster::ShownName("Poring#123"), "Poring");
  EXPECT_EQ(Monster::ShownName("Poring"), "Poring");
  EXPECT_EQ(Monster::ShownName("#7"), "");
}

}  // namespace
