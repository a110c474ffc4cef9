#include "3dlib/displaydevices.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "platform/codepage.h"
#include "platform/displaymodes.h"
#include "platform/window.h"

namespace {
constexpr size_t kMaxDisplayDevices = 20;

bool DrawableBits(int bits) { return bits == 16 || bits == 24 || bits == 32; }

// The system's name of a display in the interface's code page, without control bytes (the name is
// drawn as it stands) and cut on a whole character; "Display N" when the system gives no name.
std::string DisplayDeviceDescription(int device) {
  std::string name;
  for (const char c : plat::Utf8ToCp949(plat::Window().GetDisplayName(device))) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) name.push_back(c);
  }
  const size_t start = name.find_first_not_of(' ');
  name.erase(0, start == std::string::npos ? name.size() : start);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (name.empty()) name = "Display " + std::to_string(device + 1);
  const size_t fit = plat::CodePageOf(949).FitBytes(name.data(), name.size(), DisplayDeviceRecord::kDescriptionMax);
  return name.substr(0, fit);
}
}  // namespace

std::vector<DisplayDeviceRecord>& DisplayDevices() {
  static std::vector<DisplayDeviceRecord> devices;
  return devices;
}

int EnumerateDisplayDevices(int (*callback)(int device)) {
  std::vector<DisplayDeviceRecord>& devices = DisplayDevices();
  devices.clear();
  const int count = plat::Window().GetDisplayCount();
  if (count <= 0) return -1;
  for (int device = 0; device < count && devices.size() < kMaxDisplayDevices; ++device) {
    if (callback && callback(device) < 0) continue;
    DisplayDeviceRecord record;
    record.description = DisplayDeviceDescription(device);
    for (const plat::DisplayMode& mode : plat::GetDisplayModes(device)) {
      if (!DrawableBits(mode.bitsPerPixel)) continue;
      const DisplayModeRecord taken{mode.width, mode.height, mode.bitsPerPixel};
      if (std::find(record.modes.begin(), record.modes.end(), taken) == record.modes.end())
        record.modes.push_back(taken);
    }
    std::sort(record.modes.begin(), record.modes.end(), [](const DisplayModeRecord& a, const DisplayModeRecord& b) {
      return std::tie(a.width, a.height, a.bitCount) < std::tie(b.width, b.height, b.bitCount);
    });
    devices.push_back(std::move(record));
  }
  return 0;
}
