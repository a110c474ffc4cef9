// The refining window's material list: taken over while the window waits or chooses (no item index
// or no entry only a notice), kept for the next round while an attempt plays (for the same item
// only), counted from the bytes that arrived; the results print their lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/context_fakes.h"
#include "support/item_packet_fixture.h"
#include "support/refining_packets.h"
#include "ui/windowids.h"
#include "windows/item/refiningwnd.h"

namespace {

using serverpackets::Bytes;
using serverpackets::SetLength;

class RefiningPackets : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    const std::pair<int, const char*> texts[] = {
        {2970, "no materials"}, {498, "refined"}, {499, "failed"}, {1537, "lowered"}};
    UseTexts(texts);
    HoldInInventory(2, 1201, 1);
    HoldInInventory(3, 1202, 1);
    window = OpenAs<UIRefiningWnd>(kWindowIdRefining);
    window->Create(264, 346);
  }
  UIRefiningWnd* window = nullptr;
  const std::vector<RefiningMaterial> ores{{984, 90, 5000}, {985, 60, 20000}};
};

TEST_F(RefiningPackets, AListForAnItemHeldIsTakenWhileChoosing) {
  Feed(kestest::RefineMaterialsPacket(2, 3, ores));
  EXPECT_EQ(window->GetState(), UIRefiningWnd::kStateChoose);
  EXPECT_EQ(window->GetItem().m_index, 2);
  EXPECT_EQ(window->GetMaterials(), ores);
  EXPECT_EQ(window->GetBlessingNeeded(), 3);
  EXPECT_EQ(window->GetSelectedCost(), 0u);
  window->SetSelection(1);
  EXPECT_EQ(window->GetSelectedCost(), 20000u);
  EXPECT_EQ(window->GetSelectedChance(), 60);
  window->SetSelection(2);
  EXPECT_EQ(window->GetSelectedCost(), 0u);
}

TEST_F(RefiningPackets, NoIndexOrNoEntryIsANoticeOnly) {
  struct Case {
    int16_t index;
    std::vector<RefiningMaterial> entries;
    std::string notice;
  };
  const Case cases[] = {{-1, ores, "no materials"}, {2, {}, "no materials"}, {9, ores, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    window->ResetAll();
    Feed(kestest::RefineMaterialsPacket(c.index, 0, c.entries));
    EXPECT_EQ(window->GetState(), UIRefiningWnd::kStateWait);
    EXPECT_FALSE(window->HasItem());
    EXPECT_TRUE(window->GetMaterials().empty());
    EXPECT_EQ(window->GetNoticeText(), c.notice);
  }
}

TEST_F(RefiningPackets, WhileAnAttemptPlaysTheListWaitsForTheSameItem) {
  Feed(kestest::RefineMaterialsPacket(2, 1, ores));
  window->SetState(UIRefiningWnd::kStateProcess, UIRefiningWnd::kStateSuccess);
  const std::vector<RefiningMaterial> next{{985, 50, 20000}};
  Feed(kestest::RefineMaterialsPacket(3, 4, next));  // another item: ignored
  EXPECT_TRUE(window->GetNextMaterials().empty());
  Feed(kestest::RefineMaterialsPacket(2, 4, next));
  EXPECT_EQ(window->GetNextMaterials(), next);
  EXPECT_EQ(window->GetNextBlessingNeeded(), 4);
  // The shown round is untouched.
  EXPECT_EQ(window->GetMaterials(), ores);
  EXPECT_EQ(window->GetBlessingNeeded(), 1);
  EXPECT_EQ(window->GetPendingResult(), UIRefiningWnd::kStateSuccess);
}

TEST_F(RefiningPackets, APartialEntryIsNotRead) {
  Bytes p = kestest::RefineMaterialsPacket(2, 0, ores);
  p.insert(p.end(), {1, 2, 3, 4, 5});
  Feed(SetLength(p));
  EXPECT_EQ(window->GetMaterials(), ores);
}

TEST_F(RefiningPackets, TheResultStatesPrintTheirLines) {
  kestest::WindowNoticeSpy windows;
  struct Case {
    int32_t state;
    std::vector<std::string> lines;
    int32_t pending;
  };
  const Case cases[] = {{UIRefiningWnd::kStateSuccess, {"refined"}, 7},
                        {UIRefiningWnd::kStateFailure, {"failed"}, 7},
                        {UIRefiningWnd::kStateLowered, {"lowered"}, 7},
                        {UIRefiningWnd::kStateOther, {"failed"}, 7},
                        {UIRefiningWnd::kStateProcess, {}, 4},
                        {UIRefiningWnd::kStateChoose, {}, UIRefiningWnd::kNoPendingResult}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    windows.Reset();
    window->SetState(c.state, c.state == UIRefiningWnd::kStateProcess ? 4 : 7);
    EXPECT_EQ(window->GetState(), c.state);
    EXPECT_EQ(window->GetPendingResult(), c.pending);
    EXPECT_EQ(windows.ChatLineTexts(), c.lines);
  }
}

}  // namespace
