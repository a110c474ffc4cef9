// The OpenGL device gives Mesa's software rasteriser a small thread count before the first window
// reaches the driver, and keeps a count the user set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/gfx_device.h"

namespace {

constexpr const char* kRasteriserThreadsName = "LP_NUM_THREADS";

// Puts the variable back as the test found it.
class RasteriserThreadsEnv {
 public:
  RasteriserThreadsEnv() {
    if (const char* value = std::getenv(kRasteriserThreadsName)) m_saved = value;
  }
  ~RasteriserThreadsEnv() {
    if (m_saved) setenv(kRasteriserThreadsName, m_saved->c_str(), 1);
    else unsetenv(kRasteriserThreadsName);
  }
  RasteriserThreadsEnv(const RasteriserThreadsEnv&) = delete;
  RasteriserThreadsEnv& operator=(const RasteriserThreadsEnv&) = delete;

 private:
  std::optional<std::string> m_saved;
};

struct RasteriserThreadsCase {
  const char* userValue;  // null: the user set none
  const char* kept;       // what the device must leave; null: a count of its own
};

TEST(GlRasteriserThreads, DeviceSetsACountOnlyWhereTheUserSetNone) {
  const RasteriserThreadsCase cases[] = {{nullptr, nullptr}, {"9", "9"}, {"1", "1"}, {"", ""}};
  for (const RasteriserThreadsCase& c : cases) {
    SCOPED_TRACE(c.userValue ? c.userValue : "(unset)");
    RasteriserThreadsEnv restore;
    if (c.userValue) setenv(kRasteriserThreadsName, c.userValue, 1);
    else unsetenv(kRasteriserThreadsName);
    auto device = gfx::CreateGlDevice();
    ASSERT_NE(device, nullptr);
    const char* value = std::getenv(kRasteriserThreadsName);
    ASSERT_NE(value, nullptr);
    if (c.kept) {
      EXPECT_STREQ(value, c.kept);
      continue;
    }
    const int threads = std::atoi(value);
    EXPECT_GE(threads, 1);
    // Fewer than the processors of any machine the rasteriser spreads over by itself.
    EXPECT_LE(threads, 8);
  }
}

}  // namespace
