// The timed overlays of the game mode, the back buffer read for them, and screenshots as JPEG files.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "3dlib/actdraw.h"
#include "3dlib/graphicsdevice.h"
#include "3dlib/jpegwriter.h"
#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/hooks/gamehooks.h"
#include "core/syslib/random.h"
#include "resources/actres.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"

namespace {

// Data names in the client's code page: "유저인터페이스\T_GameGrade.tga", "effect\사자(A).bmp",
// "effect\독수리(B).bmp", "이팩트\RankFont.act" and ".spr".
constexpr const char* kGradeMarkTexture = "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA" "\\T_GameGrade.tga";
constexpr const char* kLionEmblem = "effect\\\xBB\xE7\xC0\xDA" "(A).bmp";
constexpr const char* kEagleEmblem = "effect\\\xB5\xB6\xBC\xF6\xB8\xAE" "(B).bmp";
constexpr const char* kRankFontAct = "\xC0\xCC\xC6\xD1\xC6\xAE" "\\RankFont.act";
constexpr const char* kRankFontSpr = "\xC0\xCC\xC6\xD1\xC6\xAE" "\\RankFont.spr";
constexpr float kOverlayRhw = 0.0999f;
constexpr int kGradeMarkMaxAlpha = 220;

void DrawOverlayTexture(CTexture* texture, int left, int top, int right, int bottom, uint32_t color) {
  DrawRotatedTexture(RECT{left, top, right, bottom}, 0, kOverlayRhw, color, texture, 0, 0, 1, 1);
}

// The local time of this second. Every frame of the mark's service asks; the conversion by the
// time zone runs once a second.
const std::tm& LocalTimeOfThisSecond() {
  static std::time_t converted = -1;
  static std::tm local{};
  const std::time_t now = std::time(nullptr);
  if (now != converted) {
    localtime_r(&now, &local);
    converted = now;
  }
  return local;
}

}  // namespace

bool IsAltRenderMode() {
  const OverlayState& overlays = RenderOptions.Overlays;
  return overlays.distortionCount != 0 && overlays.distortionMode == 2;
}

bool StepGradeMark(int minute, int second) {
  OverlayState& overlays = RenderOptions.Overlays;
  if (minute == 0 && second == 0 && overlays.gradeState == 0) {
    overlays.gradeState = 1;
    overlays.gradeAlpha = 0;
  }
  if (minute == 0 && second >= 10 && overlays.gradeState == 1) overlays.gradeState = 2;
  if (overlays.gradeState != 1 && overlays.gradeState != 2) return false;
  if (overlays.gradeState == 1) {
    if (overlays.gradeAlpha < kGradeMarkMaxAlpha) ++overlays.gradeAlpha;
  } else if (overlays.gradeAlpha > 0) {
    --overlays.gradeAlpha;
  } else {
    overlays.gradeState = 0;
  }
  return true;
}

void CFrameRenderer::DrawGradeMark(int width) {
  const std::tm& local = LocalTimeOfThisSecond();
  if (!StepGradeMark(local.tm_min, local.tm_sec)) return;
  CTexture* mark = InstanceCTextureCache()->GetTexture(kGradeMarkTexture, 0, 0);
  const int usedW = static_cast<int>(mark->GetUsedWidth()), usedH = static_cast<int>(mark->GetUsedHeight());
  DrawOverlayTexture(mark, width - usedW - 140, 45, width - 140, usedH + 45,
                     static_cast<uint32_t>(RenderOptions.Overlays.gradeAlpha) << 24 | 0xFFFFFF);
}

