#include "resources/modelparts.h"

#include "core/lebytes.h"
#include "resources/mapformat.h"
#include "resources/resourcetextures.h"

namespace modelparts {

bool ReadNodeHead(LEReader& in, const std::vector<std::string>& textureNames, std::string& name, std::string& parent,
                  std::vector<CTexture*>& textures) {
  int32_t count = 0;
  if (!mapformat::ReadName(in, mapformat::kShortName, name) || !mapformat::ReadName(in, mapformat::kShortName, parent) ||
      !in.I32(count) || !mapformat::Fits(in, count, 4)) {
    return false;
  }
  std::vector<const std::string*> names;
  for (int32_t i = 0; i < count; ++i) {
    int32_t index = -1;
    in.I32(index);
    if (index < 0 || static_cast<size_t>(index) >= textureNames.size()) return false;
    names.push_back(&textureNames[static_cast<size_t>(index)]);
  }
  for (const std::string* texture : names) {
    textures.push_back(ResourceTextures().LockTexture(texture->c_str(), 0));
  }
  return true;
}

void ReleaseTextures(std::vector<CTexture*>& textures) {
  for (CTexture* texture : textures) {
    ResourceTextures().ReleaseTexture(texture);
  }
  textures.clear();
}

bool ReadTexVertices(LEReader& in, int32_t count, bool withColor, std::vector<CTexVertex>& out) {
  const size_t size = withColor ? kTexVertexSize : kShortTexVertexSize;
  if (!mapformat::Fits(in, count, size)) return false;
  const uint8_t* p = in.Take(static_cast<size_t>(count) * size);
  out.reserve(out.size() + static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i, p += size) {
    CTexVertex t;
    if (withColor) {
      LoadLE32Words(&t, p, 3);
    } else {
      t.color = 0xFFFFFFFF;
      LoadLE32Words(&t.u, p, 2);
    }
    out.push_back(t);
  }
  return true;
}

bool ReadFaces(LEReader& in, bool withGroup, size_t vertexCount, size_t texVertexCount,
               std::vector<CModelFace>& out) {
  int32_t count = 0;
  const size_t size = withGroup ? kFaceSize : kShortFaceSize;
  if (!in.I32(count) || !mapformat::Fits(in, count, size)) return false;
  const uint8_t* p = in.Take(static_cast<size_t>(count) * size);
  out.resize(static_cast<size_t>(count));
  for (CModelFace& face : out) {
    for (int k = 0; k < 3; ++k) {
      face.vertex[k] = LoadLE16(p + 2 * k);
      face.texVertex[k] = LoadLE16(p + 6 + 2 * k);
      if (face.vertex[k] >= vertexCount || face.texVertex[k] >= texVertexCount) return false;
    }
    face.texture = LoadLE16(p + 12);
    face.reserved = LoadLE16(p + 14);
    face.twoSided = static_cast<int32_t>(LoadLE32(p + 16));
    face.smoothGroup = withGroup ? static_cast<int32_t>(LoadLE32(p + 20)) : 0;
    if (face.smoothGroup < 0 || face.smoothGroup >= CModelMesh::kSmoothingGroups) return false;
    p += size;
  }
  return true;
}

}  // namespace modelparts
