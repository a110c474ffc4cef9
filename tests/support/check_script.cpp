#include "support/check_script.h"

#include <gtest/gtest.h>

#include "support/child_process.h"

namespace kestest {

CheckResult RunCheckScript(const std::string& script, const std::string& root) {
  ChildProcess check;
  CheckResult result;
  EXPECT_TRUE(check.Start({std::string(KES_SOURCE_DIR) + "/scripts/" + script, root}, root, {}));
  // A check reads the whole tree: on a busy machine of two cores that takes a while.
  EXPECT_TRUE(check.Wait(180000, result.exitCode));
  result.errors = check.Stderr();
  return result;
}

}  // namespace kestest
