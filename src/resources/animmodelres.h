#pragma once
// Vertex-animated model files (".rsx"): a tree of named nodes whose vertices are stored once per
// animation frame, with texture vertices once or per frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "resources/modelmesh.h"
#include "resources/res.h"

class C3dAnimModelRes;
class CTexture;
class LEReader;

struct CAnimModelNode {
  ~CAnimModelNode();
  // The vertices (or texture vertices) of one frame; null for a frame outside the animation. A
  // single-set node has texture vertices in frame 0 only.
  const CVec3* GetFrameVertices(int frame) const;
  const CTexVertex* GetFrameTexVertices(int frame) const;

  std::string name;
  std::string parentName;
  C3dAnimModelRes* model = nullptr;
  CAnimModelNode* parent = nullptr;
  std::vector<CAnimModelNode*> children;
  int32_t frameCount = 0;
  int32_t vertexCount = 0;
  int32_t texVertexCount = 0;
  int32_t singleSet = 0;
  std::vector<CVec3> vertices;          // frame after frame
  std::vector<CTexVertex> texVertices;  // one set, or one per frame
  std::vector<CModelFace> faces;
  std::vector<uint32_t> faceColors;     // three per face; no reader fills them
  std::vector<CTexture*> textures;      // locked while the node lives
};

class C3dAnimModelRes : public CRes {
 public:
  static constexpr uint32_t kNodeMarker = 0x12345678;

  C3dAnimModelRes();
  ~C3dAnimModelRes() override;
  CRes* Clone() const override { return new C3dAnimModelRes(); }
  bool Load(const char* path) override;
  void Reset() override;
  // Reads a whole file's bytes; false for input that ends early, bad counts or indices, and (with the
  // "data corrupt" box) a damaged node marker.
  bool Parse(const uint8_t* data, size_t size);

  const std::vector<std::unique_ptr<CAnimModelNode>>& GetNodes() const { return m_nodes; }
  const std::vector<std::string>& GetMainNodeNames() const { return m_mainNodeNames; }
  int32_t GetFrameCount() const { return m_frameCount; }
  // Header values that the model's users read.
  float GetValueA() const { return m_valueA; }
  const uint32_t* GetValuesB() const { return m_valuesB; }
  int32_t GetValueC() const { return m_valueC; }
  int32_t GetValueD() const { return m_valueD; }
  int32_t GetValueE() const { return m_valueE; }

 private:
  bool ReadNode(LEReader& in, const std::vector<std::string>& textureNames, CAnimModelNode& node);

  float m_valueA = 1.0f;
  uint32_t m_valuesB[3] = {};
  int32_t m_valueC = 255;
  int32_t m_valueD = 2;
  int32_t m_frameCount = 0;
  int32_t m_valueE = 0;
  std::vector<std::unique_ptr<CAnimModelNode>> m_nodes;
  std::vector<std::string> m_mainNodeNames;
};
