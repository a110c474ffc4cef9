#include "resources/grannymodelres.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

#include "core/file/file.h"
#include "core/hooks/gamehooks.h"
#include "core/shell/errorbox.h"
#include "core/syslib/singleton.h"
#include "platform/log.h"
#include "platform/wintypes.h"
#include "resources/resourcetextures.h"

using granny::Runtime;

namespace {

// Sections of a read file that the loaded model no longer needs.
constexpr int kFreedSections[] = {1, 2, 4, 5};

bool VersionsMatch() { return Runtime().VersionsMatch(2, 1, 0, 5); }

// The whole file handed to the runtime; null when it cannot be opened or read.
granny::File* ReadGrannyFile(const char* name, bool& found) {
  CFile file;
  found = file.Open(name, 0);
  if (!found) return nullptr;
  return Runtime().ReadEntireFileFromMemory(file.GetSize(), file.GetBuffer());
}

void FreeSections(granny::File* file) {
  for (int section : kFreedSections) Runtime().FreeFileSection(file, section);
}

// A float converted to an unsigned screen position: negative values wrap to very large ones.
uint32_t ToScreenUnsigned(float v) {
  if (!(v > -2147483648.0f && v < 4294967296.0f)) return 0x80000000u;
  return static_cast<uint32_t>(static_cast<int64_t>(v));
}

// One line on standard error per model name that cannot be shown.
void NoteUnavailable(const char* path) {
  const std::string name = path ? path : "";
  CGrannyAnimLibrary* library = InstanceCGrannyAnimLibrary();
  if (library && !library->NoteUnavailableModel(name)) return;
  plat::LogWarning("skeletal model %s is not shown: its runtime does not exist on Linux", name.c_str());
}

}  // namespace

const char* const C3dGrannyModelRes::kAnimationNames[CGrannyAnimLibrary::kAnimations] = {"stand", "move", "attack",
                                                                                         "dead", "damage"};
const int C3dGrannyModelRes::kKindGameIds[CGrannyAnimLibrary::kKinds] = {1288, 722,  1324, 1000, 1000,
                                                                         1000, 1000, 1286, 1285, 1287};

void CGrannyModelRecord::Free() {
  granny::IRuntime& runtime = Runtime();
  for (CGrannyMeshRecord& mesh : meshes) {
    runtime.FreeMeshBinding(mesh.binding);
    if (mesh.deformer) runtime.FreeMeshDeformer(mesh.deformer);
  }
  meshes.clear();
  if (worldPose) runtime.FreeWorldPose(worldPose);
  if (instance) runtime.FreeModelInstance(instance);
  worldPose = nullptr;
  instance = nullptr;
}

CGrannyAnimLibrary::~CGrannyAnimLibrary() { Clear(); }

bool CGrannyAnimLibrary::NoteUnavailableModel(const std::string& name) {
  std::lock_guard<std::mutex> guard(m_unavailableLock);
  return m_unavailableModels.insert(name).second;
}

const granny::Animation* CGrannyAnimLibrary::GetSlot(int kind, int index) const {
  if (kind < 0 || kind >= kKinds || index < 0 || index >= kAnimations) return nullptr;
  return m_slots[kind * kSlotStride + index];
}

void CGrannyAnimLibrary::SetSlot(int kind, int index, const granny::Animation* animation) {
  if (kind < 0 || kind >= kKinds || index < 0 || index >= kAnimations) return;
  m_slots[kind * kSlotStride + index] = animation;
}

int CGrannyAnimLibrary::NoteBoneCount(int boneCount) {
  m_maxBoneCount = std::max(m_maxBoneCount, boneCount);
  return m_maxBoneCount;
}

void CGrannyAnimLibrary::Clear() {
  m_model.Free();
  if (m_localPose) Runtime().FreeLocalPose(m_localPose);
  m_localPose = nullptr;
  for (granny::File* file : m_files) Runtime().FreeFile(file);
  m_files.clear();
  std::fill(std::begin(m_slots), std::end(m_slots), nullptr);
  m_maxBoneCount = 0;
  m_deformedSize = 0;
}

CGrannyAnimLibrary* InstanceCGrannyAnimLibrary() { return CSingleton<CGrannyAnimLibrary>::GetInstance(); }

C3dGrannyModelRes::~C3dGrannyModelRes() { Reset(); }

