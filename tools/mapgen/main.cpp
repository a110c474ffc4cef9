// mapgen: writes the demo map, and the fuzz seeds of the map and model readers, with the fixture
// writers of the tests.
//
//   mapgen demo DIR    the demo map's files below DIR/data/ (names as the client asks for them)
//   mapgen seeds DIR   small files for each reader's fuzz target, in DIR/<target>/
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/effect_writers.h"
#include "support/map_writers.h"
#include "support/mapset_writers.h"
#include "support/model_writers.h"

namespace {

using kestest::Bytes;

bool WriteSeed(const std::string& dir, const std::string& target, const std::string& name, const Bytes& bytes) {
  const std::string folder = dir + "/" + target;
  return plat::CreateDirectories(folder) && plat::WriteFileAtomically(folder + "/" + name, bytes.data(), bytes.size());
}

kestest::RsmNode Triangle(const std::string& name, const std::string& parent) {
  kestest::RsmNode node;
  node.name = name;
  node.parent = parent;
  node.textures = {0};
  node.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  node.texVertices = {{0, 0, 0}, {0xFF, 1, 1}};
  node.faces = {{{0, 1, 2}, {0, 1, 0}, 0, 0, 0, 2}};
  node.rotationKeys = {{0, {0, 0, 0, 1}}, {10, {0, 1, 0, 0}}};
  return node;
}

bool WriteSeeds(const std::string& dir) {
  bool ok = true;
  kestest::GatFile gat;
  gat.width = 2;
  gat.height = 2;
  gat.cells = {{{0, 1, 2, 3}, 0}, {{1, 1, 1, 1}, 1}, {{-2, 0, 2, 4}, 5}, {{3, 3, 3, 3}, 0}};
  ok &= WriteSeed(dir, "attr", "grid_2x2", kestest::MakeGat(gat));
  gat.minor = 3;
  ok &= WriteSeed(dir, "attr", "version_1_3", kestest::MakeGat(gat));

  kestest::GndFile gnd;
  gnd.width = 2;
  gnd.height = 1;
  gnd.nameLength = 12;
  gnd.textures = {"a.bmp", "b.bmp"};
  kestest::Lightmap map{};
  for (size_t i = 0; i < map.size(); ++i) map[i] = static_cast<uint8_t>(i);
  gnd.lightmaps = {map};
  gnd.surfaces = {{{0, 1, 0, 1}, {0, 0, 1, 1}, 1, 0, 0xFFFFFFFF}};
  gnd.cubes = {{{0, 1, 2, 3}, 0, -1, -1}, {{1, 2, 3, 4}, 0, 0, -1}};
  ok &= WriteSeed(dir, "gnd", "packed_1_8", kestest::MakeGnd(gnd));
  gnd.minor = 7;
  ok &= WriteSeed(dir, "gnd", "plain_1_7", kestest::MakeGnd(gnd));

  kestest::RswFile rsw;
  rsw.groundFile = "a.gnd";
  rsw.attrFile = "a.gat";
  kestest::RswObject model, light, sound, effect, other;
  model.model.modelName = "m.rsm";
  light.type = 2;
  sound.type = 3;
  sound.sound.waveName = "w.wav";
  effect.type = 4;
  other.type = 9;
  rsw.objects = {model, light, sound, effect, other};
  rsw.major = 1;
  rsw.minor = 9;
  ok &= WriteSeed(dir, "rsw", "every_object_1_9", kestest::MakeRsw(rsw));
  rsw.minor = 2;
  ok &= WriteSeed(dir, "rsw", "defaults_1_2", kestest::MakeRsw(rsw));
  rsw.major = 2;
  rsw.minor = 1;
  rsw.objects = {model};
  rsw.quadTree = kestest::MakeQuadTree({-10, -1, -10}, {10, 1, 10});
  ok &= WriteSeed(dir, "rsw", "quadtree_2_1", kestest::MakeRsw(rsw));

  kestest::RsmFile rsm;
  rsm.textures = {"t.bmp", "v.bik"};
  rsm.mainNode = "root";
  rsm.nodes = {Triangle("root", ""), Triangle("leaf", "root")};
  rsm.volumeBoxes = {{{1, 1, 1}, {0, 0, 0}, {0, 0, 0}, 0}};
  rsm.positionKeys = {{0, 1, 2, 3}};
  ok &= WriteSeed(dir, "rsm", "two_nodes_1_5", kestest::MakeRsm(rsm));
  rsm.minor = 4;
  ok &= WriteSeed(dir, "rsm", "position_keys_1_4", kestest::MakeRsm(rsm));
  rsm.minor = 1;
  ok &= WriteSeed(dir, "rsm", "short_records_1_1", kestest::MakeRsm(rsm));

  kestest::RsxFile rsx;
  rsx.frameCount = 2;
  rsx.textures = {"t.bmp"};
  rsx.mainNode = "root";
  kestest::RsxNode node;
  node.name = "root";
  node.textures = {0};
  node.vertexCount = 3;
  node.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 1, 0}, {0, 1, 1}};
  node.texVertexCount = 1;
  node.texVertices = {{0, 0, 0}};
  node.faces = {{{0, 1, 2}, {0, 0, 0}, 0, 0, 0, 0}};
  rsx.nodes = {node};
  ok &= WriteSeed(dir, "rsx", "two_frames_1_3", kestest::MakeRsx(rsx));

  kestest::StrFile str;
  str.frameCount = 10;
  CEZKeyFrame key{};
  key.frame = 5;
  key.color[3] = 255;
  str.layers = {{{"spark", "ring.tga"}, {key, key}}, {{}, {}}};
  ok &= WriteSeed(dir, "str", "two_layers", kestest::MakeStr(str));
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mapgen demo DIR | mapgen seeds DIR\n");
    return 2;
  }
  const std::string what = argv[1], dir = argv[2];
  try {
    if (what == "demo") {
      kestest::WriteDataFiles(dir, kestest::MakeDemoMap());
      return 0;
    }
    if (what == "seeds") return WriteSeeds(dir) ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mapgen: %s\n", e.what());
    return 1;
  }
  std::fprintf(stderr, "usage: mapgen demo DIR | mapgen seeds DIR\n");
  return 2;
}
