// Static models: counts and the face, texture and smoothing-group indices that the reader follows
// (to bake vertices, group faces and compute normals) must stay inside their tables. A model
// instance is then built, lit, animated, asked about its boxes and drawn in one recorded frame.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_frame.h"
#include "fuzz/fuzz_quiet.h"
#include "resources/modelres.h"
#include "world/modelinstance.h"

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
  CFrameRenderer* renderer = FuzzFrameRenderer();
  C3dModelInstance instance;
  instance.CopyCollisionBoxes(model.GetVolumeBoxes());
  instance.SetPosition(1, 0, 2);
  instance.SetRotation(10, 45, -5);
  instance.SetScale(-1, 1, 1);
  instance.m_animType = 2;
  instance.m_animSpeed = 3.0f;
  instance.Build(model);
  const float diffuse[3] = {1, 1, 1}, ambient[3] = {0.3f, 0.3f, 0.3f};
  instance.ApplyLights({0, 1, 0}, diffuse, ambient);
  instance.UpdateAnimation();
  CMatrix view = FuzzCameraView();
  instance.Render(view, true);
  instance.m_fade = 1;
  instance.Render(view, false);
  CVec3 point{1, -1, 2};
  sum = sum + static_cast<size_t>(instance.IsInBoxes(point));
  instance.PushOutOfBoxes(point);
  float height = 1000;
  instance.GetHeightOnBoxes({1, -50, 2}, height);
  FuzzDrawFrame(renderer);
  return 0;
}
