// The answer to an NPC purchase: its result line (shown with the chat window raised) by the result
// byte, nothing for a result outside the table, and the shop's windows closed every time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/context_fakes.h"
#include "support/item_packet_fixture.h"
#include "ui/windowids.h"

namespace {

using NpcBuyResultTest = kestest::ItemPacketTest;

TEST_F(NpcBuyResultTest, EachResultShowsItsLineAndTheShopCloses) {
  kestest::WindowNoticeSpy windows;
  const std::pair<int, const char*> texts[] = {{54, "done"},    {55, "money"}, {56, "weight"}, {221, "kinds"},
                                               {1940, "limit"}, {2917, "r10"}, {3554, "r11"},  {3555, "r12"},
                                               {3557, "r13"},   {3556, "r14"}};
  UseTexts(texts);
  const struct {
    uint8_t result;
    std::string line;
    uint32_t colour;
  } cases[] = {
      {0, "done", 0xFFFF00}, {1, "money", 0xFF},    {2, "weight", 0xFF}, {3, "kinds", 0xFF},
      {9, "limit", 0xFF},    {10, "r10", 0xFFFF00}, {11, "r11", 0xFF},   {12, "r12", 0xFFFF00},
      {13, "r13", 0xFF},     {14, "r14", 0xFF},     {4, "", 0},          {255, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int{c.result});
    windows.Reset();
    serverpackets::Bytes p = kestest::Fixed(kPacketNpcBuyResult);
    serverpackets::Put8(p, c.result);
    Feed(p);
    if (c.line.empty()) {
      EXPECT_TRUE(windows.managerMessages.empty());
    } else {
      ASSERT_EQ(windows.managerMessages.size(), 2u);
      EXPECT_EQ(windows.managerMessages[0].message, kMgrMsgShowChatWindow);
      EXPECT_EQ(windows.managerMessages[1].message, kMgrMsgChatLine);
      EXPECT_EQ(windows.managerMessages[1].text, c.line);
      EXPECT_EQ(static_cast<uint32_t>(windows.managerMessages[1].a2), c.colour);
    }
    EXPECT_EQ(windows.closedWindows, (std::vector<int>{kWindowIdItemShop, kWindowIdItemPurchase}));
  }
}

}  // namespace
