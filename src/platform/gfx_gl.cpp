// The 3D device on OpenGL 3.3 core through SDL2. The frame is drawn into an off-screen render area
// of fixed size (colour texture and depth buffer) and copied to the window at present, so read-back,
// frame copies and the window size stay independent of each other.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/bytestage.h"
#include "platform/gfx_device.h"
#include "platform/gfx_gl_framerecord.h"
#include "platform/gfx_gl_program_cache.h"
#include "platform/gfx_gl_shaders.h"
#include "platform/gl_functions.h"
#include "platform/gl_subpresent.h"
#include "platform/log.h"
#include "platform/window_sdl.h"

namespace plat::gl {

namespace {

std::atomic<std::thread::id> g_contextThread{};
std::atomic<uint64_t> g_offThreadCalls{0};

}  // namespace

void CheckCallingThread() {
  if (std::this_thread::get_id() == g_contextThread.load(std::memory_order_relaxed)) [[likely]] {
    return;
  }
  if (g_offThreadCalls.fetch_add(1) == 0) LogError("OpenGL called off the thread that owns its context");
}

bool Functions::Load() {
  g_contextThread.store(std::this_thread::get_id());
#define KES_GL_LOAD(type, name)                                   \
  name.fn = reinterpret_cast<type>(SDL_GL_GetProcAddress(#name)); \
  if (!name.fn) {                                                 \
    LogError("OpenGL entry point %s is missing", #name);          \
    return false;                                                 \
  }
  KES_GL_FUNCTIONS(KES_GL_LOAD)
#undef KES_GL_LOAD
  return true;
}

}  // namespace plat::gl

namespace gfx {

namespace {

// Texture names of surfaces destroyed on any thread wait here until the main thread deletes them.
struct DeleteQueue {
  std::mutex mutex;
  std::vector<GLuint> names;
  std::vector<GLuint> framebuffers;
  uint64_t generation = 1;  // bumped when the context goes away: older names are gone with it
};

class GlTexture final : public SurfaceBackendData {
 public:
  GlTexture(GLuint name, std::shared_ptr<DeleteQueue> queue, uint64_t generation)
      : name(name), queue(std::move(queue)), generation(generation) {}
  ~GlTexture() override {
    std::lock_guard<std::mutex> lock(queue->mutex);
    if (queue->generation == generation) queue->names.push_back(name);
  }
  GLuint name;
  std::shared_ptr<DeleteQueue> queue;
  uint64_t generation;
  // Set once a render target was copied into the texture: from then on the texture object holds
  // its pixels and the surface's memory copy is stale. Nothing writes that memory copy of such a
  // texture, and what is marked written there is not uploaded over the composed pixels. When the
  // context is re-created the texture comes back from the memory copy until it is composed again.
  bool deviceOwned = false;
};

// A render target: a framebuffer object with a colour texture of its own, kept by its owner
// between uses. Its names are deleted on the main thread like textures.
class GlOffscreenTarget final : public OffscreenTarget {
 public:
  GlOffscreenTarget(uint32_t width, uint32_t height, std::shared_ptr<DeleteQueue> queue)
      : OffscreenTarget(width, height), queue(std::move(queue)), generation(this->queue->generation) {}
  ~GlOffscreenTarget() override {
    std::lock_guard<std::mutex> lock(queue->mutex);
    if (queue->generation != generation) return;
    if (color) queue->names.push_back(color);
    if (framebuffer) queue->framebuffers.push_back(framebuffer);
  }
  bool IsLost() const override { return queue->generation != generation; }
  GLuint framebuffer = 0;
  GLuint color = 0;
  std::shared_ptr<DeleteQueue> queue;
  uint64_t generation;
};

GLenum GlBlend(uint32_t b) {
  switch (b) {
    case BLEND_ZERO: return GL_ZERO;
    case BLEND_ONE: return GL_ONE;
    case BLEND_SRCCOLOR: return GL_SRC_COLOR;
    case BLEND_INVSRCCOLOR: return GL_ONE_MINUS_SRC_COLOR;
    case BLEND_SRCALPHA: return GL_SRC_ALPHA;
    case BLEND_INVSRCALPHA: return GL_ONE_MINUS_SRC_ALPHA;
    case BLEND_DESTALPHA: return GL_DST_ALPHA;
    case BLEND_INVDESTALPHA: return GL_ONE_MINUS_DST_ALPHA;
    case BLEND_DESTCOLOR: return GL_DST_COLOR;
    case BLEND_INVDESTCOLOR: return GL_ONE_MINUS_DST_COLOR;
    case BLEND_SRCALPHASAT: return GL_SRC_ALPHA_SATURATE;
    default: return GL_ONE;
  }
}

GLenum GlCompare(uint32_t c) {
  switch (c) {
    case CMP_NEVER: return GL_NEVER;
    case CMP_LESS: return GL_LESS;
    case CMP_EQUAL: return GL_EQUAL;
    case CMP_LESSEQUAL: return GL_LEQUAL;
    case CMP_GREATER: return GL_GREATER;
    case CMP_NOTEQUAL: return GL_NOTEQUAL;
    case CMP_GREATEREQUAL: return GL_GEQUAL;
    default: return GL_ALWAYS;
  }
}

GLenum GlAddress(uint32_t a) {
  switch (a) {
    case TADDRESS_MIRROR: return GL_MIRRORED_REPEAT;
    case TADDRESS_CLAMP: return GL_CLAMP_TO_EDGE;
    case TADDRESS_BORDER: return GL_CLAMP_TO_BORDER;
    default: return GL_REPEAT;
  }
}

GLenum GlPrimitive(uint32_t t) {
  switch (t) {
    case PT_POINTLIST: return GL_POINTS;
    case PT_LINELIST: return GL_LINES;
    case PT_LINESTRIP: return GL_LINE_STRIP;
    case PT_TRIANGLESTRIP: return GL_TRIANGLE_STRIP;
    case PT_TRIANGLEFAN: return GL_TRIANGLE_FAN;
    default: return GL_TRIANGLES;
  }
}

// A rectangle of one level of a surface as RGBA bytes. Formats without alpha that have a colour
// key carry the key as alpha 0, which the fragment shader drops while the colour key is on.
using ScratchBytes = std::vector<uint8_t, plat::LargeBufferAllocator<uint8_t>>;

// A pixel's RGBA bytes as one word in memory order.
uint32_t RgbaWord(uint32_t argb) {
  const uint8_t bytes[4] = {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                            static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24)};
  uint32_t word;
  std::memcpy(&word, bytes, 4);
  return word;
}

// What a pixel of a surface's format becomes, its colour key applied.
uint32_t ConvertedPixel(const Surface& s, uint32_t raw) {
  const PixelFormat& f = s.Format();
  if (f.flags & PF_BUMPDUDV) return 0xFF000000u | (raw & 0xFF) << 16 | (raw & 0xFF00);
  uint32_t argb = PixelToArgb(f, raw);
  if (s.IsKey(raw) && !f.aMask) argb &= 0x00FFFFFFu;
  return argb;
}

// The RGBA words of every value of a 16-bit format with one colour key: each texel of such a
// texture is then one look-up, where working out its channels from the masks would cost a dozen
// steps. Made once for each format and key the textures use (a handful), when a rectangle of at
// least kSixteenBitTableFrom texels asks for one that is not made yet.
struct SixteenBitTable {
  PixelFormat format;
  bool keyed = false;
  uint32_t keyLow = 0, keyHigh = 0;
  std::vector<uint32_t> words;
};
using SixteenBitTables = std::vector<SixteenBitTable>;
constexpr size_t kMostSixteenBitTables = 16;
constexpr size_t kSixteenBitTableFrom = 4096;

// Null when none is made for the surface and its rectangle is too small to be worth making one.
const uint32_t* SixteenBitWords(const Surface& s, size_t texels, SixteenBitTables& tables) {
  const bool keyed = s.HasColorKey();
  for (const SixteenBitTable& t : tables) {
    if (t.format == s.Format() && t.keyed == keyed && (!keyed || (t.keyLow == s.KeyLow() && t.keyHigh == s.KeyHigh())))
      return t.words.data();
  }
  if (texels < kSixteenBitTableFrom) return nullptr;
  if (tables.size() >= kMostSixteenBitTables) tables.erase(tables.begin());
  SixteenBitTable& t = tables.emplace_back();
  t.format = s.Format();
  t.keyed = keyed;
  t.keyLow = s.KeyLow();
  t.keyHigh = s.KeyHigh();
  t.words.resize(0x10000);
  for (uint32_t raw = 0; raw < 0x10000; ++raw) t.words[raw] = RgbaWord(ConvertedPixel(s, raw));
  return t.words.data();
}

void ConvertRect(const Surface& s, uint32_t level, const RECT& r, ScratchBytes& out, SixteenBitTables& tables) {
  const PixelFormat& f = s.Format();
  const uint32_t w = static_cast<uint32_t>(r.right - r.left), h = static_cast<uint32_t>(r.bottom - r.top);
  out.resize(static_cast<size_t>(w) * h * 4);
  uint8_t* o = out.data();
  const uint32_t bytes = s.BytesPerPixel();
  const size_t pitch = s.Pitch(level);
  const uint8_t* first = s.Bits(level) + static_cast<size_t>(r.top) * pitch + static_cast<size_t>(r.left) * bytes;
  const bool bump = (f.flags & PF_BUMPDUDV) != 0;
  const bool fast32 = !bump && (f == kFormatA8R8G8B8 || (f == kFormatX8R8G8B8 && !s.HasColorKey()));
  // Rows are walked through their bytes; a texel is read as the surface stores it.
  if (fast32) {
    const uint32_t alpha = f.aMask ? 0 : 0xFF000000u;
    for (uint32_t y = 0; y < h; ++y) {
      const uint8_t* in = first + y * pitch;
      for (uint32_t x = 0; x < w; ++x, in += 4, o += 4) {
        uint32_t raw;
        std::memcpy(&raw, in, 4);
        const uint32_t word = RgbaWord(raw | alpha);
        std::memcpy(o, &word, 4);
      }
    }
  } else if (const uint32_t* words =
                 bytes == 2 && !bump ? SixteenBitWords(s, static_cast<size_t>(w) * h, tables) : nullptr) {
    for (uint32_t y = 0; y < h; ++y) {
      const uint8_t* in = first + y * pitch;
      for (uint32_t x = 0; x < w; ++x, in += 2, o += 4) {
        uint16_t raw;
        std::memcpy(&raw, in, 2);
        std::memcpy(o, &words[raw], 4);
      }
    }
  } else {
    const uint32_t taken = std::min<uint32_t>(bytes, 4);
    for (uint32_t y = 0; y < h; ++y) {
      const uint8_t* in = first + y * pitch;
      for (uint32_t x = 0; x < w; ++x, in += bytes, o += 4) {
        uint32_t raw = 0;
        std::memcpy(&raw, in, taken);
        const uint32_t word = RgbaWord(ConvertedPixel(s, raw));
        std::memcpy(o, &word, 4);
      }
    }
  }
}

class GlDevice final : public DeviceBase {
 public:
  GlDevice() : m_queue(std::make_shared<DeleteQueue>()) {}
  ~GlDevice() override { Close(); }

  OpenError Open(const DisplayRequest& request) override;
  void Close() override;
  bool IsOpen() const override { return m_open; }
  uint32_t Width() const override { return m_width; }
  uint32_t Height() const override { return m_height; }
  PixelFormat DisplayFormat() const override { return kFormatX8R8G8B8; }
  DeviceCaps Caps() const override { return m_caps; }
  std::vector<PixelFormat> ZBufferFormats() const override { return StandardZBufferFormats(); }
  std::vector<PixelFormat> TextureFormats() const override { return StandardTextureFormats(); }
  bool CreateZBuffer(const PixelFormat& format) override;
  void SetViewport(uint32_t x, uint32_t y, uint32_t width, uint32_t height, float, float) override;

  bool BeginScene() override;
  void EndScene() override { FlushBatch(); }
  void Clear(const RECT& rect, uint32_t flags, uint32_t color, float z, uint32_t stencil) override;
  void SetRenderState(RenderState state, uint32_t value) override {
    if (GetRenderState(state) == value) return;
    DeviceBase::SetRenderState(state, value);
    m_dirty = true;
  }
  void SetTextureStageState(uint32_t stage, StageState state, uint32_t value) override {
    if (GetTextureStageState(stage, state) == value && state != TSS_ADDRESS) return;
    DeviceBase::SetTextureStageState(stage, state, value);
    m_dirty = true;
  }
  void SetTexture(uint32_t stage, Surface* surface) override {
    if (GetTexture(stage) == surface) return;
    DeviceBase::SetTexture(stage, surface);
    m_dirty = true;
  }
  void SetTransform(TransformKind, const Matrix4&) override {}
  void SetLight(uint32_t, const Light&) override {}
  void LightEnable(uint32_t, bool) override {}
  void DrawPrimitive(PrimitiveType type, uint32_t fvf, const void* vertices, uint32_t vertexCount) override;
  void DrawIndexedPrimitive(PrimitiveType type, uint32_t fvf, const void* vertices, uint32_t vertexCount,
                            const uint16_t* indices, uint32_t indexCount) override;
  int32_t Present(bool waitForVerticalBlank) override;
  void RestoreAllSurfaces() override {}
  bool ReadRenderTarget(Surface& dst) override;
  bool WriteRenderTarget(const Surface& src, const RECT* srcRect, const RECT* dstRect, bool srcColorKey) override;
  std::unique_ptr<OffscreenTarget> CreateRenderTarget(uint32_t width, uint32_t height) override;
  OffscreenTarget* GetRenderTarget() const override { return m_target; }
  bool SetRenderTarget(OffscreenTarget* target) override;
  bool CopyRenderTarget(const OffscreenTarget& source, Surface& texture, const RECT& rect) override;
  // The render area keeps its picture between frames: a clip redraws part of it.
  bool SetScreenClip(const RECT* rect) override;
  void PrepareTexture(Surface& surface) override;
  std::string DriverName() const override { return m_driverName; }
  // The window's back buffer while presents copy parts of it and never swap it.
  bool ReadPresentedPicture(Surface& dst);
  void ForgetPresentedFrame() override { m_windowHoldsLast = false; }
  void SetPresentDamage(const RECT* rects, size_t count) override {
    m_hasDamage = rects != nullptr;
    m_damage.assign(rects, rects ? rects + count : rects);
  }

 private:
  // Where draws and clears go: the set render target, else the render area.
  GLuint DrawFramebuffer() const { return m_target ? m_target->framebuffer : m_fbo; }
  uint32_t DrawHeight() const { return m_target ? m_target->Height() : m_height; }
  bool CreateRenderArea();
  // Shows the changed part of the render area through the window's back buffer, which then keeps
  // the whole picture (the window is never swapped while this is used).
  void PresentPart();
  // Copies the parts into the window's back buffer in one draw. A software rasteriser runs each
  // blit as a pass of its own over all its threads; one draw of every part is one pass.
  void DrawPresentQuads();
  // A framebuffer's pixels (rows bottom-up) into the top-left of dst.
  void ReadFramebuffer(GLuint framebuffer, Surface& dst);
  // The scissor of the clip while the render area is drawn to; none for targets.
  void ApplyScissor();
  bool CreatePrograms();
  // The fixed-function state of the next draws as the fragment programs are keyed.
  plat::gl::FragmentState CurrentFragmentState() const;
  GLuint EnsureTexture(Surface& surface);
  void Prepare();
  void ApplyState();
  void BindTextures();
  GLintptr Stream(GLenum target, GLuint buffer, size_t& capacity, size_t& offset, const void* data, size_t size);
  void SetAttributes(uint32_t fvf, GLintptr offset);
  void ProcessDeletes();
  // Batching: consecutive quads (4-vertex strips) or triangle lists of one vertex format that no
  // state change, texture bind or texture write separates are drawn together, from one upload.
  enum class BatchKind { None, Quads, Triangles };
  static BatchKind BatchKindOf(PrimitiveType type, uint32_t vertexCount);
  bool CanAppend(BatchKind kind, uint32_t fvf, uint32_t vertexCount) const;
  void FlushBatch();
  void EnsureQuadIndices(uint32_t quads);
  // The next draw's state as the frame recorder writes it.
  plat::gl::RecordedDrawState RecordedState() const;

  plat::gl::Functions gl;
  SDL_Window* m_window = nullptr;
  SDL_GLContext m_context = nullptr;
  bool m_open = false;
  uint32_t m_width = 0;
  uint32_t m_height = 0;
  DeviceCaps m_caps;
  GLuint m_fbo = 0, m_colorTex = 0, m_depthRb = 0;
  GlOffscreenTarget* m_target = nullptr;
  GLuint m_copyFbo = 0;  // attaches the texture that a render target is copied into
  GLint m_viewport[4] = {};
  bool m_clipped = false;
  RECT m_clip{};
  std::string m_driverName;
  bool m_hasDepth = false;
  plat::gl::FragmentProgramCache m_programs;
  GLuint m_copyProgram = 0;
  GLuint m_presentProgram = 0;
  GLint m_uPresentScreen = -1;
  std::vector<ScreenVertex> m_presentQuads;  // the corners of a present's parts, reused
  GLuint m_vao = 0, m_vbo = 0, m_ibo = 0;
  size_t m_vboCapacity = 0, m_vboOffset = 0, m_iboCapacity = 0, m_iboOffset = 0;
  GLuint m_samplers[2] = {}, m_copySampler = 0;
  GLuint m_boundNames[2] = {};
  GLint m_uCopyScreen = -1, m_uCopyKey = -1;
  bool m_dirty = true;
  int m_swapInterval = -1;
  plat::gl::SubBufferPresenter m_subPresenter;
  bool m_windowHoldsLast = false;  // the back buffer and the window show the last presented picture
  bool m_hasDamage = false;
  std::vector<RECT> m_damage;
  std::vector<RECT> m_presentParts;  // the parts of a present in window pixels (y up), reused
  std::shared_ptr<DeleteQueue> m_queue;
  ScratchBytes m_scratch;
  SixteenBitTables m_sixteenBitTables;
  // The pending batch: its vertices as they will be uploaded, and what it was prepared with.
  BatchKind m_batchKind = BatchKind::None;
  uint32_t m_batchFvf = 0;
  uint32_t m_batchVertexCount = 0;
  ByteStage m_batchVertices;
  const SurfaceBackendData* m_batchTextureData[2] = {};
  GLuint m_quadIbo = 0;
  uint32_t m_quadIndexQuads = 0;  // quads the index buffer covers
  std::unique_ptr<plat::gl::FrameRecorder> m_recorder = plat::gl::FrameRecorder::FromEnvironment();
};

bool g_drawBatching = true;

// The threads of Mesa's software rasteriser (llvmpipe) for the client's frames.
constexpr const char* kSoftwareRasteriserThreads = "4";

// Quads of a batch share one index buffer of 16-bit indices: at most this many per draw.
constexpr uint32_t kMaxBatchQuads = 16384;
constexpr uint32_t kMaxBatchVertices = kMaxBatchQuads * 4;

OpenError GlDevice::Open(const DisplayRequest& request) {
  Close();
  ResetStates();
  m_window = plat::SdlWindowFromHandle(request.window);
  if (!m_window) return OpenError::NoDisplay;
  if (request.fullScreen) {
    SDL_DisplayMode mode{};
    mode.w = static_cast<int>(request.width);
    mode.h = static_cast<int>(request.height);
    mode.refresh_rate = static_cast<int>(request.refreshRate);
    if (!request.width || !request.height || SDL_SetWindowDisplayMode(m_window, &mode) != 0 ||
        SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN) != 0) {
      m_window = nullptr;
      return OpenError::DisplayMode;
    }
    m_width = request.width;
    m_height = request.height;
  } else {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    m_width = static_cast<uint32_t>(std::max(w, 1));
    m_height = static_cast<uint32_t>(std::max(h, 1));
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  m_context = SDL_GL_CreateContext(m_window);
  if (!m_context) {
    plat::LogError("no OpenGL 3.3 context: %s", SDL_GetError());
    m_window = nullptr;
    return OpenError::DeviceNotCreated;
  }
  if (!gl.Load()) {
    Close();
    return OpenError::NoInterface;
  }
  m_open = true;
  auto text = [this](GLenum name) {
    const auto* value = reinterpret_cast<const char*>(gl.glGetString(name));
    return std::string(value ? value : "?");
  };
  m_driverName = "OpenGL " + text(GL_VENDOR) + " / " + text(GL_RENDERER) + " / " + text(GL_VERSION);
  m_windowHoldsLast = false;
  if (SDL_getenv("KESTRUNE_GL_SWAP") == nullptr) m_subPresenter.Attach(m_window, text(GL_RENDERER).c_str());
  GLint maxSize = 2048;
  gl.glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  m_caps = DeviceCaps{};
  m_caps.maxTextureWidth = m_caps.maxTextureHeight = static_cast<uint32_t>(std::min(maxSize, 8192));
  m_caps.maxTextureBlendStages = 2;
  if (!CreateRenderArea()) {
    Close();
    return OpenError::BackBuffer;
  }
  if (!CreatePrograms()) {
    Close();
    return OpenError::DeviceNotCreated;
  }
  gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl.glPixelStorei(GL_PACK_ALIGNMENT, 1);
  gl.glGenVertexArrays(1, &m_vao);
  gl.glBindVertexArray(m_vao);
  gl.glGenBuffers(1, &m_vbo);
  gl.glGenBuffers(1, &m_ibo);
  gl.glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
  gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ibo);
  for (GLuint i = 0; i < 5; ++i) gl.glEnableVertexAttribArray(i);
  gl.glGenSamplers(2, m_samplers);
  gl.glGenSamplers(1, &m_copySampler);
  for (GLuint s : {m_copySampler}) {
    gl.glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.glSamplerParameteri(s, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.glSamplerParameteri(s, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  gl.glEnable(GL_DEPTH_CLAMP);  // pre-transformed vertices are not clipped by depth
  SetViewport(0, 0, m_width, m_height, 0, 1);
  m_dirty = true;
  return OpenError::None;
}

bool GlDevice::CreateRenderArea() {
  gl.glGenTextures(1, &m_colorTex);
  gl.glBindTexture(GL_TEXTURE_2D, m_colorTex);
  gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(m_width), static_cast<GLsizei>(m_height), 0, GL_RGBA,
                  GL_UNSIGNED_BYTE, nullptr);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  gl.glGenFramebuffers(1, &m_fbo);
  gl.glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
  gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_colorTex, 0);
  return gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool GlDevice::CreatePrograms() {
  m_copyProgram = plat::gl::LinkProgram(gl, plat::gl::kVertexShader, plat::gl::kCopyFragmentShader);
  // The first state's program stands for the rest: a driver that cannot link it cannot draw.
  m_presentProgram = plat::gl::LinkProgram(gl, plat::gl::kPresentVertexShader, plat::gl::kPresentFragmentShader);
  if (!m_copyProgram || !m_presentProgram || !m_programs.Find(gl, CurrentFragmentState())) return false;
  gl.glUseProgram(m_presentProgram);
  gl.glUniform1i(gl.glGetUniformLocation(m_presentProgram, "uTex0"), 0);
  m_uPresentScreen = gl.glGetUniformLocation(m_presentProgram, "uScreen");
  gl.glUseProgram(m_copyProgram);
  gl.glUniform1i(gl.glGetUniformLocation(m_copyProgram, "uTex0"), 0);
  m_uCopyScreen = gl.glGetUniformLocation(m_copyProgram, "uScreen");
  m_uCopyKey = gl.glGetUniformLocation(m_copyProgram, "uKey");
  return true;
}

void GlDevice::Close() {
  m_subPresenter.Detach();
  {
    std::lock_guard<std::mutex> lock(m_queue->mutex);
    m_queue->names.clear();
    ++m_queue->generation;
  }
  if (m_context) {
    if (m_open) {
      gl.glDeleteSamplers(2, m_samplers);
      gl.glDeleteSamplers(1, &m_copySampler);
      gl.glDeleteBuffers(1, &m_vbo);
      gl.glDeleteBuffers(1, &m_ibo);
      if (m_quadIbo) gl.glDeleteBuffers(1, &m_quadIbo);
      gl.glDeleteVertexArrays(1, &m_vao);
      m_programs.Clear(gl);
      if (m_copyProgram) gl.glDeleteProgram(m_copyProgram);
      if (m_presentProgram) gl.glDeleteProgram(m_presentProgram);
      if (m_depthRb) gl.glDeleteRenderbuffers(1, &m_depthRb);
      if (m_copyFbo) gl.glDeleteFramebuffers(1, &m_copyFbo);
      if (m_fbo) gl.glDeleteFramebuffers(1, &m_fbo);
      if (m_colorTex) gl.glDeleteTextures(1, &m_colorTex);
    }
    SDL_GL_DeleteContext(m_context);
  }
  m_context = nullptr;
  m_window = nullptr;
  m_open = false;
  m_fbo = m_colorTex = m_depthRb = m_copyProgram = m_presentProgram = m_vao = m_vbo = m_ibo = m_quadIbo = 0;
  m_target = nullptr;
  m_copyFbo = 0;
  m_quadIndexQuads = 0;
  m_batchKind = BatchKind::None;
  m_batchVertexCount = 0;
  m_batchVertices.Clear();
  m_samplers[0] = m_samplers[1] = m_copySampler = 0;
  m_boundNames[0] = m_boundNames[1] = 0;
  m_vboCapacity = m_vboOffset = m_iboCapacity = m_iboOffset = 0;
  m_hasDepth = false;
  m_clipped = false;
  m_driverName.clear();
  m_swapInterval = -1;
  ResetStates();
}

bool GlDevice::CreateZBuffer(const PixelFormat& format) {
  if (!m_open) return false;
  FlushBatch();
  GLenum internal = (format.flags & PF_STENCILBUFFER) ? GL_DEPTH24_STENCIL8
                    : format.bitsPerPixel <= 16        ? GL_DEPTH_COMPONENT16
                                                       : GL_DEPTH_COMPONENT24;
  if (!m_depthRb) gl.glGenRenderbuffers(1, &m_depthRb);
  gl.glBindRenderbuffer(GL_RENDERBUFFER, m_depthRb);
  gl.glRenderbufferStorage(GL_RENDERBUFFER, internal, static_cast<GLsizei>(m_width), static_cast<GLsizei>(m_height));
  gl.glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
  GLenum attachment = internal == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
  gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, m_depthRb);
  m_hasDepth = gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  m_dirty = true;
  return m_hasDepth;
}

void GlDevice::SetViewport(uint32_t x, uint32_t y, uint32_t width, uint32_t height, float, float) {
  if (!m_open) return;
  FlushBatch();
  m_viewport[0] = static_cast<GLint>(x);
  m_viewport[1] = static_cast<GLint>(m_height - y - height);
  m_viewport[2] = static_cast<GLsizei>(width);
  m_viewport[3] = static_cast<GLsizei>(height);
  if (!m_target) gl.glViewport(m_viewport[0], m_viewport[1], m_viewport[2], m_viewport[3]);
}

void GlDevice::ProcessDeletes() {
  std::vector<GLuint> names, framebuffers;
  {
    std::lock_guard<std::mutex> lock(m_queue->mutex);
    names.swap(m_queue->names);
    framebuffers.swap(m_queue->framebuffers);
  }
  if (!framebuffers.empty()) gl.glDeleteFramebuffers(static_cast<GLsizei>(framebuffers.size()), framebuffers.data());
  if (names.empty()) return;
  for (GLuint& bound : m_boundNames) {
    if (std::find(names.begin(), names.end(), bound) != names.end()) bound = 0;
  }
  gl.glDeleteTextures(static_cast<GLsizei>(names.size()), names.data());
}

bool GlDevice::BeginScene() {
  if (!m_open) return false;
  FlushBatch();
  ProcessDeletes();
  return true;
}

void GlDevice::Clear(const RECT& rect, uint32_t flags, uint32_t color, float z, uint32_t stencil) {
  if (!m_open) return;
  FlushBatch();
  gl.glBindFramebuffer(GL_FRAMEBUFFER, DrawFramebuffer());
  gl.glEnable(GL_SCISSOR_TEST);
  const LONG height = static_cast<LONG>(DrawHeight());
  RECT r = rect;
  if (m_clipped && !m_target) {
    r = {std::max(r.left, m_clip.left), std::max(r.top, m_clip.top), std::min(r.right, m_clip.right),
         std::min(r.bottom, m_clip.bottom)};
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
  }
  LONG bottom = std::min<LONG>(r.bottom, height);
  gl.glScissor(r.left, static_cast<GLint>(height - bottom), r.right - r.left, std::max<LONG>(bottom - r.top, 0));
  GLbitfield mask = 0;
  if (flags & CLEAR_TARGET) {
    gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.glClearColor(((color >> 16) & 0xFF) / 255.0f, ((color >> 8) & 0xFF) / 255.0f, (color & 0xFF) / 255.0f,
                    (color >> 24) / 255.0f);
    mask |= GL_COLOR_BUFFER_BIT;
  }
  if ((flags & CLEAR_ZBUFFER) && m_hasDepth && !m_target) {
    gl.glDepthMask(GL_TRUE);
    gl.glClearDepth(z);
    mask |= GL_DEPTH_BUFFER_BIT;
  }
  if ((flags & CLEAR_STENCIL) && m_hasDepth && !m_target) {
    gl.glClearStencil(static_cast<GLint>(stencil));
    mask |= GL_STENCIL_BUFFER_BIT;
  }
  if (mask) gl.glClear(mask);
  if (m_recorder && !m_target) m_recorder->Clear(flags, color, z);
  ApplyScissor();
  m_dirty = true;  // the depth mask may have changed
}

void GlDevice::ApplyScissor() {
  if (!m_clipped || m_target) {
    gl.glDisable(GL_SCISSOR_TEST);
    return;
  }
  gl.glEnable(GL_SCISSOR_TEST);
  const LONG height = static_cast<LONG>(m_height);
  gl.glScissor(m_clip.left, static_cast<GLint>(height - m_clip.bottom), m_clip.right - m_clip.left,
               m_clip.bottom - m_clip.top);
}

bool GlDevice::SetScreenClip(const RECT* rect) {
  if (!m_open) return false;
  FlushBatch();  // the pending draws are cut as they were filed
  if (m_recorder) m_recorder->Clip(rect);
  m_clipped = rect != nullptr;
  if (rect) {
    m_clip = {std::max<LONG>(rect->left, 0), std::max<LONG>(rect->top, 0),
              std::min<LONG>(rect->right, static_cast<LONG>(m_width)),
              std::min<LONG>(rect->bottom, static_cast<LONG>(m_height))};
    if (m_clip.right < m_clip.left) m_clip.right = m_clip.left;
    if (m_clip.bottom < m_clip.top) m_clip.bottom = m_clip.top;
  }
  ApplyScissor();
  return true;
}

void GlDevice::PrepareTexture(Surface& surface) {
  if (!m_open) return;
  const auto* data = dynamic_cast<GlTexture*>(surface.BackendData());
  if (data && data->generation == m_queue->generation && !surface.AnyDirty()) return;
  FlushBatch();  // the pending draws read the bindings the upload changes
  gl.glActiveTexture(GL_TEXTURE0);
  EnsureTexture(surface);
  m_boundNames[0] = 0;  // unit 0 holds what the upload bound
}

GLuint GlDevice::EnsureTexture(Surface& surface) {
  auto* data = dynamic_cast<GlTexture*>(surface.BackendData());
  if (data && data->generation == m_queue->generation) {
    if (!surface.AnyDirty()) return data->name;
    if (data->deviceOwned) {
      RECT stale;
      for (uint32_t level = 0; level < surface.MipLevels(); ++level) surface.TakeDirty(level, stale);
      return data->name;
    }
    gl.glBindTexture(GL_TEXTURE_2D, data->name);
    for (uint32_t level = 0; level < surface.MipLevels(); ++level) {
      RECT r;
      if (!surface.TakeDirty(level, r)) continue;
      ConvertRect(surface, level, r, m_scratch, m_sixteenBitTables);
      gl.glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), r.left, r.top, r.right - r.left, r.bottom - r.top,
                         GL_RGBA, GL_UNSIGNED_BYTE, m_scratch.data());
    }
    return data->name;
  }
  GLuint name = 0;
  gl.glGenTextures(1, &name);
  gl.glBindTexture(GL_TEXTURE_2D, name);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(surface.MipLevels() - 1));
  for (uint32_t level = 0; level < surface.MipLevels(); ++level) {
    RECT whole{0, 0, static_cast<LONG>(surface.Width(level)), static_cast<LONG>(surface.Height(level))};
    RECT ignored;
    surface.TakeDirty(level, ignored);
    ConvertRect(surface, level, whole, m_scratch, m_sixteenBitTables);
    gl.glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, whole.right, whole.bottom, 0, GL_RGBA,
                    GL_UNSIGNED_BYTE, m_scratch.data());
  }
  surface.SetBackendData(std::make_unique<GlTexture>(name, m_queue, m_queue->generation));
  return name;
}

