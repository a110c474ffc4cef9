// Queries the data scripts answer, with their fallbacks, and the pet label bands.
#include <gtest/gtest.h>

#include "context/petoperations.h"
#include "resources/resourcecache.h"
#include "support/context_fixture.h"
#include "support/image_writers.h"
#include "support/platform_fixture.h"

namespace {

// "몬스터\chocho_방독면.act"
const std::string kGasMaskAct = "\xB8\xF3\xBD\xBA\xC5\xCD\\chocho_\xB9\xE6\xB5\xB6\xB8\xE9.act";

constexpr const char* kScript = R"(
Options = { Whole = 7, Missing = -1, Angle = -52.5, Skin = "Blue", NoSkin = "-1" }
Defaults = { Whole = 3, Angle = 12.25, Skin = "Plain" }
function l_GetOptionValue(name) if Options[name] == nil then return -1 end return Options[name] end
function l_GetDefaultOptionValue(name) if Defaults[name] == nil then return -1 end return Defaults[name] end
function GetTitleString(id) if id == 5 then return "Hero" end return nil end
function GetPetFood(job) if job == 1002 then return 531 end return -1 end
function GetPetJTID_by_PetEggITID(egg) if egg == 9001 then return 1002 end return -1 end
function GetPetString(job) return "pet " .. job end
function GetPetAccActName(id) if id == 1 then return "acc\\real.act" end return "acc\\absent.act" end
LastIllustFlag = nil
function GetPetIllustName_V3(job, flag) LastIllustFlag = flag if job == 1002 then return "illust\\poring.bmp" end return nil end
)";

class LuaQueries : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ASSERT_TRUE(kestest::UseContextScript(*context, kScript));
  }
  void TearDown() override {
    InstanceCResourceCache()->UnloadAll();
    PlatformTest::TearDown();
  }
  kestest::ScopedClientContext context;
};

TEST_F(LuaQueries, OptionsFallBackOnMinusOneAndOnMissingNames) {
  EXPECT_EQ(context->GetOptionValue("Whole", 9), 7);
  EXPECT_EQ(context->GetOptionValue("Missing", 9), 9);
  EXPECT_EQ(context->GetOptionValue("Unknown", 9), 9);
  EXPECT_FLOAT_EQ(context->GetOptionValueLong("Angle", 1.5f), -52.5f);
  EXPECT_FLOAT_EQ(context->GetOptionValueLong("Missing", 1.5f), 1.5f);
  EXPECT_EQ(context->GetOptionValueString("Skin", "basic"), "Blue");
  EXPECT_EQ(context->GetOptionValueString("NoSkin", "basic"), "basic");
  EXPECT_EQ(context->GetOptionValueString("Unknown", "basic"), "basic");
  EXPECT_EQ(context->GetDefaultOptionValue("Whole", 9), 3);
  EXPECT_FLOAT_EQ(context->GetDefaultOptionValueLong("Angle", 0.0f), 12.25f);
  EXPECT_EQ(context->GetDefaultOptionValueString("Skin", "x"), "Plain");
  EXPECT_EQ(context->GetDefaultOptionValue("Missing", 4), 4);
}

TEST_F(LuaQueries, WithoutScriptsEveryQueryGivesItsFallback) {
  context->m_luaBridge.reset();
  EXPECT_EQ(context->GetOptionValue("Whole", 9), 9);
  EXPECT_EQ(context->GetOptionValueString("Skin", "basic"), "basic");
  EXPECT_EQ(context->GetTitleString(5), "");
  EXPECT_EQ(GetPetFood(*context, 1002), -1);
  EXPECT_EQ(GetPetJTIDByPetEggITID(*context, 9001), -1);
  EXPECT_FALSE(GetPetString(*context, 1002).has_value());
  EXPECT_EQ(GetPetAccActName(*context, 1), kGasMaskAct);
  std::string illust;
  EXPECT_EQ(GetPetIllustName(*context, 1002, false, illust), 36);
  EXPECT_EQ(illust, "UserInterface\\illust\\PET_NOIMAGE.bmp");
}