int C3dGrannyModelRes::ReadKind(const char* fileName) {
  const char* underscore = fileName ? std::strchr(fileName, '_') : nullptr;
  if (!underscore) return -1;
  char digits[5] = {};
  for (int i = 0; i < 4 && underscore[1 + i] && underscore[1 + i] != '.'; ++i) digits[i] = underscore[1 + i];
  // A kind that reads negative would address slots before the library's table.
  const int kind = std::atoi(digits);
  return kind < 0 ? -1 : kind;
}

std::string C3dGrannyModelRes::MakeAnimationFileName(int kind, int index) {
  if (kind < 0 || kind >= CGrannyAnimLibrary::kKinds || index < 0 || index >= CGrannyAnimLibrary::kAnimations) {
    return std::string();
  }
  if (index == 0) {
    const std::string model = Hooks().jobName(kKindGameIds[kind]);
    return model.empty() ? std::string() : "model\\3dmob\\" + model;
  }
  return "model\\3dmob_bone\\" + std::to_string(kind) + "_" + kAnimationNames[index] + ".gr2";
}

void C3dGrannyModelRes::MakeTextures(const granny::FileInfo& info) {
  granny::IRuntime& runtime = Runtime();
  m_textureCount = static_cast<int32_t>(info.textures.size());
  for (const granny::Texture* source : info.textures) {
    CGrannyTextureEntry entry;
    entry.name = source->fromFileName;
    if (source->imageCount != 1 || source->textureType != granny::kColorMapTexture) {
      ShowErrorBox("This sample only works with single-image : ColorMapTextureType textures", MB_OK);
      m_textures.push_back(entry);
      continue;
    }
    const bool alpha = runtime.TextureHasAlpha(source);
    const int width = std::max(source->width, 0), height = std::max(source->height, 0);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    runtime.CopyTextureImage(source, 0, 0, granny::kRGBA8888PixelFormat, width, height, width * 4, pixels.data());
    for (uint32_t& p : pixels) {
      // Bytes red, green, blue, alpha become the 0xAARRGGBB of the client: swap red and blue.
      p = SwapRedBlue(p);
      if (!alpha) p |= 0xFF000000u;
    }
    entry.texture = ResourceTextures().MakeTexture(width, height, pixels.data(), alpha);
    m_textures.push_back(entry);
  }
}

void C3dGrannyModelRes::BuildMeshes(const granny::Model& model, const std::vector<CGrannyTextureEntry>* textures,
                                    CGrannyModelRecord& record, int32_t& deformedSize, bool& anyDeformable) {
  granny::IRuntime& runtime = Runtime();
  record.instance = runtime.InstantiateModel(&model);
  const int bones = model.skeleton ? model.skeleton->boneCount : 0;
  InstanceCGrannyAnimLibrary()->NoteBoneCount(bones);
  record.worldPose = runtime.NewWorldPose(bones);
  const granny::Skeleton* skeleton = runtime.GetSourceSkeleton(record.instance);
  for (const granny::Mesh* mesh : model.meshBindings) {
    CGrannyMeshRecord r;
    r.mesh = mesh;
    r.binding = runtime.NewMeshBinding(mesh, skeleton, skeleton);
    r.indices.resize(static_cast<size_t>(std::max(runtime.GetMeshIndexCount(mesh), 0)));
    runtime.CopyMeshIndices(mesh, 2, r.indices.data());
    r.rigid = runtime.MeshIsRigid(mesh);
    const int vertexCount = std::max(runtime.GetMeshVertexCount(mesh), 0);
    if (r.rigid) {
      if (textures) {
        r.vertices.resize(static_cast<size_t>(vertexCount));
        runtime.CopyMeshVertices(mesh, runtime.PNT332VertexType(), r.vertices.data());
      }
    } else {
      anyDeformable = true;
      deformedSize = std::max(deformedSize, vertexCount * static_cast<int32_t>(sizeof(granny::PNT332Vertex)));
      r.deformer = runtime.NewMeshDeformer(runtime.GetMeshVertexType(mesh), runtime.PNT332VertexType(),
                                           granny::kDeformPositionNormal);
      if (!r.deformer) ShowErrorBox("Granny didn't find a matching deformer for the vertex format used by mesh", MB_OK);
    }
    if (textures) {
      for (const granny::Material* material : mesh->materials) {
        const granny::Texture* texture = runtime.GetMaterialTextureByType(material, granny::kDiffuseColorMap);
        int32_t found = -1;
        for (size_t t = 0; texture && t < textures->size() && found < 0; ++t) {
          if ((*textures)[t].name == texture->fromFileName) found = static_cast<int32_t>(t);
        }
        r.materialTextures.push_back(found);
      }
    }
    record.meshes.push_back(std::move(r));
  }
}

