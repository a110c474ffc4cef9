#pragma once
// One frame of the client idle on the demo's map through OpenGL, as its device drew it: the player
// standing by the crates while their smoke rises and their sparks fly, the ground and the windows
// around. Recorded from the device's draws on llvmpipe at 1024 x 768 (KESTRUNE_GL_RECORD_FRAMES,
// platform/gfx_gl_framerecord.h) and chosen for its fragments and its changed area near the mean
// of the frames taken over the minute the benchmark measures. What each frame draws: for each
// part the frame is cut into (a changed rectangle), its clears and the draws that touch it, in the
// frame's order (ground tiles and triangles, models, sprites, puffs, sparks, window tiles), each
// with what the device draws it with: blending, depth test and write, alpha test, fog, culling,
// its textures' sizes, mipmaps and filtering, and its triangles' corners in screen pixels (x, y, z, 1 / w,
// each texture's coordinates, the diffuse colour and the fog factor). The frame is the data file
// bench/data/idle_map_frame.tsv.
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace idlemapframe {

struct Corner {
  float x, y, z, rhw, u, v, u2, v2;  // the second texture's coordinates after the first's
  uint32_t diffuse;                  // 0xAARRGGBB
  uint32_t fog;                      // 0 (all fog) to 255 (none)
};

// A draw's state in the device's numbers (those of platform/gfx_types.h), or a clear.
struct Draw {
  uint32_t clearFlags = 0;  // a clear of the part when not 0
  uint32_t clearColor = 0;
  float clearZ = 1;
  uint32_t srcBlend = 0, destBlend = 0;  // 0 0: no blending
  uint32_t depthFunc = 0;                // 0: no depth test
  uint32_t depthWrite = 0;
  uint32_t alphaFunc = 0, alphaRef = 0;  // 0: no alpha test
  uint32_t fog = 0, fogColor = 0;
  uint32_t cull = 0;
  uint32_t textureWidth[2] = {}, textureHeight[2] = {};  // 0 x 0: none
  uint32_t textureAlpha[2] = {};                         // 0: opaque, 1: its own alpha, 2: a colour key as alpha
  uint32_t textureLevels[2] = {};                        // mipmap levels sampled
  uint32_t mipFilter[2] = {};                            // 0: none, 1: the nearest level, 2: between two levels
  uint32_t linear = 0;
  std::vector<Corner> corners;  // triangles, three corners each
};

struct Rect {
  int left, top, right, bottom;
};

// A changed rectangle and what is drawn in it.
struct Pass {
  Rect rect;
  std::vector<Draw> draws;
};

inline constexpr int kWidth = 1024, kHeight = 768;

struct Frame {
  std::vector<Pass> passes;  // their rectangles never overlap
};

// Reads the frame from its file: a "rect" row starts each pass, "clear" and "draw" rows follow;
// false with the reason on a row that does not read.
inline bool LoadFrame(const std::string& path, Frame& frame, std::string& why) {
  std::ifstream file(path);
  if (!file) {
    why = "no frame file " + path;
    return false;
  }
  std::string line;
  for (int row = 1; std::getline(file, line); ++row) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string kind;
    fields >> kind;
    bool ok = false;
    if (kind == "rect") {
      Rect r{};
      ok = static_cast<bool>(fields >> r.left >> r.top >> r.right >> r.bottom);
      if (ok) frame.passes.push_back({r, {}});
    } else if (kind == "clear" && !frame.passes.empty()) {
      Draw d;
      ok = static_cast<bool>(fields >> d.clearFlags >> std::hex >> d.clearColor >> std::dec >> d.clearZ);
      if (ok) frame.passes.back().draws.push_back(std::move(d));
    } else if (kind == "draw" && !frame.passes.empty()) {
      Draw d;
      size_t count = 0;
      ok = static_cast<bool>(fields >> d.srcBlend >> d.destBlend >> d.depthFunc >> d.depthWrite >> d.alphaFunc >>
                             d.alphaRef >> d.fog >> std::hex >> d.fogColor >> std::dec >> d.cull >> d.textureWidth[0] >>
                             d.textureHeight[0] >> d.textureAlpha[0] >> d.textureLevels[0] >> d.mipFilter[0] >>
                             d.textureWidth[1] >> d.textureHeight[1] >> d.textureAlpha[1] >> d.textureLevels[1] >>
                             d.mipFilter[1] >> d.linear >> count) &&
           count % 3 == 0 && count > 0 && count <= 1u << 16;
      for (size_t c = 0; ok && c < count; ++c) {
        Corner k{};
        ok = static_cast<bool>(fields >> k.x >> k.y >> k.z >> k.rhw >> k.u >> k.v >> k.u2 >> k.v2 >> std::hex >>
                               k.diffuse >> std::dec >> k.fog);
        d.corners.push_back(k);
      }
      if (ok) frame.passes.back().draws.push_back(std::move(d));
    }
    if (!ok) {
      why = path + ": row " + std::to_string(row) + " does not read";
      return false;
    }
  }
  if (frame.passes.empty()) {
    why = path + " holds no frame";
    return false;
  }
  return true;
}

}  // namespace idlemapframe
