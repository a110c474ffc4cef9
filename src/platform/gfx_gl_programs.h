#pragma once
// Platform-internal: the fragment programs of the OpenGL device, one per fixed-function state.
//
// A program that reads the state from uniforms and branches on it costs a software rasteriser
// nearly every branch for every fragment (it shades many fragments side by side under one mask),
// so each state the renderer uses gets a program of its own: straight-line code with only the
// fetches and operations that state uses. What changes from draw to draw without changing the
// operations (the alpha reference, the fog colour, the texture factor, the screen size) stays in
// uniforms.
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat::gl {

// One texture stage as the device holds it (the renderer's operation and argument values).
struct StageProgramState {
  uint32_t colorOp = 0;
  uint32_t colorArg1 = 0;
  uint32_t colorArg2 = 0;
  uint32_t alphaOp = 0;
  uint32_t alphaArg1 = 0;
  uint32_t alphaArg2 = 0;
  uint32_t coordSet = 0;    // 0: the first texture coordinates, else the second
  uint8_t bound = 0;        // a texture is bound to the stage
  uint8_t hasAlpha = 0;     // its format has alpha of its own
  uint8_t hasColorKey = 0;  // its format has no alpha and carries the colour key as alpha 0
  bool operator==(const StageProgramState&) const = default;
};

// The state a fragment program is made for.
struct FragmentState {
  StageProgramState stages[2];
  uint8_t colorKey = 0;  // keyed texels are dropped
  uint8_t alphaTest = 0;
  uint32_t alphaFunc = 0;  // the comparison of the alpha test
  uint8_t fog = 0;         // vertex fog from the specular alpha
  // The alpha test drops only fragments that would leave the target as it was (AlphaTestUnseen):
  // the program leaves it out, and with it the discard that costs a software rasteriser its early
  // depth test.
  uint8_t alphaTestUnseen = 0;
  bool operator==(const FragmentState&) const = default;
};

// Whether an alpha test drops only fragments that change nothing: those of alpha below 1/255
// (what a test that keeps alpha 1 and up drops), blended by their own alpha over the target
// (source factor its alpha, destination factor one or one minus its alpha) with no depth written,
// move no channel by half a step of 255.
bool AlphaTestUnseen(uint32_t alphaFunc, uint32_t alphaRef, bool blended, uint32_t srcBlend, uint32_t destBlend,
                     bool depthWritten);

struct FragmentStateHash {
  size_t operator()(const FragmentState& state) const;
};

// The same state with everything the program ignores set to one value (what follows a disabled
// stage, arguments an operation does not read, a texture no argument samples), so that states
// that draw alike share one program.
FragmentState CanonicalFragmentState(const FragmentState& state);

// The GLSL fragment program of a state: inputs vDiffuse, vSpecular, vUv0, vUv1; uniforms uTex0,
// uTex1, uAlphaRef (0..255), uFogColor, uFactor; output oColor.
std::string FragmentProgramText(const FragmentState& state);
// The head every fragment program starts with: its version, inputs, uniforms and output.
inline constexpr const char* kFragmentProgramInterface = R"(#version 330 core
in vec4 vDiffuse;
in vec4 vSpecular;
in vec2 vUv0;
in vec2 vUv1;
uniform sampler2D uTex0;
uniform sampler2D uTex1;
uniform int uAlphaRef;
uniform vec4 uFogColor;
uniform vec4 uFactor;
out vec4 oColor;
)";

// A stand-in for FragmentProgramText that the device uses for the programs it links from then on
// (nullptr: the generated ones again), keyed by the state as set rather than its canonical form.
// Lets a test draw through another program of the same interface and compare the pictures.
using FragmentSource = std::string (*)(const FragmentState& state);
void SetFragmentSource(FragmentSource source);
FragmentSource CurrentFragmentSource();

}  // namespace plat::gl