void CFrameRenderer::DrawTeamScores(int width) {
  const int32_t* scores = RenderOptions.Overlays.teamScores;
  if (Hooks().mapRuleFlagB() != 1 || scores[0] < 0 || scores[1] < 0) return;
  CTextureCache* textures = InstanceCTextureCache();
  DrawOverlayTexture(textures->GetTexture(kLionEmblem, 0, 0), width - 280, 26, width - 232, 74, 0xCDFFFFFF);
  DrawOverlayTexture(textures->GetTexture(kEagleEmblem, 0, 0), width - 280, 84, width - 232, 132, 0xCDFFFFFF);
  auto* act = dynamic_cast<CActRes*>(InstanceCResourceCache()->GetRes(kRankFontAct));
  auto* spr = dynamic_cast<CSprRes*>(InstanceCResourceCache()->GetRes(kRankFontSpr));
  const int unitsX = width - (scores[0] > 9 || scores[1] > 9 ? 175 : 207);
  const int rowY[2] = {50, 108};
  for (int i = 0; i < 2; ++i) {
    DrawActFrame(unitsX, rowY[i], act, spr, scores[i] % 10, 0, 1.0f, 0.0f, 0xFFFFFFFF, kRenderScreenQuad);
    if (scores[i] > 9) {
      DrawActFrame(unitsX - 32, rowY[i], act, spr, scores[i] / 10 % 10, 0, 1.0f, 0.0f, 0xFFFFFFFF, kRenderScreenQuad);
    }
  }
}

void CFrameRenderer::DrawScreenDistortion() {
  OverlayState& overlays = RenderOptions.Overlays;
  if (!RenderOptions.EffectOption || overlays.distortionCount <= 0 || overlays.distortionMode == 2) return;
  if (!LockBackBuffer()) return;
  const int rows = static_cast<int>(m_backBuffer->Height());
  const size_t pitch = static_cast<size_t>(m_backBufferPitch);
  std::vector<uint8_t> row(pitch);
  const int phase = std::max<int>(overlays.distortionPhase, 2);
  const int band = phase <= 10 ? phase : 20 - phase;
  auto line = [&](int r) { return m_backBufferBits + static_cast<size_t>(r) * pitch; };
  std::memcpy(row.data(), line(rows - 1), pitch);
  for (int r = rows - 1; r >= 0; --r) {
    if (r % band == 0) {
      std::memcpy(row.data(), line(r), pitch);
    } else if (overlays.distortionMode == 0) {
      std::memcpy(line(r), row.data(), pitch);
    } else {
      const size_t k = static_cast<size_t>(Rand() % 8) * 16;
      if (k < pitch) std::memcpy(line(r) + k, row.data(), pitch - k);
    }
  }
  overlays.distortionPhase = static_cast<uint16_t>(phase + 2);
  if (overlays.distortionPhase > 16) {
    overlays.distortionCount = std::max(overlays.distortionCount - 1, 0);
    overlays.distortionPhase = 2;
  }
  UnlockBackBuffer(true);
}

void CFrameRenderer::DrawOverlays() {
  const int width = m_width;
  if (ClientInfo.ServiceType == kServiceKorea) DrawGradeMark(width);
  DrawTeamScores(width);
  DrawScreenDistortion();
}

bool CFrameRenderer::LockBackBuffer() {
  if (!m_device || !m_device->IsOpen()) return false;
  const uint32_t w = m_device->Width(), h = m_device->Height();
  const gfx::PixelFormat format = m_device->DisplayFormat();
  if (!w || !h || !format.bitsPerPixel) return false;
  if (!m_backBuffer || m_backBuffer->Width() != w || m_backBuffer->Height() != h || !(m_backBuffer->Format() == format)) {
    m_backBuffer = std::make_unique<gfx::Surface>(w, h, format);
  }
  if (!m_device->ReadRenderTarget(*m_backBuffer)) return false;
  m_backBufferBits = m_backBuffer->Bits();
  m_backBufferBpp = format.bitsPerPixel;
  m_backBufferPitch = static_cast<int32_t>(m_backBuffer->Pitch());
  return true;
}

