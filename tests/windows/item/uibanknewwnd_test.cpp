// The bank window: the step buttons, every refusal of the amount checks (chat line and status
// text, nothing sent), the values as drawn, and the requests that reach a scripted server byte for
// byte.
#include "windows/item/uibanknewwnd.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "network/connection.h"
#include "support/context_fixture.h"
#include "support/scripted_server.h"
#include "support/ui_harness.h"
#include "ui/controls/editctrl.h"
#include "ui/windowids.h"

namespace {

class BankWindow : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    LoadMsgStringTable();
    context->m_accountId = 0x01020304;
  }
  UIBank_NewWnd* Open() { return dynamic_cast<UIBank_NewWnd*>(Manager().CreateWindowById(kWindowIdBankNew)); }
  // Types the text and presses the button, as its command reaches the window.
  void Press(UIBank_NewWnd* bank, const char* typed, int32_t command) {
    if (typed) bank->AmountBox()->SetText(typed);
    bank->HandleMessage(nullptr, kWndMsgCommand, command, 0, 0, 0);
  }
  void Holding(int64_t balance, int32_t money) {
    context->m_bank.m_bankBalance = balance;
    context->m_money = money;
  }
  static std::vector<uint8_t> Request(uint16_t id, uint32_t amount) {
    return {static_cast<uint8_t>(id),
            static_cast<uint8_t>(id >> 8),
            0x04,
            0x03,
            0x02,
            0x01,
            static_cast<uint8_t>(amount),
            static_cast<uint8_t>(amount >> 8),
            static_cast<uint8_t>(amount >> 16),
            static_cast<uint8_t>(amount >> 24)};
  }
  kestest::ScopedClientContext context;
};

struct StepCase {
  const char* typed;
  int32_t command;
  const char* shown;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << '"' << c.typed << "\" then " << c.command; }

class BankSteps : public BankWindow, public testing::WithParamInterface<StepCase> {};