bool C3dGrannyModelRes::Load(const char* path) {
  if (!granny::RuntimeAvailable()) {
    // Every request would fail the same way: one line per name, and no box to dismiss each time.
    NoteUnavailable(path);
    return false;
  }
  if (!VersionsMatch()) {
    ShowErrorBox("doesn't match the .h file used during compilation", MB_OK);
    return false;
  }
  Reset();
  m_library = InstanceCGrannyAnimLibrary();
  m_kind = ReadKind(path);
  if (!path || !std::strchr(path, '_')) return false;
  bool found = false;
  m_file = ReadGrannyFile(path, found);
  if (!found) {
    ShowErrorBox((std::string("Cannot find File : ") + path).c_str(), MB_OK);
    return false;
  }
  if (!m_file) {
    ShowErrorBox("Unable to load file .gr2 (C3dGrannyModelRes :: Load)", MB_OK);
    return false;
  }
  const granny::FileInfo* info = Runtime().GetFileInfo(m_file);
  m_fileName.assign(path, strnlen(path, 259));
  bool result = false;
  if (!info) {
    ShowErrorBox("Unable to access file data .gr2", MB_OK);
  } else if (!info->models.empty()) {
    MakeTextures(*info);
    bool anyDeformable = false;
    m_modelData = info->models[0];
    BuildMeshes(*m_modelData, &m_textures, m_model, m_deformedSize, anyDeformable);
    m_skeleton = info->skeletons.empty() ? m_modelData->skeleton : info->skeletons[0];
    m_localPoseBones = m_library->GetMaxBoneCount();
    m_localPose = Runtime().NewLocalPose(m_localPoseBones);
    m_deformFlag = anyDeformable ? 4 : 0;
    result = true;
  }
  FreeSections(m_file);
  m_value1920 = 1920.0f;
  for (const CGrannyMeshRecord& mesh : m_model.meshes) {
    if (mesh.indices.size() / 3 > static_cast<size_t>(kMaxTriangles)) ShowErrorBox("too many vertex granny model!", MB_OK);
  }
  m_centerOffset = CVec3();
  m_radius1 = m_radius2 = kDefaultRadius;
  return result;
}

void C3dGrannyModelRes::Reset() {
  granny::IRuntime& runtime = Runtime();
  m_model.Free();
  for (CGrannyTextureEntry& entry : m_textures) ResourceTextures().DestroyTexture(entry.texture);
  m_textures.clear();
  m_textureCount = 0;
  if (m_localPose) runtime.FreeLocalPose(m_localPose);
  m_localPose = nullptr;
  m_localPoseBones = 0;
  if (m_file) runtime.FreeFile(m_file);
  m_file = nullptr;
  m_skeleton = nullptr;
  m_modelData = nullptr;
  m_deformedSize = 0;
  m_deformFlag = 0;
}

bool C3dGrannyModelRes::LoadFile(const char* fileName, int kind, int index) {
  // The start-up preload and the animation slots fail quietly: a model that lacks its animation
  // simply stands still.
  if (!fileName || !VersionsMatch()) return false;
  bool found = false;
  granny::File* file = ReadGrannyFile(fileName, found);
  if (!file) return false;
  CGrannyAnimLibrary* library = InstanceCGrannyAnimLibrary();
  library->m_files.push_back(file);
  const granny::FileInfo* info = Runtime().GetFileInfo(file);
  if (!info) return false;
  bool result = true;
  if (!info->models.empty()) {
    library->m_model.Free();
    bool anyDeformable = false;
    BuildMeshes(*info->models[0], nullptr, library->m_model, library->m_deformedSize, anyDeformable);
  }
  if (!info->animations.empty()) {
    std::string name(fileName);
    name = name.substr(0, name.find('.')) + ".gr2";
    granny::File* animationFile = ReadGrannyFile(name.c_str(), found);
    const granny::FileInfo* animationInfo = animationFile ? Runtime().GetFileInfo(animationFile) : nullptr;
    if (animationFile) library->m_files.push_back(animationFile);
    const granny::Animation* animation = nullptr;
    if (animationInfo && animationInfo->animations.size() > 1) {
      ShowErrorBox("This sample only supports single-animation files", MB_OK);
    } else if (animationInfo && animationInfo->animations.size() == 1) {
      animation = animationInfo->animations[0];
    }
    library->SetSlot(kind, index, animation);
    result = animation != nullptr;
  }
  if (library->m_localPose) Runtime().FreeLocalPose(library->m_localPose);
  library->m_localPose = Runtime().NewLocalPose(library->GetMaxBoneCount());
  FreeSections(file);
  return result;
}

