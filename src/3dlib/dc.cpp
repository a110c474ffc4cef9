#include "3dlib/dc.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

#include "3dlib/renderer.h"
#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "resources/actres.h"
#include "resources/sprres.h"
#include "resources/sprrle.h"

namespace {

constexpr uint32_t kMagenta = 0xFFFF00FF;
constexpr uint32_t kTile = 256;
// Larger canvases are refused (no pixels), as a DIB of that size could not be made.
constexpr uint32_t kMaxSide = 16384;

// The pixel storage of canvases that went, kept for the canvases made next: windows open and close
// all the time, and a large canvas is otherwise new memory, page by page, each time. A canvas takes
// kept storage of its size or up to twice it. Under the address sanitizer kept storage is marked
// unreadable until a canvas takes it, so that a use after its canvas went is still caught.
class KeptPixels {
 public:
  // Never destroyed: a canvas that outlives the others at exit still gives its storage back.
  static KeptPixels& Instance() {
    static KeptPixels* const kept = new KeptPixels;
    return *kept;
  }
  std::vector<uint32_t> Take(size_t count) {
    const std::lock_guard lock(m_mutex);
    // The least room that fits, first among storage that held as many pixels (filled by rows).
    auto best = m_kept.end();
    const auto rank = [count](const std::vector<uint32_t>& v) { return std::pair{v.size() < count, v.capacity()}; };
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
      const size_t room = it->capacity();
      if (room >= count && room / 2 <= count && (best == m_kept.end() || rank(*it) < rank(*best))) best = it;
    }
    if (best == m_kept.end()) return {};
    std::vector<uint32_t> pixels = std::move(*best);
    // The order of the kept storage does not matter: the last takes the place, nothing moves up.
    if (best + 1 != m_kept.end()) *best = std::move(m_kept.back());
    m_kept.pop_back();
    m_bytes -= pixels.capacity() * sizeof(uint32_t);
    MarkUsable(pixels, true);
    return pixels;
  }
  void Release() {
    const std::lock_guard lock(m_mutex);
    for (std::vector<uint32_t>& pixels : m_kept) MarkUsable(pixels, true);
    m_kept.clear();
    m_bytes = 0;
  }
  void Give(std::vector<uint32_t> pixels) {
    const size_t bytes = pixels.capacity() * sizeof(uint32_t);
    if (bytes == 0 || bytes > kMostBytes) return;
    const std::lock_guard lock(m_mutex);
    // Full, the kept storage goes in turn, round the list, for the new: storage kept long ago for
    // canvases that never came back must not shut out that of the windows opening and closing now
    // (a window's canvas of a size no other had was made anew, page by page, every time).
    while (!m_kept.empty() && (m_kept.size() >= kMostKept || m_bytes + bytes > kMostBytes)) {
      if (m_next >= m_kept.size()) m_next = 0;
      std::vector<uint32_t>& old = m_kept[m_next];
      m_bytes -= old.capacity() * sizeof(uint32_t);
      MarkUsable(old, true);
      if (&old != &m_kept.back()) old = std::move(m_kept.back());
      m_kept.pop_back();
      ++m_next;
    }
    // Its pixels stay, unreadable: a canvas of no more pixels is filled in them by rows.
    MarkUsable(pixels, false);
    m_kept.push_back(std::move(pixels));
    m_bytes += bytes;
  }

 private:
  // A screen of windows closes a few hundred canvases at once (each list, button and gauge has
  // one, most of them small): kept to a few dozen, the rest were made anew, zeroed page by page,
  // when the windows opened again. The bytes are the bound that matters.
  static constexpr size_t kMostKept = 256;
  static constexpr size_t kMostBytes = size_t{64} << 20;
  static void MarkUsable(std::vector<uint32_t>& pixels, bool usable) {
    if (usable) {
      ASAN_UNPOISON_MEMORY_REGION(pixels.data(), pixels.capacity() * sizeof(uint32_t));
    } else {
      ASAN_POISON_MEMORY_REGION(pixels.data(), pixels.capacity() * sizeof(uint32_t));
    }
  }
  std::mutex m_mutex;
  std::vector<std::vector<uint32_t>> m_kept;
  size_t m_bytes = 0;
  // The place in the list whose storage goes next when it is full.
  size_t m_next = 0;
};

uint8_t Channel(uint32_t pixel, int shift) { return static_cast<uint8_t>((pixel >> shift) & 0xFF); }

using U32x4 = uint32_t __attribute__((vector_size(16)));

