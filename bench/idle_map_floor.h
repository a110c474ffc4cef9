#pragma once
// The floor of the client's idle on the demo's map through OpenGL, the simplest plain way, without
// the game: each frame draws the recorded frame of the map (bench/data/idle_map_frame.tsv, read by
// idle_map_frame.h) on a window of the client's size with a depth buffer: for each changed
// rectangle, under a scissor, its recorded clears and draws in order, as triangles through one
// plain program (the diffuse colour times the textures, the fog mixed in by the corner's factor,
// the alpha test where the draw has one) with the draw's blending, depth test and write and
// culling (one draw call for each run of one state, the frame's corners uploaded once), straight
// into the window's back buffer; then it shows the changed rectangles the way the client's device
// does on a software rasteriser. It is the same work as the client's frame: the same triangles,
// fragments, depth tests, blends, alpha tests and fog the device's draws ask of the rasteriser,
// with none of the device's own ways (its program per state, its off-screen area and the copy
// out of it); only the textures' pictures differ (of the recorded sizes, levels, filtering and
// kind of alpha, a round puff where they have alpha). The rasteriser runs as many threads as the
// device gives it. A frame every 16 ms, as the client's world steps; the figure is this process's
// processor time (all its threads, the rasteriser's among them) over the wall time, as a share
// of one core. Drawn by bench_idle_map_gl_floor alone, and by bench_idle_map_process right after
// the client, on a display like the client's, as the floor of the client's figure.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "idle_map_frame.h"
#include "platform/gfx_gl_plain.h"
#include "platform/gfx_gl_program_cache.h"
#include "platform/gfx_types.h"

namespace idlemapfloor {

constexpr auto kFloorFramePeriod = std::chrono::milliseconds(16);
constexpr int kFloorWarmFrames = 60;
constexpr const char* kFloorRasteriserThreads = "4";

// The user and the system processor time of this process in milliseconds, from /proc.
inline std::pair<double, double> FloorProcessCpuMs() {
  std::ifstream file("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return {-1, -1};
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  // utime and stime are the 14th and 15th fields; the text after ')' starts at the 3rd.
  for (int i = 3; i < 14 && fields >> field; ++i) {
  }
  double user = -1, system = -1;
  fields >> user >> system;
  const double tick = 1000.0 / 100.0;  // /proc counts in USER_HZ, which Linux fixes at 100 a second
  return {user * tick, system * tick};
}

constexpr const char* kFloorVertexShader = R"(#version 330 core
layout(location = 0) in vec4 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aFog;
layout(location = 4) in vec2 aUv2;
uniform vec2 uScreen;
out vec2 vUv;
out vec2 vUv2;
out vec4 vColor;
out float vFog;
void main() {
  float w = 1.0 / aPos.w;
  gl_Position = vec4((aPos.x / uScreen.x * 2.0 - 1.0) * w, (1.0 - aPos.y / uScreen.y * 2.0) * w,
                     (aPos.z * 2.0 - 1.0) * w, w);
  vUv = aUv;
  vUv2 = aUv2;
  vColor = aColor;
  vFog = aFog;
}
)";

// The one program, with the second texture and the alpha test compiled in for the draws that have
// them.
constexpr const char* kFloorFragmentShader = R"(
in vec2 vUv;
in vec2 vUv2;
in vec4 vColor;
in float vFog;
uniform sampler2D uTex;
uniform sampler2D uTex2;
uniform vec4 uFogColor;
uniform int uAlphaRef;
out vec4 oColor;
void main() {
  vec4 c = vColor * texture(uTex, vUv);
#ifdef SECOND_TEXTURE
  c.rgb *= texture(uTex2, vUv2).rgb;
#endif
  c.rgb = mix(uFogColor.rgb, c.rgb, vFog);
#ifdef ALPHA_TEST
  if (int(c.a * 255.0 + 0.5) < uAlphaRef) discard;
#endif
  oColor = c;
}
)";

struct FloorVertex {
  float x, y, z, rhw, u, v;
  uint32_t diffuse;
  float fog;
  float u2, v2;
};

