#include "platform/process.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <thread>

#include "support/temp_dir.h"

namespace {

TEST(Process, OnlyWebAddressesAreOpened) {
  struct {
    const char* address;
    bool web;
  } cases[] = {
      {"http://example.com", true},     {"HTTPS://example.com/a?b=c", true}, {"https://", false},
      {"file:///etc/passwd", false},    {"javascript:alert(1)", false},      {"example.com", false},
      {"http://a b", false},            {"http://a\nb", false},             {"", false},
      {"-ohttp://example.com", false},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::IsWebAddress(c.address), c.web) << c.address;
}

TEST(Process, BrowserGetsTheAddressAsOneArgument) {
  kestest::TempDir dir;
  std::string script = dir.File("browser.sh");
  std::string out = dir.File("opened.txt");
  ASSERT_TRUE(kestest::WriteTextFile(script, "#!/bin/sh\nprintf '%s|' \"$#\" \"$1\" > '" + out + "'\n"));
  ASSERT_EQ(plat::WaitProgram(plat::StartProgram({"chmod", "+x", script})), 0);
  kestest::ScopedEnv browser("KESTRUNE_BROWSER", script.c_str());
  EXPECT_FALSE(plat::OpenAddressInBrowser("file:///etc/passwd"));
  ASSERT_TRUE(plat::OpenAddressInBrowser("https://example.com/x;$(touch_y)"));
  for (int i = 0; i < 200 && kestest::ReadTextFile(out).empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(kestest::ReadTextFile(out), "1|https://example.com/x;$(touch_y)|");
}

// The browser may run for as long as the user keeps it: it is started as no child of the client's, so
// nothing in the client waits to reap it.
TEST(Process, DetachedProgramIsNotOurChild) {
  kestest::TempDir dir;
  std::string script = dir.File("parent.sh");
  std::string out = dir.File("parent.txt");
  ASSERT_TRUE(kestest::WriteTextFile(
      script, "#!/bin/sh\necho \"$PPID\" > '" + out + ".tmp'; mv '" + out + ".tmp' '" + out + "'\n"));
  ASSERT_EQ(plat::WaitProgram(plat::StartProgram({"chmod", "+x", script})), 0);
  ASSERT_TRUE(plat::StartDetachedProgram({script}));
  for (int i = 0; i < 200 && kestest::ReadTextFile(out).empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::string parent = kestest::ReadTextFile(out);
  ASSERT_FALSE(parent.empty());
  EXPECT_NE(std::stoi(parent), static_cast<int>(getpid()));

  EXPECT_FALSE(plat::StartDetachedProgram({}));
  EXPECT_FALSE(plat::StartDetachedProgram({"/nonexistent/program"}));
  EXPECT_FALSE(plat::StartDetachedProgram({"kestrune-no-such-program"}));
  EXPECT_FALSE(plat::StartDetachedProgram({dir.Path()}));  // a folder is not run
}

TEST(Process, CommandLinesSplitWithoutAShell) {
  auto args = plat::SplitCommandLine("setup.exe  \"two words\" a;b $(x)");
  ASSERT_EQ(args.size(), 4u);
  EXPECT_EQ(args[1], "two words");
  EXPECT_EQ(args[2], "a;b");
  EXPECT_EQ(args[3], "$(x)");
  EXPECT_EQ(plat::StartProgram({}), -1);
  EXPECT_EQ(plat::StartProgram({"/nonexistent/program"}), -1);
}

}  // namespace
