#include "3dlib/calibrationcache.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/files.h"

namespace {

// A driver's name on one line without tabs.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  return text;
}

std::vector<std::string> Lines(const std::string& file) {
  std::vector<uint8_t> bytes;
  std::vector<std::string> lines;
  if (!plat::ReadWholeFile(file, bytes)) return lines;
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

}  // namespace

std::string CalibrationKey(const gfx::IDevice& device, uint32_t width, uint32_t height,
                           const gfx::PixelFormat& format) {
  const std::string driver = device.DriverName();
  if (driver.empty()) return {};
  char shape[96];
  std::snprintf(shape, sizeof shape, "%ux%u %u:%08X:%08X:%08X", width, height, format.bitsPerPixel, format.rMask,
                format.gMask, format.bMask);
  return OneLine(driver) + " " + shape;
}

bool ReadCalibration(const std::string& file, const std::string& key, uint32_t& best) {
  for (const std::string& line : Lines(file)) {
    const size_t tab = line.rfind('\t');
    if (tab == std::string::npos || line.compare(0, tab, key) != 0 || tab != key.size()) continue;
    char* end = nullptr;
    const unsigned long value = std::strtoul(line.c_str() + tab + 1, &end, 10);
    if (end == line.c_str() + tab + 1 || *end != '\0' || value > 0xFFFF) return false;
    best = static_cast<uint32_t>(value);
    return true;
  }
  return false;
}

bool StoreCalibration(const std::string& file, const std::string& key, uint32_t best) {
  std::string text;
  for (const std::string& line : Lines(file)) {
    const size_t tab = line.rfind('\t');
    if (tab != std::string::npos && tab == key.size() && line.compare(0, tab, key) == 0) continue;
    text += line + "\n";
  }
  text += key + "\t" + std::to_string(best) + "\n";
  const size_t slash = file.rfind('/');
  if (slash != std::string::npos && slash > 0) plat::CreateDirectories(file.substr(0, slash));
  return plat::WriteFileAtomically(file, text.data(), text.size());
}
