#pragma once
// The display devices that the graphic settings offer: one record per display of the system with
// the modes it can show in 16, 24 or 32 bits, sorted by width, height and bits. The list is made
// once at start-up and lives for the process.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/displaymodes.h"

struct DisplayModeRecord {
  int32_t width = 0;
  int32_t height = 0;
  int32_t bitCount = 0;
  bool operator==(const DisplayModeRecord&) const = default;
};

struct DisplayDeviceRecord {
  static constexpr size_t kDescriptionMax = 38;
  // The system's name of the display (CP949, at most 38 bytes), or "Display N" when it gives none.
  std::string description;
  // Not a software rasteriser (by the renderer's name; an unnamed renderer counts as hardware).
  bool hardware = true;
  // The same on every run for the same display, name and renderer: what "GUIDDEVICE" stores.
  std::array<uint8_t, 16> id{};
  std::vector<DisplayModeRecord> modes;
  // 1024 x 768 x 16 when the device has it (the last such mode), else zeroed; currentMode its index.
  DisplayModeRecord fullScreenMode;
  uint32_t currentMode = 0;
  // The first display: the one the desktop is on, where the client may start in a window.
  bool windowed = false;
};

// What the system says of one display, for the rules below.
struct DisplayDeviceProbe {
  std::string name;      // UTF-8, as the system names it
  std::string renderer;  // as OpenGL names it; empty when unknown
  std::vector<plat::DisplayMode> modes;
};

inline constexpr int32_t kDisplayDevicesOk = 0;
inline constexpr int32_t kDisplayDevicesNone = static_cast<int32_t>(0x81000002u);
inline constexpr int32_t kDisplayDevicesNoneAccepted = static_cast<int32_t>(0x81000003u);
inline constexpr size_t kMaxDisplayDevices = 20;

// Asks the callback once per display device (its index); a device the callback answers negative
// for is not kept, nor a software renderer of a secondary display, nor a device without a 16-,
// 24- or 32-bit mode. Returns kDisplayDevicesOk, kDisplayDevicesNone (the system reports no
// display) or kDisplayDevicesNoneAccepted.
int32_t EnumerateDisplayDevices(int (*confirm)(int device));
// The same over displays given (the system's, or a test's).
int32_t EnumerateDisplayDevices(int (*confirm)(int device), const std::vector<DisplayDeviceProbe>& displays);
// The kept devices, at most kMaxDisplayDevices.
std::vector<DisplayDeviceRecord>& DisplayDevices();
size_t GetAcceptedDeviceCount();
// Every device the system reported, kept or not.
size_t GetEnumeratedDeviceCount();
// Frees the mode lists of the kept devices (the context's destruction); the counts stay.
void FreeDisplayDevices();
// The stable id of a device: a hash of its index, name and renderer.
std::array<uint8_t, 16> DisplayDeviceId(int device, const std::string& name, const std::string& renderer);