constexpr int kFloorTested = 1, kFloorSecondTexture = 2, kFloorPrograms = 4;

// What a run of draws is drawn with.
struct FloorState {
  GLuint texture = 0, texture2 = 0;  // 0: no second texture
  uint32_t srcBlend = 0, destBlend = 0, depthFunc = 0, depthWrite = 0, alphaFunc = 0, alphaRef = 0, fogColor = 0,
           cull = 0;
  bool operator==(const FloorState&) const = default;
};

// A run of triangles of one state, or a clear (count 0).
struct FloorRun {
  FloorState state;
  GLint first;
  GLsizei count;
  const idlemapframe::Draw* clear;
};

// The device's blend factors and comparisons (platform/gfx_types.h) in OpenGL's.
inline GLenum FloorBlend(uint32_t factor) {
  static constexpr GLenum kFactors[] = {GL_ZERO,
                                        GL_ZERO,
                                        GL_ONE,
                                        GL_SRC_COLOR,
                                        GL_ONE_MINUS_SRC_COLOR,
                                        GL_SRC_ALPHA,
                                        GL_ONE_MINUS_SRC_ALPHA,
                                        GL_DST_ALPHA,
                                        GL_ONE_MINUS_DST_ALPHA,
                                        GL_DST_COLOR,
                                        GL_ONE_MINUS_DST_COLOR,
                                        GL_SRC_ALPHA_SATURATE};
  return factor < std::size(kFactors) ? kFactors[factor] : GL_ONE;
}
inline GLenum FloorCompare(uint32_t func) {
  return func >= gfx::CMP_NEVER && func <= gfx::CMP_ALWAYS ? GL_NEVER + func - gfx::CMP_NEVER : GL_ALWAYS;
}

class FloorScene {
 public:
  FloorScene(const plat::gl::Functions& gl, const idlemapframe::Frame& frame) : gl(gl), m_frame(frame) {}
  ~FloorScene() {
    for (const auto& [size, name] : m_textures) gl.glDeleteTextures(1, &name);
    if (m_buffer) gl.glDeleteBuffers(1, &m_buffer);
    if (m_vao) gl.glDeleteVertexArrays(1, &m_vao);
    for (GLuint program : m_programs) {
      if (program) gl.glDeleteProgram(program);
    }
  }
  FloorScene(const FloorScene&) = delete;
  FloorScene& operator=(const FloorScene&) = delete;

  bool Make(std::string& why);
  // Draws the frame's changed rectangles into the back buffer.
  void Draw();

 private:
  // Width, height, alpha, mipmap levels, mipmap filter, linear filtering.
  using TextureKey = std::tuple<uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t>;
  GLuint Texture(const idlemapframe::Draw& draw, int stage);
  void Apply(const FloorState& state, const FloorState* was);

  const plat::gl::Functions& gl;
  const idlemapframe::Frame& m_frame;
  GLuint m_programs[kFloorPrograms] = {};  // by kFloorTested and kFloorSecondTexture
  GLint m_fogColor[kFloorPrograms] = {}, m_alphaRef[kFloorPrograms] = {};
  GLuint m_vao = 0, m_buffer = 0;
  std::map<TextureKey, GLuint> m_textures;
  std::vector<FloorVertex> m_vertices;
  std::vector<std::vector<FloorRun>> m_passes;
};

