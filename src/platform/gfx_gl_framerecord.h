#pragma once
// Platform-internal: writes frames of the OpenGL device as they are drawn, for the floor of the
// idle map's benchmark (bench/idle_map_frame.h reads them): with KESTRUNE_GL_RECORD_FRAMES naming
// a folder, every 64th frame that changed goes to frame-<n>.tsv there. For each part the frame
// is cut into, a "rect" row, then its clears and its draws in order, each draw with what it costs
// a rasteriser: blending, depth test and write, alpha test, fog, culling, the sizes and filtering
// of its textures and its triangles' corners (x y z 1/w, each texture's u v, diffuse, fog factor).
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/gfx_types.h"
#include "platform/wintypes.h"

namespace plat::gl {

// What a draw is drawn with, as the recording keeps it (the device's own numbers).
struct RecordedDrawState {
  uint32_t srcBlend = 0, destBlend = 0;  // 0 0: no blending
  uint32_t depthFunc = 0;                // 0: no depth test
  uint32_t depthWrite = 0;
  uint32_t alphaFunc = 0, alphaRef = 0;  // 0: no alpha test (a colour key tests alpha at 128)
  uint32_t fog = 0, fogColor = 0;
  uint32_t cull = 0;
  uint32_t textureWidth[2] = {}, textureHeight[2] = {};  // 0 x 0: none
  uint32_t textureAlpha[2] = {};                         // 0: opaque, 1: its own alpha, 2: a colour key as alpha
  uint32_t textureLevels[2] = {};                        // mipmap levels sampled: 1 unless filtered between levels
  uint32_t mipFilter[2] = {};                            // 0: none, 1: the nearest level, 2: between two levels
  uint32_t coordSet[2] = {};                             // the coordinates each texture reads
  uint32_t linear = 0;
};

class FrameRecorder {
 public:
  // The recorder the environment asks for, or none.
  static std::unique_ptr<FrameRecorder> FromEnvironment();
  explicit FrameRecorder(std::string folder) : m_folder(std::move(folder)) {}
  ~FrameRecorder() { EndFile(); }
  FrameRecorder(const FrameRecorder&) = delete;
  FrameRecorder& operator=(const FrameRecorder&) = delete;

  void Clip(const RECT* rect);
  void Clear(uint32_t flags, uint32_t color, float z);
  // Triangles as a list of corners (vertices of the draw's format, picked by the indices if any).
  void Draw(const RecordedDrawState& state, gfx::PrimitiveType type, uint32_t fvf, const void* vertices,
            uint32_t vertexCount, const uint16_t* indices, uint32_t indexCount);
  void Present();

 private:
  void EndFile();

  std::string m_folder;
  uint64_t m_frame = 0;
  std::FILE* m_file = nullptr;
};

}  // namespace plat::gl
