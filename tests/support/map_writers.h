#pragma once
// Map files written field by field, for the readers' tests, fuzz seeds, the demo map and the
// benchmarks: cell attributes (".gat"), ground (".gnd") and map descriptions (".rsw").
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "resources/attrres.h"
#include "resources/gndres.h"
#include "resources/worldres.h"
#include "support/image_writers.h"

namespace kestest {

// A name in a fixed-width field: cut to the width, padded with zeros.
void PutName(Bytes& out, const std::string& name, size_t width);

struct GatFile {
  uint8_t major = 1;
  uint8_t minor = 2;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<CAttrCell> cells;  // width x height, row by row
};
Bytes MakeGat(const GatFile& file);

// A light map in its decoded form: 64 intensities, then 64 colour triples.
using Lightmap = std::array<uint8_t, 256>;

struct GndFile {
  uint8_t minor = 8;  // 7 stores light maps plain; 8 and later pack them in 5-bit blocks
  int32_t width = 0;
  int32_t height = 0;
  float cellSize = 10.0f;
  int32_t nameLength = 80;
  std::vector<std::string> textures;
  std::vector<Lightmap> lightmaps;
  std::vector<GndSurface> surfaces;
  std::vector<GndCube> cubes;  // width x height, row by row
};
// Packed light maps keep the top five bits of each byte; every light map gets four blocks of its own.
Bytes MakeGnd(const GndFile& file);

// One object of a map description: type 1 model, 2 light, 3 sound, 4 effect, others bare.
struct RswObject {
  int32_t type = 1;
  RswModel model;
  RswSound sound;
  RswEffect effect;
};

struct RswFile {
  uint8_t major = 2;
  uint8_t minor = 1;
  std::string firstName;
  std::string groundFile;
  std::string attrFile;
  std::string extraFile;
  RswWater water;
  RswLight light;
  int32_t extent[4] = {-500, 500, -500, 500};
  std::vector<RswObject> objects;
  // Written only for version 2.1: twelve floats per node, in pre-order.
  std::vector<std::array<float, 12>> quadTree;
};
// Writes each field that the version carries.
Bytes MakeRsw(const RswFile& file);
// The 1,365 nodes of a quadtree over a box, split at the centre of X and Z down to depth 5.
std::vector<std::array<float, 12>> MakeQuadTree(const CVec3& minCorner, const CVec3& maxCorner);

}  // namespace kestest
