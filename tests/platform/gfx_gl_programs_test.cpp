// The fragment programs of the OpenGL device, one per fixed-function state (under Xvfb in CI): each
// state the renderer uses, and the edge ones, draws through the device pixel for pixel (within one
// step of 255) as the former single program draws it, which read the state from uniforms and
// branched on it; that program is kept here as the reference, its state given as constants. States
// that draw alike share one program; states that draw differently do not.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/gfx_device.h"
#include "platform/gfx_gl_programs.h"
#include "support/gl_window_fixture.h"

namespace {
// Its own namespace: the directive below reaches no other file of a unity build.
namespace glprog {

using plat::gl::FragmentState;
using plat::gl::StageProgramState;

// The former program's body as it was; its state comes from the declarations written before it.
constexpr const char* kUberFragmentBody = R"(
vec4 Source(int arg, vec4 tex, vec4 cur, vec4 dif, vec4 specular) {
  int s = arg & 15;
  vec4 v = s == 0 ? dif : s == 1 ? cur : s == 2 ? tex : s == 3 ? uFactor : specular;
  if ((arg & 16) != 0) v = vec4(1.0) - v;
  if ((arg & 32) != 0) v = vec4(v.a);
  return v;
}

vec4 Combine(int op, vec4 a1, vec4 a2, vec4 tex, vec4 cur, vec4 dif) {
  if (op == 2) return a1;
  if (op == 3) return a2;
  if (op == 4) return a1 * a2;
  if (op == 5) return 2.0 * a1 * a2;
  if (op == 6) return 4.0 * a1 * a2;
  if (op == 7) return a1 + a2;
  if (op == 8) return a1 + a2 - 0.5;
  if (op == 9) return 2.0 * (a1 + a2 - 0.5);
  if (op == 10) return a1 - a2;
  if (op == 11) return a1 + a2 - a1 * a2;
  if (op == 12) return mix(a2, a1, dif.a);
  if (op == 13) return mix(a2, a1, tex.a);
  if (op == 14) return mix(a2, a1, uFactor.a);
  if (op == 15) return a1 + a2 * (1.0 - tex.a);
  if (op == 16) return mix(a2, a1, cur.a);
  if (op == 18) return vec4(a1.rgb + a1.a * a2.rgb, a1.a);
  if (op == 19) return vec4(a1.rgb * a2.rgb + a1.a, a1.a);
  if (op == 20) return vec4((1.0 - a1.a) * a2.rgb + a1.rgb, a1.a);
  if (op == 21) return vec4((1.0 - a1.rgb) * a2.rgb + a1.a, a1.a);
  return a1;
}

vec4 Fetch(int stage, vec2 uv) {
  if (uTexInfo[stage].x == 0) return vec4(1.0);
  vec4 t = stage == 0 ? texture(uTex0, uv) : texture(uTex1, uv);
  if (uTexInfo[stage].z != 0) {
    // Keyed formats carry the key as alpha 0 and have no alpha of their own.
    if (uTests.x != 0 && t.a < 0.5) discard;
    t.a = 1.0;
  } else if (uTexInfo[stage].y == 0) {
    t.a = 1.0;
  }
  return t;
}

bool Passes(int func, int a, int ref) {
  if (func == 1) return false;
  if (func == 2) return a < ref;
  if (func == 3) return a == ref;
  if (func == 4) return a <= ref;
  if (func == 5) return a > ref;
  if (func == 6) return a != ref;
  if (func == 7) return a >= ref;
  return true;
}

void main() {
  vec4 dif = vDiffuse;
  vec4 specular = vSpecular;
  vec4 cur = dif;
  for (int s = 0; s < 2; ++s) {
    int cop = uColorStage[s].x;
    if (cop == 1) break;
    vec4 tex = Fetch(s, uColorStage[s].w == 0 ? vUv0 : vUv1);
    vec3 c = Combine(cop, Source(uColorStage[s].y, tex, cur, dif, specular),
                     Source(uColorStage[s].z, tex, cur, dif, specular), tex, cur, dif).rgb;
    int aop = uAlphaStage[s].x;
    float a = aop == 1 ? cur.a
                       : Combine(aop, Source(uAlphaStage[s].y, tex, cur, dif, specular),
                                 Source(uAlphaStage[s].z, tex, cur, dif, specular), tex, cur, dif).a;
    cur = clamp(vec4(c, a), 0.0, 1.0);
  }
  if (uFog != 0) cur.rgb = mix(uFogColor.rgb, cur.rgb, specular.a);
  if (uTests.y != 0 && !Passes(uTests.z, int(cur.a * 255.0 + 0.5), uTests.w)) discard;
  oColor = cur;
}
)";

std::string ProgIvec4(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  char text[96];
  std::snprintf(text, sizeof text, "ivec4(%d, %d, %d, %d)", static_cast<int>(a), static_cast<int>(b),
                static_cast<int>(c), static_cast<int>(d));
  return text;
}

// The former program with the state as it was set, the values that vary by draw in the uniforms the
// generated programs use.
std::string UberFragmentText(const FragmentState& state) {
  const StageProgramState& s0 = state.stages[0];
  const StageProgramState& s1 = state.stages[1];
  std::string text = plat::gl::kFragmentProgramInterface;
  text += "const ivec4 uColorStage[2] = ivec4[2](" + ProgIvec4(s0.colorOp, s0.colorArg1, s0.colorArg2, s0.coordSet) +
          ", " + ProgIvec4(s1.colorOp, s1.colorArg1, s1.colorArg2, s1.coordSet) + ");\n";
  text += "const ivec4 uAlphaStage[2] = ivec4[2](" + ProgIvec4(s0.alphaOp, s0.alphaArg1, s0.alphaArg2, 0) + ", " +
          ProgIvec4(s1.alphaOp, s1.alphaArg1, s1.alphaArg2, 0) + ");\n";
  text += "const ivec4 uTexInfo[2] = ivec4[2](" + ProgIvec4(s0.bound, s0.hasAlpha, s0.hasColorKey, 0) + ", " +
          ProgIvec4(s1.bound, s1.hasAlpha, s1.hasColorKey, 0) + ");\n";
  text += "#define uTests ivec4(" + std::to_string(state.colorKey) + ", " + std::to_string(state.alphaTest) + ", " +
          std::to_string(static_cast<int>(state.alphaFunc)) + ", uAlphaRef)\n";
  text += "const int uFog = " + std::to_string(state.fog) + ";\n";
  return text + kUberFragmentBody;
}

using namespace gfx;

// What a stage is given: its operations and the texture bound to it.
enum class ProgTex { None, Alpha, Keyed, Opaque, Light };

struct ProgStage {
  uint32_t colorOp, colorArg1, colorArg2, alphaOp, alphaArg1, alphaArg2;
  uint32_t coordIndex;
  ProgTex texture;
};

// How much of the quad is left after the tests: all of it, part, none, or not said.
enum class ProgKept { All, Some, None, Any };

struct ProgCase {
  const char* name;
  ProgStage stages[2];
  bool colorKey;
  bool alphaTest;
  uint32_t alphaFunc;
  uint32_t alphaRef;
  bool fog;
  ProgKept kept;
  // Drawn blended by the texels' alpha over the clear colour (source alpha, one minus it).
  bool blended = false;
};

void PrintTo(const ProgCase& c, std::ostream* out) { *out << c.name; }

constexpr ProgStage kProgStageOff{TOP_DISABLE, TA_TEXTURE, TA_CURRENT, TOP_DISABLE,
                                  TA_TEXTURE,  TA_CURRENT, 1,          ProgTex::None};
constexpr uint32_t kProgTexComp = TA_TEXTURE | TA_COMPLEMENT;
constexpr uint32_t kProgTexRep = TA_TEXTURE | TA_ALPHAREPLICATE;
// Stage 0 of the renderer's two-stage presets, and their stage 1 with one operation and argument.
constexpr ProgStage kProgPresetStage0{TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, TOP_SELECTARG2,
                                      TA_TEXTURE,   TA_DIFFUSE, 0,          ProgTex::Alpha};
constexpr ProgStage ProgPresetStage1(uint32_t op, uint32_t arg1) {
  return {op, arg1, TA_CURRENT, TOP_SELECTARG1, TA_TEXTURE, TA_CURRENT, 1, ProgTex::Light};
}
constexpr ProgStage ProgStage0(uint32_t cop, uint32_t c1, uint32_t c2, uint32_t aop, uint32_t a1, uint32_t a2,
                               ProgTex tex = ProgTex::Alpha) {
  return {cop, c1, c2, aop, a1, a2, 0, tex};
}
constexpr ProgStage kProgModulate =
    ProgStage0(TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE);
// The renderer's first state: the ground with its light map in the second stage.
constexpr ProgStage kProgLightStage1{
    TOP_MODULATEALPHA_ADDCOLOR, TA_TEXTURE, TA_CURRENT, TOP_DISABLE, TA_TEXTURE, TA_DIFFUSE, 1, ProgTex::Light};

const ProgCase kProgCases[] = {
    // The renderer's states.
    {"GroundWithLightMap", {kProgModulate, kProgLightStage1}, false, true, CMP_GREATEREQUAL, 207, true, ProgKept::Some},
    {"Preset0Keyed",
     {ProgStage0(TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, ProgTex::Keyed),
      kProgStageOff},
     true,
     true,
     CMP_GREATEREQUAL,
     160,
     false,
     ProgKept::Some},
    {"Preset1",
     {ProgStage0(TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, TOP_SELECTARG1, TA_TEXTURE, TA_CURRENT), kProgStageOff},
     false,
     true,
     CMP_GREATEREQUAL,
     1,
     false,
     ProgKept::Some},
    {"Preset3Add",
     {ProgStage0(TOP_ADD, TA_TEXTURE, TA_DIFFUSE, TOP_SELECTARG2, TA_TEXTURE, TA_DIFFUSE), kProgStageOff},
     false,
     false,
     CMP_ALWAYS,
     0,
     false,
     ProgKept::All},
    {"Preset4BlendTextureAlpha",
     {ProgStage0(TOP_BLENDTEXTUREALPHA, TA_TEXTURE, TA_DIFFUSE, TOP_SELECTARG2, TA_TEXTURE, TA_DIFFUSE), kProgStageOff},
     false,
     false,
     CMP_ALWAYS,
     0,
     true,
     ProgKept::All},
    {"Preset5",
     {kProgPresetStage0, ProgPresetStage1(TOP_MODULATE, TA_TEXTURE)},
     false,
     false,
     CMP_ALWAYS,
     0,
     false,
     ProgKept::All},
    {"Preset6Complement",
     {ProgStage0(TOP_MODULATE, kProgTexComp, TA_DIFFUSE, TOP_SELECTARG2, TA_TEXTURE, TA_DIFFUSE),
      ProgPresetStage1(TOP_MODULATE, kProgTexComp)},
     false,
     false,
     CMP_ALWAYS,
     0,
     false,
     ProgKept::All},
    {"Preset7AlphaReplicate",
     {ProgStage0(TOP_SELECTARG1, TA_TEXTURE, TA_DIFFUSE, TOP_SELECTARG1, TA_TEXTURE, TA_DIFFUSE),
      ProgPresetStage1(TOP_MODULATE, kProgTexRep)},
     false,
     false,
     CMP_ALWAYS,
     0,
     false,
     ProgKept::All},
    {"Preset9BlendTextureAlpha",
     {kProgPresetStage0, ProgPresetStage1(TOP_BLENDTEXTUREALPHA, TA_TEXTURE)},
     false,
     false,
     CMP_ALWAYS,
     0,
     false,
     ProgKept::All},
    {"Preset10BlendDiffuseAlpha",
     {kProgPresetStage0, ProgPresetStage1(TOP_BLENDDIFFUSEALPHA, TA_TEXTURE)},
     false,
     false,
     CMP_ALWAYS,
     0,
     false,
     ProgKept::All},
    {"Preset12AddComplement",
     {kProgPresetStage0, ProgPresetStage1(TOP_ADD, kProgTexComp)},
     false,
     false,
     CMP_ALWAYS,
     0,
     true,
     ProgKept::All},
    {"Preset14Modulate2x",
     {kProgPresetStage0, ProgPresetStage1(TOP_MODULATE2X, TA_TEXTURE)},
     false,
     false,
     CMP_ALWAYS,
     0,
     false,
     ProgKept::All},
    {"Preset15AddSigned",
     {kProgPresetStage0, ProgPresetStage1(TOP_ADDSIGNED, TA_TEXTURE)},
     false,
     false,
     CMP_ALWAYS,
     0,
     false,
     ProgKept::All},
    {"LightMapPass",
     {ProgStage0(TOP_SELECTARG1, TA_TEXTURE, TA_DIFFUSE, TOP_SELECTARG1, TA_TEXTURE, TA_DIFFUSE), kProgStageOff},
     false,
     true,
     CMP_GREATEREQUAL,
     1,
     true,
     ProgKept::Some},
    {"WindowsAndText", {kProgModulate, kProgStageOff}, false, false, CMP_GREATEREQUAL, 207, false, ProgKept::All},
    // Stages off and unbound.
    {"StageZeroOffIgnoresBoth",
     {ProgStage0(TOP_DISABLE, TA_TEXTURE, TA_DIFFUSE, TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, ProgTex::Keyed),
      ProgPresetStage1(TOP_ADD, TA_TEXTURE)},
     true,
     false,
     CMP_ALWAYS,
     0,
     false,
     ProgKept::All},
    {"UnboundTextureReadsWhite",
     {ProgStage0(TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, ProgTex::None),
      kProgStageOff},
     false,
     false,
     CMP_ALWAYS,
     0,
     false,
     ProgKept::All},
    {"StageOneKeyedDiscards",
     {kProgModulate, {TOP_MODULATE, TA_TEXTURE, TA_CURRENT, TOP_SELECTARG2, TA_TEXTURE, TA_CURRENT, 1, ProgTex::Keyed}},
     true,
     false,
     CMP_ALWAYS,
     0,
     false,
     ProgKept::Some},
    {"KeyedTextureUnreadStillDiscards",
     {ProgStage0(TOP_SELECTARG2, TA_TEXTURE, TA_DIFFUSE, TOP_SELECTARG2, TA_TEXTURE, TA_DIFFUSE, ProgTex::Keyed),
      kProgStageOff},
     true,
     false,
     CMP_ALWAYS,
     0,
     false,
     ProgKept::Some},
    {"KeyedTextureWithTheKeyOff",
     {ProgStage0(TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, ProgTex::Keyed),
      kProgStageOff},
     false,
     false,
     CMP_ALWAYS,
     0,
     false,
     ProgKept::All},
    {"OpaqueFormatHasFullAlpha",
     {ProgStage0(TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, ProgTex::Opaque),
      kProgStageOff},
     false,
     false,
     CMP_ALWAYS,
     0,
     false,
     ProgKept::All},
    {"StageOneOnFirstCoordinates",
     {kProgModulate, {TOP_MODULATE, TA_TEXTURE, TA_CURRENT, TOP_MODULATE, TA_TEXTURE, TA_CURRENT, 0, ProgTex::Light}},
     false,
     false,
     CMP_ALWAYS,
     0,
     false,
     ProgKept::All},
    // The alpha test's comparisons against a texture whose alpha runs through its range.
    {"AlphaNever", {kProgModulate, kProgStageOff}, false, true, CMP_NEVER, 128, false, ProgKept::None},
    {"AlphaLess", {kProgModulate, kProgStageOff}, false, true, CMP_LESS, 96, false, ProgKept::Some},
    {"AlphaEqual", {kProgModulate, kProgStageOff}, false, true, CMP_EQUAL, 96, false, ProgKept::Any},
    {"AlphaLessEqual", {kProgModulate, kProgStageOff}, false, true, CMP_LESSEQUAL, 96, false, ProgKept::Some},
    {"AlphaGreater", {kProgModulate, kProgStageOff}, false, true, CMP_GREATER, 96, false, ProgKept::Some},
    {"AlphaNotEqual", {kProgModulate, kProgStageOff}, false, true, CMP_NOTEQUAL, 96, false, ProgKept::Some},
    {"AlphaGreaterEqual", {kProgModulate, kProgStageOff}, false, true, CMP_GREATEREQUAL, 96, false, ProgKept::Some},
    {"AlphaAlways", {kProgModulate, kProgStageOff}, false, true, CMP_ALWAYS, 96, false, ProgKept::All},
    // The other operations and arguments.
    {"FactorAndSpecular",
     {ProgStage0(TOP_MODULATE4X, TA_TFACTOR, TA_SPECULAR, TOP_BLENDFACTORALPHA, TA_TEXTURE, TA_TFACTOR | TA_COMPLEMENT),
      {TOP_SUBTRACT, TA_CURRENT, TA_SPECULAR | TA_ALPHAREPLICATE, TOP_ADDSMOOTH, TA_TEXTURE, TA_CURRENT, 1,
       ProgTex::Light}},
     false,
     false,
     CMP_ALWAYS,
     0,
     true,
     ProgKept::All},
    {"SignedAndPremultiplied",
     {ProgStage0(TOP_ADDSIGNED2X, TA_TEXTURE, TA_DIFFUSE, TOP_BLENDTEXTUREALPHAPM, TA_TEXTURE, TA_DIFFUSE),
      {TOP_BLENDCURRENTALPHA, TA_TEXTURE, TA_CURRENT, TOP_MODULATE2X, TA_CURRENT, TA_TEXTURE, 1, ProgTex::Light}},
     false,
     false,
     CMP_ALWAYS,
     0,
     false,
     ProgKept::All},
    {"ModulateAndAddForms",
     {ProgStage0(TOP_MODULATECOLOR_ADDALPHA, TA_TEXTURE, TA_DIFFUSE, TOP_MODULATEINVALPHA_ADDCOLOR, TA_TEXTURE,
                 TA_DIFFUSE),
      {TOP_MODULATEINVCOLOR_ADDALPHA, TA_TEXTURE, TA_CURRENT, TOP_MODULATEINVCOLOR_ADDALPHA, TA_TEXTURE, TA_CURRENT, 1,
       ProgTex::Light}},
     false,
     true,
     CMP_GREATER,
     20,
     false,
     ProgKept::Any},
    // An alpha test that keeps alpha 1 and up, drawn blended: what it drops leaves the clear colour.
    {"BlendedAlphaTestFromOne",
     {kProgModulate, kProgStageOff},
     false,
     true,
     CMP_GREATEREQUAL,
     1,
     true,
     ProgKept::Any,
     true},
    {"BlendedAlphaTestAboveZero",
     {kProgModulate, kProgStageOff},
     false,
     true,
     CMP_GREATER,
     0,
     false,
     ProgKept::Any,
     true},
    {"BlendedAddAlphaTestFromOne",
     {ProgStage0(TOP_ADD, TA_TEXTURE, TA_DIFFUSE, TOP_BLENDDIFFUSEALPHA, TA_TEXTURE, TA_DIFFUSE), kProgStageOff},
     false,
     true,
     CMP_GREATEREQUAL,
     1,
     false,
     ProgKept::Any,
     true},
    {"UnknownOperationsSelectTheFirst",
     {ProgStage0(TOP_BUMPENVMAP, TA_DIFFUSE, TA_TEXTURE, 17, kProgTexComp, TA_DIFFUSE),
      {0, TA_TEXTURE | TA_COMPLEMENT | TA_ALPHAREPLICATE, TA_CURRENT, 26, 7, TA_CURRENT, 1, ProgTex::Light}},
     false,
     false,
     CMP_ALWAYS,
     0,
     false,
     ProgKept::All},
};

constexpr uint32_t kProgWidth = 64;
constexpr uint32_t kProgHeight = 48;
constexpr uint32_t kProgClear = 0x5A3C1E7Bu;  // a colour no case draws
constexpr RECT kProgQuad{4, 4, 60, 44};

class GlPrograms : public kestest::GlWindowTest, public testing::WithParamInterface<ProgCase> {
 protected:
  void SetUp() override {
    if (!OpenGlWindow("fragment programs", kProgWidth, kProgHeight) || !OpenDevice()) return;
    MakeTextures();
  }

