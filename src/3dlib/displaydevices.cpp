#include "3dlib/displaydevices.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "platform/codepage.h"
#include "platform/log.h"
#include "platform/window.h"

namespace {

constexpr DisplayModeRecord kDefaultFullScreenMode{1024, 768, 16};
constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;
// A second offset for the id's other half, so the two halves differ.
constexpr uint64_t kFnvOffsetHigh = kFnvOffset ^ 0x5ca1ab1e0ddba11ull;

size_t g_enumeratedDevices = 0;

bool DrawableBits(int bits) { return bits == 16 || bits == 24 || bits == 32; }

// The system's name of a display in the interface's code page, without control bytes (the name is
// drawn as it stands) and cut on a whole character; "Display N" when the system gives no name.
std::string DisplayDeviceDescription(int device, const std::string& systemName) {
  std::string name;
  for (const char c : plat::Utf8ToCp949(systemName)) {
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

std::vector<DisplayModeRecord> SortedDrawableModes(const std::vector<plat::DisplayMode>& modes) {
  std::vector<DisplayModeRecord> kept;
  for (const plat::DisplayMode& mode : modes) {
    if (!DrawableBits(mode.bitsPerPixel)) continue;
    const DisplayModeRecord taken{mode.width, mode.height, mode.bitsPerPixel};
    if (std::find(kept.begin(), kept.end(), taken) == kept.end()) kept.push_back(taken);
  }
  std::sort(kept.begin(), kept.end(), [](const DisplayModeRecord& a, const DisplayModeRecord& b) {
    return std::tie(a.width, a.height, a.bitCount) < std::tie(b.width, b.height, b.bitCount);
  });
  return kept;
}

void SetFullScreenMode(DisplayDeviceRecord& record) {
  for (size_t i = 0; i < record.modes.size(); ++i) {
    if (record.modes[i] == kDefaultFullScreenMode) {
      record.fullScreenMode = record.modes[i];
      record.currentMode = static_cast<uint32_t>(i);
    }
  }
}

uint64_t Fnv(uint64_t hash, const std::string& bytes) {
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * kFnvPrime;
  // The length ends each part, so "ab"+"c" and "a"+"bc" differ.
  return (hash ^ bytes.size()) * kFnvPrime;
}

}  // namespace

std::array<uint8_t, 16> DisplayDeviceId(int device, const std::string& name, const std::string& renderer) {
  std::array<uint8_t, 16> id{};
  const std::string index = std::to_string(device);
  const uint64_t halves[2] = {Fnv(Fnv(Fnv(kFnvOffset, index), name), renderer),
                              Fnv(Fnv(Fnv(kFnvOffsetHigh, index), name), renderer)};
  for (size_t i = 0; i < id.size(); ++i) id[i] = static_cast<uint8_t>(halves[i / 8] >> (8 * (i % 8)));
  return id;
}

std::vector<DisplayDeviceRecord>& DisplayDevices() {
  static std::vector<DisplayDeviceRecord> devices;
  return devices;
}

size_t GetAcceptedDeviceCount() { return DisplayDevices().size(); }

size_t GetEnumeratedDeviceCount() { return g_enumeratedDevices; }

void FreeDisplayDevices() {
  for (DisplayDeviceRecord& device : DisplayDevices()) std::vector<DisplayModeRecord>().swap(device.modes);
}

int32_t EnumerateDisplayDevices(int (*confirm)(int device), const std::vector<DisplayDeviceProbe>& displays) {
  std::vector<DisplayDeviceRecord>& devices = DisplayDevices();
  devices.clear();
  g_enumeratedDevices = 0;
  for (size_t i = 0; i < displays.size(); ++i) {
    const DisplayDeviceProbe& display = displays[i];
    const int device = static_cast<int>(i);
    ++g_enumeratedDevices;
    DisplayDeviceRecord record;
    record.hardware = !plat::IsSoftwareRendererName(display.renderer.c_str());
    // A secondary display's software renderer is no device of its own.
    if (device > 0 && !record.hardware) continue;
    if (confirm && confirm(device) < 0) continue;
    record.modes = SortedDrawableModes(display.modes);
    if (record.modes.empty()) continue;
    record.description = DisplayDeviceDescription(device, display.name);
    if (devices.size() >= kMaxDisplayDevices) {
      plat::LogWarning("3d: device %d %s is not kept: the list holds %zu", device, record.description.c_str(),
                       kMaxDisplayDevices);
      continue;
    }
    record.id = DisplayDeviceId(device, display.name, display.renderer);
    record.windowed = device == 0;
    SetFullScreenMode(record);
    plat::LogTrace("3d: device %d %s, %zu modes", device, record.description.c_str(), record.modes.size());
    devices.push_back(std::move(record));
  }
  if (g_enumeratedDevices == 0) return kDisplayDevicesNone;
  return devices.empty() ? kDisplayDevicesNoneAccepted : kDisplayDevicesOk;
}

int32_t EnumerateDisplayDevices(int (*confirm)(int device)) {
  std::vector<DisplayDeviceProbe> displays;
  const int count = plat::Window().GetDisplayCount();
  for (int device = 0; device < count; ++device) {
    displays.push_back({plat::Window().GetDisplayName(device), plat::Window().GetDisplayRenderer(device),
                        plat::GetDisplayModes(device)});
  }
  return EnumerateDisplayDevices(confirm, displays);
}