void GlDevice::ApplyState() {
  const uint32_t* rs = m_renderStates;
  gl.glBindFramebuffer(GL_FRAMEBUFFER, DrawFramebuffer());
  // Render targets have no depth buffer.
  if (rs[RS_ZENABLE] && m_hasDepth && !m_target) {
    gl.glEnable(GL_DEPTH_TEST);
    gl.glDepthFunc(GlCompare(rs[RS_ZFUNC]));
  } else {
    gl.glDisable(GL_DEPTH_TEST);
  }
  gl.glDepthMask(rs[RS_ZWRITEENABLE] ? GL_TRUE : GL_FALSE);
  if (rs[RS_ALPHABLENDENABLE]) {
    gl.glEnable(GL_BLEND);
    gl.glBlendFunc(GlBlend(rs[RS_SRCBLEND]), GlBlend(rs[RS_DESTBLEND]));
  } else {
    gl.glDisable(GL_BLEND);
  }
  // The cull modes name the winding as seen on the screen. The vertex stage turns screen y (down)
  // into window y (up) and the picture with it, so what is clockwise on the screen is clockwise for
  // OpenGL too: with counter-clockwise faces in front, clockwise ones are the back.
  if (rs[RS_CULLMODE] == CULL_CW || rs[RS_CULLMODE] == CULL_CCW) {
    gl.glEnable(GL_CULL_FACE);
    gl.glFrontFace(GL_CCW);
    gl.glCullFace(rs[RS_CULLMODE] == CULL_CW ? GL_BACK : GL_FRONT);
  } else {
    gl.glDisable(GL_CULL_FACE);
  }
  for (uint32_t s = 0; s < 2; ++s) {
    const uint32_t* st = m_stageStates[s];
    // Sampler of the stage.
    GLuint sampler = m_samplers[s];
    gl.glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, static_cast<GLint>(GlAddress(st[TSS_ADDRESSU])));
    gl.glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, static_cast<GLint>(GlAddress(st[TSS_ADDRESSV])));
    uint32_t border = st[TSS_BORDERCOLOR];
    float borderColor[4] = {((border >> 16) & 0xFF) / 255.0f, ((border >> 8) & 0xFF) / 255.0f, (border & 0xFF) / 255.0f,
                            (border >> 24) / 255.0f};
    gl.glSamplerParameterfv(sampler, GL_TEXTURE_BORDER_COLOR, borderColor);
    bool linearMag = st[TSS_MAGFILTER] >= TFILTER_LINEAR, linearMin = st[TSS_MINFILTER] >= TFILTER_LINEAR;
    gl.glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, linearMag ? GL_LINEAR : GL_NEAREST);
    GLint minFilter = linearMin ? GL_LINEAR : GL_NEAREST;
    if (st[TSS_MIPFILTER] == TFP_POINT) minFilter = linearMin ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    if (st[TSS_MIPFILTER] == TFP_LINEAR) minFilter = linearMin ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    gl.glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minFilter);
    gl.glBindSampler(s, sampler);
  }
  plat::gl::FragmentProgram* program = m_programs.Find(gl, CurrentFragmentState());
  if (!program) {
    gl.glUseProgram(0);  // its draws show nothing; the link failure is in the log
    return;
  }
  plat::gl::FragmentValues values;
  values.screenWidth = static_cast<float>(m_target ? m_target->Width() : m_width);
  values.screenHeight = static_cast<float>(DrawHeight());
  values.alphaRef = static_cast<int>(rs[RS_ALPHAREF] & 0xFF);
  values.fogColor = rs[RS_FOGCOLOR];
  values.factor = rs[RS_TEXTUREFACTOR];
  plat::gl::FragmentProgramCache::Use(gl, *program, values);
}

