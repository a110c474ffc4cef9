// Static models: counts and the face, texture and smoothing-group indices that the reader follows
// (to bake vertices, group faces and compute normals) must stay inside their tables.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_quiet.h"
#include "resources/modelres.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  C3dModelRes model;
  if (!model.Parse(data, size)) return 0;
  volatile size_t sum = 0;
  for (const auto& node : model.GetNodes()) {
    const CModelMesh& mesh = *node->mesh;
    if (mesh.m_cornerNormals.size() != mesh.m_faces.size() * 3) __builtin_trap();
    for (const CModelFace& face : mesh.m_faces) {
      for (int c = 0; c < 3; ++c) {
        sum = sum + static_cast<size_t>(mesh.m_vertices[face.vertex[c]].x != 0);
        sum = sum + mesh.m_texVertices[face.texVertex[c]].color;
      }
      sum = sum + (node->GetTexture(face.texture) != nullptr);
    }
    // The tree has no loops: walking up always ends.
    size_t depth = 0;
    for (const CModelNode* up = node.get(); up; up = up->parent) {
      if (++depth > model.GetNodes().size()) __builtin_trap();
    }
  }
  return 0;
}
