#pragma once
// Map description files (".rsw"): the names of a map's ground and cell attribute files, its water
// and sun light, the objects placed on it (model instances, sound sources, effect emitters) and, in
// the newest version, a bounding quadtree. The world loads the rest of the map from what it holds.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/math3d.h"
#include "resources/res.h"

class CWorldQuadTree;
class LEReader;

// A placed static model.
struct RswModel {
  std::string instanceName;
  std::string modelName;
  std::string nodeName;
  CVec3 position;
  CVec3 rotation;
  CVec3 scale;
  int32_t animType = 0;
  int32_t blockType = 0;
  float animSpeed = 1.0f;
};

struct RswSound {
  std::string name;
  std::string waveName;
  CVec3 position;
  float volume = 0;
  int32_t width = 0;
  int32_t height = 0;
  float range = 0;
  float cycle = 4.0f;
};

struct RswEffect {
  std::string name;
  CVec3 position;
  int32_t id = 0;
  float emitSpeed = 0;
  uint32_t params[4] = {};  // four 4-byte emitter values, read by the map's effect spawner
};

struct RswWater {
  float level = 0;
  int32_t type = 0;
  float waveHeight = 1.0f;
  float waveSpeed = 2.0f;
  float wavePitch = 50.0f;
  int32_t animSpeed = 3;
};

struct RswLight {
  int32_t longitude = 45;  // degrees
  int32_t latitude = 45;
  CVec3 direction;         // the unit vector the sun shines from
  float diffuse[3] = {1.0f, 1.0f, 1.0f};
  float ambient[3] = {0.3f, 0.3f, 0.3f};
};

class C3dWorldRes : public CRes {
 public:
  // Object types of the object list; other values carry nothing beyond their type.
  enum ObjectType : int32_t { kObjectModel = 1, kObjectLight = 2, kObjectSound = 3, kObjectEffect = 4 };

  C3dWorldRes();
  ~C3dWorldRes() override;
  CRes* Clone() const override { return new C3dWorldRes(); }
  bool Load(const char* path) override;
  void Reset() override;
  // Reads a whole file's bytes (after Reset); false with the box of a wrong magic or an unsupported
  // version, and false without one for a file that ends too early.
  bool Parse(const uint8_t* data, size_t size);

  const std::vector<RswModel>& GetModels() const { return m_models; }
  const std::vector<RswEffect>& GetEffects() const { return m_effects; }
  const std::vector<RswSound>& GetSounds() const { return m_sounds; }
  // Only after a 2.1 file.
  const CWorldQuadTree* GetQuadTree() const { return m_quadTree.get(); }
  const std::string& GetGroundFileName() const { return m_groundFile; }
  const std::string& GetAttrFileName() const { return m_attrFile; }
  const std::string& GetExtraFileName() const { return m_extraFile; }
  const RswWater& GetWater() const { return m_water; }
  const RswLight& GetLight() const { return m_light; }
  uint8_t GetMajorVersion() const { return m_major; }
  uint8_t GetMinorVersion() const { return m_minor; }
  // Ground extent a, b, c, d.
  const int32_t* GetGroundExtent() const { return m_extent; }

 private:
  // Version 1.minor or later (every 2.x is).
  bool IsAtLeast(int minor) const { return (m_major == 1 && m_minor >= minor) || m_major >= 2; }
  bool ReadHeader(LEReader& in);
  bool ReadObjects(LEReader& in);

  std::vector<RswModel> m_models;
  std::vector<RswEffect> m_effects;
  std::vector<RswSound> m_sounds;
  std::unique_ptr<CWorldQuadTree> m_quadTree;
  std::string m_groundFile;
  std::string m_attrFile;
  std::string m_extraFile;
  RswWater m_water;
  RswLight m_light;
  uint8_t m_major = 0;
  uint8_t m_minor = 0;
  int32_t m_extent[4] = {};
};