TEST_P(BankSteps, StepButtonsWriteTheHeldSum) {
  UIBank_NewWnd* bank = Open();
  ASSERT_NE(bank, nullptr);
  Press(bank, GetParam().typed, GetParam().command);
  EXPECT_STREQ(bank->AmountBox()->GetText(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Steps, BankSteps,
                         testing::Values(StepCase{"", UIBank_NewWnd::kCmdAdd100k, "100000"},
                                         StepCase{"", UIBank_NewWnd::kCmdDown, "0"},
                                         StepCase{"2147483647", UIBank_NewWnd::kCmdUp, "2147483647"},
                                         StepCase{"2147483000", UIBank_NewWnd::kCmdAdd10m, "2147483647"},
                                         StepCase{"12a", UIBank_NewWnd::kCmdAdd1m, "1000000"},
                                         StepCase{"40", UIBank_NewWnd::kCmdDown, "39"},
                                         StepCase{"9999999999", UIBank_NewWnd::kCmdDown, "2147483647"}));

struct RefusalCase {
  const char* typed;  // "Max" is the message-table text
  bool deposit;
  int64_t balance;
  int32_t money;
  int chatMessage;
  int statusMessage;
};
void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << '"' << c.typed << (c.deposit ? "\" deposit" : "\" withdrawal") << " -> " << c.chatMessage;
}

class BankRefusals : public BankWindow, public testing::WithParamInterface<RefusalCase> {};

TEST_P(BankRefusals, RefusalShowsBothTextsAndEmptiesTheBox) {
  const RefusalCase& c = GetParam();
  Holding(c.balance, c.money);
  UIBank_NewWnd* bank = Open();
  ASSERT_NE(bank, nullptr);
  const std::string typed = std::string(c.typed) == "Max" ? GetMsgString(2778) : c.typed;
  const size_t lines = Manager().ChatLines().size();
  Press(bank, typed.c_str(), c.deposit ? UIBank_NewWnd::kCmdDeposit : UIBank_NewWnd::kCmdWithdraw);
  ASSERT_EQ(Manager().ChatLines().size(), lines + 1);
  EXPECT_EQ(Manager().ChatLines().back(), GetMsgString(c.chatMessage));
  EXPECT_EQ(Manager().ChatLineColors().back(), 255u);
  EXPECT_EQ(bank->StatusText(), GetMsgString(c.statusMessage));
  EXPECT_STREQ(bank->AmountBox()->GetText(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Checks, BankRefusals,
    testing::Values(RefusalCase{"12a", true, 0, 5000, 2488, 2782}, RefusalCase{"0", true, 0, 5000, 2769, 2784},
                    RefusalCase{"2147483648", true, 0, 5000, 2768, 2783}, RefusalCase{"", false, 50, 0, 2779, 2781},
                    RefusalCase{"Max", false, 0, 100, 2770, 2780}, RefusalCase{"Max", true, 10, 0, 2770, 2780},
                    RefusalCase{"Max", true, 2147483647, 10, 2787, 2783}, RefusalCase{"500", true, 0, 100, 2456, 2785},
                    RefusalCase{"500", true, 2147483500, 1000, 2787, 2783},
                    RefusalCase{"500", false, 100, 0, 2455, 2786},
                    RefusalCase{"500", false, 1000, 2147483500, 2459, 2787}));

TEST_F(BankWindow, MaxWithdrawalWithAFullPurseDoesNothingAtAll) {
  Holding(5000, 2147483647);
  UIBank_NewWnd* bank = Open();
  ASSERT_NE(bank, nullptr);
  Frame();  // drawn with the values it reads
  Press(bank, GetMsgString(2778), UIBank_NewWnd::kCmdMax);
  EXPECT_STREQ(bank->AmountBox()->GetText(), GetMsgString(2778));
  const size_t lines = Manager().ChatLines().size();
  Press(bank, nullptr, UIBank_NewWnd::kCmdWithdraw);
  EXPECT_EQ(Manager().ChatLines().size(), lines);
  EXPECT_EQ(bank->StatusText(), "");
  EXPECT_STREQ(bank->AmountBox()->GetText(), "");
}

TEST_F(BankWindow, RequestsReachTheServerAndRefusalsSendNothing) {
  kestest::ScriptedServer server;
  server.Expect(Request(0x09A7, 647)).Expect(Request(0x09A9, 12345)).Expect(Request(0x09A7, 1000));
  ASSERT_TRUE(server.Start());
  ASSERT_TRUE(InstanceCKesConnection()->Connect(server.Address()));
  Holding(2147483000, 1000);
  UIBank_NewWnd* bank = Open();
  ASSERT_NE(bank, nullptr);
  Press(bank, "12a", UIBank_NewWnd::kCmdDeposit);  // refused: sends nothing
  EXPECT_FALSE(bank->StatusText().empty());
  Press(bank, GetMsgString(2778), UIBank_NewWnd::kCmdDeposit);
  EXPECT_EQ(bank->StatusText(), "");  // a request clears the last refusal
  Press(bank, "12345", UIBank_NewWnd::kCmdWithdraw);
  Holding(5000, 2147483647);
  Press(bank, nullptr, UIBank_NewWnd::kCmdMax);
  Press(bank, nullptr, UIBank_NewWnd::kCmdWithdraw);  // a full purse takes nothing: nothing goes out
  Holding(0, 1000);
  Press(bank, "1001", UIBank_NewWnd::kCmdDeposit);  // more than the purse: refused
  Press(bank, "1000", UIBank_NewWnd::kCmdDeposit);
  for (int i = 0; i < 500 && !server.Finished(); ++i) {
    InstanceCKesConnection()->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
  InstanceCKesConnection()->Disconnect();
}

TEST(BankValues, DrawnWithSeparatorsAndZ) {
  EXPECT_EQ(UIBank_NewWnd::BalanceText(0), "0 z");
  EXPECT_EQ(UIBank_NewWnd::BalanceText(2147483000), "2,147,483,000 z");
  EXPECT_EQ(UIBank_NewWnd::BalanceText(5000000000), "5,000,000,000 z") << "the balance is 64 bits wide";
  EXPECT_EQ(UIBank_NewWnd::MoneyText(1000), "1,000 z");
  EXPECT_EQ(UIBank_NewWnd::MoneyText(999), "999 z");
  EXPECT_EQ(UIBank_NewWnd::MoneyText(2147483647), "2,147,483,647 z");
}

TEST_F(BankWindow, TheRefiningWindowKeepsTheBankShut) {
  kestest::FakeWindow* refining = AddWindowOfId(kWindowIdRefining, "refining", 0, 0, 10, 10);
  EXPECT_EQ(Open(), nullptr);
  Manager().SetWindowOfId(kWindowIdRefining, nullptr);
  Manager().PostDeleteWindow(refining);
  EXPECT_NE(Open(), nullptr);
}

}  // namespace