// A run of pixels made opaque, four at a time: a window's bitmap is uploaded whole whenever it
// changed, and a focused window changes every frame. Inlined into its two callers: the fuzz build
// counts no coverage in them (tests/fuzz/coverage_ignore.txt), and a copy of its own would count
// a row's length.
[[gnu::always_inline]] inline void MakeRunOpaque(uint32_t* pixels, size_t n) {
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    U32x4 v;
    std::memcpy(&v, pixels + i, sizeof v);
    v |= 0xFF000000u;
    std::memcpy(pixels + i, &v, sizeof v);
  }
  for (; i < n; ++i) pixels[i] |= 0xFF000000u;
}

// A run of pixels set to one colour: its head pixel by pixel, then what is filled copied onto what
// follows, twice as much each time. A canvas is filled whole when made and cleared whole when a
// window draws; a few large copies run faster than a store per pixel, which the address sanitizer
// checks one by one. Inlined into its callers for the reason MakeRunOpaque is.
[[gnu::always_inline]] inline void FillRun(uint32_t* run, size_t count, uint32_t pixel) {
  constexpr size_t kHead = 64;
  const size_t head = std::min(count, kHead);
  std::fill_n(run, head, pixel);
  for (size_t filled = head; filled < count;) {
    const size_t more = std::min(filled, count - filled);
    std::memcpy(run + filled, run, more * sizeof(uint32_t));
    filled += more;
  }
}

// A keyed row copy: every source pixel but magenta, its alpha byte gaining 255 modulo 256 (GDI's
// alpha 0 becomes opaque); four pixels at a time, unless the rows overlap (a bitmap drawn onto
// itself), which go pixel by pixel in order.
void CopyKeyedRow(const uint32_t* src, uint32_t* dst, int count) {
  int c = 0;
  const bool apart = src + count <= dst || dst + count <= src;
  for (; apart && c + 4 <= count; c += 4) {
    U32x4 s, d;
    std::memcpy(&s, src + c, sizeof s);
    std::memcpy(&d, dst + c, sizeof d);
    const U32x4 keep = reinterpret_cast<U32x4>(s == kMagenta);
    d = (d & keep) | ((s + 0xFF000000u) & ~keep);
    std::memcpy(dst + c, &d, sizeof d);
  }
  for (; c < count; ++c) {
    if (src[c] != kMagenta) dst[c] = src[c] + 0xFF000000u;
  }
}

// Nearest-neighbour scaling of one line of n elements by the ratio r (put receives the output index).
template <class Get, class Put>
void ScaleLine(int n, float r, Get get, Put put) {
  if (r == 1.0f) {
    for (int i = 0; i < n; ++i) put(i, get(i));
  } else if (r > 1.0f) {
    for (int i = 1; i <= n; ++i) {
      const int from = static_cast<int>(static_cast<float>(i - 1) * r), to = static_cast<int>(static_cast<float>(i) * r);
      for (int k = from; k < to; ++k) put(k, get(i - 1));
    }
  } else {
    const int last = static_cast<int>(static_cast<float>(n - 1) * r);
    int i = 0;
    for (int k = 0; k <= last; ++k) {
      while (i < n && static_cast<int>(static_cast<float>(i) * r) < k) ++i;
      if (i < n && static_cast<int>(static_cast<float>(i) * r) == k) put(k, get(i));
    }
  }
}

// A texel of kind 0 or 1 as channel values and whether it shows; alpha in 0..1.
struct Texel {
  bool visible = false;
  float alpha = 1.0f;
  float r = 0, g = 0, b = 0;
};

Texel ReadTexel(int kind, uint32_t t) {
  Texel out;
  if (kind == kTextureA4R4G4B4) {
    const uint32_t a = t >> 12 & 15;
    if (a == 0) return out;
    out.alpha = static_cast<float>(a) / 15.0f;
    if (out.alpha > 0.97f) out.alpha = 1.0f;
    out.r = static_cast<float>((t >> 8 & 15) * 16);
    out.g = static_cast<float>((t >> 4 & 15) * 16);
    out.b = static_cast<float>((t & 15) * 16);
    out.visible = true;
  } else if (kind == kTextureA1R5G5B5) {
    if (!(t & 0x8000)) return out;
    out.r = static_cast<float>((t >> 10 & 31) * 8);
    out.g = static_cast<float>((t >> 5 & 31) * 8);
    out.b = static_cast<float>((t & 31) * 8);
    out.visible = true;
  }
  return out;
}

}  // namespace

