// The corner minimap: the part of the map picture around the player in a 128 x 128 frame at the
// top right of the screen, and on it the marks of the player, the party and guild members, the
// boss, the town's services, quests, a searched vendor and the server's compass points. Marks off
// the visible part are hidden, or pinned to the frame's edge with an arrow toward their side. The
// separate minimap window (273) is told the positions so that it shows the same marks.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "3dlib/actdraw.h"
#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "3dlib/texturegeneration.h"
#include "actors/player.h"
#include "context/minimapvalues.h"
#include "core/shell/messagenumbers.h"
#include "data/towninfomgr.h"
#include "modes/game/compassmarks.h"
#include "modes/game/gamemode.h"
#include "modes/game/mapnoticemarks.h"
#include "modes/game/membermarks.h"
#include "modes/game/minimapquads.h"
#include "modes/game/npcmarks.h"
#include "modes/game/packets/mapentry.h"
#include "modes/game/screenoverlaystate.h"
#include "platform/clock.h"
#include "ui/minimapsettings.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

// Data names in the client's code page, under "유저인터페이스\".
#define KES_UI_FOLDER "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\"
constexpr const char* kPlayerArrowIcon = KES_UI_FOLDER "map\\map_arrow.bmp";
constexpr const char* kBossIcon = KES_UI_FOLDER "map\\bossmonster.bmp";
constexpr const char* kQuestIconFormat = KES_UI_FOLDER "basic_interface\\quest_%d.bmp";
constexpr const char* kEdgeArrowFormat = KES_UI_FOLDER "basic_interface\\quest_arrow%d.bmp";
constexpr const char* kVendorIcon = KES_UI_FOLDER "basic_interface\\search_store.bmp";
#undef KES_UI_FOLDER

// The map picture lies under the marks.
constexpr float kPictureRhw = 0.0998f;
constexpr float kMarkRhw = 0.0999f;

constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;
constexpr uint32_t kTriangleRimColor = 0xAAFFFFFF;
constexpr uint32_t kSquareRimColor = 0x99FFFFFF;
constexpr uint32_t kArrowShadowColor = 0x77333333;
constexpr uint32_t kPositionMarkColor = 0xFFFF0000;

constexpr int32_t kPlayerHalfSize = 5;
constexpr int32_t kPositionHalfSize = 2;
constexpr int32_t kBossHalfSize = 6;
constexpr int32_t kTownHalfSize = 6;
constexpr int32_t kMemberHalfSize = 2;
constexpr int32_t kQuestHalfSize = 4;
constexpr int32_t kCompassHalfSize = 1;
constexpr int32_t kCrossArmWidth = 4;

// Town entries of these types are not services the minimap shows: the list ends there.
constexpr int32_t kTownListEndTypes[] = {8, 9};

constexpr uint32_t kCompassLifeMs = 15000;
constexpr uint32_t kBlinkPeriodMs = 1000;
constexpr uint32_t kBlinkOnMs = 500;

// The frame's (14) icons and the lists of the minimap window (273).
constexpr intptr_t kFrameIconPlain = 436;
constexpr intptr_t kFrameIconEdge = 438;
constexpr intptr_t kPartyList = 0;
constexpr intptr_t kGuildList = 1;

// Which side of the frame a pinned mark was moved to (0: not moved).
enum Edge : int32_t { kEdgeNone = 0, kEdgeLeft = 1, kEdgeRight = 2, kEdgeTop = 3, kEdgeBottom = 4 };

// The icons are loaded at full detail whatever the texture-detail option says.
class FullDetailTextures {
 public:
  FullDetailTextures() : m_saved(RenderOptions.TextureDetailDivisor) { RenderOptions.TextureDetailDivisor = 1; }
  ~FullDetailTextures() { RenderOptions.TextureDetailDivisor = m_saved; }
  FullDetailTextures(const FullDetailTextures&) = delete;
  FullDetailTextures& operator=(const FullDetailTextures&) = delete;

 private:
  int32_t m_saved;
};

CTexture* Texture(const char* name) { return InstanceCTextureCache()->GetTexture(name, 0, 0); }

UIWindow* SeparateMinimap() { return InstanceUIWindows()->FindWindowById(kWindowIdMiniMap); }

void Tell(UIWindow* window, int message, intptr_t a1, intptr_t a2, intptr_t a3 = 0, intptr_t a4 = 0) {
  if (window) window->HandleMessage(nullptr, message, a1, a2, a3, a4);
}

std::string Formatted(const char* format, int value) {
  char name[128];
  std::snprintf(name, sizeof name, format, value);
  return name;
}

