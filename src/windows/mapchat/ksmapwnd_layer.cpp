// The world map's quads under its surface: the picture, the route's and the results' marks, the
// selected map, the party's faces, the dungeon markers, the preview, the teleport service and the
// airships, re-queued every frame with every texture fetched by name.
#include <algorithm>
#include <cmath>
#include <string>

#include "3dlib/renderer.h"
#include "3dlib/screenquads.h"
#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "context/contextaccess.h"
#include "context/startuptables.h"
#include "platform/clock.h"
#include "resources/actres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "ui/uipath.h"
#include "ui/uiwindows.h"
#include "windows/mapchat/ksmapwnd.h"
#include "windows/mapchat/worldmaphooks.h"
#include "windows/mapchat/worldmaplayer.h"

namespace {

constexpr int kLayerTitleStrip = 17;
constexpr uint32_t kLayerWhite = 0xFFFFFFFF;
constexpr uint32_t kLayerLineColour = 0x99FFFFFF;
constexpr uint32_t kLayerEndColour = 0xCCFFFFFF;
constexpr uint32_t kLayerSelectColour = 0xEEFFFFFF;
constexpr uint32_t kLayerPreviewBack = 0x88000000;
constexpr uint32_t kLayerBoxBack = 0x66000000;
constexpr uint32_t kLayerArrowColour = 0xAAFFFFFF;
constexpr uint32_t kLayerMarkerOutline = 0xFFFFFF;
constexpr uint32_t kLayerMarkerName = 0x00D2FF;
constexpr float kLayerChainHalfWidth = 5;
const std::string kLayerChainLine = std::string(kUIFolder) + "worldview_interface\\wv_Airf2.bmp";
const std::string kLayerEndFlag = std::string(kUIFolder) + "worldview_interface\\wv_End.bmp";
const std::string kLayerSelected = std::string(kUIFolder) + "worldview_interface\\wv_Select.bmp";
const std::string kLayerFace = std::string(kUIFolder) + "worldview_interface\\wv_face.bmp";
const std::string kLayerOwnFace = std::string(kUIFolder) + "worldview_interface\\wv_face1.bmp";
const std::string kLayerDungeonPos = std::string(kUIFolder) + "worldview_interface\\wv_dunPos.bmp";
const std::string kLayerDungeonSelect = std::string(kUIFolder) + "worldview_interface\\wv_dunSelect.bmp";
const std::string kLayerArrowBody = std::string(kUIFolder) + "mapArrow_body.bmp";
const std::string kLayerArrowHead = std::string(kUIFolder) + "mapArrow_head.bmp";
const std::string kLayerTrail = std::string(kUIFolder) + "worldview_interface\\wv_Airf.bmp";
const std::string kLayerAirship = std::string(kUIFolder) + "worldview_interface\\wv_airplen32.bmp";
constexpr const char* kLayerServiceSpr = "npc\\4_f_kafra6.spr";
constexpr const char* kLayerServiceAct = "npc\\4_f_kafra6.act";
constexpr const char* kLayerIzlude = "izlude.rsw";
constexpr const char* kLayerRsw = ".rsw";
constexpr uint32_t kServiceLoopMs = 4000;

ScreenPoint CentreOf(const WorldViewRect& r) {
  return {static_cast<float>(r.left) + static_cast<float>(r.right - r.left) * 0.5f,
          static_cast<float>(r.top) + static_cast<float>(r.bottom - r.top) * 0.5f};
}

void BoxOver(const WorldViewRect& r, uint32_t colour, CTexture* texture) {
  DrawTextureRect(r.left, r.top, r.right - r.left, r.bottom - r.top, colour, texture);
}

// The leg joins the list unless a leg of its name is there already (lists of a few legs).
void CollectLegOnce(std::vector<const RouteLeg*>& legs, const RouteLeg& leg) {
  for (const RouteLeg* held : legs) {
    if (held->name == leg.name) return;
  }
  legs.push_back(&leg);
}

void QueueQuads(const std::vector<WorldMapQuad>& quads, CTexture* texture) {
  for (const WorldMapQuad& quad : quads) DrawQuadCorners(quad.corners, texture, quad.colour);
}

std::string NaviTargetRsw() {
  const WorldMapHooks& hooks = GetWorldMapHooks();
  const std::string target = hooks.targetMapName ? hooks.targetMapName() : std::string();
  return target + kLayerRsw;
}

}  // namespace

