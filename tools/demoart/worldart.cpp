// The demo map's headgear, weapon, guide and monster, drawn from ellipses and boxes like the
// characters (characterart.h) and written where the client's sprite path builder looks for them:
//
// - the ribbon, headgear view 1 ("_ribbon" in the demo's headgear names), for both sexes:
//   sprite/악세사리/<sex>/<sex>_ribbon.spr and .act, lined up on the head's attach point;
// - the glass crown, headgear view 2 ("_glass_crown"), the same way: what the equipment preview
//   shows when the crown is tried on;
// - the dagger, weapon class 1 ("_dagger"), of the novice of both sexes, and its blade light:
//   sprite/인간족/초보자/초보자_<sex>_dagger.spr and .act, and the same with "_검광";
// - the guide, job 105 ("GUIDE"): sprite/NPC/GUIDE.spr and .act;
// - the bloblet, monster 1002 ("BLOBLET"): sprite/몬스터/BLOBLET.spr and .act;
// - the stand-in every drawn object loads before it is given its look: the sprite of job 46, which
//   the demo's scripts leave unnamed, so it has the client's default name: sprite/NPC/Raroda.spr
//   and .act.
//
// The headgear and the weapon follow the player's 104 action rows with the body's motion counts
// (rows 8-15 walk in four motions), so that every row the body shows has their frame too.
#include "worldart.h"

#include <cmath>
#include <string>
#include <vector>

#include "figure.h"
#include "platform/files.h"
#include "support/sprite_writers.h"

