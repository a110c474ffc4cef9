#include "support/mapset_writers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "support/map_writers.h"
#include "support/model_writers.h"

namespace kestest {

namespace {

// Rolling ground: a height for every world position, so that ground cubes and attribute cells
// agree at their shared corners.
float Ground(float x, float z) { return 2.0f * std::sin(x / 9.0f) * std::cos(z / 11.0f); }

// The demo's ground: rolling, with a pond whose floor sinks below the water level (y grows down).
constexpr float kPondX = -180.0f, kPondZ = -300.0f, kPondRadius = 45.0f;
float DemoGround(float x, float z) {
  const float dx = x - kPondX, dz = z - kPondZ, r = std::sqrt(dx * dx + dz * dz) / kPondRadius;
  const float pond = r < 1.0f ? 12.0f * (1.0f - r * r) : 0.0f;
  return Ground(x, z) + pond;
}

uint32_t Hash(uint32_t v) {
  v ^= v >> 16;
  v *= 0x7FEB352Du;
  v ^= v >> 15;
  v *= 0x846CA68Bu;
  return v ^ (v >> 16);
}

// A 64 x 64 picture of a base colour with a speckle of its own.
Bytes Speckled(uint32_t r, uint32_t g, uint32_t b, uint32_t seed) {
  std::vector<uint32_t> pixels;
  for (uint32_t i = 0; i < 64 * 64; ++i) {
    const uint32_t d = Hash(i * 2654435761u + seed) % 40;
    pixels.push_back(Rgb(std::min(255u, r + d), std::min(255u, g + d), std::min(255u, b + d / 2)));
  }
  return MakeBmp24(64, 64, pixels);
}

// Planks of a crate: horizontal boards with dark seams and a frame.
Bytes Planks() {
  std::vector<uint32_t> pixels;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool frame = x < 4 || x >= 60 || y < 4 || y >= 60, seam = y % 15 == 0;
      const uint32_t grain = Hash(static_cast<uint32_t>(y * 64 + x / 8)) % 24;
      pixels.push_back(frame  ? Rgb(92, 58, 30)
                       : seam ? Rgb(70, 44, 22)
                              : Rgb(170 + grain, 120 + grain, 64 + grain / 2));
    }
  }
  return MakeBmp24(64, 64, pixels);
}

// One frame of the demo's water (type 0): a deep blue with ripples that wrap at the picture's edges,
// since the ground repeats the picture every four cells; the frames move the ripples through one
// whole period, so that frame 31 leads back into frame 0.
Bytes WaterFrame(int frame, int frames) {
  constexpr int kSide = 64;
  constexpr float kTurn = 6.283185f;
  const float t = kTurn * static_cast<float>(frame) / static_cast<float>(frames);
  std::vector<uint32_t> pixels;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float u = kTurn * static_cast<float>(x) / kSide, v = kTurn * static_cast<float>(y) / kSide;
      const float ripple =
          std::sin(2 * u + v + t) + 0.6f * std::sin(3 * v - u - 2 * t) + 0.4f * std::cos(u + 4 * v + t);
      const float light = std::max(0.0f, ripple - 0.9f);  // crests catch the light
      const auto channel = [&](float base, float swing, float shine) {
        return static_cast<uint32_t>(std::clamp(base + swing * ripple + shine * light, 0.0f, 255.0f));
      };
      pixels.push_back(Rgb(channel(30, 8, 120), channel(90, 14, 120), channel(160, 18, 90)));
    }
  }
  return MakeJpeg(kSide, kSide, pixels, 90);
}

using HeightField = float (*)(float x, float z);

// Attribute cells and ground cubes over one height field. The attribute grid is twice as fine.
GatFile Cells(int cells, HeightField Ground = kestest::Ground) {
  GatFile gat;
  gat.width = gat.height = cells;
  const float half = cells * 2.5f;
  for (int y = 0; y < cells; ++y) {
    for (int x = 0; x < cells; ++x) {
      const float x0 = x * 5.0f - half, z0 = y * 5.0f - half;
      gat.cells.push_back({{Ground(x0, z0), Ground(x0 + 5, z0), Ground(x0, z0 + 5), Ground(x0 + 5, z0 + 5)}, 0});
    }
  }
  return gat;
}

