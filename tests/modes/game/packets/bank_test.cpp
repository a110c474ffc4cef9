// The bank's answers: opening stores the balance and toggles the window, a deposit or withdrawal
// stores balance and purse, and every failure result has its own red chat line.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "support/game_packet_fixture.h"
#include "support/request_checks.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

using kestest::PutLE;

std::vector<uint8_t> OpenResult(int64_t balance, uint16_t result) {
  std::vector<uint8_t> p;
  PutLE(p, kPacketBankOpenResult, 2);
  PutLE(p, static_cast<uint64_t>(balance), 8);
  PutLE(p, result, 2);
  return p;
}

std::vector<uint8_t> MoneyMoved(uint16_t id, uint16_t result, int64_t balance, int32_t money) {
  std::vector<uint8_t> p;
  PutLE(p, id, 2);
  PutLE(p, result, 2);
  PutLE(p, static_cast<uint64_t>(balance), 8);
  PutLE(p, static_cast<uint32_t>(money), 4);
  return p;
}

class BankPacket : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    LoadMsgStringTable();
  }
  UIWindowMgr& Windows() { return *InstanceUIWindowMgr(); }
};

TEST_F(BankPacket, OpeningStoresTheBalanceAndTogglesTheWindow) {
  Feed(OpenResult(5000000000LL, 0));
  EXPECT_EQ(context->m_bank.m_bankBalance, 5000000000LL);
  EXPECT_NE(Windows().FindWindowById(kWindowIdBankNew), nullptr);
  Feed(OpenResult(7, 0));
  EXPECT_EQ(context->m_bank.m_bankBalance, 7);
  EXPECT_EQ(Windows().FindWindowById(kWindowIdBankNew), nullptr);
}

TEST_F(BankPacket, AFailedOpeningKeepsTheBalanceAndSaysWhy) {
  context->m_bank.m_bankBalance = 12;
  for (const auto& [result, message] : {std::pair<uint16_t, int>{2, 3031}, {1, 2454}, {9, 2454}}) {
    Feed(OpenResult(99, result));
    ASSERT_FALSE(Windows().ChatLines().empty());
    EXPECT_EQ(Windows().ChatLines().back(), GetMsgString(message)) << result;
    EXPECT_EQ(Windows().ChatLineColors().back(), 0xFFu);
  }
  EXPECT_EQ(context->m_bank.m_bankBalance, 12);
  EXPECT_EQ(Windows().FindWindowById(kWindowIdBankNew), nullptr);
}

TEST_F(BankPacket, AMoveThatWentThroughStoresBalanceAndMoney) {
  for (uint16_t id : {kPacketBankDepositResult, kPacketBankWithdrawResult}) {
    const size_t lines = Windows().ChatLines().size();
    Feed(MoneyMoved(id, 0, -3, 2147483647));
    EXPECT_EQ(context->m_bank.m_bankBalance, -3);
    EXPECT_EQ(context->m_money, 2147483647);
    EXPECT_EQ(Windows().ChatLines().size(), lines);
    context->m_money = 0;
  }
}

struct FailureCase {
  uint16_t id;
  uint16_t result;
  int message;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << std::hex << c.id << std::dec << " result " << c.result; }

class BankFailures : public BankPacket, public testing::WithParamInterface<FailureCase> {};

TEST_P(BankFailures, EachResultHasItsLineAndChangesNothing) {
  context->m_bank.m_bankBalance = 40;
  context->m_money = 50;
  Feed(MoneyMoved(GetParam().id, GetParam().result, 1, 2));
  ASSERT_FALSE(Windows().ChatLines().empty());
  EXPECT_EQ(Windows().ChatLines().back(), GetMsgString(GetParam().message));
  EXPECT_EQ(Windows().ChatLineColors().back(), 0xFFu);
  EXPECT_EQ(context->m_bank.m_bankBalance, 40);
  EXPECT_EQ(context->m_money, 50);
}

INSTANTIATE_TEST_SUITE_P(
    Results, BankFailures,
    testing::Values(FailureCase{kPacketBankDepositResult, 1, 2454}, FailureCase{kPacketBankDepositResult, 2, 2456},
                    FailureCase{kPacketBankDepositResult, 3, 2465}, FailureCase{kPacketBankDepositResult, 4, 2489},
                    FailureCase{kPacketBankDepositResult, 5, 2454}, FailureCase{kPacketBankWithdrawResult, 1, 2455},
                    FailureCase{kPacketBankWithdrawResult, 2, 2454}, FailureCase{kPacketBankWithdrawResult, 3, 2489},
                    FailureCase{kPacketBankWithdrawResult, 4, 2454},
                    FailureCase{kPacketBankWithdrawResult, 0xFFFF, 2454}));

}  // namespace
