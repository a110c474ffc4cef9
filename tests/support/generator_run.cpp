#include "support/generator_run.h"

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace kestest {

namespace {

GeneratorResult Run(const std::string& folder, const std::string& script, const std::vector<std::string>& args) {
  std::vector<std::string> argv = {"/usr/bin/env", "python3", std::string(KES_SOURCE_DIR) + "/scripts/" + script};
  argv.insert(argv.end(), args.begin(), args.end());
  ChildProcess generator;
  GeneratorResult result;
  EXPECT_TRUE(generator.Start(argv, folder, {})) << script;
  EXPECT_TRUE(generator.Wait(60000, result.exitCode)) << script << " did not end";
  result.out = generator.Stdout();
  result.errors = generator.Stderr();
  return result;
}

}  // namespace

GeneratorResult RunGenerator(const std::string& script, const std::vector<std::string>& args) {
  TempDir dir;
  return Run(dir.Path(), script, args);
}

GeneratorResult RunGeneratorOn(const std::string& script, const std::string& data,
                               const std::vector<std::string>& args) {
  TempDir dir;
  const std::string input = dir.File("input");
  EXPECT_TRUE(WriteTextFile(input, data));
  std::vector<std::string> all = args;
  all.push_back(input);
  return Run(dir.Path(), script, all);
}

std::string SourceFileText(const std::string& path) { return ReadTextFile(std::string(KES_SOURCE_DIR) + "/" + path); }

}  // namespace kestest