GndFile Cubes(int cubes, const std::vector<std::string>& textures, bool lightmapPerCube,
              HeightField Ground = kestest::Ground) {
  GndFile gnd;
  gnd.width = gnd.height = cubes;
  gnd.textures = textures;
  const int lightmaps = lightmapPerCube ? cubes * cubes : 1;
  for (int i = 0; i < lightmaps; ++i) {
    Lightmap map;
    for (int t = 0; t < 64; ++t) {
      map[t] = static_cast<uint8_t>(255 - Hash(static_cast<uint32_t>(i * 64 + t)) % 48);  // soft shade
      for (int c = 0; c < 3; ++c) map[64 + 3 * t + c] = 0;
    }
    gnd.lightmaps.push_back(map);
  }
  const float half = cubes * 5.0f;
  for (int y = 0; y < cubes; ++y) {
    for (int x = 0; x < cubes; ++x) {
      const int index = y * cubes + x;
      // A band of the second texture runs across the map.
      const int16_t texture = textures.size() > 1 && (x + y) % 5 == 2 ? 1 : 0;
      gnd.surfaces.push_back(
          {{0, 1, 0, 1}, {0, 0, 1, 1}, texture, static_cast<uint16_t>(lightmapPerCube ? index : 0), 0xFFFFFFFFu});
      const float x0 = x * 10.0f - half, z0 = y * 10.0f - half;
      gnd.cubes.push_back(
          {{Ground(x0, z0), Ground(x0 + 10, z0), Ground(x0, z0 + 10), Ground(x0 + 10, z0 + 10)}, index, -1, -1});
    }
  }
  return gnd;
}

RswFile Description(const std::string& ground, const std::string& attr, float halfExtent) {
  RswFile rsw;
  rsw.groundFile = ground;
  rsw.attrFile = attr;
  rsw.water.level = 20.0f;  // below the lowest ground
  rsw.light.latitude = 50;
  rsw.light.longitude = 135;
  const int32_t e = static_cast<int32_t>(halfExtent);
  rsw.extent[0] = -e;
  rsw.extent[1] = e;
  rsw.extent[2] = -e;
  rsw.extent[3] = e;
  rsw.quadTree = MakeQuadTree({-halfExtent, -10, -halfExtent}, {halfExtent, 10, halfExtent});
  return rsw;
}

RswObject Placement(const std::string& name, const std::string& model, const std::string& node, float x, float z,
                    float turn, HeightField Ground = kestest::Ground) {
  RswObject o;
  o.type = 1;
  o.model.instanceName = name;
  o.model.modelName = model;
  o.model.nodeName = node;
  o.model.position = {x, Ground(x, z), z};
  o.model.rotation = {0, turn, 0};
  o.model.scale = {1, 1, 1};
  return o;
}

// A crate: a cube of 4 units with a flat shade per side.
RsmFile Crate() {
  const int32_t groups[6] = {0, 1, 2, 3, 4, 5};
  RsmFile rsm;
  rsm.shadeType = 1;
  rsm.textures = {"demo\\crate.bmp"};
  rsm.mainNode = "crate";
  RsmNode node = MakeCubeNode("crate", groups);
  node.textures = {0};
  node.offset.MakeScale(2, 2, 2);
  rsm.nodes = {node};
  rsm.volumeBoxes = {{{4, 4, 4}, {0, 0, 0}, {0, 0, 0}, 1}};
  return rsm;
}

// The demo's crate: its sides turn the other way round, the way the client's culling and lighting
// take a side's front (seen from outside, each side faces the camera as the client counts it).
RsmFile DemoCrate() {
  RsmFile rsm = Crate();
  for (CModelFace& face : rsm.nodes.front().faces) {
    std::swap(face.vertex[1], face.vertex[2]);
    std::swap(face.texVertex[1], face.texVertex[2]);
  }
  return rsm;
}

// The pond's fountain: a block standing out of the water, every side showing the demo's video.
RsmFile DemoFountain() {
  RsmFile rsm = DemoCrate();
  rsm.textures = {"fountain.bik"};
  rsm.mainNode = "fountain";
  rsm.nodes.front().name = "fountain";
  rsm.nodes.front().offset.MakeScale(5, 6, 5);
  rsm.volumeBoxes = {{{10, 12, 10}, {0, 0, 0}, {0, 0, 0}, 1}};
  return rsm;
}

