#pragma once
// The lines a log capture took as one text, each ended by '\n': for tests that look for parts of
// the notes and count them.
#include <string>

#include "platform/log.h"

namespace kestest {

inline std::string LogText(const plat::LogCapture& capture) {
  std::string text;
  for (const plat::LogLine& line : capture.Lines()) text += line.text + '\n';
  return text;
}

}  // namespace kestest