  void TearDown() override {
    plat::gl::SetFragmentSource(nullptr);
    if (m_device) m_device->Close();
    m_textures.clear();
    GlWindowTest::TearDown();
  }

  // Textures whose channels all vary over them, so that each argument and modifier shows.
  void MakeTextures() {
    auto make = [](const PixelFormat& format, uint32_t size, auto argbAt) {
      auto t = std::make_unique<Surface>(size, size, format);
      for (uint32_t y = 0; y < size; ++y) {
        for (uint32_t x = 0; x < size; ++x) t->WritePixel(0, x, y, ArgbToPixel(format, argbAt(x, y)));
      }
      t->MarkDirty(0, {0, 0, static_cast<LONG>(size), static_cast<LONG>(size)});
      return t;
    };
    m_textures.push_back(nullptr);
    m_textures.push_back(make(kFormatA8R8G8B8, 16, [](uint32_t x, uint32_t y) {
      return (x * 16 + y) << 24 | (x * 17) << 16 | (y * 17) << 8 | ((x ^ y) * 17);
    }));
    // Magenta texels are the key; the format has no alpha.
    auto keyed = make(kFormatX8R8G8B8, 16, [](uint32_t x, uint32_t y) {
      return (x / 4 + y / 4) % 3 == 0 ? 0xFF00FFu : (y * 16) << 16 | (255 - x * 16) << 8 | 0x40;
    });
    keyed->SetColorKey(0xFF00FF, 0xFF00FF);
    m_textures.push_back(std::move(keyed));
    m_textures.push_back(make(kFormatR5G6B5, 16, [](uint32_t x, uint32_t y) {
      return 0xFF000000u | (255 - y * 16) << 16 | (x * 16) << 8 | 0x80;
    }));
    m_textures.push_back(make(kFormatA8R8G8B8, 8, [](uint32_t x, uint32_t y) {
      return (255 - x * 32) << 24 | (0x40 + y * 24) << 16 | 0x90 << 8 | (x * 32);
    }));
  }

