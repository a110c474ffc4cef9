#pragma once
// Where the minimap's mark quads go: straight into the renderer's screen list, or into quads kept
// from one frame to the next and filed again as they are while what they were made from stands.
// The mark drawers fill a quad the same way whichever sink they are given.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "3dlib/renderer.h"
#include "platform/gfx_types.h"

class CTexture;

// A quad's texture and corners (their specular colour unused: the pool's own stays).
struct MinimapKeptQuad {
  CTexture* texture = nullptr;
  ScreenVertex quad[4];
};

// Quads filed for the screen pass, each once it is filled.
class MinimapScreenQuads {
 public:
  explicit MinimapScreenQuads(CFrameRenderer& renderer) : m_renderer(renderer) {}
  RenderPolyQuad* Take() { return m_renderer.AllocQuad(); }
  void Give(RenderPolyQuad* poly) { m_renderer.AddRenderQuad(poly, kRenderScreenQuad); }

 private:
  CFrameRenderer& m_renderer;
};

// Quads kept in order for later frames.
class MinimapKeptQuads {
 public:
  explicit MinimapKeptQuads(std::vector<MinimapKeptQuad>& quads) : m_quads(quads) {}
  MinimapKeptQuad* Take() { return &m_quads.emplace_back(); }
  void Give(MinimapKeptQuad*) {}

 private:
  std::vector<MinimapKeptQuad>& m_quads;
};

// Files kept quads for the screen pass as the marks they were made from would file them.
inline void FileMinimapKeptQuads(CFrameRenderer& renderer, const std::vector<MinimapKeptQuad>& quads) {
  MinimapScreenQuads out(renderer);
  for (const MinimapKeptQuad& kept : quads) {
    RenderPolyQuad* poly = out.Take();
    poly->texture = kept.texture;
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) {
      static_assert(offsetof(ScreenVertex, specular) == 20 && offsetof(ScreenVertex, u) == 24);
      std::memcpy(&poly->quad[k], &kept.quad[k], offsetof(ScreenVertex, specular));
      std::memcpy(&poly->quad[k].u, &kept.quad[k].u, sizeof(ScreenVertex) - offsetof(ScreenVertex, u));
    }
    out.Give(poly);
  }
}