plat::gl::FragmentState GlDevice::CurrentFragmentState() const {
  const uint32_t* rs = m_renderStates;
  plat::gl::FragmentState state;
  for (uint32_t s = 0; s < 2; ++s) {
    const uint32_t* st = m_stageStates[s];
    plat::gl::StageProgramState& stage = state.stages[s];
    stage.colorOp = st[TSS_COLOROP];
    stage.colorArg1 = st[TSS_COLORARG1];
    stage.colorArg2 = st[TSS_COLORARG2];
    stage.alphaOp = st[TSS_ALPHAOP];
    stage.alphaArg1 = st[TSS_ALPHAARG1];
    stage.alphaArg2 = st[TSS_ALPHAARG2];
    stage.coordSet = (st[TSS_TEXCOORDINDEX] & 0xFFFF) == 0 ? 0 : 1;
    const Surface* t = m_textures[s];
    stage.bound = t ? 1 : 0;
    stage.hasAlpha = t && t->Format().aMask ? 1 : 0;
    stage.hasColorKey = t && t->HasColorKey() && !t->Format().aMask ? 1 : 0;
  }
  state.colorKey = rs[RS_COLORKEYENABLE] ? 1 : 0;
  state.alphaTest = rs[RS_ALPHATESTENABLE] ? 1 : 0;
  state.alphaFunc = rs[RS_ALPHAFUNC];
  state.fog = rs[RS_FOGENABLE] ? 1 : 0;
  const bool depthWritten = rs[RS_ZENABLE] && rs[RS_ZWRITEENABLE] && m_hasDepth && !m_target;
  state.alphaTestUnseen =
      plat::gl::AlphaTestUnseen(rs[RS_ALPHAFUNC], rs[RS_ALPHAREF] & 0xFF, rs[RS_ALPHABLENDENABLE] != 0, rs[RS_SRCBLEND],
                                rs[RS_DESTBLEND], depthWritten)
          ? 1
          : 0;
  return state;
}

