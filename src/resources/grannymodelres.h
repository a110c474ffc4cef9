#pragma once
// Skeletal models (".gr2"): skinned models read and animated by the skeletal-model runtime, with
// their animations shared by all models of a kind through one animation library. The runtime does
// not exist on Linux (see grannyruntime.h), so these models never load there; every caller accepts
// the null that the cache then answers.
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "core/math3d.h"
#include "resources/grannyruntime.h"
#include "resources/res.h"

class CTexture;

// The place of the model on the screen: left, top, right, bottom and 1/z.
struct CGrannyScreenRect {
  float left = 0, top = 0, right = 0, bottom = 0, w = 0;
};

// Filled with the mesh named with "hair_pivot": its index and its transform (rows x, y, z, t).
struct CGrannyHairPivot {
  int32_t meshIndex = -1;
  float matrix[12] = {};
};

// A model instance with its world pose and the meshes prepared for drawing.
struct CGrannyMeshRecord {
  const granny::Mesh* mesh = nullptr;
  granny::MeshBinding* binding = nullptr;
  granny::MeshDeformer* deformer = nullptr;  // null for a rigid mesh
  std::vector<uint16_t> indices;
  std::vector<granny::PNT332Vertex> vertices;  // a rigid mesh's copy
  bool rigid = true;
  std::vector<int32_t> materialTextures;  // per material: the model's texture entry, or -1
};

struct CGrannyTextureEntry {
  std::string name;
  CTexture* texture = nullptr;  // null for a picture the reader cannot take
};

struct CGrannyModelRecord {
  granny::ModelInstance* instance = nullptr;
  granny::WorldPose* worldPose = nullptr;
  std::vector<CGrannyMeshRecord> meshes;
  // Frees through the runtime and empties the record.
  void Free();
};

// The animations of every model kind, process-wide: slot kind x 20 + index.
class CGrannyAnimLibrary {
 public:
  static constexpr int kKinds = 10;
  static constexpr int kAnimations = 5;
  static constexpr int kSlotStride = 20;

  ~CGrannyAnimLibrary();
  // Null outside kinds 0..9 and indices 0..4, and for a slot not loaded.
  const granny::Animation* GetSlot(int kind, int index) const;
  void SetSlot(int kind, int index, const granny::Animation* animation);
  // Grows to at least boneCount; returns the largest count seen.
  int NoteBoneCount(int boneCount);
  int GetMaxBoneCount() const { return m_maxBoneCount; }
  // Frees every file, pose and instance and empties the slots.
  void Clear();
  // True the first time a model name is noted as one the runtime cannot show.
  bool NoteUnavailableModel(const std::string& name);

  CGrannyModelRecord m_model;
  std::vector<granny::File*> m_files;
  granny::LocalPose* m_localPose = nullptr;
  int32_t m_deformedSize = 0;

 private:
  int32_t m_maxBoneCount = 0;
  const granny::Animation* m_slots[kKinds * kSlotStride] = {};
  std::mutex m_unavailableLock;  // models may load on background work
  std::set<std::string> m_unavailableModels;
};

CGrannyAnimLibrary* InstanceCGrannyAnimLibrary();

class C3dGrannyModelRes : public CRes {
 public:
  static constexpr float kDefaultRadius = 10.0f;
  static constexpr int kMaxTriangles = 10000;
  // Animation names by index: stand, move, attack, dead, damage.
  static const char* const kAnimationNames[CGrannyAnimLibrary::kAnimations];
  // The game data id whose job name names each kind's base model.
  static const int kKindGameIds[CGrannyAnimLibrary::kKinds];

  C3dGrannyModelRes() = default;
  ~C3dGrannyModelRes() override;
  CRes* Clone() const override { return new C3dGrannyModelRes(); }
  bool Load(const char* path) override;
  void Reset() override;

  // Loads an animation file into the library's slot (kind, index); false when it cannot.
  static bool LoadFile(const char* fileName, int kind, int index);
  // The kind written after the first '_' of a file name (up to four characters); -1 for a name
  // without '_' or a kind that reads negative.
  static int ReadKind(const char* fileName);
  // The file of an animation slot (index 0: the kind's base model); empty when there is none.
  static std::string MakeAnimationFileName(int kind, int index);

  granny::Control* PlayAnimation(int index, granny::ModelInstance* instance, granny::Control* control, int loopCount);
  static void FreeControl(granny::Control* control);
  granny::WorldPose* SampleAnimation(float clock, granny::ModelInstance* instance);
  int GetTriangleCount(int mesh) const;
  // The vertices a mesh's draw data holds (0 for a mesh the model lacks).
  int GetVertexCount(int mesh) const;
  const granny::PNT332Vertex* GetRigidMeshData(int mesh) const;
  // The vertices to draw a mesh with, its texture, indices, triangle count and transform; null for a
  // deformable mesh without a deformer or without the caller's output buffer.
  const void* GetMeshDrawData(int mesh, CTexture** texture, const uint16_t** indices, int* triangleCount,
                              float matrix[12], granny::WorldPose* pose);
  bool HasHairPivot();
  void RebindMeshes(const C3dGrannyModelRes& other);
  bool GetScreenRect(CGrannyScreenRect& rect, const CMatrix& a, const CMatrix& b, const CVec3& camera) const;

  int GetKind() const { return m_kind; }
  int GetMeshCount() const { return static_cast<int>(m_model.meshes.size()); }
  const std::vector<CGrannyTextureEntry>& GetTextures() const { return m_textures; }
  granny::ModelInstance* GetInstance() const { return m_model.instance; }
  // The file's first model, from which holders instantiate models of their own; null before a load.
  const granny::Model* GetModel() const { return m_modelData; }
  const std::string& GetFileName() const { return m_fileName; }
  int32_t GetDeformFlag() const { return m_deformFlag; }
  int32_t GetDeformedSize() const { return m_deformedSize; }

  // Set by the caller: where deformed vertices go, and the hair pivot record.
  void* m_outputVertices = nullptr;
  CGrannyHairPivot* m_hairPivot = nullptr;
  // Bounds of the screen rectangle; the actors may change them.
  CVec3 m_centerOffset;
  float m_radius1 = kDefaultRadius;
  float m_radius2 = kDefaultRadius;

 private:
  void MakeTextures(const granny::FileInfo& info);
  // Instantiates a model and prepares its meshes; rigid copies and material textures only when the
  // model's textures are given (a model to draw, not an animation file's).
  static void BuildMeshes(const granny::Model& model, const std::vector<CGrannyTextureEntry>* textures,
                          CGrannyModelRecord& record, int32_t& deformedSize, bool& anyDeformable);
  const CGrannyMeshRecord* FindMesh(int mesh) const;

  granny::File* m_file = nullptr;
  int32_t m_textureCount = 0;
  std::vector<CGrannyTextureEntry> m_textures;
  CGrannyModelRecord m_model;
  const granny::Skeleton* m_skeleton = nullptr;
  const granny::Model* m_modelData = nullptr;
  granny::LocalPose* m_localPose = nullptr;
  int32_t m_localPoseBones = 0;
  int32_t m_deformedSize = 0;
  int32_t m_deformFlag = 0;
  std::string m_fileName;
  float m_value1920 = 0;
  int32_t m_kind = -1;
  CGrannyAnimLibrary* m_library = nullptr;
};