// A texture of the size, its alpha a round puff (full in the middle, fading to nothing at the edge)
// when it has alpha, else opaque, with the mipmap levels and filtering the draw samples it with;
// 1 x 1 white for draws of no texture.
inline GLuint FloorScene::Texture(const idlemapframe::Draw& draw, int stage) {
  const uint32_t width = draw.textureWidth[stage], height = draw.textureHeight[stage];
  const bool none = !width || !height;
  const TextureKey key{std::max<uint32_t>(width, 1),        std::max<uint32_t>(height, 1),
                       none ? 0 : draw.textureAlpha[stage], none ? 1 : std::max<uint32_t>(draw.textureLevels[stage], 1),
                       none ? 0 : draw.mipFilter[stage],    draw.linear};
  if (auto found = m_textures.find(key); found != m_textures.end()) return found->second;
  const auto [w0, h0, alpha, levels, mip, linear] = key;
  GLuint name = 0;
  gl.glGenTextures(1, &name);
  gl.glBindTexture(GL_TEXTURE_2D, name);
  uint32_t made = 0;
  for (uint32_t w = w0, h = h0; made < levels;
       ++made, w = std::max<uint32_t>(w / 2, 1), h = std::max<uint32_t>(h / 2, 1)) {
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4, 255);
    for (uint32_t y = 0; y < h && !none; ++y) {
      for (uint32_t x = 0; x < w; ++x) {
        const float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
        const float puff = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
        uint8_t* p = &pixels[(static_cast<size_t>(y) * w + x) * 4];
        p[0] = static_cast<uint8_t>(160 + x % 64);
        p[1] = static_cast<uint8_t>(150 + y % 64);
        p[2] = 140;
        p[3] = alpha ? static_cast<uint8_t>(puff * 255) : 255;
      }
    }
    gl.glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(made), GL_RGBA8, static_cast<GLsizei>(w), static_cast<GLsizei>(h),
                    0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (w == 1 && h == 1) break;
  }
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(made - (made == levels ? 1 : 0)));
  static constexpr GLint kMinFilters[2][3] = {{GL_NEAREST, GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST_MIPMAP_LINEAR},
                                              {GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR}};
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, kMinFilters[linear ? 1 : 0][std::min<uint32_t>(mip, 2)]);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  m_textures.emplace(key, name);
  return name;
}

inline bool FloorScene::Make(std::string& why) {
  for (int kind = 0; kind < kFloorPrograms; ++kind) {
    const std::string text = std::string("#version 330 core\n") + (kind & kFloorTested ? "#define ALPHA_TEST\n" : "") +
                             (kind & kFloorSecondTexture ? "#define SECOND_TEXTURE\n" : "") + kFloorFragmentShader;
    GLuint& program = m_programs[kind];
    program = plat::gl::LinkProgram(gl, kFloorVertexShader, text.c_str());
    if (!program) {
      why = "the floor's program did not link";
      return false;
    }
    gl.glUseProgram(program);
    gl.glUniform1i(gl.glGetUniformLocation(program, "uTex"), 0);
    gl.glUniform1i(gl.glGetUniformLocation(program, "uTex2"), 1);
    gl.glUniform2f(gl.glGetUniformLocation(program, "uScreen"), idlemapframe::kWidth, idlemapframe::kHeight);
    m_fogColor[kind] = gl.glGetUniformLocation(program, "uFogColor");
    m_alphaRef[kind] = gl.glGetUniformLocation(program, "uAlphaRef");
  }
  gl.glGenVertexArrays(1, &m_vao);
  gl.glBindVertexArray(m_vao);
  gl.glGenBuffers(1, &m_buffer);
  gl.glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
  for (GLuint a = 0; a < 5; ++a) gl.glEnableVertexAttribArray(a);
  auto at = [](size_t bytes) { return reinterpret_cast<const void*>(bytes); };
  gl.glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(FloorVertex), nullptr);
  gl.glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(FloorVertex), at(offsetof(FloorVertex, u)));
  gl.glVertexAttribPointer(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(FloorVertex),
                           at(offsetof(FloorVertex, diffuse)));
  gl.glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(FloorVertex), at(offsetof(FloorVertex, fog)));
  gl.glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, sizeof(FloorVertex), at(offsetof(FloorVertex, u2)));
  // Each pass: its clears and draws in the frame's order, the draws gathered in runs of one state.
  for (const idlemapframe::Pass& pass : m_frame.passes) {
    std::vector<FloorRun>& runs = m_passes.emplace_back();
    for (const idlemapframe::Draw& draw : pass.draws) {
      if (draw.clearFlags) {
        runs.push_back({{}, 0, 0, &draw});
        continue;
      }
      const bool second = draw.textureWidth[1] && draw.textureHeight[1];
      FloorState state{Texture(draw, 0), second ? Texture(draw, 1) : 0,
                       draw.srcBlend,    draw.destBlend,
                       draw.depthFunc,   draw.depthWrite,
                       draw.alphaFunc,   draw.alphaRef,
                       draw.fogColor,    draw.cull};
      if (runs.empty() || runs.back().clear || !(runs.back().state == state)) {
        runs.push_back({state, static_cast<GLint>(m_vertices.size()), 0, nullptr});
      }
      for (const idlemapframe::Corner& c : draw.corners) {
        m_vertices.push_back({c.x, c.y, c.z, c.rhw, c.u, c.v, c.diffuse, draw.fog ? c.fog / 255.0f : 1.0f, c.u2, c.v2});
      }
      runs.back().count += static_cast<GLsizei>(draw.corners.size());
    }
  }
  return true;
}

