#pragma once
// A virtual X server of a test's own (Xvfb), whose screen the test can read: the server keeps its
// frame buffer in a file (XWD layout) that Capture reads.
#include <cstdint>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace kestest {

class XvfbDisplay {
 public:
  XvfbDisplay() = default;
  ~XvfbDisplay();  // ends the server in order, so it removes its lock files
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  // Starts the server with one screen of that size on a free display number; on failure why says
  // what was missing.
  bool Start(int width, int height, std::string& why);
  // ":N".
  const std::string& Name() const { return m_name; }
  // The screen as 0x00RRGGBB pixels, the top row first.
  bool Capture(std::vector<uint32_t>& pixels, int& width, int& height) const;

 private:
  TempDir m_dir;
  // Capture reads the whole screen file at every look; the buffer is kept for the next one.
  mutable std::vector<uint8_t> m_screenFile;
  ChildProcess m_server;
  std::string m_name;
};

// The full path of a program found on PATH, or empty.
std::string FindProgram(const std::string& name);

}  // namespace kestest
