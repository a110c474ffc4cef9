// The garment's sprite alone, as the server-transfer character window shows it.
#include <string>

#include "context/appearancequeries.h"
#include "context/contextaccess.h"
#include "context/itempaths.h"
#include "context/jobrulesset.h"
#include "resources/actres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "ui/spriteblit.h"
#include "ui/uiwindow.h"

void UIWindow::DrawGarmentFrame(int32_t job, int32_t sex, int32_t garment, int x, int y, bool asTextureQuad,
                                int32_t action, int32_t motion) {
  const bool context = HasClientContext();
  CResourceCache* cache = InstanceCResourceCache();
  if (garment < 1 || !context || !cache) return;
  std::string sprPath, actPath;
  ItemPaths::GetRobeSprPath(sprPath, job, sex, garment, 0);
  ItemPaths::GetRobeActPath(actPath, job, sex, garment, 0);
  if (sprPath.empty() || actPath.empty() || !cache->IsResExist(sprPath) || !cache->IsResExist(actPath)) return;
  const auto* sprite = dynamic_cast<const CSprRes*>(cache->GetResByString(sprPath));
  const auto* act = dynamic_cast<const CActRes*>(cache->GetResByString(actPath));
  if (!sprite || !act) return;
  const CSpriteLayer& clip = act->GetMotion(action, motion).GetSprClip(0);
  if (clip.m_sprIndex == -1) return;
  const SprImg* image = sprite->GetSprite(clip.m_sprType, clip.m_sprIndex);
  if (!image) return;
  if (asTextureQuad) {
    DrawSpriteLayer(x, y, image, &clip, JobRules::GetSmallBodyScale(job), static_cast<float>(clip.m_angle),
                    GetBlendColor(), sprite->m_pal, 1.0f);
    return;
  }
  BlitSpriteImage(m_dc, x + clip.m_x, y + clip.m_y, *image, clip.m_sprType, sprite->m_pal, clip.m_flags != 0);
}