TEST_F(LuaQueries, TitlesAndPetsComeFromTheScripts) {
  EXPECT_EQ(context->GetTitleString(5), "Hero");
  EXPECT_EQ(context->GetTitleString(6), "");
  EXPECT_EQ(GetPetFood(*context, 1002), 531);
  EXPECT_EQ(GetPetJTIDByPetEggITID(*context, 9001), 1002);
  EXPECT_EQ(GetPetJTIDByPetEggITID(*context, 1), -1);
  // An owned copy: a later call into the state does not change it.
  std::optional<std::string> text = GetPetString(*context, 1002);
  GetPetString(*context, 1003);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, "pet 1002");
  std::string illust;
  EXPECT_EQ(GetPetIllustName(*context, 1002, false, illust), 17);
  EXPECT_EQ(illust, "illust\\poring.bmp");
  // The script is always asked with true.
  lua_getglobal(context->m_luaBridge->GetState(), "LastIllustFlag");
  EXPECT_TRUE(lua_isboolean(context->m_luaBridge->GetState(), -1));
  EXPECT_TRUE(lua_toboolean(context->m_luaBridge->GetState(), -1));
  lua_pop(context->m_luaBridge->GetState(), 1);
}

TEST_F(LuaQueries, AccessoryActionMustExistInThePacks) {
  kestest::WriteDataFile(dir.Path(), "sprite\\acc\\real.act", {0});
  EXPECT_EQ(GetPetAccActName(*context, 1), "acc\\real.act");
  EXPECT_EQ(GetPetAccActName(*context, 2), kGasMaskAct);
}

TEST(PetLabels, BandsAndTheirEdges) {
  struct Row {
    int32_t value;
    const char* intimacy;
    const char* hunger;
  } rows[] = {
      {-1, "\xC0\xFA\xB4\xC2 \xB8\xF0\xB8\xA8\xB4\xCF\xB4\xD9\xBE\xC6\xBE\xC6\xBE\xC6.", "\xB8\xF4\xB6\xF3\xBF\xE4."},
      {0, "\xBC\xAD\xB8\xD4\xBC\xAD\xB8\xD4\xC7\xD4", "\xB9\xE8\xB0\xED\xC7\xC4"},
      {10, "\xBC\xAD\xB8\xD4\xBC\xAD\xB8\xD4\xC7\xD4", "\xB9\xE8\xB0\xED\xC7\xC4"},
      {11, "\xBC\xAD\xB8\xD4\xBC\xAD\xB8\xD4\xC7\xD4", "\xC3\xE2\xC3\xE2\xC7\xD4"},
      {100, "\xBC\xAD\xB8\xD4\xBC\xAD\xB8\xD4\xC7\xD4", "\xBE\xC6\xC1\xD6 \xB9\xE8\xBA\xCE\xB8\xA7"},
      {101, "\xBE\xEE\xBB\xF6\xC7\xD4", "\xB8\xF4\xB6\xF3\xBF\xE4."},
      {250, "\xBE\xEE\xBB\xF6\xC7\xD4", "\xB8\xF4\xB6\xF3\xBF\xE4."},
      {251, "\xBA\xB8\xC5\xEB", "\xB8\xF4\xB6\xF3\xBF\xE4."},
      {900, "\xC4\xA3\xC7\xD4", "\xB8\xF4\xB6\xF3\xBF\xE4."},
      {1000, "\xC0\xFD\xC4\xA3\xC7\xD4", "\xB8\xF4\xB6\xF3\xBF\xE4."},
      {1001, "\xC0\xFA\xB4\xC2 \xB8\xF0\xB8\xA8\xB4\xCF\xB4\xD9\xBE\xC6\xBE\xC6\xBE\xC6.", "\xB8\xF4\xB6\xF3\xBF\xE4."},
  };
  for (const Row& row : rows) {
    EXPECT_STREQ(CClientContext::GetPetIntimacyText(row.value), row.intimacy) << row.value;
    EXPECT_STREQ(CClientContext::GetPetHungerText(row.value), row.hunger) << row.value;
  }
  EXPECT_STREQ(CClientContext::GetPetHungerText(26), "\xBA\xB8\xC5\xEB");
  EXPECT_STREQ(CClientContext::GetPetHungerText(76), "\xB9\xE8\xBA\xCE\xB8\xA7");
}

}  // namespace