  // The quad with the case's state; diffuse and specular colours (with the fog factor in the
  // specular alpha) differ at each corner and the two coordinate sets differ.
  void DrawCase(const ProgCase& c) {
    m_device->SetRenderState(RS_ZENABLE, 0);
    m_device->SetRenderState(RS_LIGHTING, 0);
    m_device->SetRenderState(RS_CULLMODE, CULL_NONE);
    m_device->SetRenderState(RS_ALPHABLENDENABLE, c.blended ? 1 : 0);
    m_device->SetRenderState(RS_SRCBLEND, BLEND_SRCALPHA);
    m_device->SetRenderState(RS_DESTBLEND, BLEND_INVSRCALPHA);
    m_device->SetRenderState(RS_COLORKEYENABLE, c.colorKey ? 1 : 0);
    m_device->SetRenderState(RS_ALPHATESTENABLE, c.alphaTest ? 1 : 0);
    m_device->SetRenderState(RS_ALPHAFUNC, c.alphaFunc);
    m_device->SetRenderState(RS_ALPHAREF, c.alphaRef);
    m_device->SetRenderState(RS_FOGENABLE, c.fog ? 1 : 0);
    m_device->SetRenderState(RS_FOGCOLOR, 0xFF3080E0);
    m_device->SetRenderState(RS_TEXTUREFACTOR, 0x9060C030);
    for (uint32_t s = 0; s < 2; ++s) {
      const ProgStage& st = c.stages[s];
      m_device->SetTextureStageState(s, TSS_COLOROP, st.colorOp);
      m_device->SetTextureStageState(s, TSS_COLORARG1, st.colorArg1);
      m_device->SetTextureStageState(s, TSS_COLORARG2, st.colorArg2);
      m_device->SetTextureStageState(s, TSS_ALPHAOP, st.alphaOp);
      m_device->SetTextureStageState(s, TSS_ALPHAARG1, st.alphaArg1);
      m_device->SetTextureStageState(s, TSS_ALPHAARG2, st.alphaArg2);
      m_device->SetTextureStageState(s, TSS_TEXCOORDINDEX, st.coordIndex);
      m_device->SetTexture(s, m_textures[static_cast<size_t>(st.texture)].get());
    }
    const RECT area{0, 0, static_cast<LONG>(kProgWidth), static_cast<LONG>(kProgHeight)};
    ASSERT_TRUE(m_device->BeginScene());
    m_device->Clear(area, CLEAR_TARGET, kProgClear, 1.0f, 0);
    const float l = kProgQuad.left, t = kProgQuad.top, r = kProgQuad.right, b = kProgQuad.bottom;
    const ScreenVertex2 v[4] = {{l, t, 0.5f, 1, 0xFF2040C0, 0x00FF8040, 0, 0, 1.5f, 0},
                                {r, t, 0.5f, 1, 0x80C08040, 0x80204080, 1, 0, 0, 0.25f},
                                {l, b, 0.5f, 1, 0x10FFFFFF, 0xFF80FF00, 0, 1, 1, 2},
                                {r, b, 0.5f, 1, 0xE0305070, 0x40FFFFFF, 1, 1, -0.5f, 1}};
    m_device->DrawPrimitive(PT_TRIANGLESTRIP, kFvfScreen2, v, 4);
    m_device->EndScene();
    m_device->SetTexture(0, nullptr);
    m_device->SetTexture(1, nullptr);
  }

