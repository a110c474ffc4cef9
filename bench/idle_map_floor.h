#pragma once
// The floor of the client's idle on the demo's map through OpenGL, the simplest plain way, without
// the game: each frame draws the recorded frame of the map (bench/data/idle_map_frame.tsv, read by
// idle_map_frame.h) on a window of the client's size: for each changed rectangle, under a scissor,
// every recorded draw that touches it, in order, as textured triangles with their blending (one draw
// call for each run of one texture and blending, the frame's corners uploaded once), straight into
// the window's back buffer; then it shows the changed rectangles the way the client's device does on
// a software rasteriser. A frame every 16 ms, as the client's world steps; the figure is this
// process's processor time (all its threads, the rasteriser's among them) over the wall time, as a
// share of one core. Drawn by bench_idle_map_gl_floor alone, and by bench_idle_map_process right
// after the client, on a display like the client's, as the floor of the client's figure.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "idle_map_frame.h"
#include "platform/gfx_gl_plain.h"
#include "platform/gfx_gl_program_cache.h"

namespace idlemapfloor {

constexpr auto kFloorFramePeriod = std::chrono::milliseconds(16);
constexpr int kFloorWarmFrames = 60;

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
uniform vec2 uScreen;
out vec2 vUv;
void main() {
  float w = 1.0 / aPos.w;
  gl_Position = vec4((aPos.x / uScreen.x * 2.0 - 1.0) * w, (1.0 - aPos.y / uScreen.y * 2.0) * w, 0.0, w);
  vUv = aUv;
}
)";

constexpr const char* kFloorFragmentShader = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = texture(uTex, vUv); }
)";

struct FloorVertex {
  float x, y, z, rhw, u, v;
};

// A run of triangles of one texture and blending, in one pass.
struct FloorRun {
  GLuint texture;
  idlemapframe::Blend blend;
  GLint first;
  GLsizei count;
};

class FloorScene {
 public:
  FloorScene(const plat::gl::Functions& gl, const idlemapframe::Frame& frame) : gl(gl), m_frame(frame) {}
  ~FloorScene() {
    for (const auto& [size, name] : m_textures) gl.glDeleteTextures(1, &name);
    if (m_buffer) gl.glDeleteBuffers(1, &m_buffer);
    if (m_vao) gl.glDeleteVertexArrays(1, &m_vao);
    if (m_program) gl.glDeleteProgram(m_program);
  }
  FloorScene(const FloorScene&) = delete;
  FloorScene& operator=(const FloorScene&) = delete;

  bool Make(std::string& why);
  // Draws the frame's changed rectangles into the back buffer.
  void Draw();

 private:
  GLuint Texture(uint16_t width, uint16_t height);

  const plat::gl::Functions& gl;
  const idlemapframe::Frame& m_frame;
  GLuint m_program = 0, m_vao = 0, m_buffer = 0;
  std::map<std::pair<uint16_t, uint16_t>, GLuint> m_textures;
  std::vector<FloorVertex> m_vertices;
  std::vector<std::vector<FloorRun>> m_passes;
};

// A round puff of the size: full in the middle, fading to nothing at the edge.
inline GLuint FloorScene::Texture(uint16_t width, uint16_t height) {
  const auto key = std::make_pair(std::max<uint16_t>(width, 1), std::max<uint16_t>(height, 1));
  if (auto found = m_textures.find(key); found != m_textures.end()) return found->second;
  std::vector<uint8_t> pixels(static_cast<size_t>(key.first) * key.second * 4);
  for (uint32_t y = 0; y < key.second; ++y) {
    for (uint32_t x = 0; x < key.first; ++x) {
      const float dx = (x + 0.5f) / key.first * 2 - 1, dy = (y + 0.5f) / key.second * 2 - 1;
      const float alpha = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
      uint8_t* p = &pixels[(static_cast<size_t>(y) * key.first + x) * 4];
      p[0] = static_cast<uint8_t>(160 + x % 64);
      p[1] = static_cast<uint8_t>(150 + y % 64);
      p[2] = 140;
      p[3] = static_cast<uint8_t>(alpha * 255);
    }
  }
  GLuint name = 0;
  gl.glGenTextures(1, &name);
  gl.glBindTexture(GL_TEXTURE_2D, name);
  gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, key.first, key.second, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  m_textures.emplace(key, name);
  return name;
}

