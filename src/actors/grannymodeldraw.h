#pragma once
// What the 3D model actors and their corpses share: the model taken from the cache
// with an instance of its own, one polygon batch and one vertex buffer per mesh (at most 30), the
// animation clock that runs at twice the time of plat::Clock, and the drawing of every mesh as
// projected, vertex-lit triangles.
//
// A model that cannot load (no runtime on Linux, a missing or broken file) leaves the holder
// without resource and without meshes: it samples and draws nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/math3d.h"
#include "resources/grannyruntime.h"

class C3dGrannyModelRes;
class CTexture;
struct OwnedBatch;

class CGrannyModelHolder {
 public:
  static constexpr int kMaxMeshes = 30;
  // The first 30 meshes of a model are drawn; further ones never are.

  CGrannyModelHolder();
  ~CGrannyModelHolder();
  CGrannyModelHolder(const CGrannyModelHolder&) = delete;
  CGrannyModelHolder& operator=(const CGrannyModelHolder&) = delete;

  // Takes the model of that name from the cache, instantiates it and makes the meshes' batches and
  // buffers (the old ones are freed); false, and nothing held, when the model cannot load.
  bool Load(const std::string& modelName);
  // Frees the instance, the batches and the buffers, and lets the resource go.
  void Free();

  C3dGrannyModelRes* GetRes() const { return m_res; }
  granny::ModelInstance* GetInstance() const { return m_instance; }
  int GetMeshCount() const { return static_cast<int>(m_meshes.size()); }
  // The batch a mesh was last drawn into (tests and tools); null for a mesh not held.
  const OwnedBatch* GetBatch(int mesh) const;

  // The sampling step: the clock advances by twice the seconds since the last sample, divided by
  // divisor (one that is not above 0 counts as 1); the model is posed at the clock.
  void Sample(float divisor = 1.0f);
  // Starts the time of the next sample now, with the clock at 0.
  void RestartClock();

  // One mesh as Draw hands it to the caller before it is drawn: its vertices (32 bytes each) and
  // their count, and its texture, which the caller may replace.
  struct MeshView {
    int index = 0;
    const granny::PNT332Vertex* vertices = nullptr;
    int vertexCount = 0;
    CTexture* texture = nullptr;
  };
  struct DrawParams {
    CMatrix model;
    CMatrix view;
    CVec3 light;  // unit vector the normals are lit by
    float shadeBase = 127.0f;
    float shadeRange = 128.0f;
    uint8_t alpha = 255;
    bool needsTexture = true;  // a mesh without a texture is skipped
    // Asked for every mesh with draw data before it is drawn; false skips the mesh.
    bool (*inspect)(void* context, MeshView& mesh) = nullptr;
    void* context = nullptr;
  };
  // Draws every held mesh with draw data; answers the meshes drawn.
  int Draw(const DrawParams& params);

  // The model matrix: a quarter turn about X for a name holding "90", else a half turn; the yaw of
  // (angle + 180) degrees about Y; then the translation.
  static CMatrix ModelMatrix(const std::string& modelName, float angle, const CVec3& position);

  float m_animClock = 0;
  uint32_t m_lastSampleTime = 0;
  uint32_t m_sampleTime = 0;
  uint32_t m_lastShade = 0;

 private:
  struct Mesh {
    std::unique_ptr<OwnedBatch> batch;
    std::vector<granny::PNT332Vertex> vertices;  // where the model deforms the mesh
  };
  C3dGrannyModelRes* m_res = nullptr;
  granny::ModelInstance* m_instance = nullptr;
  std::vector<Mesh> m_meshes;
};