  std::unique_ptr<Surface> DrawAndRead(const ProgCase& c) {
    DrawCase(c);
    auto frame = std::make_unique<Surface>(kProgWidth, kProgHeight, kFormatA8R8G8B8);
    EXPECT_TRUE(m_device->ReadRenderTarget(*frame));
    return frame;
  }

  std::vector<std::unique_ptr<Surface>> m_textures;  // indexed by ProgTex
};

uint32_t ProgChannelDistance(uint32_t a, uint32_t b) {
  uint32_t most = 0;
  for (uint32_t shift = 0; shift < 32; shift += 8) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    most = std::max<uint32_t>(most, static_cast<uint32_t>(d < 0 ? -d : d));
  }
  return most;
}

TEST_P(GlPrograms, DrawsAsTheFormerSingleProgram) {
  const ProgCase& c = GetParam();
  std::unique_ptr<Surface> generated = DrawAndRead(c);
  plat::gl::SetFragmentSource(UberFragmentText);
  std::unique_ptr<Surface> reference = DrawAndRead(c);
  plat::gl::SetFragmentSource(nullptr);
  ASSERT_FALSE(HasFailure());

  uint32_t differing = 0, kept = 0, dropped = 0, worst = 0;
  for (uint32_t y = 0; y < kProgHeight; ++y) {
    for (uint32_t x = 0; x < kProgWidth; ++x) {
      const uint32_t g = generated->ReadPixel(0, x, y), r = reference->ReadPixel(0, x, y);
      const uint32_t d = ProgChannelDistance(g, r);
      worst = std::max(worst, d);
      if (d > 1 && differing++ < 4)
        ADD_FAILURE() << "at " << x << ", " << y << ": " << std::hex << g << " against " << r;
      const bool inside = x >= static_cast<uint32_t>(kProgQuad.left) && x < static_cast<uint32_t>(kProgQuad.right) &&
                          y >= static_cast<uint32_t>(kProgQuad.top) && y < static_cast<uint32_t>(kProgQuad.bottom);
      if (!inside) {
        EXPECT_EQ(r, kProgClear) << "outside the quad at " << x << ", " << y;
      } else {
        (r == kProgClear ? dropped : kept) += 1;
      }
    }
  }
  EXPECT_EQ(differing, 0u) << "largest channel difference " << worst;
  switch (c.kept) {
    case ProgKept::All: EXPECT_EQ(dropped, 0u); break;
    case ProgKept::None: EXPECT_EQ(kept, 0u); break;
    case ProgKept::Some:
      EXPECT_GT(kept, 0u);
      EXPECT_GT(dropped, 0u);
      break;
    case ProgKept::Any: break;
  }
}

