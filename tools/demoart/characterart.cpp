// The demo's character sprites and creation-screen pictures, drawn from ellipses and boxes.
//
// Sprites: a body and a head per sex for the human novice and the small race, each with an action
// file of the player's 104 actions (0-7 standing by direction, 8-15 walking in four motions, every
// later row standing still, so that sitting, attacking and the rest still show the figure). The body's frame
// stands on the anchor and carries an attach point at the neck; the head's action draws its clip 1
// (clip 0 is empty, as the character preview draws a head's second clip) and attaches at its chin.
// Layer orders: the human jobs' .imf files, the body behind the head.
#include "characterart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "dither.h"
#include "figure.h"
#include "pixeltext.h"
#include "platform/files.h"
#include "support/image_writers.h"
#include "support/sprite_writers.h"

namespace {

using demoart::Facing;
using demoart::Frame;
using demoart::Grid;
using demoart::Mirrored;
using demoart::Outline;
using demoart::Write;
using kestest::ActFileDesc;
using kestest::ActLayerDesc;
using kestest::ActMotionDesc;
using kestest::SprColor;
using kestest::SprFrameDesc;

constexpr int kDirections = 8;
constexpr int kActions = 104;
constexpr int kWalkRows = 16;  // rows 8-15 walk
constexpr int kWalkMotions = 4;
// Palette indices of the figures.
constexpr uint8_t kClear = demoart::kClear, kLine = demoart::kLine, kSkin = 2, kCloth = 3, kClothShade = 4, kHair = 5,
                  kHairShade = 6, kEye = 7;
constexpr uint32_t kMagenta = 0xFF00FF;
constexpr int kNewBadgeWidth = 29, kNewBadgeHeight = 13;

// "인간족", "도람족", "몸통", "머리통", "여", "남", "초보자" as the file system names them.
const std::string kHumanFolder = "\uC778\uAC04\uC871";
const std::string kDoramFolder = "\uB3C4\uB78C\uC871";
const std::string kBodyFolder = "\uBAB8\uD1B5";
const std::string kHeadFolder = "\uBA38\uB9AC\uD1B5";
const std::string kSexNames[2] = {"\uC5EC", "\uB0A8"};
const std::string kNovice = "\uCD08\uBCF4\uC790";
const std::string kSummoner = "summoner";
// "검사": the body of job 1, the demo's second character.
const std::string kSwordsman = "\uAC80\uC0AC";
// "운영자" and "운영자2": the bodies the client puts on the operators' accounts, whatever their job
// (the demo's account is one).
const std::string kOperator = "\uC6B4\uC601\uC790";
const std::string kOperator2 = kOperator + "2";
// The head sprite numbers the creation window's hair styles reach: 1 to 31 for the human race
// (styles 0 to 12 map onto 1 to 12, the later ones keep their number), 1 to 10 for the small race.
constexpr int kHumanHeads = 31;
constexpr int kDoramHeads = 10;

std::vector<SprColor> Palette(bool female, bool doram) {
  std::vector<SprColor> palette(256);
  palette[kLine] = {40, 32, 40};
  palette[kSkin] = doram ? SprColor{236, 214, 170} : SprColor{250, 214, 186};
  palette[kCloth] = female ? SprColor{214, 96, 120} : SprColor{86, 120, 196};
  palette[kClothShade] = female ? SprColor{160, 60, 90} : SprColor{52, 80, 150};
  palette[kHair] = doram ? SprColor{150, 110, 70} : SprColor{120, 80, 40};
  palette[kHairShade] = doram ? SprColor{110, 80, 50} : SprColor{84, 54, 26};
  palette[kEye] = {30, 30, 60};
  return palette;
}

// Bodies: 24 x 44 (the small race 22 x 32), feet on the bottom row; a walking step lifts the body.
constexpr int kBodyW = 24, kBodyH = 44, kDoramBodyW = 22, kDoramBodyH = 32;

Grid<uint8_t> Body(bool female, bool doram, int facing, int step) {
  const int w = doram ? kDoramBodyW : kBodyW, h = doram ? kDoramBodyH : kBodyH;
  Grid<uint8_t> g(w, h, kClear);
  const float cx = w / 2.0f, lift = step % 2 ? 1.0f : 0.0f;
  const float shoulder = doram ? 3.0f : 4.0f, waist = h * 0.55f, feet = static_cast<float>(h);
  const float half = facing == 1 ? 4.5f : 7.0f;
  // Legs, swinging while walking.
  const float swing = step == 1 ? 2.0f : step == 3 ? -2.0f : 0.0f;
  g.Box(cx - half + 1 + swing, waist, cx - 1 + swing, feet - lift, kClothShade);
  g.Box(cx + 1 - swing, waist, cx + half - 1 - swing, feet - lift, kClothShade);
  // Torso, a skirt for the female bodies.
  g.Box(cx - half, shoulder - lift, cx + half, waist + 2 - lift, kCloth);
  if (female) {
    g.Where([&](float x,
                float y) { return y >= waist - 2 && y < waist + 8 && std::abs(x - cx) < half + (y - waist) * 0.5f; },
            kCloth);
  }
  // Arms and hands.
  if (facing != 1) {
    g.Box(cx - half - 2.5f, shoulder + 1 - lift, cx - half, waist - 2 - lift, kCloth);
    g.Box(cx + half, shoulder + 1 - lift, cx + half + 2.5f, waist - 2 - lift, kCloth);
    g.Ellipse(cx - half - 1.2f, waist - 1 - lift, 1.6f, 1.6f, kSkin);
    g.Ellipse(cx + half + 1.2f, waist - 1 - lift, 1.6f, 1.6f, kSkin);
  } else {
    g.Box(cx - 1.5f + swing, shoulder + 1 - lift, cx + 1.5f + swing, waist - 1 - lift, kClothShade);
  }
  if (doram) g.Ellipse(cx + (facing == 1 ? -half : 0), waist + 1, 2.0f, 4.0f, kHair);  // the tail
  Outline(g);
  return g;
}

// Heads: 22 x 22 (the small race 24 x 24 with ears), the chin on the bottom row.
Grid<uint8_t> Head(bool female, bool doram, int facing) {
  const int size = doram ? 24 : 22;
  Grid<uint8_t> g(size, size, kClear);
  const float c = size / 2.0f, r = doram ? 9.5f : 9.0f;
  if (doram) {
    g.Where([&](float x, float y) { return y < 9 && std::abs(x - c) > 3 && std::abs(x - c) < 3 + (9 - y) * 0.7f; },
            kHair);
  }
  g.Ellipse(c, c + 1, r, r, kSkin);
  // Hair: a cap on top, longer at the back and for the female heads.
  const float back = facing == 2 ? 6.0f : 0.0f;
  g.Where(
      [&](float x, float y) {
        const float dx = x - c, dy = y - (c + 1);
        return dx * dx + dy * dy <= r * r && (dy < -2 + back || (female && std::abs(dx) > r - 3 && dy < 6));
      },
      kHair);
  g.Box(c - r, c - r + 2, c + r, c - r + 4, kHairShade);
  if (facing == 0) {
    g.Ellipse(c - 3.5f, c + 2, 1.1f, 1.6f, kEye);
    g.Ellipse(c + 3.5f, c + 2, 1.1f, 1.6f, kEye);
  } else if (facing == 1) {
    g.Ellipse(c - 5, c + 2, 1.1f, 1.6f, kEye);
  }
  Outline(g);
  return g;
}

struct Part {
  std::vector<SprFrameDesc> frames;  // frame = facing x 4 + step
  int width = 0, height = 0;
};

// The action file: directions by facing, walking steps as motions; clipIndex is the clip that
// shows the frame (the other clips of the motion are empty).
ActFileDesc Actions(int width, int height, int clipIndex, int attachY) {
  ActFileDesc desc;
  desc.actions.resize(kActions);
  for (int action = 0; action < kActions; ++action) {
    const int direction = action % kDirections;
    const bool walking = action >= kDirections && action < kWalkRows;
    for (int motion = 0; motion < (walking ? kWalkMotions : 1); ++motion) {
      ActMotionDesc m;
      ActLayerDesc layer;
      layer.x = -width / 2;
      layer.y = -height;
      layer.sprIndex = Facing(direction) * kWalkMotions + (walking ? motion : 0);
      layer.flags = Mirrored(direction) ? 1 : 0;
      if (clipIndex == 1) {
        ActLayerDesc empty;
        empty.sprIndex = -1;
        m.layers.push_back(empty);
      }
      m.layers.push_back(layer);
      m.attachPoints = {{0, attachY, 0}};
      desc.actions[static_cast<size_t>(action)].push_back(m);
    }
    desc.delays.push_back(walking ? 6.0f : 4.0f);
  }
  return desc;
}

bool WriteFigure(const std::string& sprite, bool doram) {
  const std::string race = doram ? kDoramFolder : kHumanFolder;
  // The small race has its one job; the human race the novice, the demo's swordsman and the
  // operators' two looks.
  const std::vector<std::string> bodyNames = doram
                                                 ? std::vector<std::string>{kSummoner}
                                                 : std::vector<std::string>{kNovice, kSwordsman, kOperator, kOperator2};
  const int headCount = doram ? kDoramHeads : kHumanHeads;
  bool ok = true;
  for (int sex = 0; sex < 2; ++sex) {
    const bool female = sex == 0;
    const std::string& sexName = kSexNames[sex];
    const std::string bodyDir = sprite + "/" + race + "/" + kBodyFolder + "/" + sexName;
    const std::string headDir = sprite + "/" + race + "/" + kHeadFolder + "/" + sexName;
    if (!plat::CreateDirectories(bodyDir) || !plat::CreateDirectories(headDir)) return false;
    std::vector<SprFrameDesc> bodies, heads;
    for (int facing = 0; facing < 3; ++facing) {
      for (int step = 0; step < kWalkMotions; ++step) {
        bodies.push_back(Frame(Body(female, doram, facing, step)));
        heads.push_back(Frame(Head(female, doram, facing)));
      }
    }
    const int bodyW = doram ? kDoramBodyW : kBodyW, bodyH = doram ? kDoramBodyH : kBodyH;
    const int headSize = doram ? 24 : 22;
    // The neck: a few pixels below the body's top; the head's chin two pixels above its bottom.
    const int neck = -bodyH + 3;
    const std::vector<uint8_t> bodyAct = kestest::WriteAct(Actions(bodyW, bodyH, 0, neck));
    for (size_t b = 0; b < bodyNames.size(); ++b) {
      auto palette = Palette(female, doram);
      // The swordsman wears steel grey, so that the two jobs differ at a glance.
      if (b == 1) palette[kCloth] = {150, 156, 170}, palette[kClothShade] = {100, 106, 122};
      // The operators wear black with a gold trim (the second look a dark green).
      if (b == 2) palette[kCloth] = {44, 44, 52}, palette[kClothShade] = {200, 164, 60};
      if (b == 3) palette[kCloth] = {34, 70, 52}, palette[kClothShade] = {200, 164, 60};
      const std::string base = bodyDir + "/" + bodyNames[b] + "_" + sexName;
      ok = ok && Write(base + ".spr", kestest::WriteSpr(0x201, bodies, {}, palette)) && Write(base + ".act", bodyAct);
    }
    const std::vector<uint8_t> headSpr = kestest::WriteSpr(0x201, heads, {}, Palette(female, doram));
    const std::vector<uint8_t> headAct = kestest::WriteAct(Actions(headSize, headSize, 1, -2));
    for (int head = 1; head <= headCount; ++head) {
      const std::string base = headDir + "/" + std::to_string(head) + "_" + sexName;
      ok = ok && Write(base + ".spr", headSpr) && Write(base + ".act", headAct);
    }
  }
  return ok;
}

// The layer order of the human jobs' figures: the body (layer 0) behind the head (layer 1) in every
// action and motion, so that the map draws the head over the body from every side.
bool WriteLayerOrders(const std::string& data) {
  const std::string dir = data + "/imf";
  if (!plat::CreateDirectories(dir)) return false;
  kestest::ImfLayers layers(2);
  for (int action = 0; action < kActions; ++action) {
    const size_t motions = action >= kDirections && action < kWalkRows ? kWalkMotions : 1;
    layers[0].push_back(std::vector<kestest::ImfMotion>(motions, {1, 0, 0}));
    layers[1].push_back(std::vector<kestest::ImfMotion>(motions, {0, 0, 0}));
  }
  const std::vector<uint8_t> bytes = kestest::MakeImf(1.01f, layers);
  bool ok = true;
  for (const std::string& job : {kNovice, kSwordsman}) {
    for (const std::string& sex : kSexNames) ok = ok && Write(dir + "/" + job + "_" + sex + ".imf", bytes);
  }
  return ok;
}

// ---- Creation-screen pictures (24-bit bitmaps, magenta transparent).

using Picture = Grid<uint32_t>;

uint32_t Mix(uint32_t a, uint32_t b, float t) {
  auto channel = [&](int shift) {
    const float x = static_cast<float>((a >> shift) & 255), y = static_cast<float>((b >> shift) & 255);
    return static_cast<uint32_t>(x + (y - x) * std::clamp(t, 0.0f, 1.0f)) << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

// A rounded panel with a vertical gradient and a frame line.
Picture Panel(int w, int h, uint32_t top, uint32_t bottom, uint32_t frame, float radius) {
  Picture p(w, h, kMagenta);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float dx = std::max({radius - x - 0.5f, x + 0.5f - (w - radius), 0.0f});
      const float dy = std::max({radius - y - 0.5f, y + 0.5f - (h - radius), 0.0f});
      const float d = std::sqrt(dx * dx + dy * dy);
      if (d > radius) continue;
      const bool edge = d > radius - 1.2f || x == 0 || y == 0 || x == w - 1 || y == h - 1;
      p.cells[static_cast<size_t>(y) * w + x] = edge ? frame : Mix(top, bottom, static_cast<float>(y) / (h - 1));
    }
  }
  return p;
}

// The three looks of a button: normal, hover (lighter), pressed (darker).
Picture ButtonLook(int w, int h, uint32_t face, int state) {
  const uint32_t light = Mix(face, 0xFFFFFF, state == 1 ? 0.45f : 0.25f);
  const uint32_t dark = Mix(face, 0x000000, state == 2 ? 0.35f : 0.15f);
  return state == 2 ? Panel(w, h, dark, light, 0x505868, 5) : Panel(w, h, light, dark, 0x505868, 5);
}

bool WriteBmp(const std::string& path, const Picture& p) {
  std::vector<uint32_t> argb(p.cells.size());
  for (size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000u | p.cells[i];
  return Write(path, kestest::MakeBmp24(p.width, p.height, argb));
}

const uint32_t kHairColours[9] = {0x6B4423, 0xE8C66A, 0x2B2B33, 0xC23B22, 0x4F7BD8,
                                  0x6FB84F, 0xB066C8, 0xE8E8F0, 0xE58A3A};

// A hair-style picture: a face with a hair shape that varies by style.
Picture HairPicture(int style, bool female, bool doram, uint32_t background) {
  Picture p(36, 37, background);
  const float cx = 18, cy = 20;
  const uint32_t hair = kHairColours[0];
  const float length = 2.0f + (style % 5) * 1.6f + (female ? 5.0f : 0.0f);
  const float volume = 10.0f + (style % 3);
  p.Ellipse(cx, cy - 1, volume, volume - 1, hair);
  p.Where(
      [&](float x, float y) { return y > cy && y < cy + length && std::abs(x - cx) < volume && std::abs(x - cx) > 6; },
      hair);
  if (doram) {
    p.Where(
        [&](float x, float y) {
          return y < cy - 6 && y > cy - 16 && std::abs(x - cx) > 4 && std::abs(x - cx) < 4 + (cy - 6 - y) * 0.6f;
        },
        hair);
  }
  p.Ellipse(cx, cy + 2, 7.5f, 8.0f, 0xF8D6B8);
  p.Where([&](float x, float y) { return y > cy - 8 && y < cy - 3 + (style % 4) && std::abs(x - cx) < 8; }, hair);
  p.Ellipse(cx - 3, cy + 3, 1, 1.4f, 0x1E1E3C);
  p.Ellipse(cx + 3, cy + 3, 1, 1.4f, 0x1E1E3C);
  return p;
}

// A race picture: a panel with a round window where the preview stands.
Picture RacePanel(bool on, bool comingSoon, uint32_t tint) {
  const uint32_t top = comingSoon ? 0x9A9AA2 : on ? Mix(tint, 0xFFFFFF, 0.55f) : 0xE6E8EE;
  Picture p = Panel(390, 160, top, comingSoon ? 0x6E6E76 : on ? tint : 0xC4C8D4, on ? 0x3A4A7A : 0x7A8090, 10);
  p.Ellipse(60, 110, 44, 40, comingSoon ? 0x84848C : Mix(top, 0xFFFFFF, 0.5f));
  if (comingSoon) {
    for (int i = 0; i < 6; ++i) p.Box(150 + i * 34, 70, 170 + i * 34, 90, 0xB0B0B8);  // a closed-off band
  }
  return p;
}

// The "new" badge of the second race's button. The button puts it at (15, 15) and its name from
// x 49, so the badge stays narrower than the 34 pixels between them.
Picture NewBadge() {
  constexpr int kW = kNewBadgeWidth, kH = kNewBadgeHeight;
  Picture p = Panel(kW, kH, 0xF06040, 0xC03020, 0x802010, 4);
  const int left = (kW - demoart::PixelTextWidth("NEW", 1)) / 2, top = (kH - demoart::kGlyphHeight) / 2;
  demoart::DrawPixelText("NEW", left, top, 1, [&p](int x, int y) {
    if (x >= 0 && y >= 0 && x < p.width && y < p.height) p.cells[static_cast<size_t>(y) * p.width + x] = 0xFFFFFF;
  });
  return p;
}

bool WriteCreationPictures(const std::string& interface) {
  const std::string dir = interface + "/make_character_ver2";
  const std::string old = interface + "/make_character";
  const std::string login = interface + "/login_interface";
  if (!plat::CreateDirectories(dir) || !plat::CreateDirectories(old) || !plat::CreateDirectories(login)) return false;
  bool ok = true;
  auto put = [&](const std::string& path, const Picture& p) { ok = ok && WriteBmp(path, p); };
  const char* states[3] = {"normal", "over", "press"};

  // The window's background: a light body with a title band, a preview stage and the hair panels.
  Picture back = Panel(794, 422, 0xF4F6FA, 0xDCE2EE, 0x4A5470, 8);
  back.Box(1, 1, 793, 34, 0xC8D2E8);
  back.Ellipse(500, 200, 80, 30, 0xE8ECF4);
  back.Box(596, 40, 770, 284, 0xE9EDF5);
  back.Box(596, 282, 770, 360, 0xE9EDF5);
  back.Box(425, 262, 575, 286, 0xFFFFFF);
  put(dir + "/bg_makeBg.bmp", back);
  for (int s = 0; s < 3; ++s) {
    const std::string state = states[s];
    put(dir + "/bt_close_" + state + ".bmp", ButtonLook(16, 16, 0xC05050, s));
    put(dir + "/bt_make_" + state + ".bmp", ButtonLook(150, 30, 0x8CA8E0, s));
    put(dir + "/bt_leftTurn_" + state + ".bmp", ButtonLook(24, 24, 0x9AB0D8, s));
    put(dir + "/bt_rightTurn_" + state + ".bmp", ButtonLook(24, 24, 0x9AB0D8, s));
  }
  const char* sexStates[4] = {"off", "over", "press", "on"};
  for (int s = 0; s < 4; ++s) {
    const int look = s == 3 ? 2 : s;
    put(dir + "/bt_male_" + sexStates[s] + ".bmp", ButtonLook(58, 40, 0x6C8CD0, look));
    put(dir + "/bt_female_" + sexStates[s] + ".bmp", ButtonLook(58, 40, 0xD87890, look));
  }
  put(dir + "/img_human_off.bmp", RacePanel(false, false, 0x8CA8E0));
  put(dir + "/img_human_on.bmp", RacePanel(true, false, 0x8CA8E0));
  put(dir + "/img_doram_off.bmp", RacePanel(false, false, 0xE0B070));
  put(dir + "/img_doram_on.bmp", RacePanel(true, false, 0xE0B070));
  put(dir + "/img_doram_comingSoon.bmp", RacePanel(false, true, 0));
  put(old + "/badge_new.bmp", NewBadge());

  // Hair styles and colours.
  put(dir + "/bt_hairStyle_normal.bmp", Panel(36, 37, 0xFFFFFF, 0xE4E8F0, 0x9098A8, 4));
  put(dir + "/bt_hairStyle_over.bmp", Panel(36, 37, 0xFFFFFF, 0xF0F4FC, 0x6A7AA8, 4));
  put(dir + "/bt_hairStyle_select.bmp", Panel(36, 37, 0xDDE8FF, 0xB8CCF4, 0x3A5AB0, 4));
  put(dir + "/img_hairStyle_none.bmp", Picture(36, 37, kMagenta));
  char name[64];
  for (int style = 1; style <= 23; ++style) {
    std::snprintf(name, sizeof name, "/img_hairStyle%02d.bmp", style);
    put(dir + name, HairPicture(style, false, false, kMagenta));
    std::snprintf(name, sizeof name, "/img_hairStyle_girl%02d.bmp", style);
    put(dir + name, HairPicture(style, true, false, kMagenta));
  }
  for (int style = 1; style <= 6; ++style) {
    std::snprintf(name, sizeof name, "/img_hairStyle_doramBoy%02d.bmp", style);
    put(dir + name, HairPicture(style, false, true, kMagenta));
    std::snprintf(name, sizeof name, "/img_hairStyle_doramGirl%02d.bmp", style);
    put(dir + name, HairPicture(style, true, true, kMagenta));
  }
  for (int colour = 0; colour < 9; ++colour) {
    const uint32_t c = kHairColours[colour];
    const char* looks[3] = {"off", "over", "on"};
    for (int s = 0; s < 3; ++s) {
      Picture chip = Panel(24, 20, Mix(c, 0xFFFFFF, s == 1 ? 0.3f : 0.1f), c, s == 2 ? 0x202840 : 0x8890A0, 4);
      if (s == 2) chip.Box(2, 2, 22, 4, 0xFFFFFF);
      std::snprintf(name, sizeof name, "/color%02d_%s.bmp", colour + 1, looks[s]);
      put(dir + name, chip);
    }
  }

  // The compact creation window: its body and the name field.
  Picture compact = Panel(150, 269, 0xF4F6FA, 0xDCE2EE, 0x4A5470, 4);
  compact.Ellipse(75, 118, 40, 12, 0xE4E8F2);
  put(login + "/win_make2.bmp", compact);
  put(login + "/name-edit.bmp", Panel(70, 18, 0xFFFFFF, 0xF0F2F6, 0x7A8090, 3));
  return ok;
}

// The backdrop behind the creation window: a soft gradient sky over a meadow, as a TGA.
bool WriteBackdrop(const std::string& interface) {
  const std::string dir = interface + "/make_character_ver2";
  const int w = 1028, h = 768;
  std::vector<uint32_t> argb(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const uint32_t row = y < h * 2 / 3 ? Mix(0x9CC4F0, 0xE8F0FA, static_cast<float>(y) / (h * 2 / 3))
                                       : Mix(0x8CC070, 0x5C9048, static_cast<float>(y - h * 2 / 3) / (h / 3));
    // The client keeps a TGA in 16-bit texels of four bits a channel.
    for (int x = 0; x < w; ++x) argb[static_cast<size_t>(y) * w + x] = demoart::DitherPixel(0xFF000000u | row, x, y, 4);
  }
  return Write(dir + "/bg_back2.tga", kestest::MakeTga(w, h, 32, argb, true));
}

}  // namespace

bool WriteCharacterArt(const std::string& data, const std::string& interface) {
  const std::string sprite = data + "/sprite";
  bool ok = WriteFigure(sprite, false) && WriteFigure(sprite, true) && WriteLayerOrders(data);
  ok = ok && WriteCreationPictures(interface) && WriteBackdrop(interface);
  return ok;
}
