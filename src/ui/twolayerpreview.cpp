#include "ui/twolayerpreview.h"

#include "resources/actres.h"
#include "resources/imfres.h"
#include "resources/paletteres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "ui/spriteblit.h"
#include "ui/uiwindow.h"

namespace {

template <class T>
T* Load(const std::string& path) {
  CResourceCache* cache = InstanceCResourceCache();
  if (!cache || path.empty() || !cache->IsResExist(path)) return nullptr;
  return dynamic_cast<T*>(cache->GetResByString(path));
}

}  // namespace

int32_t DrawTwoLayerPreview(UIWindow& window, const TwoLayerPreviewPaths& paths, int32_t action, int32_t motion, int x,
                            int y) {
  const CSprRes* bodySpr = Load<CSprRes>(paths.bodySpr);
  const CActRes* bodyAct = Load<CActRes>(paths.bodyAct);
  const CSprRes* headSpr = Load<CSprRes>(paths.headSpr);
  const CActRes* headAct = Load<CActRes>(paths.headAct);
  const CImfRes* imf = Load<CImfRes>(paths.imf);
  const CPaletteRes* bodyPal = Load<CPaletteRes>(paths.bodyPal);
  const CPaletteRes* headPal = Load<CPaletteRes>(paths.headPal);
  const CActFrame* bodyMotion = bodyAct ? &bodyAct->GetMotion(action, motion) : nullptr;
  const struct {
    const CSprRes* spr;
    const CActRes* act;
    const CPaletteRes* pal;
  } layers[2] = {{bodySpr, bodyAct, bodyPal}, {headSpr, headAct, headPal}};
  for (int layer = 0; layer < 2; ++layer) {
    const auto& l = layers[layer];
    if (!l.spr || !l.act) continue;
    const CActFrame& m = l.act->GetMotion(action, motion);
    POINT point{0, 0};
    if (imf) point = imf->GetPoint(layer, action, motion);
    if (layer == 1 && bodyMotion && !bodyMotion->m_attachPoints.empty() && !m.m_attachPoints.empty() &&
        bodyMotion->m_attachPoints[0].m_attr == m.m_attachPoints[0].m_attr) {
      point.x += bodyMotion->m_attachPoints[0].m_x - m.m_attachPoints[0].m_x;
      point.y += bodyMotion->m_attachPoints[0].m_y - m.m_attachPoints[0].m_y;
    }
    const CSpriteLayer& clip = m.GetSprClip(layer);
    if (clip.m_sprIndex == -1) continue;
    const SprImg* image = l.spr->GetSprite(clip.m_sprType, clip.m_sprIndex);
    if (!image) continue;
    const uint32_t* palette = l.pal ? l.pal->m_palette : l.spr->m_pal;
    BlitSpriteImage(window.GetSurface(), x + point.x + clip.m_x, y + point.y + clip.m_y, *image, clip.m_sprType,
                    palette, clip.m_flags != 0);
  }
  return bodyAct ? bodyAct->GetMotionCount(action) : 1;
}
