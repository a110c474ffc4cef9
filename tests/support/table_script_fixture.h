#pragma once
// The fixture of the script-fed tables: a client folder of the test's own, a script written into
// it, and the answer of one row function read back through the load's box.
#include <string>

#include "support/platform_fixture.h"
#include "support/temp_dir.h"

namespace kestest {

class TableScriptTest : public PlatformTest {
 protected:
  void WriteScript(const std::string& path, const std::string& body) {
    ASSERT_TRUE(WriteTextFile(dir.File(path), body));
  }
  // A main that makes the calls (Lua statements) and then answers the last call's result: true
  // and "good", or false and the row function's message, which the load's box then shows.
  static std::string RowMain(const std::string& setup, const std::string& call) {
    return "function main()\n" + setup + "\nlocal ok, message = " + call +
           "\nif ok and message == 'good' then return true, 'good' end\nreturn false, message\nend\n";
  }
  // The one box the load showed since the last call ("" and a failure when there was not one).
  std::string OnlyBoxText(const char* caption) {
    auto shown = TakeBoxes();
    EXPECT_EQ(shown.size(), 1u);
    if (shown.size() != 1) return "";
    EXPECT_EQ(shown[0].caption, caption);
    return shown[0].text;
  }
};

}  // namespace kestest
