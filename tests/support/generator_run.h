#pragma once
// Runs one of the data generators of scripts/ (Python) as a child process, for the tests that hold
// the committed generated files to their data files and the generators to their input checks.
#include <string>
#include <vector>

namespace kestest {

struct GeneratorResult {
  int exitCode = -1;
  std::string out;     // standard output
  std::string errors;  // standard error
};

// Runs scripts/<script> with the arguments, in a fresh temporary folder.
GeneratorResult RunGenerator(const std::string& script, const std::vector<std::string>& args = {});
// Writes `data` to a file of a fresh temporary folder and runs the generator with the arguments
// followed by that file's path.
GeneratorResult RunGeneratorOn(const std::string& script, const std::string& data,
                               const std::vector<std::string>& args = {});
// The text of a file of the source tree ("src/network/packetids.h").
std::string SourceFileText(const std::string& path);

}  // namespace kestest
