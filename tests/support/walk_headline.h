#pragma once
// A failed walk step's answer holds the whole client and server log after its first line. The test
// prints that log as it comes and judges only the first line, so that the failure itself stays
// short and sits at the end of the output, where a shortened copy of the output still shows it.
#include <cstdio>
#include <string>

namespace kestest {

inline std::string Headline(const std::string& result) {
  if (result.empty()) return result;
  std::fputs(result.c_str(), stdout);
  std::fputs("\n", stdout);
  std::fflush(stdout);
  const size_t end = result.find('\n');
  return end == std::string::npos ? result : result.substr(0, end);
}

}  // namespace kestest
