#include "resources/animmodelres.h"

#include <algorithm>

#include "core/file/file.h"
#include "core/lebytes.h"
#include "core/shell/errorbox.h"
#include "resources/mapformat.h"
#include "resources/modelparts.h"
#include "resources/resourcetextures.h"

using mapformat::kShortName;
using mapformat::ReadName;

CAnimModelNode::~CAnimModelNode() { modelparts::ReleaseTextures(textures); }

const CVec3* CAnimModelNode::GetFrameVertices(int frame) const {
  if (frame < 0 || frame >= frameCount) return nullptr;
  return vertices.data() + static_cast<size_t>(frame) * static_cast<size_t>(vertexCount);
}

const CTexVertex* CAnimModelNode::GetFrameTexVertices(int frame) const {
  if (frame < 0 || frame >= frameCount || (singleSet && frame > 0)) return nullptr;
  return texVertices.data() + static_cast<size_t>(frame) * static_cast<size_t>(texVertexCount);
}

C3dAnimModelRes::C3dAnimModelRes() = default;
C3dAnimModelRes::~C3dAnimModelRes() { Reset(); }

bool C3dAnimModelRes::Load(const char* path) {
  CFile file;
  if (!file.Open(path, 0)) return false;
  return Parse(file.GetBuffer(), file.GetSize());
}

void C3dAnimModelRes::Reset() {
  m_nodes.clear();
  m_mainNodeNames.clear();
}

bool C3dAnimModelRes::Parse(const uint8_t* data, size_t size) {
  Reset();
  LEReader in(data, size);
  uint8_t major = 0, minor = 0;
  if (!in.Take(4) || !in.U8(major) || !in.U8(minor)) return false;
  m_valueA = 1.0f;
  std::fill(m_valuesB, m_valuesB + 3, 0u);
  m_valueC = 255;
  if (major == 1 && minor >= 2 && !(in.F32(m_valueA) && in.Words32(m_valuesB, 3))) return false;
  if (major == 1 && minor == 3 && !in.I32(m_valueC)) return false;
  int32_t textureCount = 0;
  if (!in.I32(m_valueD) || !in.I32(m_frameCount) || !in.I32(m_valueE) || !in.Take(16) || m_frameCount < 0 ||
      !in.I32(textureCount) || !mapformat::Fits(in, textureCount, kShortName)) {
    return false;
  }
  std::vector<std::string> textureNames(static_cast<size_t>(textureCount));
  for (std::string& name : textureNames) {
    ReadName(in, kShortName, name);
    // Loaded now so that the nodes find them cached; the answer is not kept.
    ResourceTextures().PreloadTexture(name.c_str());
  }
  std::string mainNode;
  int32_t nodeCount = 0;
  if (!ReadName(in, kShortName, mainNode) || !in.I32(nodeCount) || nodeCount < 0) return false;
  for (int32_t i = 0; i < nodeCount; ++i) {
    auto node = std::make_unique<CAnimModelNode>();
    node->model = this;
    uint32_t marker = 0;
    if (!in.U32(marker)) return false;
    if (marker != kNodeMarker) {
      ShowErrorBox("data corrupt", MB_OK);
      return false;
    }
    if (!ReadNode(in, textureNames, *node)) return false;
    m_nodes.push_back(std::move(node));
    if (!in.U32(marker)) return false;
    if (marker != kNodeMarker) {
      ShowErrorBox("data corrupt", MB_OK);
      return false;
    }
  }
  modelparts::LinkTree(m_nodes);
  m_mainNodeNames.push_back(mainNode);
  return true;
}

bool C3dAnimModelRes::ReadNode(LEReader& in, const std::vector<std::string>& textureNames, CAnimModelNode& node) {
  if (!modelparts::ReadNodeHead(in, textureNames, node.name, node.parentName, node.textures)) return false;
  node.frameCount = m_frameCount;
  if (!in.I32(node.vertexCount) || node.vertexCount < 0 ||
      !mapformat::Fits(in, int64_t{m_frameCount} * node.vertexCount, 12)) {
    return false;
  }
  node.vertices.resize(static_cast<size_t>(m_frameCount) * static_cast<size_t>(node.vertexCount));
  in.Words32(node.vertices.data(), node.vertices.size() * 3);
  if (!in.I32(node.texVertexCount) || !in.I32(node.singleSet) || node.texVertexCount < 0) return false;
  const int64_t sets = node.singleSet ? 1 : m_frameCount;
  if (!mapformat::Fits(in, sets * node.texVertexCount, modelparts::kTexVertexSize) ||
      !modelparts::ReadTexVertices(in, static_cast<int32_t>(sets * node.texVertexCount), true, node.texVertices)) {
    return false;
  }
  if (!modelparts::ReadFaces(in, true, static_cast<size_t>(node.vertexCount), static_cast<size_t>(node.texVertexCount),
                             node.faces)) {
    return false;
  }
  node.faceColors.assign(node.faces.size() * 3, 0);
  return true;
}
