#include "platform/gfx_journal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "platform/gfx_digest.h"
#include "platform/gfx_surfacetouch.h"
#include "platform/log.h"

namespace gfx {

namespace {

// The share of one state value in the key of all states: a key changes by the shares of the old and
// the new value only.
uint64_t StateShare(uint32_t slot, uint32_t value) { return DigestMix(DigestMix(1, slot), value); }

constexpr uint32_t kStageSlot = kRenderStateCount;

uint32_t StageSlot(uint32_t stage, uint32_t state) { return kStageSlot + stage * kStageStateCount + state; }

bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

RECT Union(const RECT& a, const RECT& b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

RECT JournalIntersect(const RECT& a, const RECT& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The pieces of one axis of a level of size texels that a draw reading [low, high) of the first
// level reads in this one, with the filter's texel on each side: past an edge they are clamped to
// it, wrap to the other, or (mirrored) take in the whole axis. At most two; count says how many.
struct AxisPieces {
  LONG first[2] = {};
  LONG end[2] = {};
  int count = 0;
};

AxisPieces ReadPieces(LONG low, LONG high, uint32_t level, LONG size, uint32_t address) {
  // Floor and ceiling of the division by the level's step (the shift rounds down, negatives too).
  const LONG lo = (low >> level) - 1, hi = -((-high) >> level) + 1;
  AxisPieces pieces;
  const auto add = [&pieces](LONG first, LONG end) {
    if (end > first) pieces.first[pieces.count] = first, pieces.end[pieces.count++] = end;
  };
  if (address == TADDRESS_CLAMP || address == TADDRESS_BORDER) {
    add(std::clamp<LONG>(lo, 0, size), std::clamp<LONG>(hi, 0, size));
  } else if (hi - lo >= size || (address != TADDRESS_WRAP && (lo < 0 || hi > size))) {
    add(0, size);
  } else {
    add(std::max<LONG>(lo, 0), std::min(hi, size));
    if (lo < 0) add(size + lo, size);
    if (hi > size) add(0, hi - size);
  }
  return pieces;
}

}  // namespace

FrameJournal::FrameJournal(std::unique_ptr<IDevice> inner)
    : m_inner(std::move(inner)), m_thread(std::this_thread::get_id()) {
  ResetStates();
  RekeyStates();
  Surface::SetWatcher(&FrameJournal::OnSurfaceTouched, this);
}

FrameJournal::~FrameJournal() { Surface::SetWatcher(nullptr, nullptr); }

void FrameJournal::OnSurfaceTouched(Surface& surface, const SurfaceTouch& touch, void* context) {
  auto* journal = static_cast<FrameJournal*>(context);
  const bool here = std::this_thread::get_id() == journal->m_thread;
  // Pixels that no held draw reads (a sprite put into a free cell of a page): the held draws read
  // the same from the device's copy once it takes them, and the surface stays watched for the
  // rest of the frame.
  if (here && touch.known && journal->Unread(surface, touch)) {
    surface.Watch();
    return;
  }
  for (const Surface* bound : journal->m_start.textures) {
    if (bound == &surface) journal->m_start.known = false;
  }
  // A surface that draws held for later read is about to change or go: they are drawn first, while
  // the device's copy still holds what they read.
  if (here) journal->Flush("a surface it read changed");
}

bool FrameJournal::Unread(const Surface& surface, const SurfaceTouch& touch) const {
  if (touch.level >= surface.MipLevels()) return false;
  const auto level = static_cast<LONG>(surface.Width(touch.level)),
             lines = static_cast<LONG>(surface.Height(touch.level));
  const RECT& w = touch.rect;
  for (const HeldRead& read : m_heldReads) {
    if (read.surface != &surface) continue;
    if (!read.part.known) return false;
    const AxisPieces columns =
        ReadPieces(read.part.texels.left, read.part.texels.right, touch.level, level, read.part.addressU);
    const AxisPieces rows =
        ReadPieces(read.part.texels.top, read.part.texels.bottom, touch.level, lines, read.part.addressV);
    for (int c = 0; c < columns.count; ++c) {
      if (columns.first[c] >= w.right || w.left >= columns.end[c]) continue;
      for (int r = 0; r < rows.count; ++r) {
        if (rows.first[r] < w.bottom && w.top < rows.end[r]) return false;
      }
    }
  }
  return true;
}

void FrameJournal::RekeyStates() {
  m_stateKey = 0;
  for (uint32_t i = 0; i < kRenderStateCount; ++i) m_stateKey ^= StateShare(i, m_renderStates[i]);
  for (uint32_t s = 0; s < kStageCount; ++s) {
    for (uint32_t i = 0; i < kStageStateCount; ++i) m_stateKey ^= StateShare(StageSlot(s, i), m_stageStates[s][i]);
  }
}

void FrameJournal::ChangeState(uint64_t before, uint64_t after) { m_stateKey ^= before ^ after; }

void FrameJournal::ForgetFrames() {
  m_unknownCause = "nothing shown yet";
  m_commands.clear();
  m_bytes.clear();
  m_marks.clear();
  m_lastMarks.clear();
  m_lastKnown = false;
  m_direct = false;
  m_target = nullptr;
  m_changedSinceTaken = true;
  m_start.known = false;
  Surface::NextWatchGeneration();
}

OpenError FrameJournal::Open(const DisplayRequest& request) {
  ForgetFrames();
  ResetStates();
  RekeyStates();
  return m_inner->Open(request);
}

void FrameJournal::Close() {
  ForgetFrames();
  ResetStates();
  RekeyStates();
  m_inner->Close();
}

bool FrameJournal::CreateZBuffer(const PixelFormat& format) {
  Flush("a new depth buffer");
  Unknown("a new depth buffer");
  return m_inner->CreateZBuffer(format);
}

void FrameJournal::SetViewport(uint32_t x, uint32_t y, uint32_t width, uint32_t height, float minZ, float maxZ) {
  // Boxes are measured on the whole area: a frame drawn through another viewport goes whole.
  Flush("a viewport");
  Unknown("a viewport");
  m_inner->SetViewport(x, y, width, height, minZ, maxZ);
}

FrameJournal::Command& FrameJournal::Hold(Command::Op op) {
  Command& command = m_commands.emplace_back();
  command.op = op;
  return command;
}

size_t FrameJournal::Keep(const void* bytes, size_t size) {
  const size_t at = m_bytes.size();
  if (size)
    m_bytes.insert(m_bytes.end(), static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + size);
  return at;
}

RECT FrameJournal::Screen() const {
  return {0, 0, static_cast<LONG>(m_inner->Width()), static_cast<LONG>(m_inner->Height())};
}

RECT FrameJournal::AddMark(uint64_t key, const RECT& box) {
  const RECT cut = JournalIntersect(box, Screen());
  m_marks.push_back({key, cut});
  return cut;
}

bool FrameJournal::Command::Touches(const RECT& clip) const {
  switch (op) {
    case Op::Clear:
    case Op::Draw:
    case Op::DrawIndexed:
    case Op::Write:
      // The two overlap: asked for every draw in every pass.
      return box.left < box.right && box.top < box.bottom && clip.left < clip.right && clip.top < clip.bottom &&
             box.left < clip.right && clip.left < box.right && box.top < clip.bottom && clip.top < box.bottom;
    default: return true;  // states reach every pass
  }
}

bool FrameJournal::BeginScene() { return m_inner->BeginScene(); }

void FrameJournal::EndScene() {
  if (!Holding()) m_inner->EndScene();
  else Hold(Command::Op::EndScene);
}

void FrameJournal::Clear(const RECT& rect, uint32_t flags, uint32_t color, float z, uint32_t stencil) {
  m_frameBegun = true;
  if (m_target || !Marking()) {
    m_inner->Clear(rect, flags, color, z, stencil);
    return;
  }
  uint32_t zBits;
  std::memcpy(&zBits, &z, 4);
  const RECT box =
      AddMark(DigestMix(DigestMix(DigestMix(DigestMix(DigestRect(1, rect), flags), color), zBits), stencil), rect);
  if (!Holding()) {
    m_inner->Clear(rect, flags, color, z, stencil);
    return;
  }
  Command& command = Hold(Command::Op::Clear);
  command.rect = rect;
  command.box = box;
  command.a = flags;
  command.b = color;
  command.c = stencil;
  command.z = z;
}

void FrameJournal::SetRenderState(RenderState state, uint32_t value) {
  const uint32_t before = GetRenderState(state);
  // A held frame leaves out what the device has at that point already: every pass would set it
  // to the value it holds.
  if (Holding() && state < kRenderStateCount && before == value) return;
  DeviceBase::SetRenderState(state, value);
  // A frame not marked keeps no key: the key is made afresh when marking starts.
  if (state < kRenderStateCount && Marking()) ChangeState(StateShare(state, before), StateShare(state, value));
  if (!Holding()) {
    m_inner->SetRenderState(state, value);
    return;
  }
  Command& command = Hold(Command::Op::RenderState);
  command.a = state;
  command.b = value;
}

void FrameJournal::SetTextureStageState(uint32_t stage, StageState state, uint32_t value) {
  if (stage < kStageCount && state < kStageStateCount) {
    // Setting the address mode sets both of its directions.
    const bool both = state == TSS_ADDRESS;
    uint32_t* states = m_stageStates[stage];
    const bool same =
        states[state] == value && (!both || (states[TSS_ADDRESSU] == value && states[TSS_ADDRESSV] == value));
    if (same && Holding()) return;  // as for render states
    const auto change = [&](uint32_t slot) {
      ChangeState(StateShare(StageSlot(stage, slot), states[slot]), StateShare(StageSlot(stage, slot), value));
    };
    if (Marking()) {
      change(state);
      if (both) {
        change(TSS_ADDRESSU);
        change(TSS_ADDRESSV);
      }
    }
    DeviceBase::SetTextureStageState(stage, state, value);
  }
  if (!Holding()) {
    m_inner->SetTextureStageState(stage, state, value);
    return;
  }
  Command& command = Hold(Command::Op::StageState);
  command.a = state;
  command.b = value;
  command.c = stage;
}

void FrameJournal::SetTexture(uint32_t stage, Surface* surface) {
  if (Holding() && stage < kStageCount && m_textures[stage] == surface) return;  // as for render states
  DeviceBase::SetTexture(stage, surface);
  if (!Holding()) {
    m_inner->SetTexture(stage, surface);
    return;
  }
  Command& command = Hold(Command::Op::Texture);
  command.c = stage;
  command.surface = surface;
}

void FrameJournal::SetTransform(TransformKind kind, const Matrix4& matrix) {
  if (!Holding()) {
    m_inner->SetTransform(kind, matrix);
    return;
  }
  Command& command = Hold(Command::Op::Transform);
  command.a = kind;
  command.at = Keep(&matrix, sizeof matrix);
}

void FrameJournal::SetLight(uint32_t index, const Light& light) {
  if (!Holding()) {
    m_inner->SetLight(index, light);
    return;
  }
  Command& command = Hold(Command::Op::Light);
  command.a = index;
  command.at = Keep(&light, sizeof light);
}

void FrameJournal::LightEnable(uint32_t index, bool enable) {
  if (!Holding()) {
    m_inner->LightEnable(index, enable);
    return;
  }
  Command& command = Hold(Command::Op::LightEnable);
  command.a = index;
  command.b = enable ? 1 : 0;
}

uint64_t FrameJournal::ContentKey(const Surface& surface) {
  if (const uint64_t kept = surface.KeptKey()) return kept;
  // Windows redraw their bitmaps to the same pixels every frame: what counts is the pixels.
  const uint64_t key = DigestMix(DigestSurface(surface), surface.DeviceWrites()) | 1;
  surface.KeepKey(key);
  return key;
}

FrameJournal::TexelPart FrameJournal::ReadTexels(const Surface& texture, uint32_t type, uint32_t fvf,
                                                 const void* vertices, uint32_t count) const {
  // Points may be drawn as sprites with coordinates of their own.
  if (type == PT_POINTLIST || (fvf != kFvfScreen && fvf != kFvfScreen2) || count == 0) return {};
  const uint32_t sets = fvf == kFvfScreen2 ? 2 : 1;
  if (m_stageStates[0][TSS_TEXCOORDINDEX] >= sets) return {};
  constexpr size_t kCoordinatesAt = offsetof(ScreenVertex, u);
  // Far outside the texture it is read all over (and the texel numbers would not fit).
  constexpr float kFarthest = 64;
  const auto* bytes = static_cast<const uint8_t*>(vertices);
  const size_t stride = VertexStride(fvf);
  float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (uint32_t i = 0; i < count; ++i) {
    // Every set: whichever the stage reads.
    for (uint32_t set = 0; set < sets; ++set) {
      float uv[2];
      std::memcpy(uv, bytes + i * stride + kCoordinatesAt + set * sizeof uv, sizeof uv);
      if (!(std::fabs(uv[0]) <= kFarthest) || !(std::fabs(uv[1]) <= kFarthest)) return {};
      left = std::min(left, uv[0]);
      right = std::max(right, uv[0]);
      top = std::min(top, uv[1]);
      bottom = std::max(bottom, uv[1]);
    }
  }
  const auto width = static_cast<float>(texture.Width()), height = static_cast<float>(texture.Height());
  TexelPart part;
  part.texels = {static_cast<LONG>(std::floor(left * width)), static_cast<LONG>(std::floor(top * height)),
                 static_cast<LONG>(std::ceil(right * width)), static_cast<LONG>(std::ceil(bottom * height))};
  part.addressU = m_stageStates[0][TSS_ADDRESSU];
  part.addressV = m_stageStates[0][TSS_ADDRESSV];
  part.known = true;
  return part;
}

uint64_t FrameJournal::PartKey(const Surface& surface, const TexelPart& part) {
  if (!part.known) return ContentKey(surface);
  // A draw of all of it (a window) takes the key of all of it, kept with the surface.
  const auto whole = [](const AxisPieces& axis, uint32_t size) {
    return axis.count == 1 && axis.first[0] == 0 && axis.end[0] == static_cast<LONG>(size);
  };
  if (whole(ReadPieces(part.texels.left, part.texels.right, 0, static_cast<LONG>(surface.Width()), part.addressU),
            surface.Width()) &&
      whole(ReadPieces(part.texels.top, part.texels.bottom, 0, static_cast<LONG>(surface.Height()), part.addressV),
            surface.Height())) {
    return ContentKey(surface);
  }
  if (m_partKeys.size() >= kMostPartSurfaces && !m_partKeys.contains(&surface)) m_partKeys.clear();
  PartKeys& kept = m_partKeys[&surface];
  if (kept.version != surface.Version() || kept.parts.size() >= kMostPartKeys) {
    kept.version = surface.Version();
    kept.parts.clear();
  }
  const uint64_t place = DigestMix(DigestMix(DigestRect(5, part.texels), part.addressU), part.addressV);
  const auto found = kept.parts.find(place);
  if (found != kept.parts.end() && found->second.first.texels == part.texels &&
      found->second.first.addressU == part.addressU && found->second.first.addressV == part.addressV) {
    return found->second.second;
  }
  uint64_t key = DigestMix(DigestMix(place, surface.Format().bitsPerPixel), surface.DeviceWrites());
  key = DigestMix(DigestMix(key, surface.Width()), surface.Height());
  if (surface.HasColorKey()) key = DigestMix(DigestMix(key, surface.KeyLow()), surface.KeyHigh());
  const uint32_t bpp = surface.BytesPerPixel();
  for (uint32_t level = 0; level < surface.MipLevels(); ++level) {
    const AxisPieces columns =
        ReadPieces(part.texels.left, part.texels.right, level, static_cast<LONG>(surface.Width(level)), part.addressU);
    const AxisPieces rows =
        ReadPieces(part.texels.top, part.texels.bottom, level, static_cast<LONG>(surface.Height(level)), part.addressV);
    const uint8_t* bits = surface.Bits(level);
    for (int r = 0; r < rows.count; ++r) {
      for (LONG row = rows.first[r]; row < rows.end[r]; ++row) {
        const uint8_t* line = bits + static_cast<size_t>(row) * surface.Pitch(level);
        for (int c = 0; c < columns.count; ++c) {
          key = DigestBytes(key, line + static_cast<size_t>(columns.first[c]) * bpp,
                            static_cast<size_t>(columns.end[c] - columns.first[c]) * bpp);
        }
      }
    }
  }
  key |= 1;
  kept.parts.insert_or_assign(place, std::pair{part, key});
  return key;
}

uint64_t FrameJournal::TextureKey(uint32_t type, uint32_t fvf, const void* vertices, uint32_t count) {
  uint64_t key = m_stateKey;
  for (uint32_t s = 0; s < kStageCount; ++s) {
    Surface* t = m_textures[s];
    if (!t) continue;
    // A later stage may read where the one before points it (a bump map): all of its texture.
    const TexelPart part = s == 0 ? ReadTexels(*t, type, fvf, vertices, count) : TexelPart{};
    key = DigestMix(DigestMix(key, s), PartKey(*t, part));
    if (Holding()) {
      m_heldReads.push_back({t, part});
      // The device takes the pixels now; a write before the present draws what is held first.
      m_inner->PrepareTexture(*t);
      t->Watch();
    }
  }
  return key;
}

RECT FrameJournal::VertexBox(uint32_t fvf, const void* vertices, uint32_t count) const {
  const auto* bytes = static_cast<const uint8_t*>(vertices);
  const size_t stride = VertexStride(fvf);
  float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (uint32_t i = 0; i < count; ++i) {
    float xy[2];
    std::memcpy(xy, bytes + i * stride, sizeof xy);
    if (!std::isfinite(xy[0]) || !std::isfinite(xy[1])) return Screen();
    left = std::min(left, xy[0]);
    right = std::max(right, xy[0]);
    top = std::min(top, xy[1]);
    bottom = std::max(bottom, xy[1]);
  }
  if (count == 0) return {};
  // A pixel a triangle covers has its centre inside it; one more pixel on every side also takes in
  // filtering and rounding at the edges.
  const RECT whole = Screen();
  auto clamp = [](float v, LONG lo, LONG hi) { return static_cast<LONG>(std::clamp<float>(v, lo, hi)); };
  return {clamp(std::floor(left) - 1, whole.left, whole.right), clamp(std::floor(top) - 1, whole.top, whole.bottom),
          clamp(std::ceil(right) + 2, whole.left, whole.right), clamp(std::ceil(bottom) + 2, whole.top, whole.bottom)};
}

void FrameJournal::DrawPrimitive(PrimitiveType type, uint32_t fvf, const void* vertices, uint32_t vertexCount) {
  m_frameBegun = true;
  if (m_target || !vertices || !vertexCount || !Marking()) {
    m_inner->DrawPrimitive(type, fvf, vertices, vertexCount);
    return;
  }
  const size_t bytes = static_cast<size_t>(vertexCount) * VertexStride(fvf);
  const uint64_t key = DigestMix(
      DigestMix(DigestMix(DigestBytes(TextureKey(type, fvf, vertices, vertexCount), vertices, bytes), type), fvf), 2);
  const RECT box = AddMark(key, VertexBox(fvf, vertices, vertexCount));
  if (!Holding()) {
    m_inner->DrawPrimitive(type, fvf, vertices, vertexCount);
    return;
  }
  Command& command = Hold(Command::Op::Draw);
  command.box = box;
  command.type = type;
  command.fvf = fvf;
  command.count = vertexCount;
  command.at = Keep(vertices, bytes);
}

void FrameJournal::DrawIndexedPrimitive(PrimitiveType type, uint32_t fvf, const void* vertices, uint32_t vertexCount,
                                        const uint16_t* indices, uint32_t indexCount) {
  m_frameBegun = true;
  if (m_target || !vertices || !vertexCount || !indices || !indexCount || !Marking()) {
    m_inner->DrawIndexedPrimitive(type, fvf, vertices, vertexCount, indices, indexCount);
    return;
  }
  const size_t bytes = static_cast<size_t>(vertexCount) * VertexStride(fvf);
  const size_t indexBytes = static_cast<size_t>(indexCount) * sizeof(uint16_t);
  const uint64_t key = DigestMix(
      DigestMix(DigestMix(DigestBytes(DigestBytes(TextureKey(type, fvf, vertices, vertexCount), vertices, bytes),
                                      indices, indexBytes),
                          type),
                fvf),
      3);
  const RECT box = AddMark(key, VertexBox(fvf, vertices, vertexCount));
  if (!Holding()) {
    m_inner->DrawIndexedPrimitive(type, fvf, vertices, vertexCount, indices, indexCount);
    return;
  }
  Command& command = Hold(Command::Op::DrawIndexed);
  command.box = box;
  command.type = type;
  command.fvf = fvf;
  command.count = vertexCount;
  command.indexCount = indexCount;
  command.at = Keep(vertices, bytes);
  Keep(indices, indexBytes);
}

void FrameJournal::Run(const Command& c) {
  using Op = Command::Op;
  const uint8_t* bytes = m_bytes.data() + c.at;
  switch (c.op) {
    case Op::RenderState: m_inner->SetRenderState(static_cast<RenderState>(c.a), c.b); break;
    case Op::StageState: m_inner->SetTextureStageState(c.c, static_cast<StageState>(c.a), c.b); break;
    case Op::Texture: m_inner->SetTexture(c.c, c.surface); break;
    case Op::Transform: {
      Matrix4 matrix;
      std::memcpy(&matrix, bytes, sizeof matrix);
      m_inner->SetTransform(static_cast<TransformKind>(c.a), matrix);
      break;
    }
    case Op::Light: {
      Light light;
      std::memcpy(&light, bytes, sizeof light);
      m_inner->SetLight(c.a, light);
      break;
    }
    case Op::LightEnable: m_inner->LightEnable(c.a, c.b != 0); break;
    case Op::Clear: m_inner->Clear(c.rect, c.a, c.b, c.z, c.c); break;
    case Op::Draw: m_inner->DrawPrimitive(static_cast<PrimitiveType>(c.type), c.fvf, bytes, c.count); break;
    case Op::DrawIndexed: {
      const auto* indices =
          reinterpret_cast<const uint16_t*>(bytes + static_cast<size_t>(c.count) * VertexStride(c.fvf));
      m_inner->DrawIndexedPrimitive(static_cast<PrimitiveType>(c.type), c.fvf, bytes, c.count, indices, c.indexCount);
      break;
    }
    case Op::Write: {
      RECT from;
      std::memcpy(&from, bytes, sizeof from);
      m_inner->WriteRenderTarget(*c.surface, &from, &c.rect, c.c != 0);
      break;
    }
    case Op::EndScene: m_inner->EndScene(); break;
  }
}

void FrameJournal::Replay(const RECT* clip) {
  const bool cut = clip && m_inner->SetScreenClip(clip);
  for (const Command& command : m_commands) {
    if (!cut || !m_leaveOutUntouched || command.Touches(*clip)) Run(command);
  }
  if (cut) m_inner->SetScreenClip(nullptr);
  DropHeld();
}

const char* FrameJournal::ReplayEach(const std::vector<RECT>& rects) {
  // Transforms and lights the frame changed are not kept from its start: such a frame, and one the
  // device cannot cut, is redrawn once in the box around all.
  const bool plain = std::none_of(m_commands.begin(), m_commands.end(), [](const Command& c) {
    return c.op == Command::Op::Transform || c.op == Command::Op::Light || c.op == Command::Op::LightEnable;
  });
  const char* once = rects.size() < 2                          ? ""
                     : !plain                                  ? "a transform or light set in it"
                     : !m_start.known                          ? "the states it began with not known"
                     : !PlanPasses(rects)                      ? "no passes for it"
                     : !m_inner->SetScreenClip(&rects.front()) ? "a device that cannot cut"
                                                               : nullptr;
  if (once) {
    RECT whole{};
    for (const RECT& rect : rects) whole = Union(whole, rect);
    Replay(&whole);
    return whole == Screen() ? once : nullptr;
  }
  const auto run = [this](const std::vector<JournalPasses::Step>& steps) {
    for (const JournalPasses::Step& step : steps) {
      if (step.slot == JournalPasses::kNoSlot) Run(m_commands[step.command]);
      else SendState(step.slot, step.value);
    }
  };
  for (size_t i = 0; i < rects.size(); ++i) {
    if (i > 0) {
      m_passes.Restore(i - 1, m_passSteps);
      run(m_passSteps);
      m_inner->SetScreenClip(&rects[i]);
    }
    run(m_passes.Steps(i));
  }
  // The device ends with the frame's last states, which the journal keeps as well.
  m_passes.Finish(rects.size() - 1, m_passSteps);
  run(m_passSteps);
  m_inner->SetScreenClip(nullptr);
  DropHeld();
  return nullptr;
}

bool FrameJournal::PlanPasses(const std::vector<RECT>& rects) {
  using Op = Command::Op;
  if (rects.size() > JournalPasses::kMostPasses) return false;
  uint64_t start[JournalPasses::kSlots];
  for (uint32_t i = 0; i < kRenderStateCount; ++i) start[JournalPasses::RenderSlot(i)] = m_start.render[i];
  for (uint32_t s = 0; s < kStageCount; ++s) {
    for (uint32_t i = 0; i < kStageStateCount; ++i) start[JournalPasses::StageSlot(s, i)] = m_start.stage[s][i];
    start[JournalPasses::TextureSlot(s)] = reinterpret_cast<uintptr_t>(m_start.textures[s]);
  }
  m_passes.Begin(rects.size(), start);
  const size_t last = rects.size() - 1;
  for (size_t k = 0; k < m_commands.size(); ++k) {
    const Command& c = m_commands[k];
    const auto index = static_cast<uint32_t>(k);
    switch (c.op) {
      case Op::RenderState:
        if (c.a >= kRenderStateCount) return false;
        m_passes.Set(JournalPasses::RenderSlot(c.a), c.b);
        break;
      case Op::StageState:
        if (c.c >= kStageCount || c.a >= kStageStateCount) return false;
        m_passes.Set(JournalPasses::StageSlot(c.c, c.a), c.b);
        if (c.a == TSS_ADDRESS) {
          m_passes.Set(JournalPasses::StageSlot(c.c, TSS_ADDRESSU), c.b);
          m_passes.Set(JournalPasses::StageSlot(c.c, TSS_ADDRESSV), c.b);
        }
        break;
      case Op::Texture:
        if (c.c >= kStageCount) return false;
        m_passes.Set(JournalPasses::TextureSlot(c.c), reinterpret_cast<uintptr_t>(c.surface));
        break;
      case Op::Clear:
      case Op::Draw:
      case Op::DrawIndexed:
      case Op::Write:
        // What lies apart from a rectangle draws nothing in it.
        for (size_t p = 0; p < rects.size(); ++p) {
          if (!m_leaveOutUntouched || c.Touches(rects[p])) m_passes.Draw(p, index);
        }
        break;
      // The scenes end once, after the last pass.
      case Op::EndScene: m_passes.Run(last, index); break;
      case Op::Transform:
      case Op::Light:
      case Op::LightEnable: return false;
    }
  }
  return true;
}

void FrameJournal::SendState(uint32_t slot, uint64_t value) {
  const auto v = static_cast<uint32_t>(value);
  if (slot < JournalPasses::kStageSlots) {
    m_inner->SetRenderState(static_cast<RenderState>(slot), v);
  } else if (slot < JournalPasses::kTextureSlots) {
    const uint32_t at = slot - JournalPasses::kStageSlots;
    m_inner->SetTextureStageState(at / kStageStateCount, static_cast<StageState>(at % kStageStateCount), v);
  } else {
    m_inner->SetTexture(slot - JournalPasses::kTextureSlots, reinterpret_cast<Surface*>(static_cast<uintptr_t>(value)));
  }
}

void FrameJournal::DropHeld() {
  m_heldReads.clear();
  m_commands.clear();
  m_bytes.clear();
  Surface::NextWatchGeneration();
}

void FrameJournal::Unknown(const char* why) {
  m_lastKnown = false;
  m_unknownCause = why;
}

void FrameJournal::Flush(const char* why) {
  // Nothing held: later calls may still be held.
  if (m_direct || m_commands.empty()) return;
  m_direct = true;
  m_flushCause = why;
  Replay(nullptr);
}

namespace {

// The side of the squares the screen is cut into when the boxes of a frame's changes are gathered
// into rectangles; doubled while they come to more rectangles than a frame is redrawn in.
constexpr LONG kDamageTile = 16;

// Each square of the screen (columns x rows of the side tile) keeps the box around the parts of
// boxes inside it.
void GatherBoxes(const std::vector<RECT>& boxes, LONG tile, LONG columns, LONG rows, std::vector<RECT>& cells) {
  cells.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), RECT{});
  for (const RECT& box : boxes) {
    const LONG firstRow = box.top / tile, lastRow = (box.bottom - 1) / tile;
    const LONG firstColumn = box.left / tile, lastColumn = (box.right - 1) / tile;
    for (LONG row = firstRow; row <= lastRow; ++row) {
      const LONG top = std::max(box.top, row * tile), bottom = std::min(box.bottom, (row + 1) * tile);
      RECT* line = cells.data() + static_cast<size_t>(row) * static_cast<size_t>(columns);
      for (LONG column = firstColumn; column <= lastColumn; ++column) {
        const RECT part{std::max(box.left, column * tile), top, std::min(box.right, (column + 1) * tile), bottom};
        RECT& kept = line[column];
        kept = Empty(kept) ? part
                           : RECT{std::min(kept.left, part.left), std::min(kept.top, part.top),
                                  std::max(kept.right, part.right), std::max(kept.bottom, part.bottom)};
      }
    }
  }
}

// The squares of twice the side from those of one side: each keeps the box around its four.
void DoubleSquares(const std::vector<RECT>& cells, LONG columns, LONG rows, std::vector<RECT>& doubled) {
  const LONG halfColumns = (columns + 1) / 2, halfRows = (rows + 1) / 2;
  doubled.assign(static_cast<size_t>(halfColumns) * static_cast<size_t>(halfRows), RECT{});
  for (LONG row = 0; row < rows; ++row) {
    for (LONG column = 0; column < columns; ++column) {
      const RECT& part = cells[static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column)];
      RECT& kept =
          doubled[static_cast<size_t>(row / 2) * static_cast<size_t>(halfColumns) + static_cast<size_t>(column / 2)];
      kept = Union(kept, part);
    }
  }
}

// Rectangles around what the squares keep that leave out most of what lies between: a run of kept
// squares along a row, with the runs of the same squares in the rows below it, is one rectangle.
// Every box lies within the rectangles, which never overlap.
void CoverSquares(const std::vector<RECT>& cells, LONG columns, LONG rows, std::vector<RECT>& rects) {
  const auto cell = [&](LONG column, LONG row) -> const RECT& {
    return cells[static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column)];
  };
  struct Run {
    LONG first, end;
    size_t rect;
  };
  rects.clear();
  std::vector<Run> above, runs;
  for (LONG row = 0; row < rows; ++row) {
    runs.clear();
    for (LONG column = 0; column < columns; ++column) {
      if (Empty(cell(column, row))) continue;
      const LONG first = column;
      RECT part = cell(column, row);
      while (column + 1 < columns && !Empty(cell(column + 1, row))) part = Union(part, cell(++column, row));
      const auto same = std::find_if(above.begin(), above.end(),
                                     [&](const Run& run) { return run.first == first && run.end == column + 1; });
      if (same != above.end()) {
        rects[same->rect] = Union(rects[same->rect], part);
        runs.push_back({first, column + 1, same->rect});
      } else {
        rects.push_back(part);
        runs.push_back({first, column + 1, rects.size() - 1});
      }
    }
    above.swap(runs);
  }
}

}  // namespace