CDCBitmap::CDCBitmap(int width, int height, uint32_t pixel) { CreateDib(width, height, pixel); }

bool CDCBitmap::CutToCanvas(RECT& box) const {
  box = {std::max<LONG>(box.left, 0), std::max<LONG>(box.top, 0), std::min<LONG>(box.right, static_cast<LONG>(m_width)),
         std::min<LONG>(box.bottom, static_cast<LONG>(m_height))};
  return box.left < box.right && box.top < box.bottom;
}

template <class PartDraw>
void CDCBitmap::ForEachPart(RECT box, PartDraw draw) {
  if (!CutToCanvas(box)) return;
  if (!m_clipped) {
    Touch(box);
    draw(box);
    return;
  }
  for (size_t i = 0; i < m_clips.Size(); ++i) {
    const RECT& clip = m_clips[i];
    const RECT part{std::max(box.left, clip.left), std::max(box.top, clip.top), std::min(box.right, clip.right),
                    std::min(box.bottom, clip.bottom)};
    if (DirtyBoxes::IsEmpty(part)) continue;
    m_clipDrawn[i] = true;
    m_changed = 1;
    draw(part);
  }
}

void CDCBitmap::Touch(const RECT& box) {
  m_changed = 1;
  m_touched.Add(box);
}

void CDCBitmap::TouchAll() {
  if (!m_clipped) {
    Touch({0, 0, static_cast<LONG>(m_width), static_cast<LONG>(m_height)});
    return;
  }
  for (size_t i = 0; i < m_clips.Size(); ++i) {
    RECT clip = m_clips[i];
    if (!CutToCanvas(clip)) continue;
    m_clipDrawn[i] = true;
    m_changed = 1;
  }
}

bool CDCBitmap::DrawnSinceUpload(const RECT& box) const {
  const auto overlaps = [&box](const RECT& drawn) {
    return std::max(box.left, drawn.left) < std::min(box.right, drawn.right) &&
           std::max(box.top, drawn.top) < std::min(box.bottom, drawn.bottom);
  };
  bool clipDrawn = false;
  for (size_t i = 0; i < m_clips.Size(); ++i) {
    if (!m_clipDrawn[i]) continue;
    clipDrawn = true;
    if (overlaps(m_clips[i])) return true;
  }
  if (m_changed && m_touched.Empty() && !clipDrawn) return true;
  return std::any_of(m_touched.begin(), m_touched.end(), overlaps);
}

void CDCBitmap::TakeClipDraws() {
  for (size_t i = 0; i < m_clips.Size(); ++i) {
    if (!m_clipDrawn[i]) continue;
    m_clipDrawn[i] = false;
    RECT clip = m_clips[i];
    if (CutToCanvas(clip)) m_touched.Add(clip);
  }
}

void CDCBitmap::SetClip(const RECT* rect) {
  TakeClipDraws();
  m_clipped = rect != nullptr;
  m_clips.Clear();
  if (rect) m_clips.Add(*rect);
}

void CDCBitmap::SetClips(const DirtyBoxes& boxes) {
  TakeClipDraws();
  m_clipped = true;
  m_clips = boxes;
}

CDCBitmap::~CDCBitmap() { KeptPixels::Instance().Give(std::move(m_pixels)); }

void CDCBitmap::CreateDib(int width, int height, uint32_t pixel) {
  m_width = static_cast<uint32_t>(std::max(width, 0));
  m_height = static_cast<uint32_t>(std::max(height, 0));
  m_changed = 1;
  m_touched.Clear();
  m_touched.Add({0, 0, static_cast<LONG>(m_width), static_cast<LONG>(m_height)});
  m_textures.clear();
  if (m_width && m_height && m_width <= kMaxSide && m_height <= kMaxSide) {
    const size_t count = static_cast<size_t>(m_width) * m_height;
    if (count > m_pixels.capacity()) {
      KeptPixels::Instance().Give(std::move(m_pixels));
      m_pixels = KeptPixels::Instance().Take(count);
    }
    if (m_pixels.size() >= count) {
      // Storage that held as many pixels: filled as one run, far faster than a store per pixel. It
      // keeps its size, the pixels past the canvas unseen: a window made smaller and then larger
      // again (the chat at its levels) would otherwise make its storage's pixels anew one by one.
      FillRun(m_pixels.data(), count, pixel);
    } else {
      // New storage: cleared first, it would be written twice.
      m_pixels.assign(count, pixel);
    }
  } else {
    m_pixels.clear();
  }
  m_dc.SetTarget(GetPixels(), static_cast<int32_t>(m_width), static_cast<int32_t>(m_height),
                 static_cast<int32_t>(m_width));
}

