#include "platform/gfx_recording.h"

#include <cstdio>
#include <cstring>

#include "platform/gfx_digest.h"

namespace gfx {

namespace {

struct NameOf {
  uint32_t value;
  const char* name;
};

template <size_t N>
const char* Find(const NameOf (&table)[N], uint32_t value) {
  for (const NameOf& n : table) {
    if (n.value == value) return n.name;
  }
  return nullptr;
}

const NameOf kRenderStates[] = {
    {RS_TEXTUREPERSPECTIVE, "TEXTUREPERSPECTIVE"}, {RS_ZENABLE, "ZENABLE"}, {RS_ZWRITEENABLE, "ZWRITEENABLE"},
    {RS_ALPHATESTENABLE, "ALPHATESTENABLE"}, {RS_SRCBLEND, "SRCBLEND"}, {RS_DESTBLEND, "DESTBLEND"},
    {RS_CULLMODE, "CULLMODE"}, {RS_ZFUNC, "ZFUNC"}, {RS_ALPHAREF, "ALPHAREF"}, {RS_ALPHAFUNC, "ALPHAFUNC"},
    {RS_ALPHABLENDENABLE, "ALPHABLENDENABLE"}, {RS_FOGENABLE, "FOGENABLE"}, {RS_SPECULARENABLE, "SPECULARENABLE"},
    {RS_FOGCOLOR, "FOGCOLOR"}, {RS_FOGTABLEMODE, "FOGTABLEMODE"}, {RS_FOGSTART, "FOGSTART"}, {RS_FOGEND, "FOGEND"},
    {RS_FOGDENSITY, "FOGDENSITY"}, {RS_COLORKEYENABLE, "COLORKEYENABLE"}, {RS_RANGEFOGENABLE, "RANGEFOGENABLE"},
    {RS_TEXTUREFACTOR, "TEXTUREFACTOR"}, {RS_LIGHTING, "LIGHTING"}, {RS_AMBIENT, "AMBIENT"},
    {RS_FOGVERTEXMODE, "FOGVERTEXMODE"},
};

const NameOf kStageStates[] = {
    {TSS_COLOROP, "COLOROP"}, {TSS_COLORARG1, "COLORARG1"}, {TSS_COLORARG2, "COLORARG2"}, {TSS_ALPHAOP, "ALPHAOP"},
    {TSS_ALPHAARG1, "ALPHAARG1"}, {TSS_ALPHAARG2, "ALPHAARG2"}, {TSS_TEXCOORDINDEX, "TEXCOORDINDEX"},
    {TSS_ADDRESS, "ADDRESS"}, {TSS_ADDRESSU, "ADDRESSU"}, {TSS_ADDRESSV, "ADDRESSV"}, {TSS_BORDERCOLOR, "BORDERCOLOR"},
    {TSS_MAGFILTER, "MAGFILTER"}, {TSS_MINFILTER, "MINFILTER"}, {TSS_MIPFILTER, "MIPFILTER"},
};

const NameOf kTextureOps[] = {
    {TOP_DISABLE, "DISABLE"}, {TOP_SELECTARG1, "SELECTARG1"}, {TOP_SELECTARG2, "SELECTARG2"},
    {TOP_MODULATE, "MODULATE"}, {TOP_MODULATE2X, "MODULATE2X"}, {TOP_MODULATE4X, "MODULATE4X"}, {TOP_ADD, "ADD"},
    {TOP_ADDSIGNED, "ADDSIGNED"}, {TOP_ADDSIGNED2X, "ADDSIGNED2X"}, {TOP_SUBTRACT, "SUBTRACT"},
    {TOP_ADDSMOOTH, "ADDSMOOTH"}, {TOP_BLENDDIFFUSEALPHA, "BLENDDIFFUSEALPHA"},
    {TOP_BLENDTEXTUREALPHA, "BLENDTEXTUREALPHA"}, {TOP_BLENDFACTORALPHA, "BLENDFACTORALPHA"},
    {TOP_BLENDTEXTUREALPHAPM, "BLENDTEXTUREALPHAPM"}, {TOP_BLENDCURRENTALPHA, "BLENDCURRENTALPHA"},
    {TOP_MODULATEALPHA_ADDCOLOR, "MODULATEALPHA_ADDCOLOR"}, {TOP_MODULATECOLOR_ADDALPHA, "MODULATECOLOR_ADDALPHA"},
    {TOP_MODULATEINVALPHA_ADDCOLOR, "MODULATEINVALPHA_ADDCOLOR"},
    {TOP_MODULATEINVCOLOR_ADDALPHA, "MODULATEINVCOLOR_ADDALPHA"}, {TOP_BUMPENVMAP, "BUMPENVMAP"},
    {TOP_BUMPENVMAPLUMINANCE, "BUMPENVMAPLUMINANCE"},
};

const NameOf kBlends[] = {
    {BLEND_ZERO, "ZERO"}, {BLEND_ONE, "ONE"}, {BLEND_SRCCOLOR, "SRCCOLOR"}, {BLEND_INVSRCCOLOR, "INVSRCCOLOR"},
    {BLEND_SRCALPHA, "SRCALPHA"}, {BLEND_INVSRCALPHA, "INVSRCALPHA"}, {BLEND_DESTALPHA, "DESTALPHA"},
    {BLEND_INVDESTALPHA, "INVDESTALPHA"}, {BLEND_DESTCOLOR, "DESTCOLOR"}, {BLEND_INVDESTCOLOR, "INVDESTCOLOR"},
    {BLEND_SRCALPHASAT, "SRCALPHASAT"},
};

const NameOf kPrimitives[] = {
    {PT_POINTLIST, "POINTS"}, {PT_LINELIST, "LINES"}, {PT_LINESTRIP, "LINESTRIP"},
    {PT_TRIANGLELIST, "LIST"}, {PT_TRIANGLESTRIP, "STRIP"}, {PT_TRIANGLEFAN, "FAN"},
};

std::string Number(uint32_t v) { return std::to_string(v); }

std::string ArgName(uint32_t arg) {
  static const char* kSources[] = {"DIFFUSE", "CURRENT", "TEXTURE", "TFACTOR", "SPECULAR"};
  std::string s = (arg & 0xF) < 5 ? kSources[arg & 0xF] : Number(arg & 0xF);
  if (arg & TA_COMPLEMENT) s += "|COMPLEMENT";
  if (arg & TA_ALPHAREPLICATE) s += "|ALPHAREPLICATE";
  return s;
}

std::string StageValue(uint32_t state, uint32_t value) {
  switch (state) {
    case TSS_COLOROP:
    case TSS_ALPHAOP:
      if (const char* n = TextureOpName(value)) return n;
      break;
    case TSS_COLORARG1:
    case TSS_COLORARG2:
    case TSS_ALPHAARG1:
    case TSS_ALPHAARG2: return ArgName(value);
    default: break;
  }
  return Number(value);
}

std::string RenderValue(uint32_t state, uint32_t value) {
  if (state == RS_SRCBLEND || state == RS_DESTBLEND) {
    if (const char* n = BlendName(value)) return n;
  }
  if (state == RS_FOGSTART || state == RS_FOGEND || state == RS_FOGDENSITY) {
    float f;
    std::memcpy(&f, &value, 4);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", f);
    return buf;
  }
  if (state == RS_FOGCOLOR || state == RS_AMBIENT) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", value);
    return buf;
  }
  return Number(value);
}

}  // namespace

