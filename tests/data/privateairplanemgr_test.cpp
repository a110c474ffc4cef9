// The private airplane routes and their script.
#include "data/privateairplanemgr.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/table_script_fixture.h"

namespace {

class AirplaneTest : public kestest::TableScriptTest {
 protected:
  bool Load(const std::string& body) {
    WriteScript("System/PrivateAirplane_True.lub", body);
    return manager->Load();
  }
  std::unique_ptr<CPrivateAirplaneMgr> manager = std::make_unique<CPrivateAirplaneMgr>();
};

TEST_F(AirplaneTest, MapsGetTheirGatNameAndItemsComeBackInOrder) {
  ASSERT_TRUE(Load(R"(function main()
    InsertStartableMap('abc')
    InsertEndableMap('abc')
    InsertNeedItem(7, 'seven')
    InsertNeedItem(3, 'three')
    InsertNeedItem(5.6, 'five')
    InsertNeedItem(3, 'again')
    return true, 'good'
  end)"));
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_TRUE(manager->IsStartableMap("abc.gat"));
  EXPECT_FALSE(manager->IsStartableMap("abc"));
  EXPECT_TRUE(manager->IsEndableMap("abc.gat"));
  EXPECT_FALSE(manager->IsEndableMap("ABC.gat")) << "case matters";
  ASSERT_EQ(manager->GetNeedItemCount(), 3);
  EXPECT_EQ(manager->GetNeedItemAt(0), 3);
  EXPECT_EQ(manager->GetNeedItemAt(1), 5);
  EXPECT_EQ(manager->GetNeedItemAt(2), 7);
  EXPECT_EQ(manager->GetNeedItemAt(3), 0) << "past the list";
  EXPECT_EQ(manager->GetNeedItemAt(-1), 0);
  EXPECT_TRUE(manager->IsNeedItem(5));
  EXPECT_FALSE(manager->IsNeedItem(6));
}

TEST_F(AirplaneTest, RowsRefuseWhatIsNoText) {
  struct Case {
    const char* call;
    const char* box;
  } cases[] = {
      {"InsertStartableMap({})", "error : [InsertStartableMap] argument 1st is must string"},
      {"InsertEndableMap(nil)", "error : [InsertEndableMap] argument 1st is must string"},
      {"InsertNeedItem(501)", "error : [InsertNeedItem] argument 1st is must string"},
      {"InsertNeedItem(501, true)", "error : [InsertNeedItem] argument 1st is must string"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(Load(RowMain("", c.call))) << c.call;
    EXPECT_EQ(OnlyBoxText("CPrivateAirplaneMgr"), c.box);
  }
  EXPECT_EQ(manager->GetNeedItemCount(), 0);
}

TEST_F(AirplaneTest, AFailedLoadLeavesNoInstance) {
  CPrivateAirplaneMgr::DestroyInstance();
  WriteScript("System/PrivateAirplane_True.lub", "function main() InsertStartableMap('a') return false, 'bad' end");
  EXPECT_FALSE(CPrivateAirplaneMgr::CreateInstance());
  EXPECT_EQ(InstanceCPrivateAirplaneMgr(), nullptr);
  EXPECT_EQ(OnlyBoxText("CPrivateAirplaneMgr"), "error : bad");
  WriteScript("System/PrivateAirplane_True.lub", "function main() InsertStartableMap('a') return true, 'good' end");
  ASSERT_TRUE(CPrivateAirplaneMgr::CreateInstance());
  EXPECT_TRUE(InstanceCPrivateAirplaneMgr()->IsStartableMap("a.gat"));
}

}  // namespace
