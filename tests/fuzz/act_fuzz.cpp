// Action files come from the packs and the data folder: motion, layer, attach-point and event
// counts must be checked against the input before anything is sized by them, and a character
// drawn from what was read indexes nothing past it.
#include <cstddef>
#include <cstdint>

#include "effects/primitives/effectprim.h"
#include "effects/primitives/spriteprims.h"
#include "fuzz/fuzz_pc.h"
#include "platform/msgbox.h"
#include "resources/actres.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static plat::ScriptedMessageBox boxes;
  plat::SetMessageBoxService(&boxes);
  CActRes act;
  if (act.Parse(data, static_cast<uint32_t>(size), "fuzz.act")) {
    for (int a = -1; a <= act.GetActionCount(); ++a) {
      for (int m = -1; m < act.GetMotionCount(a) + 1; ++m) {
        const CActFrame& motion = act.GetMotion(a, m);
        for (int l = 0; l <= motion.GetLayerCount(); ++l) (void)motion.GetSprClip(l).GetArgb();
      }
      (void)act.GetDelay(a);
      (void)act.GetEventName(a);
    }
    // Drawn as every layer of a character: clips past the sprite's images are skipped.
    FuzzDrawPcLayers(&FuzzPcSprite(), &act, nullptr);
    // Drawn as a sprite primitive's trail, each action and frame (and one past them): a clip past
    // the sprite's images, an action without frames or a frame past them draws nothing.
    FuzzFrameRenderer();
    CEffectPrim prim;
    prim.UseResources(&FuzzPcSprite(), &act);
    prim.m_segCount = 3;
    prim.m_pos = {0, 0, 100};
    prim.InitSegments();
    const CMatrix view = FuzzCameraView();
    for (int a = -1; a <= act.GetActionCount(); ++a) {
      for (int m = -1; m <= act.GetMotionCount(a); ++m) {
        prim.m_curAction = a;
        prim.m_curMotion = m;
        DrawPrimSprites(prim, view);
      }
    }
  }
  boxes.TakeShown();
  return 0;
}
