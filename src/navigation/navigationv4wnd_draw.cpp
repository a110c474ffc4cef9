// The navigation window's drawing: the simple box, the route view, the map pick with its cross-hair
// and hint, and the search view with the target's preview and labels.
#include <algorithm>
#include <string>
#include <vector>

#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "navigation/navigationv4wnd.h"
#include "navigation/navimgr.h"
#include "platform/clock.h"
#include "resources/actres.h"
#include "resources/bitmapres.h"
#include "resources/spriterespair.h"
#include "ui/controls/controlbitmap.h"
#include "ui/funcdrawwndchar.h"
#include "ui/uipath.h"

namespace {

constexpr const char* kDrawFolder = "navigation_interface3\\";
constexpr int kDrawMsgTitle = 2221;
constexpr int kMsgPickHint = 3215;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kGrey = 0xcccccc;
constexpr uint32_t kPathColour = 0xf0f00a;
constexpr uint32_t kCrossHair = 0xffaa2200;
constexpr uint32_t kHintTint = 0x66ffffff;
constexpr float kImageScale = 2.078125f;
constexpr int kBold = 700;
constexpr int kHintLineBytes = 38;

// The target's preview box, its animation's period and how far an NPC drawn as a character stands
// below the place its body's first motion fits.
constexpr int kPreviewX = 147, kPreviewY = 45, kPreviewSize = 116;
constexpr int kPreviewPeriodMs = 1500;
constexpr int kNpcPreviewDrop = 10;

// An NPC's looks in their order: job, sex, body palette, hair style, hair palette, headgears bottom,
// middle and top, garment.
struct NpcLook {
  explicit NpcLook(const int32_t (&values)[CNavi_Object::kAppearanceCount])
      : job(values[0]),
        sex(values[1] == 1 ? 1 : 0),
        bodyPalette(values[2]),
        hairStyle(values[3]),
        hairPalette(values[4]),
        bottom(values[5]),
        middle(values[6]),
        top(values[7]),
        garment(values[8]) {}
  FuncDrawWNDChar Character(UIWindow* target, int x, int y) const {
    return FuncDrawWNDChar(target, x, y, static_cast<uint8_t>(sex), static_cast<int16_t>(job), 0,
                           static_cast<int16_t>(hairStyle), static_cast<int16_t>(bottom), static_cast<int16_t>(top),
                           static_cast<int16_t>(middle), garment, 0, 0, std::max(bodyPalette, 0),
                           std::max(hairPalette, 0), 0, 0, 0);
  }
  int32_t job, sex, bodyPalette, hairStyle, hairPalette, bottom, middle, top, garment;
};

CBitmapRes* DrawBitmapOf(const char* name) { return LoadUIBitmap(std::string(kUIFolder) + kDrawFolder + name); }

std::string DrawNameOf(const char* name) { return GetUIPath((std::string(kUIFolder) + kDrawFolder + name).c_str()); }

}  // namespace

void UINavigationV4Wnd::OnDraw() {
  CNaviMgr* navi = InstanceCNaviMgr();
  if (!navi) return;
  const NaviRouteState& route = navi->GetRouteState();
  if (route.simpleMode) {
    DrawSimple();
    return;
  }
  DrawBackground(DrawTitleBar(true, GetMsgString(kDrawMsgTitle), 0), 0, nullptr);
  DrawButtonBar(0, 0, 1);
  FillRect(0, 43, m_w, 1, kGrey);
  DrawBitmap(0, m_h - 24, DrawBitmapOf("bg_down.bmp"), true);
  const bool guiding = route.guidanceState == NaviRouteState::kGuiding;
  if (route.page == kPageRoute && guiding) DrawRouteView();
  else if (route.page == kPageMapPick) DrawMapPick();
  else DrawSearchView();
}

