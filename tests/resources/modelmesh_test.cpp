#include "resources/modelmesh.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/model_writers.h"

namespace {

CModelMesh CubeMesh(const int32_t groups[6]) {
  kestest::RsmNode node = kestest::MakeCubeNode("cube", groups);
  CModelMesh mesh;
  mesh.m_vertices = node.vertices;
  mesh.m_faces = node.faces;
  mesh.ComputeNormals();
  return mesh;
}

TEST(ModelMeshNormals, CubeWithAGroupPerSideIsFlat) {
  const int32_t groups[6] = {0, 1, 2, 3, 4, 31};
  CModelMesh mesh = CubeMesh(groups);
  ASSERT_EQ(mesh.m_faceNormals.size(), 12u);
  for (size_t f = 0; f < 12; ++f) {
    const CVec3 n = mesh.m_faceNormals[f];
    // Unit normals along one axis, pointing out of the cube.
    EXPECT_FLOAT_EQ(std::fabs(n.x) + std::fabs(n.y) + std::fabs(n.z), 1.0f);
    const CVec3 centre = (mesh.m_vertices[mesh.m_faces[f].vertex[0]] + mesh.m_vertices[mesh.m_faces[f].vertex[1]] +
                          mesh.m_vertices[mesh.m_faces[f].vertex[2]]) *
                         (1.0f / 3);
    EXPECT_GT(Dot(n, centre), 0.0f);
    for (int c = 0; c < 3; ++c) {
      const CVec3 corner = mesh.m_cornerNormals[f * 3 + c];
      EXPECT_FLOAT_EQ(corner.x, n.x);
      EXPECT_FLOAT_EQ(corner.y, n.y);
      EXPECT_FLOAT_EQ(corner.z, n.z);
    }
  }
  EXPECT_EQ(mesh.m_groupFaces[31].size(), 2u);
}

TEST(ModelMeshNormals, CubeInOneGroupPointsAlongItsDiagonals) {
  const int32_t groups[6] = {0, 0, 0, 0, 0, 0};
  CModelMesh mesh = CubeMesh(groups);
  const float d = 1.0f / std::sqrt(3.0f);
  for (size_t f = 0; f < 12; ++f) {
    for (int c = 0; c < 3; ++c) {
      const CVec3 v = mesh.m_vertices[mesh.m_faces[f].vertex[c]];
      const CVec3 n = mesh.m_cornerNormals[f * 3 + c];
      EXPECT_NEAR(n.x, v.x * d, 1e-6);
      EXPECT_NEAR(n.y, v.y * d, 1e-6);
      EXPECT_NEAR(n.z, v.z * d, 1e-6);
    }
  }
}

}  // namespace
