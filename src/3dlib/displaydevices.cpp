#include "3dlib/displaydevices.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "platform/displaymodes.h"
#include "platform/window.h"

namespace {
constexpr size_t kMaxDisplayDevices = 20;

bool DrawableBits(int bits) { return bits == 16 || bits == 24 || bits == 32; }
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
    record.description = ("Display " + std::to_string(device + 1)).substr(0, DisplayDeviceRecord::kDescriptionMax);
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
