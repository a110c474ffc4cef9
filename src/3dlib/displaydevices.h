#pragma once
// The display devices that the graphic settings offer: one record per display of the system with
// the modes it can show in 16, 24 or 32 bits, sorted by width, height and bits. The list is made
// once at start-up and lives for the process.
#include <cstdint>
#include <string>
#include <vector>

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
  bool hardware = true;
  std::vector<DisplayModeRecord> modes;
};

// Asks the callback once per display device (its index); a device the callback answers negative
// for is not kept. Returns 0, or -1 when the system reports no display.
int EnumerateDisplayDevices(int (*callback)(int device));
// The kept devices, at most 20.
std::vector<DisplayDeviceRecord>& DisplayDevices();