// The minimap's picture and icon textures by what they show, kept from one frame to the next: a
// frame draws the same few icons over and over, and looking each up by name (and formatting the
// quest and arrow names) cost more than drawing it. The handles are dropped whenever the texture
// cache has changed since they were taken; a kept handle has its use stamped as the cache's
// lookup would.
class MinimapIconTextures {
 public:
  enum Fixed : size_t { kPlayer, kBoss, kVendor, kArrowFirst, kFixedCount = kArrowFirst + 4 };

  CTexture* FixedIcon(size_t slot, uint32_t now) {
    Refresh();
    CTexture*& held = m_fixed[slot];
    if (!held) {
      held = slot >= kArrowFirst
                 ? Texture(Formatted(kEdgeArrowFormat, static_cast<int>(slot - kArrowFirst + 1)).c_str())
                 : Texture(FixedName(slot));
      return held;
    }
    held->SetLastUse(now);
    return held;
  }
  // The arrow toward an edge (kEdgeLeft to kEdgeBottom).
  CTexture* EdgeArrow(int32_t edge, uint32_t now) {
    return FixedIcon(kArrowFirst + static_cast<size_t>(edge - kEdgeLeft), now);
  }
  // The map's picture, by its name (which changes with the map).
  CTexture* Picture(const char* name, uint32_t now) {
    Refresh();
    if (m_picture && m_pictureName == name) {
      m_picture->SetLastUse(now);
      return m_picture;
    }
    m_picture = Texture(name);
    m_pictureName = name;
    return m_picture;
  }
  // A quest mark's icon by the mark's value.
  CTexture* QuestIcon(uint16_t value, uint32_t now) {
    Refresh();
    for (HeldQuestIcon& held : m_quests) {
      if (held.value != value) continue;
      held.texture->SetLastUse(now);
      return held.texture;
    }
    CTexture* texture = Texture(Formatted(kQuestIconFormat, value).c_str());
    m_quests.push_back({value, texture});
    return texture;
  }

 private:
  struct HeldQuestIcon {
    uint16_t value;
    CTexture* texture;
  };
  static const char* FixedName(size_t slot) {
    return slot == kPlayer ? kPlayerArrowIcon : slot == kBoss ? kBossIcon : kVendorIcon;
  }
  void Refresh() {
    const uint32_t generation = TextureCacheGeneration();
    if (generation == m_generation) return;
    m_generation = generation;
    m_fixed.fill(nullptr);
    m_quests.clear();
    m_picture = nullptr;
  }

  uint32_t m_generation = 0;
  std::array<CTexture*, kFixedCount> m_fixed{};
  std::vector<HeldQuestIcon> m_quests;
  CTexture* m_picture = nullptr;
  std::string m_pictureName;
};

MinimapIconTextures& MinimapIcons() {
  static MinimapIconTextures icons;
  return icons;
}

// The frame's fixed terms of a mark's place, worked out once for all marks of a frame: the same
// values in the same order of operations as for one mark alone, so each mark lands where it did.
struct MinimapPlacement {
  explicit MinimapPlacement(const CGameMode::MinimapWindow& window)
      : view(window),
        valid(view.mapWidth > 0 && view.mapHeight > 0),
        w(view.mapWidth),
        h(view.mapHeight),
        left(view.left),
        right(left + CGameMode::kMinimapSize),
        top(CGameMode::kMinimapTop),
        bottom(top + CGameMode::kMinimapSize),
        pictureU0(CGameMode::kMinimapSize * static_cast<double>(view.u0)),
        pictureT0(CGameMode::kMinimapSize * static_cast<double>(view.t0)),
        spanU(static_cast<double>(view.u1 - view.u0)),
        spanT(static_cast<double>(view.t1 - view.t0)) {
    // The picture keeps the map's proportions inside the square, centred.
    const double larger = std::max(w, h);
    sx = static_cast<float>(w * CGameMode::kMinimapSize / larger);
    sy = static_cast<float>(h * CGameMode::kMinimapSize / larger);
    padX = static_cast<float>((CGameMode::kMinimapSize - sx) / 2);
    padY = static_cast<float>((CGameMode::kMinimapSize - sy) / 2);
  }
  CGameMode::MinimapWindow view;
  bool valid;
  double w, h, left, right, top, bottom, pictureU0, pictureT0, spanU, spanT;
  bool wholeU = spanU == 1.0, wholeT = spanT == 1.0;  // after the spans they are taken from
  double sx = 0, sy = 0, padX = 0, padY = 0;
};

// Where a mark goes: its centre, the side of the frame it was pinned to, and whether it shows.
struct MinimapSpot {
  double x = 0, y = 0;
  int32_t edge = kEdgeNone;
  bool shown = false;
};

