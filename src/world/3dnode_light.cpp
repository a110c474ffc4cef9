// Lighting a model node once: the sun over its face or vertex normals, then the coloured light of the
// ground under each vertex (which models show while the ground's light maps are off).
#include <algorithm>

#include "3dlib/texture.h"
#include "resources/modelmesh.h"
#include "world/3dnode.h"
#include "world/ground.h"
#include "world/modelinstance.h"

namespace {

// One corner's colour: alpha, and each channel of k (255, or 128 for a texture vertex with a colour)
// scaled by min(1, diffuse x d + ambient) of the normal against the light.
uint32_t ShadeCorner(const CVec3& normal, const CVec3& light, const float diffuse[3], const float ambient[3],
                     uint32_t texVertexColour, uint32_t alpha) {
  const float d = std::max(0.0f, Dot(Normalize(normal), light));
  const float k = texVertexColour == 0 ? 255.0f : 128.0f;
  uint32_t colour = alpha << 24;
  for (int i = 0; i < 3; ++i) {
    const float factor = std::min(1.0f, diffuse[i] * d + ambient[i]);
    colour |= (static_cast<uint32_t>(static_cast<int>(factor * k)) & 0xFF) << (16 - 8 * i);
  }
  return colour;
}

}  // namespace

void C3dNode::ComputeLighting(const CMatrix& parent, const CVec3& light, const float diffuse[3], const float ambient[3],
                              int32_t shadeType) {
  CMatrix world;
  world.Multiply(m_frameMatrix, parent);
  const uint32_t alpha = static_cast<uint32_t>(static_cast<int>(m_opacity * 255.0f)) & 0xFF;
  for (size_t f = 0; f < m_faces.size(); ++f) {
    const uint32_t i = m_faces[f];
    const CModelFace& face = m_mesh->m_faces[i];
    FaceData& data = m_faceData[f];
    for (int k = 0; k < 3; ++k) {
      const uint32_t texColour = m_mesh->m_texVertices[face.texVertex[k]].color;
      if (shadeType == 1) {
        data.colors[k] = ShadeCorner(world.Rotate(m_mesh->m_faceNormals[i]), light, diffuse, ambient, texColour, alpha);
      } else if (shadeType == 2) {
        data.colors[k] =
            ShadeCorner(world.Rotate(m_mesh->m_cornerNormals[3 * i + k]), light, diffuse, ambient, texColour, alpha);
      } else {
        // No shading, and any shade type the files do not define: white.
        data.colors[k] = alpha << 24 | 0x00FFFFFFu;
      }
    }
  }
  // Texture coordinates, scaled to the part of each run's texture that holds the image.
  for (size_t f = 0; f < m_faces.size(); ++f) {
    const CModelFace& face = m_mesh->m_faces[m_faces[f]];
    const CTexture* texture = TextureOf(face.texture);
    float su = 1.0f, sv = 1.0f;
    if (texture && texture->GetWidth() > 0 && texture->GetHeight() > 0) {
      su = static_cast<float>(texture->GetUsedWidth()) / static_cast<float>(texture->GetWidth());
      sv = static_cast<float>(texture->GetUsedHeight()) / static_cast<float>(texture->GetHeight());
    }
    for (int k = 0; k < 3; ++k) {
      const CTexVertex& t = m_mesh->m_texVertices[face.texVertex[k]];
      m_faceData[f].uv[k][0] = t.u * su;
      m_faceData[f].uv[k][1] = t.v * sv;
    }
  }
  ApplyGroundColour(world, m_instance ? m_instance->GetGround() : nullptr);
  for (auto& child : m_children) child->ComputeLighting(world, light, diffuse, ambient, shadeType);
}

void C3dNode::ApplyGroundColour(const CMatrix& world, const C3dGround15* ground) {
  for (size_t f = 0; f < m_faces.size(); ++f) {
    const CModelFace& face = m_mesh->m_faces[m_faces[f]];
    for (int k = 0; k < 3; ++k) {
      int32_t under[3] = {0, 0, 0};
      if (ground) {
        const CVec3 p = world.Transform(m_mesh->m_vertices[face.vertex[k]]);
        ground->GetCellColourAt(p.x, p.y, p.z, under);
      }
      const uint32_t lit = m_faceData[f].colors[k];
      for (int c = 0; c < 3; ++c) {
        const int32_t channel = static_cast<int32_t>((lit >> (16 - 8 * c)) & 0xFF);
        m_groundLit[f * 9 + static_cast<size_t>(k) * 3 + static_cast<size_t>(c)] = std::min(255, under[c] + channel);
      }
    }
  }
}
