// The map-name banner: a map's picture with its two lines over it, shown on entering a map that
// announces itself, held for five seconds and faded out over a quarter of a second.
#include <cstdio>

#include "3dlib/dc.h"
#include "3dlib/dcholder.h"
#include "3dlib/renderer.h"
#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "core/shell/framewake.h"
#include "data/mapinfomgr.h"
#include "platform/clock.h"
#include "resources/resourcecache.h"

namespace {

// "유저인터페이스\display_mapname\%s.png"
constexpr const char* kBannerPicturePattern =
    "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\display_mapname\\%s.png";
constexpr const char* kNoPictureName = "noname";
constexpr int kBannerFontKind = 29;
constexpr COLORREF kWhite = 0xFFFFFF;

void DrawCentredLine(CDCHolder& holder, const std::string& line, int fontSize, int y, int width) {
  holder.SelectFont(kBannerFontKind, fontSize, true);
  SIZE size{};
  const int length = static_cast<int>(line.size());
  holder.GetTextExtentColored(line.c_str(), length, size);
  holder.TextOutColored(static_cast<int>((width - size.cx) * 0.5), y, line.c_str(), length);
}

}  // namespace

MapNameBannerLayout ComputeMapNameBannerLayout(uint16_t screenWidth, int32_t screenHeight, uint32_t pictureWidth,
                                               uint32_t pictureHeight) {
  MapNameBannerLayout layout;
  // A picture without height has no scale; it gives no banner.
  if (pictureHeight == 0) return layout;
  layout.valid = true;
  layout.width = screenWidth;
  layout.height = static_cast<uint16_t>(static_cast<int32_t>(screenHeight * 0.2));
  layout.scale = static_cast<double>(layout.height) / pictureHeight;
  layout.smallFontSize = static_cast<int32_t>(layout.scale * 16);
  layout.smallLineY = static_cast<int32_t>(layout.scale * 72);
  layout.largeFontSize = static_cast<int32_t>(layout.scale * 44);
  layout.largeLineY = static_cast<int32_t>(layout.scale * 95);
  layout.pictureWidth = static_cast<int32_t>(static_cast<double>(layout.height) / pictureHeight * pictureWidth);
  layout.pictureX = static_cast<int32_t>((layout.width - layout.pictureWidth) * 0.5);
  layout.top = static_cast<int32_t>(screenHeight * 0.12);
  return layout;
}

void CMapInfoMgr::ShowMapName(const std::string& mapName) {
  const MapInfo* info = Find(mapName);
  if (!info || !info->showName) return;  // a banner on screen runs out on its own
  const std::string& pictureName = info->backgroundName.empty() ? std::string(kNoPictureName) : info->backgroundName;
  const std::string first = info->signName1;
  std::string second = info->signName2;
  if (first.empty() && second.empty()) second = m_defaultText;

  m_banner = std::make_unique<MapNameBanner>();
  char path[512];
  std::snprintf(path, sizeof(path), kBannerPicturePattern, pictureName.c_str());
  // The texture cache stands in a one-texel texture for a missing image; scaled to the banner's
  // height it would ask for letters thousands of pixels high. A missing picture gives no banner.
  if (InstanceCResourceCache()->IsResExist(path)) m_banner->picture = InstanceCTextureCache()->GetTexture(path, 0, 0);
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!m_banner->picture || !renderer) {
    m_banner->picture = nullptr;  // dropped at the next draw
    return;
  }
  const MapNameBannerLayout layout =
      ComputeMapNameBannerLayout(static_cast<uint16_t>(renderer->GetWidth()), renderer->GetHeight(),
                                 m_banner->picture->GetUsedWidth(), m_banner->picture->GetUsedHeight());
  if (!layout.valid) {
    m_banner.reset();
    return;
  }
  m_banner->width = layout.width;
  m_banner->height = layout.height;
  m_banner->textBitmap.reset(CreateDCBitmap(layout.width, layout.height));
  CDCBitmap& bitmap = *m_banner->textBitmap;
  bitmap.Fill(nullptr, 0);
  {
    CDCHolder holder(&bitmap);
    holder.SetTextColor(kWhite);
    DrawCentredLine(holder, first, layout.smallFontSize, layout.smallLineY, layout.width);
    DrawCentredLine(holder, second, layout.largeFontSize, layout.largeLineY, layout.width);
  }
  // The white lines become opaque, the black around them transparent.
  bitmap.SetAlphaFromLuminance(255);
  bitmap.m_alphaFlag = 1;
  bitmap.m_changed = 1;
  m_banner->startTime = timeGetTime();
}

void CMapInfoMgr::DrawMapName() {
  if (!m_banner) return;
  CTexture* picture = m_banner->picture;
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!picture || !renderer) {
    m_banner.reset();
    return;
  }
  const uint32_t elapsed = timeGetTime() - m_banner->startTime;
  uint32_t alpha = 255;
  if (elapsed > kBannerHoldMs) {
    if (elapsed >= kBannerEndMs) {
      m_banner.reset();
      return;
    }
    alpha = kBannerEndMs - elapsed;
    KeepFrameAwake();  // the fade moves on at every frame
  } else {
    WakeFrameAt(m_banner->startTime + kBannerHoldMs + 1);
  }
  const uint32_t color = alpha << 24 | 0xFFFFFFu;
  const uint32_t pictureHeight = picture->GetUsedHeight();
  if (pictureHeight == 0) {
    m_banner.reset();
    return;
  }
  const auto pictureWidth =
      static_cast<int32_t>(static_cast<double>(m_banner->height) / pictureHeight * picture->GetUsedWidth());
  const auto x = static_cast<int32_t>((m_banner->width - pictureWidth) * 0.5);
  const auto top = static_cast<int32_t>(renderer->GetHeight() * 0.12);
  // The picture is stretched to the banner's height; the lines were laid out for that scale.
  picture->DrawStretchedTinted(x, top, pictureWidth, m_banner->height, color);
  if (m_banner->textBitmap) m_banner->textBitmap->Draw(0, top, m_banner->width, m_banner->height, color);
}