inline MinimapSpot PlaceMinimapMark(const MinimapPlacement& at, int32_t cellX, int32_t cellY, int32_t halfSize,
                                    bool clamp) {
  MinimapSpot spot;
  if (cellX < 0 || cellY < 0 || !at.valid) return spot;
  const double px = at.sx * cellX / at.w, py = at.sy * cellY / at.h;
  const double s = halfSize;
  // Over a span of the whole picture the division is by exactly 1: its result is the dividend.
  const double dx = px + at.padX - at.pictureU0, dy = (at.sy - py) + at.padY - at.pictureT0;
  spot.x = at.left + (at.wholeU ? dx : dx / at.spanU);
  spot.y = at.top + (at.wholeT ? dy : dy / at.spanT);
  if (!clamp) {
    spot.shown = !(spot.x - s < at.left || spot.x + s > at.right || spot.y - s < at.top || spot.y + s > at.bottom);
    return spot;
  }
  if (spot.x - s < at.left) {
    spot.x = at.left + s;
    spot.edge = kEdgeLeft;
  } else if (spot.x + s > at.right) {
    spot.x = at.right - s;
    spot.edge = kEdgeRight;
  }
  int32_t vertical = kEdgeNone;
  if (spot.y - s < at.top) {
    spot.y = at.top + s;
    vertical = kEdgeTop;
  } else if (spot.y + s > at.bottom) {
    spot.y = at.bottom - s;
    vertical = kEdgeBottom;
  }
  if (spot.edge == kEdgeNone) spot.edge = vertical;
  spot.shown = true;
  return spot;
}

const float kMarkDepth = ComputeDepthFromRhw(kMarkRhw);

// A texture with the fractions of it its image uses.
struct MinimapQuadTexture {
  explicit MinimapQuadTexture(CTexture* t) : texture(t) {
    if (texture && texture->GetWidth() && texture->GetHeight()) {
      su = static_cast<float>(texture->GetUsedWidth()) / static_cast<float>(texture->GetWidth());
      sv = static_cast<float>(texture->GetUsedHeight()) / static_cast<float>(texture->GetHeight());
    }
  }
  CTexture* texture;
  float su = 1, sv = 1;
};

// The four corners of a mark's quad, at the marks' depth.
template <class Quad>
inline void SetMarkCorners(Quad& poly, const float (&xs)[4], const float (&ys)[4], const float (&us)[4],
                           const float (&vs)[4], uint32_t color) {
  for (int k = 0; k < 4; ++k) {
    ScreenVertex& v = poly.quad[k];
    v.x = xs[k];
    v.y = ys[k];
    v.z = kMarkDepth;
    v.rhw = kMarkRhw;
    v.diffuse = color;
    v.u = us[k];
    v.v = vs[k];
  }
}

// An upright quad of the texture's used area over the rectangle, filed for the screen pass with
// the same corners DrawRotatedTexture gives an unturned one, but without its general work.
template <class Sink>
inline void FileMinimapQuad(Sink& out, LONG left, LONG top, LONG right, LONG bottom, const MinimapQuadTexture& texture,
                            uint32_t color) {
  auto* poly = out.Take();
  poly->texture = texture.texture;
  const float su = texture.su, sv = texture.sv;
  const float l = static_cast<float>(left), t = static_cast<float>(top);
  const float r = static_cast<float>(right), b = static_cast<float>(bottom);
  const float xs[4] = {l, r, l, r}, ys[4] = {t, t, b, b};
  const float us[4] = {0.0f * su, su, 0.0f * su, su}, vs[4] = {0.0f * sv, 0.0f * sv, sv, sv};
  SetMarkCorners(*poly, xs, ys, us, vs, color);
  out.Give(poly);
}

template <class Sink>
inline void FilePlainQuad(Sink& out, float left, float top, float right, float bottom, const MinimapQuadTexture& plain,
                          uint32_t color) {
  FileMinimapQuad(out, static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(right),
                  static_cast<LONG>(bottom), plain, color);
}

// A filled triangle pointing up about (x, y): four corners of a strip whose last repeats the
// second.
template <class Sink>
inline void FileMinimapTriangle(Sink& out, float x, float y, float r, uint32_t color) {
  const float slant = std::sqrt(3.0f) * r;
  const float xs[4] = {x, x - slant, x + slant, x - slant};
  const float ys[4] = {y - 2.0f * r, y + r, y + r, y + r};
  auto* poly = out.Take();
  poly->texture = &DefaultTexture;
  constexpr float kNoUv[4] = {};
  SetMarkCorners(*poly, xs, ys, kNoUv, kNoUv, color);
  out.Give(poly);
}

