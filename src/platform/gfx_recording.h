#pragma once
// A device that records every call: state changes, texture binds, texture uploads seen at bind
// time, clears, draws (with a copy of their vertices) and presents. Tests read the trace as records
// or as text lines such as "RS ZENABLE 0", "TSS 0 COLOROP MODULATE", "TEX 0 grass", "DRAW STRIP 4".
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/bytestage.h"
#include "platform/gfx_device.h"
#include "platform/gfx_framecalls.h"

namespace gfx {

struct RecordedCall {
  enum class Kind {
    BeginScene,
    EndScene,
    Clear,
    RenderState,
    StageState,
    Texture,
    Upload,
    Draw,
    DrawIndexed,
    Transform,
    Light,
    LightEnable,
    Present,
    ReadTarget,
    WriteTarget,
    SetTarget,
    CopyTarget,
    Clip
  };
  RecordedCall() = default;
  RecordedCall(Kind k) : kind(k) {}  // NOLINT: records are built from their kind
  Kind kind = Kind::BeginScene;
  uint32_t stage = 0;  // stage or light index
  uint32_t state = 0;  // state number, primitive type, clear flags or transform kind
  uint32_t value = 0;  // state value, vertex format or clear colour
  const Surface* surface = nullptr;
  uint32_t vertexCount = 0;
  uint32_t indexCount = 0;
  uint32_t firstVertex = 0;  // draws: where their vertices start in the device's vertex record
  const OffscreenTarget* target = nullptr;  // SetTarget (null: the render area) and CopyTarget
  RECT rect{};                              // CopyTarget and Clip (value 0: no clip)
};

class RecordingDevice final : public NullDevice {
 public:
  GFX_FRAME_CALL_OVERRIDES;
  bool ReadRenderTarget(Surface& dst) override;
  bool WriteRenderTarget(const Surface& src, const RECT* srcRect, const RECT* dstRect, bool srcColorKey) override;
  // "TARGET 4x4" (or "TARGET SCREEN") and "COPYTARGET texture 0 0 4 4" in the text form.
  bool SetRenderTarget(OffscreenTarget* target) override;
  bool CopyRenderTarget(const OffscreenTarget& source, Surface& texture, const RECT& rect) override;
  // "CLIP 0 0 8 8" or "CLIP NONE" in the text form.
  bool SetScreenClip(const RECT* rect) override;

  // Gives a surface a name for the text form of the trace.
  void Name(const Surface* surface, std::string name) { m_names[surface] = std::move(name); }
  std::string Describe(const RecordedCall& call) const;
  // The vertices of a recorded draw, widened to two coordinate sets (empty unless kept).
  std::span<const ScreenVertex2> Vertices(const RecordedCall& call) const;
  std::vector<std::string> Lines() const;
  void ClearTrace() {
    calls.clear();
    m_vertexData.clear();
    m_uploads.Clear();
    m_stagedBytes = 0;
    m_unrecordedDraws = 0;
  }

  // Draws only record their vertex counts when false (benchmarks); their vertex and index bytes
  // are then copied as they are into a staging buffer, as the OpenGL backend stages a batch of
  // draws for its upload: a state change, a bind, a clear or a full batch starts the next batch.
  bool keepVertices = true;
  // Bytes staged since the scene began (keepVertices false).
  size_t StagedBytes() const { return m_stagedBytes; }
  // Records only draws, binds and scene brackets when false (benchmarks).
  bool recordStates = true;
  // Draws only stage their bytes and are counted when false: a flush then costs what a GPU
  // backend's costs on the processor (benchmarks).
  bool recordDraws = true;
  // Draws since the scene began that were not recorded (recordDraws false).
  size_t UnrecordedDraws() const { return m_unrecordedDraws; }
  std::vector<RecordedCall> calls;
  Light light;
  Matrix4 projection;

  // With digestPictures set, every present adds the digest of the picture it showed to pictures:
  // of the clears, draws and writes since the present before, each with the states, the textures'
  // pixels and the vertices it was drawn with (not the calls that set them, nor clips; a frame drawn
  // again in another rectangle counts once). Two runs that draw the same pictures list the same
  // digests, whatever surfaces they allocated.
  bool digestPictures = false;
  std::vector<uint64_t> pictures;

 private:
  void DigestDraw(PrimitiveType type, uint32_t fvf, const void* vertices, uint32_t count, const uint16_t* indices,
                  uint32_t indexCount);
  void Digest(uint64_t value);
  uint64_t SurfaceDigest(const Surface* surface);
  uint64_t m_picture = 0;
  struct SurfaceKey {
    const Surface* surface;
    uint64_t version;
    bool operator<(const SurfaceKey& o) const {
      return surface != o.surface ? surface < o.surface : version < o.version;
    }
  };
  std::map<SurfaceKey, uint64_t> m_surfaceDigests;
  void RecordDraw(RecordedCall::Kind kind, PrimitiveType type, uint32_t fvf, const void* vertices, uint32_t count,
                  const uint16_t* indices, uint32_t indexCount);
  std::map<const Surface*, std::string> m_names;
  std::vector<ScreenVertex2> m_vertexData;
  void Stage(const void* vertices, size_t vertexBytes, const void* indices, size_t indexBytes);
  ByteStage m_uploads;  // the batch being staged
  size_t m_stagedBytes = 0;
  size_t m_unrecordedDraws = 0;
};

// Names of the state numbers and values, for traces and messages.
const char* RenderStateName(uint32_t state);
const char* StageStateName(uint32_t state);
const char* TextureOpName(uint32_t op);
const char* BlendName(uint32_t blend);
const char* PrimitiveName(uint32_t type);

}  // namespace gfx