INSTANTIATE_TEST_SUITE_P(RendererAndEdgeStates, GlPrograms, testing::ValuesIn(kProgCases),
                         [](const testing::TestParamInfo<ProgCase>& info) { return std::string(info.param.name); });

// The device's state as the renderer's first one sets it: ground texture, light map in stage 1.
FragmentState ProgGroundState() {
  FragmentState s;
  s.stages[0] = {TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, TOP_MODULATE, TA_TEXTURE, TA_DIFFUSE, 0, 1, 1, 0};
  s.stages[1] = {TOP_MODULATEALPHA_ADDCOLOR, TA_TEXTURE, TA_CURRENT, TOP_DISABLE, TA_TEXTURE, TA_DIFFUSE, 1, 1, 1, 0};
  s.colorKey = 0;
  s.alphaTest = 1;
  s.alphaFunc = CMP_GREATEREQUAL;
  s.fog = 1;
  return s;
}

// Two states made alike by `setup` from the ground state, one of them then changed.
struct ProgKeyCase {
  const char* what;
  void (*setup)(FragmentState&);
  void (*change)(FragmentState&);
  bool sameProgram;
};

void ProgNoSetup(FragmentState&) {}

const ProgKeyCase kProgKeyCases[] = {
    // Changes the program does not see.
    {"the arguments of a disabled alpha operation", ProgNoSetup,
     [](FragmentState& s) { s.stages[1].alphaArg1 = TA_SPECULAR; }, true},
    {"the second argument of a first-argument selection",
     [](FragmentState& s) { s.stages[0].alphaOp = TOP_SELECTARG1; },
     [](FragmentState& s) { s.stages[0].alphaArg2 = TA_TFACTOR; }, true},
    {"an unknown operation for a first-argument selection",
     [](FragmentState& s) { s.stages[0].colorOp = TOP_SELECTARG1; },
     [](FragmentState& s) { s.stages[0].colorOp = TOP_BUMPENVMAP; }, true},
    {"a stage after a disabled one", [](FragmentState& s) { s.stages[0].colorOp = TOP_DISABLE; },
     [](FragmentState& s) {
       s.stages[1].colorOp = TOP_ADD;
       s.stages[1].bound = 0;
     },
     true},
    {"the key flag without a keyed texture", ProgNoSetup, [](FragmentState& s) { s.colorKey = 1; }, true},
    {"a keyed texture while the key is off", [](FragmentState& s) { s.stages[0].hasAlpha = 0; },
     [](FragmentState& s) { s.stages[0].hasColorKey = 1; }, true},
    {"the alpha function while the test is off", [](FragmentState& s) { s.alphaTest = 0; },
     [](FragmentState& s) { s.alphaFunc = CMP_LESS; }, true},
    {"the coordinate set of an unbound stage", [](FragmentState& s) { s.stages[1].bound = s.stages[1].hasAlpha = 0; },
     [](FragmentState& s) { s.stages[1].coordSet = 0; }, true},
    {"a texture no operation reads", [](FragmentState& s) { s.stages[1].colorArg1 = TA_DIFFUSE; },
     [](FragmentState& s) { s.stages[1].bound = 0; }, true},
    {"sources past the specular colour read it", [](FragmentState& s) { s.stages[1].colorArg1 = TA_SPECULAR; },
     [](FragmentState& s) { s.stages[1].colorArg1 = 9; }, true},
    {"an unseen alpha test while the test is off", [](FragmentState& s) { s.alphaTest = 0; },
     [](FragmentState& s) { s.alphaTestUnseen = 1; }, true},
    // Changes it must see.
    {"the fog", ProgNoSetup, [](FragmentState& s) { s.fog = 0; }, false},
    {"the alpha function", ProgNoSetup, [](FragmentState& s) { s.alphaFunc = CMP_GREATER; }, false},
    {"the coordinate set of a sampled stage", ProgNoSetup, [](FragmentState& s) { s.stages[1].coordSet = 0; }, false},
    {"a keyed texture while the key is on", [](FragmentState& s) { s.colorKey = 1; },
     [](FragmentState& s) {
       s.stages[0].hasAlpha = 0;
       s.stages[0].hasColorKey = 1;
     },
     false},
    {"a texture without alpha", ProgNoSetup, [](FragmentState& s) { s.stages[0].hasAlpha = 0; }, false},
    {"an argument modifier", ProgNoSetup, [](FragmentState& s) { s.stages[0].colorArg1 |= TA_COMPLEMENT; }, false},
    {"a stage turned off", ProgNoSetup, [](FragmentState& s) { s.stages[1].colorOp = TOP_DISABLE; }, false},
    {"an alpha test that drops only what changes nothing", ProgNoSetup, [](FragmentState& s) { s.alphaTestUnseen = 1; },
     false},
};

