#include "core/config/setupregistry.h"

#include <gtest/gtest.h>

#include "core/config/startupstate.h"
#include "platform/registry.h"
#include "support/platform_fixture.h"

namespace {

const char* kClientKey = "Software\\Halvorn Soft\\Kestrune";

class SetupRegistryTest : public kestest::PlatformTest {
 protected:
  plat::CRegistryStore& Reg() { return plat::CRegistryStore::Instance(); }
};

TEST_F(SetupRegistryTest, MissingKeysReadAsNotSetUp) {
  EXPECT_FALSE(ReadSetupRegistry());
  Reg().CreateKey(HKEY_LOCAL_MACHINE, kClientKey);
  EXPECT_FALSE(ReadSetupRegistry());  // the setup tool's own key is still missing
  ASSERT_TRUE(WriteSetupRegistryDefaults());
  EXPECT_TRUE(ReadSetupRegistry());
  EXPECT_EQ(StartupState.SetupSettings.numSampleType, 2u);
  EXPECT_EQ(StartupState.SetupSettings.showTipsAtStartup, 1u);
  EXPECT_EQ(StartupState.SetupSettings.soundMode, 0u);
}

// Without the setup tool's key the defaults are written, but only where values are missing: the
// user's sound values stay.
TEST_F(SetupRegistryTest, DefaultsFillOnlyMissingValues) {
  Reg().SetDword(HKEY_LOCAL_MACHINE, kClientKey, "SOUNDMODE", 2);
  Reg().SetDword(HKEY_LOCAL_MACHINE, kClientKey, "NUMSAMPLETYPE", 0);
  Reg().SetString(HKEY_LOCAL_MACHINE, kClientKey, "PROVIDERNAME", "Speakers");
  EXPECT_FALSE(ReadSetupRegistry());
  ASSERT_TRUE(WriteSetupRegistryDefaults());
  ASSERT_TRUE(ReadSetupRegistry());
  EXPECT_EQ(StartupState.SetupSettings.soundMode, 2u);
  EXPECT_EQ(StartupState.SetupSettings.numSampleType, 0u);
  EXPECT_STREQ(StartupState.SetupSettings.providerName, "Speakers");
  EXPECT_EQ(StartupState.SetupSettings.showTipsAtStartup, 1u);  // missing: its default
  DWORD trilinear = 9;
  EXPECT_TRUE(Reg().GetDword(HKEY_LOCAL_MACHINE, kClientKey, "TRILINEARFILTER", trilinear));
  EXPECT_EQ(trilinear, 0u);
}

TEST_F(SetupRegistryTest, ValuesAreReadCheckedAndNormalised) {
  ASSERT_TRUE(WriteSetupRegistryDefaults());
  const uint8_t guid[16] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
  Reg().SetDword(HKEY_LOCAL_MACHINE, kClientKey, "SHOWTIPSATSTARTUP", 5);
  Reg().SetDword(HKEY_LOCAL_MACHINE, kClientKey, "SOUNDMODE", 2);
  Reg().SetString(HKEY_LOCAL_MACHINE, kClientKey, "DEVICENAME", "Mesa");
  Reg().SetValue(HKEY_LOCAL_MACHINE, kClientKey, "GUIDDEVICE", REG_BINARY, guid, 16);
  Reg().SetValue(HKEY_LOCAL_MACHINE, kClientKey, "GUIDDRIVER", REG_BINARY, guid, 8);  // wrong size: ignored
  Reg().DeleteValue(HKEY_LOCAL_MACHINE, kClientKey, "NUMSAMPLETYPE");
  Reg().DeleteValue(HKEY_LOCAL_MACHINE, kClientKey, "TRILINEARFILTER");
  StartupState.SetupSettings.numSampleType = 7;
  StartupState.SetupSettings.trilinearFilter = 1;
  StartupState.SetupSettings.isVoodoo = 3;
  Reg().DeleteValue(HKEY_LOCAL_MACHINE, kClientKey, "ISVOODOO");
  ASSERT_TRUE(ReadSetupRegistry());
  EXPECT_EQ(StartupState.SetupSettings.showTipsAtStartup, 1u);
  EXPECT_EQ(StartupState.SetupSettings.soundMode, 2u);
  EXPECT_STREQ(StartupState.SetupSettings.deviceName, "Mesa");
  EXPECT_EQ(StartupState.SetupSettings.guidDevice[15], 9);
  EXPECT_EQ(StartupState.SetupSettings.guidDriver[0], 0);
  // Missing values keep what was there, but these two fall back to their defaults.
  EXPECT_EQ(StartupState.SetupSettings.isVoodoo, 3u);
  EXPECT_EQ(StartupState.SetupSettings.numSampleType, 2u);
  EXPECT_EQ(StartupState.SetupSettings.trilinearFilter, 0u);

  // A device name that does not fit its 40 bytes is not taken.
  Reg().SetString(HKEY_LOCAL_MACHINE, kClientKey, "DEVICENAME", std::string(45, 'n'));
  ASSERT_TRUE(ReadSetupRegistry());
  EXPECT_STREQ(StartupState.SetupSettings.deviceName, "Mesa");
}

}  // namespace