CTexture* UIKsMapWnd::FrameTexture(const std::string& name, uint8_t colorKey, uint8_t fullResolution) {
  for (const FrameTextureEntry& entry : m_frameTextures) {
    if (entry.name == &name && entry.colorKey == colorKey && entry.fullResolution == fullResolution)
      return entry.texture;
  }
  CTextureCache* cache = InstanceCTextureCache();
  CTexture* texture = cache ? cache->GetTexture(name.c_str(), colorKey, fullResolution) : nullptr;
  m_frameTextures.push_back({&name, colorKey, fullResolution, texture});
  return texture;
}

void UIKsMapWnd::RenderQuadLayer() {
  m_frameTextures.clear();
  CWorldViewData& view = InstanceCWorldViewData();
  view.DrawWorldImage(0, kLayerTitleStrip, m_w, m_h - kLayerTitleStrip);
  const int32_t shown = view.m_currentWorld;
  for (int32_t i = 0; i < view.GetResultMarkCount(); ++i) {
    int32_t slot = 0;
    const WorldViewRect* r = view.GetResultMarkIcon(i, slot, true);
    if (!r || slot < 0 || slot >= CWorldViewData::kSearchSlots) continue;
    const int x = r->left + 1, y = r->top + 1, w = r->right - r->left - 2, h = r->bottom - r->top - 2;
    DrawFilledRect(x, y, w, h, view.m_searchColours[static_cast<size_t>(slot)]);
    DrawTextureRect(x, y, w, h, kLayerWhite, FrameTexture(view.m_searchIconNames[static_cast<size_t>(slot)], 0, 0));
  }
  DrawHighlightChain();
  if (!view.m_selection.mapName.empty() && view.m_selection.world == shown)
    BoxOver(view.m_selection.rect, kLayerSelectColour, FrameTexture(kLayerSelected, 0, 0));
  DrawPartyFaces();
  DrawDungeonMarkers();
  if (m_hoveredMap && m_previewBox) {
    const WorldViewRect& r = m_hoveredMap->mapRect;
    DrawFilledRect(r.left, r.top, r.right - r.left, r.bottom - r.top, view.m_settings.selectBoxColour);
    if (m_previewTexture) {
      DrawFilledRect(m_previewBox->a, m_previewBox->b, kPreviewSize, kPreviewSize, kLayerPreviewBack);
      DrawTexturedRect(static_cast<float>(m_previewBox->a), static_cast<float>(m_previewBox->b),
                       static_cast<float>(kPreviewSize), static_cast<float>(kPreviewSize), kLayerWhite,
                       m_previewTexture);
    }
  }
  if (m_namesBox) DrawFilledRect(m_namesBox->a, m_namesBox->b, m_namesBox->c, m_namesBox->d, kLayerBoxBack);
  const uint32_t now = timeGetTime();
  if (m_firstFrame) {
    m_lastFrameTime = now;
    m_firstFrame = 0;
  }
  // Unsigned: the clock's wrap gives the true short step.
  const float dt = static_cast<float>(now - m_lastFrameTime) / 1000.0f;
  m_lastFrameTime = now;
  const CWorldViewMap* hovered = m_hoveredMap ? m_hoveredMap->map : nullptr;
  m_kafraInfo.Update(hovered, dt);
  m_kafraInfo.Draw(*this);
  for (CFlyingShipRouteInfo* route : {&m_routeA, &m_routeB}) {
    if (UpdateAirshipRoute(hovered, *route, dt, [this] { Invalidate(); })) route->Draw(*this);
  }
}

void UIKsMapWnd::DrawHighlightChain() {
  const CWorldViewData& view = InstanceCWorldViewData();
  CTexture* flag = view.GetRouteMarkCount() > 0 ? FrameTexture(kLayerEndFlag, 0, 0) : nullptr;
  const int fw = flag ? static_cast<int>(flag->GetUsedWidth()) : 0;
  const int fh = flag ? static_cast<int>(flag->GetUsedHeight()) : 0;
  const HighlightChainPlan plan = PlanHighlightChain(view, NaviTargetRsw(), fw, fh);
  for (const WorldViewRect& box : plan.boxes)
    DrawFilledRect(box.left, box.top, box.right, box.bottom, view.m_settings.runColour);
  if (!plan.lines.empty()) {
    CTexture* line = FrameTexture(kLayerChainLine, 0, 0);
    for (const auto& [a, b] : plan.lines)
      DrawThickLine(a.x, a.y, b.x, b.y, kLayerChainHalfWidth, line, kLayerLineColour);
  }
  if (plan.endFlag) DrawTextureRect(plan.endX, plan.endY, fw, fh, kLayerEndColour, flag);
}

