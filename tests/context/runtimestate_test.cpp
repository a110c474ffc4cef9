// The client context's runtime state: the install folder in the registry, the clock base, the
// runtime starting values, the player defaults, the resets between characters and the embedded
// fonts of start-up.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>

#include "context/clientcontext.h"
#include "context/minimapvalues.h"
#include "context/storesearchstate.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/file/filesystem.h"
#include "core/syslib/random.h"
#include "data/itemtexttables.h"
#include "data/mapinfomgr.h"
#include "modes/game/gamemode.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gdi.h"
#include "platform/registry.h"
#include "platform/sysinfo.h"
#include "support/context_fixture.h"
#include "support/pack_fixture.h"
#include "support/platform_fixture.h"
#include "ui/embedfont.h"
#include "world/mappropertymgr.h"

namespace {

constexpr const char* kKey = CClientContext::kInstallPathKey;

plat::SystemTime Utc(int year, int month, int day, int hour, int minute, int second, int ms) {
  plat::SystemTime t;
  t.year = static_cast<uint16_t>(year);
  t.month = static_cast<uint16_t>(month);
  t.day = static_cast<uint16_t>(day);
  t.hour = static_cast<uint16_t>(hour);
  t.minute = static_cast<uint16_t>(minute);
  t.second = static_cast<uint16_t>(second);
  t.milliseconds = static_cast<uint16_t>(ms);
  return t;
}

constexpr uint32_t kDayMs = 24u * 60 * 60 * 1000;

class RuntimeStateTest : public kestest::PlatformTest {
 protected:
  void TearDown() override {
    CMapPropertyMgr::DestroyInstance();
    PlatformTest::TearDown();
  }
  std::string RegistryString(const char* name) {
    std::string value;
    return plat::CRegistryStore::Instance().GetString(HKEY_CURRENT_USER, kKey, name, value) ? value : "<absent>";
  }
  kestest::ScopedClientContext context;
};

TEST(ClockBase, IsTheWallClockOfTickZeroInAThirtyOneDayCalendar) {
  // 2024-03-15 10:20:30.400 UTC: year 2024 counts as 2024 mod 256, Korean time is 9 hours ahead,
  // and the sum wraps in 32 bits.
  const uint64_t days = (2024 % 256) * 372 + 3 * 31 + 15;
  const uint64_t wall = (((days * 24 + 10 + 9) * 60 + 20) * 60 + 30) * 1000 + 400;
  EXPECT_EQ(CClientContext::ComputeClockBase(Utc(2024, 3, 15, 10, 20, 30, 400), 5000),
            static_cast<uint32_t>(wall - 5000));
}

TEST(ClockBase, GrowsWithTheWallClock) {
  const uint32_t tick = 777;
  const uint32_t last = CClientContext::ComputeClockBase(Utc(2023, 6, 14, 23, 59, 59, 999), tick);
  EXPECT_EQ(CClientContext::ComputeClockBase(Utc(2023, 6, 15, 0, 0, 0, 0), tick) - last, 1u);
  // June has 30 days, the count 31: the 1st of July lies two counted days after the 30th of June.
  const uint32_t june30 = CClientContext::ComputeClockBase(Utc(2023, 6, 30, 12, 0, 0, 0), tick);
  EXPECT_EQ(CClientContext::ComputeClockBase(Utc(2023, 7, 1, 12, 0, 0, 0), tick) - june30, 2 * kDayMs);
  EXPECT_EQ(CClientContext::ComputeClockBase(Utc(2023, 7, 1, 0, 0, 0, 0), tick) -
                CClientContext::ComputeClockBase(Utc(2023, 6, 30, 23, 59, 59, 999), tick),
            kDayMs + 1);
  // A later tick at the same wall clock moves tick zero back.
  EXPECT_EQ(june30 - CClientContext::ComputeClockBase(Utc(2023, 6, 30, 12, 0, 0, 0), tick + 10), 10u);
}

TEST_F(RuntimeStateTest, FixesTheClockBaseFromTheUtcClockAndTheTick) {
  const int64_t wall = 1708430400000;  // 2024-02-20 12:00:00.000 UTC
  clock.Set(4000000000u);
  clock.SetUnixTimeMs(wall);
  context->InitRuntimeState();
  const uint32_t base = context->m_clockBase;
  EXPECT_EQ(base, CClientContext::ComputeClockBase(plat::SystemTimeOf(wall), 4000000000u));
  // Wall clock and tick run together (within a month): tick zero stays where it was.
  clock.Advance(12345);
  context->InitRuntimeState();
  EXPECT_EQ(context->m_clockBase, base);
  // One millisecond more on the wall clock alone.
  clock.SetUnixTimeMs(wall + 12345 + 1);
  context->InitRuntimeState();
  EXPECT_EQ(context->m_clockBase, base + 1);
}

TEST_F(RuntimeStateTest, WritesTheInstallFolderWithoutATerminator) {
  const std::string executable = plat::ExecutablePath();
  const std::string folder = executable.substr(0, executable.rfind('/') + 1);
  context->InitRuntimeState();
  DWORD type = 0, size = 0;
  ASSERT_EQ(plat::CRegistryStore::Instance().QueryValue(HKEY_CURRENT_USER, kKey, "KesPath", &type, nullptr, &size),
            ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(size, folder.size() + 1);  // read back with a terminator that was not stored
  EXPECT_EQ(RegistryString("KesPath"), folder);
  EXPECT_EQ(RegistryString("TesselPath"), "<absent>");
  EXPECT_EQ(CClientContext::InstallFolderOf("/opt/kes/kestrune"), "/opt/kes/");
  EXPECT_EQ(CClientContext::InstallFolderOf("kestrune"), "");
}

TEST_F(RuntimeStateTest, TheTestServerWritesItsOwnValueOnly) {
  ASSERT_TRUE(plat::CRegistryStore::Instance().SetString(HKEY_CURRENT_USER, kKey, "KesPath", "/earlier/run/"));
  ClientInfo.ServerType = kServerTessel;
  context->InitRuntimeState();
  EXPECT_EQ(RegistryString("KesPath"), "/earlier/run/");
  EXPECT_EQ(RegistryString("TesselPath"), CClientContext::InstallFolderOf(plat::ExecutablePath()));
}

TEST_F(RuntimeStateTest, GivesTheRuntimeMembersTheirStartingValues) {
  ASSERT_TRUE(CMapPropertyMgr::CreateInstance());
  InstanceCMapPropertyMgr()->SetProperty(3, 40, 1);
  CGameMode::s_timedReplayEntries.push_back({});
  CClientContext& c = *context;
  c.m_homunId = c.m_mercId = c.m_petId = c.m_companionId4 = 7;
  c.m_cachedIds[1] = 9;
  c.m_homunCounters[5] = 4;
  c.m_petName = "Poring";
  StoreSearchState.results.emplace_back();
  MinimapValues.searchedVendorX = 3;
  c.m_cashTabLists[9].Append(CItemRecord());
  c.m_mailAttachSlots[4].m_count = 2;
  c.m_achievements.m_titleIds = {1};
  c.m_achievements.m_achievementStates[5].completed = 1;

  c.InitRuntimeState();
  EXPECT_EQ(InstanceCMapPropertyMgr()->GetProperty(3, 40), nullptr);
  EXPECT_TRUE(CGameMode::s_timedReplayEntries.empty());
  for (int32_t id : {c.m_homunId, c.m_mercId, c.m_petId, c.m_companionId4, c.m_cachedIds[0], c.m_cachedIds[1],
                     c.m_cachedIds[2]}) {
    EXPECT_EQ(id, -1);
  }
  for (int32_t v : c.m_homunMaxima) EXPECT_EQ(v, 999999);
  for (int32_t v : c.m_mercMaxima) EXPECT_EQ(v, 999999);
  for (int32_t v : c.m_homunRatios) EXPECT_EQ(v, 100);
  for (int32_t v : c.m_petRatios) EXPECT_EQ(v, 100);
  EXPECT_EQ(c.m_homunCounters[5], 0);
  EXPECT_EQ(c.m_mercName, "\xBF\xEB\xBA\xB4");  // the CP949 word for mercenary
  EXPECT_TRUE(c.m_petName.empty());
  EXPECT_EQ(c.m_bShowSkillDescript, 1);
  EXPECT_EQ(c.m_isEffectOn, 1);
  EXPECT_TRUE(StoreSearchState.results.empty());
  EXPECT_EQ(MinimapValues.searchedVendorX, -1);
  EXPECT_EQ(c.GetCashTabCount(9), 0);
  EXPECT_EQ(c.m_mailAttachSlots[4].m_count, 0);
  EXPECT_TRUE(c.m_achievements.m_titleIds.empty());
  EXPECT_TRUE(c.m_achievements.m_achievementStates.empty());
  // The reset loads the reaction table: emotion 32 for bands (0, 0) in situation 0, none in (0, 2, 2).
  EXPECT_EQ(c.GetIndexedValue(0, 0, 0), 322);
  EXPECT_EQ(c.GetIndexedValue(0, 2, 2), -1);
}

TEST_F(RuntimeStateTest, PlayerDefaultsDrawFromTheSeededGenerator) {
  for (uint32_t seed : {1u, 2u, 77u, 4096u, 99999u}) {
    SRand(seed);
    const int32_t expected = Rand() % 1024 + 1;
    SRand(seed);
    context->InitPlayerDefaults();
    EXPECT_EQ(context->m_maxHp, expected) << seed;
    EXPECT_GE(context->m_maxHp, 1);
    EXPECT_LE(context->m_maxHp, 1024);
    EXPECT_LE(context->m_hp, context->m_maxHp);
    EXPECT_EQ(context->m_money, expected);
    EXPECT_EQ(context->m_baseLevel, expected);
  }
  EXPECT_EQ(std::bit_cast<uint32_t>(context->m_snapValue1013), 0x40E24630u);  // the float nearest √50
  EXPECT_EQ(context->m_isMonsterSnap, 1);
  EXPECT_EQ(context->m_statusPointCosts[5], 2);
  EXPECT_EQ(context->m_expValues[1], 999999);
  EXPECT_EQ(context->GetCharacterName().size(), 14u);
  EXPECT_EQ(context->m_isLowMemory, CClientContext::IsLowMemory(plat::PhysicalMemoryBytes()));
}

TEST(LowMemory, BelowTheLimitOnly) {
  EXPECT_EQ(CClientContext::IsLowMemory(0), 1);
  EXPECT_EQ(CClientContext::IsLowMemory(162999999), 1);
  EXPECT_EQ(CClientContext::IsLowMemory(163000000), 0);
  EXPECT_EQ(CClientContext::IsLowMemory(8ull << 30), 0);
}

TEST_F(RuntimeStateTest, CharacterListResetsLeaveTheInventory) {
  CClientContext& c = *context;
  CItemRecord item;
  item.m_index = 5;
  item.m_count = 2;
  item.SetItemNumber(501);
  c.AddInventoryItem(item, false);
  c.AddPurchaseItem(item);
  c.AddShopStockItem(item);
  c.m_sellList.Append(item);
  c.m_storageList.Append(item);
  c.m_myExchangeSlots[3] = item;
  c.m_myExchangeAmount = 100;
  c.m_partnerExchangeSlots[0] = item;
  c.m_partnerExchangeAmount = 50;
  c.m_friendList.push_back({});
  c.m_party.m_partyList.push_back({});
  c.m_party.m_partyName = "party";
  c.m_party.m_partyValue = 3;
  c.m_skills.m_charSkillList.push_back({});
  c.m_mailAttachSlots[0] = item;
  c.m_equipSlots[2] = item;

  c.ResetCharacterLists();
  EXPECT_EQ(c.GetPurchaseCount() + c.GetSellCount() + c.GetShopStockCount() + c.GetStorageCount(), 0);
  EXPECT_EQ(c.CountMyExchangeSlots() + c.CountPartnerExchangeSlots(), 0);
  EXPECT_EQ(c.m_myExchangeAmount + c.m_partnerExchangeAmount, 0);
  EXPECT_TRUE(c.m_friendList.empty() && c.m_party.m_partyList.empty() && c.m_party.m_partyName.empty() &&
              c.m_skills.m_charSkillList.empty());
  EXPECT_EQ(c.m_party.m_partyValue, 0);
  EXPECT_EQ(c.m_mailAttachSlots[0].m_count, 0);
  EXPECT_EQ(c.GetInventoryCount(), 1);

  c.m_storageList.Append(item);
  c.m_recentValues = {1, 2};
  c.ResetInventoryAndEquip();
  EXPECT_EQ(c.GetInventoryCount(), 0);
  EXPECT_TRUE(c.m_recentValues.empty());
  EXPECT_EQ(c.m_equipSlots[2].m_index, 0);
  EXPECT_EQ(c.GetStorageCount(), 1);
}

TEST_F(RuntimeStateTest, SmallResets) {
  CClientContext& c = *context;
  for (int32_t& v : c.m_homunCounters) v = 3;
  for (int32_t& v : c.m_mercCounters) v = 4;
  c.ResetHomunCounters();
  EXPECT_EQ(c.m_homunCounters[0] + c.m_homunCounters[5], 0);
  EXPECT_EQ(c.m_mercCounters[5], 4);
  c.ResetMercCounters();
  EXPECT_EQ(c.m_mercCounters[5], 0);
  StoreSearchState.isOpen = 1;
  StoreSearchState.searchesLeft = 2;
  MinimapValues.searchedVendorY = 8;
  c.ResetSelectionState();
  EXPECT_EQ(StoreSearchState.isOpen, 0);
  EXPECT_EQ(StoreSearchState.searchesLeft, 0);
  EXPECT_EQ(MinimapValues.searchedVendorY, -1);
  c.m_skills.m_counterRaisedIds = {{1, 0}, {2, 0}};
  c.MarkCounterMapEntries();
  EXPECT_EQ(c.m_skills.m_counterRaisedIds, (std::map<int32_t, uint8_t>{{1, 1}, {2, 1}}));
}

TEST_F(RuntimeStateTest, FontsAreLookedForBelowTheCurrentFolder) {
  EXPECT_EQ(CEmbedFont::FontFilePath("RixKid_10.eot"), dir.Path() + "/System/Font/RixKid_10.eot");
}

TEST_F(RuntimeStateTest, InitOfTheKoreanServiceLoadsTheNineFonts) {
  std::filesystem::copy(KES_DEMO_DIR, dir.Path(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  kestest::ScopedFileSystem files;
  ASSERT_TRUE(InstanceCFileSystem()->AddPack("data.hvf"));
  ClientInfo.ServiceType = kServiceKorea;
  context->Init();
  EXPECT_TRUE(TakeBoxes().empty());
  ASSERT_NE(CEmbedFont::Instance(), nullptr);
  EXPECT_EQ(CEmbedFont::Instance()->GetReference(), CClientContext::EmbeddedFontSite());
  const auto fonts = CClientContext::EmbeddedFontNames();
  ASSERT_EQ(fonts.size(), 9u);
  EXPECT_STREQ(fonts[0], "RixSquirrel_10.eot");
  EXPECT_STREQ(fonts[8], "RixJJangu_10.eot");
  for (const char* font : fonts) EXPECT_TRUE(plat::RemovePrivateFont(font)) << font;
  CMapInfoMgr::DestroyInstance();
  ItemTables().Reset();
}

TEST_F(RuntimeStateTest, OtherServicesNeverLookForTheFonts) {
  // Without the font folder a look would end the process.
  std::filesystem::copy(KES_DEMO_DIR, dir.Path(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove_all(dir.File("System/Font"));
  kestest::ScopedFileSystem files;
  ASSERT_TRUE(InstanceCFileSystem()->AddPack("data.hvf"));
  ClientInfo.ServiceType = 1;
  context->Init();
  EXPECT_EQ(CEmbedFont::Instance(), nullptr);
  ClientInfo.ServiceType = 0;
  CMapInfoMgr::DestroyInstance();
  ItemTables().Reset();
}

}  // namespace
