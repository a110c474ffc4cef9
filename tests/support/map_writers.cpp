#include "support/map_writers.h"

#include <algorithm>

#include "core/lebytes.h"
#include "resources/worldquadtree.h"

namespace kestest {

void PutName(Bytes& out, const std::string& name, size_t width) {
  const size_t n = std::min(name.size(), width);
  out.insert(out.end(), name.begin(), name.begin() + static_cast<std::ptrdiff_t>(n));
  out.insert(out.end(), width - n, 0);
}

namespace {

void PutFloats(LEWriter& w, const float* v, size_t count) {
  for (size_t i = 0; i < count; ++i) w.F32(v[i]);
}

void PutVec3(LEWriter& w, const CVec3& v) {
  w.F32(v.x);
  w.F32(v.y);
  w.F32(v.z);
}

// 64 values of 5 bits, most significant bit first; value i comes from texel (i / 8) + (i % 8) * 8.
Bytes PackBlock(const Lightmap& map, int component) {
  Bytes block(CGndRes::kLightmapBlockSize, 0);
  for (int i = 0; i < 64; ++i) {
    const int t = i / 8 + (i % 8) * 8;
    const uint8_t byte = component == 0 ? map[t] : map[64 + 3 * t + component - 1];
    const unsigned value = byte >> 3;
    for (int b = 0; b < 5; ++b) {
      if (value & (0x10u >> b)) {
        const int bit = 5 * i + b;
        block[bit / 8] |= static_cast<uint8_t>(0x80u >> (bit % 8));
      }
    }
  }
  return block;
}

bool AtLeast(const RswFile& f, int minor) { return (f.major == 1 && f.minor >= minor) || f.major >= 2; }

void PutQuadNode(std::vector<std::array<float, 12>>& out, CVec3 lo, CVec3 hi, int depth) {
  const CVec3 half = (hi - lo) * 0.5f, center = lo + half;
  out.push_back({hi.x, hi.y, hi.z, lo.x, lo.y, lo.z, half.x, half.y, half.z, center.x, center.y, center.z});
  if (depth == CWorldQuadTree::kMaxDepth) return;
  for (int i = 0; i < 4; ++i) {
    CVec3 a = lo, b = hi;
    (i & 1 ? a.x : b.x) = center.x;
    (i & 2 ? a.z : b.z) = center.z;
    PutQuadNode(out, a, b, depth + 1);
  }
}

}  // namespace

Bytes MakeGat(const GatFile& file) {
  Bytes out{'H', 'V', 'A', 'T', file.major, file.minor};
  LEWriter w(out);
  w.I32(file.width);
  w.I32(file.height);
  for (const CAttrCell& cell : file.cells) {
    PutFloats(w, cell.h, 4);
    w.I32(cell.type);
  }
  return out;
}

Bytes MakeGnd(const GndFile& file) {
  Bytes out{'H', 'V', 'G', 'N', 1, file.minor};
  LEWriter w(out);
  w.I32(file.width);
  w.I32(file.height);
  w.F32(file.cellSize);
  w.I32(static_cast<int32_t>(file.textures.size()));
  w.I32(file.nameLength);
  for (const std::string& name : file.textures) PutName(out, name, static_cast<size_t>(file.nameLength));
  w.I32(static_cast<int32_t>(file.lightmaps.size()));
  w.I32(8);
  w.I32(8);
  w.I32(1);
  if (file.minor == 7) {
    for (const Lightmap& map : file.lightmaps) w.Bytes(map.data(), map.size());
  } else {
    for (size_t i = 0; i < file.lightmaps.size(); ++i) {
      for (uint32_t b = 0; b < 4; ++b) w.U32(static_cast<uint32_t>(i * 4 + b));
    }
    w.I32(static_cast<int32_t>(file.lightmaps.size() * 4));
    for (const Lightmap& map : file.lightmaps) {
      for (int b = 0; b < 4; ++b) {
        Bytes block = PackBlock(map, b);
        w.Bytes(block.data(), block.size());
      }
    }
  }
  w.I32(static_cast<int32_t>(file.surfaces.size()));
  for (const GndSurface& s : file.surfaces) {
    PutFloats(w, s.u, 4);
    PutFloats(w, s.v, 4);
    w.U16(static_cast<uint16_t>(s.texture));
    w.U16(s.lightmap);
    w.U32(s.color);
  }
  for (const GndCube& c : file.cubes) {
    PutFloats(w, c.h, 4);
    w.I32(c.top);
    w.I32(c.front);
    w.I32(c.right);
  }
  return out;
}

Bytes MakeRsw(const RswFile& f) {
  Bytes out{'H', 'V', 'S', 'W', f.major, f.minor};
  LEWriter w(out);
  PutName(out, f.firstName, 40);
  PutName(out, f.groundFile, 40);
  if (AtLeast(f, 4)) PutName(out, f.attrFile, 40);
  PutName(out, f.extraFile, 40);
  if (AtLeast(f, 3)) w.F32(f.water.level);
  if (AtLeast(f, 8)) {
    w.I32(f.water.type);
    w.F32(f.water.waveHeight);
    w.F32(f.water.waveSpeed);
    w.F32(f.water.wavePitch);
  }
  if (AtLeast(f, 9)) w.I32(f.water.animSpeed);
  if (AtLeast(f, 5)) {
    w.I32(f.light.longitude);
    w.I32(f.light.latitude);
    PutFloats(w, f.light.diffuse, 3);
    PutFloats(w, f.light.ambient, 3);
  }
  if (AtLeast(f, 7)) w.Zeros(4);
  if (AtLeast(f, 6)) {
    for (int32_t v : f.extent) w.I32(v);
  }
  w.I32(static_cast<int32_t>(f.objects.size()));
  for (const RswObject& o : f.objects) {
    w.I32(o.type);
    switch (o.type) {
      case C3dWorldRes::kObjectModel:
        if (AtLeast(f, 3)) {
          PutName(out, o.model.instanceName, 40);
          w.I32(o.model.animType);
          w.F32(o.model.animSpeed);
          w.I32(o.model.blockType);
        }
        PutName(out, o.model.modelName, 80);
        PutName(out, o.model.nodeName, 80);
        PutVec3(w, o.model.position);
        PutVec3(w, o.model.rotation);
        PutVec3(w, o.model.scale);
        break;
      case C3dWorldRes::kObjectLight:
        w.Zeros(108);
        break;
      case C3dWorldRes::kObjectSound:
        PutName(out, o.sound.name, 80);
        PutName(out, o.sound.waveName, 80);
        PutVec3(w, o.sound.position);
        w.F32(o.sound.volume);
        w.I32(o.sound.width);
        w.I32(o.sound.height);
        w.F32(o.sound.range);
        if (f.major >= 2) w.F32(o.sound.cycle);
        break;
      case C3dWorldRes::kObjectEffect:
        PutName(out, o.effect.name, 80);
        PutVec3(w, o.effect.position);
        w.I32(o.effect.id);
        w.F32(o.effect.emitSpeed);
        for (uint32_t p : o.effect.params) w.U32(p);
        break;
      default:
        break;
    }
  }
  if (f.major == 2 && f.minor == 1) {
    for (const auto& node : f.quadTree) PutFloats(w, node.data(), node.size());
  }
  return out;
}

std::vector<std::array<float, 12>> MakeQuadTree(const CVec3& minCorner, const CVec3& maxCorner) {
  std::vector<std::array<float, 12>> nodes;
  PutQuadNode(nodes, minCorner, maxCorner, 0);
  return nodes;
}

}  // namespace kestest
