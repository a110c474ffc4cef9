// The bargain-sale tool's answers: the server toggles and closes the window, and the three answers
// reach it as message 64 (a look-up "not found" passes item number 0); with the window closed they
// reach nobody.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "support/game_packet_fixture.h"
#include "support/request_checks.h"
#include "ui/controls/textviewer.h"
#include "ui/controls/uistatictext.h"
#include "ui/uiwindowmgr.h"
#include "windows/shop/uibargainsaletoolwnd.h"

namespace {

using Tool = UIBargainSaleToolWnd;

using kestest::PutLE;

std::vector<uint8_t> Info(uint16_t result, uint32_t itemNumber, uint32_t price) {
  std::vector<uint8_t> p;
  PutLE(p, kPacketBargainSaleInfo, 2);
  PutLE(p, result, 2);
  PutLE(p, itemNumber, 4);
  PutLE(p, price, 4);
  return p;
}

std::vector<uint8_t> SaleShort(uint16_t id, int16_t value) {
  std::vector<uint8_t> p;
  PutLE(p, id, 2);
  PutLE(p, static_cast<uint16_t>(value), 2);
  return p;
}

std::vector<uint8_t> IdOnly(uint16_t id) {
  std::vector<uint8_t> p;
  PutLE(p, id, 2);
  return p;
}

class BargainSalePacket : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    LoadMsgStringTable();
  }
  Tool* OpenTool() { return dynamic_cast<Tool*>(InstanceUIWindowMgr()->FindWindowById(Tool::kWindowId)); }
  static std::string LogText(Tool* tool) {
    std::string all;
    for (const std::string& row : tool->Log()->GetRows()) all += row;
    return all;
  }
};

TEST_F(BargainSalePacket, TheToggleOpensAndClosesAndTheEndCloses) {
  Feed(IdOnly(kPacketBargainSaleToggle));
  EXPECT_NE(OpenTool(), nullptr);
  Feed(IdOnly(kPacketBargainSaleToggle));
  EXPECT_EQ(OpenTool(), nullptr);
  Feed(IdOnly(kPacketBargainSaleToggle));
  Feed(IdOnly(kPacketBargainSaleEnded));
  EXPECT_EQ(OpenTool(), nullptr);
  Feed(IdOnly(kPacketBargainSaleEnded));  // nothing open: nothing happens
  EXPECT_EQ(OpenTool(), nullptr);
}

TEST_F(BargainSalePacket, ALookUpShowsTheItemAndResultOneIsNotFound) {
  Feed(IdOnly(kPacketBargainSaleToggle));
  Tool* tool = OpenTool();
  ASSERT_NE(tool, nullptr);
  Feed(Info(0, 501, 3000));
  EXPECT_EQ(tool->ItemNumberText()->m_fullText, "501");
  EXPECT_EQ(tool->Price(), 3000);
  Feed(Info(1, 500, 3000));  // the item number counts as 0
  EXPECT_EQ(tool->ItemNumberText()->m_fullText, "");
  EXPECT_NE(LogText(tool).find(GetMsgString(2513)), std::string::npos);
}

TEST_F(BargainSalePacket, RegistrationAndDeletionAnswersReachTheLog) {
  Feed(IdOnly(kPacketBargainSaleToggle));
  Tool* tool = OpenTool();
  ASSERT_NE(tool, nullptr);
  Feed(SaleShort(kPacketBargainSaleResult, 2));
  EXPECT_NE(LogText(tool).find(GetMsgString(2517)), std::string::npos);
  Feed(SaleShort(kPacketBargainSaleState, 1));
  EXPECT_NE(LogText(tool).find(GetMsgString(2518)), std::string::npos);
}

TEST_F(BargainSalePacket, AnswersWithTheWindowClosedReachNobody) {
  EXPECT_EQ(Feed(Info(0, 501, 3000)), GamePacketResult::kHandled);
  EXPECT_EQ(Feed(SaleShort(kPacketBargainSaleResult, 0)), GamePacketResult::kHandled);
  EXPECT_EQ(OpenTool(), nullptr);
}

}  // namespace
