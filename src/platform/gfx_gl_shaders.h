#pragma once
// Platform-internal: the shaders of the OpenGL device that do not depend on its state: the vertex
// program every draw uses and the fragment program that copies surfaces onto the render area. The
// fragment programs of the fixed-function states are written per state (gfx_gl_programs.h).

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

// The present's copy of the render area's changed parts into the window's back buffer, drawn as
// quads whose corners are window pixels (y up): each pixel takes the render area's pixel at its
// own place, with no filtering and no offset to calibrate.
inline constexpr const char* kPresentVertexShader = R"(#version 330 core
layout(location = 0) in vec4 aPos;
uniform vec2 uScreen;
void main() {
  gl_Position = vec4(aPos.xy / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kPresentFragmentShader = R"(#version 330 core
uniform sampler2D uTex0;
out vec4 oColor;
void main() {
  oColor = texelFetch(uTex0, ivec2(gl_FragCoord.xy), 0);
}
)";

}  // namespace plat::gl
