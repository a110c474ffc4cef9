#include "3dlib/screentext.h"

#include <cstring>
#include <memory>

#include "3dlib/charsetescape.h"
#include "3dlib/charwidths.h"
#include "3dlib/dc.h"
#include "3dlib/dcholder.h"
#include "3dlib/graphicsdevice.h"
#include "3dlib/surface.h"

int DrawTextOnScreen(int x, int y, const char* text, COLORREF color) {
  CGraphicsDevice* device = InstanceCGraphicsDevice();
  gfx::IDevice* d = device->GetDevice();
  if (!d || !d->IsOpen() || !text) return 0;
  // The render target is copied out, written on and copied back.
  auto surface = std::make_unique<CSurface>();
  if (!surface->Create(device->Width(), device->Height()) || !d->ReadRenderTarget(*surface->GetSurface())) return 0;
  CSurface* target = surface.get();
  CDCSurface dc(std::move(surface), static_cast<int>(device->Width()), static_cast<int>(device->Height()));
  {
    CDCHolder holder(&dc);
    holder.SelectFont(0, 12, false);
    holder.SetTextColor(color);
    holder.TextOutA(x, y, text, static_cast<int>(std::strlen(text)));
  }
  RECT area{0, 0, static_cast<LONG>(device->Width()), static_cast<LONG>(device->Height())};
  d->WriteRenderTarget(*target->GetSurface(), &area, &area, false);
  return 0;
}

// A text with charset prefixes: its runs converted and measured in their own charsets.
static SIZE MeasureEscapedText(const char* text, int length, int fontKind, int height, int style) {
  SIZE size;
  CDCSurface dc(nullptr, 0, 0);
  CDCHolder holder(&dc);
  holder.SelectFont(fontKind, height, style != 0);
  holder.GetTextExtentEscaped(text, length, size);
  return size;
}

SIZE MeasureText(const char* text, int length, int fontKind, int height, int style) {
  SIZE size;
  if (!text) return size;
  if (length == 0) length = static_cast<int>(std::strlen(text));
  if (length == 0) return size;
  // A text without charset prefixes is the sum of its characters' kept widths, as the windows
  // measure it: nothing is converted or looked up in the font again.
  if (FindCharsetEscape(text, length) == length) {
    CCharWidths& widths = CharWidthsOf(fontKind, height, style != 0 ? 1 : 0);
    size.cx = widths.TextWidth(text, length, widths.Page());
    size.cy = widths.Height();
    return size;
  }
  return MeasureEscapedText(text, length, fontKind, height, style);
}