plat::gl::RecordedDrawState GlDevice::RecordedState() const {
  const uint32_t* rs = m_renderStates;
  const plat::gl::FragmentState fragment = plat::gl::CanonicalFragmentState(CurrentFragmentState());
  plat::gl::RecordedDrawState state;
  if (rs[RS_ALPHABLENDENABLE]) state.srcBlend = rs[RS_SRCBLEND], state.destBlend = rs[RS_DESTBLEND];
  if (rs[RS_ZENABLE] && m_hasDepth) state.depthFunc = rs[RS_ZFUNC];
  state.depthWrite = rs[RS_ZWRITEENABLE] ? 1 : 0;
  if (fragment.alphaTest) state.alphaFunc = fragment.alphaFunc, state.alphaRef = rs[RS_ALPHAREF] & 0xFF;
  if (fragment.colorKey && !fragment.alphaTest) state.alphaFunc = CMP_GREATEREQUAL, state.alphaRef = 128;
  state.fog = fragment.fog;
  state.fogColor = rs[RS_FOGCOLOR];
  state.cull = rs[RS_CULLMODE];
  for (uint32_t s = 0; s < 2; ++s) {
    if (!fragment.stages[s].bound || !m_textures[s]) continue;
    state.textureWidth[s] = m_textures[s]->Width(0);
    state.textureHeight[s] = m_textures[s]->Height(0);
    state.textureAlpha[s] = fragment.stages[s].hasAlpha ? 1 : fragment.stages[s].hasColorKey ? 2 : 0;
    state.coordSet[s] = fragment.stages[s].coordSet;
    const uint32_t mip = m_stageStates[s][TSS_MIPFILTER];
    state.mipFilter[s] = mip == TFP_POINT ? 1 : mip == TFP_LINEAR ? 2 : 0;
    state.textureLevels[s] = state.mipFilter[s] ? m_textures[s]->MipLevels() : 1;
  }
  state.linear = m_stageStates[0][TSS_MAGFILTER] >= TFILTER_LINEAR ? 1 : 0;
  return state;
}

