#pragma once
// Writers of sprite (".spr") and action (".act") files, in the layouts the readers take (sprres.h,
// actres.h). The demo data's art tool, the tests and the benchmarks make their files with them.
#include <cstdint>
#include <string>
#include <vector>

namespace kestest {

struct SprFrameDesc {
  int width = 0, height = 0;
  std::vector<uint8_t> indices;  // width x height, the top row first
  std::vector<uint8_t> stored;   // version 0x201: these run-length bytes instead of encoding indices
};

struct SprRgbaDesc {
  int width = 0, height = 0;
  std::vector<uint32_t> argb;  // width x height, 0xAARRGGBB, the top row first
};

// A palette entry: red, green, blue.
struct SprColor {
  uint8_t r = 0, g = 0, b = 0;
};

// Versions 0x100 to 0x201; the palette (256 entries at most, the rest black) from 0x101, 32-bit
// frames from 0x200.
std::vector<uint8_t> WriteSpr(uint16_t version, const std::vector<SprFrameDesc>& frames,
                              const std::vector<SprRgbaDesc>& rgbaFrames, const std::vector<SprColor>& palette);

struct ActLayerDesc {
  int32_t x = 0, y = 0, sprIndex = 0, flags = 0;
  uint8_t r = 255, g = 255, b = 255, a = 255;
  float xScale = 1.0f, yScale = 1.0f;
  int32_t angle = 0, sprType = 0;
  int32_t width = 0, height = 0;  // version 0x205
};

struct ActMotionDesc {
  std::vector<ActLayerDesc> layers;
  int32_t layerCountOverride = -1;  // a declared count other than the layers written
  int32_t eventId = -1;
  struct Attach {
    int32_t x = 0, y = 0, attr = 0;
  };
  std::vector<Attach> attachPoints;
};

struct ActFileDesc {
  uint16_t version = 0x205;
  std::vector<std::vector<ActMotionDesc>> actions;
  std::vector<std::string> events;
  std::vector<float> delays;  // version 0x202 on: one per action (missing ones 4.0)
};

std::vector<uint8_t> WriteAct(const ActFileDesc& desc);

}  // namespace kestest
