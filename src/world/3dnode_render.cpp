// Drawing a model node: every vertex projected once into the shared scratch, the faces that face
// the camera (or are two-sided) copied into one reserved block, one renderer batch per run of faces
// with one texture.
#include <algorithm>
#include <vector>

#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "3dlib/texture.h"
#include "core/config/startupstate.h"
#include "resources/modelmesh.h"
#include "world/3dnode.h"
#include "world/modelinstance.h"
#include "world/worldstate.h"

namespace {

constexpr uint32_t kNodeSeeThroughAlpha = 0x80;
constexpr int kAlphaFormat = 1;

std::vector<ScreenVertex>& Scratch() {
  static std::vector<ScreenVertex> scratch(C3dNode::kScratchVertices, ScreenVertex{0, 0, 0, 0, 0, 0xFF000000u, 0, 0});
  return scratch;
}

uint32_t Scaled(uint32_t alpha, float r, float g, float b, const float factor[3]) {
  const auto channel = [](float v, float f) { return static_cast<uint32_t>(static_cast<int>(v * f)) & 0xFF; };
  return alpha << 24 | channel(r, factor[0]) << 16 | channel(g, factor[1]) << 8 | channel(b, factor[2]);
}

float Red(uint32_t c) { return static_cast<float>((c >> 16) & 0xFF); }
float Green(uint32_t c) { return static_cast<float>((c >> 8) & 0xFF); }
float Blue(uint32_t c) { return static_cast<float>(c & 0xFF); }

// The face's three points all lie on the far side of one edge of the viewport.
bool OutsideViewport(const ScreenVertex* p[3], float width, float height) {
  const auto all = [&](auto test) { return test(*p[0]) && test(*p[1]) && test(*p[2]); };
  return all([&](const ScreenVertex& v) { return v.x >= width; }) ||
         all([](const ScreenVertex& v) { return v.x < 0; }) ||
         all([&](const ScreenVertex& v) { return v.y >= height; }) ||
         all([](const ScreenVertex& v) { return v.y < 0; });
}

bool InsideClipRect(const ScreenVertex* p[3], const CFrameRenderer& r) {
  for (int k = 0; k < 3; ++k) {
    if (!(p[k]->x > r.GetClipLeft() && p[k]->x < r.GetClipRight() && p[k]->y > r.GetClipTop() &&
          p[k]->y < r.GetClipBottom())) {
      return false;
    }
  }
  return true;
}

}  // namespace

size_t NodeScratchSize() { return Scratch().size(); }

void C3dNode::Render(const CMatrix& parent, bool mirror, bool clip) {
  CMatrix local;
  local.Multiply(m_frameMatrix, parent);
  if (m_mesh && !m_faces.empty()) RenderFaces(local, mirror, clip);
  m_seeThrough = 0;
  for (auto& child : m_children) child->Render(local, mirror, clip);
}

void C3dNode::RenderFaces(const CMatrix& local, bool mirror, bool clip) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!renderer) return;
  std::vector<ScreenVertex>& scratch = Scratch();
  // A mesh larger than the scratch grows it.
  if (scratch.size() < m_mesh->m_vertices.size()) scratch.resize(m_mesh->m_vertices.size(), scratch.front());
  for (size_t i = 0; i < m_mesh->m_vertices.size(); ++i)
    renderer->ProjectVertex(m_mesh->m_vertices[i], local, scratch[i]);
  ScreenVertex* out = renderer->AllocVertices(static_cast<int>(m_faces.size() * 3));
  const float width = static_cast<float>(renderer->GetWidth()), height = static_cast<float>(renderer->GetHeight());
  const uint32_t alpha = m_instance ? m_instance->m_alpha : 255u;
  const bool voodoo = StartupState.SetupSettings.isVoodoo != 0;
  const float* ambient = RenderOptions.SceneAmbientColor;
  const float* tint = RenderOptions.SceneTint;
  size_t written = 0;
  for (size_t start = 0; start < m_faces.size();) {
    const uint16_t textureIndex = m_mesh->m_faces[m_faces[start]].texture;
    size_t end = start;
    const size_t runStart = written;
    for (; end < m_faces.size() && m_mesh->m_faces[m_faces[end]].texture == textureIndex; ++end) {
      const CModelFace& face = m_mesh->m_faces[m_faces[end]];
      const ScreenVertex* p[3] = {&scratch[face.vertex[0]], &scratch[face.vertex[1]], &scratch[face.vertex[2]]};
      if (clip && (OutsideViewport(p, width, height) || (voodoo && !InsideClipRect(p, *renderer)))) continue;
      const float a = (p[1]->y - p[0]->y) * (p[2]->x - p[0]->x), b = (p[2]->y - p[0]->y) * (p[1]->x - p[0]->x);
      const bool facing = mirror ? a <= b : a > b;
      if (!facing && !face.twoSided) continue;
      const FaceData& data = m_faceData[end];
      for (int k = 0; k < 3; ++k) {
        ScreenVertex& v = out[written++];
        v = *p[k];
        v.specular = 0xFF000000u;
        v.u = data.uv[k][0];
        v.v = data.uv[k][1];
        const uint32_t lit = data.colors[k];
        const int32_t* ground = &m_groundLit[end * 9 + static_cast<size_t>(k) * 3];
        if (WorldState.PlayerBlinded) {
          v.diffuse = Scaled(alpha, Red(lit), Green(lit), Blue(lit), ambient);
        } else if (m_seeThrough) {
          v.diffuse = (lit & 0x00FFFFFFu) | kNodeSeeThroughAlpha << 24;
        } else if (RenderOptions.LightmapOption != 0) {
          v.diffuse = Scaled(alpha, Red(lit), Green(lit), Blue(lit), tint);
        } else {
          v.diffuse = Scaled(alpha, static_cast<float>(ground[0]), static_cast<float>(ground[1]),
                             static_cast<float>(ground[2]), tint);
        }
      }
    }
    if (written > runStart) {
      CTexture* texture = TextureOf(textureIndex);
      RenderPoly* batch = renderer->AllocRenderBatch();
      batch->vertices = out + runStart;
      batch->vertexCount = static_cast<int32_t>(written - runStart);
      batch->texture = texture;
      batch->primitiveType = gfx::PT_TRIANGLELIST;
      const bool opaque = alpha == 255 && !(texture && texture->GetFormat() == kAlphaFormat);
      renderer->AddRenderPoly(batch, opaque ? 0u : kRenderTranslucent);
    }
    start = end;
  }
}