granny::Control* C3dGrannyModelRes::PlayAnimation(int index, granny::ModelInstance* instance, granny::Control* control,
                                                  int loopCount) {
  granny::IRuntime& runtime = Runtime();
  if (control) {
    runtime.SetControlActive(control, true);
    return control;
  }
  CGrannyAnimLibrary* library = m_library ? m_library : InstanceCGrannyAnimLibrary();
  const granny::Animation* animation = library->GetSlot(m_kind, index);
  if (!animation) {
    const std::string name = MakeAnimationFileName(m_kind, index);
    if (name.empty() || !CFile::IsExist(name.c_str())) return nullptr;
    // Kind 1 plays only animations that are loaded already.
    if (m_kind != 1) LoadFile(name.c_str(), m_kind, index);
    animation = library->GetSlot(m_kind, index);
    if (!animation) return nullptr;
  }
  granny::Control* played = runtime.PlayControlledAnimation(0.0f, animation, instance);
  if (!played) return nullptr;
  runtime.SetControlLoopCount(played, loopCount);
  return played;
}

void C3dGrannyModelRes::FreeControl(granny::Control* control) {
  if (!control) return;
  Runtime().SetControlActive(control, false);
  Runtime().FreeControl(control);
}

granny::WorldPose* C3dGrannyModelRes::SampleAnimation(float clock, granny::ModelInstance* instance) {
  if (!m_model.worldPose || !instance) return nullptr;
  granny::IRuntime& runtime = Runtime();
  const granny::Skeleton* skeleton = runtime.GetSourceSkeleton(instance);
  // The local pose holds the bones counted when this model loaded; a larger skeleton is cut to it.
  const int bones = std::min(skeleton ? skeleton->boneCount : 0, m_localPoseBones);
  runtime.SetModelClock(instance, clock);
  runtime.SampleModelAnimations(instance, 0, bones, m_localPose);
  runtime.BuildWorldPose(skeleton, 0, bones, m_localPose, nullptr, m_model.worldPose);
  runtime.FreeCompletedModelControls(instance);
  return m_model.worldPose;
}

const CGrannyMeshRecord* C3dGrannyModelRes::FindMesh(int mesh) const {
  return mesh >= 0 && mesh < GetMeshCount() ? &m_model.meshes[static_cast<size_t>(mesh)] : nullptr;
}

int C3dGrannyModelRes::GetTriangleCount(int mesh) const {
  const CGrannyMeshRecord* r = FindMesh(mesh);
  return r ? static_cast<int>(r->indices.size() / 3) : 0;
}

int C3dGrannyModelRes::GetVertexCount(int mesh) const {
  const CGrannyMeshRecord* r = FindMesh(mesh);
  if (!r) return 0;
  if (r->rigid) return static_cast<int>(r->vertices.size());
  return std::max(Runtime().GetMeshVertexCount(r->mesh), 0);
}

const granny::PNT332Vertex* C3dGrannyModelRes::GetRigidMeshData(int mesh) const {
  const CGrannyMeshRecord* r = FindMesh(mesh);
  return r && r->rigid ? r->vertices.data() : nullptr;
}

