#include "support/model_writers.h"

#include "core/lebytes.h"
#include "support/map_writers.h"

namespace kestest {

namespace {

void ModelWritersPutVec3(LEWriter& w, const CVec3& v) {
  w.F32(v.x);
  w.F32(v.y);
  w.F32(v.z);
}

// The model's texture names, its main node's name and the node count.
void PutModelHead(Bytes& out, const std::vector<std::string>& textures, const std::string& mainNode, size_t nodes) {
  LEWriter w(out);
  w.I32(static_cast<int32_t>(textures.size()));
  for (const std::string& name : textures) PutName(out, name, 40);
  PutName(out, mainNode, 40);
  w.I32(static_cast<int32_t>(nodes));
}

// A node's name, its parent's and its texture indices.
void PutNodeHead(Bytes& out, const std::string& name, const std::string& parent, const std::vector<int32_t>& textures) {
  LEWriter w(out);
  PutName(out, name, 40);
  PutName(out, parent, 40);
  w.I32(static_cast<int32_t>(textures.size()));
  for (int32_t t : textures) w.I32(t);
}

void PutTexVertices(LEWriter& w, const std::vector<CTexVertex>& list, bool withColor) {
  for (const CTexVertex& t : list) {
    if (withColor) w.U32(t.color);
    w.F32(t.u);
    w.F32(t.v);
  }
}

void PutFaces(LEWriter& w, const std::vector<CModelFace>& faces, bool withGroup) {
  w.I32(static_cast<int32_t>(faces.size()));
  for (const CModelFace& f : faces) {
    for (uint16_t v : f.vertex) w.U16(v);
    for (uint16_t v : f.texVertex) w.U16(v);
    w.U16(f.texture);
    w.U16(f.reserved);
    w.I32(f.twoSided);
    if (withGroup) w.I32(f.smoothGroup);
  }
}

}  // namespace

Bytes MakeRsm(const RsmFile& file) {
  Bytes out{'H', 'V', 'S', 'M', file.major, file.minor};
  LEWriter w(out);
  const bool shortForms = file.minor == 1;
  w.I32(file.animLength);
  w.I32(file.shadeType);
  if (file.minor >= 4) w.U8(file.alpha);
  w.Zeros(16);
  PutModelHead(out, file.textures, file.mainNode, file.nodes.size());
  for (const RsmNode& node : file.nodes) {
    PutNodeHead(out, node.name, node.parent, node.textures);
    const CMatrix& m = node.offset;
    for (float v : {m.m00, m.m01, m.m02, m.m10, m.m11, m.m12, m.m20, m.m21, m.m22, m.tx, m.ty, m.tz}) w.F32(v);
    ModelWritersPutVec3(w, node.position);
    w.F32(node.rotationAngle);
    ModelWritersPutVec3(w, node.rotationAxis);
    ModelWritersPutVec3(w, node.scale);
    w.I32(static_cast<int32_t>(node.vertices.size()));
    for (const CVec3& v : node.vertices) ModelWritersPutVec3(w, v);
    w.I32(static_cast<int32_t>(node.texVertices.size()));
    PutTexVertices(w, node.texVertices, !shortForms);
    PutFaces(w, node.faces, !shortForms);
    w.I32(static_cast<int32_t>(node.rotationKeys.size()));
    for (const CRotationKey& k : node.rotationKeys) {
      w.I32(k.time);
      for (float v : {k.q.x, k.q.y, k.q.z, k.q.w}) w.F32(v);
    }
  }
  if (file.minor < 5) {
    w.I32(static_cast<int32_t>(file.positionKeys.size()));
    for (const CPositionKey& k : file.positionKeys) {
      w.I32(k.time);
      for (float v : {k.x, k.y, k.z}) w.F32(v);
      w.U32(0);
    }
  }
  w.I32(file.volumeBoxCount >= 0 ? file.volumeBoxCount : static_cast<int32_t>(file.volumeBoxes.size()));
  if (file.minor >= 2) {
    for (const CVolumeBox& box : file.volumeBoxes) {
      ModelWritersPutVec3(w, box.size);
      ModelWritersPutVec3(w, box.position);
      ModelWritersPutVec3(w, box.rotation);
      if (file.minor >= 3) w.I32(box.flag);
    }
  }
  return out;
}

RsmNode MakeCubeNode(const std::string& name, const int32_t groupOfSide[6]) {
  RsmNode node;
  node.name = name;
  for (int i = 0; i < 8; ++i) {
    node.vertices.push_back({i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f});
  }
  node.texVertices = {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}};
  // Corners of each side (bit 0 x, bit 1 y, bit 2 z) in one turning sense, so that the face normals
  // point out of the cube. Every side is split along its diagonal between corners of an even bit
  // count, so each corner touches the same number of faces on each of its three sides.
  const uint16_t sides[6][4] = {{0, 4, 6, 2}, {3, 7, 5, 1}, {0, 1, 5, 4}, {6, 7, 3, 2}, {0, 2, 3, 1}, {5, 7, 6, 4}};
  for (int s = 0; s < 6; ++s) {
    const uint16_t* c = sides[s];
    node.faces.push_back({{c[0], c[2], c[1]}, {0, 3, 1}, 0, 0, 0, groupOfSide[s]});
    node.faces.push_back({{c[0], c[3], c[2]}, {0, 2, 3}, 0, 0, 0, groupOfSide[s]});
  }
  return node;
}

Bytes MakeRsx(const RsxFile& file) {
  Bytes out{'G', 'R', 'S', 'X', file.major, file.minor};
  LEWriter w(out);
  if (file.major == 1 && file.minor >= 2) {
    w.F32(file.valueA);
    for (uint32_t v : file.valuesB) w.U32(v);
  }
  if (file.major == 1 && file.minor == 3) w.I32(file.valueC);
  w.I32(file.valueD);
  w.I32(file.frameCount);
  w.I32(file.valueE);
  w.Zeros(16);
  PutModelHead(out, file.textures, file.mainNode, file.nodes.size());
  for (const RsxNode& node : file.nodes) {
    w.U32(node.startMarker);
    PutNodeHead(out, node.name, node.parent, node.textures);
    w.I32(node.vertexCount);
    for (const CVec3& v : node.vertices) ModelWritersPutVec3(w, v);
    w.I32(node.texVertexCount);
    w.I32(node.singleSet);
    PutTexVertices(w, node.texVertices, true);
    PutFaces(w, node.faces, true);
    w.U32(node.endMarker);
  }
  return out;
}

}  // namespace kestest
