// Which display devices the graphic settings get and how: sorted drawable modes, the default
// full-screen mode, hardware by the renderer's name, the result codes, the stable id and the trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "3dlib/displaydevices.h"
#include "platform/log.h"

namespace {

using Modes = std::vector<plat::DisplayMode>;

int AcceptEvery(int) { return 0; }
int RefuseEvery(int) { return -1; }

class DisplayDeviceRules : public ::testing::Test {
 protected:
  void TearDown() override { DisplayDevices() = saved; }
  std::vector<DisplayDeviceRecord> saved = DisplayDevices();
};

TEST_F(DisplayDeviceRules, ModesAreSortedAndTheLast1024x768x16IsTheFullScreenMode) {
  const Modes reported = {{1280, 1024, 32}, {800, 600, 16}, {1024, 768, 32}, {1024, 768, 16}, {640, 480, 8}};
  ASSERT_EQ(EnumerateDisplayDevices(AcceptEvery, {{"DELL", "", reported}}), kDisplayDevicesOk);
  ASSERT_EQ(GetAcceptedDeviceCount(), 1u);
  const DisplayDeviceRecord& device = DisplayDevices()[0];
  EXPECT_EQ(device.modes,
            (std::vector<DisplayModeRecord>{{800, 600, 16}, {1024, 768, 16}, {1024, 768, 32}, {1280, 1024, 32}}));
  EXPECT_EQ(device.fullScreenMode, (DisplayModeRecord{1024, 768, 16}));
  EXPECT_EQ(device.currentMode, 1u);
  EXPECT_TRUE(device.windowed);
}

TEST_F(DisplayDeviceRules, WithoutA1024x768x16ModeTheFullScreenModeStaysZeroed) {
  ASSERT_EQ(EnumerateDisplayDevices(AcceptEvery, {{"", "", {{800, 600, 32}, {1024, 768, 32}}}}), kDisplayDevicesOk);
  EXPECT_EQ(DisplayDevices()[0].fullScreenMode, DisplayModeRecord{});
  EXPECT_EQ(DisplayDevices()[0].currentMode, 0u);
}

TEST_F(DisplayDeviceRules, DevicesWithoutUsableModesOrSoftwareSecondariesAreCountedNotKept) {
  const Modes good = {{1024, 768, 16}};
  const std::vector<DisplayDeviceProbe> displays = {
      {"primary", "llvmpipe (LLVM 15.0.7, 256 bits)", good},  // the primary display keeps its software renderer
      {"eight bits", "Mesa Intel(R) UHD", {{1024, 768, 8}}},
      {"soft", "softpipe", good},
      {"gpu", "AMD Radeon RX 6600", good},
  };
  ASSERT_EQ(EnumerateDisplayDevices(AcceptEvery, displays), kDisplayDevicesOk);
  EXPECT_EQ(GetEnumeratedDeviceCount(), 4u);
  ASSERT_EQ(GetAcceptedDeviceCount(), 2u);
  EXPECT_EQ(DisplayDevices()[0].description, "primary");
  EXPECT_FALSE(DisplayDevices()[0].hardware);
  EXPECT_EQ(DisplayDevices()[1].description, "gpu");
  EXPECT_TRUE(DisplayDevices()[1].hardware);
  EXPECT_FALSE(DisplayDevices()[1].windowed);
}

TEST_F(DisplayDeviceRules, NoDisplayAndNoneAcceptedHaveTheirOwnCodes) {
  EXPECT_EQ(EnumerateDisplayDevices(AcceptEvery, {}), kDisplayDevicesNone);
  EXPECT_EQ(kDisplayDevicesNone, static_cast<int32_t>(0x81000002u));
  EXPECT_LT(kDisplayDevicesNone, 0) << "the context's check for a negative answer sees it";
  EXPECT_EQ(EnumerateDisplayDevices(AcceptEvery, {{"a", "", {{640, 480, 8}}}}), kDisplayDevicesNoneAccepted);
  EXPECT_EQ(kDisplayDevicesNoneAccepted, static_cast<int32_t>(0x81000003u));
  EXPECT_EQ(EnumerateDisplayDevices(RefuseEvery, {{"a", "", {{640, 480, 16}}}}), kDisplayDevicesNoneAccepted);
  EXPECT_EQ(GetEnumeratedDeviceCount(), 1u);
  EXPECT_EQ(GetAcceptedDeviceCount(), 0u);
}

TEST_F(DisplayDeviceRules, IdsAreEqualAcrossRunsAndDifferBetweenDevices) {
  const std::vector<DisplayDeviceProbe> displays = {
      {"DELL", "AMD", {{800, 600, 16}}}, {"DELL", "AMD", {{800, 600, 16}}}, {"DELL", "NVIDIA", {{800, 600, 16}}}};
  ASSERT_EQ(EnumerateDisplayDevices(AcceptEvery, displays), kDisplayDevicesOk);
  const std::vector<DisplayDeviceRecord> first = DisplayDevices();
  ASSERT_EQ(EnumerateDisplayDevices(AcceptEvery, displays), kDisplayDevicesOk);
  ASSERT_EQ(first.size(), 3u);
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(DisplayDevices()[i].id, first[i].id) << i;
  EXPECT_NE(first[0].id, first[1].id) << "the index is part of the id";
  EXPECT_NE(first[1].id, first[2].id) << "the renderer is part of the id";
  EXPECT_EQ(first[0].id, DisplayDeviceId(0, "DELL", "AMD"));
  EXPECT_NE(DisplayDeviceId(0, "ab", "c"), DisplayDeviceId(0, "a", "bc"));
}

TEST_F(DisplayDeviceRules, EachKeptDeviceIsTracedAndA21stIsLogged) {
  std::vector<DisplayDeviceProbe> displays(21, {"", "", {{800, 600, 16}, {1024, 768, 16}}});
  const bool traced = plat::TraceEnabled();
  plat::SetTraceEnabled(true);
  plat::LogCapture log;
  const int32_t result = EnumerateDisplayDevices(AcceptEvery, displays);
  plat::SetTraceEnabled(traced);
  ASSERT_EQ(result, kDisplayDevicesOk);
  EXPECT_EQ(GetEnumeratedDeviceCount(), 21u);
  EXPECT_EQ(GetAcceptedDeviceCount(), kMaxDisplayDevices);
  EXPECT_TRUE(log.Contains("3d: device 0 Display 1, 2 modes"));
  EXPECT_TRUE(log.Contains("3d: device 19 Display 20, 2 modes"));
  EXPECT_TRUE(log.Contains("3d: device 20 Display 21 is not kept"));
}

TEST_F(DisplayDeviceRules, FreeingTheListLeavesTheCounts) {
  ASSERT_EQ(EnumerateDisplayDevices(AcceptEvery, {{"a", "", {{800, 600, 16}}}, {"b", "", {}}}), kDisplayDevicesOk);
  FreeDisplayDevices();
  EXPECT_TRUE(DisplayDevices()[0].modes.empty());
  EXPECT_EQ(GetAcceptedDeviceCount(), 1u);
  EXPECT_EQ(GetEnumeratedDeviceCount(), 2u);
}

}  // namespace