// The marks drawn with the plain texture and no message: squares, member triangles and crosses.
template <class Sink>
inline void FilePlainMark(Sink& out, const MinimapQuadTexture& plain, const MinimapSpot& spot, int32_t halfSize,
                          int32_t kind, uint32_t color, bool clamp) {
  const double s = halfSize;
  const LONG left = static_cast<LONG>(spot.x - s), top = static_cast<LONG>(spot.y - s);
  const LONG right = static_cast<LONG>(spot.x + s), bottom = static_cast<LONG>(spot.y + s);
  const float fx = static_cast<float>(spot.x), fy = static_cast<float>(spot.y);
  switch (kind) {
    case CGameMode::kMinimapTriangle:
      FileMinimapTriangle(out, fx, fy, static_cast<float>(clamp ? spot.edge + 1 : halfSize + 1), kTriangleRimColor);
      FileMinimapTriangle(out, fx, fy, static_cast<float>(halfSize), color);
      break;
    case CGameMode::kMinimapSquare:
      FileMinimapQuad(out, left - 1, top - 1, right + 1, bottom + 1, plain, kSquareRimColor);
      FileMinimapQuad(out, left, top, right, bottom, plain, color);
      break;
    case CGameMode::kMinimapCross: {
      const float arm = static_cast<float>(kCrossArmWidth * (clamp ? spot.edge : halfSize));
      FilePlainQuad(out, fx - arm, static_cast<float>(top), fx + arm, static_cast<float>(bottom), plain, color);
      FilePlainQuad(out, static_cast<float>(left), fy - arm, static_cast<float>(right), fy + arm, plain, color);
      break;
    }
    default: break;
  }
}

// An icon mark in its rectangle about the spot, opaque.
template <class Sink>
inline void FileIconMark(Sink& out, const MinimapSpot& spot, int32_t halfSize, CTexture* texture) {
  const double s = halfSize;
  FileMinimapQuad(out, static_cast<LONG>(spot.x - s), static_cast<LONG>(spot.y - s), static_cast<LONG>(spot.x + s),
                  static_cast<LONG>(spot.y + s), MinimapQuadTexture(texture), kOpaqueWhite);
}

// Marks of one list placed a batch at a time before any is drawn: the divisions of different
// marks then run side by side instead of each waiting for the drawing of the one before.
struct MinimapPendingMark {
  int32_t x, y;
  uint32_t value;
  bool operator==(const MinimapPendingMark&) const = default;
};
template <class Draw>
class MinimapMarkBatch {
 public:
  MinimapMarkBatch(const MinimapPlacement& at, int32_t halfSize, bool clamp, Draw draw)
      : m_at(at), m_halfSize(halfSize), m_clamp(clamp), m_draw(draw) {}
  void Add(int32_t x, int32_t y, uint32_t value) {
    m_marks[m_count++] = {x, y, value};
    if (m_count == kBatchSize) Flush();
  }
  void Flush() {
    for (size_t i = 0; i < m_count; ++i) {
      m_spots[i] = PlaceMinimapMark(m_at, m_marks[i].x, m_marks[i].y, m_halfSize, m_clamp);
    }
    for (size_t i = 0; i < m_count; ++i) {
      if (m_spots[i].shown) m_draw(m_spots[i], m_marks[i]);
    }
    m_count = 0;
  }

 private:
  static constexpr size_t kBatchSize = 32;
  const MinimapPlacement& m_at;
  int32_t m_halfSize;
  bool m_clamp;
  Draw m_draw;
  size_t m_count = 0;
  std::array<MinimapPendingMark, kBatchSize> m_marks;
  std::array<MinimapSpot, kBatchSize> m_spots;
};

bool IsPlainMark(int32_t kind) {
  return kind == CGameMode::kMinimapTriangle || kind == CGameMode::kMinimapSquare || kind == CGameMode::kMinimapCross;
}

// A mark's icon, looked up only when the mark is drawn with it: one of the kept icons, a handle
// taken already, or a name.
struct MinimapIcon {
  const char* name = nullptr;
  CTexture* texture = nullptr;
  int32_t keptSlot = -1;
  bool Present() const { return texture || name || keptSlot >= 0; }
  CTexture* Resolve(uint32_t now) const {
    if (texture) return texture;
    if (keptSlot >= 0) return MinimapIcons().FixedIcon(static_cast<size_t>(keptSlot), now);
    return name ? Texture(name) : nullptr;
  }
};