void CDCBitmap::ReleaseKeptStorage() { KeptPixels::Instance().Release(); }

void CDCBitmap::Renew(int width, int height) {
  m_alphaFlag = 0;
  m_uploadedTo = nullptr;
  m_clips.Clear();
  m_clipDrawn.fill(false);
  m_clipped = false;
  // Storage far larger than the new size goes back, rather than stay held by a window made small.
  const size_t needed = static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0));
  if (m_pixels.capacity() / 2 > needed) KeptPixels::Instance().Give(std::move(m_pixels));
  CreateDib(width, height, kMagenta);
}

bool CDCBitmap::Resize(int width, int height) {
  if (static_cast<int64_t>(m_width) >= width && static_cast<int64_t>(m_height) >= height) return true;
  CreateDib(width, height);
  return true;
}

bool CDCBitmap::GetDC(HDC* out) {
  TouchAll();
  if (out) *out = &m_dc;
  return true;
}

void CDCBitmap::PutPixels(int x, int y, int w, int h, const uint32_t* pixels, bool colorKey) {
  if (!HasPixels() || !pixels) return;
  ForEachPart({x, y, x + std::max(w, 0), y + std::max(h, 0)}, [&](const RECT& box) {
    for (int ty = box.top; ty < box.bottom; ++ty) {
      const uint32_t* row = pixels + static_cast<size_t>(ty - y) * static_cast<size_t>(w);
      uint32_t* out = &At(0, ty);
      if (!colorKey) {
        std::copy(row + (box.left - x), row + (box.right - x), out + box.left);
        continue;
      }
      for (int tx = box.left; tx < box.right; ++tx) {
        const uint32_t s = row[tx - x];
        if (s != kMagenta) out[tx] = s;
      }
    }
  });
}

void CDCBitmap::DrawScaled(int x, int y, int srcW, int srcH, int dstW, int dstH, const uint32_t* pixels, bool) {
  if (!HasPixels() || !pixels) return;
  TouchAll();
  if (srcW <= 0 || srcH <= 0 || dstW <= 0 || dstH <= 0) return;
  const float rx = static_cast<float>(dstW) / static_cast<float>(srcW);
  const float ry = static_cast<float>(dstH) / static_cast<float>(srcH);
  std::vector<uint32_t> rows(static_cast<size_t>(dstW) * static_cast<size_t>(srcH), 0);
  for (int r = 0; r < srcH; ++r) {
    const uint32_t* src = pixels + static_cast<size_t>(r) * static_cast<size_t>(srcW);
    uint32_t* dst = rows.data() + static_cast<size_t>(r) * static_cast<size_t>(dstW);
    ScaleLine(srcW, rx, [&](int i) { return src[i]; }, [&](int k, uint32_t v) {
      if (k < dstW) dst[k] = v;
    });
  }
  for (int c = 0; c < dstW; ++c) {
    const int tx = x + c;
    if (tx < 0 || tx >= static_cast<int>(m_width)) continue;
    ScaleLine(srcH, ry, [&](int i) { return rows[static_cast<size_t>(i) * static_cast<size_t>(dstW) + static_cast<size_t>(c)]; },
              [&](int k, uint32_t v) {
                const int ty = y + k;
                if (k < dstH && ty >= 0 && ty < static_cast<int>(m_height)) At(tx, ty) = v;
              });
  }
}

void CDCBitmap::DrawBitmap(int x, int y, int w, int h, CDC* source) {
  DrawBitmap(x, y, w, h, dynamic_cast<const CDCBitmap*>(source));
}

void CDCBitmap::DrawBitmap(int x, int y, int w, int h, const CDCBitmap* src) {
  if (!HasPixels() || !src || !src->HasPixels()) return;
  if (static_cast<uint32_t>(x) >= m_width || static_cast<uint32_t>(y) >= m_height) return;
  // Cut to both bitmaps: the source may be smaller than the block asked for.
  w = std::min({w, static_cast<int>(m_width) - x, static_cast<int>(src->m_width)});
  h = std::min({h, static_cast<int>(m_height) - y, static_cast<int>(src->m_height)});
  if (w <= 0 || h <= 0) return;
  ForEachPart({x, y, x + w, y + h}, [&](const RECT& box) {
    const int count = box.right - box.left;
    for (int r = box.top - y; r < box.bottom - y; ++r) {
      const uint32_t* s = &src->At(box.left - x, r);
      uint32_t* d = &At(box.left, y + r);
      if (src->m_alphaFlag != 1) {
        CopyKeyedRow(s, d, count);
        continue;
      }
      for (int c = 0; c < count; ++c) {
        const uint32_t a = s[c] >> 24;
        uint32_t out = std::max(a, d[c] >> 24) << 24;
        for (int shift = 0; shift < 24; shift += 8) {
          out |= (Channel(d[c], shift) * (255 - a) / 255 + Channel(s[c], shift) * a / 255) << shift;
        }
        d[c] = out;
      }
    }
  });
}