void FrameJournal::Damage(std::vector<RECT>& rects) {
  rects.clear();
  m_damageCount = {};
  if (!m_lastKnown) {
    rects.push_back(Screen());
    return;
  }
  std::vector<RECT>& boxes = m_damageBoxes;
  boxes.clear();
  // A draw that changed in place (a particle fading, the water's step) gives the same box in both
  // frames, one after the other: it is gathered once.
  const auto area = [](const RECT& r) { return Empty(r) ? 0 : int64_t{r.right - r.left} * (r.bottom - r.top); };
  const auto add = [&](const RECT& box, size_t& count) {
    ++count;
    if (area(box) > area(m_damageCount.widest)) m_damageCount.widest = box;
    if (!Empty(box) && (boxes.empty() || !(boxes.back() == box))) boxes.push_back(box);
  };
  // The two frames' marks are paired along a common run in order, so that a draw added or left
  // out (a particle born, one gone) damages its own box only and not every draw after it. Any such
  // pairing keeps the rule above: outside the boxes of the unpaired marks, a pixel sees the paired
  // draws in the same order in both frames.
  const std::vector<Mark>& now = m_marks;
  const std::vector<Mark>& before = m_lastMarks;
  const auto same = [&](size_t i, size_t j) { return now[i].key == before[j].key && now[i].box == before[j].box; };
  size_t i = 0, j = 0;
  // Where each frame's marks lie, by a digest of key and box: taken at the first difference only,
  // so that an unchanged frame costs no more than the walk.
  bool indexed = false;
  const auto index = [](const std::vector<Mark>& marks, std::vector<std::pair<uint64_t, uint32_t>>& out) {
    out.clear();
    for (size_t k = 0; k < marks.size(); ++k) out.emplace_back(DigestRect(marks[k].key, marks[k].box), k);
    std::sort(out.begin(), out.end());
  };
  // The first mark of marks at or after from that equals the one given; none: SIZE_MAX.
  const auto next = [](const std::vector<std::pair<uint64_t, uint32_t>>& found, const std::vector<Mark>& marks,
                       const Mark& mark, size_t from) -> size_t {
    const uint64_t digest = DigestRect(mark.key, mark.box);
    for (auto at = std::lower_bound(found.begin(), found.end(), std::pair{digest, static_cast<uint32_t>(from)});
         at != found.end() && at->first == digest; ++at) {
      if (marks[at->second].key == mark.key && marks[at->second].box == mark.box) return at->second;
    }
    return SIZE_MAX;
  };
  while (i < now.size() && j < before.size()) {
    if (same(i, j)) {
      ++i, ++j;
      continue;
    }
    if (!indexed) {
      index(now, m_nowPlaces);
      index(before, m_beforePlaces);
      indexed = true;
    }
    // The nearest place where the two frames agree again, however far (a window opened adds all its
    // draws at once): the fewest marks passed over in both, then the fewest in this frame.
    size_t best = SIZE_MAX, skipNow = 0, skipBefore = 0;
    const auto consider = [&](size_t a, size_t b) {
      if (a + b < best || (a + b == best && a < skipNow)) best = a + b, skipNow = a, skipBefore = b;
    };
    for (size_t k = i; k < now.size() && k - i < best; ++k) {
      if (const size_t at = next(m_beforePlaces, before, now[k], j); at != SIZE_MAX) consider(k - i, at - j);
    }
    for (size_t k = j; k < before.size() && k - j <= best; ++k) {
      if (const size_t at = next(m_nowPlaces, now, before[k], i); at != SIZE_MAX) consider(at - i, k - j);
    }
    // Nothing later agrees: the rest of both differs.
    if (best == SIZE_MAX) break;
    for (size_t k = 0; k < skipNow; ++k) add(now[i++].box, m_damageCount.added);
    for (size_t k = 0; k < skipBefore; ++k) add(before[j++].box, m_damageCount.gone);
  }
  for (; i < now.size(); ++i) add(now[i].box, m_damageCount.added);
  for (; j < before.size(); ++j) add(before[j].box, m_damageCount.gone);
  if (boxes.empty()) return;
  const RECT screen = Screen();
  LONG tile = kDamageTile;
  LONG columns = (screen.right + tile - 1) / tile, rows = (screen.bottom + tile - 1) / tile;
  GatherBoxes(boxes, tile, columns, rows, m_damageCells);
  for (;;) {
    CoverSquares(m_damageCells, columns, rows, rects);
    if (rects.size() <= kMaxDamageRects || tile >= std::max(screen.right, screen.bottom)) return;
    // Too many: the same gathered in squares of twice the side.
    DoubleSquares(m_damageCells, columns, rows, m_damageDoubled);
    m_damageCells.swap(m_damageDoubled);
    tile *= 2;
    columns = (columns + 1) / 2;
    rows = (rows + 1) / 2;
  }
}

