#include "resources/worldres.h"

#include <algorithm>

#include "core/file/file.h"
#include "core/lebytes.h"
#include "core/shell/errorbox.h"
#include "resources/mapformat.h"
#include "resources/worldquadtree.h"

using mapformat::kLongName;
using mapformat::kShortName;
using mapformat::ReadName;

namespace {

constexpr size_t kLightBodySize = 108;

bool ReadWorldVec3(LEReader& in, CVec3& v) { return in.F32(v.x) && in.F32(v.y) && in.F32(v.z); }

}  // namespace

C3dWorldRes::C3dWorldRes() = default;
C3dWorldRes::~C3dWorldRes() = default;

bool C3dWorldRes::Load(const char* path) {
  Reset();
  CFile file;
  if (!file.Open(path, 0)) return false;
  return Parse(file.GetBuffer(), file.GetSize());
}

void C3dWorldRes::Reset() {
  m_models.clear();
  m_effects.clear();
  m_sounds.clear();
  m_quadTree.reset();
  m_groundFile.clear();
  m_attrFile.clear();
  m_extraFile.clear();
  m_water = RswWater();
  m_light = RswLight();
  const int32_t extent[4] = {-500, 500, -500, 500};
  std::copy(extent, extent + 4, m_extent);
}

bool C3dWorldRes::Parse(const uint8_t* data, size_t size) {
  Reset();
  LEReader in(data, size);
  if (!mapformat::HasMagic(in, "HVSW")) {
    ShowErrorBox("Invalid Format", MB_OK);
    return false;
  }
  uint8_t major = 0, minor = 0;
  if (!in.U8(major) || !in.U8(minor)) return false;
  if (major > 2 || (major == 2 && minor > 1)) {
    ShowErrorBox("C3dWorldRes :: Unsupported Version", MB_OK);
    return false;
  }
  m_major = major;
  m_minor = minor;
  if (!ReadHeader(in)) return false;

  // The sun's direction: (0, 1, 0) turned by the latitude about X, then by the longitude about Y.
  CMatrix m;
  m.MakeXRotation(static_cast<float>(m_light.latitude) / 180.0f * 3.141592f);
  m.RotateY(static_cast<float>(m_light.longitude) / 180.0f * 3.141592f);
  m_light.direction = {m.m10 + m.tx, m.m11 + m.ty, m.m12 + m.tz};

  if (!ReadObjects(in)) return false;
  if (m_major == 2 && m_minor == 1) {
    m_quadTree = std::make_unique<CWorldQuadTree>();
    m_quadTree->Build(0);
    if (!m_quadTree->Read(in, 0)) return false;
  }
  return true;
}

bool C3dWorldRes::ReadHeader(LEReader& in) {
  std::string ignored;
  if (!ReadName(in, kShortName, ignored) || !ReadName(in, kShortName, m_groundFile)) return false;
  if (IsAtLeast(4) && !ReadName(in, kShortName, m_attrFile)) return false;
  if (!ReadName(in, kShortName, m_extraFile)) return false;
  if (IsAtLeast(3) && !in.F32(m_water.level)) return false;
  if (IsAtLeast(8) && !(in.I32(m_water.type) && in.F32(m_water.waveHeight) && in.F32(m_water.waveSpeed) &&
                        in.F32(m_water.wavePitch))) {
    return false;
  }
  if (IsAtLeast(9) && !in.I32(m_water.animSpeed)) return false;
  if (IsAtLeast(5) && !(in.I32(m_light.longitude) && in.I32(m_light.latitude) && in.Words32(m_light.diffuse, 3) &&
                        in.Words32(m_light.ambient, 3))) {
    return false;
  }
  if (IsAtLeast(7) && !in.Take(4)) return false;
  if (IsAtLeast(6) && !in.Words32(m_extent, 4)) return false;
  return true;
}

bool C3dWorldRes::ReadObjects(LEReader& in) {
  int32_t count = 0;
  // Every object takes at least its type word.
  if (!in.I32(count) || !mapformat::Fits(in, count, 4)) return false;
  for (int32_t i = 0; i < count; ++i) {
    int32_t type = 0;
    if (!in.I32(type)) return false;
    switch (type) {
      case kObjectModel: {
        RswModel model;
        if (IsAtLeast(3)) {
          if (!ReadName(in, kShortName, model.instanceName) || !in.I32(model.animType) ||
              !in.F32(model.animSpeed) || !in.I32(model.blockType)) {
            return false;
          }
          if (!(model.animSpeed > 0.0f) || model.animSpeed > 100.0f) model.animSpeed = 1.0f;
        } else {
          // Old files name no instance: each takes the last name of the header.
          model.instanceName = m_extraFile;
        }
        if (!ReadName(in, kLongName, model.modelName) || !ReadName(in, kLongName, model.nodeName) ||
            !ReadWorldVec3(in, model.position) || !ReadWorldVec3(in, model.rotation) ||
            !ReadWorldVec3(in, model.scale)) {
          return false;
        }
        m_models.push_back(std::move(model));
        break;
      }
      case kObjectLight:
        if (!in.Take(kLightBodySize)) return false;
        break;
      case kObjectSound: {
        RswSound sound;
        if (!ReadName(in, kLongName, sound.name) || !ReadName(in, kLongName, sound.waveName) ||
            !ReadWorldVec3(in, sound.position) || !in.F32(sound.volume) || !in.I32(sound.width) ||
            !in.I32(sound.height) || !in.F32(sound.range)) {
          return false;
        }
        if (m_major >= 2) {
          if (!in.F32(sound.cycle)) return false;
        } else {
          // The older record has no cycle, and its names are kept to 79 characters.
          if (sound.name.size() > kLongName - 1) sound.name.resize(kLongName - 1);
          if (sound.waveName.size() > kLongName - 1) sound.waveName.resize(kLongName - 1);
        }
        m_sounds.push_back(std::move(sound));
        break;
      }
      case kObjectEffect: {
        RswEffect effect;
        if (!ReadName(in, kLongName, effect.name) || !ReadWorldVec3(in, effect.position) || !in.I32(effect.id) ||
            !in.F32(effect.emitSpeed) || !in.Words32(effect.params, 4)) {
          return false;
        }
        m_effects.push_back(std::move(effect));
        break;
      }
      default:
        break;
    }
  }
  return true;
}