void CDCBitmap::DrawSprite(int x, int y, const CSprRes* sprite, const CActFrame* motion, const uint32_t* palette) {
  if (!HasPixels() || !sprite || !motion) return;
  TouchAll();
  const uint32_t* pal = palette ? palette : sprite->m_pal;
  for (const CSpriteLayer& layer : motion->m_layers) {
    if (layer.m_sprIndex == -1) continue;
    const SprImg* img = sprite->GetSprite(layer.m_sprType, layer.m_sprIndex);
    if (!img || img->data.empty()) continue;
    const int w = img->width, h = img->height, left = x - w / 2, top = y - h / 2;
    CRleReader reader(img->data.data(), img->data.size());
    for (int r = 0; r < h; ++r) {
      const int ty = top + r;
      if (ty < 0 || ty >= static_cast<int>(m_height)) {
        reader.Skip(static_cast<size_t>(w));
        continue;
      }
      for (int c = 0; c < w; ++c) {
        const uint8_t index = reader.Next();
        const int tx = layer.m_flags ? left + (w - 1 - c) : left + c;
        if (index && tx >= 0 && tx < static_cast<int>(m_width)) At(tx, ty) = Argb1555ToArgb(pal[index]);
      }
    }
  }
}

void CDCBitmap::DrawTextureRegion(int x, int y, CTexture* texture, int srcX, int srcY, int w, int h, bool mirror,
                                  int repeatX, int repeatY) {
  if (!HasPixels() || !texture || !texture->GetSurface()) return;
  const gfx::Surface& s = *texture->GetSurface();
  const int kind = texture->GetFormat();
  if (kind != kTextureA1R5G5B5 && kind != kTextureA4R4G4B4) return;
  TouchAll();
  for (int i = 0; i < h; ++i) {
    for (int j = 0; j < w; ++j) {
      const int sx = srcX + j, sy = srcY + i;
      if (sx < 0 || sy < 0 || sx >= static_cast<int>(s.Width()) || sy >= static_cast<int>(s.Height())) continue;
      const Texel t = ReadTexel(kind, s.ReadPixel(0, static_cast<uint32_t>(sx), static_cast<uint32_t>(sy)));
      if (!t.visible) continue;
      const int column = mirror ? w - 1 - j : j;
      for (int ry = 0; ry < repeatY; ++ry) {
        for (int rx = 0; rx < repeatX; ++rx) {
          const int tx = x + column * repeatX + rx, ty = y + i * repeatY + ry;
          if (tx < 0 || ty < 0 || tx >= static_cast<int>(m_width) || ty >= static_cast<int>(m_height)) continue;
          uint32_t& d = At(tx, ty);
          if (kind == kTextureA1R5G5B5) {
            d = 0xFF000000u | static_cast<uint32_t>(t.r) << 16 | static_cast<uint32_t>(t.g) << 8 |
                static_cast<uint32_t>(t.b);
            continue;
          }
          const float value[3] = {t.b, t.g, t.r};
          uint32_t out = d & 0xFF000000u;
          for (int k = 0; k < 3; ++k) {
            const float dc = static_cast<float>(Channel(d, 8 * k));
            out |= static_cast<uint32_t>(dc * (1.0f - t.alpha) + value[k] * t.alpha) << (8 * k);
          }
          d = out;
        }
      }
    }
  }
}

void CDCBitmap::Fill(const RECT* rect, uint32_t color) {
  if (!HasPixels()) return;
  const uint32_t argb = SwapRedBlue(color);
  const RECT whole{0, 0, static_cast<LONG>(m_width), static_cast<LONG>(m_height)};
  ForEachPart(rect ? *rect : whole, [&](const RECT& box) {
    const int left = box.left, top = box.top, right = box.right, bottom = box.bottom;
    // The first row filled, the others copied from it: windows clear whole surfaces every draw, and
    // a copy of a row runs far faster than a store per pixel. Rows of the whole width follow one
    // another, one run.
    uint32_t* pixels = m_pixels.data();
    const size_t width = m_width, count = static_cast<size_t>(right - left);
    uint32_t* first = pixels + static_cast<size_t>(top) * width + left;
    if (count == width) {
      FillRun(first, count * static_cast<size_t>(bottom - top), argb);
      return;
    }
    FillRun(first, count, argb);
    const size_t bytes = count * sizeof(uint32_t);
    for (int r = top + 1; r < bottom; ++r) std::memcpy(pixels + static_cast<size_t>(r) * width + left, first, bytes);
  });
}