void FrameJournal::StartFrame() {
  m_lastMarks.swap(m_marks);
  m_marks.clear();
  m_direct = false;
  TakeStartStates();
}

void FrameJournal::TakeStartStates() {
  // What the device holds now is where the next frame begins.
  std::copy(std::begin(m_renderStates), std::end(m_renderStates), std::begin(m_start.render));
  for (uint32_t s = 0; s < kStageCount; ++s) {
    std::copy(std::begin(m_stageStates[s]), std::end(m_stageStates[s]), std::begin(m_start.stage[s]));
    m_start.textures[s] = m_textures[s];
    if (m_textures[s]) m_textures[s]->Watch();
  }
  m_start.known = true;
}

void FrameJournal::SetWatchOnly(bool on) {
  Flush("the watch changed");
  m_watchOnly = on;
  m_passThrough = m_askedSincePresent = m_frameBegun = false;
  ForgetFrames();
}

int32_t FrameJournal::PresentPassed(bool waitForVerticalBlank) {
  // Drawn as it came and never compared: the device holds this frame, but no marks describe it.
  m_lastDamage = Screen();
  m_lastDamageRects.assign(1, m_lastDamage);
  m_lastChanged = m_changedSinceTaken = true;
  Unknown("a frame passed through");
  StartFrame();
  m_inner->SetPresentDamage(nullptr, 0);
  return m_inner->Present(waitForVerticalBlank);
}

