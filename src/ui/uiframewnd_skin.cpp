// The shared look of framed windows, drawn from the skin's bitmaps and colour chip. A bitmap that
// cannot be loaded is skipped, and sizes that depend on it count as 0.
#include <string>

#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uibutton.h"
#include "ui/skinmgr.h"
#include "ui/uicolors.h"
#include "ui/uiframewnd.h"
#include "ui/uipath.h"

namespace {

using uicolor::kBlack;
using uicolor::kWhite;
constexpr int kCaptionHeight = 12;
constexpr int kCaptionLeft = 18;  // the shadow one pixel to the right of it
// The body colour and the edge colour of the colour chip.
constexpr int kBodyChipX = 2, kBodyChipY = 2;
constexpr int kEdgeChipX = 14, kEdgeChipY = 6;

std::string BasicName(const char* name) { return std::string(kUIFolder) + "basic_interface\\" + name; }

CBitmapRes* Basic(const char* name) { return LoadUIBitmap(BasicName(name)); }

using ctrlbitmap::HeightOf;
using ctrlbitmap::WidthOf;

// Copies of a tile of size step that cover a span: the span divided by the step, rounded up.
int TileCount(int span, int step) {
  if (span <= 0 || step <= 0) return 0;
  return (span + step - 1) / step;
}

// A system box's border around (x, y, w, h): top middles, the two top corners, the side middles and
// the bottom middles with their corners.
void DrawBoxBorder(UIWindow& window, const std::string& prefix, int x, int y, int w, int h) {
  const int tile = UIFrameWnd::kBoxTile;
  const int across = TileCount(w - 2 * tile, tile);
  const int down = TileCount(h - 2 * tile, tile);
  CBitmapRes* top = LoadUIBitmap(prefix + "mu.bmp");
  for (int i = 0; i < across; ++i) window.DrawBitmap(x + tile + tile * i, y, top, true);
  window.DrawBitmap(x, y, LoadUIBitmap(prefix + "lu.bmp"), true);
  CBitmapRes* rightUp = LoadUIBitmap(prefix + "ru.bmp");
  window.DrawBitmap(x + w - WidthOf(rightUp), y, rightUp, true);
  CBitmapRes* left = LoadUIBitmap(prefix + "lm.bmp");
  for (int i = 0; i < down; ++i) window.DrawBitmap(x, y + tile + tile * i, left, true);
  CBitmapRes* right = LoadUIBitmap(prefix + "rm.bmp");
  for (int i = 0; i < down; ++i) window.DrawBitmap(x + w - WidthOf(right), y + tile + tile * i, right, true);
  CBitmapRes* bottom = LoadUIBitmap(prefix + "md.bmp");
  for (int i = 0; i < across; ++i) window.DrawBitmap(x + tile + tile * i, y + h - HeightOf(bottom), bottom, true);
  CBitmapRes* leftDown = LoadUIBitmap(prefix + "ld.bmp");
  window.DrawBitmap(x, y + h - HeightOf(leftDown), leftDown, true);
  CBitmapRes* rightDown = LoadUIBitmap(prefix + "rd.bmp");
  window.DrawBitmap(x + w - WidthOf(rightDown), y + h - HeightOf(rightDown), rightDown, true);
}

std::string DefaultBoxPrefix() { return std::string(kUIFolder) + "sysbox_"; }

}  // namespace

int UIFrameWnd::DrawTitleBar(bool drawBaseIcon, const char* caption, int width) {
  if (width == 0) width = m_w;
  CBitmapRes* left = Basic("titlebar_left.bmp");
  CBitmapRes* middle = Basic("titlebar_mid.bmp");
  CBitmapRes* right = Basic("titlebar_right.bmp");
  const int l = WidthOf(left), r = WidthOf(right), m = WidthOf(middle);
  DrawBitmap(0, 0, left, true);
  DrawBitmap(width - r, 0, right, true);
  const int copies = TileCount(width - r - l, m);
  for (int i = 0; i < copies; ++i) DrawBitmap(l + i * m, 0, middle, true);
  const int h = HeightOf(middle);
  if (caption) {
    // The white copy one pixel to the lower right is the caption's light shadow.
    TextOut(kCaptionLeft + 1, h - 13, caption, 0, 0, kCaptionHeight, kWhite, 0);
    TextOut(kCaptionLeft, h - 14, caption, 0, 0, kCaptionHeight, kBlack, 0);
  }
  if (drawBaseIcon) DrawBitmap(kSystemButtonTop, kSystemButtonTop, Basic("sys_base_off.bmp"), true);
  return h;
}

int UIFrameWnd::TitleCaptionRight(const char* caption) {
  return caption ? kCaptionLeft + 1 + GetTextWidth(caption, 0, 0, kCaptionHeight, 0) : 0;
}

namespace {

UIBitmapButton* AddSystemButton(UIWindow& window, const char* off, const char* on, int x) {
  auto* button = new UIBitmapButton();
  button->SetBitmapName(BasicName(off).c_str(), UIButton::kStateNormal);
  button->SetBitmapName(BasicName(on).c_str(), UIButton::kStateHover);
  button->SetBitmapName(BasicName(on).c_str(), UIButton::kStatePressed);
  button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
  button->Move(x, UIFrameWnd::kSystemButtonTop);
  window.AddChild(button);
  return button;
}

}  // namespace

