#pragma once
// Static model files (".rsm"): the props and buildings of a map, a tree of named nodes with a
// triangle mesh, textures, a local transform and key-framed rotation (and, in old files, position)
// each. Vertices are baked into node space and faces grouped by texture at load time, so drawing
// applies no offset matrix and switches texture once per run of faces.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "resources/keytracks.h"
#include "resources/modelmesh.h"
#include "resources/res.h"

class C3dModelRes;
class CTexture;
class CVideoCache;
class LEReader;

struct CModelNode {
  ~CModelNode();
  // The node's texture at a face's texture index; the default texture for an index it lacks.
  CTexture* GetTexture(int index) const;

  std::string name;
  std::string parentName;
  C3dModelRes* model = nullptr;
  CModelNode* parent = nullptr;
  std::vector<CModelNode*> children;
  std::unique_ptr<CModelMesh> mesh;
  std::vector<CTexture*> textures;  // locked while the node lives
  CVec3 position;
  CVec3 rotationAxis;
  float rotationAngle = 0;
  CVec3 scale;
  uint8_t alpha = 255;
  CPositionTrack positionKeys;
  CRotationTrack rotationKeys;
  CScaleTrack scaleKeys;  // no file fills it
};

struct CVolumeBox {
  CVec3 size;
  CVec3 position;
  CVec3 rotation;
  int32_t flag = 0;
};

class C3dModelRes : public CRes {
 public:
  static constexpr size_t kMaxFileName = 79;

  C3dModelRes();
  ~C3dModelRes() override;
  CRes* Clone() const override { return new C3dModelRes(); }
  bool Load(const char* path) override;
  void Reset() override;
  // Reads a whole file's bytes; false (with a box for a wrong magic or version) when the file
  // cannot be taken.
  bool Parse(const uint8_t* data, size_t size);

  // The first node of that name (case-sensitive), or null.
  CModelNode* FindNode(const std::string& name) const;
  // Registers every video texture of the model, shown at (x, y, z), with the current world's video
  // cache (nothing outside the game mode).
  void RegisterVideoTextures(float x, float y, float z) const;
  void RegisterVideoTextures(CVideoCache* cache, float x, float y, float z) const;

  const std::vector<std::unique_ptr<CModelNode>>& GetNodes() const { return m_nodes; }
  const std::vector<std::string>& GetMainNodeNames() const { return m_mainNodeNames; }
  // The mesh registered under a node name (the last node of that name).
  CModelMesh* GetMesh(const std::string& name) const;
  const std::vector<CVolumeBox>& GetVolumeBoxes() const { return m_volumeBoxes; }
  const std::vector<std::string>& GetVideoTextureNames() const { return m_videoTextureNames; }
  const std::string& GetFileName() const { return m_fileName; }
  int32_t GetShadeType() const { return m_shadeType; }
  int32_t GetAnimLength() const { return m_animLength; }
  uint8_t GetAlpha() const { return m_alpha; }
  uint8_t GetMinorVersion() const { return m_minor; }

 private:
  bool ReadNode(LEReader& in, const std::vector<std::string>& textureNames, CModelNode& node);
  bool ReadMesh(LEReader& in, CModelMesh& mesh);
  void LinkTree();

  std::vector<std::unique_ptr<CModelNode>> m_nodes;
  std::vector<std::string> m_mainNodeNames;
  std::map<std::string, CModelMesh*> m_meshes;
  std::string m_fileName;
  int32_t m_shadeType = 0;
  int32_t m_animLength = 0;
  uint8_t m_alpha = 255;
  uint8_t m_minor = 0;
  std::vector<CVolumeBox> m_volumeBoxes;
  std::vector<std::string> m_videoTextureNames;
};