// A model of a few hundred faces: a dome of (n + 1)^2 vertices in one smoothing group on a root node,
// and cube children.
RsmFile Dome(int variant) {
  RsmFile rsm;
  rsm.textures = {"gen\\stone.bmp", "gen\\roof.bmp"};
  rsm.mainNode = "dome";
  RsmNode dome;
  dome.name = "dome";
  dome.textures = {0, 1};
  const int n = 14;
  for (int j = 0; j <= n; ++j) {
    for (int i = 0; i <= n; ++i) {
      const float a = 6.283185f * i / n, b = 1.570796f * j / n, r = 8.0f + static_cast<float>(variant % 5);
      dome.vertices.push_back({r * std::cos(b) * std::cos(a), -r * std::sin(b), r * std::cos(b) * std::sin(a)});
      dome.texVertices.push_back({0, static_cast<float>(i) / n, static_cast<float>(j) / n});
    }
  }
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      const uint16_t a = static_cast<uint16_t>(j * (n + 1) + i), b = static_cast<uint16_t>(a + 1),
                     c = static_cast<uint16_t>(a + n + 1), d = static_cast<uint16_t>(c + 1);
      const uint16_t texture = static_cast<uint16_t>(j > n / 2 ? 1 : 0);
      dome.faces.push_back({{a, c, b}, {a, c, b}, texture, 0, 0, 1});
      dome.faces.push_back({{b, c, d}, {b, c, d}, texture, 0, 0, 1});
    }
  }
  rsm.nodes.push_back(dome);
  const int32_t groups[6] = {0, 1, 2, 3, 4, 5};
  for (int k = 0; k < 3; ++k) {
    RsmNode cube = MakeCubeNode("pillar" + std::to_string(k), groups);
    cube.parent = "dome";
    cube.textures = {0};
    cube.offset.MakeScale(1, 4, 1);
    cube.offset.Translate({6.0f * (k - 1), 0, 6});
    rsm.nodes.push_back(cube);
  }
  return rsm;
}

}  // namespace

std::vector<DataFile> MakeDemoMap() {
  constexpr int kCells = 128;
  constexpr int kDemoHouseCells = 20;
  GatFile gat = Cells(kCells, DemoGround);
  RswFile rsw = Description("demofield.gnd", "demofield.gat", kCells * 2.5f);
  rsw.water.level = 3.0f;  // the pond's floor lies below it
  rsw.water.type = 0;
  rsw.water.waveHeight = 0.5f;
  // Two crates beside the start cell, one in the middle of the map for the loader thread.
  const float startX = (kDemoStartCellX - kCells / 2) * 5.0f + 2.5f,
              startZ = (kDemoStartCellY - kCells / 2) * 5.0f + 2.5f;
  // On cell corners, where the cells' heights are the ground's own.
  const float places[3][3] = {{startX + 22.5f, startZ + 17.5f, 30}, {startX - 17.5f, startZ + 37.5f, 75}, {0, 0, 10}};
  int n = 0;
  for (const auto& p : places) {
    rsw.objects.push_back(
        Placement("crate0" + std::to_string(++n), "demo\\crate.rsm", "crate", p[0], p[1], p[2], DemoGround));
    // Each crate stands on the four cells under it: they are blocked.
    const int cx = static_cast<int>(std::floor(p[0] / 5.0f)) + kCells / 2;
    const int cy = static_cast<int>(std::floor(p[1] / 5.0f)) + kCells / 2;
    for (int y = cy - 1; y <= cy; ++y) {
      for (int x = cx - 1; x <= cx; ++x) gat.cells[static_cast<size_t>(y * kCells + x)].type = 1;
    }
  }
  // Smoke rises from the first crate beside the start: a map effect of the particle emitter (kind
  // 974), which emits only while the player is nearer than 130 units.
  constexpr int32_t kDemoSmokeKind = 974;
  RswObject smoke;
  smoke.type = 4;
  smoke.effect.name = "smoke";
  smoke.effect.id = kDemoSmokeKind;
  smoke.effect.position = {places[0][0], DemoGround(places[0][0], places[0][1]), places[0][1]};
  rsw.objects.push_back(smoke);
  // A second emitter on the pond's north bank: the map's effect-tool data (demofield.lua) makes it
  // orange sparks rising from the water's edge nearest the start.
  RswObject sparks = smoke;
  sparks.effect.name = "pond sparks";
  sparks.effect.position = {kPondX, DemoGround(kPondX, kPondZ + 48.0f), kPondZ + 48.0f};
  rsw.objects.push_back(sparks);
  // The fountain in the pond's middle plays the demo's video (demoart writes video\fountain.bik).
  rsw.objects.push_back(Placement("fountain", "demo\\fountain.rsm", "fountain", kPondX, kPondZ, 0, DemoGround));
  std::vector<DataFile> files = {
      {"demofield.rsw", MakeRsw(rsw)},
      {"demofield.gnd", MakeGnd(Cubes(kCells / 2, {"demo\\grass.bmp", "demo\\dirt.bmp"}, false, DemoGround))},
      {"demofield.gat", MakeGat(gat)},
      // The house behind the field's door: only its grid, for the navigation's route to a cell in it.
      {"demo_house.gat", MakeGat(Cells(kDemoHouseCells))},
      {"model\\demo\\crate.rsm", MakeRsm(DemoCrate())},
      {"model\\demo\\fountain.rsm", MakeRsm(DemoFountain())},
      {"texture\\demo\\grass.bmp", Speckled(60, 130, 50, 1)},
      {"texture\\demo\\dirt.bmp", Speckled(120, 90, 55, 2)},
      {"texture\\demo\\crate.bmp", Planks()},
  };
  // The pond's water: "워터\water0NN.jpg" in the client's code page, the 32 frames of type 0.
  constexpr int kWaterFrames = 32;
  for (int frame = 0; frame < kWaterFrames; ++frame) {
    char name[40];
    std::snprintf(name, sizeof name, "texture\\\xBF\xF6\xC5\xCD\\water0%02d.jpg", frame);
    files.push_back({name, WaterFrame(frame, kWaterFrames)});
  }
  return files;
}