const char* RenderStateName(uint32_t state) { return Find(kRenderStates, state); }
const char* StageStateName(uint32_t state) { return Find(kStageStates, state); }
const char* TextureOpName(uint32_t op) { return Find(kTextureOps, op); }
const char* BlendName(uint32_t blend) { return Find(kBlends, blend); }
const char* PrimitiveName(uint32_t type) { return Find(kPrimitives, type); }

bool RecordingDevice::BeginScene() {
  calls.push_back({RecordedCall::Kind::BeginScene});
  m_uploads.Clear();
  m_stagedBytes = 0;
  m_unrecordedDraws = 0;
  return NullDevice::BeginScene();
}

void RecordingDevice::EndScene() {
  calls.push_back({RecordedCall::Kind::EndScene});
  m_uploads.Clear();
}

void RecordingDevice::Digest(uint64_t value) {
  if (digestPictures) m_picture = DigestMix(m_picture, value);
}

uint64_t RecordingDevice::SurfaceDigest(const Surface* surface) {
  if (!surface) return 0;
  const SurfaceKey key{surface, surface->Version()};
  auto it = m_surfaceDigests.find(key);
  if (it != m_surfaceDigests.end()) return it->second;
  return m_surfaceDigests[key] = DigestSurface(*surface);
}

void RecordingDevice::DigestDraw(PrimitiveType type, uint32_t fvf, const void* vertices, uint32_t count,
                                 const uint16_t* indices, uint32_t indexCount) {
  if (!digestPictures) return;
  uint64_t h = DigestMix(DigestMix(7, type), fvf);
  h = DigestBytes(h, m_renderStates, sizeof m_renderStates);
  h = DigestBytes(h, m_stageStates, sizeof m_stageStates);
  for (uint32_t s = 0; s < kStageCount; ++s) h = DigestMix(h, SurfaceDigest(GetTexture(s)));
  if (vertices) h = DigestBytes(h, vertices, static_cast<size_t>(count) * VertexStride(fvf));
  if (indices) h = DigestBytes(h, indices, static_cast<size_t>(indexCount) * sizeof(uint16_t));
  Digest(h);
}

