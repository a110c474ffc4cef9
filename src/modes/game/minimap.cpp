// The corner minimap: the part of the map picture around the player in a 128 x 128 frame at the
// top right of the screen, and on it the marks of the player, the party and guild members, the
// boss, the town's services, quests, a searched vendor and the server's compass points. Marks off
// the visible part are hidden, or pinned to the frame's edge with an arrow toward their side. The
// separate minimap window (273) is told the positions so that it shows the same marks.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

#include "3dlib/actdraw.h"
#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "actors/player.h"
#include "context/minimapvalues.h"
#include "data/towninfomgr.h"
#include "modes/game/gamemode.h"
#include "modes/game/packets/mapentry.h"
#include "modes/game/screenoverlaystate.h"
#include "platform/clock.h"
#include "ui/minimapsettings.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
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

// Messages to the separate minimap window (273) and to the frame (14).
constexpr int kWndMsgPlayerCell = 464;
constexpr int kWndMsgBossCell = 465;
constexpr int kWndMsgMemberCell = 466;
constexpr int kWndMsgMemberCount = 467;
constexpr int kWndMsgFrameIcon = 6;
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

void DrawTexture(const RECT& rect, CTexture* texture, uint32_t color, int angle = 0) {
  DrawRotatedTexture(rect, angle, kMarkRhw, color, texture, 0.0f, 0.0f, 1.0f, 1.0f);
}

void DrawPlain(float left, float top, float right, float bottom, uint32_t color) {
  DrawTexture(
      RECT{static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(right), static_cast<LONG>(bottom)},
      &DefaultTexture, color);
}

UIWindow* SeparateMinimap() { return InstanceUIWindowMgr()->FindWindowById(kWindowIdMiniMap); }

void Tell(UIWindow* window, int message, intptr_t a1, intptr_t a2, intptr_t a3 = 0, intptr_t a4 = 0) {
  if (window) window->HandleMessage(nullptr, message, a1, a2, a3, a4);
}

std::string Formatted(const char* format, int value) {
  char name[128];
  std::snprintf(name, sizeof name, format, value);
  return name;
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

void CGameMode::DrawCornerMinimap() {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!windows || !renderer || !windows->FindWindowById(kWindowIdMinimapZoom)) return;
  int32_t cellX = 0, cellY = 0;
  const int32_t width = GetMapCellWidth(), height = GetMapCellHeight();
  if (width <= 0 || height <= 0 || !GetPlayerCell(cellX, cellY)) return;
  const MinimapWindow view =
      MakeMinimapWindow(cellX, cellY, width, height, MinimapSettings.GetZoom(), renderer->GetWidth());
  const FullDetailTextures fullDetail;
  const int32_t centreX = view.left + kMinimapSize / 2;
  DrawRotatedTexture(
      RECT{centreX - kMinimapSize / 2, kMinimapTop, centreX + kMinimapSize / 2, kMinimapTop + kMinimapSize}, 0,
      kPictureRhw, windows->m_minimapColor, Texture(m_minimapName), view.u0, view.t0, view.u1, view.t1);
  DrawMinimapMark(view, cellX, cellY, kPlayerHalfSize, kPlayerArrowIcon, kMinimapPlayer, kOpaqueWhite, false);
  // Positions the server marks for a while: each drawn frame uses up one of their updates.
  auto& positions = TempMapMarkState.marks;
  for (auto it = positions.begin(); it != positions.end();) {
    DrawMinimapMark(view, it->second.x, it->second.y, kPositionHalfSize, nullptr, kMinimapSquare, kPositionMarkColor,
                    false);
    it = --it->second.updatesLeft <= 0 ? positions.erase(it) : std::next(it);
  }
  if (m_isBossMarkShown) DrawMinimapMark(view, m_bossX, m_bossY, kBossHalfSize, kBossIcon, kMinimapBoss, 0, true);
  if (MinimapSettings.isTownIconShown) {
    if (const CTownInfoMgr* towns = InstanceCTownInfoMgr()) {
      for (int32_t i = 0;; ++i) {
        const TownInfo info = towns->GetTownInfo(m_mapName, i);
        if (info.type < 0 || std::ranges::find(kTownListEndTypes, info.type) != std::end(kTownListEndTypes)) break;
        DrawMinimapMark(view, info.x, info.y, kTownHalfSize, nullptr, kMinimapTown, static_cast<uint32_t>(i), true);
      }
    }
  }
  DrawMinimapMemberMarks(view);
  const uint32_t now = timeGetTime();
  std::erase_if(m_compassMarks,
                [now](const auto& entry) { return !entry.second.keep && now - entry.second.created > kCompassLifeMs; });
  for (const auto& [id, mark] : m_compassMarks) {
    if ((now - mark.created) % kBlinkPeriodMs >= kBlinkOnMs) continue;
    DrawMinimapMark(view, mark.x, mark.y, kCompassHalfSize, nullptr, kMinimapCross, mark.color, false);
  }
}