void FrameJournal::ChooseNextFrame() {
  // Whether frames change is asked between frames by a loop that sleeps on the answer, and never by
  // one that does not: a frame goes straight through unless it was asked about before it began
  // (TakeFrameChanged) or in the middle of the one before.
  const bool wasPassing = m_passThrough;
  m_passThrough = m_watchOnly && !m_askedSincePresent;
  m_askedSincePresent = m_frameBegun = false;
  // A frame that went straight through kept no key of the states: marking starts from a fresh one.
  if (wasPassing && !m_passThrough) RekeyStates();
}

int32_t FrameJournal::Present(bool waitForVerticalBlank) {
  const int32_t result = m_passThrough ? PresentPassed(waitForVerticalBlank) : PresentHeld(waitForVerticalBlank);
  ChooseNextFrame();
  return result;
}

void FrameJournal::NoteWhole(const std::string& cause) {
  ++m_wholeFrames;
  m_lastWholeCause = cause;
  plat::LogTrace("journal: whole frame (%s)", cause.c_str());
}

int32_t FrameJournal::PresentHeld(bool waitForVerticalBlank) {
  if (m_direct || m_target) {
    NoteWhole(m_target ? std::string("presented into a render target")
                       : std::string("drawn as it came: ") + m_flushCause);
    // Drawn whole as it came: the device holds this frame, and its marks describe it.
    m_lastDamage = Screen();
    m_lastDamageRects.assign(1, m_lastDamage);
    m_lastChanged = m_changedSinceTaken = true;
    m_lastKnown = !m_target;
    StartFrame();
    m_inner->SetPresentDamage(nullptr, 0);
    return m_inner->Present(waitForVerticalBlank);
  }
  Damage(m_lastDamageRects);
  const std::vector<RECT>& rects = m_lastDamageRects;
  RECT damage{};
  int64_t covered = 0;
  for (const RECT& rect : rects) {
    damage = Union(damage, rect);
    covered += int64_t{rect.right - rect.left} * (rect.bottom - rect.top);
  }
  const RECT screen = Screen();
  const bool whole = covered >= int64_t{screen.right} * screen.bottom && covered > 0;
  if (!m_lastKnown) {
    NoteWhole(std::string("last picture unknown: ") + m_unknownCause);
  } else if (whole) {
    const RECT& w = m_damageCount.widest;
    char text[160];
    std::snprintf(text, sizeof text,
                  "changes cover it: %zu draws new or changed, %zu gone or changed, widest %ld %ld %ld %ld",
                  m_damageCount.added, m_damageCount.gone, static_cast<long>(w.left), static_cast<long>(w.top),
                  static_cast<long>(w.right), static_cast<long>(w.bottom));
    NoteWhole(text);
  }
  m_lastKnown = true;
  m_lastDamage = damage;
  m_lastChanged = !Empty(damage);
  if (!m_lastChanged) {
    // The device shows this picture already: nothing is drawn, nothing presented. It still takes
    // the states the frame left, which the next frame may draw with, and ends its scenes.
    for (const Command& command : m_commands) {
      if (command.op != Command::Op::Clear && command.op != Command::Op::Draw &&
          command.op != Command::Op::DrawIndexed && command.op != Command::Op::Write) {
        Run(command);
      }
    }
    DropHeld();
    StartFrame();
    ++m_skippedPresents;
    return 0;
  }
  m_changedSinceTaken = true;
  const char* once = ReplayEach(rects);
  if (once && *once && !whole) NoteWhole(std::string("redrawn in the box around its changes: ") + once);
  StartFrame();
  m_inner->SetPresentDamage(rects.data(), rects.size());
  return m_inner->Present(waitForVerticalBlank);
}