// The player's arrow turned its way, with its shadow; a changed cell goes to window 273 and the
// frame is redrawn.
void DrawPlayerMark(const RECT& r, CTexture* texture, uint32_t color, int32_t cellX, int32_t cellY,
                    const CPlayer* player) {
  const int angle = static_cast<int>(180.0f - (player ? player->m_direction : 0.0f));
  DrawRotatedTexture(RECT{r.left - 2, r.top - 2, r.right + 2, r.bottom + 4}, angle, kMarkRhw, kArrowShadowColor,
                     texture, 0.0f, 0.0f, 1.0f, 1.0f);
  DrawRotatedTexture(r, angle, kMarkRhw, color, texture, 0.0f, 0.0f, 1.0f, 1.0f);
  ScreenOverlayStateData& told = ScreenOverlayState;
  if (cellX == told.reportedPlayerX && cellY == told.reportedPlayerY) return;
  told.reportedPlayerX = cellX;
  told.reportedPlayerY = cellY;
  Tell(SeparateMinimap(), kWndMsgMinimapPlayerCell, cellX, cellY);
  if (UIWindow* frame = InstanceUIWindows()->FindWindowById(kWindowIdMinimapZoom)) frame->Invalidate();
}

// One placed mark of any kind; an icon pinned to an edge becomes the arrow toward it (never the
// boss's).
void DrawPlacedMinimapMark(CFrameRenderer* renderer, const MinimapSpot& spot, int32_t cellX, int32_t cellY,
                           int32_t halfSize, MinimapIcon icon, int32_t kind, uint32_t color, bool clamp,
                           const CPlayer* player, uint32_t now) {
  if (!spot.shown) return;
  if (IsPlainMark(kind)) {
    if (!renderer) return;
    MinimapScreenQuads out(*renderer);
    FilePlainMark(out, MinimapQuadTexture(&DefaultTexture), spot, halfSize, kind, color, clamp);
    return;
  }
  if (kind != CGameMode::kMinimapBoss && spot.edge != kEdgeNone)
    icon = {nullptr, MinimapIcons().EdgeArrow(spot.edge, now)};
  const double s = halfSize;
  const RECT r{static_cast<LONG>(spot.x - s), static_cast<LONG>(spot.y - s), static_cast<LONG>(spot.x + s),
               static_cast<LONG>(spot.y + s)};
  const auto drawIcon = [&] {
    if (!icon.Present()) return;
    CTexture* texture = icon.Resolve(now);
    if (!renderer) return;
    MinimapScreenQuads out(*renderer);
    FileMinimapQuad(out, r.left, r.top, r.right, r.bottom, MinimapQuadTexture(texture), kOpaqueWhite);
  };
  switch (kind) {
    case CGameMode::kMinimapIcon: drawIcon(); break;
    case CGameMode::kMinimapPlayer:
      DrawPlayerMark(r, icon.Present() ? icon.Resolve(now) : &DefaultTexture, color, cellX, cellY, player);
      break;
    case CGameMode::kMinimapBoss: {
      drawIcon();
      ScreenOverlayStateData& told = ScreenOverlayState;
      UIWindow* separate = SeparateMinimap();
      if (!separate || (cellX == told.reportedBossX && cellY == told.reportedBossY)) break;
      told.reportedBossX = cellX;
      told.reportedBossY = cellY;
      Tell(separate, kWndMsgMinimapBossCell, cellX, cellY);
      break;
    }
    case CGameMode::kMinimapTown:
      Tell(InstanceUIWindows()->FindWindowById(kWindowIdMinimapZoom), kWndMsgCommand,
           icon.Present() ? kFrameIconEdge : kFrameIconPlain, static_cast<intptr_t>(color), r.left, r.top);
      drawIcon();
      break;
    default: break;
  }
}

}  // namespace

CGameMode::MinimapWindow CGameMode::MakeMinimapWindow(int32_t cellX, int32_t cellY, int32_t mapWidth, int32_t mapHeight,
                                                      float zoom, int32_t screenWidth) {
  MinimapWindow view;
  view.mapWidth = mapWidth;
  view.mapHeight = mapHeight;
  view.left = screenWidth - kMinimapRightGap;
  const float half = 1.0f / (2.0f * zoom);
  const float u = static_cast<float>(cellX) / static_cast<float>(mapWidth);
  const float t = static_cast<float>(mapHeight - cellY) / static_cast<float>(mapHeight);
  view.u0 = u - half;
  view.u1 = u + half;
  view.t0 = t - half;
  view.t1 = t + half;
  // Near an edge the window keeps its size and moves back inside the picture.
  if (view.u0 < 0.0f) {
    view.u0 = 0.0f;
    view.u1 = std::min(2.0f * half, 1.0f);
  }
  if (view.t0 < 0.0f) {
    view.t0 = 0.0f;
    view.t1 = std::min(2.0f * half, 1.0f);
  }
  if (view.u1 > 1.0f) {
    view.u1 = 1.0f;
    view.u0 = std::max(1.0f - 2.0f * half, 0.0f);
  }
  if (view.t1 > 1.0f) {
    view.t1 = 1.0f;
    view.t0 = std::max(1.0f - 2.0f * half, 0.0f);
  }
  return view;
}

