#include "ui/controls/uispritebutton.h"

#include <cstring>

#include "3dlib/dc.h"
#include "resources/actres.h"
#include "resources/paletteres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"

namespace {

constexpr size_t kMaxSpriteName = 256;

template <class T>
T* GetResOf(const std::string& name) {
  CResourceCache* cache = InstanceCResourceCache();
  return cache && !name.empty() ? dynamic_cast<T*>(cache->GetRes(name.c_str())) : nullptr;
}

}  // namespace

void UISpriteButton::SetSpriteName(const char* name) {
  if (!name) return;
  const size_t length = strnlen(name, kMaxSpriteName);
  if (length >= kMaxSpriteName || length < 3) return;
  const std::string base(name, length - 3);
  m_sprName = base + "spr";
  m_actName = base + "act";
}

int32_t UISpriteButton::FrameImageSide(int action, int frame, bool width) {
  auto* act = GetResOf<CActRes>(m_actName);
  auto* spr = GetResOf<CSprRes>(m_sprName);
  if (!act || !spr || action < 0 || action >= act->GetActionCount()) return 0;
  if (frame < 0 || frame >= act->GetMotionCount(action)) return 0;
  const CSpriteLayer& layer = act->GetMotion(action, frame).GetSprClip(0);
  const SprImg* image = spr->GetSprite(layer.m_sprType, layer.m_sprIndex);
  if (!image) return 0;
  return width ? image->width : image->height;
}

int32_t UISpriteButton::GetFrameWidth(int action, int frame) { return FrameImageSide(action, frame, true); }

int32_t UISpriteButton::GetFrameHeight(int action, int frame) { return FrameImageSide(action, frame, false); }

void UISpriteButton::AdvanceFrame() {
  if (!m_animate) return;
  ++m_frame;
  auto* act = GetResOf<CActRes>(m_actName);
  if (!act) return;
  if (m_action >= act->GetActionCount()) {
    m_action = 0;
    m_frame = 0;
  } else if (m_frame >= act->GetMotionCount(m_action)) {
    m_frame = 0;
  }
}

const uint32_t* UISpriteButton::Palette(const CSprRes& sprite) const {
  if (const auto* own = GetResOf<CPaletteRes>(m_paletteName)) return own->m_palette;
  return sprite.m_pal;
}

void UISpriteButton::DrawLayerImage(const CSprRes& sprite, const CSpriteLayer& layer, int left, int top,
                                    const uint32_t* palette) {
  const SprImg* image = sprite.GetSprite(layer.m_sprType, layer.m_sprIndex);
  if (!image || !m_dc) return;
  if (layer.m_sprType == kSprRgba) {
    // True-colour frames keep their pixels in their texture.
    m_dc->DrawTextureRegion(left, top, image->texture.get(), 0, 0, image->width, image->height, layer.m_flags != 0, 1,
                            1);
    return;
  }
  // The surface draws a motion centred on a point: a motion of this one layer, centred so that its
  // top-left lands at (left, top).
  CActFrame single;
  single.m_layers.push_back(layer);
  m_dc->DrawSprite(left + image->width / 2, top + image->height / 2, &sprite, &single, palette);
}

void UISpriteButton::OnDraw() {
  ClearDC(kColorKey);
  auto* act = GetResOf<CActRes>(m_actName);
  auto* spr = GetResOf<CSprRes>(m_sprName);
  if (act && spr && m_action >= 0 && m_action < act->GetActionCount() && m_frame >= 0 &&
      m_frame < act->GetMotionCount(m_action)) {
    const CActFrame& motion = act->GetMotion(m_action, m_frame);
    const uint32_t* palette = Palette(*spr);
    const CSpriteLayer& first = motion.GetSprClip(0);
    const SprImg* firstImage = first.m_sprIndex == -1 ? nullptr : spr->GetSprite(first.m_sprType, first.m_sprIndex);
    const int firstLeft = (m_w - (firstImage ? firstImage->width : 0)) / 2;
    const int firstTop = (m_h - (firstImage ? firstImage->height : 0)) / 2;
    for (int i = 0; i < motion.GetLayerCount(); ++i) {
      const CSpriteLayer& layer = motion.GetSprClip(i);
      if (layer.m_sprIndex == -1) continue;
      DrawLayerImage(*spr, layer, firstLeft + layer.m_x - first.m_x, firstTop + layer.m_y - first.m_y, palette);
    }
  }
  AdvanceFrame();
}

void UIHeadsprButton::OnDraw() {
  ClearDC(kColorKey);
  auto* act = GetResOf<CActRes>(m_actName);
  auto* spr = GetResOf<CSprRes>(m_sprName);
  if (!act || !spr || m_action < 0 || m_action >= act->GetActionCount() || act->GetMotionCount(m_action) < 1) return;
  const CSpriteLayer& head = act->GetMotion(m_action, 0).GetSprClip(1);
  if (head.m_sprIndex == -1) return;
  DrawLayerImage(*spr, head, 0, 0, Palette(*spr));
}
