#pragma once
// Platform-internal: the shaders of the OpenGL device. One program reproduces the fixed-function
// pipeline the renderer drives (two texture stages with their colour and alpha operations, the
// colour key, vertex fog from the specular alpha, the alpha test); a second one copies surfaces
// onto the render area.

namespace plat::gl {

// Pre-transformed vertices: x, y in pixels with Direct3D's pixel centres (integer coordinates),
// z in 0..1, rhw = 1 / w. Giving w back to the rasteriser makes texturing perspective-correct.
// OpenGL's pixel centres lie half a pixel further on, but a shift of exactly a half puts the edges
// of every screen-aligned quad on pixel centres, where each OpenGL rasteriser settles ties its own
// way (with the window's y turned over, some take the bottom row and drop the top one, so abutting
// tiles of a window lose a row at each seam). A shift a sixteenth short of the half keeps each
// centre on one side of any edge, still on the coarsest subpixel grid, and gives Direct3D's
// coverage; the texel-offset calibration takes up the sixteenth in the texture coordinates.
inline constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec4 aPos;
layout(location = 1) in vec4 aDiffuse;
layout(location = 2) in vec4 aSpecular;
layout(location = 3) in vec2 aUv0;
layout(location = 4) in vec2 aUv1;
uniform vec2 uScreen;
out vec4 vDiffuse;
out vec4 vSpecular;
out vec2 vUv0;
out vec2 vUv1;
void main() {
  float w = aPos.w > 0.0 ? 1.0 / aPos.w : 1.0e8;
  vec2 ndc = vec2((aPos.x + 0.4375) / uScreen.x * 2.0 - 1.0, 1.0 - (aPos.y + 0.4375) / uScreen.y * 2.0);
  gl_Position = vec4(ndc * w, (aPos.z * 2.0 - 1.0) * w, w);
  vDiffuse = aDiffuse;
  vSpecular = aSpecular;
  vUv0 = aUv0;
  vUv1 = aUv1;
}
)";

inline constexpr const char* kFragmentShader = R"(#version 330 core
in vec4 vDiffuse;
in vec4 vSpecular;
in vec2 vUv0;
in vec2 vUv1;
uniform sampler2D uTex0;
uniform sampler2D uTex1;
uniform ivec4 uColorStage[2];  // operation, argument 1, argument 2, coordinate set
uniform ivec4 uAlphaStage[2];  // operation, argument 1, argument 2, unused
uniform ivec4 uTexInfo[2];     // bound, has alpha, has colour key, unused
uniform ivec4 uTests;          // colour key on, alpha test on, alpha function, alpha reference
uniform int uFog;
uniform vec4 uFogColor;
uniform vec4 uFactor;
out vec4 oColor;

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

inline constexpr const char* kCopyFragmentShader = R"(#version 330 core
in vec4 vDiffuse;
in vec4 vSpecular;
in vec2 vUv0;
in vec2 vUv1;
uniform sampler2D uTex0;
uniform int uKey;
out vec4 oColor;
void main() {
  vec4 t = texture(uTex0, vUv0);
  if (uKey != 0 && t.a < 0.5) discard;
  oColor = vec4(t.rgb, 1.0);
}
)";

}  // namespace plat::gl