void CGameMode::DrawMinimapMemberMarks(const MinimapWindow& view) {
  UIWindow* separate = SeparateMinimap();
  Tell(separate, kWndMsgMemberCount, kPartyList, static_cast<intptr_t>(m_partyMemberMarks.size()));
  Tell(separate, kWndMsgMemberCount, kGuildList, static_cast<intptr_t>(m_guildMemberMarks.size()));
  intptr_t index = 0;
  for (const auto& [id, mark] : m_partyMemberMarks) {
    DrawMinimapMark(view, mark.x, mark.y, kMemberHalfSize, nullptr, kMinimapSquare, mark.color, false);
    Tell(separate, kWndMsgMemberCell, kPartyList, index++, mark.x, mark.y);
  }
  // Each list is numbered on its own, as the separate window sizes its lists by 467; the guild's
  // numbering counts the members shown as the party's too.
  index = 0;
  for (const auto& [id, mark] : m_guildMemberMarks) {
    if (!m_partyMemberMarks.contains(id)) {
      DrawMinimapMark(view, mark.x, mark.y, kMemberHalfSize, nullptr, kMinimapTriangle, mark.color, false);
      Tell(separate, kWndMsgMemberCell, kGuildList, index, mark.x, mark.y);
    }
    ++index;
  }
  // The quest marks are the NPC marks of the map (0x0446): the mark's value is its icon.
  for (const auto& [npcId, mark] : m_npcMarks) {
    if (mark.value == 0) continue;
    const std::string icon = Formatted(kQuestIconFormat, mark.value);
    DrawMinimapMark(view, mark.x, mark.y, kQuestHalfSize, icon.c_str(), kMinimapIcon, 0, true);
  }
  const MinimapValuesData& vendor = MinimapValues;
  if (vendor.searchedVendorX > -1 && vendor.searchedVendorY > -1) {
    DrawMinimapMark(view, vendor.searchedVendorX, vendor.searchedVendorY, kQuestHalfSize, kVendorIcon, kMinimapIcon, 0,
                    true);
  }
}