// What the programs of some states read and do.
TEST(GlProgramKeys, ProgramsLeaveOutWhatChangesNothing) {
  const auto text = [](void (*change)(FragmentState&)) {
    FragmentState s = ProgGroundState();
    s.stages[1].colorOp = TOP_DISABLE;
    change(s);
    return plat::gl::FragmentProgramText(plat::gl::CanonicalFragmentState(s));
  };
  const std::string ground = text(ProgNoSetup);
  EXPECT_NE(ground.find("discard"), std::string::npos);
  // A modulation of values within 0..1 is not clamped; a sum is.
  EXPECT_EQ(ground.find("clamp("), std::string::npos) << ground;
  EXPECT_NE(text([](FragmentState& s) { s.stages[0].colorOp = TOP_ADD; }).find("clamp("), std::string::npos);
  EXPECT_NE(text([](FragmentState& s) { s.stages[0].alphaOp = TOP_BLENDTEXTUREALPHAPM; }).find("clamp("),
            std::string::npos);
  const std::string unseen = text([](FragmentState& s) { s.alphaTestUnseen = 1; });
  EXPECT_EQ(unseen.find("discard"), std::string::npos) << unseen;
  EXPECT_EQ(unseen.find("uAlphaRef"), unseen.rfind("uAlphaRef")) << "only declared: " << unseen;
}