void GlDevice::BindTextures() {
  for (uint32_t s = 0; s < 2; ++s) {
    Surface* t = m_textures[s];
    if (!t) continue;
    gl.glActiveTexture(GL_TEXTURE0 + s);
    GLuint name = EnsureTexture(*t);
    if (m_boundNames[s] != name) {
      gl.glBindTexture(GL_TEXTURE_2D, name);
      m_boundNames[s] = name;
    }
  }
  gl.glActiveTexture(GL_TEXTURE0);
}

void GlDevice::Prepare() {
  if (m_dirty) {
    ApplyState();
    m_dirty = false;
  }
  BindTextures();
}

GLintptr GlDevice::Stream(GLenum target, GLuint buffer, size_t& capacity, size_t& offset, const void* data,
                          size_t size) {
  gl.glBindBuffer(target, buffer);
  if (size > capacity || offset + size > capacity) {
    capacity = std::max<size_t>({capacity, size * 2, 4u << 20});
    gl.glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    offset = 0;
  }
  gl.glBufferSubData(target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(size), data);
  GLintptr at = static_cast<GLintptr>(offset);
  offset += (size + 63) & ~size_t{63};
  return at;
}

void GlDevice::SetAttributes(uint32_t fvf, GLintptr offset) {
  const GLsizei stride = static_cast<GLsizei>(VertexStride(fvf));
  auto at = [&](GLintptr bytes) { return reinterpret_cast<const void*>(offset + bytes); };
  gl.glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, at(0));
  gl.glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(16));
  gl.glVertexAttribPointer(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(20));
  gl.glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(24));
  gl.glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, at(fvf == kFvfScreen2 ? 32 : 24));
}

