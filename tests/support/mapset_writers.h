#pragma once
// Whole maps as sets of data files: the demo map that the demo data carries, and a large generated
// map for the benchmarks.
#include <string>
#include <vector>

#include "support/image_writers.h"

namespace kestest {

// A file under the data folder: its name ('\' separators) and bytes.
struct DataFile {
  std::string name;
  Bytes bytes;
};

// The demo map "demofield": 8 x 8 cells of rolling ground (4 x 4 ground cubes of 10 units) with
// grass and dirt textures drawn here, and one textured crate model standing on it.
constexpr const char* kDemoMapName = "demofield.rsw";
std::vector<DataFile> MakeDemoMap();

// A map of cells x cells attribute cells (cells / 2 ground cubes a side, a light map per cube) and
// `instances` placements of `models` distinct models of a few hundred faces; names start with
// prefix ("big.rsw" and so on).
std::vector<DataFile> MakeGeneratedMap(const std::string& prefix, int cells, int instances, int models);

// Writes the files below root/data/.
void WriteDataFiles(const std::string& root, const std::vector<DataFile>& files);

}  // namespace kestest