struct ProgUnseenCase {
  uint32_t func, ref;
  bool blended;
  uint32_t src, dest;
  bool depthWritten;
  bool unseen;
};

TEST(GlProgramKeys, AlphaTestIsUnseenOnlyWhereItsDropsChangeNothing) {
  const ProgUnseenCase cases[] = {
      {CMP_GREATEREQUAL, 1, true, BLEND_SRCALPHA, BLEND_INVSRCALPHA, false, true},
      {CMP_GREATEREQUAL, 0, true, BLEND_SRCALPHA, BLEND_ONE, false, true},
      {CMP_GREATER, 0, true, BLEND_SRCALPHA, BLEND_INVSRCALPHA, false, true},
      {CMP_NOTEQUAL, 0, true, BLEND_SRCALPHA, BLEND_ONE, false, true},
      // It drops alpha 2 and up, which shows.
      {CMP_GREATEREQUAL, 2, true, BLEND_SRCALPHA, BLEND_INVSRCALPHA, false, false},
      {CMP_GREATER, 1, true, BLEND_SRCALPHA, BLEND_INVSRCALPHA, false, false},
      {CMP_LESS, 1, true, BLEND_SRCALPHA, BLEND_INVSRCALPHA, false, false},
      // The dropped fragments would show: drawn opaque, by another factor, or writing depth.
      {CMP_GREATEREQUAL, 1, false, BLEND_SRCALPHA, BLEND_INVSRCALPHA, false, false},
      {CMP_GREATEREQUAL, 1, true, BLEND_ONE, BLEND_INVSRCALPHA, false, false},
      {CMP_GREATEREQUAL, 1, true, BLEND_SRCALPHA, BLEND_SRCCOLOR, false, false},
      {CMP_GREATEREQUAL, 1, true, BLEND_SRCALPHA, BLEND_INVSRCALPHA, true, false},
  };
  for (const ProgUnseenCase& c : cases) {
    EXPECT_EQ(plat::gl::AlphaTestUnseen(c.func, c.ref, c.blended, c.src, c.dest, c.depthWritten), c.unseen)
        << "func " << c.func << " ref " << c.ref << " blended " << c.blended << " " << c.src << "/" << c.dest
        << " depth " << c.depthWritten;
  }
}

TEST(GlProgramKeys, StatesThatDrawAlikeShareOneProgram) {
  for (const ProgKeyCase& c : kProgKeyCases) {
    FragmentState before = ProgGroundState();
    c.setup(before);
    FragmentState after = before;
    c.change(after);
    const FragmentState key = plat::gl::CanonicalFragmentState(before);
    const FragmentState changedKey = plat::gl::CanonicalFragmentState(after);
    EXPECT_EQ(changedKey == key, c.sameProgram) << c.what;
    EXPECT_EQ(plat::gl::FragmentProgramText(changedKey) == plat::gl::FragmentProgramText(key), c.sameProgram) << c.what;
    // A canonical form is its own, and alike states hash alike.
    EXPECT_TRUE(plat::gl::CanonicalFragmentState(changedKey) == changedKey) << c.what;
    if (c.sameProgram) {
      EXPECT_EQ(plat::gl::FragmentStateHash{}(changedKey), plat::gl::FragmentStateHash{}(key)) << c.what;
    }
  }
}

}  // namespace glprog
}  // namespace