std::vector<DataFile> MakeGeneratedMap(const std::string& prefix, int cells, int instances, int models) {
  std::vector<DataFile> files;
  files.push_back({prefix + ".gat", MakeGat(Cells(cells))});
  files.push_back({prefix + ".gnd", MakeGnd(Cubes(cells / 2, {"gen\\grass.bmp", "gen\\sand.bmp"}, true))});
  const float half = cells * 2.5f;
  RswFile rsw = Description(prefix + ".gnd", prefix + ".gat", half);
  for (int i = 0; i < instances; ++i) {
    const uint32_t h = Hash(static_cast<uint32_t>(i));
    const float x = static_cast<float>(h % 10000) / 10000.0f * 2 * half - half;
    const float z = static_cast<float>((h / 10000) % 10000) / 10000.0f * 2 * half - half;
    rsw.objects.push_back(Placement("obj" + std::to_string(i), prefix + "\\m" + std::to_string(i % models) + ".rsm",
                                    "dome", x, z, static_cast<float>(h % 360)));
  }
  files.push_back({prefix + ".rsw", MakeRsw(rsw)});
  for (int m = 0; m < models; ++m) {
    files.push_back({"model\\" + prefix + "\\m" + std::to_string(m) + ".rsm", MakeRsm(Dome(m))});
  }
  return files;
}

std::vector<DataFile> MakeTestMap(const TestMapSpec& spec) {
  const auto flat = [](float, float) { return 0.0f; };
  const int cells = spec.cubes * 2;
  RswFile rsw = Description(spec.groundName ? spec.name + ".gnd" : "", spec.attrName ? spec.name + ".gat" : "",
                            static_cast<float>(spec.cubes) * 5.0f);
  if (!spec.savedTree) rsw.minor = 0;
  rsw.water = spec.water;
  rsw.light = spec.light;
  const std::string model = spec.name + "\\box.rsm";
  for (size_t i = 0; i < spec.models.size(); ++i) {
    RswObject o = Placement("box" + std::to_string(i), model, "crate", spec.models[i].x, spec.models[i].z, 0, flat);
    o.model.position.y = spec.models[i].y;
    rsw.objects.push_back(o);
  }
  for (const RswEffect& effect : spec.effects) {
    RswObject o;
    o.type = 4;
    o.effect = effect;
    rsw.objects.push_back(o);
  }
  for (const RswSound& sound : spec.sounds) {
    RswObject o;
    o.type = 3;
    o.sound = sound;
    rsw.objects.push_back(o);
  }
  RsmFile box = Crate();
  box.textures = {spec.name + "\\box.bmp"};
  if (!spec.video.empty()) box.textures.push_back(spec.video);
  std::vector<DataFile> files = {{spec.name + ".rsw", MakeRsw(rsw)},
                                 {"model\\" + model, MakeRsm(box)},
                                 {"texture\\" + spec.name + "\\box.bmp", Planks()}};
  if (!spec.video.empty()) files.push_back({"video\\" + spec.video, spec.videoFile});
  if (spec.attrFile) {
    GatFile gat = Cells(cells, flat);
    for (CAttrCell& cell : gat.cells) std::fill(cell.h, cell.h + 4, spec.attrHeight);
    files.push_back({spec.name + ".gat", MakeGat(gat)});
  }
  if (spec.groundFile) files.push_back({spec.name + ".gnd", MakeGnd(Cubes(spec.cubes, {"grass.bmp"}, false, flat))});
  return files;
}

void WriteDataFiles(const std::string& root, const std::vector<DataFile>& files) {
  for (const DataFile& file : files) WriteDataFile(root, file.name, file.bytes);
}

}  // namespace kestest
