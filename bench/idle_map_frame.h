#pragma once
// One frame of the client idle on the demo's map through OpenGL, as its device drew it: the player
// standing by the crates while their smoke rises and their sparks fly, the ground and the windows
// around. Recorded from the device's draws on llvmpipe at 1024 x 768 and chosen for its fragments
// (0.75 million) and its changed area (135,000 pixels in 11 rectangles), near the mean of 38
// frames taken over 45 seconds (0.81 million and 126,000 pixels; most frames draw 0.5 to 0.7
// million, one in six or seven 1 to 2 million). What each frame draws: every draw that touches a changed
// rectangle, in the frame's order (ground tiles and triangles, sprites, puffs, sparks, window
// tiles), with its corners in screen pixels (x, y, 1 / w and the texture coordinates), its texture's
// size and how it is blended. The frame is the data file bench/data/idle_map_frame.tsv.
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace idlemapframe {

enum Blend : uint8_t { kOpaque, kAlpha, kAdd };  // none; source alpha over; source alpha added

struct Corner {
  float x, y, rhw, u, v;
};

// A quad's corners in strip order (0 1 2 3), or a triangle's three.
struct Draw {
  uint8_t corners;
  Blend blend;
  uint16_t textureWidth, textureHeight;  // 0 x 0: no texture
  Corner corner[4];
};

struct Rect {
  int left, top, right, bottom;
};

inline constexpr int kWidth = 1024, kHeight = 768;

struct Frame {
  std::vector<Rect> changed;  // never overlapping
  std::vector<Draw> draws;
};

// Reads the frame from its file: "rect" rows, then "draw" rows; false with the reason on a row
// that does not read.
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
    std::string kind, blend;
    fields >> kind;
    bool ok = false;
    if (kind == "rect") {
      Rect r{};
      ok = static_cast<bool>(fields >> r.left >> r.top >> r.right >> r.bottom);
      if (ok) frame.changed.push_back(r);
    } else if (kind == "draw") {
      Draw d{};
      int corners = 0, width = 0, height = 0;
      ok = static_cast<bool>(fields >> corners >> blend >> width >> height) && (corners == 3 || corners == 4) &&
           width >= 0 && width <= UINT16_MAX && height >= 0 && height <= UINT16_MAX;
      d.corners = static_cast<uint8_t>(corners);
      d.textureWidth = static_cast<uint16_t>(width);
      d.textureHeight = static_cast<uint16_t>(height);
      d.blend = blend == "alpha" ? kAlpha : blend == "add" ? kAdd : kOpaque;
      ok = ok && (blend == "alpha" || blend == "add" || blend == "opaque");
      for (int c = 0; ok && c < corners; ++c) {
        Corner& k = d.corner[c];
        ok = static_cast<bool>(fields >> k.x >> k.y >> k.rhw >> k.u >> k.v);
      }
      if (ok) frame.draws.push_back(d);
    }
    if (!ok) {
      why = path + ": row " + std::to_string(row) + " does not read";
      return false;
    }
  }
  if (frame.changed.empty() || frame.draws.empty()) {
    why = path + " holds no frame";
    return false;
  }
  return true;
}

}  // namespace idlemapframe