void FrameJournal::RestoreAllSurfaces() {
  Flush("surfaces restored");
  Unknown("surfaces restored");
  m_inner->RestoreAllSurfaces();
}

bool FrameJournal::ReadRenderTarget(Surface& dst) {
  Flush("a read-back");
  return m_inner->ReadRenderTarget(dst);
}

bool FrameJournal::WriteRenderTarget(const Surface& src, const RECT* srcRect, const RECT* dstRect, bool srcColorKey) {
  m_frameBegun = true;
  const RECT whole = Screen();
  const RECT box = dstRect ? *dstRect : whole;
  const RECT from = srcRect ? *srcRect : RECT{0, 0, static_cast<LONG>(src.Width()), static_cast<LONG>(src.Height())};
  if (!Holding() || !m_inner->IsOpen() || Empty(box) || Empty(from)) {
    // Whatever the device makes of it, it makes now; the frame is drawn as it comes from here on.
    Flush("a write it cannot hold");
    if (Marking()) {
      AddMark(DigestRect(DigestRect(DigestMix(DigestMix(4, ContentKey(src)), srcColorKey), from), box), box);
    }
    return m_inner->WriteRenderTarget(src, srcRect, dstRect, srcColorKey);
  }
  const RECT cut =
      AddMark(DigestRect(DigestRect(DigestMix(DigestMix(4, ContentKey(src)), srcColorKey), from), box), box);
  // The device reads the pixels at the present: a write to the surface or its end before then
  // draws what is held first, while it still holds what this write showed.
  auto& source = const_cast<Surface&>(src);
  source.Watch();
  m_heldReads.push_back({&source, TexelPart{}});
  Command& command = Hold(Command::Op::Write);
  command.surface = &source;
  command.rect = box;
  command.box = cut;
  command.c = srcColorKey ? 1 : 0;
  command.at = Keep(&from, sizeof from);
  return true;
}

