#pragma once
// The skeletal-model runtime as the client calls it: reading a model file, instantiating its model,
// binding and deforming meshes, copying texture images, and playing and sampling animations. Only
// the calls the skeletal-model reader makes are here.
//
// No runtime for this model format exists on Linux: the client's only backend reads no file, so
// every skeletal model fails to load and its callers go on without it. Tests install a fake.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace granny {

// Objects that belong to the runtime.
struct File;
struct ModelInstance;
struct WorldPose;
struct LocalPose;
struct MeshBinding;
struct MeshDeformer;
struct Control;
struct VertexType;
struct Material;

// What a file holds, as the runtime describes it.
struct Texture {
  std::string fromFileName;
  int32_t textureType = 0;  // kColorMapTexture for a plain picture
  int32_t imageCount = 1;
  int32_t width = 0;
  int32_t height = 0;
};
struct TriMaterialGroup {
  int32_t materialIndex = 0;
  int32_t triFirst = 0;
  int32_t triCount = 0;
};
struct Mesh {
  std::string name;
  std::vector<const Material*> materials;
};
struct Skeleton {
  std::string name;
  int32_t boneCount = 0;
};
struct Model {
  std::string name;
  const Skeleton* skeleton = nullptr;
  std::vector<const Mesh*> meshBindings;
};
struct Animation {
  std::string name;
  float duration = 0;
};
struct FileInfo {
  std::vector<const Texture*> textures;
  std::vector<const Skeleton*> skeletons;
  std::vector<const Model*> models;
  std::vector<const Animation*> animations;
};

constexpr int32_t kColorMapTexture = 0;
// The material map that holds a mesh's picture.
constexpr int32_t kDiffuseColorMap = 2;
// The deformer kind the reader asks for.
constexpr int32_t kDeformPositionNormal = 2;
// Pixel layout of copied images: bytes red, green, blue, alpha.
constexpr int32_t kRGBA8888PixelFormat = 1;

// The vertex layout the reader copies and deforms into: position, normal, texture coordinates.
struct PNT332Vertex {
  float position[3];
  float normal[3];
  float uv[2];
};
static_assert(sizeof(PNT332Vertex) == 32);

// Every call answers "nothing" (null, 0, false) unless a runtime overrides it.
class IRuntime {
 public:
  virtual ~IRuntime() = default;

  virtual bool VersionsMatch(int major, int minor, int customization, int build);
  virtual File* ReadEntireFileFromMemory(size_t size, const void* bytes);
  virtual const FileInfo* GetFileInfo(File* file);
  virtual void FreeFileSection(File* file, int section);
  virtual void FreeFile(File* file);

  virtual ModelInstance* InstantiateModel(const Model* model);
  virtual void FreeModelInstance(ModelInstance* instance);
  virtual const Skeleton* GetSourceSkeleton(ModelInstance* instance);
  virtual WorldPose* NewWorldPose(int boneCount);
  virtual void FreeWorldPose(WorldPose* pose);
  virtual LocalPose* NewLocalPose(int boneCount);
  virtual void FreeLocalPose(LocalPose* pose);

  virtual MeshBinding* NewMeshBinding(const Mesh* mesh, const Skeleton* from, const Skeleton* to);
  virtual void FreeMeshBinding(MeshBinding* binding);
  virtual const int32_t* GetMeshBindingToBoneIndices(MeshBinding* binding);
  virtual int GetMeshIndexCount(const Mesh* mesh);
  virtual void CopyMeshIndices(const Mesh* mesh, int bytesPerIndex, void* dest);
  virtual int GetMeshVertexCount(const Mesh* mesh);
  virtual const VertexType* GetMeshVertexType(const Mesh* mesh);
  virtual void CopyMeshVertices(const Mesh* mesh, const VertexType* type, void* dest);
  virtual const void* GetMeshVertices(const Mesh* mesh);
  virtual const std::vector<TriMaterialGroup>* GetMeshTriangleGroups(const Mesh* mesh);
  virtual bool MeshIsRigid(const Mesh* mesh);
  virtual MeshDeformer* NewMeshDeformer(const VertexType* from, const VertexType* to, int kind);
  virtual void FreeMeshDeformer(MeshDeformer* deformer);
  virtual void DeformVertices(MeshDeformer* deformer, const int32_t* boneIndices, const float* composites,
                              int vertexCount, const void* source, void* dest);
  // The layout of PNT332Vertex.
  virtual const VertexType* PNT332VertexType();

  virtual const Texture* GetMaterialTextureByType(const Material* material, int type);
  virtual bool TextureHasAlpha(const Texture* texture);
  virtual bool CopyTextureImage(const Texture* texture, int image, int mip, int pixelFormat, int width, int height,
                                int stride, void* pixels);

  virtual Control* PlayControlledAnimation(float startTime, const Animation* animation, ModelInstance* instance);
  virtual void SetControlLoopCount(Control* control, int loopCount);
  virtual void SetControlActive(Control* control, bool active);
  virtual void FreeControl(Control* control);
  virtual void SetModelClock(ModelInstance* instance, float clock);
  virtual void SampleModelAnimations(ModelInstance* instance, int firstBone, int boneCount, LocalPose* pose);
  virtual void BuildWorldPose(const Skeleton* skeleton, int firstBone, int boneCount, LocalPose* local,
                              const float* offset, WorldPose* world);
  virtual void FreeCompletedModelControls(ModelInstance* instance);
  // Seconds left until a control's animation ends: 0 or less once it has ended (and for none).
  virtual float GetControlDurationLeft(Control* control);
  // Sixteen floats per bone, row by row.
  virtual const float* GetWorldPoseComposite4x4Array(WorldPose* pose);
  virtual const float* GetWorldPoseComposite4x4(WorldPose* pose, int bone);
};

// The runtime in use: the unavailable one unless a test installed another (null restores it).
IRuntime& Runtime();
void SetRuntime(IRuntime* runtime);
// False while the unavailable runtime is the one in use: no model file can load.
bool RuntimeAvailable();

}  // namespace granny