GlDevice::BatchKind GlDevice::BatchKindOf(PrimitiveType type, uint32_t vertexCount) {
  if (type == PT_TRIANGLESTRIP && vertexCount == 4) return BatchKind::Quads;
  if (type == PT_TRIANGLELIST && vertexCount % 3 == 0 && vertexCount <= kMaxBatchVertices) return BatchKind::Triangles;
  return BatchKind::None;
}

// A draw joins the pending batch only when it would be drawn exactly as if issued on its own: no
// state or texture bind has changed since the batch began (m_dirty), and the bound textures still
// hold what the batch drew them with (a texture written since must be uploaded after the batch).
bool GlDevice::CanAppend(BatchKind kind, uint32_t fvf, uint32_t vertexCount) const {
  if (m_batchKind != kind || m_batchFvf != fvf || m_dirty) return false;
  if (m_batchVertexCount + vertexCount > kMaxBatchVertices) return false;
  if (!m_batchVertices.Fits(static_cast<size_t>(vertexCount) * VertexStride(fvf))) return false;
  for (uint32_t s = 0; s < 2; ++s) {
    const Surface* t = m_textures[s];
    if (t && (t->AnyDirty() || t->BackendData() != m_batchTextureData[s])) return false;
  }
  return true;
}

void GlDevice::EnsureQuadIndices(uint32_t quads) {
  if (quads <= m_quadIndexQuads) return;
  // Each quad's strip (0 1 2 3) as the two triangles the strip makes, in its order and winding.
  std::vector<uint16_t> indices(static_cast<size_t>(kMaxBatchQuads) * 6);
  for (uint32_t q = 0; q < kMaxBatchQuads; ++q) {
    static constexpr uint16_t kCorners[6] = {0, 1, 2, 2, 1, 3};
    for (uint32_t k = 0; k < 6; ++k) indices[size_t{q} * 6 + k] = static_cast<uint16_t>(q * 4 + kCorners[k]);
  }
  if (!m_quadIbo) gl.glGenBuffers(1, &m_quadIbo);
  gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_quadIbo);
  gl.glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                  GL_STATIC_DRAW);
  m_quadIndexQuads = kMaxBatchQuads;
}

void GlDevice::FlushBatch() {
  if (m_batchKind == BatchKind::None) return;
  const BatchKind kind = m_batchKind;
  m_batchKind = BatchKind::None;
  if (!m_batchVertexCount) return;
  GLintptr offset =
      Stream(GL_ARRAY_BUFFER, m_vbo, m_vboCapacity, m_vboOffset, m_batchVertices.Data(), m_batchVertices.Size());
  SetAttributes(m_batchFvf, offset);
  if (kind == BatchKind::Quads) {
    const uint32_t quads = m_batchVertexCount / 4;
    EnsureQuadIndices(quads);
    gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_quadIbo);
    gl.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT, nullptr);
  } else {
    gl.glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_batchVertexCount));
  }
  m_batchVertexCount = 0;
  m_batchVertices.Clear();
}

