#include "resources/modelres.h"

#include <algorithm>
#include <cstring>

#include "core/file/file.h"
#include "core/hooks/gamehooks.h"
#include "core/lebytes.h"
#include "core/shell/errorbox.h"
#include "resources/mapformat.h"
#include "resources/modelparts.h"
#include "resources/resourcetextures.h"

using mapformat::kShortName;
using mapformat::ReadName;

namespace {

// "잘못된 포맷의 모델파일임." in the client's code page: not a model file.
constexpr const char* kBadFormatText =
    "\xC0\xDF\xB8\xF8\xB5\xC8 \xC6\xF7\xB8\xCB\xC0\xC7 \xB8\xF0\xB5\xA8\xC6\xC4\xC0\xCF\xC0\xD3.";
// "지원되지 않는 버젼입니다. 내용물이 깨져있을 수 있습니다": an unsupported version.
constexpr const char* kBadVersionText =
    "\xC1\xF6\xBF\xF8\xB5\xC7\xC1\xF6 \xBE\xCA\xB4\xC2 \xB9\xF6\xC1\xAF\xC0\xD4\xB4\xCF\xB4\xD9. "
    "\xB3\xBB\xBF\xEB\xB9\xB0\xC0\xCC \xB1\xFA\xC1\xAE\xC0\xD6\xC0\xBB \xBC\xF6 \xC0\xD6\xBD\xC0\xB4\xCF\xB4\xD9";

constexpr size_t kBoxSize = 40;
constexpr size_t kOldBoxSize = 36;  // without the flag

bool ReadVec3(LEReader& in, CVec3& v) { return in.Words32(&v, 3); }

}  // namespace

CModelNode::~CModelNode() { modelparts::ReleaseTextures(textures); }

CTexture* CModelNode::GetTexture(int index) const {
  return index >= 0 && static_cast<size_t>(index) < textures.size() ? textures[static_cast<size_t>(index)]
                                                                    : ResourceTextures().DefaultTexture();
}

C3dModelRes::C3dModelRes() = default;
C3dModelRes::~C3dModelRes() { Reset(); }

bool C3dModelRes::Load(const char* path) {
  CFile file;
  if (!file.Open(path, 0)) return false;
  if (!Parse(file.GetBuffer(), file.GetSize())) return false;
  m_fileName.assign(path, strnlen(path, kMaxFileName));
  return true;
}

void C3dModelRes::Reset() {
  m_nodes.clear();
  m_mainNodeNames.clear();
  m_meshes.clear();
  m_volumeBoxes.clear();
  m_videoTextureNames.clear();
}

bool C3dModelRes::Parse(const uint8_t* data, size_t size) {
  Reset();
  LEReader in(data, size);
  if (!mapformat::HasMagic(in, "HVSM")) {
    ShowErrorBox(kBadFormatText, MB_OK);
    return false;
  }
  uint8_t major = 0, minor = 0;
  in.U8(major);
  in.U8(minor);
  if (major != 1 || minor > 5) {
    ShowErrorBox(kBadVersionText, MB_OK);
    return false;
  }
  m_minor = minor;
  m_alpha = 255;
  if (!in.I32(m_animLength) || !in.I32(m_shadeType)) return false;
  if (minor >= 4 && !in.U8(m_alpha)) return false;
  int32_t textureCount = 0;
  if (!in.Take(16) || !in.I32(textureCount) || !mapformat::Fits(in, textureCount, kShortName)) return false;
  std::vector<std::string> textureNames(static_cast<size_t>(textureCount));
  for (std::string& name : textureNames) {
    ReadName(in, kShortName, name);
    if (name.find(".bik") != std::string::npos) m_videoTextureNames.push_back(name);
  }
  std::string mainNode;
  int32_t nodeCount = 0;
  if (!ReadName(in, kShortName, mainNode) || !in.I32(nodeCount) || nodeCount < 0) return false;
  for (int32_t i = 0; i < nodeCount; ++i) {
    auto node = std::make_unique<CModelNode>();
    node->model = this;
    node->alpha = m_alpha;
    if (!ReadNode(in, textureNames, *node)) return false;
    m_meshes[node->name] = node->mesh.get();
    m_nodes.push_back(std::move(node));
  }
  if (minor < 5) {
    CPositionTrack keys;
    if (!keys.Read(in)) return false;
    // Keys for a main node that does not exist are dropped.
    if (CModelNode* node = FindNode(mainNode)) node->positionKeys = std::move(keys);
  }
  modelparts::LinkTree(m_nodes);
  m_mainNodeNames.push_back(mainNode);

  // The box count is written by every version but only read from 1.2 on.
  int32_t boxCount = 0;
  if (minor < 2) return true;
  const size_t boxSize = minor >= 3 ? kBoxSize : kOldBoxSize;
  if (!in.I32(boxCount) || !mapformat::Fits(in, boxCount, boxSize)) return false;
  for (int32_t i = 0; i < boxCount; ++i) {
    CVolumeBox box;
    ReadVec3(in, box.size);
    ReadVec3(in, box.position);
    ReadVec3(in, box.rotation);
    if (minor >= 3) {
      in.I32(box.flag);
      if (box.flag == 0) {
        box.size.x += 3.0f;
        box.size.z += 3.0f;
      }
    }
    m_volumeBoxes.push_back(box);
  }
  return true;
}

