#include "support/xvfb_display.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "platform/files.h"

namespace kestest {

namespace {

uint32_t BigEndian32(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
         static_cast<uint32_t>(b[at + 2]) << 8 | b[at + 3];
}

}  // namespace

std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const std::string candidate = folder + "/" + name;
    if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

XvfbDisplay::~XvfbDisplay() {
  m_server.Signal(SIGTERM);
  int code = 0;
  m_server.Wait(5000, code);
}

bool XvfbDisplay::Start(int width, int height, std::string& why) {
  const std::string xvfb = FindProgram("Xvfb");
  if (xvfb.empty()) {
    why = "Xvfb is not installed (scripts/install-deps.sh installs it)";
    return false;
  }
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  if (!m_server.Start({xvfb, "-displayfd", "1", "-screen", "0", screen, "-fbdir", m_dir.Path(), "-nolisten", "tcp"},
                      m_dir.Path(), {})) {
    why = "Xvfb could not be started";
    return false;
  }
  // The server writes its display number once it accepts connections.
  const bool ready = WaitUntil(20000, [&] {
    const std::string out = m_server.Stdout();
    return !out.empty() && out.back() == '\n';
  });
  if (!ready) {
    why = "Xvfb did not open a display: " + m_server.Stderr();
    return false;
  }
  std::string number = m_server.Stdout();
  number.pop_back();
  m_name = ":" + number;
  return true;
}

bool XvfbDisplay::Capture(std::vector<uint32_t>& pixels, int& width, int& height) const {
  std::vector<uint8_t>& file = m_screenFile;
  if (!plat::ReadWholeFile(m_dir.File("Xvfb_screen0"), file) || file.size() < 100) return false;
  const uint32_t headerSize = BigEndian32(file, 0), bitsPerPixel = BigEndian32(file, 44);
  const uint32_t bytesPerLine = BigEndian32(file, 48), colors = BigEndian32(file, 76);
  width = static_cast<int>(BigEndian32(file, 16));
  height = static_cast<int>(BigEndian32(file, 20));
  const size_t start = static_cast<size_t>(headerSize) + static_cast<size_t>(colors) * 12;
  if (bitsPerPixel != 32 || start + static_cast<size_t>(bytesPerLine) * static_cast<size_t>(height) > file.size()) {
    return false;
  }
  pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = file.data() + start + static_cast<size_t>(y) * bytesPerLine + static_cast<size_t>(x) * 4;
      pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
          static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
    }
  }
  return true;
}

}  // namespace kestest
