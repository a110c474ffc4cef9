#pragma once
// Effect animation files (".str"): up to 60 layers, each a list of texture names and a list of key
// frames that move, scale, rotate, colour and re-texture one quad over time. Names and key frames
// are read in place from the file; a layer's texture is made when a player first draws with it.
#include <array>
#include <cstdint>
#include <string>

#include "core/file/file.h"
#include "resources/res.h"

class CTexture;

// A key frame as stored (124 bytes). Kind 0 sets the layer state to the values from pos on; other
// kinds add them.
struct CEZKeyFrame {
  int32_t frame;
  int32_t kind;
  float pos[2];
  float uv[8];        // u, v, u size, v size, then a second set
  float cornerX[4];
  float cornerY[4];
  float texFrame;
  int32_t texAnimKind;  // 0 to 5
  float texAnimStep;
  float angle;          // 1024 units per turn
  float color[4];       // red, green, blue, alpha, 0 to 255
  int32_t blend[3];
};
static_assert(sizeof(CEZKeyFrame) == 124);

class CEZeffectRes : public CRes {
 public:
  static constexpr int32_t kVersion = 148;
  static constexpr int kMaxLayers = 60;
  static constexpr int kMaxTextures = 110;
  static constexpr size_t kTextureNameSize = 128;
  static constexpr size_t kKeyFrameSize = 124;

  CEZeffectRes() = default;
  ~CEZeffectRes() override;
  CRes* Clone() const override { return new CEZeffectRes(); }
  bool Load(const char* path) override;
  void Reset() override;
  // Indexes a whole file's bytes, which must outlive the resource's use of them (Load keeps its file
  // for that). False for another version and for layers or tables that do not fit.
  bool Parse(const uint8_t* data, size_t size);

  // The layer's texture, made on first use from "effect\" + its name (".bmp" added to a name without
  // '.'); the default texture for an index the layer lacks.
  CTexture* GetTexture(int layer, int index);
  // The same under "effect\" + folder + the name.
  CTexture* GetTextureByName(int layer, int index, const char* folder);
  // The file name that the texture is made from; empty for an index the layer lacks.
  std::string GetTextureFileName(int layer, int index, const char* folder = "") const;

  int32_t GetFrameCount() const { return m_frameCount; }
  int32_t GetHeaderValueA() const { return m_headerA; }
  int32_t GetLayerCount() const { return m_layerCount; }
  int32_t GetTextureCount(int layer) const;
  int32_t GetKeyFrameCount(int layer) const;
  // Key frame i of a layer; false outside the layer's key frames.
  bool GetKeyFrame(int layer, int index, CEZKeyFrame& out) const;
  // The frame number of key frame i of a layer alone (a player looks ahead every frame); false
  // outside the layer's key frames.
  bool GetKeyFrameNumber(int layer, int index, int32_t& frame) const;

 private:
  struct Layer {
    int32_t textureCount = 0;
    std::array<CTexture*, kMaxTextures> textures{};
    const uint8_t* names = nullptr;  // textureCount entries of 128 bytes
    int32_t keyFrameCount = 0;
    const uint8_t* keyFrames = nullptr;
  };
  const Layer* FindLayer(int layer) const;
  CTexture* GetTextureFrom(int layer, int index, const char* folder);
  void ClearLayers();

  int32_t m_frameCount = 0;
  int32_t m_headerA = 0;
  int32_t m_layerCount = 0;
  std::array<Layer, kMaxLayers> m_layers;
  CFile m_file;
};