void GlDevice::DrawPrimitive(PrimitiveType type, uint32_t fvf, const void* vertices, uint32_t vertexCount) {
  if (!m_open || !vertices || !vertexCount) return;
  if (m_recorder && !m_target) m_recorder->Draw(RecordedState(), type, fvf, vertices, vertexCount, nullptr, 0);
  const BatchKind kind = g_drawBatching ? BatchKindOf(type, vertexCount) : BatchKind::None;
  const size_t bytes = static_cast<size_t>(vertexCount) * VertexStride(fvf);
  if (kind == BatchKind::None) {
    FlushBatch();
    Prepare();
    GLintptr offset = Stream(GL_ARRAY_BUFFER, m_vbo, m_vboCapacity, m_vboOffset, vertices, bytes);
    SetAttributes(fvf, offset);
    gl.glDrawArrays(GlPrimitive(type), 0, static_cast<GLsizei>(vertexCount));
    return;
  }
  if (!CanAppend(kind, fvf, vertexCount)) {
    FlushBatch();
    Prepare();
    m_batchKind = kind;
    m_batchFvf = fvf;
    for (uint32_t s = 0; s < 2; ++s) m_batchTextureData[s] = m_textures[s] ? m_textures[s]->BackendData() : nullptr;
  }
  m_batchVertices.Append(vertices, bytes);
  m_batchVertexCount += vertexCount;
}

void GlDevice::DrawIndexedPrimitive(PrimitiveType type, uint32_t fvf, const void* vertices, uint32_t vertexCount,
                                    const uint16_t* indices, uint32_t indexCount) {
  if (!m_open || !vertices || !vertexCount || !indices || !indexCount) return;
  if (m_recorder && !m_target) m_recorder->Draw(RecordedState(), type, fvf, vertices, vertexCount, indices, indexCount);
  FlushBatch();
  Prepare();
  GLintptr offset = Stream(GL_ARRAY_BUFFER, m_vbo, m_vboCapacity, m_vboOffset, vertices,
                           static_cast<size_t>(vertexCount) * VertexStride(fvf));
  SetAttributes(fvf, offset);
  GLintptr indexOffset =
      Stream(GL_ELEMENT_ARRAY_BUFFER, m_ibo, m_iboCapacity, m_iboOffset, indices, static_cast<size_t>(indexCount) * 2);
  gl.glDrawElements(GlPrimitive(type), static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT,
                    reinterpret_cast<const void*>(indexOffset));
}

int32_t GlDevice::Present(bool waitForVerticalBlank) {
  if (!m_open) return -1;
  FlushBatch();
  int interval = waitForVerticalBlank ? 1 : 0;
  if (interval != m_swapInterval) {
    SDL_GL_SetSwapInterval(interval);
    m_swapInterval = interval;
  }
  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(m_window, &dw, &dh);
  gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
  gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  if (m_clipped) gl.glDisable(GL_SCISSOR_TEST);  // a blit is cut by the scissor too
  bool same = dw == static_cast<int>(m_width) && dh == static_cast<int>(m_height);
  if (same && m_subPresenter.Available()) {
    PresentPart();
  } else {
    gl.glBlitFramebuffer(0, 0, static_cast<GLint>(m_width), static_cast<GLint>(m_height), 0, 0, dw, dh,
                         GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
    SDL_GL_SwapWindow(m_window);
    m_windowHoldsLast = false;
  }
  m_hasDamage = false;
  if (m_recorder) m_recorder->Present();
  gl.glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
  ApplyScissor();
  ProcessDeletes();
  return gl.glGetError() == GL_NO_ERROR ? 0 : -1;
}

void GlDevice::PresentPart() {
  const LONG width = static_cast<LONG>(m_width), height = static_cast<LONG>(m_height);
  const RECT whole{0, 0, width, height};
  // Each changed part on its own: the parts of far-apart changes leave out what lies between them.
  const std::span<const RECT> parts =
      m_windowHoldsLast && m_hasDamage ? std::span<const RECT>(m_damage) : std::span<const RECT>(&whole, 1);
  m_presentParts.clear();
  m_presentQuads.clear();
  for (const RECT& rect : parts) {
    const RECT part{std::clamp<LONG>(rect.left, 0, width), std::clamp<LONG>(rect.top, 0, height),
                    std::clamp<LONG>(rect.right, 0, width), std::clamp<LONG>(rect.bottom, 0, height)};
    if (part.right <= part.left || part.bottom <= part.top) continue;
    const auto y0 = static_cast<GLint>(height - part.bottom), y1 = static_cast<GLint>(height - part.top);
    m_presentParts.push_back({part.left, y0, part.right, y1});
    const auto l = static_cast<float>(part.left), r = static_cast<float>(part.right);
    const auto b = static_cast<float>(y0), t = static_cast<float>(y1);
    for (const auto& [x, y] : {std::pair{l, b}, std::pair{r, b}, std::pair{l, t}, std::pair{r, t}}) {
      m_presentQuads.push_back({x, y, 0, 1, 0, 0, 0, 0});
    }
  }
  DrawPresentQuads();
  // Every copy to the window makes the rasteriser finish what is queued: with the parts drawn
  // before the first copy, the frame is rasterised once and the later copies find nothing to do.
  for (const RECT& part : m_presentParts) {
    m_subPresenter.Copy(part.left, part.top, part.right - part.left, part.bottom - part.top);
  }
  m_windowHoldsLast = true;
}

void GlDevice::DrawPresentQuads() {
  const auto quads = static_cast<uint32_t>(m_presentQuads.size() / 4);
  if (!quads) return;
  gl.glUseProgram(m_presentProgram);
  gl.glUniform2f(m_uPresentScreen, static_cast<float>(m_width), static_cast<float>(m_height));
  gl.glActiveTexture(GL_TEXTURE0);
  gl.glBindTexture(GL_TEXTURE_2D, m_colorTex);
  m_boundNames[0] = m_colorTex;
  gl.glBindSampler(0, m_copySampler);  // a sampler with mipmaps would leave the area's one level incomplete
  gl.glDisable(GL_BLEND);
  gl.glDisable(GL_DEPTH_TEST);
  gl.glDisable(GL_CULL_FACE);
  gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl.glViewport(0, 0, static_cast<GLsizei>(m_width), static_cast<GLsizei>(m_height));
  GLintptr offset = Stream(GL_ARRAY_BUFFER, m_vbo, m_vboCapacity, m_vboOffset, m_presentQuads.data(),
                           m_presentQuads.size() * sizeof(ScreenVertex));
  SetAttributes(kFvfScreen, offset);
  EnsureQuadIndices(quads);
  gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_quadIbo);
  gl.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT, nullptr);
  if (m_target) {
    gl.glViewport(0, 0, static_cast<GLsizei>(m_target->Width()), static_cast<GLsizei>(m_target->Height()));
  } else {
    gl.glViewport(m_viewport[0], m_viewport[1], m_viewport[2], m_viewport[3]);
  }
  m_dirty = true;
}

bool GlDevice::ReadRenderTarget(Surface& dst) {
  if (!m_open) return false;
  FlushBatch();
  ReadFramebuffer(m_fbo, dst);
  return true;
}

bool GlDevice::ReadPresentedPicture(Surface& dst) {
  int dw = 0, dh = 0;
  if (m_open) SDL_GL_GetDrawableSize(m_window, &dw, &dh);
  if (!m_open || !m_subPresenter.Available() || dw != static_cast<int>(m_width) || dh != static_cast<int>(m_height)) {
    return false;
  }
  FlushBatch();
  ReadFramebuffer(0, dst);
  gl.glBindFramebuffer(GL_FRAMEBUFFER, DrawFramebuffer());
  return true;
}