bool RecordingDevice::SetScreenClip(const RECT* rect) {
  RecordedCall& c = calls.emplace_back(RecordedCall::Kind::Clip);
  if (rect) {
    c.value = 1;
    c.rect = *rect;
    // A clip starts a pass over the whole frame: one drawn again in another rectangle is the same
    // picture, digested once.
    m_picture = 0;
  }
  return NullDevice::SetScreenClip(rect);
}

void RecordingDevice::Clear(const RECT& rect, uint32_t flags, uint32_t color, float z, uint32_t stencil) {
  Digest(DigestMix(DigestMix(DigestRect(5, rect), flags), color));
  m_uploads.Clear();
  RecordedCall c{RecordedCall::Kind::Clear};
  c.state = flags;
  c.value = color;
  calls.push_back(std::move(c));
  // A benchmark's device (neither states nor draws recorded) costs what a GPU backend costs the
  // processor: its clear is the card's work, not a fill of the memory target.
  if (!recordStates && !recordDraws) return;
  NullDevice::Clear(rect, flags, color, z, stencil);
}

void RecordingDevice::SetRenderState(RenderState state, uint32_t value) {
  if (GetRenderState(state) != value) m_uploads.Clear();
  if (recordStates) {
    RecordedCall c{RecordedCall::Kind::RenderState};
    c.state = state;
    c.value = value;
    calls.push_back(std::move(c));
  }
  NullDevice::SetRenderState(state, value);
}

void RecordingDevice::SetTextureStageState(uint32_t stage, StageState state, uint32_t value) {
  if (GetTextureStageState(stage, state) != value) m_uploads.Clear();
  if (recordStates) {
    RecordedCall c{RecordedCall::Kind::StageState};
    c.stage = stage;
    c.state = state;
    c.value = value;
    calls.push_back(std::move(c));
  }
  NullDevice::SetTextureStageState(stage, state, value);
}

void RecordingDevice::SetTexture(uint32_t stage, Surface* surface) {
  if (GetTexture(stage) != surface) m_uploads.Clear();
  RecordedCall& c = calls.emplace_back(RecordedCall::Kind::Texture);
  c.stage = stage;
  c.surface = surface;
  // A backend uploads what was written since the last bind; record that as the upload.
  if (surface && surface->AnyDirty()) {
    RecordedCall u{RecordedCall::Kind::Upload};
    u.surface = surface;
    for (uint32_t level = 0; level < surface->MipLevels(); ++level) {
      RECT r;
      if (surface->TakeDirty(level, r)) ++u.value;
    }
    calls.push_back(std::move(u));
  }
  NullDevice::SetTexture(stage, surface);
}

void RecordingDevice::SetTransform(TransformKind kind, const Matrix4& matrix) {
  RecordedCall c{RecordedCall::Kind::Transform};
  c.state = kind;
  calls.push_back(std::move(c));
  if (kind == TRANSFORM_PROJECTION) projection = matrix;
}

void RecordingDevice::SetLight(uint32_t index, const Light& l) {
  RecordedCall c{RecordedCall::Kind::Light};
  c.stage = index;
  calls.push_back(std::move(c));
  light = l;
}