void CFrameRenderer::UnlockBackBuffer(bool written) {
  if (written && m_backBuffer && m_device) {
    m_backBuffer->MarkDirty(0, RECT{0, 0, static_cast<LONG>(m_backBuffer->Width()), static_cast<LONG>(m_backBuffer->Height())});
    m_device->WriteRenderTarget(*m_backBuffer, nullptr, nullptr, false);
  }
  m_backBufferBits = nullptr;
}

int CFrameRenderer::WriteJpegOfBackBuffer(const char* fileName, int left, int top, int right, int bottom,
                                          CBitmapRes* logo) {
  if (!fileName || !LockBackBuffer()) return 0;
  const int screenW = static_cast<int>(m_backBuffer->Width()), screenH = static_cast<int>(m_backBuffer->Height());
  // A rectangle reaching past the screen is cut to it.
  left = std::clamp(left, 0, screenW);
  right = std::clamp(right, left, screenW);
  top = std::clamp(top, 0, screenH);
  bottom = std::clamp(bottom, top, screenH);
  const int w = right - left, h = bottom - top;
  if (w <= 0 || h <= 0) {
    UnlockBackBuffer(false);
    return 0;
  }
  const DisplayPixelFormat& f = InstanceCGraphicsDevice()->PixelFormat();
  const bool sixteen = m_backBufferBpp == 16;
  const int logoW = logo ? logo->GetWidth() : 0, logoH = logo ? logo->GetHeight() : 0;
  const uint32_t* logoPixels = logo ? logo->GetData() : nullptr;
  const uint16_t packedMagenta = InstanceCGraphicsDevice()->PackColor(255, 0, 255);
  std::vector<uint8_t> bgr(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
  for (int n = h - 1; n >= 0; --n) {
    const int sy = top + n;
    const uint8_t* line = m_backBufferBits + static_cast<size_t>(sy) * static_cast<size_t>(m_backBufferPitch);
    uint8_t* out = bgr.data() + static_cast<size_t>(n) * static_cast<size_t>(w) * 3;
    for (int i = 0; i < w; ++i, out += 3) {
      const int sx = left + i;
      if (logoPixels && sx >= screenW - logoW && sy >= screenH - logoH) {
        const uint32_t p = logoPixels[static_cast<size_t>(sy - (screenH - logoH)) * static_cast<size_t>(logoW) +
                                      static_cast<size_t>(sx - (screenW - logoW))];
        const uint8_t r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, b = p & 0xFF;
        const bool keyed = sixteen ? InstanceCGraphicsDevice()->PackColor(r, g, b) == packedMagenta
                                   : (p & 0xFFFFFF) == 0xFF00FF;
        if (!keyed) {
          out[0] = b, out[1] = g, out[2] = r;
          continue;
        }
      }
      if (sixteen) {
        uint16_t v;
        std::memcpy(&v, line + sx * 2, 2);
        out[0] = static_cast<uint8_t>(((v & f.blueMask) >> f.blue.shift) << f.blue.loss);
        out[1] = static_cast<uint8_t>(((v & f.greenMask) >> f.green.shift) << f.green.loss);
        out[2] = static_cast<uint8_t>(((v & f.redMask) >> f.red.shift) << f.red.loss);
      } else {
        std::memcpy(out, line + sx * 4, 3);
      }
    }
  }
  UnlockBackBuffer(false);
  return WriteJpegBgr(fileName, bgr.data(), w, h) ? 1 : 0;
}

int CFrameRenderer::SaveScreenshotJpeg(const char* fileName, CBitmapRes* logo) {
  const int w = m_device ? static_cast<int>(m_device->Width()) : 0, h = m_device ? static_cast<int>(m_device->Height()) : 0;
  return WriteJpegOfBackBuffer(fileName, 0, 0, w, h, logo);
}

int CFrameRenderer::CaptureBackBuffer(const char* fileName, int left, int top, int right, int bottom, CBitmapRes*) {
  return WriteJpegOfBackBuffer(fileName, left, top, right, bottom, nullptr);
}
