#include "core/commandline.h"

#include <gtest/gtest.h>

TEST(CommandLine, FindsLauncherToken) { EXPECT_TRUE(ParseCommandLine("plume").hasLauncherToken); }
