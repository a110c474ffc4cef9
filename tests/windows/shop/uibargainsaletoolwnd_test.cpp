// The bargain-sale tool: the order of the input checks, the start time in local time (a fixed
// zone), the log, the form's states on the server's answers and the requests that reach a
// scripted server byte for byte.
#include "windows/shop/uibargainsaletoolwnd.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "network/connection.h"
#include "support/context_fixture.h"
#include "support/scripted_server.h"
#include "support/temp_dir.h"
#include "support/ui_harness.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/textviewer.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/windowids.h"

namespace {

using Tool = UIBargainSaleToolWnd;

// Local time is read again once the zone is put back.
struct ZoneReread {
  ~ZoneReread() { tzset(); }
};

// 2026-06-15 12:00:00 UTC.
constexpr int64_t kNow = 1781524800;
// 2026-12-31 23:59:00 UTC.
constexpr int64_t kNewYearsEve = 1798761540;

class BargainSaleTool : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    tzset();
    LoadMsgStringTable();
    context->m_accountId = 0x01020304;
    clock.SetUnixTime(kNow);
  }
  Tool* Open() { return dynamic_cast<Tool*>(Manager().CreateWindowById(Tool::kWindowId)); }
  static void Command(Tool* tool, int32_t id) { tool->HandleMessage(nullptr, kWndMsgCommand, id, 0, 0, 0); }
  static void Answer(Tool* tool, intptr_t kind, intptr_t a2, intptr_t a3 = 0) {
    tool->HandleMessage(nullptr, Tool::kMsgAnswer, kind, a2, a3, 0);
  }
  // Fills the boxes from count to hours.
  static void Fill(Tool* tool, const std::vector<const char*>& values) {
    for (size_t i = 0; i < values.size(); ++i)
      tool->BoxAt(static_cast<Tool::Box>(Tool::kCount + i))->SetText(values[i]);
  }
  static std::string LogText(Tool* tool) {
    std::string all;
    for (const std::string& row : tool->Log()->GetRows()) all += row;
    return all;
  }
  static std::string LastLogText(Tool* tool, int message) {
    const std::string all = LogText(tool);
    const std::string text = GetMsgString(message);
    return all.size() >= text.size() ? all.substr(all.size() - text.size()) : all;
  }

  ZoneReread reread;
  kestest::ScopedEnv zone{"TZ", "UTC0"};
  kestest::ScopedClientContext context;
};

struct CheckCase {
  std::vector<const char*> fields;  // count, month, day, hour, minute, hours
  int message;
  Tool::Box selected;
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << "message " << c.message << " at box " << c.selected; }

class SaleChecks : public BargainSaleTool, public testing::WithParamInterface<CheckCase> {};

TEST_P(SaleChecks, FirstFaultIsLoggedAndItsBoxSelected) {
  Tool* tool = Open();
  ASSERT_NE(tool, nullptr);
  Fill(tool, GetParam().fields);
  Command(tool, Tool::kCmdAdd);
  EXPECT_EQ(LastLogText(tool, GetParam().message), GetMsgString(GetParam().message));
  UIEditCtrl* box = tool->BoxAt(GetParam().selected);
  EXPECT_EQ(box->GetCaret() - box->GetAnchor(), box->GetTextLength());
  EXPECT_EQ(tool->StartTime(), 0);
}

INSTANTIATE_TEST_SUITE_P(Order, SaleChecks,
                         testing::Values(CheckCase{{"0", "12", "1", "1", "1", "1"}, 2508, Tool::kCount},
                                         CheckCase{{"5", "12", "", "25", "1", "1"}, 2509, Tool::kDay},
                                         CheckCase{{"5", "13", "1", "1", "1", "1"}, 2510, Tool::kMonth},
                                         CheckCase{{"5", "12", "32", "1", "1", "1"}, 2510, Tool::kDay},
                                         CheckCase{{"5", "12", "1", "24", "1", "1"}, 2510, Tool::kHour},
                                         CheckCase{{"5", "12", "1", "1", "60", "1"}, 2510, Tool::kMinute},
                                         CheckCase{{"5", "12", "1", "1", "1", "0"}, 2511, Tool::kHours}));

TEST_F(BargainSaleTool, EmptyNameAsksForItAndLooksNothingUp) {
  Tool* tool = Open();
  ASSERT_NE(tool, nullptr);
  Command(tool, Tool::kCmdSearch);
  EXPECT_EQ(LogText(tool), GetMsgString(2512));
}

