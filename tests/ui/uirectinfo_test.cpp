// The saved layout over a registry file of the test's own, the per-class record rules and the
// shortcut slots.
#include "ui/uirectinfo.h"

#include <gtest/gtest.h>

#include <string>

#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "platform/registry.h"
#include "support/context_fixture.h"
#include "support/image_writers.h"
#include "support/platform_fixture.h"
#include "ui/uiwindowmgr.h"

namespace {

class SavedLayout : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    manager().Reset();
    manager().SetScreenSize(1024, 768);
  }
  void TearDown() override {
    manager().Reset();
    PlatformTest::TearDown();
  }
  static UIWindowMgr& manager() { return *InstanceUIWindowMgr(); }
  static std::string Key() { return ClientInfo.ClientRegistryKey + "\\UIRectInfo"; }
  static plat::CRegistryStore& Store() { return plat::CRegistryStore::Instance(); }
  static bool Dword(const std::string& key, const std::string& name, DWORD& value) {
    return Store().GetDword(HKEY_LOCAL_MACHINE, key, name, value);
  }
};

TEST_F(SavedLayout, AFirstRunTakesTheDefaultsAndWritesEightSubWindows) {
  ASSERT_TRUE(manager().LoadRectInfo());
  EXPECT_EQ(manager().GetRectInfo("SAYDIALOGWNDINFO").x, 200);
  EXPECT_EQ(manager().GetRectInfo("QUICKSLOTWNDINFO").x, 1024 - 124);
  EXPECT_EQ(manager().GetRectInfo("ITEMSTOREWNDINFO_7").y, 515);
  ASSERT_TRUE(manager().SaveRectInfo());
  DWORD value = 0;
  ASSERT_TRUE(Dword(Key(), "ITEMSTOREWNDNUM", value));
  EXPECT_EQ(value, 8u);
  ASSERT_TRUE(Dword(Key(), "ITEMSTOREWNDINFO_3.X", value));
  EXPECT_EQ(value, 60u);
  ASSERT_TRUE(Dword(Key(), "m_minimapZoomWnd", value));
  EXPECT_EQ(value, 0x3F800000u);
}

TEST_F(SavedLayout, ValuesComeBackAndAMissingValueKeepsItsStartValue) {
  Store().SetDword(HKEY_LOCAL_MACHINE, Key(), "CHOOSEWNDINFO.X", 77);
  ASSERT_TRUE(manager().LoadRectInfo());
  EXPECT_EQ(manager().GetRectInfo("CHOOSEWNDINFO").x, 77);
  EXPECT_EQ(manager().GetRectInfo("CHOOSEWNDINFO").y, 0);  // not the default 300
  EXPECT_EQ(manager().GetRectInfo("M_CHATWNDHEIGHT").value, 98);
  EXPECT_EQ(manager().GetRectInfo("M_ISDRAGALL").value, 1);      // missing gives 1
  EXPECT_EQ(manager().GetRectInfo("M_ISDRAWCOMPASS").value, 0);  // missing gives 0
  EXPECT_EQ(manager().GetRectInfo("MESSENGERGROUPWNDINFO").radio, 1);
}

TEST(ShippedPlaces, LinesOfSavedValueNamesGoOverTheDefaults) {
  UIRectInfoSet set;
  set.ApplyDefaults(1024, 768);
  const char* text =
      "# a first start's places\n"
      "QUICKSLOTWNDINFO.X 700\r\n"
      "  SHORTCUTWNDINFO.Y\t600   # above the chat\n"
      "NOSUCHWNDINFO.X 5\n"        // not a saved value
      "QUICKSLOTWNDINFO.Y abc\n"   // no number
      "QUICKSLOTWNDINFO.Y 12x\n"   // not all a number
      "QUICKSLOTWNDINFO.X 2000\n"  // off the screen
      "\n";
  EXPECT_EQ(set.ApplyPlaces(text, 1024, 768), 2);
  EXPECT_EQ(set.Get("QUICKSLOTWNDINFO").x, 700);
  EXPECT_EQ(set.Get("QUICKSLOTWNDINFO").y, 0);
  EXPECT_EQ(set.Get("SHORTCUTWNDINFO").y, 600);
  EXPECT_EQ(set.Get("SHORTCUTWNDINFO").x, 230) << "a value the lines leave keeps its default";
}

