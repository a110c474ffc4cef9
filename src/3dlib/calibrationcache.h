#pragma once
// The texel calibration's results kept between runs in a small text file of the cache folder, one
// line per rasteriser: "<key>\t<best candidate>". The key names the device's driver (its vendor,
// renderer and version), the screen size and the display's pixel format; a device that names no
// driver is measured every time.
#include <cstdint>
#include <string>

#include "platform/gfx_device.h"

// Empty when the device names no driver.
std::string CalibrationKey(const gfx::IDevice& device, uint32_t width, uint32_t height, const gfx::PixelFormat& format);
// The kept candidate of the key; false when the file has none (or cannot be read).
bool ReadCalibration(const std::string& file, const std::string& key, uint32_t& best);
// Keeps the candidate of the key, replacing an earlier one; the folder is made when missing.
bool StoreCalibration(const std::string& file, const std::string& key, uint32_t best);