void UINavigationV4Wnd::DrawSimple() {
  CNaviMgr* navi = InstanceCNaviMgr();
  DrawFrameBox(0, 0, kSimpleWidth, kSimpleHeight, kWhite);
  DrawFrameBox(1, 17, 132, 43, kBlack);
  TextOut(3, 3, GetMsgString(kDrawMsgTitle), 0, 0, 12, kBlack, 0);
  if (navi->GetLegCellText().empty()) return;
  DrawBitmap(2, 18, DrawBitmapOf("ico_destination.bmp"), true);
  TextOut(5, 21, navi->GetLegCellTextEllipsis().c_str(), 0, 0, 12, kWhite, kBold);
  TextOut(5, 40, navi->GetDestinationArrowText().c_str(), 0, 0, 12, kWhite, kBold);
}

void UINavigationV4Wnd::DrawMapImage(int x, int y, int size) {
  CNaviMgr* navi = InstanceCNaviMgr();
  CBitmapRes* image = LoadControlBitmap(navi->GetPreviewImageName());
  if (!image) return;
  FillRect(x, y, size, size, kBlack);
  DrawBitmapScaled(x, y, size, size, image);
}

void UINavigationV4Wnd::DrawRouteView() {
  CNaviMgr* navi = InstanceCNaviMgr();
  FillRect(1, 44, 270, 270, kGrey);
  DrawMapImage(kMapViewX, kMapViewY, kMapViewSize);
  TextOut(10, 48, navi->GetLegMapTitle().c_str(), 0, 0, 12, kWhite, kBold);
  TextOut(10, 68, navi->GetLegCellText().c_str(), 0, 0, 12, kWhite, kBold);
  const std::vector<NaviImagePoint>& points = navi->GetImagePoints();
  for (const NaviImagePoint& point : points) {
    FillRect(static_cast<int>(point.x * kImageScale + kMapViewX), static_cast<int>(point.y * kImageScale + kMapViewY),
             2, 2, kPathColour);
  }
  if (!points.empty()) {
    const NaviImagePoint& last = points.back();
    DrawBitmap(static_cast<int>(last.x * kImageScale + kMapViewX - 8),
               static_cast<int>(last.y * kImageScale + kMapViewY - 21), DrawBitmapOf("ico_destination.bmp"), true);
  }
  int32_t cellX = 0, cellY = 0;
  if (CNaviMgr::GetPlayerCell(cellX, cellY)) {
    if (const CNaviMapInfo* map = navi->GetCurrentMap()) {
      const NaviImagePoint pixel = navi->MapCellToImage(map->GetName(), cellX, cellY, kMapViewSize);
      DrawBitmap(pixel.x - 6, pixel.y + 29, DrawBitmapOf("ico_location.bmp"), true);
    }
  }
  TextOut(10, m_h - 42, navi->GetDestinationTitle().c_str(), 0, 0, 12, kWhite, kBold);
}

void UINavigationV4Wnd::DrawMapPick() {
  CNaviMgr* navi = InstanceCNaviMgr();
  FillRect(1, 44, 270, 270, kGrey);
  DrawMapImage(kMapViewX, kMapViewY, kMapViewSize);
  const CNaviMapInfo* map = navi->GetActiveTarget().Map();
  if (map) {
    TextOutOutlined(9, 50, map->GetDisplayName().c_str(), 0, kWhite, kBlack, 0, 11, kBold);
    TextOutOutlined(9, 65, map->GetName().c_str(), 0, kWhite, kBlack, 0, 11, kBold);
  }
  // The hint goes on the first redraw after its time.
  if (static_cast<int32_t>(m_hintUntil - timeGetTime()) > 0) {
    DrawTextureQuad(12, 272, DrawNameOf("back.bmp").c_str(), kHintTint, m_w - 24, 30);
    DrawTextureQuad(18, 277, DrawNameOf("icon_mouse.bmp").c_str(), 0xffffffff, 0, 0);
    const std::string hint = GetMsgString(kMsgPickHint);
    std::vector<std::string> lines;
    for (size_t at = 0; at < hint.size();) {
      const std::string rest = hint.substr(at);
      std::string line = CutWhole(rest, kHintLineBytes);
      if (line.empty()) line = rest.substr(0, 1);
      lines.push_back(line);
      at += line.size();
    }
    int y = 287 - 7 * static_cast<int>(lines.size());
    for (const std::string& line : lines) {
      TextOutOutlined(42, y, line.c_str(), 0, kWhite, kBlack, 0, 11, kBold);
      y += 14;
    }
  } else {
    m_hintUntil = 0;
  }
  const int cx = ShellState.Mouse.GetXPos() - m_x, cy = ShellState.Mouse.GetYPos() - m_y;
  if (cx > 3 && cx < 269) FillRect(cx, kMapViewY, 2, kMapViewSize, kCrossHair);
  if (cy > 46 && cy < 312) FillRect(kMapViewX, cy, kMapViewSize, 2, kCrossHair);
}