inline void FloorScene::Apply(const FloorState& s, const FloorState* was) {
  if (!was || s.srcBlend != was->srcBlend || s.destBlend != was->destBlend) {
    if (s.srcBlend || s.destBlend) {
      gl.glEnable(GL_BLEND);
      gl.glBlendFunc(FloorBlend(s.srcBlend), FloorBlend(s.destBlend));
    } else {
      gl.glDisable(GL_BLEND);
    }
  }
  if (!was || s.depthFunc != was->depthFunc) {
    if (s.depthFunc) {
      gl.glEnable(GL_DEPTH_TEST);
      gl.glDepthFunc(FloorCompare(s.depthFunc));
    } else {
      gl.glDisable(GL_DEPTH_TEST);
    }
  }
  if (!was || s.depthWrite != was->depthWrite) gl.glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
  if (!was || s.cull != was->cull) {
    // As the device: with the screen's y turned over, clockwise on the screen is the back.
    if (s.cull == gfx::CULL_CW || s.cull == gfx::CULL_CCW) {
      gl.glEnable(GL_CULL_FACE);
      gl.glCullFace(s.cull == gfx::CULL_CW ? GL_BACK : GL_FRONT);
    } else {
      gl.glDisable(GL_CULL_FACE);
    }
  }
  auto kindOf = [](const FloorState& state) {
    return (state.alphaFunc ? kFloorTested : 0) | (state.texture2 ? kFloorSecondTexture : 0);
  };
  const int kind = kindOf(s);
  const bool newProgram = !was || kind != kindOf(*was);
  if (newProgram) gl.glUseProgram(m_programs[kind]);
  if (newProgram || s.fogColor != was->fogColor || s.alphaRef != was->alphaRef) {
    gl.glUniform4f(m_fogColor[kind], ((s.fogColor >> 16) & 0xFF) / 255.0f, ((s.fogColor >> 8) & 0xFF) / 255.0f,
                   (s.fogColor & 0xFF) / 255.0f, 1.0f);
    // The test keeps alpha at or above the reference (one step more for "greater").
    gl.glUniform1i(m_alphaRef[kind], static_cast<GLint>(s.alphaRef + (s.alphaFunc == gfx::CMP_GREATER ? 1 : 0)));
  }
  if (s.texture2 && (!was || s.texture2 != was->texture2)) {
    gl.glActiveTexture(GL_TEXTURE1);
    gl.glBindTexture(GL_TEXTURE_2D, s.texture2);
    gl.glActiveTexture(GL_TEXTURE0);
  }
  if (!was || s.texture != was->texture) gl.glBindTexture(GL_TEXTURE_2D, s.texture);
}

