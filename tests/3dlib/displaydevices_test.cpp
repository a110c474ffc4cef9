// The display device list names each device as the system names its display: in the interface's
// code page, without control bytes, cut on a whole character, and "Display N" when the system gives
// no name. The platform's own services give such names: the output of a real display, none under
// the dummy driver.
#include "3dlib/displaydevices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/platform_fixture.h"
#include "support/sdl_main_window.h"

namespace {

class DisplayDeviceNames : public kestest::PlatformTest {
 protected:
  void TearDown() override {
    DisplayDevices() = saved;
    PlatformTest::TearDown();
  }
  std::vector<DisplayDeviceRecord> saved = DisplayDevices();
};

int AcceptEveryDisplay(int) { return 0; }
int RefuseTheSecondDisplay(int device) { return device == 1 ? -1 : 0; }

TEST_F(DisplayDeviceNames, EachDeviceIsNamedAsTheSystemNamesItsDisplay) {
  // One Hangul syllable: three bytes in UTF-8, two in CP949.
  std::string longKorean = "A", cutKorean = "A";
  for (int i = 0; i < 20; ++i) longKorean += "\xEB\xAA\xA8";
  for (int i = 0; i < 18; ++i) cutKorean += "\xB8\xF0";
  struct Case {
    std::string system;
    std::string shown;
  };
  const Case cases[] = {
      {"DELL U2415", "DELL U2415"},
      {"", "Display 2"},
      {"  HDMI-1  ", "HDMI-1"},
      {"\t\x1B", "Display 4"},
      {"LG\x01 Ultra\x7F", "LG Ultra"},
      {std::string(50, 'X'), std::string(38, 'X')},
      // 1 + 18 whole characters fill 37 bytes; the next one would not fit.
      {longKorean, cutKorean},
  };
  window.displayCount = static_cast<int>(std::size(cases));
  for (const Case& c : cases) window.displayNames.push_back(c.system);
  ASSERT_EQ(EnumerateDisplayDevices(AcceptEveryDisplay), 0);
  ASSERT_EQ(DisplayDevices().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(DisplayDevices()[i].description, cases[i].shown);
    EXPECT_LE(DisplayDevices()[i].description.size(), DisplayDeviceRecord::kDescriptionMax);
  }
}

TEST_F(DisplayDeviceNames, ARefusedDisplayKeepsTheNumbersOfTheOthers) {
  window.displayCount = 3;
  window.displayNames = {"", "Second", ""};
  ASSERT_EQ(EnumerateDisplayDevices(RefuseTheSecondDisplay), 0);
  ASSERT_EQ(DisplayDevices().size(), 2u);
  EXPECT_EQ(DisplayDevices()[0].description, "Display 1");
  EXPECT_EQ(DisplayDevices()[1].description, "Display 3");
}

TEST_F(DisplayDeviceNames, NoDisplayGivesNoDevices) {
  window.displayCount = 0;
  window.displayNames = {"Lost"};
  EXPECT_EQ(EnumerateDisplayDevices(AcceptEveryDisplay), kDisplayDevicesNone);
  EXPECT_TRUE(DisplayDevices().empty());
  EXPECT_EQ(GetEnumeratedDeviceCount(), 0u);
}

// The dummy driver names its display by its index only, which is no name of the system's.
TEST_F(DisplayDeviceNames, TheDummyDriversDisplayHasNoName) {
  kestest::SdlMainWindow sdl;
  if (!sdl.Open(window)) GTEST_SKIP() << "the dummy video driver gave no window";
  EXPECT_EQ(sdl.Service().GetDisplayName(0), "");
  EXPECT_EQ(sdl.Service().GetDisplayName(7), "");
  ASSERT_EQ(EnumerateDisplayDevices(AcceptEveryDisplay), 0);
  ASSERT_FALSE(DisplayDevices().empty());
  EXPECT_EQ(DisplayDevices()[0].description, "Display 1");
  sdl.Close();
}

}  // namespace