TEST_F(BargainSaleTool, RegisteredSaleLogsItsEndInLocalTimeAcrossTheYear) {
  Tool* tool = Open();
  ASSERT_NE(tool, nullptr);
  tool->BoxAt(Tool::kName)->SetText("Apple");
  Answer(tool, Tool::kAnswerLookup, 512, 300);
  Fill(tool, {"3", "12", "31", "23", "59", "2"});
  Command(tool, Tool::kCmdAdd);
  EXPECT_EQ(tool->StartTime(), kNewYearsEve);
  Answer(tool, Tool::kAnswerRegister, 0);
  Frame();
  const std::string format = GetMsgString(2514);
  const std::string tail = format.substr(format.rfind("~ ") + 2);
  const std::string end = FormatMessageText(tail.c_str(), {1, 1, 1, 59});
  const std::string start = FormatMessageText(tail.c_str(), {12, 31, 23, 59});
  const std::string log = LogText(tool);
  EXPECT_NE(log.find(start + " ~ " + end), std::string::npos) << log;
  EXPECT_EQ(LastLogText(tool, 2515), GetMsgString(2515));
  // Registered: the sale fields are locked, only delete is left.
  EXPECT_EQ(tool->BoxAt(Tool::kMonth)->m_disabled, 1);
  EXPECT_EQ(tool->Button(Tool::kCmdDelete)->m_disabled, 0);
}

// The start is worked out in the zone's local time, the year being that of now there; the log
// shows start and end in the same local time, in rows of at most 60 bytes.
struct ZoneCase {
  const char* zone;
  int64_t now;
  int64_t start;  // of 12/31 23:59
};
void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.zone << " at " << c.now; }

class SaleZones : public BargainSaleTool, public testing::WithParamInterface<ZoneCase> {};

TEST_P(SaleZones, TheStartIsLocalTimeOfThisYear) {
  kestest::ScopedEnv local{"TZ", GetParam().zone};
  tzset();
  clock.SetUnixTime(GetParam().now);
  Tool* tool = Open();
  ASSERT_NE(tool, nullptr);
  tool->BoxAt(Tool::kName)->SetText("Apple");
  Answer(tool, Tool::kAnswerLookup, 512, 300);
  Fill(tool, {"3", "12", "31", "23", "59", "2"});
  Command(tool, Tool::kCmdAdd);
  EXPECT_EQ(tool->StartTime(), GetParam().start);
  Answer(tool, Tool::kAnswerRegister, 0);
  const std::string format = GetMsgString(2514);
  const std::string tail = format.substr(format.rfind("~ ") + 2);
  const std::string span =
      FormatMessageText(tail.c_str(), {12, 31, 23, 59}) + " ~ " + FormatMessageText(tail.c_str(), {1, 1, 1, 59});
  EXPECT_NE(LogText(tool).find(span), std::string::npos) << LogText(tool);
  ASSERT_GT(tool->Log()->GetRows().size(), 2u) << "the long line takes more than one row";
  for (const std::string& row : tool->Log()->GetRows()) EXPECT_LE(row.size(), 60u) << row;
}

INSTANTIATE_TEST_SUITE_P(Zones, SaleZones,
                         testing::Values(ZoneCase{"UTC0", kNow, kNewYearsEve},
                                         ZoneCase{"KST-9", kNow, 1798729140},           // 2026-12-31 14:59 UTC
                                         ZoneCase{"KST-9", 1798747200, 1830265140},     // new year in Seoul: 2027
                                         ZoneCase{"UTC0", 1798747200, kNewYearsEve}));  // still 2026 in UTC

TEST_F(BargainSaleTool, StartTimesPast2038AreWorkedOutWhole) {
  clock.SetUnixTime(2223374400);  // 2040-06-15 12:00:00 UTC
  Tool* tool = Open();
  ASSERT_NE(tool, nullptr);
  Fill(tool, {"3", "12", "31", "23", "59", "2"});
  EXPECT_EQ(tool->StartTimeFromBoxes(), 2240611140);  // 2040-12-31 23:59:00 UTC
}