std::unique_ptr<OffscreenTarget> FrameJournal::CreateRenderTarget(uint32_t width, uint32_t height) {
  return m_inner->CreateRenderTarget(width, height);
}

bool FrameJournal::SetRenderTarget(OffscreenTarget* target) {
  if (target) Flush("a render target");
  if (!m_inner->SetRenderTarget(target)) return false;
  m_target = target;
  return true;
}

bool FrameJournal::CopyRenderTarget(const OffscreenTarget& source, Surface& texture, const RECT& rect) {
  Flush("a copy from a render target");
  const bool copied = m_inner->CopyRenderTarget(source, texture, rect);
  // The texture's pixels changed on the device: draws of it differ from the last frame's.
  texture.ChangeVersion();
  return copied;
}

bool FrameJournal::TakeFrameChanged() {
  if (m_passThrough && !m_frameBegun) {
    // Asked before the frame drew anything: it is held and marked from its start.
    m_passThrough = false;
    TakeStartStates();
    RekeyStates();
  } else {
    m_askedSincePresent = true;
  }
  const bool changed = m_changedSinceTaken;
  m_changedSinceTaken = false;
  return changed;
}

void FrameJournal::BeginMeasurement() {
  Flush("a measurement begins");
  m_passThrough = true;
  // Asked in the middle of it, the frame stays unmarked to its present.
  m_frameBegun = true;
}

void FrameJournal::ForgetPresentedFrame() {
  Unknown("the window lost its picture");
  m_inner->ForgetPresentedFrame();
}

}  // namespace gfx