void UIKsMapWnd::DrawPartyFaces() {
  const CWorldViewData& view = InstanceCWorldViewData();
  const int a = view.FontIndex() * 2 + 8;
  const std::string current = CurrentMapName();
  for (const CWorldViewMark& mark : m_partyMarkers) {
    if (mark.world != view.m_currentWorld) continue;
    const ScreenPoint c = CentreOf(mark.rect);
    DrawTextureRect(static_cast<int>(c.x - static_cast<float>(a)), static_cast<int>(c.y - static_cast<float>(a)), 2 * a,
                    2 * a, kLayerSelectColour,
                    FrameTexture(mark.mapName == current ? kLayerOwnFace : kLayerFace, 0, 0));
  }
}

void UIKsMapWnd::DrawDungeonMarkers() {
  const CWorldViewData& view = InstanceCWorldViewData();
  const CWorldViewWorld* world =
      view.m_currentWorld >= 0 && static_cast<size_t>(view.m_currentWorld) < view.m_worlds.size()
          ? view.m_worlds[static_cast<size_t>(view.m_currentWorld)].get()
          : nullptr;
  if (!world) return;
  const WorldViewSettings& s = view.m_settings;
  for (const auto& field : world->m_fields) {
    if (field->IsRegion()) continue;
    const bool lit = m_hoveredMap && m_hoveredMap->mapRect == field->TestRect();
    const uint32_t colour = lit ? kLayerWhite : s.dungeonWhite;
    if (field->m_maps.empty()) {
      BoxOver(field->m_rect, colour, FrameTexture(kLayerDungeonSelect, 0, 1));
      continue;
    }
    const ScreenPoint a = CentreOf(field->m_maps.front()->m_rect);
    const ScreenPoint b = CentreOf(field->m_rect);
    DrawThickLine(a.x, a.y, b.x, b.y + 1, 1, nullptr, lit ? (s.dungeonSelectColour | 0xFF000000) : s.dungeonColour);
    BoxOver(field->m_rect, colour, FrameTexture(kLayerDungeonPos, 0, 1));
    BoxOver(field->m_maps.front()->m_rect, colour, FrameTexture(kLayerDungeonSelect, 0, 1));
  }
}

void UIKsMapWnd::DrawRouteArrow(ScreenPoint a, ScreenPoint b, const WorldViewRect& ra, const WorldViewRect& rb,
                                float bodyWidth, const std::string& bodyTexture, float headSize,
                                const std::string& headTexture, float progress, uint32_t colour) {
  const RouteArrowQuads quads = MakeRouteArrow(a, b, ra, rb, bodyWidth, headSize, progress, colour);
  QueueQuads(quads.body, FrameTexture(bodyTexture, 1, 1));
  if (!quads.head.empty()) QueueQuads(quads.head, FrameTexture(headTexture, 0, 1));
}

void UIKsMapWnd::DrawAirship(ScreenPoint a, ScreenPoint b, float dashLength, float dashWidth,
                             const std::string& trailTexture, float iconSize, const std::string& iconTexture,
                             float fraction, uint32_t iconColour, float offset) {
  const AirshipQuads quads = MakeAirship(a, b, dashLength, dashWidth, iconSize, fraction, iconColour, offset);
  if (!quads.trail.empty()) QueueQuads(quads.trail, FrameTexture(trailTexture, 0, 1));
  if (!quads.icon.empty()) QueueQuads(quads.icon, FrameTexture(iconTexture, 0, 1));
}

