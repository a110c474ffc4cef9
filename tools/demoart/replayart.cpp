#include "replayart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "figure.h"
#include "platform/files.h"
#include "support/image_writers.h"

namespace {

constexpr uint32_t kEdge = 0x2E3A56;
constexpr uint32_t kInk = 0x1E2640;
constexpr uint32_t kPanelTop = 0x4A5A82, kPanelBottom = 0x1E2844;
constexpr uint32_t kScreenInk = 0xDCE6F8;

uint32_t Blend(uint32_t a, uint32_t b, float t) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const float ca = static_cast<float>((a >> shift) & 255), cb = static_cast<float>((b >> shift) & 255);
    out |= static_cast<uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
  }
  return out;
}

using Picture = demoart::Grid<uint32_t>;

Picture Gradient(int w, int h, uint32_t top, uint32_t bottom) {
  Picture p(w, h, top);
  for (int y = 0; y < h; ++y) {
    const uint32_t row = Blend(top, bottom, h > 1 ? static_cast<float>(y) / static_cast<float>(h - 1) : 0.0f);
    for (int x = 0; x < w; ++x) p.cells[static_cast<size_t>(y) * w + x] = row;
  }
  return p;
}

void Frame(Picture& p, uint32_t colour) {
  for (int x = 0; x < p.width; ++x) p.cells[static_cast<size_t>(x)] = p.cells[(p.height - 1) * p.width + x] = colour;
  for (int y = 0; y < p.height; ++y)
    p.cells[static_cast<size_t>(y) * p.width] = p.cells[y * p.width + p.width - 1] = colour;
}

// A button face: light when up ("a"), darker and the symbol a pixel lower when pressed ("b").
Picture Button(int w, int h, bool pressed, const std::function<void(Picture&, float)>& symbol) {
  Picture p = pressed ? Gradient(w, h, 0xA8B4D0, 0xD8E0F0) : Gradient(w, h, 0xF4F6FC, 0xB8C4DE);
  Frame(p, kEdge);
  symbol(p, pressed ? 1.0f : 0.0f);
  return p;
}

void Triangle(Picture& p, float cx, float cy, float r, float dir, uint32_t ink) {
  // Pointing right for dir 1, left for -1.
  p.Where([&](float x, float y) { return std::abs(y - cy) <= r - dir * (x - cx) * 0.9f && std::abs(x - cx) <= r; },
          ink);
}

struct ButtonArt {
  const char* name;
  int w, h;
  std::function<void(Picture&, float)> symbol;
};

bool WriteBmp(const std::string& path, const Picture& p) {
  std::vector<uint32_t> argb(p.cells.size());
  std::transform(p.cells.begin(), p.cells.end(), argb.begin(), [](uint32_t rgb) { return 0xFF000000u | rgb; });
  return demoart::Write(path, kestest::MakeBmp24(p.width, p.height, argb));
}

// The playback bar's base: a dark panel with a lighter screen for its lines and a groove for the
// progress bar.
Picture ReplayBase() {
  Picture p = Gradient(197, 138, kPanelTop, kPanelBottom);
  Frame(p, kEdge);
  p.Box(4, 4, 193, 20, 0x6A7CA8);
  p.Box(5, 22, 192, 68, 0x141A2E);
  p.Box(4, 71, 194, 84, 0x0C1020);
  return p;
}

}  // namespace

