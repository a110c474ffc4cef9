#include "selectcharart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "dither.h"
#include "pixeltext.h"
#include "platform/files.h"
#include "support/image_writers.h"

namespace {

constexpr uint32_t kKey = 0xFF00FF;  // the transparent colour of the bitmaps
constexpr uint32_t kInk = 0x374177;  // the screen's dark blue
constexpr uint32_t kPaper = 0xF4F1E8;
constexpr uint32_t kGold = 0xE0B040;

// A picture of 0xRRGGBB colours.
struct Picture {
  Picture(int w, int h, uint32_t fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
  void Set(int x, int y, uint32_t c) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<size_t>(y) * width + x] = c;
  }
  void Fill(int x0, int y0, int w, int h, uint32_t c) {
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) Set(x, y, c);
    }
  }
  void Frame(int x0, int y0, int w, int h, uint32_t c, int thickness = 1) {
    for (int t = 0; t < thickness; ++t) {
      for (int x = x0 + t; x < x0 + w - t; ++x) Set(x, y0 + t, c), Set(x, y0 + h - 1 - t, c);
      for (int y = y0 + t; y < y0 + h - t; ++y) Set(x0 + t, y, c), Set(x0 + w - 1 - t, y, c);
    }
  }
  void Disc(float cx, float cy, float r, uint32_t c) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if ((x + 0.5f - cx) * (x + 0.5f - cx) + (y + 0.5f - cy) * (y + 0.5f - cy) <= r * r) Set(x, y, c);
      }
    }
  }
  // A vertical blend from top to bottom inside a rectangle.
  void Gradient(int x0, int y0, int w, int h, uint32_t top, uint32_t bottom) {
    for (int y = 0; y < h; ++y) {
      const float t = h > 1 ? static_cast<float>(y) / static_cast<float>(h - 1) : 0.0f;
      uint32_t c = 0;
      for (int shift = 0; shift <= 16; shift += 8) {
        const float a = static_cast<float>(top >> shift & 0xFF), b = static_cast<float>(bottom >> shift & 0xFF);
        c |= static_cast<uint32_t>(std::lround(a + (b - a) * t)) << shift;
      }
      Fill(x0, y0 + y, w, 1, c);
    }
  }
  // An arrow head pointing left (-1) or right (+1), centred.
  void Arrow(int direction, uint32_t c) {
    const float cx = width / 2.0f, cy = height / 2.0f, r = std::min(width, height) * 0.3f;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const float dx = (x + 0.5f - cx) * direction, dy = std::fabs(y + 0.5f - cy);
        if (dx <= r && dx >= -r && dy <= (r - dx) * 0.9f) Set(x, y, c);
      }
    }
  }

  int width, height;
  std::vector<uint32_t> pixels;
};

bool Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (plat::WriteFileAtomically(path, bytes.data(), bytes.size())) return true;
  std::fprintf(stderr, "demoart: cannot write %s\n", path.c_str());
  return false;
}