namespace {

// What a run of marks of a frame is made from, as the walk of their lists finds them, in drawing
// order (value: the colour or the icon number), with the ends of its first two looks (the members'
// squares and triangles), the frame's view and the searched vendor's cell. The marks are written
// in place into storage that only grows, and compared as bytes.
struct MinimapMarkSources {
  static_assert(std::has_unique_object_representations_v<MinimapPendingMark>);
  std::vector<MinimapPendingMark> marks;  // the first count of them
  size_t count = 0;
  std::array<size_t, 2> ends{};
  CGameMode::MinimapWindow view;
  int32_t vendorX = -1, vendorY = -1;

  // Room for that many marks more.
  void Reserve(size_t more) {
    if (marks.size() < count + more) marks.resize(count + more);
  }
  void Add(int32_t x, int32_t y, uint32_t value) { marks[count++] = {x, y, value}; }
  const MinimapPendingMark& operator[](size_t i) const { return marks[i]; }
  bool operator==(const MinimapMarkSources& other) const {
    const CGameMode::MinimapWindow& a = view;
    const CGameMode::MinimapWindow& b = other.view;
    return count == other.count && ends == other.ends && vendorX == other.vendorX && vendorY == other.vendorY &&
           a.u0 == b.u0 && a.t0 == b.t0 && a.u1 == b.u1 && a.t1 == b.t1 && a.mapWidth == b.mapWidth &&
           a.mapHeight == b.mapHeight && a.left == b.left &&
           (count == 0 || std::memcmp(marks.data(), other.marks.data(), count * sizeof(MinimapPendingMark)) == 0);
  }
};

// The quads of a run of marks kept from the frame that made them. Marks rarely move from one frame
// to the next, and placing and filling their couple of hundred quads cost most of the minimap: a
// frame whose sources are those of the kept quads, with the texture cache unchanged since (so the
// icons' handles hold), files the kept quads again. The icons count as used in every frame that
// files them, as their look-ups would stamp them.
class MinimapKeptMarks {
 public:
  // This frame's sources, empty, for the walk of the lists to fill.
  MinimapMarkSources& Sources(const MinimapPlacement& at) {
    m_next.count = 0;
    m_next.ends = {};
    m_next.view = at.view;
    m_next.vendorX = m_next.vendorY = -1;
    return m_next;
  }
  // make(sources, out, icons) fills out with the quads of the sources and notes each icon it
  // looked up in icons.
  template <class Make>
  void File(CFrameRenderer* renderer, uint32_t now, Make make) {
    if (!m_held || m_textureGeneration != TextureCacheGeneration() || !(m_next == m_kept)) {
      std::swap(m_kept, m_next);
      m_quads.clear();
      m_icons.clear();
      MinimapKeptQuads out(m_quads);
      make(static_cast<const MinimapMarkSources&>(m_kept), out, m_icons);
      // After the look-ups, which may have loaded icons: the handles belong to this count.
      m_textureGeneration = TextureCacheGeneration();
      m_held = true;
    } else {
      for (CTexture* icon : m_icons) icon->SetLastUse(now);
    }
    if (renderer) FileMinimapKeptQuads(*renderer, m_quads);
  }