namespace {

using demoart::Facing;
using demoart::Frame;
using demoart::Grid;
using demoart::kClear;
using demoart::Mirrored;
using demoart::Outline;
using demoart::Write;
using kestest::ActFileDesc;
using kestest::ActLayerDesc;
using kestest::ActMotionDesc;
using kestest::SprColor;
using kestest::SprFrameDesc;

constexpr int kDirections = 8;
constexpr int kPlayerRows = 104;
constexpr int kWalkRows = 16;
constexpr int kWalkMotions = 4;

// "악세사리", "인간족", "초보자", "몬스터", "_검광", and the sex folders "여", "남".
const std::string kAccessoryFolder = "\uC545\uC138\uC0AC\uB9AC";
const std::string kHumanFolder = "\uC778\uAC04\uC871";
const std::string kNovice = "\uCD08\uBCF4\uC790";
const std::string kMonsterFolder = "\uBAAC\uC2A4\uD130";
const std::string kBladeLight = "_\uAC80\uAD11";
const std::string kSexNames[2] = {"\uC5EC", "\uB0A8"};

using Figure = Grid<uint8_t>;
// Where a frame's clip goes: the facing, the motion and the direction decide.
using ClipPlace = ActLayerDesc (*)(int facing, int motion);

// An action file of `rows` rows: rows below `walkRows` from `kDirections` on walk in `walkMotions`
// motions, the others have `motions` motions; frame = facing x framesPerFacing + motion.
struct ActionLayout {
  int rows = kPlayerRows;
  int motions = 1;
  int walkRows = kWalkRows;
  int walkMotions = kWalkMotions;
  int framesPerFacing = kWalkMotions;
  int attachY = 0;
  bool attach = false;
};

ActFileDesc Actions(const ActionLayout& layout, ClipPlace place, int (*frameOf)(int row, int motion) = nullptr) {
  ActFileDesc desc;
  desc.actions.resize(static_cast<size_t>(layout.rows));
  for (int row = 0; row < layout.rows; ++row) {
    const int direction = row % kDirections;
    const bool walking = row >= kDirections && row < layout.walkRows;
    const int motions = walking ? layout.walkMotions : layout.motions;
    for (int motion = 0; motion < motions; ++motion) {
      ActLayerDesc clip = place(Facing(direction), motion);
      const int frame = frameOf ? frameOf(row, motion) : (walking ? motion : 0);
      clip.sprIndex = Facing(direction) * layout.framesPerFacing + frame;
      clip.flags = Mirrored(direction) ? 1 : 0;
      ActMotionDesc m;
      m.layers.push_back(clip);
      if (layout.attach) m.attachPoints = {{0, layout.attachY, 0}};
      desc.actions[static_cast<size_t>(row)].push_back(m);
    }
    desc.delays.push_back(walking ? 6.0f : 4.0f);
  }
  return desc;
}

// ---- The ribbon: a red bow on the crown of the head, seen from the front, the side and the back.
constexpr uint8_t kRibbon = 2, kRibbonShade = 3, kKnot = 4;
constexpr int kRibbonW = 14, kRibbonH = 9;

Figure Ribbon(int facing) {
  Figure g(kRibbonW, kRibbonH, kClear);
  const float c = kRibbonW / 2.0f, mid = kRibbonH / 2.0f;
  const float reach = facing == 1 ? 3.5f : 6.5f;
  g.Where(
      [&](float x, float y) { return std::abs(y - mid) < 0.5f + std::abs(x - c) * 0.6f && std::abs(x - c) < reach; },
      kRibbon);
  g.Where([&](float x, float y) { return y > mid && std::abs(x - c) > 2 && std::abs(x - c) < reach; }, kRibbonShade);
  g.Ellipse(c, mid, 1.8f, 1.8f, kKnot);
  Outline(g);
  return g;
}

// The head's frame is 22 x 22 with its chin at the attach point: the bow sits on its crown, toward
// the near side.
ActLayerDesc RibbonPlace(int facing, int) {
  ActLayerDesc clip;
  clip.x = -kRibbonW / 2 + (facing == 0 ? 3 : facing == 1 ? -2 : -3);
  clip.y = -22 - 2;
  return clip;
}

bool WriteRibbon(const std::string& sprite) {
  std::vector<SprColor> palette(256);
  palette[demoart::kLine] = {70, 20, 30};
  palette[kRibbon] = {220, 40, 60};
  palette[kRibbonShade] = {160, 24, 44};
  palette[kKnot] = {250, 200, 80};
  std::vector<SprFrameDesc> frames;
  for (int facing = 0; facing < 3; ++facing) frames.push_back(Frame(Ribbon(facing)));
  ActionLayout layout;
  layout.framesPerFacing = 1;
  layout.attach = true;
  layout.attachY = -2;  // the head's chin
  const std::vector<uint8_t> act = kestest::WriteAct(Actions(layout, RibbonPlace, [](int, int) { return 0; }));
  const std::vector<uint8_t> spr = kestest::WriteSpr(0x201, frames, {}, palette);
  bool ok = true;
  for (const std::string& sex : kSexNames) {
    const std::string dir = sprite + "/" + kAccessoryFolder + "/" + sex;
    if (!plat::CreateDirectories(dir)) return false;
    ok = ok && Write(dir + "/" + sex + "_ribbon.spr", spr) && Write(dir + "/" + sex + "_ribbon.act", act);
  }
  return ok;
}

// ---- The glass crown: a pale blue band with three points and a shine, wider than the head's
// crown, seen from the front, the side and the back.
constexpr uint8_t kCrownGlass = 2, kCrownShade = 3, kCrownShine = 4;
constexpr int kCrownW = 18, kCrownH = 11;

Figure GlassCrown(int facing) {
  Figure g(kCrownW, kCrownH, kClear);
  const float c = kCrownW / 2.0f;
  const float half = facing == 1 ? 5.5f : 8.0f;
  // The band, and three points standing on it (one on the side view).
  g.Box(c - half, 6, c + half, kCrownH - 1, kCrownGlass);
  g.Box(c - half, 8, c + half, kCrownH - 1, kCrownShade);
  const float points[3] = {-5.5f, 0.0f, 5.5f};
  for (float at : points) {
    if (facing == 1 && at != 0.0f) continue;
    g.Where([&](float x, float y) { return y >= 1 && y < 6.5f && std::abs(x - c - at) < (y - 0.5f) * 0.45f; },
            kCrownGlass);
  }
  if (facing != 2) g.Ellipse(c, 7.5f, 1.4f, 1.2f, kCrownShine);
  Outline(g);
  return g;
}

ActLayerDesc GlassCrownPlace(int facing, int) {
  ActLayerDesc clip;
  clip.x = -kCrownW / 2 + (facing == 0 ? 1 : facing == 1 ? -1 : -1);
  clip.y = -22 - 4;
  return clip;
}

bool WriteGlassCrown(const std::string& sprite) {
  std::vector<SprColor> palette(256);
  palette[demoart::kLine] = {30, 60, 110};
  palette[kCrownGlass] = {150, 210, 250};
  palette[kCrownShade] = {90, 150, 220};
  palette[kCrownShine] = {255, 255, 255};
  std::vector<SprFrameDesc> frames;
  for (int facing = 0; facing < 3; ++facing) frames.push_back(Frame(GlassCrown(facing)));
  ActionLayout layout;
  layout.framesPerFacing = 1;
  layout.attach = true;
  layout.attachY = -2;  // the head's chin
  const std::vector<uint8_t> act = kestest::WriteAct(Actions(layout, GlassCrownPlace, [](int, int) { return 0; }));
  const std::vector<uint8_t> spr = kestest::WriteSpr(0x201, frames, {}, palette);
  bool ok = true;
  for (const std::string& sex : kSexNames) {
    const std::string dir = sprite + "/" + kAccessoryFolder + "/" + sex;
    if (!plat::CreateDirectories(dir)) return false;
    ok = ok && Write(dir + "/" + sex + "_glass_crown.spr", spr) && Write(dir + "/" + sex + "_glass_crown.act", act);
  }
  return ok;
}

// ---- The dagger: a short blade held low in the near hand, and the pale streak of its light.
constexpr uint8_t kBlade = 2, kEdge = 3, kGrip = 4;
constexpr int kDaggerW = 7, kDaggerH = 16;

Figure Dagger(bool light) {
  Figure g(kDaggerW, kDaggerH, kClear);
  const float c = kDaggerW / 2.0f;
  if (light) {
    g.Ellipse(c, 5.5f, 3.2f, 6.0f, kBlade);
    g.Ellipse(c, 5.5f, 1.4f, 4.5f, kEdge);
    return g;
  }
  g.Where([&](float x, float y) { return y < 11 && std::abs(x - c) < 1.8f - (y < 3 ? (3 - y) * 0.5f : 0); }, kBlade);
  g.Box(c - 0.5f, 1, c + 0.5f, 10, kEdge);
  g.Box(0.5f, 10.5f, kDaggerW - 0.5f, 12, kGrip);
  g.Box(c - 1, 12, c + 1, kDaggerH - 0.5f, kGrip);
  Outline(g);
  return g;
}

// The body's frame is 24 x 44 standing on the anchor, the hands at its waist on either side.
ActLayerDesc DaggerPlace(int facing, int) {
  ActLayerDesc clip;
  clip.x = facing == 0 ? 5 : facing == 1 ? -3 : -11;
  clip.y = -35;
  return clip;
}

bool WriteDagger(const std::string& sprite) {
  ActionLayout layout;
  layout.framesPerFacing = 1;
  const std::vector<uint8_t> act = kestest::WriteAct(Actions(layout, DaggerPlace, [](int, int) { return 0; }));
  const std::string dir = sprite + "/" + kHumanFolder + "/" + kNovice;
  if (!plat::CreateDirectories(dir)) return false;
  bool ok = true;
  for (bool light : {false, true}) {
    std::vector<SprColor> palette(256);
    palette[demoart::kLine] = {30, 30, 40};
    palette[kBlade] = light ? SprColor{255, 250, 200} : SprColor{200, 206, 220};
    palette[kEdge] = light ? SprColor{255, 255, 240} : SprColor{245, 248, 255};
    palette[kGrip] = {110, 70, 40};
    std::vector<SprFrameDesc> frames(3, Frame(Dagger(light)));
    const std::vector<uint8_t> spr = kestest::WriteSpr(0x201, frames, {}, palette);
    for (const std::string& sex : kSexNames) {
      const std::string base = dir + "/" + kNovice + "_" + sex + "_dagger" + (light ? kBladeLight : "");
      ok = ok && Write(base + ".spr", spr) && Write(base + ".act", act);
    }
  }
  return ok;
}

// ---- The guide: a robed figure with a wide hat and a staff, swaying a little as it stands.
constexpr uint8_t kRobe = 2, kRobeShade = 3, kSkin = 4, kHat = 5, kStaff = 6, kEye = 7;
constexpr int kGuideW = 30, kGuideH = 52;

Figure Guide(int facing, int motion) {
  Figure g(kGuideW, kGuideH, kClear);
  const float c = kGuideW / 2.0f, sway = motion == 1 ? 0.6f : 0.0f, half = facing == 1 ? 6.0f : 8.0f;
  // The robe widens toward the ground.
  g.Where([&](float x, float y) { return y >= 18 && y < kGuideH && std::abs(x - c - sway) < half + (y - 18) * 0.15f; },
          kRobe);
  g.Where([&](float x, float y) { return y >= 40 && std::abs(x - c - sway) < half + (y - 18) * 0.15f; }, kRobeShade);
  g.Ellipse(c + sway, 13, 6.0f, 6.5f, kSkin);
  if (facing == 2) g.Ellipse(c + sway, 13, 6.0f, 6.5f, kRobeShade);
  g.Ellipse(c + sway, 7, 11.5f, 2.6f, kHat);
  g.Ellipse(c + sway, 4.5f, 5.0f, 4.0f, kHat);
  if (facing == 0) {
    g.Ellipse(c - 2.5f + sway, 14, 0.9f, 1.3f, kEye);
    g.Ellipse(c + 2.5f + sway, 14, 0.9f, 1.3f, kEye);
  } else if (facing == 1) {
    g.Ellipse(c - 3.5f + sway, 14, 0.9f, 1.3f, kEye);
  }
  if (facing != 2) g.Box(c + half + 1.5f, 10, c + half + 3.0f, kGuideH - 1.0f, kStaff);
  Outline(g);
  return g;
}

ActLayerDesc GuidePlace(int, int) {
  ActLayerDesc clip;
  clip.x = -kGuideW / 2;
  clip.y = -kGuideH;
  return clip;
}

bool WriteGuide(const std::string& sprite) {
  std::vector<SprColor> palette(256);
  palette[demoart::kLine] = {30, 36, 30};
  palette[kRobe] = {60, 140, 90};
  palette[kRobeShade] = {40, 100, 64};
  palette[kSkin] = {240, 206, 176};
  palette[kHat] = {130, 90, 50};
  palette[kStaff] = {170, 120, 60};
  palette[kEye] = {20, 20, 40};
  std::vector<SprFrameDesc> frames;
  for (int facing = 0; facing < 3; ++facing) {
    for (int motion = 0; motion < 2; ++motion) frames.push_back(Frame(Guide(facing, motion)));
  }
  ActionLayout layout;
  layout.rows = 16;
  layout.motions = 2;
  layout.framesPerFacing = 2;
  const auto frameOf = [](int, int motion) { return motion % 2; };
  const std::string dir = sprite + "/NPC";
  return plat::CreateDirectories(dir) && Write(dir + "/GUIDE.spr", kestest::WriteSpr(0x201, frames, {}, palette)) &&
         Write(dir + "/GUIDE.act", kestest::WriteAct(Actions(layout, GuidePlace, frameOf)));
}

// ---- The bloblet: a jelly with eyes that bobs, squashes as it hops, lunges, flinches and melts.
// Frames per facing: 0-1 standing, 2-5 hopping, 6-8 lunging, 9 flinching, 10 melted.
constexpr uint8_t kJelly = 2, kJellyShade = 3, kShine = 4, kPupil = 5;
constexpr int kBlobW = 30, kBlobH = 28, kBlobFrames = 11;
constexpr int kMonsterRows = 40;  // stand, walk, attack, hit, dead: eight directions each

Figure Bloblet(int facing, int frame) {
  Figure g(kBlobW, kBlobH, kClear);
  const float squash[kBlobFrames] = {1.0f, 0.94f, 0.9f, 1.08f, 1.12f, 0.96f, 0.92f, 1.1f, 1.0f, 0.85f, 0.45f};
  const float rise[kBlobFrames] = {0, 0, 0, 3, 5, 1, 0, 0, 0, 0, 0};
  const float s = squash[frame], ry = 11.0f * s, rx = 13.0f / std::sqrt(s);
  const float cx = kBlobW / 2.0f + (frame == 7 ? 1.5f : 0.0f), cy = kBlobH - 1 - ry - rise[frame];
  g.Ellipse(cx, cy, rx, ry, kJelly);
  g.Where(
      [&](float x, float y) {
        return y > cy + ry * 0.4f && (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) <= 1;
      },
      kJellyShade);
  if (facing != 2) {
    const float side = facing == 1 ? -3.5f : 0.0f, eyeY = cy - ry * 0.2f;
    const bool closed = frame == 9 || frame == 10;
    for (float dx : {-4.0f, 4.0f}) {
      if (facing == 1 && dx > 0) continue;
      if (closed) {
        g.Box(cx + dx + side - 1.5f, eyeY, cx + dx + side + 1.5f, eyeY + 1, kPupil);
      } else {
        g.Ellipse(cx + dx + side, eyeY, 1.2f, 2.0f, kPupil);
      }
    }
  }
  g.Ellipse(cx + rx * 0.35f, cy - ry * 0.55f, 2.0f, 1.2f, kShine);
  Outline(g);
  return g;
}

ActLayerDesc BlobPlace(int, int) {
  ActLayerDesc clip;
  clip.x = -kBlobW / 2;
  clip.y = -kBlobH;
  return clip;
}

int BlobFrameOf(int row, int motion) {
  switch (row / kDirections) {
    case 0: return motion % 2;
    case 1: return 2 + motion % 4;
    case 2: return 6 + motion % 3;
    case 3: return 9;
    default: return 10;
  }
}

bool WriteBloblet(const std::string& sprite) {
  std::vector<SprColor> palette(256);
  palette[demoart::kLine] = {20, 50, 70};
  palette[kJelly] = {90, 190, 230};
  palette[kJellyShade] = {60, 140, 190};
  palette[kShine] = {235, 250, 255};
  palette[kPupil] = {20, 30, 50};
  std::vector<SprFrameDesc> frames;
  for (int facing = 0; facing < 3; ++facing) {
    for (int frame = 0; frame < kBlobFrames; ++frame) frames.push_back(Frame(Bloblet(facing, frame)));
  }
  ActFileDesc desc;
  ActionLayout layout;
  layout.rows = kMonsterRows;
  layout.framesPerFacing = kBlobFrames;
  desc = Actions(layout, BlobPlace, BlobFrameOf);
  // Standing bobs in two motions, attacking lunges in three; hit and dead hold one.
  for (int row = 0; row < kMonsterRows; ++row) {
    const int group = row / kDirections;
    const int motions = group == 0 ? 2 : group == 2 ? 3 : 0;
    auto& action = desc.actions[static_cast<size_t>(row)];
    for (int motion = static_cast<int>(action.size()); motion < motions; ++motion) {
      ActMotionDesc m = action[0];
      m.layers[0].sprIndex = Facing(row % kDirections) * kBlobFrames + BlobFrameOf(row, motion);
      action.push_back(m);
    }
  }
  const std::string dir = sprite + "/" + kMonsterFolder;
  return plat::CreateDirectories(dir) && Write(dir + "/BLOBLET.spr", kestest::WriteSpr(0x201, frames, {}, palette)) &&
         Write(dir + "/BLOBLET.act", kestest::WriteAct(desc));
}

// ---- The stand-in: a small grey marker stone, the same from every side.
constexpr uint8_t kStone = 2, kStoneShade = 3;
constexpr int kStoneW = 12, kStoneH = 14;

ActLayerDesc StonePlace(int, int) {
  ActLayerDesc clip;
  clip.x = -kStoneW / 2;
  clip.y = -kStoneH;
  return clip;
}

bool WriteStandIn(const std::string& sprite) {
  std::vector<SprColor> palette(256);
  palette[demoart::kLine] = {40, 40, 44};
  palette[kStone] = {150, 150, 156};
  palette[kStoneShade] = {110, 110, 118};
  Figure g(kStoneW, kStoneH, kClear);
  const float cx = kStoneW / 2.0f, cy = kStoneH / 2.0f + 1, rx = 5.0f, ry = 6.0f;
  g.Ellipse(cx, cy, rx, ry, kStone);
  g.Where(
      [&](float x, float y) {
        return y > kStoneH * 0.7f && (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) <= 1;
      },
      kStoneShade);
  Outline(g);
  ActionLayout layout;
  layout.rows = kMonsterRows;
  layout.walkRows = 0;
  layout.framesPerFacing = 0;
  const std::string dir = sprite + "/NPC";
  return plat::CreateDirectories(dir) &&
         Write(dir + "/Raroda.spr", kestest::WriteSpr(0x201, {Frame(g)}, {}, palette)) &&
         Write(dir + "/Raroda.act", kestest::WriteAct(Actions(layout, StonePlace, [](int, int) { return 0; })));
}

}  // namespace

bool WriteWorldArt(const std::string& data) {
  const std::string sprite = data + "/sprite";
  return WriteRibbon(sprite) && WriteGlassCrown(sprite) && WriteDagger(sprite) && WriteGuide(sprite) &&
         WriteBloblet(sprite) && WriteStandIn(sprite);
}