std::vector<uint32_t> Opaque(const Picture& p) {
  std::vector<uint32_t> argb(p.pixels.size());
  for (size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000 | p.pixels[i];
  return argb;
}

bool WriteBmp(const std::string& path, const Picture& p) {
  return Write(path, kestest::MakeBmp24(p.width, p.height, Opaque(p)));
}

// A character slot: a card with rounded corners; look 0 normal, 1 hover, 2 pressed.
Picture Slot(bool empty, int look) {
  Picture p(161, 197, kKey);
  const uint32_t top = empty ? 0xD8DCE8 : 0xE8E4F4;
  const uint32_t bottom = empty ? 0xB8BED2 : 0xC4BEE0;
  p.Gradient(4, 4, 153, 189, look == 2 ? bottom : top, look == 2 ? top : bottom);
  p.Frame(4, 4, 153, 189, look == 1 ? kGold : kInk, look == 1 ? 2 : 1);
  for (int c : {4, 156}) {
    for (int r : {4, 192}) p.Set(c, r, kKey);
  }
  if (empty) {
    // A plus sign asks for a new character.
    p.Fill(72, 80, 17, 5, kInk);
    p.Fill(78, 74, 5, 17, kInk);
  } else {
    // The floor the character stands on.
    for (int y = 150; y < 166; ++y) {
      for (int x = 30; x < 131; ++x) {
        const float dx = (x - 80.5f) / 50.0f, dy = (y - 158.0f) / 8.0f;
        if (dx * dx + dy * dy <= 1.0f) p.Set(x, y, 0xA49CC8);
      }
    }
  }
  return p;
}

Picture LockedSlot() {
  Picture p(161, 197, kKey);
  p.Fill(4, 4, 153, 189, 0x8C8C96);
  p.Frame(4, 4, 153, 189, 0x505058);
  // A padlock.
  p.Frame(68, 70, 25, 24, 0x303038, 3);
  p.Fill(62, 88, 37, 28, 0x303038);
  p.Fill(78, 96, 5, 10, 0x8C8C96);
  return p;
}

// The selection frame; the character look's frame glows in eight steps.
Picture SelectionFrame(int step, bool animated) {
  Picture p(161, 197, kKey);
  const int glow = animated ? 3 + (step < 4 ? step : 7 - step) : 3;
  const uint32_t colour = animated ? 0xF0C850 - static_cast<uint32_t>(step % 4) * 0x000808 : 0xF0C850;
  p.Frame(1, 1, 159, 195, colour, glow);
  return p;
}

Picture Button(int width, int height, uint32_t top, uint32_t bottom, int look) {
  Picture p(width, height, kKey);
  p.Gradient(1, 1, width - 2, height - 2, look == 2 ? bottom : top, look == 2 ? top : bottom);
  p.Frame(0, 0, width, height, look == 1 ? kGold : kInk);
  p.Set(0, 0, kKey), p.Set(width - 1, 0, kKey), p.Set(0, height - 1, kKey), p.Set(width - 1, height - 1, kKey);
  return p;
}

Picture ArrowButton(int direction, int look, bool on) {
  Picture p = Button(30, 22, on ? 0xE8ECF8 : 0xC8C8C8, on ? 0xB8C4E0 : 0xA8A8A8, on ? look : 0);
  p.Arrow(direction, on ? kInk : 0x808080);
  return p;
}

Picture CloseButton(int look) {
  Picture p = Button(20, 20, 0xF0E0E0, 0xC89090, look);
  for (int i = 5; i < 15; ++i) {
    p.Set(i, i, 0x802020), p.Set(i + 1, i, 0x802020);
    p.Set(19 - i, i, 0x802020), p.Set(18 - i, i, 0x802020);
  }
  return p;
}

// The information panel behind the selected character's texts: the window puts the map's name at
// y 90 of the panel and the eleven values from y 107, 17 apart, at x 59; the panel carries their
// labels and ends above the button below it. The window shows no name in the panel (the name
// stands under the slot), so the panel starts just above its rows under a titled band, and the
// picture above it is clear.
Picture InfoPanel() {
  constexpr int kW = 200, kH = 296, kTextX = 59, kMapY = 90, kFirstY = 107, kStep = 17, kTextH = 15;
  constexpr int kTop = kMapY - 30, kBand = 24;
  Picture p(kW, kH, kKey);
  p.Fill(0, kTop, kW, kH - kTop, kPaper);
  p.Frame(0, kTop, kW, kH - kTop, kInk, 2);
  p.Gradient(2, kTop + 2, kW - 4, kBand, 0x5A6498, kInk);
  const int captionLeft = (kW - demoart::PixelTextWidth("CHARACTER", 1)) / 2;
  demoart::DrawPixelText("CHARACTER", captionLeft, kTop + 2 + (kBand - demoart::kGlyphHeight) / 2, 1,
                         [&p](int x, int y) { p.Set(x, y, 0xFFFFFF); });
  const char* labels[] = {"JOB", "LEVEL", "EXP", "HP", "SP", "STR", "AGI", "VIT", "INT", "DEX", "LUK"};
  auto label = [&p](const char* text, int top) {
    demoart::DrawPixelText(text, 12, top + (kTextH - demoart::kGlyphHeight) / 2, 1,
                           [&p](int x, int y) { p.Set(x, y, 0x6A6458); });
  };
  label("MAP", kMapY);
  p.Fill(12, kMapY + kTextH + 1, kW - 24, 1, 0xD8D2C4);
  for (int row = 0; row < 11; ++row) {
    const int top = kFirstY + row * kStep;
    label(labels[row], top);
    p.Fill(12, top + kTextH + 1, kW - 24, 1, 0xD8D2C4);
  }
  p.Fill(kTextX - 4, kMapY, 1, kFirstY + 10 * kStep + kTextH - kMapY, 0xD8D2C4);
  return p;
}

Picture Balloon() {
  Picture p(92, 36, kKey);
  p.Fill(0, 0, 92, 30, 0x5A6498);
  p.Frame(0, 0, 92, 30, kInk);
  for (int y = 30; y < 36; ++y) p.Fill(40 + (y - 30), y, 12 - 2 * (y - 30), 1, 0x5A6498);
  return p;
}

Picture AddOns() {
  Picture p(18, 18, kKey);
  p.Disc(9, 9, 8.5f, 0x40A060);
  p.Fill(4, 8, 10, 2, 0xFFFFFF);
  p.Fill(8, 4, 2, 10, 0xFFFFFF);
  return p;
}

// A job icon: a coloured disc with as many dots as the job's number has in its last digit.
Picture JobIcon(int job) {
  Picture p(24, 24, kKey);
  const uint32_t colours[] = {0x8A8A8A, 0xC04040, 0x4060C0, 0x40A040, 0xC0A040, 0xA040C0, 0x40A0A0, 0xC07040};
  p.Disc(12, 12, 11.5f, kInk);
  p.Disc(12, 12, 10, colours[static_cast<unsigned>(job) % 8]);
  const int dots = job % 10;
  for (int i = 0; i < dots; ++i) {
    const float a = static_cast<float>(i) * 6.2832f / static_cast<float>(dots);
    p.Disc(12 + 6 * std::cos(a), 12 + 6 * std::sin(a), 1.6f, 0xFFFFFF);
  }
  return p;
}

// The backdrop: a night sky over hills, 1024 x 768.
std::vector<uint32_t> Backdrop() {
  Picture p(1024, 768, 0);
  p.Gradient(0, 0, 1024, 768, 0x1C2448, 0x6A78A8);
  for (int x = 0; x < 1024; ++x) {
    const int hill = 600 + static_cast<int>(40 * std::sin(x / 90.0) + 20 * std::sin(x / 37.0));
    p.Fill(x, hill, 1, 768 - hill, 0x2E3A5C);
  }
  // The client keeps a TGA in 16-bit texels of four bits a channel; the stars stay white.
  for (int y = 0; y < 768; ++y) {
    for (int x = 0; x < 1024; ++x) {
      uint32_t& pixel = p.pixels[static_cast<size_t>(y) * 1024 + x];
      pixel = demoart::DitherPixel(pixel, x, y, 4) & 0xFFFFFF;
    }
  }
  for (int i = 0; i < 120; ++i) p.Set((i * 397) % 1024, (i * 151) % 420, 0xFFFFFF);
  return Opaque(p);
}

}  // namespace

