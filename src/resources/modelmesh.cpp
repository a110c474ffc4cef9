#include "resources/modelmesh.h"

#include <cmath>

void CModelMesh::ComputeNormals() {
  const size_t faces = m_faces.size();
  m_faceNormals.assign(faces, CVec3());
  m_cornerNormals.assign(faces * 3, CVec3());
  for (size_t f = 0; f < faces; ++f) {
    const CModelFace& face = m_faces[f];
    const CVec3& p0 = m_vertices[face.vertex[0]];
    const CVec3& p1 = m_vertices[face.vertex[1]];
    const CVec3& p2 = m_vertices[face.vertex[2]];
    const CVec3 n = Cross(p2 - p1, p2 - p0);
    // A degenerate face gives a non-finite normal, as it has no direction.
    const float length = std::sqrt(Dot(n, n));
    m_faceNormals[f] = {n.x / length, n.y / length, n.z / length};
  }
  for (auto& list : m_groupFaces) list.clear();
  for (size_t f = 0; f < faces; ++f) m_groupFaces[m_faces[f].smoothGroup].push_back(static_cast<int32_t>(f));

  // Per group: each vertex sums the normals of the group's faces that use it, in face order (once per
  // face even when a face names the vertex twice); then the sum is normalised.
  std::vector<CVec3> sums(m_vertices.size());
  std::vector<int32_t> lastFace(m_vertices.size(), -1);
  for (const auto& list : m_groupFaces) {
    if (list.empty()) continue;
    for (int32_t f : list) {
      for (uint16_t v : m_faces[f].vertex) {
        sums[v] = CVec3();
        lastFace[v] = -1;
      }
    }
    for (int32_t f : list) {
      for (uint16_t v : m_faces[f].vertex) {
        if (lastFace[v] == f) continue;
        lastFace[v] = f;
        sums[v] = sums[v] + m_faceNormals[f];
      }
    }
    for (int32_t f : list) {
      for (int c = 0; c < 3; ++c) {
        CVec3 s = sums[m_faces[f].vertex[c]];
        const float length = std::sqrt(Dot(s, s));
        if (length != 0.0f) s = {s.x / length, s.y / length, s.z / length};
        m_cornerNormals[static_cast<size_t>(f) * 3 + c] = s;
      }
    }
  }
}