 private:
  MinimapMarkSources m_kept, m_next;
  bool m_held = false;
  uint32_t m_textureGeneration = 0;
  std::vector<MinimapKeptQuad> m_quads;
  std::vector<CTexture*> m_icons;
};

// The sources' plain marks of one look from one index to another, placed a batch at a time.
void KeepPlainMarks(const MinimapPlacement& at, const MinimapMarkSources& sources, size_t from, size_t to,
                    int32_t halfSize, int32_t kind, MinimapKeptQuads& out) {
  const MinimapQuadTexture plain(&DefaultTexture);
  MinimapMarkBatch batch(at, halfSize, false, [&](const MinimapSpot& spot, const MinimapPendingMark& mark) {
    FilePlainMark(out, plain, spot, halfSize, kind, mark.value, false);
  });
  for (size_t i = from; i < to; ++i) batch.Add(sources[i].x, sources[i].y, sources[i].value);
  batch.Flush();
}

// The member squares and triangles, the quest icons and the searched vendor's icon; an icon pinned
// to an edge shows the arrow instead, and its own icon is not looked up then.
void KeepMemberMarks(const MinimapPlacement& at, const MinimapMarkSources& sources, uint32_t now, MinimapKeptQuads& out,
                     std::vector<CTexture*>& looked) {
  KeepPlainMarks(at, sources, 0, sources.ends[0], kMemberHalfSize, CGameMode::kMinimapSquare, out);
  KeepPlainMarks(at, sources, sources.ends[0], sources.ends[1], kMemberHalfSize, CGameMode::kMinimapTriangle, out);
  MinimapIconTextures& icons = MinimapIcons();
  const auto icon = [&](const MinimapSpot& spot, CTexture* own) {
    CTexture* texture = spot.edge == kEdgeNone ? own : icons.EdgeArrow(spot.edge, now);
    if (!texture) return;
    if (std::ranges::find(looked, texture) == looked.end()) looked.push_back(texture);
    FileIconMark(out, spot, kQuestHalfSize, texture);
  };
  MinimapMarkBatch quests(at, kQuestHalfSize, true, [&](const MinimapSpot& spot, const MinimapPendingMark& mark) {
    icon(spot, spot.edge == kEdgeNone ? icons.QuestIcon(static_cast<uint16_t>(mark.value), now) : nullptr);
  });
  for (size_t i = sources.ends[1]; i < sources.count; ++i) quests.Add(sources[i].x, sources[i].y, sources[i].value);
  quests.Flush();
  if (sources.vendorX > -1 && sources.vendorY > -1) {
    const MinimapSpot spot = PlaceMinimapMark(at, sources.vendorX, sources.vendorY, kQuestHalfSize, true);
    if (spot.shown) icon(spot, spot.edge == kEdgeNone ? icons.FixedIcon(MinimapIconTextures::kVendor, now) : nullptr);
  }
}

// The members, quests and searched vendor of one frame (see DrawMinimapMemberMarks) at the frame's
// time.
void DrawMinimapMembersAt(CGameMode& mode, const MinimapPlacement& at, uint32_t now) {
  static MinimapKeptMarks kept;
  MinimapMarkSources& sources = kept.Sources(at);
  const auto& partyMarks = GameModeMemberMarks(mode).m_partyMemberMarks;
  const auto& guildMarks = GameModeMemberMarks(mode).m_guildMemberMarks;
  UIWindow* separate = SeparateMinimap();
  Tell(separate, kWndMsgMinimapMemberCount, kPartyList, static_cast<intptr_t>(partyMarks.size()));
  Tell(separate, kWndMsgMinimapMemberCount, kGuildList, static_cast<intptr_t>(guildMarks.size()));
  sources.Reserve(partyMarks.size() + guildMarks.size() + GameModeNpcMarks(mode).m_npcMarks.size());
  intptr_t index = 0;
  for (const auto& [id, mark] : partyMarks) {
    sources.Add(mark.x, mark.y, mark.color);
    Tell(separate, kWndMsgMinimapMemberCell, kPartyList, index++, mark.x, mark.y);
  }
  sources.ends[0] = sources.count;
  // Each list is numbered on its own, as the separate window sizes its lists by 467; the guild's
  // numbering counts the members shown as the party's too. Both lists are in id order, so the
  // party's is walked alongside to find the members in both.
  index = 0;
  auto party = partyMarks.begin();
  const uint32_t lastPartyId = partyMarks.empty() ? 0 : partyMarks.back().first;
  for (const auto& [id, mark] : guildMarks) {
    bool inParty = false;
    if (!partyMarks.empty() && id <= lastPartyId) {
      while (party->first < id) ++party;  // stops at the last entry at the latest
      inParty = party->first == id;
    }
    if (!inParty) {
      sources.Add(mark.x, mark.y, mark.color);
      Tell(separate, kWndMsgMinimapMemberCell, kGuildList, index, mark.x, mark.y);
    }
    ++index;
  }
  sources.ends[1] = sources.count;
  // The quest marks are the NPC marks of the map (0x0446): the mark's value is its icon.
  for (const auto& [npcId, mark] : GameModeNpcMarks(mode).m_npcMarks) {
    if (mark.value != 0) sources.Add(mark.x, mark.y, mark.value);
  }
  const MinimapValuesData& vendor = MinimapValues;
  sources.vendorX = vendor.searchedVendorX;
  sources.vendorY = vendor.searchedVendorY;
  kept.File(InstanceCFrameRenderer(), now, [&](const MinimapMarkSources& made, MinimapKeptQuads& out, auto& looked) {
    KeepMemberMarks(at, made, now, out, looked);
  });
}

}  // namespace