void UIKsMapWnd::DrawServiceNpc(int x, int y) {
  CResourceCache* cache = InstanceCResourceCache();
  auto* spr = cache ? dynamic_cast<CSprRes*>(cache->GetRes(kLayerServiceSpr)) : nullptr;
  auto* act = cache ? dynamic_cast<CActRes*>(cache->GetRes(kLayerServiceAct)) : nullptr;
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!spr || !act || !renderer) return;
  const std::vector<CActFrame>& frames = act->GetAction(0);
  if (frames.empty()) return;
  const auto n = static_cast<uint32_t>(frames.size());
  const uint32_t step = std::max<uint32_t>(kServiceLoopMs / n, 1);
  const uint32_t frame = std::min((timeGetTime() % kServiceLoopMs) / step, n - 1);
  const CActFrame& shown = frames[frame];
  const CActFrame& first = frames.front();
  if (shown.GetLayerCount() == 0 || first.GetLayerCount() == 0) return;
  const CSpriteLayer& layer = shown.GetSprClip(0);
  const CSpriteLayer& firstLayer = first.GetSprClip(0);
  const SprImg* image = spr->GetSprite(layer.m_sprType, layer.m_sprIndex);
  const SprImg* firstImage = spr->GetSprite(firstLayer.m_sprType, firstLayer.m_sprIndex);
  if (!image || !firstImage) return;
  const float scale = 0.5f + 0.2f * static_cast<float>(InstanceCWorldViewData().FontIndex());
  const WorldViewRect r = ServiceSpriteRect(x, y, image->width, image->height, firstImage->height, scale);
  SpriteTexCoords uv;
  CTexture* texture = renderer->GetSpriteTexture(image, spr->m_pal, &uv);
  renderer->AddScreenQuad(texture, static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
                          static_cast<float>(r.bottom), uv.u0, uv.v0, uv.u1, uv.v1, kLayerWhite, 0.8f, 1.0f,
                          kRenderScreenQuad);
  m_serviceSpriteRect = r;
}

void UIKsMapWnd::DrawDestinationMarker(const RouteLeg& leg, bool skipHovered) {
  if (skipHovered && m_hoveredMap && leg.rect == m_hoveredMap->mapRect) return;
  const int w = static_cast<int>(leg.width), h = static_cast<int>(leg.height);
  DrawFilledRect(leg.rect.left, leg.rect.top, w, h, kLayerBoxBack);
  // The surface keeps what is drawn on it until it is drawn anew: once is enough.
  if (!m_surfaceMarkers.insert(leg.name).second) return;
  DrawRectFrame(leg.rect.left, leg.rect.top, w, h, kLayerMarkerOutline);
  if (!HasClientContext()) return;
  const std::string name = ContextStartupTables()->GetMapDisplayName(leg.name);
  TextOutOutlined(leg.rect.left + 2, leg.rect.top + 5, name.c_str(), static_cast<int>(name.size()), kLayerMarkerName, 0,
                  0, 12, 1);
}

void CKafraMoveMapServiceInfo::Draw(UIKsMapWnd& window) const {
  window.m_serviceSpriteRect = WorldViewRect();
  if (m_destinations.empty()) return;
  std::vector<const RouteLeg*> collected;
  const ScreenPoint origin{m_origin.centreX, m_origin.centreY};
  for (const RouteLeg& leg : m_destinations) {
    ScreenPoint a = origin;
    ScreenPoint b{leg.centreX, leg.centreY};
    if (leg.name == kLayerIzlude) {
      a = {static_cast<float>(m_origin.rect.right), m_origin.centreY};
      b = {static_cast<float>(leg.rect.left) + 0.8f * leg.width, static_cast<float>(leg.rect.top)};
    }
    window.DrawRouteArrow(a, b, m_origin.rect, leg.rect, 10, kLayerArrowBody, 20, kLayerArrowHead, m_progress,
                          kLayerArrowColour);
    CollectLegOnce(collected, leg);
  }
  window.DrawServiceNpc(m_origin.rect.right, m_origin.rect.top);
  std::sort(collected.begin(), collected.end(), [](const RouteLeg* l, const RouteLeg* r) { return l->name < r->name; });
  for (const RouteLeg* leg : collected) window.DrawDestinationMarker(*leg, true);
}

void CFlyingShipRouteInfo::Draw(UIKsMapWnd& window) const {
  if (m_lineBitmap.empty() || m_legs.size() < 2) return;
  CTexture* line = window.FrameTexture(m_lineBitmap, 0, 1);
  std::vector<const RouteLeg*> collected;
  for (size_t k = 0; k + 1 < m_legs.size(); ++k) {
    const RouteLeg& from = m_legs[k];
    const RouteLeg& to = m_legs[k + 1];
    DrawThickLine(from.centreX, from.centreY, to.centreX, to.centreY, 2, line, m_lineColour);
    CollectLegOnce(collected, to);
  }
  const auto segment = static_cast<size_t>(std::clamp<int32_t>(m_segment, 0, static_cast<int32_t>(m_legs.size()) - 2));
  const RouteLeg& a = m_legs[segment];
  const RouteLeg& b = m_legs[segment + 1];
  window.DrawAirship({a.centreX, a.centreY}, {b.centreX, b.centreY}, 16, 16, kLayerTrail, 20, kLayerAirship, m_fraction,
                     kLayerWhite, 6);
  for (const RouteLeg* leg : collected) window.DrawDestinationMarker(*leg, true);
}