const void* C3dGrannyModelRes::GetMeshDrawData(int mesh, CTexture** texture, const uint16_t** indices,
                                               int* triangleCount, float matrix[12], granny::WorldPose* pose) {
  const CGrannyMeshRecord* r = FindMesh(mesh);
  if (!r) return nullptr;
  granny::IRuntime& runtime = Runtime();
  granny::WorldPose* usedPose = pose ? pose : m_model.worldPose;
  const float* composites = runtime.GetWorldPoseComposite4x4Array(usedPose);
  const int32_t* bones = runtime.GetMeshBindingToBoneIndices(r->binding);
  const int vertexCount = runtime.GetMeshVertexCount(r->mesh);
  if (texture) {
    *texture = nullptr;
    const std::vector<granny::TriMaterialGroup>* groups = runtime.GetMeshTriangleGroups(r->mesh);
    if (groups && !groups->empty()) {
      const int32_t material = (*groups)[0].materialIndex;
      if (material >= 0 && static_cast<size_t>(material) < r->materialTextures.size() &&
          r->materialTextures[static_cast<size_t>(material)] >= 0) {
        *texture = m_textures[static_cast<size_t>(r->materialTextures[static_cast<size_t>(material)])].texture;
      }
    }
  }
  if (indices) *indices = r->indices.data();
  if (triangleCount) *triangleCount = static_cast<int>(r->indices.size() / 3);
  if (r->rigid) {
    const float* m = bones ? runtime.GetWorldPoseComposite4x4(m_model.worldPose, bones[0]) : nullptr;
    float rows[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    if (m) {
      for (int row = 0; row < 4; ++row) std::copy(m + row * 4, m + row * 4 + 3, rows + row * 3);
    }
    if (matrix) std::copy(rows, rows + 12, matrix);
    if (m_hairPivot && r->mesh->name.find("hair_pivot") != std::string::npos) {
      std::copy(rows, rows + 12, m_hairPivot->matrix);
    }
    return r->vertices.data();
  }
  if (!r->deformer || !m_outputVertices) return nullptr;
  runtime.DeformVertices(r->deformer, bones, composites, vertexCount, runtime.GetMeshVertices(r->mesh),
                         m_outputVertices);
  if (matrix) {
    const float identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    std::copy(identity, identity + 12, matrix);
  }
  return m_outputVertices;
}

bool C3dGrannyModelRes::HasHairPivot() {
  if (!m_hairPivot) return false;
  for (int i = 0; i < GetMeshCount(); ++i) {
    if (m_model.meshes[static_cast<size_t>(i)].mesh->name.find("hair_pivot") != std::string::npos) {
      m_hairPivot->meshIndex = i;
      return true;
    }
  }
  return false;
}

void C3dGrannyModelRes::RebindMeshes(const C3dGrannyModelRes& other) {
  granny::IRuntime& runtime = Runtime();
  for (CGrannyMeshRecord& r : m_model.meshes) {
    runtime.FreeMeshBinding(r.binding);
    r.binding = runtime.NewMeshBinding(r.mesh, m_skeleton, other.m_skeleton);
  }
}

bool C3dGrannyModelRes::GetScreenRect(CGrannyScreenRect& rect, const CMatrix& a, const CMatrix& b,
                                      const CVec3& camera) const {
  ResourceScreen screen;
  if (!ResourceTextures().Screen(screen)) return false;
  CMatrix turn;
  turn.MakeZRotation(3.141592f);
  const CVec3 c = turn.Transform(m_centerOffset);
  CMatrix m;
  m.Multiply(b, a);
  const CVec3 d = camera - c;
  const float distance = std::sqrt(Dot(d, d));
  const float f = std::min(1.0f, std::fabs((camera.y - c.y) / distance));
  const float r = m_radius2 - f * (m_radius2 - m_radius1);
  const float s = std::sqrt(m_radius1 * m_radius1 * 0.5f), t = std::sqrt(r * r * 0.5f);
  const CVec3 v = m.Transform(c);
  const float w = 1.0f / v.z;
  const float sx = screen.xScale, sy = screen.yScale;
  const float cx = static_cast<float>(screen.centerX), cy = static_cast<float>(screen.centerY);
  rect.left = (v.x - s) * sx * w + cx;
  rect.top = (v.y - t) * sy * w + cy;
  rect.right = (v.x + s) * sx * w + cx;
  rect.bottom = (v.y + t) * sy * w + cy;
  rect.w = w;
  const uint32_t width = static_cast<uint32_t>(screen.width), height = static_cast<uint32_t>(screen.height);
  const bool outsideX = ToScreenUnsigned(rect.left) > width && ToScreenUnsigned(rect.right) > width;
  const bool outsideY = ToScreenUnsigned(rect.top) > height && ToScreenUnsigned(rect.bottom) > height;
  return !(outsideX && outsideY);
}
