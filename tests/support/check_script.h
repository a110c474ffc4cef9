#pragma once
// A check of scripts/ (check-raw-numbers.sh, check-threads.sh) run on a tree: how it ended and what
// it wrote to its error output.
#include <string>

namespace kestest {

struct CheckResult {
  int exitCode = -1;
  std::string errors;
};

// Runs scripts/<script> of the source folder on the tree at root (its working folder too), for a
// minute at most.
CheckResult RunCheckScript(const std::string& script, const std::string& root);

}  // namespace kestest