void GlDevice::ReadFramebuffer(GLuint framebuffer, Surface& dst) {
  const uint32_t w = std::min(m_width, dst.Width()), h = std::min(m_height, dst.Height());
  m_scratch.resize(static_cast<size_t>(m_width) * m_height * 4);
  gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  gl.glReadPixels(0, 0, static_cast<GLsizei>(m_width), static_cast<GLsizei>(m_height), GL_BGRA, GL_UNSIGNED_BYTE,
                  m_scratch.data());
  const bool raw32 = dst.Format() == kFormatX8R8G8B8 || dst.Format() == kFormatA8R8G8B8;
  for (uint32_t y = 0; y < h; ++y) {
    // OpenGL's rows run bottom up.
    const uint8_t* row = m_scratch.data() + static_cast<size_t>(m_height - 1 - y) * m_width * 4;
    if (raw32) {
      std::memcpy(dst.Bits() + static_cast<size_t>(y) * dst.Pitch(), row, static_cast<size_t>(w) * 4);
      continue;
    }
    for (uint32_t x = 0; x < w; ++x) {
      uint32_t argb;
      std::memcpy(&argb, row + x * 4, 4);
      dst.WritePixel(0, x, y, ArgbToPixel(dst.Format(), argb));
    }
  }
  dst.MarkDirty(0, {0, 0, static_cast<LONG>(w), static_cast<LONG>(h)});
}

bool GlDevice::WriteRenderTarget(const Surface& src, const RECT* srcRect, const RECT* dstRect, bool srcColorKey) {
  if (!m_open) return false;
  FlushBatch();
  RECT s = srcRect ? *srcRect : RECT{0, 0, static_cast<LONG>(src.Width()), static_cast<LONG>(src.Height())};
  RECT d = dstRect ? *dstRect : RECT{0, 0, static_cast<LONG>(m_width), static_cast<LONG>(m_height)};
  if (s.right <= s.left || s.bottom <= s.top || d.right <= d.left || d.bottom <= d.top) return false;
  gl.glActiveTexture(GL_TEXTURE0);
  GLuint name = EnsureTexture(const_cast<Surface&>(src));
  gl.glBindTexture(GL_TEXTURE_2D, name);
  m_boundNames[0] = name;
  gl.glUseProgram(m_copyProgram);
  gl.glUniform2f(m_uCopyScreen, static_cast<float>(m_width), static_cast<float>(m_height));
  gl.glUniform1i(m_uCopyKey, srcColorKey && src.HasColorKey() ? 1 : 0);
  gl.glBindSampler(0, m_copySampler);
  gl.glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
  gl.glDisable(GL_BLEND);
  gl.glDisable(GL_DEPTH_TEST);
  gl.glDisable(GL_CULL_FACE);
  // Edges half a pixel outside the pixel centres cover exactly the destination pixels.
  const float l = d.left - 0.5f, t = d.top - 0.5f, r = d.right - 0.5f, b = d.bottom - 0.5f;
  const float sw = static_cast<float>(src.Width()), sh = static_cast<float>(src.Height());
  const float u0 = s.left / sw, v0 = s.top / sh, u1 = s.right / sw, v1 = s.bottom / sh;
  ScreenVertex quad[4] = {{l, t, 0, 1, 0xFFFFFFFF, 0, u0, v0},
                          {r, t, 0, 1, 0xFFFFFFFF, 0, u1, v0},
                          {l, b, 0, 1, 0xFFFFFFFF, 0, u0, v1},
                          {r, b, 0, 1, 0xFFFFFFFF, 0, u1, v1}};
  GLintptr offset = Stream(GL_ARRAY_BUFFER, m_vbo, m_vboCapacity, m_vboOffset, quad, sizeof quad);
  SetAttributes(kFvfScreen, offset);
  gl.glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  m_dirty = true;
  return true;
}

std::unique_ptr<OffscreenTarget> GlDevice::CreateRenderTarget(uint32_t width, uint32_t height) {
  if (!m_open || !width || !height || width > m_caps.maxTextureWidth || height > m_caps.maxTextureHeight) {
    return nullptr;
  }
  FlushBatch();  // the pending draws use the bindings this changes
  auto target = std::make_unique<GlOffscreenTarget>(width, height, m_queue);
  gl.glGenTextures(1, &target->color);
  gl.glActiveTexture(GL_TEXTURE0);
  gl.glBindTexture(GL_TEXTURE_2D, target->color);
  m_boundNames[0] = target->color;
  gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(width), static_cast<GLsizei>(height), 0, GL_RGBA,
                  GL_UNSIGNED_BYTE, nullptr);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  gl.glGenFramebuffers(1, &target->framebuffer);
  gl.glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
  gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->color, 0);
  const bool complete = gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  gl.glBindFramebuffer(GL_FRAMEBUFFER, DrawFramebuffer());
  m_dirty = true;
  if (!complete) return nullptr;  // its names go through the delete queue
  return target;
}

bool GlDevice::SetRenderTarget(OffscreenTarget* target) {
  if (!m_open) return false;
  auto* gt = static_cast<GlOffscreenTarget*>(target);
  if (gt && gt->IsLost()) return false;
  FlushBatch();  // the pending draws belong to the old target
  m_target = gt;
  ApplyScissor();
  gl.glBindFramebuffer(GL_FRAMEBUFFER, DrawFramebuffer());
  if (gt) {
    gl.glViewport(0, 0, static_cast<GLsizei>(gt->Width()), static_cast<GLsizei>(gt->Height()));
  } else {
    gl.glViewport(m_viewport[0], m_viewport[1], m_viewport[2], m_viewport[3]);
  }
  m_dirty = true;
  return true;
}

bool GlDevice::CopyRenderTarget(const OffscreenTarget& source, Surface& texture, const RECT& rect) {
  if (!m_open || source.IsLost()) return false;
  FlushBatch();  // the source must hold every draw made into it
  const auto& gt = static_cast<const GlOffscreenTarget&>(source);
  const LONG right = std::min({rect.right, static_cast<LONG>(gt.Width()), static_cast<LONG>(texture.Width())});
  const LONG bottom = std::min({rect.bottom, static_cast<LONG>(gt.Height()), static_cast<LONG>(texture.Height())});
  const LONG left = std::max<LONG>(rect.left, 0), top = std::max<LONG>(rect.top, 0);
  if (right <= left || bottom <= top) return false;
  gl.glActiveTexture(GL_TEXTURE0);
  const GLuint name = EnsureTexture(texture);
  gl.glBindTexture(GL_TEXTURE_2D, name);
  m_boundNames[0] = name;
  if (!m_copyFbo) gl.glGenFramebuffers(1, &m_copyFbo);
  gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_copyFbo);
  gl.glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
  bool ok = gl.glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (ok) {
    // Targets hold their rows bottom-up like the render area; textures keep the image's top row
    // first, so the copy turns the rows over.
    const GLint h = static_cast<GLint>(gt.Height());
    gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, gt.framebuffer);
    gl.glBlitFramebuffer(left, h - top, right, h - bottom, left, top, right, bottom, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (auto* data = dynamic_cast<GlTexture*>(texture.BackendData())) data->deviceOwned = true;
  }
  gl.glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  gl.glBindFramebuffer(GL_FRAMEBUFFER, DrawFramebuffer());
  m_dirty = true;
  return ok;
}

}  // namespace

std::unique_ptr<IDevice> CreateGlDevice() {
  // Mesa's software rasteriser runs a thread per processor and wakes them all for every flush, and
  // a frame of the client flushes once or twice: with a handful of threads a frame is still
  // rasterised well within its step, while the wake-ups and their scheduling (a quarter of the
  // process's time with one a processor) shrink with the count. Set before the first window of the
  // process reaches the driver; a count the user set stays, and other drivers do not read it.
  SDL_setenv("LP_NUM_THREADS", kSoftwareRasteriserThreads, 0);
  return std::make_unique<GlDevice>();
}

void SetGlDrawBatching(bool on) { g_drawBatching = on; }

uint64_t GlCallsOffContextThread() { return plat::gl::g_offThreadCalls.load(); }

bool ReadGlPresentedPicture(IDevice& device, Surface& dst) {
  auto* gl = dynamic_cast<GlDevice*>(&device);
  return gl && gl->ReadPresentedPicture(dst);
}

}  // namespace gfx