void RecordingDevice::LightEnable(uint32_t index, bool enable) {
  RecordedCall c{RecordedCall::Kind::LightEnable};
  c.stage = index;
  c.value = enable ? 1 : 0;
  calls.push_back(std::move(c));
}

void RecordingDevice::Stage(const void* vertices, size_t vertexBytes, const void* indices, size_t indexBytes) {
  if (!m_uploads.Fits(vertexBytes + indexBytes)) m_uploads.Clear();  // the full batch is handed over
  if (vertices) {
    m_uploads.Append(vertices, vertexBytes);
    m_stagedBytes += vertexBytes;
  }
  if (indices) {
    m_uploads.Append(indices, indexBytes);
    m_stagedBytes += indexBytes;
  }
}

void RecordingDevice::RecordDraw(RecordedCall::Kind kind, PrimitiveType type, uint32_t fvf, const void* vertices,
                                 uint32_t count, const uint16_t* indices, uint32_t indexCount) {
  DigestDraw(type, fvf, vertices, count, indices, indexCount);
  if (!recordDraws) {
    Stage(vertices, static_cast<size_t>(count) * VertexStride(fvf), indices, static_cast<size_t>(indexCount) * 2);
    ++m_unrecordedDraws;
    return;
  }
  RecordedCall& c = calls.emplace_back(kind);
  c.state = type;
  c.value = fvf;
  c.vertexCount = count;
  c.indexCount = indexCount;
  c.surface = GetTexture(0);
  if (!keepVertices) {
    Stage(vertices, static_cast<size_t>(count) * VertexStride(fvf), indices, static_cast<size_t>(indexCount) * 2);
  } else if (vertices) {
    c.firstVertex = static_cast<uint32_t>(m_vertexData.size());
    const auto* bytes = static_cast<const uint8_t*>(vertices);
    for (uint32_t i = 0; i < count; ++i) {
      ScreenVertex2& v = m_vertexData.emplace_back();
      if (fvf == kFvfScreen2) {
        std::memcpy(&v, bytes + i * 40, 40);
      } else {
        ScreenVertex s;
        std::memcpy(&s, bytes + i * 32, 32);
        v = {s.x, s.y, s.z, s.rhw, s.diffuse, s.specular, s.u, s.v, 0, 0};
      }
    }
  }
}

std::span<const ScreenVertex2> RecordingDevice::Vertices(const RecordedCall& call) const {
  if (call.firstVertex + call.vertexCount > m_vertexData.size()) return {};
  return {m_vertexData.data() + call.firstVertex, call.vertexCount};
}

void RecordingDevice::DrawPrimitive(PrimitiveType type, uint32_t fvf, const void* vertices, uint32_t vertexCount) {
  if (!recordDraws && vertices) {
    DigestDraw(type, fvf, vertices, vertexCount, nullptr, 0);
    const size_t bytes = static_cast<size_t>(vertexCount) * VertexStride(fvf);
    if (!m_uploads.Fits(bytes)) m_uploads.Clear();  // the full batch is handed over
    m_uploads.Append(vertices, bytes);
    m_stagedBytes += bytes;
    ++m_unrecordedDraws;
    return;
  }
  RecordDraw(RecordedCall::Kind::Draw, type, fvf, vertices, vertexCount, nullptr, 0);
}

void RecordingDevice::DrawIndexedPrimitive(PrimitiveType type, uint32_t fvf, const void* vertices, uint32_t vertexCount,
                                           const uint16_t* indices, uint32_t indexCount) {
  RecordDraw(RecordedCall::Kind::DrawIndexed, type, fvf, vertices, vertexCount, indices, indexCount);
}

int32_t RecordingDevice::Present(bool wait) {
  RecordedCall c{RecordedCall::Kind::Present};
  c.value = wait ? 1 : 0;
  calls.push_back(std::move(c));
  if (digestPictures) {
    pictures.push_back(m_picture);
    m_picture = 0;
  }
  return NullDevice::Present(wait);
}

bool RecordingDevice::ReadRenderTarget(Surface& dst) {
  calls.push_back({RecordedCall::Kind::ReadTarget});
  return NullDevice::ReadRenderTarget(dst);
}

