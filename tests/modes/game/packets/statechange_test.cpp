// The shortcut list the server keeps: the blocks each kind fills, the extra two slots only with
// the first block, and the steps the bar is sent toward the page of the packet.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "modes/game/packets/shortcutlist.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

using serverpackets::ShortcutEntry;
using serverpackets::ShortcutListPacket;

// The bar's messages: the steps and the block kind; and the refreshes the quick slots are told.
class StepNotingBar : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    if (message == kWndMsgHotKeySet) steps.push_back({a1, a2});
    if (message == kWndMsgRefreshData) ++refreshes;
    return 0;
  }
  std::vector<std::pair<intptr_t, intptr_t>> steps;
  int refreshes = 0;
};

// The fields of a packed slot, by value.
int32_t ListedSlotId(const ShortcutSlot& slot) { return slot.id; }
int32_t ListedSlotCount(const ShortcutSlot& slot) { return slot.count; }

class ShortcutListPackets : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    bar = new StepNotingBar();
    InstanceUIWindowMgr()->AddWindow(bar);
    InstanceUIWindowMgr()->SetWindowOfId(kWindowIdShortCut, bar);
    quick = new StepNotingBar();
    InstanceUIWindowMgr()->AddWindow(quick);
    InstanceUIWindowMgr()->SetWindowOfId(kWindowIdQuikSlot, quick);
  }
  void TearDown() override {
    InstanceUIWindowMgr()->SetWindowOfId(kWindowIdShortCut, nullptr);
    InstanceUIWindowMgr()->SetWindowOfId(kWindowIdQuikSlot, nullptr);
    GamePacketTest::TearDown();
  }
  // A list of the kind whose slots n hold skill 100 + n with count n, all 38 of them.
  static std::vector<uint8_t> FullList(int8_t page, uint16_t kind) {
    std::vector<ShortcutEntry> entries;
    for (uint16_t n = 0; n < kShortcutListRecords; ++n) entries.push_back({1, 100u + n, n});
    return ShortcutListPacket(page, kind, entries);
  }
  StepNotingBar* bar = nullptr;
  StepNotingBar* quick = nullptr;
};

// The page sent, the block's page before, and the steps the bar is sent.
struct StatechangePageCase {
  int8_t page;
  int32_t current;
  intptr_t steps;
};

TEST_F(ShortcutListPackets, TheBarIsSentTheStepsToThePage) {
  const StatechangePageCase cases[] = {{6, 0, 10}, {-1, 0, 3}, {2, 2, 4}, {0, 3, 1}};
  for (const StatechangePageCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << int{c.page} << " from " << c.current);
    bar->steps.clear();
    context->m_shortcutRowOffset2 = c.current;
    Feed(FullList(c.page, 1));
    ASSERT_EQ(bar->steps.size(), 1u);
    EXPECT_EQ(bar->steps[0], (std::pair<intptr_t, intptr_t>{c.steps, 1}));
  }
}

TEST_F(ShortcutListPackets, OnlyTheFirstBlockReplacesTheExtraSlots) {
  context->m_quickSlots[1] = ShortcutSlot{1, 7, 1};
  Feed(FullList(0, 1));
  EXPECT_EQ(ListedSlotId(context->m_shortcutSlots2[35]), 135);
  EXPECT_EQ(ListedSlotId(context->m_quickSlots[1]), 7) << "kind 1 leaves the extra slots";
  EXPECT_EQ(quick->refreshes, 0);
  EXPECT_EQ(ListedSlotId(context->m_shortcutSlots[0]), 0);
  Feed(FullList(0, 0));
  EXPECT_EQ(ListedSlotId(context->m_shortcutSlots[0]), 100);
  EXPECT_EQ(ListedSlotCount(context->m_shortcutSlots[35]), 35);
  EXPECT_EQ(ListedSlotId(context->m_quickSlots[0]), 136);
  EXPECT_EQ(ListedSlotId(context->m_quickSlots[1]), 137);
  EXPECT_EQ(quick->refreshes, 1) << "the quick slots show the list's two";
  Feed(ShortcutListPacket(0, 0, {{1, 28, 5}}));
  EXPECT_EQ(ListedSlotId(context->m_shortcutSlots[0]), 28);
  EXPECT_EQ(ListedSlotId(context->m_shortcutSlots[1]), 0) << "the block is cleared first";
  EXPECT_EQ(ListedSlotId(context->m_quickSlots[1]), 0);
}

TEST_F(ShortcutListPackets, AnotherKindStoresNothingAndCountsFromPageZero) {
  bar->steps.clear();
  Feed(FullList(2, 7));
  EXPECT_EQ(ListedSlotId(context->m_shortcutSlots[0]), 0);
  EXPECT_EQ(ListedSlotId(context->m_shortcutSlots2[0]), 0);
  ASSERT_EQ(bar->steps.size(), 1u);
  EXPECT_EQ(bar->steps[0].first, 6);
}

TEST_F(ShortcutListPackets, RecordsPastTheBytesGivenStayEmpty) {
  const std::vector<uint8_t> two = {1, 9, 0, 0, 0, 3, 0, 1, 8, 0, 0, 0, 2};  // a whole record and a part
  ApplyShortcutList(0, two, 0);
  EXPECT_EQ(ListedSlotId(context->m_shortcutSlots[0]), 9);
  EXPECT_EQ(ListedSlotCount(context->m_shortcutSlots[0]), 3);
  EXPECT_EQ(ListedSlotId(context->m_shortcutSlots[1]), 0);
}

}  // namespace
