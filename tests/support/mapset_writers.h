#pragma once
// Whole maps as sets of data files: the demo map that the demo data carries, and a large generated
// map for the benchmarks.
#include <string>
#include <vector>

#include "core/math3d.h"
#include "resources/worldres.h"
#include "support/image_writers.h"

namespace kestest {

// A file under the data folder: its name ('\' separators) and bytes.
struct DataFile {
  std::string name;
  Bytes bytes;
};

// The demo map "demofield": 128 x 128 cells of rolling ground (64 x 64 ground cubes of 10 units)
// with grass and dirt textures drawn here, a pond of water, and textured crates: two beside the
// start cell the demo server gives (10, 10, near a corner), one at the middle of the map, farther
// than 200 units from the start, so that the map loader's thread builds it.
constexpr const char* kDemoMapName = "demofield.rsw";
constexpr int kDemoStartCellX = 10;
constexpr int kDemoStartCellY = 10;
std::vector<DataFile> MakeDemoMap();

// A flat map for the world's tests: cubes x cubes ground cells of 10 units (the attribute grid twice
// as fine, at height 0), one light map, and the crate model "<name>\box.rsm" of 4 units placed at
// each position of models. Names and sources as given; the saved tree is written unless told not to.
struct TestMapSpec {
  std::string name = "testmap";
  int cubes = 16;
  std::vector<CVec3> models;
  bool attrName = true;
  bool attrFile = true;
  bool groundName = true;
  bool groundFile = true;
  bool savedTree = true;
  float attrHeight = 0;  // of every attribute cell (the ground stays at 0)
  std::string video;     // a video texture the model names (and its file under "video\\"), or none
  Bytes videoFile;       // that file's content
  RswWater water;
  RswLight light;
  std::vector<RswEffect> effects;
  std::vector<RswSound> sounds;
};
std::vector<DataFile> MakeTestMap(const TestMapSpec& spec);

// A map of cells x cells attribute cells (cells / 2 ground cubes a side, a light map per cube) and
// `instances` placements of `models` distinct models of a few hundred faces; names start with
// prefix ("big.rsw" and so on).
std::vector<DataFile> MakeGeneratedMap(const std::string& prefix, int cells, int instances, int models);

// Writes the files below root/data/.
void WriteDataFiles(const std::string& root, const std::vector<DataFile>& files);

}  // namespace kestest