bool WriteReplayArt(const std::string& interface) {
  const std::string folder = interface + "/replay_interface";
  if (!plat::CreateDirectories(folder)) return false;
  const auto play = [](Picture& p, float down) { Triangle(p, p.width / 2.0f, p.height / 2.0f + down, 9, 1, kInk); };
  const auto pause = [](Picture& p, float down) {
    const float cx = p.width / 2.0f, cy = p.height / 2.0f + down;
    p.Box(cx - 8, cy - 9, cx - 3, cy + 9, kInk);
    p.Box(cx + 3, cy - 9, cx + 8, cy + 9, kInk);
  };
  const auto square = [](Picture& p, float down) {
    const float cx = p.width / 2.0f, cy = p.height / 2.0f + down;
    p.Box(cx - 8, cy - 8, cx + 8, cy + 8, kInk);
  };
  const auto end = [](Picture& p, float down) {
    const float cx = p.width / 2.0f, cy = p.height / 2.0f + down;
    Triangle(p, cx - 2, cy, 8, 1, kInk);
    p.Box(cx + 6, cy - 8, cx + 9, cy + 8, kInk);
  };
  const auto plus = [](Picture& p, float down) {
    const float cx = p.width / 2.0f, cy = p.height / 2.0f + down;
    p.Box(cx - 6, cy - 1.5f, cx + 6, cy + 1.5f, kInk);
    p.Box(cx - 1.5f, cy - 6, cx + 1.5f, cy + 6, kInk);
  };
  const auto minus = [](Picture& p, float down) {
    const float cx = p.width / 2.0f, cy = p.height / 2.0f + down;
    p.Box(cx - 6, cy - 1.5f, cx + 6, cy + 1.5f, kInk);
  };
  const auto disc = [](Picture& p, float down) { p.Ellipse(p.width / 2.0f, p.height / 2.0f + down, 6, 6, 0xC02020); };
  const auto disk = [](Picture& p, float down) {
    const float cx = p.width / 2.0f, cy = p.height / 2.0f + down;
    p.Box(cx - 7, cy - 7, cx + 7, cy + 7, kInk);
    p.Box(cx - 4, cy - 7, cx + 4, cy - 2, kScreenInk);
  };
  const auto gear = [](Picture& p, float down) {
    p.Ellipse(p.width / 2.0f, p.height / 2.0f + down, 7, 7, kInk);
    p.Ellipse(p.width / 2.0f, p.height / 2.0f + down, 3, 3, kScreenInk);
  };
  const auto cross = [](Picture& p, float down) {
    const float cx = p.width / 2.0f, cy = p.height / 2.0f + down;
    p.Where([&](float x,
                float y) { return std::abs(std::abs(x - cx) - std::abs(y - cy)) <= 1.2f && std::abs(x - cx) <= 6; },
            kInk);
  };
  const auto serverList = [](Picture& p, float down) {
    for (int row = 0; row < 3; ++row) p.Box(8, 5 + row * 4 + down, p.width - 8.0f, 7 + row * 4 + down, kInk);
  };
  const ButtonArt buttons[] = {
      {"replay_start_", 44, 42, play}, {"replay_pause_", 44, 42, pause},   {"replay_stop_", 44, 42, square},
      {"replay_end_", 44, 42, end},    {"replay_speedadd_", 44, 20, plus}, {"replay_speedmin_", 44, 20, minus},
      {"btn_start_", 24, 24, disc},    {"btn_stop_", 24, 24, square},      {"btn_save_", 24, 24, disk},
      {"btn_setup_", 24, 24, gear},    {"btn_close_", 24, 24, cross},
  };
  bool ok = WriteBmp(folder + "/replay_base.bmp", ReplayBase());
  for (const ButtonArt& b : buttons) {
    ok = ok && WriteBmp(folder + "/" + b.name + "a.bmp", Button(b.w, b.h, false, b.symbol));
    ok = ok && WriteBmp(folder + "/" + b.name + "b.bmp", Button(b.w, b.h, true, b.symbol));
  }
  // The chooser's button back to the server list: plain, hover and pressed.
  ok = ok && WriteBmp(folder + "/btn_selectserver.bmp", Button(60, 20, false, serverList));
  ok = ok && WriteBmp(folder + "/btn_selectserver_a.bmp", Button(60, 20, false, serverList));
  ok = ok && WriteBmp(folder + "/btn_selectserver_b.bmp", Button(60, 20, true, serverList));
  // The recording lamp: a red dot that turns round its ring in four steps, and the options' mark.
  for (int step = 0; step < 5; ++step) {
    Picture lamp(24, 24, 0xF5B899);
    lamp.Ellipse(12, 12, 10, 10, 0x945A63);
    lamp.Ellipse(12, 12, 8, 8, 0xFFE8E0);
    if (step < 4) {
      const float angle = static_cast<float>(step) * 1.5707964f;
      lamp.Ellipse(12 + 5 * std::cos(angle), 12 + 5 * std::sin(angle), 3, 3, 0xD02020);
    } else {
      gear(lamp, 0);
    }
    ok = ok && WriteBmp(folder + "/replay_recrun_" + std::to_string(step + 1) + ".bmp", lamp);
  }
  return ok;
}
