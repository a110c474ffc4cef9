// The attendance tables: the period and the reward rows of their script.
#include "data/checkattendancemgr.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/table_script_fixture.h"

namespace {

class AttendanceTest : public kestest::TableScriptTest {
 protected:
  bool Load(const std::string& body) {
    WriteScript("System/CheckAttendance.lub", body);
    return manager->LoadFile();
  }
  std::string Row(const std::string& setup, const std::string& call) {
    if (Load(RowMain(setup, call))) return TakeBoxes().empty() ? "" : "a box on success";
    return OnlyBoxText("CCheckAttendanceMgr");
  }
  std::unique_ptr<CCheckAttendanceMgr> manager = std::make_unique<CCheckAttendanceMgr>();
};

struct AttendanceRowCase {
  const char* call;
  const char* box;
};

class AttendanceRows : public AttendanceTest, public testing::WithParamInterface<AttendanceRowCase> {};

TEST_P(AttendanceRows, AnswerTheirMessage) { EXPECT_EQ(Row("", GetParam().call), GetParam().box); }

INSTANTIATE_TEST_SUITE_P(
    Calls, AttendanceRows,
    testing::Values(AttendanceRowCase{"InsertCheckAttendanceReward(1, '501', 3)", ""},
                    AttendanceRowCase{"InsertCheckAttendanceReward(2, 'abc', 1)",
                                      "error : [InsertCheckAttendanceReward] Check ItemID : 0"},
                    AttendanceRowCase{"InsertCheckAttendanceReward(3, 501, 0)",
                                      "error : [InsertCheckAttendanceReward] Check ItemCnt : [501] 0"},
                    AttendanceRowCase{"InsertCheckAttendanceReward('x', 501, 1)",
                                      "error : [InsertCheckAttendanceReward] argument 1st is must number"},
                    AttendanceRowCase{"InsertCheckAttendanceReward(1, {}, 1)",
                                      "error : [InsertCheckAttendanceReward] argument 2nd is must string"},
                    AttendanceRowCase{"InsertCheckAttendanceReward(1, 501, 'y')",
                                      "error : [InsertCheckAttendanceReward] argument 3rd is must number"},
                    AttendanceRowCase{"InsertCheckAttendanceConfig({}, 2)",
                                      "error : [InsertCheckAttendanceConfig] argument 1st is must number"},
                    AttendanceRowCase{"InsertCheckAttendanceConfig(1, nil)",
                                      "error : [InsertCheckAttendanceConfig] argument 2nd is must number"}));

TEST_F(AttendanceTest, RowsFillThePeriodAndTheDays) {
  ASSERT_TRUE(Load(R"(function main()
    InsertCheckAttendanceConfig(20260101, 20260131)
    InsertCheckAttendanceConfig(20261201, 20261231)
    InsertCheckAttendanceReward(1, '501', 3)
    InsertCheckAttendanceReward(2, 607, 1.9)
    local ok, message = InsertCheckAttendanceReward(1, 999, 9)
    if ok or not string.find(message, '^%[InsertCheckAttendanceReward%] ') then return false, 'day 1 again' end
    return true, 'good'
  end)"));
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(manager->GetStartDate(), 20261201) << "the later period";
  EXPECT_EQ(manager->GetEndDate(), 20261231);
  EXPECT_EQ(manager->GetReward(1), std::make_pair(501, 3)) << "the first row of a day stays";
  EXPECT_EQ(manager->GetReward(2), std::make_pair(607, 1));
  EXPECT_EQ(manager->GetReward(3), std::make_pair(0, 0));
  EXPECT_EQ(manager->GetRewardDayCount(), 2);
  EXPECT_TRUE(manager->IsInPeriod(20261201));
  EXPECT_TRUE(manager->IsInPeriod(20261231));
  EXPECT_FALSE(manager->IsInPeriod(20261130));
  EXPECT_FALSE(manager->IsInPeriod(20270101));
  // Reloading adds to the tables: day 1 keeps its reward.
  ASSERT_TRUE(
      Load("function main() InsertCheckAttendanceReward(1, 5, 5) InsertCheckAttendanceReward(4, 5, 5) "
           "return true, 'good' end"));
  EXPECT_EQ(manager->GetReward(1), std::make_pair(501, 3));
  EXPECT_EQ(manager->GetReward(4), std::make_pair(5, 5));
}

TEST_F(AttendanceTest, AFailedLoadShowsTheCaptionAndLeavesNoInstance) {
  CCheckAttendanceMgr::DestroyInstance();
  WriteScript("System/CheckAttendance.lub", "function main() return false, 'closed' end");
  EXPECT_FALSE(CCheckAttendanceMgr::CreateInstance());
  EXPECT_EQ(InstanceCCheckAttendanceMgr(), nullptr);
  EXPECT_EQ(OnlyBoxText("CCheckAttendanceMgr"), "error : closed");
  EXPECT_FALSE(Load("function main() return true, {} end"));
  EXPECT_EQ(OnlyBoxText("CCheckAttendanceMgr"), "second return value is not string...");
}

}  // namespace
