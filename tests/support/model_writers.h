#pragma once
// Model files written field by field: static models (".rsm") and vertex-animated models (".rsx").
#include <cstdint>
#include <string>
#include <vector>

#include "resources/keytracks.h"
#include "resources/modelmesh.h"
#include "resources/modelres.h"
#include "support/image_writers.h"

namespace kestest {

struct RsmNode {
  std::string name;
  std::string parent;
  std::vector<int32_t> textures;  // indices into the model's textures
  CMatrix offset;                 // applied to the vertices at load
  CVec3 position;
  float rotationAngle = 0;
  CVec3 rotationAxis;
  CVec3 scale{1, 1, 1};
  std::vector<CVec3> vertices;
  std::vector<CTexVertex> texVertices;  // version 1.1 writes u and v only
  std::vector<CModelFace> faces;        // version 1.1 writes no smoothing group
  std::vector<CRotationKey> rotationKeys;
};

struct RsmFile {
  uint8_t major = 1;
  uint8_t minor = 5;
  int32_t animLength = 0;
  int32_t shadeType = 2;
  uint8_t alpha = 255;  // written from 1.4 on
  std::vector<std::string> textures;
  std::string mainNode;
  std::vector<RsmNode> nodes;
  std::vector<CPositionKey> positionKeys;  // written before 1.5
  std::vector<CVolumeBox> volumeBoxes;     // 40 bytes from 1.3, 36 in 1.2, none before
  int32_t volumeBoxCount = -1;             // -1: the number of boxes
};
Bytes MakeRsm(const RsmFile& file);

// A unit cube of 8 corners and 12 triangles (two per side); each side's faces get the group that
// groupOfSide gives it.
RsmNode MakeCubeNode(const std::string& name, const int32_t groupOfSide[6]);

struct RsxNode {
  std::string name;
  std::string parent;
  std::vector<int32_t> textures;
  int32_t vertexCount = 0;
  std::vector<CVec3> vertices;  // frame count x vertex count
  int32_t texVertexCount = 0;
  int32_t singleSet = 1;
  std::vector<CTexVertex> texVertices;  // one set, or one per frame
  std::vector<CModelFace> faces;
  uint32_t startMarker = 0x12345678;
  uint32_t endMarker = 0x12345678;
};

struct RsxFile {
  uint8_t major = 1;
  uint8_t minor = 3;
  float valueA = 1.0f;        // from 1.2
  uint32_t valuesB[3] = {};   // from 1.2
  int32_t valueC = 255;       // 1.3 only
  int32_t valueD = 2;
  int32_t frameCount = 1;
  int32_t valueE = 0;
  std::vector<std::string> textures;
  std::string mainNode;
  std::vector<RsxNode> nodes;
};
Bytes MakeRsx(const RsxFile& file);

}  // namespace kestest