bool C3dModelRes::ReadNode(LEReader& in, const std::vector<std::string>& textureNames, CModelNode& node) {
  if (!modelparts::ReadNodeHead(in, textureNames, node.name, node.parentName, node.textures)) return false;
  static_assert(sizeof(CMatrix) == 48);
  CMatrix offset;
  if (!in.Words32(&offset, 12) || !ReadVec3(in, node.position) || !in.F32(node.rotationAngle) ||
      !ReadVec3(in, node.rotationAxis) || !ReadVec3(in, node.scale)) {
    return false;
  }
  node.mesh = std::make_unique<CModelMesh>();
  CModelMesh& mesh = *node.mesh;
  if (!ReadMesh(in, mesh)) return false;
  // Baked into node space once, so that drawing never applies the offset matrix.
  for (CVec3& v : mesh.m_vertices) v = offset.Transform(v);
  std::sort(mesh.m_faces.begin(), mesh.m_faces.end(),
            [](const CModelFace& a, const CModelFace& b) { return a.texture < b.texture; });
  mesh.ComputeNormals();
  return node.rotationKeys.Read(in);
}

bool C3dModelRes::ReadMesh(LEReader& in, CModelMesh& mesh) {
  int32_t vertices = 0, texVertices = 0;
  if (!in.I32(vertices) || !mapformat::Fits(in, vertices, 12)) return false;
  mesh.m_vertices.resize(static_cast<size_t>(vertices));
  in.Words32(mesh.m_vertices.data(), static_cast<size_t>(vertices) * 3);
  const bool shortForms = m_minor == 1;
  return in.I32(texVertices) && modelparts::ReadTexVertices(in, texVertices, !shortForms, mesh.m_texVertices) &&
         modelparts::ReadFaces(in, !shortForms, mesh.m_vertices.size(), mesh.m_texVertices.size(), mesh.m_faces);
}

CModelNode* C3dModelRes::FindNode(const std::string& name) const {
  for (const auto& node : m_nodes) {
    if (node->name == name) return node.get();
  }
  return nullptr;
}

CModelMesh* C3dModelRes::GetMesh(const std::string& name) const {
  auto it = m_meshes.find(name);
  return it == m_meshes.end() ? nullptr : it->second;
}

void C3dModelRes::RegisterVideoTextures(float x, float y, float z) const {
  RegisterVideoTextures(Hooks().videoCache(), x, y, z);
}

void C3dModelRes::RegisterVideoTextures(CVideoCache* cache, float x, float y, float z) const {
  if (!cache) return;
  const float position[3] = {x, y, z};
  for (const std::string& name : m_videoTextureNames)
    ResourceTextures().AddVideoTexture(*cache, name.c_str(), position);
}