bool WriteSelectCharacterArt(const std::string& interface) {
  const std::string folder = interface + "/select_character_ver3";
  const std::string party = interface + "/renewalparty";
  if (!plat::CreateDirectories(folder) || !plat::CreateDirectories(party)) return false;
  bool ok = true;
  auto put = [&](const std::string& path, const Picture& p) { ok = ok && WriteBmp(path, p); };
  const char* looks[] = {"normal", "over", "press"};
  for (int look = 0; look < 3; ++look) {
    put(folder + "/img_slot_" + looks[look] + ".bmp", Slot(false, look));
    put(folder + "/img_slot2_" + looks[look] + ".bmp", Slot(true, look));
    put(folder + "/bt_close2_" + looks[look] + ".bmp", CloseButton(look));
    put(folder + "/bt_info_" + looks[look] + ".bmp", Button(120, 24, 0xF4F0E4, 0xD8D0BC, look));
  }
  put(folder + "/img_slot_lock.bmp", LockedSlot());
  put(folder + "/img_slot2_select.bmp", SelectionFrame(0, false));
  for (int step = 0; step < 8; ++step) {
    put(folder + "/img_slot_select" + std::to_string(step) + ".bmp", SelectionFrame(step, true));
  }
  put(folder + "/bt_gameStart_off.bmp", Button(150, 80, 0x8C80D8, 0x5A4CB0, 0));
  put(folder + "/bt_gameStart_over.bmp", Button(150, 80, 0x9C90E8, 0x6A5CC0, 1));
  put(folder + "/bt_gameStart_press.bmp", Button(150, 80, 0x9C90E8, 0x6A5CC0, 2));
  put(folder + "/bt_gameStart_on.bmp", Button(150, 80, 0xB0A8F0, 0x8070D0, 1));
  const char* arrowLooks[] = {"on", "over", "press"};
  for (int look = 0; look < 3; ++look) {
    put(folder + "/bt_left_" + arrowLooks[look] + ".bmp", ArrowButton(-1, look, true));
    put(folder + "/bt_right_" + arrowLooks[look] + ".bmp", ArrowButton(1, look, true));
  }
  put(folder + "/bt_left_off.bmp", ArrowButton(-1, 0, false));
  put(folder + "/bt_right_off.bmp", ArrowButton(1, 0, false));
  put(folder + "/img_info.bmp", InfoPanel());
  put(folder + "/balloon.bmp", Balloon());
  put(interface + "/Add_Ons.bmp", AddOns());
  for (int job : {0, 1, 2, 3, 4, 5, 6, 7, 4046, 4218})
    put(party + "/icon_jobs_" + std::to_string(job) + ".bmp", JobIcon(job));
  ok = ok && Write(folder + "/bg_back1.tga", kestest::MakeTga(1024, 768, 24, Backdrop(), true));
  return ok;
}