void CDCBitmap::Draw(int x, int y, int w, int h, uint32_t color) {
  if (!HasPixels()) return;
  UpdateTextures();
  if (m_textures.empty()) return;
  if (m_alphaFlag) {
    for (auto& texture : m_textures) texture->Draw(x, y, w, h, color);
    return;
  }
  size_t index = 0;
  for (uint32_t top = 0; top < m_height; top += kTile) {
    for (uint32_t left = 0; left < m_width; left += kTile, ++index) {
      const int restW = w - static_cast<int>(left), restH = h - static_cast<int>(top);
      if (index >= m_textures.size() || restW <= 0 || restH <= 0) continue;
      m_textures[index]->Draw(x + static_cast<int>(left), y + static_cast<int>(top), std::min(restW, 256),
                              std::min(restH, 256), color);
    }
  }
}

void CDCBitmap::DrawSpriteTextured(const RECT* clip, const CSprRes* sprite, const CActFrame* motion, int x, int y,
                                   float scale, const uint32_t* palette) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  if (!sprite || !motion) return;
  for (const CSpriteLayer& layer : motion->m_layers) {
    if (layer.m_sprIndex == -1) continue;
    const SprImg* img = sprite->GetSprite(layer.m_sprType, layer.m_sprIndex);
    if (!img) continue;
    const float scaleX = layer.m_xScale * scale, scaleY = layer.m_yScale * scale;
    CTexture* texture = nullptr;
    int u = 0, v = 0;
    if (layer.m_sprType == kSprRgba) {
      texture = img->texture.get();
    } else if (renderer) {
      const uint32_t* pal = palette ? palette : sprite->m_pal;
      SpriteTexCoords coords;
      texture = renderer->FindSpriteTexture(img, pal, &coords);
      if (!texture) texture = renderer->GetSpriteTexture(img, pal, &coords);
      // The cell's texel position in its page, from the page texture's real size.
      if (texture) {
        u = static_cast<int>(std::lround(coords.u0 * static_cast<float>(texture->GetWidth())));
        v = static_cast<int>(std::lround(coords.v0 * static_cast<float>(texture->GetHeight())));
      }
    }
    if (!texture) continue;
    DrawTextureScaled(clip, texture, img->width, img->height, scaleX, scaleY, layer.GetArgb(), layer.m_flags != 0,
                      static_cast<int>(static_cast<float>(layer.m_x) * scaleX) + x,
                      static_cast<int>(static_cast<float>(layer.m_y) * scaleY) + y, u, v);
  }
}

void CDCBitmap::DrawTextureScaled(const RECT* clip, CTexture* texture, int w, int h, float scaleX, float scaleY,
                                  uint32_t color, bool mirror, int x, int y, int u, int v) {
  if (!HasPixels() || !clip || !texture || !texture->GetSurface()) return;
  const int cx = clip->left, cy = clip->top, cw = clip->right - clip->left, ch = clip->bottom - clip->top;
  if (cw < 0 || ch < 0 || cx < 0 || cy < 0 || cx + cw > static_cast<int>(m_width) || cy + ch > static_cast<int>(m_height)) {
    return;
  }
  if (!(scaleX > 0) || !(scaleY > 0) || (color >> 24) == 0) return;
  const int kind = texture->GetFormat();
  if (kind != kTextureA1R5G5B5 && kind != kTextureA4R4G4B4) return;
  const gfx::Surface& s = *texture->GetSurface();
  TouchAll();
  const float A = static_cast<float>(color >> 24) / 255.0f;
  const float c[3] = {Channel(color, 0) * A / 255.0f, Channel(color, 8) * A / 255.0f, Channel(color, 16) * A / 255.0f};
  const int outW = static_cast<int>(static_cast<float>(w) * scaleX), outH = static_cast<int>(static_cast<float>(h) * scaleY);
  const int j0 = std::max(0, -x), j1 = std::min(outW, cw - x), i0 = std::max(0, -y), i1 = std::min(outH, ch - y);
  for (int i = i0; i < i1; ++i) {
    const int row = static_cast<int>(static_cast<float>(i) / scaleY);
    for (int j = j0; j < j1; ++j) {
      int col = static_cast<int>(static_cast<float>(j) / scaleX);
      if (mirror) col = w - 1 - col;
      if (row < 0 || row >= h || col < 0 || col >= w) continue;
      const int sx = u + col, sy = v + row;
      if (sx < 0 || sy < 0 || sx >= static_cast<int>(s.Width()) || sy >= static_cast<int>(s.Height())) continue;
      const Texel t = ReadTexel(kind, s.ReadPixel(0, static_cast<uint32_t>(sx), static_cast<uint32_t>(sy)));
      if (!t.visible) continue;
      uint32_t& d = At(cx + x + j, cy + y + i);
      const float value[3] = {t.b, t.g, t.r};
      uint32_t out = 0xFF000000u;
      for (int k = 0; k < 3; ++k) {
        out |= static_cast<uint32_t>(static_cast<float>(Channel(d, 8 * k)) * (1.0f - A) + value[k] * c[k]) << (8 * k);
      }
      d = out;
    }
  }
}