inline bool FloorScene::Make(std::string& why) {
  m_program = plat::gl::LinkProgram(gl, kFloorVertexShader, kFloorFragmentShader);
  if (!m_program) {
    why = "the floor's program did not link";
    return false;
  }
  gl.glUseProgram(m_program);
  gl.glUniform1i(gl.glGetUniformLocation(m_program, "uTex"), 0);
  gl.glUniform2f(gl.glGetUniformLocation(m_program, "uScreen"), idlemapframe::kWidth, idlemapframe::kHeight);
  gl.glGenVertexArrays(1, &m_vao);
  gl.glBindVertexArray(m_vao);
  gl.glGenBuffers(1, &m_buffer);
  gl.glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
  gl.glEnableVertexAttribArray(0);
  gl.glEnableVertexAttribArray(1);
  gl.glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(FloorVertex), nullptr);
  gl.glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(FloorVertex),
                           reinterpret_cast<const void*>(offsetof(FloorVertex, u)));
  // Each pass: the draws whose corners' box touches its rectangle, in the frame's order, as
  // triangles gathered in runs.
  for (const idlemapframe::Rect& part : m_frame.changed) {
    std::vector<FloorRun>& runs = m_passes.emplace_back();
    for (const idlemapframe::Draw& draw : m_frame.draws) {
      float left = draw.corner[0].x, right = left, top = draw.corner[0].y, bottom = top;
      for (int c = 1; c < draw.corners; ++c) {
        left = std::min(left, draw.corner[c].x), right = std::max(right, draw.corner[c].x);
        top = std::min(top, draw.corner[c].y), bottom = std::max(bottom, draw.corner[c].y);
      }
      if (right < part.left || left >= part.right || bottom < part.top || top >= part.bottom) continue;
      const GLuint texture = Texture(draw.textureWidth, draw.textureHeight);
      if (runs.empty() || runs.back().texture != texture || runs.back().blend != draw.blend) {
        runs.push_back({texture, draw.blend, static_cast<GLint>(m_vertices.size()), 0});
      }
      static constexpr int kQuadTriangles[6] = {0, 1, 2, 2, 1, 3};
      const int count = draw.corners == 4 ? 6 : 3;
      for (int k = 0; k < count; ++k) {
        const idlemapframe::Corner& c = draw.corner[draw.corners == 4 ? kQuadTriangles[k] : k];
        m_vertices.push_back({c.x, c.y, 0, c.rhw, c.u, c.v});
      }
      runs.back().count += count;
    }
  }
  return true;
}

inline void FloorScene::Draw() {
  // The corners go to the rasteriser anew each frame, as a frame's moving puffs do.
  gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(FloorVertex)), m_vertices.data(),
                  GL_STREAM_DRAW);
  gl.glEnable(GL_SCISSOR_TEST);
  idlemapframe::Blend blend = idlemapframe::kOpaque;
  gl.glDisable(GL_BLEND);
  GLuint bound = 0;
  for (size_t p = 0; p < m_passes.size(); ++p) {
    const idlemapframe::Rect& part = m_frame.changed[p];
    gl.glScissor(part.left, idlemapframe::kHeight - part.bottom, part.right - part.left, part.bottom - part.top);
    for (const FloorRun& run : m_passes[p]) {
      if (run.blend != blend) {
        if (blend == idlemapframe::kOpaque) gl.glEnable(GL_BLEND);
        if (run.blend == idlemapframe::kOpaque) gl.glDisable(GL_BLEND);
        if (run.blend == idlemapframe::kAlpha) gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        if (run.blend == idlemapframe::kAdd) gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        blend = run.blend;
      }
      if (run.texture != bound) {
        gl.glBindTexture(GL_TEXTURE_2D, run.texture);
        bound = run.texture;
      }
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
    for (const idlemapframe::Rect& part : recorded.changed) {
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