UIBitmapButton* UIFrameWnd::AddBaseButton() {
  return AddSystemButton(*this, "sys_base_off.bmp", "sys_base_on.bmp", kSystemButtonTop);
}

UIBitmapButton* UIFrameWnd::AddCloseButton(const char* tooltip, int width) {
  if (width == 0) width = m_w;
  UIBitmapButton* button = AddSystemButton(*this, "sys_close_off.bmp", "sys_close_on.bmp", width - kSystemButtonStep);
  button->SetId(kCloseButtonId);
  button->SetToolTip(tooltip);
  return button;
}

UIBitmapButton* UIFrameWnd::AddMinimizeButton(const char* tooltip, int width) {
  if (width == 0) width = m_w;
  UIBitmapButton* button = AddSystemButton(*this, "sys_mini_off.bmp", "sys_mini_on.bmp", width - 2 * kSystemButtonStep);
  button->SetId(kMinimizeButtonId);
  button->SetToolTip(tooltip);
  return button;
}

void UIFrameWnd::DrawBackground(int y, int width, const char* bitmapName) {
  if (width == 0) width = m_w;
  if (bitmapName && *bitmapName) {
    DrawBitmap(0, y, LoadUIBitmap(bitmapName), false);
    return;
  }
  const uint32_t edge = ColorChipRef(kEdgeChipX, kEdgeChipY);
  const uint32_t body = ColorChipRef(kBodyChipX, kBodyChipY);
  DrawRoundedFrame(0, y, width, m_h - y, edge);
  FillRect(0, y, width, 5, edge);
  FillRect(1, y, width - 2, m_h - y - 2, body);
  FillRect(2, m_h - 2, width - 4, 1, body);
}

int UIFrameWnd::DrawButtonBar(int style, int width, int rows) {
  if (width == 0) width = m_w;
  const std::string suffix = style != 0 ? std::to_string(style) + ".bmp" : ".bmp";
  CBitmapRes* left = LoadUIBitmap(BasicName("btnbar_left") + suffix);
  CBitmapRes* right = LoadUIBitmap(BasicName("btnbar_right") + suffix);
  CBitmapRes* middle = LoadUIBitmap(BasicName("btnbar_mid") + suffix);
  const int l = WidthOf(left), r = WidthOf(right), step = HeightOf(left);
  for (int k = 1; k <= rows; ++k) DrawBitmap(0, m_h - k * step, left, true);
  for (int k = 1; k <= rows; ++k) DrawBitmap(width - r, m_h - k * step, right, true);
  if (!middle) return 0;
  const int m = WidthOf(middle);
  const int copies = TileCount(width - r - l, m);
  for (int k = 1; k <= rows; ++k) {
    for (int i = 0; i < copies; ++i) DrawBitmap(l + i * m, m_h - k * step, middle, true);
  }
  return HeightOf(middle);
}

void UIFrameWnd::DrawBoxBottomCorners() {
  const std::string folder = kUIFolder;
  if (CBitmapRes* left = LoadUIBitmap(folder + "sysboxs_ld.bmp")) DrawBitmap(0, m_h - left->GetHeight(), left, true);
  if (CBitmapRes* right = LoadUIBitmap(folder + "sysboxs_rd.bmp")) {
    DrawBitmap(m_w - right->GetWidth(), m_h - right->GetHeight(), right, true);
  }
}

void UIFrameWnd::DrawTiledBackground(int x, int y, int width, int height) {
  DrawBoxBorder(*this, DefaultBoxPrefix(), x, y, width, height);
  FillRect(x + kBoxTile, y + kBoxTile, width - 2 * kBoxTile, height - 2 * kBoxTile,
           ColorChipRef(kBodyChipX, kBodyChipY));
}

void DrawSystemBoxFrame(UIWindow& window, const char* prefix, int x, int y, int width, int height, bool tile) {
  if (width <= 0) width = window.GetWidth();
  if (height <= 0) height = window.GetHeight();
  const std::string names = prefix ? std::string(prefix) : DefaultBoxPrefix();
  const int step = UIFrameWnd::kBoxTile;
  if (tile) {
    CBitmapRes* background = LoadUIBitmap(names + "bg.bmp");
    const int rows = TileCount(height - 2 * step, step), columns = TileCount(width - 2 * step, step);
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        window.DrawBitmap(x + step + column * step, y + step + row * step, background, true);
      }
    }
  } else {
    window.FillRect(x + step, y + step, width - 2 * step, height - 2 * step, ColorChipRef(kBodyChipX, kBodyChipY));
  }
  DrawBoxBorder(window, names, x, y, width, height);
}

UIBitmapButton* UIFrameWnd::AddNamedButton(const char* name, int32_t id, int x, int y) {
  const std::string base = std::string(kUIFolder) + name;
  auto* button = new UIBitmapButton();
  button->SetBitmapName((base + ".bmp").c_str(), UIButton::kStateNormal);
  button->SetBitmapName((base + "_a.bmp").c_str(), UIButton::kStateHover);
  button->SetBitmapName((base + "_b.bmp").c_str(), UIButton::kStatePressed);
  button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
  button->Move(x, y);
  button->SetId(id);
  AddChild(button);
  return button;
}