TEST_F(SavedLayout, ShippedPlacesCountOnlyWhenNoneAreSaved) {
  const std::string line = "QUICKSLOTWNDINFO.X 700\n";
  kestest::WriteDataFile(dir.Path(), UIWindowMgr::kShippedPlacesFile, {line.begin(), line.end()});
  ASSERT_TRUE(manager().LoadRectInfo());
  EXPECT_EQ(manager().GetRectInfo("QUICKSLOTWNDINFO").x, 700);
  ASSERT_TRUE(manager().SaveRectInfo());
  Store().SetDword(HKEY_LOCAL_MACHINE, Key(), "QUICKSLOTWNDINFO.X", 600);
  manager().Reset();
  manager().SetScreenSize(1024, 768);
  ASSERT_TRUE(manager().LoadRectInfo());
  EXPECT_EQ(manager().GetRectInfo("QUICKSLOTWNDINFO").x, 600) << "the person's own place wins";
}

struct ArgbCase {
  DWORD stored;
  DWORD loaded;
};
class MinimapColour : public SavedLayout, public ::testing::WithParamInterface<ArgbCase> {};

TEST_P(MinimapColour, OnlyOpaqueWhiteStays) {
  Store().SetDword(HKEY_LOCAL_MACHINE, Key(), "M_MINIMAPARGB", GetParam().stored);
  manager().LoadRectInfo();
  EXPECT_EQ(static_cast<DWORD>(manager().GetRectInfo("M_MINIMAPARGB").value), GetParam().loaded);
  EXPECT_EQ(manager().m_minimapColor, GetParam().loaded);
}

INSTANTIATE_TEST_SUITE_P(Values, MinimapColour,
                         ::testing::Values(ArgbCase{0xFFFFFFFF, 0xFFFFFFFF}, ArgbCase{0xAAFFFFFF, 0xAAFFFFFF},
                                           ArgbCase{0x12345678, 0xAAFFFFFF}, ArgbCase{0, 0xAAFFFFFF}));

TEST_F(SavedLayout, ASubWindowCountOtherThanEightResetsTheStorageRecords) {
  Store().SetDword(HKEY_LOCAL_MACHINE, Key(), "ITEMSTOREWNDNUM", 7);
  Store().SetDword(HKEY_LOCAL_MACHINE, Key(), "ITEMSTOREWNDINFO_0.X", 5);
  Store().SetDword(HKEY_LOCAL_MACHINE, Key(), "ITEMSTOREWNDINFO.X", 9);
  manager().LoadRectInfo();
  EXPECT_EQ(manager().GetRectInfo("ITEMSTOREWNDINFO_0").x, 210);
  EXPECT_EQ(manager().GetRectInfo("ITEMSTOREWNDINFO").x, 360);
  EXPECT_EQ(manager().GetRectInfo("ITEMSTOREWNDINFO").height, 458);
  EXPECT_EQ(manager().GetRectInfo("ITEMSTOREWNDNUM").value, 8);
  Store().SetDword(HKEY_LOCAL_MACHINE, Key(), "ITEMSTOREWNDNUM", 8);
  manager().LoadRectInfo();
  EXPECT_EQ(manager().GetRectInfo("ITEMSTOREWNDINFO_0").x, 5);
}

struct RuleCase {
  const char* name;
  const char* windowClass;
  UIRectInfo record;
  int screenWidth, screenHeight, variant;
  bool passes;
};

UIRectInfo Rect(int x, int y, int w, int h, int orgHeight = 0) {
  UIRectInfo r;
  r.x = x;
  r.y = y;
  r.width = w;
  r.height = h;
  r.orgHeight = orgHeight;
  return r;
}

class RectRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RectRules, PassOrTakeTheDefault) {
  const RuleCase& c = GetParam();
  UIRectInfo record = c.record;
  EXPECT_EQ(CheckRectRule(c.windowClass, record, c.screenWidth, c.screenHeight, c.variant), c.passes);
  if (c.passes) {
    EXPECT_EQ(record.x, c.record.x);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Classes, RectRules,
    ::testing::Values(RuleCase{"StatusFolded", "UIStatusWnd", Rect(10, 10, 280, 17, 120), 1024, 768, 0, true},
                      RuleCase{"StatusEighteen", "UIStatusWnd", Rect(10, 10, 280, 18, 120), 1024, 768, 0, false},
                      RuleCase{"SmallerScreen", "UIItemShopWnd", Rect(700, 10, 280, 200), 800, 600, 0, false},
                      RuleCase{"LargerScreen", "UIItemShopWnd", Rect(700, 10, 280, 200), 1024, 768, 0, true},
                      RuleCase{"ChooseExact", "UIChooseWnd", Rect(0, 0, 281, 120), 1024, 768, 0, false},
                      RuleCase{"EquipExpanded", "UIEquipWnd", Rect(0, 0, 280, 345, 187), 1024, 768, 1, true},
                      RuleCase{"EquipNotExpanded", "UIEquipWnd", Rect(0, 0, 280, 345, 187), 1024, 768, 0, false},
                      RuleCase{"BuyingStoreShop", "UIMerchantItemShopWnd", Rect(0, 0, 300, 200), 1024, 768, 1, false},
                      RuleCase{"ShortCutTall", "UIShortCutWnd", Rect(0, 0, 290, 137), 1024, 768, 0, false},
                      RuleCase{"NoRule", "UIUnknownWnd", Rect(-5, -5, 0, 0), 1024, 768, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RectRuleDefaults, AFailedRecordTakesTheClassDefault) {
  UIRectInfo status = Rect(10, 10, 280, 18, 120);
  CheckRectRule("UIStatusWnd", status, 1024, 768);
  EXPECT_EQ(status.x, 185);
  EXPECT_EQ(status.height, 120);
  UIRectInfo sub = Rect(0, 0, 10, 10);
  CheckRectRule("UIItemStoreSubWnd", sub, 1024, 768, 3);
  EXPECT_EQ(sub.x, 60);
  EXPECT_EQ(sub.y, 205);
  UIRectInfo shop = Rect(0, 0, 10, 10);
  CheckRectRule("UIMerchantItemShopWnd", shop, 1024, 768, 1);
  EXPECT_EQ(shop.width, 350);
}

TEST(RectRuleDefaults, TheNavigationRecordIsClampedToItsMinimum) {
  UIRectInfo nav = Rect(900, -4, 100, 200);
  nav.isScreen = 1;
  UIRectInfo::ClampMinHeight(nav, 1024, 768);
  EXPECT_EQ(nav.width, 272);
  EXPECT_EQ(nav.height, 338);
  EXPECT_EQ(nav.x, 1024 - 272);
  EXPECT_EQ(nav.y, 0);
  nav.isScreen = 0;
  UIRectInfo::ClampMinHeight(nav, 1024, 768);
  EXPECT_EQ(nav.width, 228);
}

TEST(RectRuleDefaults, TheSkillTreeRecordNeedsItsMinimumOnTheScreen) {
  const struct {
    UIRectInfo record;
    bool valid;
  } cases[] = {
      {Rect(0, 0, 280, 120), true},    {Rect(744, 648, 280, 120), true}, {Rect(0, 0, 279, 400), false},
      {Rect(0, 0, 560, 119), false},   {Rect(-1, 0, 280, 120), false},   {Rect(745, 0, 280, 120), false},
      {Rect(0, 649, 280, 120), false}, {Rect(0, -1, 280, 120), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UIRectInfo::IsValidMinSize3(c.record, 1024, 768), c.valid)
        << c.record.x << "," << c.record.y << " " << c.record.width << "x" << c.record.height;
  }
  UIRectInfo record = Rect(-5, 900, 10, 10);
  record.curTab = 3;
  UIRectInfo::SetDefault280x240(record);
  EXPECT_EQ(record.x, 360);
  EXPECT_EQ(record.y, 200);
  EXPECT_EQ(record.width, 280);
  EXPECT_EQ(record.height, 240);
  EXPECT_EQ(record.curTab, 3);
  EXPECT_TRUE(UIRectInfo::IsValidMinSize3(record, 1024, 768));
}

class ShortcutSlots : public SavedLayout {
 protected:
  void SetUp() override {
    SavedLayout::SetUp();
    ClientInfo.ServiceType = 0;
  }
  static CClientContext& Context() { return *InstanceCClientContext(); }
};

TEST_F(ShortcutSlots, TwoServersNamedTeselShareTheirSlots) {
  Context().m_selectedServerName = "\xC5\xD7\xBC\xBF 1";
  Context().m_charSlotNum = 2;
  Context().m_nameSlots[4] = "#heal";
  Context().m_nameSlotValues[4] = 3;
  for (int n = 0; n < CClientContext::kShortcutSlots; ++n) {
    if (n != 4) Context().m_nameSlots[n] = "nothing";
  }
  manager().SaveShortcutSlots();
  Context().m_nameSlots[4] = "";
  Context().m_selectedServerName = "new \xC5\xD7\xBC\xBF";
  manager().LoadShortcutSlots();
  EXPECT_EQ(Context().m_nameSlots[4], "#heal");
  EXPECT_EQ(Context().m_nameSlotValues[4], 3);
  EXPECT_EQ(Context().m_shortcutPage, 0);
}

TEST_F(ShortcutSlots, CharacterSlotsOneAndElevenStayApart) {
  ClientInfo.ServiceType = 1;
  Context().m_selectedServerName = "server";
  for (int c : {1, 11}) {
    Context().m_charSlotNum = c;
    for (int n = 0; n < CClientContext::kShortcutSlots; ++n) Context().m_nameSlots[n] = "nothing";
    Context().m_nameSlots[c == 1 ? 11 : 1] = c == 1 ? "501" : "502";
    manager().SaveShortcutSlots();
  }
  Context().m_charSlotNum = 1;
  manager().LoadShortcutSlots();
  EXPECT_EQ(Context().m_nameSlots[11], "501");
  EXPECT_EQ(Context().m_nameSlots[1], "nothing");
  Context().m_charSlotNum = 11;
  manager().LoadShortcutSlots();
  EXPECT_EQ(Context().m_nameSlots[1], "502");
  EXPECT_EQ(Context().m_nameSlots[11], "nothing");
  ClientInfo.ServiceType = 0;
}

TEST_F(ShortcutSlots, EqualTextsInOnePageKeepTheLastSlot) {
  const std::string key = ClientInfo.ClientRegistryKey + "\\ShortcutItem\\alpha";
  Context().m_selectedServerName = "alpha";
  Context().m_charSlotNum = 0;
  Store().SetString(HKEY_LOCAL_MACHINE, key, "SITEM000", "501");
  Store().SetString(HKEY_LOCAL_MACHINE, key, "SITEM300", "501");
  Store().SetString(HKEY_LOCAL_MACHINE, key, "SITEM1000", "501");  // the next page
  Store().SetString(HKEY_LOCAL_MACHINE, key, "SITEM100", "#bash");
  Store().SetDword(HKEY_LOCAL_MACHINE, key, "S_SKILL_USE_LEVEL100", 5);
  Store().SetString(HKEY_LOCAL_MACHINE, key, "SITEM200", "#bash");
  Store().SetDword(HKEY_LOCAL_MACHINE, key, "S_SKILL_USE_LEVEL200", 5);
  Store().SetString(HKEY_LOCAL_MACHINE, key, "SITEM400", "#bash");
  Store().SetDword(HKEY_LOCAL_MACHINE, key, "S_SKILL_USE_LEVEL400", 4);
  manager().LoadShortcutSlots();
  EXPECT_EQ(Context().m_nameSlots[0], "nothing");
  EXPECT_EQ(Context().m_nameSlots[3], "501");
  EXPECT_EQ(Context().m_nameSlots[10], "501");
  EXPECT_EQ(Context().m_nameSlots[1], "nothing");
  EXPECT_EQ(Context().m_nameSlotValues[1], 0);
  EXPECT_EQ(Context().m_nameSlots[2], "#bash");
  EXPECT_EQ(Context().m_nameSlots[4], "#bash");  // another level
  EXPECT_EQ(Context().m_nameSlots[5], "nothing");
}

TEST_F(ShortcutSlots, OlderSkillUseLevelsCountOnlyForSkillsWithLevels) {
  ASSERT_TRUE(kestest::UseContextScript(Context(),
                                        "function GetSkillIdName(id) return 'SK_' .. id end "
                                        "function IsLevelUseSkill(id) return id == 28 or id == 8010 end"));
  Context().m_charSlotNum = 2;
  Context().m_skills.m_skillUseValues.assign(5237, -1);
  Context().m_skills.m_homunSkillValues.assign(45, -1);
  const std::string key = ClientInfo.ClientRegistryKey + "\\SkillUseLevelInfo";
  Store().SetDword(HKEY_LOCAL_MACHINE, key, "SK_282", 5);
  Store().SetDword(HKEY_LOCAL_MACHINE, key, "SK_302", 7);
  Store().SetDword(HKEY_LOCAL_MACHINE, key, "SK_80102", 3);
  Store().SetDword(HKEY_LOCAL_MACHINE, key, "SK_281", 9);  // another character
  manager().LoadSkillUseLevelInfo();
  EXPECT_EQ(Context().m_skills.GetSkillUseValue(28), 5);
  EXPECT_EQ(Context().m_skills.GetSkillUseValue(30), 0);
  EXPECT_EQ(Context().m_skills.GetHomunSkillValue(8010), 3);
}

}  // namespace
