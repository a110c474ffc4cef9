#pragma once
// The triangle mesh of a static model node: vertices, faces and texture vertices as the model file
// gives them, and the face and per-corner normals derived once from the faces' smoothing groups.
#include <cstdint>
#include <vector>

#include "core/math3d.h"

// A face as stored (24 bytes): corner vertices, corner texture vertices, the texture (an index into
// the node's textures), a two-sided flag and the smoothing group (0 to 31).
struct CModelFace {
  uint16_t vertex[3];
  uint16_t texVertex[3];
  uint16_t texture;
  uint16_t reserved;
  int32_t twoSided;
  int32_t smoothGroup;
};
static_assert(sizeof(CModelFace) == 24);

// u, v with a colour; a vertex whose colour is not 0 is lit at half brightness.
struct CTexVertex {
  uint32_t color;
  float u;
  float v;
};

class CModelMesh {
 public:
  static constexpr int kSmoothingGroups = 32;

  // Face normals, and for each face the normalised sum of the normals of the faces of its smoothing
  // group that share each corner's vertex. Faces must name existing vertices and groups 0..31.
  void ComputeNormals();

  std::vector<CVec3> m_vertices;
  std::vector<CModelFace> m_faces;
  std::vector<CTexVertex> m_texVertices;
  std::vector<CVec3> m_faceNormals;
  std::vector<CVec3> m_cornerNormals;  // three per face, in the face's corner order
  std::vector<int32_t> m_groupFaces[kSmoothingGroups];
};