void CGameMode::DrawMinimapMark(const MinimapWindow& view, int32_t cellX, int32_t cellY, int32_t halfSize,
                                const char* icon, int32_t kind, uint32_t color, bool clamp) {
  if (cellX < 0 || cellY < 0 || view.mapWidth <= 0 || view.mapHeight <= 0) return;
  // The picture keeps the map's proportions inside the square, centred.
  const double w = view.mapWidth, h = view.mapHeight;
  const double larger = std::max(w, h);
  const double sx = static_cast<float>(w * kMinimapSize / larger), sy = static_cast<float>(h * kMinimapSize / larger);
  const double padX = static_cast<float>((kMinimapSize - sx) / 2), padY = static_cast<float>((kMinimapSize - sy) / 2);
  const double px = sx * cellX / w, py = sy * cellY / h;
  const double left = view.left, right = left + kMinimapSize;
  const double top = kMinimapTop, bottom = top + kMinimapSize;
  const double s = halfSize;
  double x = left + (px + padX - kMinimapSize * static_cast<double>(view.u0)) / static_cast<double>(view.u1 - view.u0);
  double y =
      top + ((sy - py) + padY - kMinimapSize * static_cast<double>(view.t0)) / static_cast<double>(view.t1 - view.t0);
  int32_t edge = kEdgeNone;
  if (!clamp) {
    if (x - s < left || x + s > right || y - s < top || y + s > bottom) return;
  } else {
    if (x - s < left) {
      x = left + s;
      edge = kEdgeLeft;
    } else if (x + s > right) {
      x = right - s;
      edge = kEdgeRight;
    }
    int32_t vertical = kEdgeNone;
    if (y - s < top) {
      y = top + s;
      vertical = kEdgeTop;
    } else if (y + s > bottom) {
      y = bottom - s;
      vertical = kEdgeBottom;
    }
    if (edge == kEdgeNone) edge = vertical;
  }
  std::string arrow;
  if (kind != kMinimapBoss && edge != kEdgeNone) {
    arrow = Formatted(kEdgeArrowFormat, edge);
    icon = arrow.c_str();
  }
  const RECT r{static_cast<LONG>(x - s), static_cast<LONG>(y - s), static_cast<LONG>(x + s), static_cast<LONG>(y + s)};
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  switch (kind) {
    case kMinimapIcon:
      if (icon) DrawTexture(r, Texture(icon), kOpaqueWhite);
      break;
    case kMinimapTriangle:
      DrawMinimapTriangle(fx, fy, static_cast<float>(clamp ? edge + 1 : halfSize + 1), kTriangleRimColor);
      DrawMinimapTriangle(fx, fy, static_cast<float>(halfSize), color);
      break;
    case kMinimapSquare:
      DrawPlain(static_cast<float>(r.left - 1), static_cast<float>(r.top - 1), static_cast<float>(r.right + 1),
                static_cast<float>(r.bottom + 1), kSquareRimColor);
      DrawPlain(static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
                static_cast<float>(r.bottom), color);
      break;
    case kMinimapCross: {
      const float arm = static_cast<float>(kCrossArmWidth * (clamp ? edge : halfSize));
      DrawPlain(fx - arm, static_cast<float>(r.top), fx + arm, static_cast<float>(r.bottom), color);
      DrawPlain(static_cast<float>(r.left), fy - arm, static_cast<float>(r.right), fy + arm, color);
      break;
    }
    case kMinimapPlayer: {
      const CPlayer* player = m_world ? m_world->m_player : nullptr;
      const int angle = static_cast<int>(180.0f - (player ? player->m_direction : 0.0f));
      CTexture* texture = icon ? Texture(icon) : &DefaultTexture;
      DrawTexture(RECT{r.left - 2, r.top - 2, r.right + 2, r.bottom + 4}, texture, kArrowShadowColor, angle);
      DrawTexture(r, texture, color, angle);
      ScreenOverlayStateData& told = ScreenOverlayState;
      if (cellX == told.reportedPlayerX && cellY == told.reportedPlayerY) break;
      told.reportedPlayerX = cellX;
      told.reportedPlayerY = cellY;
      Tell(SeparateMinimap(), kWndMsgPlayerCell, cellX, cellY);
      if (UIWindow* frame = InstanceUIWindowMgr()->FindWindowById(kWindowIdMinimapZoom)) frame->Invalidate();
      break;
    }
    case kMinimapBoss: {
      if (icon) DrawTexture(r, Texture(icon), kOpaqueWhite);
      ScreenOverlayStateData& told = ScreenOverlayState;
      UIWindow* separate = SeparateMinimap();
      if (!separate || (cellX == told.reportedBossX && cellY == told.reportedBossY)) break;
      told.reportedBossX = cellX;
      told.reportedBossY = cellY;
      Tell(separate, kWndMsgBossCell, cellX, cellY);
      break;
    }
    case kMinimapTown:
      Tell(InstanceUIWindowMgr()->FindWindowById(kWindowIdMinimapZoom), kWndMsgFrameIcon,
           icon ? kFrameIconEdge : kFrameIconPlain, static_cast<intptr_t>(color), r.left, r.top);
      if (icon) DrawTexture(r, Texture(icon), kOpaqueWhite);
      break;
    default: break;
  }
}

void CGameMode::DrawMinimapTriangle(float x, float y, float r, uint32_t color) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  const float slant = std::sqrt(3.0f) * r;
  // Four corners of a strip whose last repeats the second: one filled triangle.
  const float xs[4] = {x, x - slant, x + slant, x - slant};
  const float ys[4] = {y - 2.0f * r, y + r, y + r, y + r};
  RenderPolyQuad* poly = renderer->AllocQuad();
  poly->texture = &DefaultTexture;
  const float z = ComputeDepthFromRhw(kMarkRhw);
  for (int k = 0; k < 4; ++k) {
    ScreenVertex& v = poly->quad[k];
    v.x = xs[k];
    v.y = ys[k];
    v.z = z;
    v.rhw = kMarkRhw;
    v.diffuse = color;
    v.u = 0.0f;
    v.v = 0.0f;
  }
  renderer->AddRenderQuad(poly, kRenderScreenQuad);
}

void CGameMode::RemoveCompassMark(int32_t markId) { m_compassMarks.erase(markId); }