bool RecordingDevice::WriteRenderTarget(const Surface& src, const RECT* srcRect, const RECT* dstRect, bool key) {
  RecordedCall c{RecordedCall::Kind::WriteTarget};
  c.surface = &src;
  c.value = key ? 1 : 0;
  calls.push_back(std::move(c));
  if (digestPictures) {
    uint64_t h = DigestMix(DigestMix(6, SurfaceDigest(&src)), key);
    if (srcRect) h = DigestRect(h, *srcRect);
    if (dstRect) h = DigestRect(h, *dstRect);
    Digest(h);
  }
  return NullDevice::WriteRenderTarget(src, srcRect, dstRect, key);
}

bool RecordingDevice::SetRenderTarget(OffscreenTarget* target) {
  RecordedCall c{RecordedCall::Kind::SetTarget};
  c.target = target;
  calls.push_back(std::move(c));
  return NullDevice::SetRenderTarget(target);
}

bool RecordingDevice::CopyRenderTarget(const OffscreenTarget& source, Surface& texture, const RECT& rect) {
  RecordedCall c{RecordedCall::Kind::CopyTarget};
  c.target = &source;
  c.surface = &texture;
  c.rect = rect;
  calls.push_back(std::move(c));
  return NullDevice::CopyRenderTarget(source, texture, rect);
}

std::string RecordingDevice::Describe(const RecordedCall& c) const {
  auto surfaceName = [&](const Surface* s) -> std::string {
    if (!s) return "null";
    auto it = m_names.find(s);
    if (it != m_names.end()) return it->second;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%p", static_cast<const void*>(s));
    return buf;
  };
  using K = RecordedCall::Kind;
  switch (c.kind) {
    case K::BeginScene: return "BEGIN";
    case K::EndScene: return "END";
    case K::Clear: {
      char buf[48];
      std::snprintf(buf, sizeof buf, "CLEAR %u 0x%08X", c.state, c.value);
      return buf;
    }
    case K::RenderState: {
      const char* n = RenderStateName(c.state);
      return std::string("RS ") + (n ? n : Number(c.state)) + " " + RenderValue(c.state, c.value);
    }
    case K::StageState: {
      const char* n = StageStateName(c.state);
      return "TSS " + Number(c.stage) + " " + (n ? n : Number(c.state)) + " " + StageValue(c.state, c.value);
    }
    case K::Texture: return "TEX " + Number(c.stage) + " " + surfaceName(c.surface);
    case K::Upload: return "UPLOAD " + surfaceName(c.surface);
    case K::Draw:
    case K::DrawIndexed: {
      const char* p = PrimitiveName(c.state);
      std::string s = c.kind == K::Draw ? "DRAW " : "DRAWI ";
      s += (p ? p : Number(c.state)) + std::string(" ") + Number(c.vertexCount);
      if (c.kind == K::DrawIndexed) s += " " + Number(c.indexCount);
      if (c.value == kFvfScreen2) s += " TEX2";
      return s;
    }
    case K::Transform: return "TRANSFORM " + Number(c.state);
    case K::Light: return "LIGHT " + Number(c.stage);
    case K::LightEnable: return "LIGHTENABLE " + Number(c.stage) + " " + Number(c.value);
    case K::Present: return "PRESENT " + Number(c.value);
    case K::ReadTarget: return "READTARGET";
    case K::WriteTarget: return "WRITETARGET " + surfaceName(c.surface) + (c.value ? " KEY" : "");
    case K::SetTarget:
      return c.target ? "TARGET " + Number(c.target->Width()) + "x" + Number(c.target->Height()) : "TARGET SCREEN";
    case K::CopyTarget:
      return "COPYTARGET " + surfaceName(c.surface) + " " + std::to_string(c.rect.left) + " " +
             std::to_string(c.rect.top) + " " + std::to_string(c.rect.right) + " " + std::to_string(c.rect.bottom);
    case K::Clip:
      return c.value ? "CLIP " + std::to_string(c.rect.left) + " " + std::to_string(c.rect.top) + " " +
                           std::to_string(c.rect.right) + " " + std::to_string(c.rect.bottom)
                     : "CLIP NONE";
  }
  return "?";
}

std::vector<std::string> RecordingDevice::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(calls.size());
  for (const RecordedCall& c : calls) lines.push_back(Describe(c));
  return lines;
}

}  // namespace gfx