void CDCBitmap::Brighten(int x, int y, int w, int h, int delta) {
  if (!HasPixels() || x < 0 || y < 0 || x >= static_cast<int>(m_width) || y >= static_cast<int>(m_height) || w <= 0 ||
      h <= 0) {
    return;
  }
  TouchAll();
  const int right = std::min(x + w, static_cast<int>(m_width)), bottom = std::min(y + h, static_cast<int>(m_height));
  for (int r = y; r < bottom; ++r) {
    for (int col = x; col < right; ++col) {
      uint32_t& d = At(col, r);
      if (d == kMagenta) continue;
      uint32_t out = 0xFF000000u;
      for (int shift = 0; shift < 24; shift += 8) {
        out |= static_cast<uint32_t>(std::clamp(Channel(d, shift) + delta, 0, 255)) << shift;
      }
      d = out;
    }
  }
}

void CDCBitmap::UpdateTextures() {
  if (!m_changed) return;
  TakeClipDraws();
  // Textures made before hold every pixel outside the boxes drawn since: those boxes alone are
  // made opaque and uploaded, each into every texture it crosses that holds one texel per pixel.
  const bool part = !m_textures.empty() && !m_touched.Empty();
  auto uploadTile = [&](CTexture& texture, uint32_t left, uint32_t top, uint32_t width, uint32_t height, bool opaque) {
    const RECT tile{static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(left + width),
                    static_cast<LONG>(top + height)};
    const auto upload = [&](const RECT& cut, bool whole) {
      if (opaque) MakeBoxOpaque(cut);
      const uint32_t* at = GetPixels() + static_cast<size_t>(cut.top) * m_width + static_cast<size_t>(cut.left);
      if (whole) {
        texture.Upload(0, 0, static_cast<int>(width), static_cast<int>(height), at, false, static_cast<int>(m_width));
      } else {
        texture.UploadPart(cut.left - tile.left, cut.top - tile.top, cut.right - cut.left, cut.bottom - cut.top, at,
                           static_cast<int>(m_width));
      }
    };
    if (!part || texture.GetWidth() < width || texture.GetHeight() < height) {
      upload(tile, true);
      return;
    }
    for (const RECT& box : m_touched) {
      const RECT cut{std::max(tile.left, box.left), std::max(tile.top, box.top), std::min(tile.right, box.right),
                     std::min(tile.bottom, box.bottom)};
      if (!DirtyBoxes::IsEmpty(cut)) upload(cut, false);
    }
  };
  if (m_alphaFlag == 1) {
    if (m_textures.empty()) {
      m_textures.emplace_back(CreateTexture(static_cast<int>(m_width), static_cast<int>(m_height), kTextureA8R8G8B8,
                                            nullptr));
    }
    for (auto& texture : m_textures) {
      if (texture) uploadTile(*texture, 0, 0, m_width, m_height, false);
    }
  } else {
    if (m_textures.empty()) {
      for (uint32_t top = 0; top < m_height; top += kTile) {
        for (uint32_t left = 0; left < m_width; left += kTile) {
          m_textures.emplace_back(CreateTexture(static_cast<int>(std::min(m_width - left, kTile)),
                                                static_cast<int>(std::min(m_height - top, kTile)), kTextureA1R5G5B5,
                                                nullptr));
        }
      }
    }
    size_t index = 0;
    for (uint32_t top = 0; top < m_height; top += kTile) {
      for (uint32_t left = 0; left < m_width; left += kTile, ++index) {
        if (index >= m_textures.size() || !m_textures[index]) continue;
        uploadTile(*m_textures[index], left, top, std::min(m_width - left, kTile), std::min(m_height - top, kTile),
                   true);
      }
    }
  }
  // A texture that could not be made is dropped, so drawing never meets a null one.
  std::erase_if(m_textures, [](const std::unique_ptr<CTexture>& t) { return !t; });
  m_changed = 0;
  m_touched.Clear();
}