void UINavigationV4Wnd::DrawSearchView() {
  CNaviMgr* navi = InstanceCNaviMgr();
  FillRect(138, 44, 1, 270, kGrey);
  FillRect(139, 242, 132, 1, kGrey);
  DrawBitmap(5, 46, DrawBitmapOf("bg_dot.bmp"), true);
  DrawPreview();
  for (const NaviPreviewLabel& label : navi->GetPreviewLabels()) {
    if (label.fontKind != navi->GetViewMode()) continue;
    TextOut(label.x + 1, label.y + 1, label.text.c_str(), 0, 0, 12, label.secondColour, 0);
    TextOut(label.x, label.y, label.text.c_str(), 0, 0, 12, label.colour, 0);
  }
}

void UINavigationV4Wnd::DrawPreview() {
  CNaviMgr* navi = InstanceCNaviMgr();
  const int32_t kind = navi->GetActiveTarget().kind;
  if (kind == navikind::kNpc || kind == navikind::kMonster) {
    CBitmapRes* background = LoadUIBitmap(std::string(kUIFolder) + "Anibackground.bmp");
    if (kind == navikind::kNpc) {
      DrawNpcPreview(kPreviewX, kPreviewY, kPreviewSize, kPreviewSize, background);
    } else {
      DrawSpriteFrame(navi->GetPreviewSprite(), navi->GetPreviewAction(), kPreviewX, kPreviewY, kPreviewSize,
                      kPreviewSize, kPreviewPeriodMs, true, background);
    }
    DrawMapImage(227, 120, 40);
  } else {
    DrawMapImage(155, 60, 100);
  }
}

void UINavigationV4Wnd::DrawNpcPreview(int x, int y, int width, int height, CBitmapRes* background) {
  CNaviMgr* navi = InstanceCNaviMgr();
  const CNavi_Object* npc = navi->GetActiveTarget().Target();
  if (!npc) return;
  const NpcLook look(npc->appearance);
  if (look.job == 0) {
    DrawSpriteFrame(navi->GetPreviewSprite(), navi->GetPreviewAction(), x, y, width, height, kPreviewPeriodMs, true,
                    background);
    return;
  }
  // The body's first motion places the character in the box; the layers are drawn unscaled.
  FuncDrawWNDChar sizing = look.Character(this, 0, 0);
  sizing.BuildLayerOrder();
  sizing.LoadLayerSprites();
  const CSpriteResPair* body = sizing.GetLayerSprites(FuncDrawWNDChar::kLayerBody);
  if (!body || !body->IsComplete()) return;
  const std::vector<CActFrame>& motions = body->m_actRes->GetAction(0);
  if (motions.empty()) return;
  int originX = 0, originY = 0;
  float scale = 1.0f;
  if (!FitSpriteFrame(&motions[0], body->m_sprRes, width, height, originX, originY, scale)) return;
  originY += kNpcPreviewDrop;
  if (background) {
    DrawBitmap(x + originX - background->GetWidth() / 2, y + originY - background->GetHeight() / 2, background, true);
  }
  look.Character(this, x + originX, y + originY).Draw(false);
}
