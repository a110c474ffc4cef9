// The tiled login background: twelve tiles over the screen, a tape row, the grade mark, a second
// mark and a block of four images, all from the texture cache and queued as screen rectangles.
// While no window holds the mouse, a left press takes the piece under the pointer and the held
// button drags it.
#include <algorithm>
#include <cstdio>
#include <string>

#include "3dlib/renderer.h"
#include "3dlib/screenquads.h"
#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "ui/uipath.h"
#include "ui/uiwindowmgr.h"

namespace {

// Under the interface folder, in the data's code page.
constexpr const char* kGradeImage = "T_GameGrade.tga";
constexpr const char* kTileFormat = "T_\xB9\xE8\xB0\xE6%d-%d.bmp";                  // T_배경row-column
constexpr const char* kOtherTileFormat = "T2_\xB9\xE8\xB0\xE6%d-%d.bmp";            // the same, second set
constexpr const char* kTapeFormat = "T_\xC5\xD7\xC0\xD4%d.tga";                     // T_테입n
constexpr const char* kSecondMarkImage = "T_\xC1\xDF\xB7\xC2\xBC\xBA\xC0\xCE.tga";  // T_중력성인
constexpr const char* kImageBlockFormat = "T_R%d.tga";
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;

CTexture* Texture(const char* file) {
  const std::string name = std::string(kUIFolder) + file;
  CTextureCache* cache = InstanceCTextureCache();
  return cache ? cache->GetTexture(name.c_str(), 0, 1) : nullptr;
}

void Queue(const char* file, int x, int y, int width, int height) {
  if (CTexture* texture = Texture(file)) DrawTextureRect(x, y, width, height, kOpaqueWhite, texture);
}

bool Inside(int px, int py, double left, double top, double right, double bottom) {
  return px >= left && px <= right && py >= top && py <= bottom;
}

}  // namespace

void UIWindowMgr::DrawLoginBackground() {
  LoginBackgroundLayout& at = m_loginLayout;
  const int16_t W = static_cast<int16_t>(m_screenWidth / 4);
  const int16_t H = static_cast<int16_t>(m_screenHeight / 3);
  auto part = [](double fraction, int16_t unit) { return static_cast<int>(fraction * unit); };

  if (CTexture* grade = Texture(kGradeImage)) {
    at.gradeWidth = static_cast<int32_t>(grade->GetUsedWidth());
    at.gradeHeight = static_cast<int32_t>(grade->GetUsedHeight());
    if (at.gradeX == 0 && at.gradeY == 0) {
      at.gradeX = m_screenWidth - at.gradeWidth - 10;
      at.gradeY = 10;
    }
  }

  if (!m_capture) {
    const CMouse& mouse = ShellState.Mouse;
    const int px = mouse.GetXPos(), py = mouse.GetYPos();
    if (mouse.GetLButton() == CMouse::BUTTON_PRESSED) {
      at.selected = LoginBackgroundLayout::kNone;
      if (Inside(px, py, at.gradeX, at.gradeY, at.gradeX + at.gradeWidth, at.gradeY + at.gradeHeight)) {
        at.selected = LoginBackgroundLayout::kGrade;
      }
      if (Inside(px, py, at.secondMarkX + part(3.3, W), at.secondMarkY + part(2.4, H), at.secondMarkX + part(3.9, W),
                 at.secondMarkY + part(2.8, H))) {
        at.selected = LoginBackgroundLayout::kSecondMark;
      }
      if (Inside(px, py, at.imageBlockX + part(0.1, W), at.imageBlockY + part(0.3, H), at.imageBlockX + part(1.8, W),
                 at.imageBlockY + part(1.2, H))) {
        at.selected = LoginBackgroundLayout::kImageBlock;
      }
      if (py >= at.tapeOffset + part(2.7, H) && py <= at.tapeOffset + part(3.0, H)) {
        at.selected = LoginBackgroundLayout::kTape;
      }
    } else if (mouse.GetLButton() == CMouse::BUTTON_HELD) {
      const int dx = mouse.GetXDelta(), dy = mouse.GetYDelta();
      switch (at.selected) {
        case LoginBackgroundLayout::kImageBlock: at.imageBlockX += dx, at.imageBlockY += dy; break;
        case LoginBackgroundLayout::kSecondMark: at.secondMarkX += dx, at.secondMarkY += dy; break;
        case LoginBackgroundLayout::kGrade: at.gradeX += dx, at.gradeY += dy; break;
        case LoginBackgroundLayout::kTape: at.tapeOffset = std::max(at.tapeOffset + dy, 0); break;
        default: break;
      }
    }
  }

  const bool otherTiles = ClientInfo.ServiceType != kServiceKorea && ClientInfo.LoginBackgroundIndex == 0;
  char name[64];
  for (int column = 1; column <= 4; ++column) {
    for (int row = 1; row <= 3; ++row) {
      std::snprintf(name, sizeof name, otherTiles ? kOtherTileFormat : kTileFormat, row, column);
      Queue(name, (column - 1) * W, (row - 1) * H, W, H);
    }
  }
  at.tapeTop = part(2.5, H) + at.tapeOffset;
  for (int n = 1; n <= 4; ++n) {
    std::snprintf(name, sizeof name, kTapeFormat, n);
    Queue(name, (n - 1) * W, at.tapeTop, W, part(3.0, H) + at.tapeOffset - at.tapeTop);
  }
  if (at.gradeWidth > 0) Queue(kGradeImage, at.gradeX, at.gradeY, at.gradeWidth, at.gradeHeight);
  Queue(kSecondMarkImage, at.secondMarkX + part(3.1, W), at.secondMarkY + part(2.4, H), W, part(0.5, H));
  for (int column = 0; column < 2; ++column) {
    const int x = at.imageBlockX + column * W + part(0.05, W);
    const int top = at.imageBlockY + part(0.1, H);
    std::snprintf(name, sizeof name, kImageBlockFormat, column + 1);
    Queue(name, x, top, W, H);
    std::snprintf(name, sizeof name, kImageBlockFormat, column + 3);
    Queue(name, x, top + H, W, part(0.5, H));
  }
}