inline void FloorScene::Draw() {
  // The corners go to the rasteriser anew each frame, as a frame's moving puffs do.
  gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(FloorVertex)), m_vertices.data(),
                  GL_STREAM_DRAW);
  gl.glEnable(GL_SCISSOR_TEST);
  gl.glFrontFace(GL_CCW);
  const FloorState* was = nullptr;
  for (size_t p = 0; p < m_passes.size(); ++p) {
    const idlemapframe::Rect& part = m_frame.passes[p].rect;
    gl.glScissor(part.left, idlemapframe::kHeight - part.bottom, part.right - part.left, part.bottom - part.top);
    for (const FloorRun& run : m_passes[p]) {
      if (const idlemapframe::Draw* clear = run.clear) {
        GLbitfield mask = 0;
        if (clear->clearFlags & gfx::CLEAR_TARGET) {
          const uint32_t c = clear->clearColor;
          gl.glClearColor(((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, (c & 0xFF) / 255.0f,
                          (c >> 24) / 255.0f);
          mask |= GL_COLOR_BUFFER_BIT;
        }
        if (clear->clearFlags & gfx::CLEAR_ZBUFFER) {
          gl.glDepthMask(GL_TRUE);
          gl.glClearDepth(clear->clearZ);
          mask |= GL_DEPTH_BUFFER_BIT;
          was = nullptr;  // the depth mask is set again
        }
        if (mask) gl.glClear(mask);
        continue;
      }
      Apply(run.state, was);
      was = &run.state;
      gl.glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
  }
  gl.glDisable(GL_SCISSOR_TEST);
}

// What one measure of the floor came to.
struct Figures {
  double percent = 0;  // user and system time over the wall time, of one core
  double userPercent = 0;
  double systemPercent = 0;
  double wallMs = 0;
  uint32_t fragments = 0;  // of one frame
};

// Draws the recorded frame from the file at its pace on a window of its own on the display that
// DISPLAY names, a second of frames first, then for the seconds measured; false with the reason.
inline bool Measure(const std::string& frameFile, int seconds, Figures& figures, std::string& why) {
  idlemapframe::Frame recorded;
  if (!idlemapframe::LoadFrame(frameFile, recorded, why)) return false;
  // The software rasteriser with as many threads as the client's device gives it.
  setenv("LP_NUM_THREADS", kFloorRasteriserThreads, 0);
  plat::gl::PlainWindow window;
  if (!window.Open(idlemapframe::kWidth, idlemapframe::kHeight, why)) {
    why = "no OpenGL window here: " + why;
    return false;
  }
  FloorScene scene(window.Gl(), recorded);
  if (!scene.Make(why)) return false;
  const plat::gl::Functions& gl = window.Gl();
  GLuint query = 0;
  gl.glGenQueries(1, &query);
  auto frame = [&] {
    scene.Draw();
    if (!window.CopiesParts()) {
      window.Swap();
      return;
    }
    for (const idlemapframe::Pass& pass : recorded.passes) {
      const idlemapframe::Rect& part = pass.rect;
      window.ShowPart(part.left, idlemapframe::kHeight - part.bottom, part.right - part.left, part.bottom - part.top);
    }
  };
  // The fragments of one frame, counted once outside the measure.
  gl.glBeginQuery(GL_SAMPLES_PASSED, query);
  frame();
  gl.glEndQuery(GL_SAMPLES_PASSED);
  gl.glGetQueryObjectuiv(query, GL_QUERY_RESULT, &figures.fragments);
  gl.glDeleteQueries(1, &query);
  auto next = std::chrono::steady_clock::now();
  for (int i = 0; i < kFloorWarmFrames; ++i, next += kFloorFramePeriod) {
    frame();
    std::this_thread::sleep_until(next + kFloorFramePeriod);
  }
  const auto [user0, system0] = FloorProcessCpuMs();
  const auto wall0 = std::chrono::steady_clock::now();
  const auto end = wall0 + std::chrono::seconds(seconds);
  next = wall0;
  while (next < end) {
    frame();
    next += kFloorFramePeriod;
    std::this_thread::sleep_until(next);
  }
  const auto [user1, system1] = FloorProcessCpuMs();
  figures.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall0).count();
  figures.userPercent = (user1 - user0) / figures.wallMs * 100;
  figures.systemPercent = (system1 - system0) / figures.wallMs * 100;
  figures.percent = figures.userPercent + figures.systemPercent;
  return true;
}

}  // namespace idlemapfloor