void CGameMode::DrawCornerMinimap() {
  UIWindows* windows = InstanceUIWindows();
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!windows || !renderer || !windows->FindWindowById(kWindowIdMinimapZoom)) return;
  int32_t cellX = 0, cellY = 0;
  const int32_t width = GetMapCellWidth(), height = GetMapCellHeight();
  if (width <= 0 || height <= 0 || !GetPlayerCell(cellX, cellY)) return;
  const MinimapWindow view =
      MakeMinimapWindow(cellX, cellY, width, height, MinimapSettings.GetZoom(), renderer->GetWidth());
  const MinimapPlacement at(view);
  const FullDetailTextures fullDetail;
  const uint32_t now = timeGetTime();
  const CPlayer* player = m_world ? m_world->m_player : nullptr;
  const auto draw = [&](int32_t x, int32_t y, int32_t halfSize, MinimapIcon icon, int32_t kind, uint32_t color,
                        bool clamp) {
    DrawPlacedMinimapMark(renderer, PlaceMinimapMark(at, x, y, halfSize, clamp), x, y, halfSize, icon, kind, color,
                          clamp, player, now);
  };
  const int32_t centreX = view.left + kMinimapSize / 2;
  DrawRotatedTexture(
      RECT{centreX - kMinimapSize / 2, kMinimapTop, centreX + kMinimapSize / 2, kMinimapTop + kMinimapSize}, 0,
      kPictureRhw, windows->m_minimapColor, MinimapIcons().Picture(m_minimapName, now), view.u0, view.t0, view.u1,
      view.t1);
  draw(cellX, cellY, kPlayerHalfSize, {nullptr, nullptr, MinimapIconTextures::kPlayer}, kMinimapPlayer, kOpaqueWhite,
       false);
  // Positions the server marks for a while: each drawn frame uses up one of their updates.
  static MinimapKeptMarks keptPositions;
  MinimapMarkSources& positionSources = keptPositions.Sources(at);
  auto& positions = TempMapMarkState.marks;
  positionSources.Reserve(positions.size());
  for (auto it = positions.begin(); it != positions.end();) {
    positionSources.Add(it->second.x, it->second.y, kPositionMarkColor);
    it = --it->second.updatesLeft <= 0 ? positions.erase(it) : std::next(it);
  }
  keptPositions.File(renderer, now, [&](const MinimapMarkSources& made, MinimapKeptQuads& out, auto&) {
    KeepPlainMarks(at, made, 0, made.count, kPositionHalfSize, kMinimapSquare, out);
  });
  if (m_isBossMarkShown) {
    draw(GameModeMapNotices(*this).m_bossX, GameModeMapNotices(*this).m_bossY, kBossHalfSize,
         {nullptr, nullptr, MinimapIconTextures::kBoss}, kMinimapBoss, 0, true);
  }
  if (MinimapSettings.isTownIconShown) {
    if (const CTownInfoMgr* towns = InstanceCTownInfoMgr()) {
      int32_t i = 0;
      for (const TownInfo& info : towns->GetTownList(m_mapName)) {
        if (info.type < 0 || std::ranges::find(kTownListEndTypes, info.type) != std::end(kTownListEndTypes)) break;
        draw(info.x, info.y, kTownHalfSize, {}, kMinimapTown, static_cast<uint32_t>(i++), true);
      }
    }
  }
  DrawMinimapMembersAt(*this, at, now);
  // Marks past their time go in the same walk that finds the others; the blinking ones show in the
  // first half of every second.
  static MinimapKeptMarks keptCompass;
  MinimapMarkSources& compassSources = keptCompass.Sources(at);
  FlatIdMap<int32_t, CompassMark>& compassMarks = GameModeCompassMarks(*this).m_compassMarks;
  compassSources.Reserve(compassMarks.size());
  for (auto it = compassMarks.begin(); it != compassMarks.end();) {
    const CompassMark& mark = it->second;
    if (!mark.keep && now - mark.created > kCompassLifeMs) {
      it = compassMarks.erase(it);
      continue;
    }
    if ((now - mark.created) % kBlinkPeriodMs < kBlinkOnMs) compassSources.Add(mark.x, mark.y, mark.color);
    ++it;
  }
  keptCompass.File(renderer, now, [&](const MinimapMarkSources& made, MinimapKeptQuads& out, auto&) {
    KeepPlainMarks(at, made, 0, made.count, kCompassHalfSize, kMinimapCross, out);
  });
}

void CGameMode::DrawMinimapMemberMarks(const MinimapWindow& view) {
  DrawMinimapMembersAt(*this, MinimapPlacement(view), timeGetTime());
}

void CGameMode::DrawMinimapMark(const MinimapWindow& view, int32_t cellX, int32_t cellY, int32_t halfSize,
                                const char* icon, int32_t kind, uint32_t color, bool clamp) {
  const MinimapSpot spot = PlaceMinimapMark(MinimapPlacement(view), cellX, cellY, halfSize, clamp);
  DrawPlacedMinimapMark(InstanceCFrameRenderer(), spot, cellX, cellY, halfSize, {icon, nullptr}, kind, color, clamp,
                        m_world ? m_world->m_player : nullptr, timeGetTime());
}

void CGameMode::DrawMinimapTriangle(float x, float y, float r, uint32_t color) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  MinimapScreenQuads out(*renderer);
  FileMinimapTriangle(out, x, y, r, color);
}
