#include "platform/gfx_gl_programs.h"

#include <algorithm>
#include <functional>

#include "platform/gfx_types.h"

namespace plat::gl {

namespace {
FragmentSource g_fragmentSource = nullptr;
}  // namespace

// The writer's helpers, in a namespace of their own so that a unity build meets no other file's names.
namespace fragtext {

// The argument values the device tells apart: the source in the low bits (what lies past the
// specular colour reads it too) and the two modifiers.
constexpr uint32_t kProgArgSourceMask = 15;
constexpr uint32_t kProgArgModifierMask = gfx::TA_COMPLEMENT | gfx::TA_ALPHAREPLICATE;

uint32_t ArgSource(uint32_t arg) { return arg & kProgArgSourceMask; }

bool IsKnownOp(uint32_t op) {
  return (op >= gfx::TOP_SELECTARG1 && op <= gfx::TOP_BLENDCURRENTALPHA) ||
         (op >= gfx::TOP_MODULATEALPHA_ADDCOLOR && op <= gfx::TOP_MODULATEINVCOLOR_ADDALPHA);
}

// Every other operation gives its first argument.
uint32_t CanonicalOp(uint32_t op) { return op == gfx::TOP_DISABLE || IsKnownOp(op) ? op : gfx::TOP_SELECTARG1; }

bool ReadsArg1(uint32_t op) { return op != gfx::TOP_SELECTARG2; }
bool ReadsArg2(uint32_t op) { return IsKnownOp(op) && op != gfx::TOP_SELECTARG1; }

uint32_t CanonicalArg(uint32_t arg) {
  return (arg & kProgArgModifierMask) | std::min<uint32_t>(ArgSource(arg), gfx::TA_SPECULAR);
}

// Whether an operation of the stage reads its texture: through an argument or the texture's alpha.
bool OpReadsTexture(uint32_t op, uint32_t arg1, uint32_t arg2) {
  if (op == gfx::TOP_BLENDTEXTUREALPHA || op == gfx::TOP_BLENDTEXTUREALPHAPM) return true;
  return (ReadsArg1(op) && ArgSource(arg1) == gfx::TA_TEXTURE) || (ReadsArg2(op) && ArgSource(arg2) == gfx::TA_TEXTURE);
}

bool StageReadsTexture(const StageProgramState& s) {
  return OpReadsTexture(s.colorOp, s.colorArg1, s.colorArg2) ||
         (s.alphaOp != gfx::TOP_DISABLE && OpReadsTexture(s.alphaOp, s.alphaArg1, s.alphaArg2));
}

// The texel is fetched when an operation reads it or when it may be a keyed one to drop.
bool StageFetches(const StageProgramState& s, bool colorKey) {
  return s.bound && (StageReadsTexture(s) || (s.hasColorKey && colorKey));
}

void CanonicalOperation(uint32_t& op, uint32_t& arg1, uint32_t& arg2) {
  op = CanonicalOp(op);
  if (op == gfx::TOP_DISABLE) {
    arg1 = arg2 = 0;
    return;
  }
  arg1 = ReadsArg1(op) ? CanonicalArg(arg1) : 0;
  arg2 = ReadsArg2(op) ? CanonicalArg(arg2) : 0;
}

StageProgramState CanonicalStage(const StageProgramState& in, bool colorKey) {
  StageProgramState s = in;
  CanonicalOperation(s.colorOp, s.colorArg1, s.colorArg2);
  CanonicalOperation(s.alphaOp, s.alphaArg1, s.alphaArg2);
  s.bound = s.bound ? 1 : 0;
  s.hasColorKey = s.bound && s.hasColorKey && colorKey ? 1 : 0;
  s.hasAlpha = s.bound && s.hasAlpha && !in.hasColorKey ? 1 : 0;
  if (!StageFetches(s, colorKey)) s.bound = s.hasAlpha = s.hasColorKey = 0;
  s.coordSet = s.bound && s.coordSet ? 1 : 0;
  return s;
}

// The expression of an argument's value.
std::string ArgText(uint32_t arg, int stage) {
  std::string v;
  switch (ArgSource(arg)) {
    case gfx::TA_DIFFUSE: v = "dif"; break;
    case gfx::TA_CURRENT: v = "cur"; break;
    case gfx::TA_TEXTURE: v = "tex" + std::to_string(stage); break;
    case gfx::TA_TFACTOR: v = "uFactor"; break;
    default: v = "spec"; break;
  }
  if (arg & gfx::TA_COMPLEMENT) v = "(vec4(1.0) - " + v + ")";
  if (arg & gfx::TA_ALPHAREPLICATE) v = "vec4(" + v + ".a)";
  return v;
}

// The expression an operation gives from its arguments a1 and a2.
std::string OpText(uint32_t op, const std::string& a1, const std::string& a2, const std::string& tex) {
  switch (op) {
    case gfx::TOP_SELECTARG2: return a2;
    case gfx::TOP_MODULATE: return a1 + " * " + a2;
    case gfx::TOP_MODULATE2X: return "2.0 * " + a1 + " * " + a2;
    case gfx::TOP_MODULATE4X: return "4.0 * " + a1 + " * " + a2;
    case gfx::TOP_ADD: return a1 + " + " + a2;
    case gfx::TOP_ADDSIGNED: return a1 + " + " + a2 + " - 0.5";
    case gfx::TOP_ADDSIGNED2X: return "2.0 * (" + a1 + " + " + a2 + " - 0.5)";
    case gfx::TOP_SUBTRACT: return a1 + " - " + a2;
    case gfx::TOP_ADDSMOOTH: return a1 + " + " + a2 + " - " + a1 + " * " + a2;
    case gfx::TOP_BLENDDIFFUSEALPHA: return "mix(" + a2 + ", " + a1 + ", dif.a)";
    case gfx::TOP_BLENDTEXTUREALPHA: return "mix(" + a2 + ", " + a1 + ", " + tex + ".a)";
    case gfx::TOP_BLENDFACTORALPHA: return "mix(" + a2 + ", " + a1 + ", uFactor.a)";
    case gfx::TOP_BLENDTEXTUREALPHAPM: return a1 + " + " + a2 + " * (1.0 - " + tex + ".a)";
    case gfx::TOP_BLENDCURRENTALPHA: return "mix(" + a2 + ", " + a1 + ", cur.a)";
    case gfx::TOP_MODULATEALPHA_ADDCOLOR: return "vec4(" + a1 + ".rgb + " + a1 + ".a * " + a2 + ".rgb, " + a1 + ".a)";
    case gfx::TOP_MODULATECOLOR_ADDALPHA: return "vec4(" + a1 + ".rgb * " + a2 + ".rgb + " + a1 + ".a, " + a1 + ".a)";
    case gfx::TOP_MODULATEINVALPHA_ADDCOLOR:
      return "vec4((1.0 - " + a1 + ".a) * " + a2 + ".rgb + " + a1 + ".rgb, " + a1 + ".a)";
    case gfx::TOP_MODULATEINVCOLOR_ADDALPHA:
      return "vec4((1.0 - " + a1 + ".rgb) * " + a2 + ".rgb + " + a1 + ".a, " + a1 + ".a)";
    default: return a1;
  }
}

// Declares the arguments an operation reads as s<stage><part>1 / 2 and gives the operation's value.
std::string OperationText(std::string& out, uint32_t op, uint32_t arg1, uint32_t arg2, int stage, char part) {
  const std::string prefix = "s" + std::to_string(stage) + part;
  std::string a1 = prefix + "1", a2 = prefix + "2";
  if (ReadsArg1(op)) out += "  vec4 " + a1 + " = " + ArgText(arg1, stage) + ";\n";
  if (ReadsArg2(op)) out += "  vec4 " + a2 + " = " + ArgText(arg2, stage) + ";\n";
  return "(" + OpText(op, a1, a2, "tex" + std::to_string(stage)) + ")";
}

// Whether an operation of arguments within 0..1 gives a value within 0..1 again, so that the clamp
// after it changes nothing.
bool KeepsRange(uint32_t op) {
  switch (op) {
    case gfx::TOP_SELECTARG1:
    case gfx::TOP_SELECTARG2:
    case gfx::TOP_MODULATE:
    case gfx::TOP_ADDSMOOTH:  // 1 - (1 - a1)(1 - a2)
    case gfx::TOP_BLENDDIFFUSEALPHA:
    case gfx::TOP_BLENDTEXTUREALPHA:
    case gfx::TOP_BLENDFACTORALPHA:
    case gfx::TOP_BLENDCURRENTALPHA: return true;
    default: return false;
  }
}

void AppendStage(std::string& out, const StageProgramState& s, int stage, bool colorKey) {
  const std::string tex = "tex" + std::to_string(stage);
  if (StageFetches(s, colorKey)) {
    out += "  vec4 " + tex + " = texture(uTex" + std::to_string(stage) + ", " + (s.coordSet ? "vUv1" : "vUv0") + ");\n";
    if (s.hasColorKey) {
      // Keyed formats carry the key as alpha 0 and have no alpha of their own.
      if (colorKey) out += "  if (" + tex + ".a < 0.5) discard;\n";
      out += "  " + tex + ".a = 1.0;\n";
    } else if (!s.hasAlpha) {
      out += "  " + tex + ".a = 1.0;\n";
    }
  } else {
    out += "  vec4 " + tex + " = vec4(1.0);\n";
  }
  const std::string color = OperationText(out, s.colorOp, s.colorArg1, s.colorArg2, stage, 'c');
  std::string alpha = "cur.a";
  if (s.alphaOp != gfx::TOP_DISABLE) alpha = OperationText(out, s.alphaOp, s.alphaArg1, s.alphaArg2, stage, 'a') + ".a";
  // Every value a stage reads lies within 0..1 (the clamp of the stage before keeps it there):
  // operations that cannot leave that range are not clamped.
  const bool inRange = KeepsRange(s.colorOp) && (s.alphaOp == gfx::TOP_DISABLE || KeepsRange(s.alphaOp));
  if (inRange) {
    out += "  cur = vec4(" + color + ".rgb, " + alpha + ");\n";
  } else {
    out += "  cur = clamp(vec4(" + color + ".rgb, " + alpha + "), 0.0, 1.0);\n";
  }
}

void AppendAlphaTest(std::string& out, uint32_t func) {
  const char* compare = nullptr;
  switch (func) {
    case gfx::CMP_NEVER: out += "  discard;\n"; return;
    case gfx::CMP_LESS: compare = "<"; break;
    case gfx::CMP_EQUAL: compare = "=="; break;
    case gfx::CMP_LESSEQUAL: compare = "<="; break;
    case gfx::CMP_GREATER: compare = ">"; break;
    case gfx::CMP_NOTEQUAL: compare = "!="; break;
    case gfx::CMP_GREATEREQUAL: compare = ">="; break;
    default: return;  // always passes
  }
  out += "  if (!(int(cur.a * 255.0 + 0.5) " + std::string(compare) + " uAlphaRef)) discard;\n";
}

}  // namespace fragtext

size_t FragmentStateHash::operator()(const FragmentState& state) const {
  size_t h = 0;
  auto mix = [&h](uint32_t v) { h = h * 1000003u ^ std::hash<uint32_t>{}(v); };
  for (const StageProgramState& s : state.stages) {
    for (uint32_t v : {s.colorOp, s.colorArg1, s.colorArg2, s.alphaOp, s.alphaArg1, s.alphaArg2, s.coordSet}) mix(v);
    mix(static_cast<uint32_t>(s.bound | s.hasAlpha << 1 | s.hasColorKey << 2));
  }
  mix(static_cast<uint32_t>(state.colorKey | state.alphaTest << 1 | state.fog << 2 | state.alphaTestUnseen << 3));
  mix(state.alphaFunc);
  return h;
}

FragmentState CanonicalFragmentState(const FragmentState& in) {
  FragmentState out;
  const bool colorKey = in.colorKey != 0;
  bool keyed = false;
  for (int s = 0; s < 2; ++s) {
    if (in.stages[s].colorOp == gfx::TOP_DISABLE) {
      out.stages[s].colorOp = gfx::TOP_DISABLE;
      break;  // the stages after a disabled one are not run
    }
    out.stages[s] = fragtext::CanonicalStage(in.stages[s], colorKey);
    keyed = keyed || out.stages[s].hasColorKey;
  }
  out.colorKey = keyed ? 1 : 0;
  const bool tested =
      in.alphaTest && !in.alphaTestUnseen && in.alphaFunc >= gfx::CMP_NEVER && in.alphaFunc < gfx::CMP_ALWAYS;
  out.alphaTest = tested ? 1 : 0;
  out.alphaFunc = tested ? in.alphaFunc : 0;
  out.fog = in.fog ? 1 : 0;
  return out;
}

bool AlphaTestUnseen(uint32_t alphaFunc, uint32_t alphaRef, bool blended, uint32_t srcBlend, uint32_t destBlend,
                     bool depthWritten) {
  // The test compares the alpha in steps of 255; these keep every step from 1 on.
  const bool keepsFromOne = (alphaFunc == gfx::CMP_GREATEREQUAL && alphaRef <= 1) ||
                            ((alphaFunc == gfx::CMP_GREATER || alphaFunc == gfx::CMP_NOTEQUAL) && alphaRef == 0);
  const bool byOwnAlpha =
      srcBlend == gfx::BLEND_SRCALPHA && (destBlend == gfx::BLEND_INVSRCALPHA || destBlend == gfx::BLEND_ONE);
  return keepsFromOne && blended && byOwnAlpha && !depthWritten;
}

std::string FragmentProgramText(const FragmentState& state) {
  std::string out = std::string(kFragmentProgramInterface) + R"(void main() {
  vec4 dif = vDiffuse;
  vec4 spec = vSpecular;
  vec4 cur = dif;
)";
  for (int s = 0; s < 2 && state.stages[s].colorOp != gfx::TOP_DISABLE; ++s) {
    fragtext::AppendStage(out, state.stages[s], s, state.colorKey != 0);
  }
  if (state.fog) out += "  cur.rgb = mix(uFogColor.rgb, cur.rgb, spec.a);\n";
  if (state.alphaTest) fragtext::AppendAlphaTest(out, state.alphaFunc);
  out += "  oColor = cur;\n}\n";
  return out;
}

void SetFragmentSource(FragmentSource source) { g_fragmentSource = source; }

FragmentSource CurrentFragmentSource() { return g_fragmentSource; }

}  // namespace plat::gl
