#include "ui/controls/uispritebutton.h"

#include <cstring>

#include "resources/actres.h"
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
