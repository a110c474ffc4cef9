// The status-icon board (164): the icons of the player's statuses in columns at the right edge of
// the screen, each a status-icon rectangle (type 0, marker 98) that shows its remaining time. The
// board lays itself out on its first update and again whenever message 44 sets its level, ending
// the icons of the layout before.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "3dlib/renderer.h"
#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "world/scenemessages.h"

namespace {
namespace statusboard {

constexpr int32_t kRestartFrame = 99999998;
constexpr intptr_t kEndAll = 100;
constexpr int32_t kIconType = 0;
constexpr int32_t kPasses = 5;
constexpr int32_t kRowStep = 35, kColumnStep = 45, kTop = 150, kBottomMargin = 50, kRightMargin = 32;
constexpr int32_t kIconRenderFlags = 0x201;
constexpr uint32_t kIconFlags = 0x4;
constexpr int32_t kIconLife = 99999999;
constexpr float kIconSize = 16.0f;
constexpr uint8_t kStatusIconMarker = 98;
// Two statuses share one icon and its timer: 42 shows as 12.
constexpr int32_t kSharedStatus = 42, kSharedKey = 12;

struct Screen {
  int32_t width = 0;
  int32_t height = 0;
};

Screen ScreenSize() {
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  return renderer ? Screen{renderer->GetWidth(), renderer->GetHeight()} : Screen{};
}

void LaunchIcon(CKesEffect& effect, const char* name, int32_t key, float x, float y) {
  CEffectPrim* prim = kessteps::Launch(effect, kIconType);
  if (!prim) return;
  prim->m_renderFlags = kIconRenderFlags;
  prim->m_useRenderFlags = 1;
  prim->m_flags = kIconFlags;
  prim->m_frame = 0;
  prim->m_duration = kIconLife;
  prim->m_width = kIconSize;
  prim->m_height = kIconSize;
  prim->m_relPos.x = x;
  prim->m_relPos.y = y;
  prim->m_layers[0].active = kStatusIconMarker;
  prim->m_layers[0].code = static_cast<int16_t>(key);
  kessteps::Textures(*prim, {name, "effect\\white02.bmp"});
}

// Every pass over the list in order; a status shows once, at its first name. The keys shown are
// the board's own, and every icon counts in its column, however many there are; a column that
// would start past the screen's left edge is not laid out.
void LayOut(CKesEffect& effect) {
  CClientContext* context = InstanceCClientContext();
  if (!context) return;
  const std::vector<int32_t> statuses = GetContextHooks().statusIconIds();
  const Screen screen = ScreenSize();
  const int32_t bottom = screen.height - kBottomMargin;
  std::vector<int32_t> shown;
  int32_t inColumn = 0, columnX = 0, rowY = 0;
  for (int32_t pass = 0; pass < kPasses; ++pass) {
    for (const int32_t status : statuses) {
      const char* name = context->GetEFSTImgFileName(status, pass);
      const int32_t key = status == kSharedStatus ? kSharedKey : status;
      if (!name || std::find(shown.begin(), shown.end(), key) != shown.end()) continue;
      if (inColumn * kRowStep + kTop < bottom) {
        rowY += kRowStep;
      } else {
        inColumn = 0;
        rowY = kRowStep;
        columnX -= kColumnStep;
      }
      const int32_t left = screen.width - kRightMargin + columnX;
      if (left < 0) return;
      LaunchIcon(effect, name, key, static_cast<float>(left), static_cast<float>(rowY + kTop));
      shown.push_back(key);
      ++inColumn;
    }
  }
}

bool Board(CKesEffect& effect, const BuilderArgs&) {
  if (effect.m_frame == kRestartFrame) effect.m_frame = 0;
  if (effect.m_level != 0) {
    effect.m_level = 0;
    effect.m_frame = 0;
    effect.HandleMessage(nullptr, kEffectMsgPrimEnded, kEndAll, 0, 0, 0);
  }
  if (effect.m_frame == 0) LayOut(effect);
  return true;
}

}  // namespace statusboard
}  // namespace

REGISTER_SCRIPT_BUILDER(ScriptForId164, statusboard::Board);