TEST_F(BargainSaleTool, FailedLookupLocksAndEmptiesTheSaleFields) {
  Tool* tool = Open();
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->BoxAt(Tool::kCount)->m_disabled, 1);
  Answer(tool, Tool::kAnswerLookup, 77, 10);
  EXPECT_EQ(tool->ItemNumberText()->m_fullText, "77");
  EXPECT_EQ(tool->BoxAt(Tool::kCount)->m_disabled, 0);
  EXPECT_EQ(tool->BoxAt(Tool::kCount)->m_frameless, 0);
  EXPECT_EQ(tool->Button(Tool::kCmdAdd)->m_disabled, 0);
  Fill(tool, {"3", "12"});
  Answer(tool, Tool::kAnswerLookup, 0, 0);
  EXPECT_EQ(LogText(tool), GetMsgString(2513));
  EXPECT_EQ(tool->ItemNumberText()->m_fullText, "");
  for (Tool::Box box : {Tool::kCount, Tool::kMonth}) {
    EXPECT_STREQ(tool->BoxAt(box)->GetText(), "");
    EXPECT_EQ(tool->BoxAt(box)->m_disabled, 1);
    EXPECT_EQ(tool->BoxAt(box)->m_frameless, 1);
  }
  EXPECT_EQ(tool->Button(Tool::kCmdAdd)->m_disabled, 1);
}

TEST_F(BargainSaleTool, OnlyOneIsAFailedDeletion) {
  Tool* tool = Open();
  ASSERT_NE(tool, nullptr);
  tool->BoxAt(Tool::kName)->SetText("Apple");
  Answer(tool, Tool::kAnswerLookup, 512, 300);
  Answer(tool, Tool::kAnswerDelete, 1);
  EXPECT_EQ(LogText(tool), GetMsgString(2518));
  EXPECT_EQ(tool->ItemNumberText()->m_fullText, "512");
  Answer(tool, Tool::kAnswerDelete, 3);
  EXPECT_EQ(LastLogText(tool, 2519).empty(), false);
  EXPECT_NE(LogText(tool).find(FormatMessageText(GetMsgString(2519), {"Apple"})), std::string::npos);
  EXPECT_STREQ(tool->BoxAt(Tool::kName)->GetText(), "");
  EXPECT_EQ(tool->ItemNumberText()->m_fullText, "");
  EXPECT_EQ(tool->Price(), 0);
  EXPECT_EQ(tool->Button(Tool::kCmdDelete)->m_disabled, 1);
}

TEST_F(BargainSaleTool, RequestsReachTheServer) {
  const std::vector<uint8_t> lookup = {0xAC, 0x09, 18,  0,   0x04, 0x03, 0x02, 0x01, 'A',
                                       'p',  'p',  'l', 'e', '_',  'B',  'o',  'x',  '1'};
  // {id, account id, item number, count, start, hours}: the start cut to 32 bits only here.
  std::vector<uint8_t> registration;
  for (auto [value, size] : std::vector<std::pair<uint32_t, int>>{
           {0x0A3D, 2}, {0x01020304, 4}, {512, 4}, {3, 4}, {static_cast<uint32_t>(kNewYearsEve), 4}, {2, 2}}) {
    for (int i = 0; i < size; ++i) registration.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }
  kestest::ScriptedServer server;
  server.Expect(lookup)
      .Expect(registration)
      .Expect({0xB0, 0x09, 0x04, 0x03, 0x02, 0x01, 0x00, 0x02, 0, 0})
      .Expect({0xBC, 0x09, 0x04, 0x03, 0x02, 0x01});
  ASSERT_TRUE(server.Start());
  ASSERT_TRUE(InstanceCKesConnection()->Connect(server.Address()));
  Tool* tool = Open();
  ASSERT_NE(tool, nullptr);
  Command(tool, Tool::kCmdSearch);  // no name: nothing goes out
  tool->BoxAt(Tool::kName)->SetText("Apple_Box1");
  Command(tool, Tool::kCmdSearch);
  Answer(tool, Tool::kAnswerLookup, 512, 300);
  Fill(tool, {"3", "13", "31", "23", "59", "2"});
  Command(tool, Tool::kCmdAdd);  // month out of range: nothing goes out
  tool->BoxAt(Tool::kMonth)->SetText("12");
  tool->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);  // Enter registers
  Command(tool, Tool::kCmdDelete);
  Command(tool, UIFrameWnd::kCloseButtonId);
  for (int i = 0; i < 500 && !server.Finished(); ++i) {
    InstanceCKesConnection()->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
  InstanceCKesConnection()->Disconnect();
}

}  // namespace
