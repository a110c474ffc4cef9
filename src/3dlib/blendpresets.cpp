// The sixteen blend presets of the per-polygon blend lists, and the scene light.
#include <iterator>

#include "3dlib/renderer.h"

using namespace gfx;

namespace {

struct StageSet {
  uint8_t stage;
  StageState state;
  uint32_t value;
};

constexpr uint32_t kTexComplement = TA_TEXTURE | TA_COMPLEMENT;
constexpr uint32_t kTexAlphaReplicate = TA_TEXTURE | TA_ALPHAREPLICATE;

// Stage 0 of presets 9 to 12, 14 and 15, and the stage 1 form they share with one value replaced.
#define KES_STAGE0_BLEND                                                                                      \
  {0, TSS_TEXCOORDINDEX, 0}, {0, TSS_COLORARG1, TA_TEXTURE}, {0, TSS_COLOROP, TOP_MODULATE},                    \
      {0, TSS_COLORARG2, TA_DIFFUSE}, {0, TSS_ALPHAOP, TOP_SELECTARG2}, { 0, TSS_ALPHAARG2, TA_DIFFUSE }
#define KES_STAGE1_BLEND(arg1, op)                                                                                  \
  {1, TSS_TEXCOORDINDEX, 1}, {1, TSS_COLORARG1, arg1}, {1, TSS_COLOROP, op}, {1, TSS_COLORARG2, TA_CURRENT},          \
      {1, TSS_ALPHAARG1, TA_TEXTURE}, { 1, TSS_ALPHAOP, TOP_SELECTARG1 }
#define KES_STAGE1_OFF {1, TSS_COLOROP, TOP_DISABLE}, { 1, TSS_ALPHAOP, TOP_DISABLE }

const StageSet kPreset0[] = {{0, TSS_TEXCOORDINDEX, 0}, {0, TSS_COLOROP, TOP_MODULATE}, {0, TSS_COLORARG1, TA_TEXTURE},
                             {0, TSS_COLORARG2, TA_DIFFUSE}, {0, TSS_ALPHAOP, TOP_MODULATE},
                             {0, TSS_ALPHAARG1, TA_TEXTURE}, {0, TSS_ALPHAARG2, TA_DIFFUSE}, KES_STAGE1_OFF};
const StageSet kPreset1[] = {{0, TSS_TEXCOORDINDEX, 0}, {0, TSS_COLORARG1, TA_TEXTURE}, {0, TSS_COLOROP, TOP_MODULATE},
                             {0, TSS_COLORARG2, TA_DIFFUSE}, {0, TSS_ALPHAARG1, TA_TEXTURE},
                             {0, TSS_ALPHAOP, TOP_SELECTARG1}, KES_STAGE1_OFF};
const StageSet kPreset3[] = {{0, TSS_TEXCOORDINDEX, 0}, {0, TSS_COLORARG1, TA_TEXTURE}, {0, TSS_COLOROP, TOP_ADD},
                             {0, TSS_COLORARG2, TA_DIFFUSE}, {0, TSS_ALPHAOP, TOP_SELECTARG2},
                             {0, TSS_ALPHAARG2, TA_DIFFUSE}, KES_STAGE1_OFF};
const StageSet kPreset4[] = {{0, TSS_TEXCOORDINDEX, 0}, {0, TSS_COLORARG1, TA_TEXTURE},
                             {0, TSS_COLOROP, TOP_BLENDTEXTUREALPHA}, {0, TSS_COLORARG2, TA_DIFFUSE},
                             {0, TSS_ALPHAOP, TOP_SELECTARG2}, {0, TSS_ALPHAARG2, TA_DIFFUSE}, KES_STAGE1_OFF};
const StageSet kPreset5[] = {KES_STAGE0_BLEND, KES_STAGE1_BLEND(TA_TEXTURE, TOP_MODULATE)};
const StageSet kPreset6[] = {{0, TSS_TEXCOORDINDEX, 0}, {0, TSS_COLORARG1, kTexComplement},
                             {0, TSS_COLOROP, TOP_MODULATE}, {0, TSS_COLORARG2, TA_DIFFUSE},
                             {0, TSS_ALPHAOP, TOP_SELECTARG2}, {0, TSS_ALPHAARG2, TA_DIFFUSE},
                             KES_STAGE1_BLEND(kTexComplement, TOP_MODULATE)};
const StageSet kPreset7[] = {{0, TSS_TEXCOORDINDEX, 0}, {0, TSS_COLORARG1, TA_TEXTURE},
                             {0, TSS_COLOROP, TOP_SELECTARG1}, {0, TSS_ALPHAARG1, TA_TEXTURE},
                             {0, TSS_ALPHAOP, TOP_SELECTARG1}, KES_STAGE1_BLEND(kTexAlphaReplicate, TOP_MODULATE)};
const StageSet kPreset8[] = {{0, TSS_TEXCOORDINDEX, 0}, {0, TSS_COLORARG1, TA_TEXTURE}, {0, TSS_COLOROP, TOP_MODULATE},
                             {0, TSS_COLORARG2, TA_DIFFUSE}, {0, TSS_ALPHAARG1, TA_TEXTURE},
                             {0, TSS_ALPHAOP, TOP_SELECTARG1}, KES_STAGE1_BLEND(TA_TEXTURE, TOP_ADD)};
const StageSet kPreset9[] = {KES_STAGE0_BLEND, KES_STAGE1_BLEND(TA_TEXTURE, TOP_BLENDTEXTUREALPHA)};
const StageSet kPreset10[] = {KES_STAGE0_BLEND, KES_STAGE1_BLEND(TA_TEXTURE, TOP_BLENDDIFFUSEALPHA)};
const StageSet kPreset11[] = {KES_STAGE0_BLEND, KES_STAGE1_BLEND(TA_TEXTURE, TOP_ADD)};
const StageSet kPreset12[] = {KES_STAGE0_BLEND, KES_STAGE1_BLEND(kTexComplement, TOP_ADD)};
const StageSet kPreset13[] = {{0, TSS_TEXCOORDINDEX, 0}, {0, TSS_COLORARG1, TA_TEXTURE}, {0, TSS_COLOROP, TOP_ADD},
                              {0, TSS_COLORARG2, TA_DIFFUSE}, {0, TSS_ALPHAARG1, TA_TEXTURE},
                              {0, TSS_ALPHAOP, TOP_SELECTARG1}, KES_STAGE1_BLEND(TA_TEXTURE, TOP_MODULATE)};
const StageSet kPreset14[] = {KES_STAGE0_BLEND, KES_STAGE1_BLEND(TA_TEXTURE, TOP_MODULATE2X)};
const StageSet kPreset15[] = {KES_STAGE0_BLEND, KES_STAGE1_BLEND(TA_TEXTURE, TOP_ADDSIGNED)};

struct Preset {
  const StageSet* sets;
  size_t count;
};
#define KES_PRESET(p) {p, std::size(p)}
const Preset kPresets[16] = {KES_PRESET(kPreset0),  KES_PRESET(kPreset1),  KES_PRESET(kPreset1),
                             KES_PRESET(kPreset3),  KES_PRESET(kPreset4),  KES_PRESET(kPreset5),
                             KES_PRESET(kPreset6),  KES_PRESET(kPreset7),  KES_PRESET(kPreset8),
                             KES_PRESET(kPreset9),  KES_PRESET(kPreset10), KES_PRESET(kPreset11),
                             KES_PRESET(kPreset12), KES_PRESET(kPreset13), KES_PRESET(kPreset14),
                             KES_PRESET(kPreset15)};
#undef KES_PRESET
#undef KES_STAGE0_BLEND
#undef KES_STAGE1_BLEND
#undef KES_STAGE1_OFF

}  // namespace

void CFrameRenderer::ApplyBlendPreset(uint32_t preset) {
  if (preset > 15 || !m_device) return;
  const Preset& p = kPresets[preset];
  for (size_t i = 0; i < p.count; ++i) m_device->SetTextureStageState(p.sets[i].stage, p.sets[i].state, p.sets[i].value);
}

void CFrameRenderer::SetDirectionalLight(const float direction[3], const float diffuse[3], const float ambient[3]) {
  if (!m_device) return;
  Light light;
  light.type = kLightDirectional;
  for (int i = 0; i < 3; ++i) {
    light.diffuse[i] = diffuse[i];
    light.ambient[i] = ambient[i];
    light.direction[i] = -direction[i];
  }
  light.diffuse[3] = 255.0f;
  light.ambient[3] = 255.0f;
  m_device->SetLight(0, light);
  m_device->LightEnable(0, true);
}
