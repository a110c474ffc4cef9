#include "platform/gfx_gl_framerecord.h"

#include <SDL.h>

#include <cstring>
#include <vector>

namespace plat::gl {

namespace {
// One frame in this many is written: enough to choose from, few enough files.
constexpr uint64_t kRecordEvery = 64;

// The corner of the draw's vertex data, with both coordinate sets (the first twice when it has one).
gfx::ScreenVertex2 CornerAt(uint32_t fvf, const void* vertices, uint32_t at) {
  gfx::ScreenVertex2 v{};
  const uint8_t* from = static_cast<const uint8_t*>(vertices) + static_cast<size_t>(at) * gfx::VertexStride(fvf);
  std::memcpy(&v, from, gfx::VertexStride(fvf));
  if (fvf != gfx::kFvfScreen2) v.u2 = v.u1, v.v2 = v.v1;
  return v;
}
}  // namespace

std::unique_ptr<FrameRecorder> FrameRecorder::FromEnvironment() {
  const char* folder = SDL_getenv("KESTRUNE_GL_RECORD_FRAMES");
  if (!folder || !*folder) return nullptr;
  return std::make_unique<FrameRecorder>(folder);
}

void FrameRecorder::Clip(const RECT* rect) {
  if (!rect) return;
  if (!m_file && m_frame % kRecordEvery == 0) {
    m_file = std::fopen((m_folder + "/frame-" + std::to_string(m_frame) + ".tsv").c_str(), "w");
  }
  if (m_file) {
    std::fprintf(m_file, "rect\t%ld\t%ld\t%ld\t%ld\n", static_cast<long>(rect->left), static_cast<long>(rect->top),
                 static_cast<long>(rect->right), static_cast<long>(rect->bottom));
  }
}

void FrameRecorder::Clear(uint32_t flags, uint32_t color, float z) {
  if (m_file) std::fprintf(m_file, "clear\t%u\t%08x\t%g\n", flags, color, z);
}

void FrameRecorder::Draw(const RecordedDrawState& s, gfx::PrimitiveType type, uint32_t fvf, const void* vertices,
                         uint32_t vertexCount, const uint16_t* indices, uint32_t indexCount) {
  if (!m_file) return;
  const uint32_t count = indices ? indexCount : vertexCount;
  auto corner = [&](uint32_t k) { return indices ? indices[k] : k; };
  std::vector<uint32_t> list;
  if (type == gfx::PT_TRIANGLELIST) {
    for (uint32_t k = 0; k + 2 < count; k += 3) list.insert(list.end(), {corner(k), corner(k + 1), corner(k + 2)});
  } else if (type == gfx::PT_TRIANGLESTRIP) {
    // Each triangle of a strip in the winding the strip gives it.
    for (uint32_t k = 0; k + 2 < count; ++k) {
      if (k % 2 == 0) list.insert(list.end(), {corner(k), corner(k + 1), corner(k + 2)});
      else list.insert(list.end(), {corner(k + 1), corner(k), corner(k + 2)});
    }
  } else if (type == gfx::PT_TRIANGLEFAN) {
    for (uint32_t k = 1; k + 1 < count; ++k) list.insert(list.end(), {corner(0), corner(k), corner(k + 1)});
  }
  if (list.empty()) return;
  std::fprintf(m_file, "draw\t%u %u\t%u %u\t%u %u\t%u %08x\t%u", s.srcBlend, s.destBlend, s.depthFunc, s.depthWrite,
               s.alphaFunc, s.alphaRef, s.fog, s.fogColor, s.cull);
  for (int t = 0; t < 2; ++t) {
    std::fprintf(m_file, "%s%u %u %u %u %u", t ? " " : "\t", s.textureWidth[t], s.textureHeight[t], s.textureAlpha[t],
                 s.textureLevels[t], s.mipFilter[t]);
  }
  std::fprintf(m_file, " %u\t%zu", s.linear, list.size());
  for (uint32_t at : list) {
    const gfx::ScreenVertex2 v = CornerAt(fvf, vertices, at);
    const float u[2] = {v.u1, v.u2}, w[2] = {v.v1, v.v2};
    std::fprintf(m_file, "\t%.1f %.1f %.5f %.5f %.4f %.4f %.4f %.4f %08x %u", v.x, v.y, v.z, v.rhw, u[s.coordSet[0]],
                 w[s.coordSet[0]], u[s.coordSet[1]], w[s.coordSet[1]], v.diffuse, v.specular >> 24);
  }
  std::fputc('\n', m_file);
}

void FrameRecorder::Present() {
  EndFile();
  ++m_frame;
}

void FrameRecorder::EndFile() {
  if (m_file) std::fclose(m_file);
  m_file = nullptr;
}

}  // namespace plat::gl