void CDCBitmap::MakeBoxOpaque(const RECT& box) {
  if (box.right <= box.left) return;
  // Row by row, four pixels at a time: the box is most often a whole tile of a new window.
  uint32_t* const pixels = m_pixels.data();
  const size_t width = m_width;
  const size_t left = static_cast<size_t>(box.left), count = static_cast<size_t>(box.right - box.left);
  for (LONG r = box.top; r < box.bottom; ++r) MakeRunOpaque(pixels + static_cast<size_t>(r) * width + left, count);
}

void CDCBitmap::UploadTo(CTexture*& slot) {
  if (!HasPixels()) return;
  // The texture holds these pixels already: a window composed again for a change beside it uploads
  // only what was drawn anew.
  if (slot && slot == m_uploadedTo && !m_changed) return;
  TakeClipDraws();
  // The texture holds every pixel outside the boxes drawn since, one texel for each: those boxes
  // alone are made opaque and uploaded.
  if (slot && slot == m_uploadedTo && !m_touched.Empty() && slot->GetWidth() >= m_width &&
      slot->GetHeight() >= m_height) {
    const size_t width = m_width;
    for (const RECT& box : m_touched) {
      MakeBoxOpaque(box);
      slot->UploadPart(box.left, box.top, box.right - box.left, box.bottom - box.top,
                       GetPixels() + static_cast<size_t>(box.top) * width + static_cast<size_t>(box.left),
                       static_cast<int>(m_width));
    }
  } else {
    // The canvas's own pixels only: kept storage may hold up to as many again past them, unseen.
    MakeRunOpaque(m_pixels.data(), static_cast<size_t>(m_width) * m_height);
    if (slot) {
      slot->Upload(0, 0, static_cast<int>(m_width), static_cast<int>(m_height), GetPixels(), false,
                   static_cast<int>(m_width));
    } else {
      slot = CreateTextureByDetail(static_cast<int>(m_width), static_cast<int>(m_height), GetPixels(), kTextureA1R5G5B5,
                                   0, 1);
    }
  }
  m_uploadedTo = slot;
  m_changed = 0;
  m_touched.Clear();
}

void CDCBitmap::SetAlphaFromLuminance(uint8_t divisor) {
  if (!HasPixels() || divisor == 0) return;
  // Every pixel is written; the next upload, when there is one, takes them all.
  m_touched.Clear();
  m_touched.Add({0, 0, static_cast<LONG>(m_width), static_cast<LONG>(m_height)});
  for (uint32_t& p : std::span(m_pixels.data(), static_cast<size_t>(m_width) * m_height)) {
    const uint32_t luminance = (Channel(p, 16) + Channel(p, 8) + Channel(p, 0)) / 3;
    const auto alpha = static_cast<uint32_t>(static_cast<float>(luminance) / static_cast<float>(divisor) * 255.0f);
    p = (p & 0xFFFFFFu) | (alpha & 0xFF) << 24;
  }
}

void CDCBitmap::CopyFrom(int dstX, int dstY, int srcX, int srcY, int w, int h, const CDCBitmap* source) {
  if (!HasPixels() || !source || !source->HasPixels()) return;
  TouchAll();
  for (int r = 0; r < h; ++r) {
    for (int c = 0; c < w; ++c) {
      const int sx = srcX + c, sy = srcY + r, dx = dstX + c, dy = dstY + r;
      if (sx < 0 || sy < 0 || sx >= static_cast<int>(source->m_width) || sy >= static_cast<int>(source->m_height)) {
        continue;
      }
      if (dx < 0 || dy < 0 || dx >= static_cast<int>(m_width) || dy >= static_cast<int>(m_height)) continue;
      At(dx, dy) = source->GetPixel(sx, sy);
    }
  }
}

CDCBitmap* CreateDCBitmap(int width, int height) {
  // Made magenta at once: zeroed then filled, a new canvas was written twice.
  return new CDCBitmap(width, height, kMagenta);
}
