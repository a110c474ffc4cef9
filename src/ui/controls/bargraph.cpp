#include "ui/controls/bargraph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/text/formatcheck.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/skinmgr.h"
#include "ui/uicolors.h"
#include "ui/uipath.h"

namespace {

constexpr uint32_t kRed = 0x0000FF;  // 0x00BBGGRR
using uicolor::kBlack;
constexpr uint32_t kBalloonColour = 0xFFFFFFFF;
constexpr int kBalloonRise = 16;
constexpr double kLowRatio = 0.25;

CBitmapRes* Basic(const std::string& name) { return LoadUIBitmap(std::string(kUIFolder) + "basic_interface\\" + name); }

using ctrlbitmap::WidthOf;

using uicolor::Rgb;

// The "gze" pieces of a colour word: the left cap, count one-pixel middle columns from x = 4 and
// the right cap after them, all keyed.
void DrawGzePieces(UIWindow& window, const char* word, int count) {
  const std::string base = std::string("gze") + word;
  window.DrawBitmap(0, 0, Basic(base + "_left.bmp"), true);
  CBitmapRes* middle = Basic(base + "_mid.bmp");
  for (int x = 4; x <= count + 3; ++x) window.DrawBitmap(x, 0, middle, true);
  window.DrawBitmap(count + 4, 0, Basic(base + "_right.bmp"), true);
}

// The colour-chip bar of a ratio, shared by the bound bar (single precision, as it computes its
// ratio) and the 64-bit bar (double precision).
template <class Real>
void DrawChipBar(UIWindow& window, bool maximumZero, Real ratio, bool keepColor) {
  const int w = window.GetWidth(), h = window.GetHeight();
  window.ClearDC(ColorChipRef(26, 2));
  window.FillRect(1, 1, w - 2, h - 2, ColorChipRef(30, 2));
  if (maximumZero || ratio == 0) return;
  const uint32_t colour = !keepColor && ratio * 100 < 25 ? kRed : ColorChipRef(2, 6);
  window.FillRect(1, 1, static_cast<int>(static_cast<Real>(w - 2) * ratio), h - 2, colour);
}

void ShowRatioBalloon(UIWindow& window, double ratio) {
  int x = 0, y = -kBalloonRise;
  window.GetGlobalPos(x, y);
  if (CMode* mode = CModeRunner::CurrentMode()) {
    mode->ShowBalloonNotice(BarRatioText(ratio).c_str(), x, y, kBalloonColour, 0);
  }
}

}  // namespace

double BarRatio(int64_t current, int64_t maximum) {
  if (maximum == 0) return 0.0;
  return static_cast<double>(current) / static_cast<double>(maximum);
}

std::string BarRatioText(double ratio) {
  char text[48];
  std::snprintf(text, sizeof text, "%.1f %%", static_cast<double>(static_cast<int64_t>(ratio * 1000)) * 0.1);
  return text;
}

// ---- UIBarGraph ----

void UIBarGraph::OnDraw() {
  DrawBitmap(0, 0, Basic("gze_bg.bmp"), false);
  if (m_percent == 0) return;
  DrawGzePieces(*this, ColorWord(m_percent), MiddlePieces());
}

// ---- UIBarGraph2 ----

uint32_t UIBarGraph2::BackColor() const { return Rgb(m_backRed, m_backGreen, m_backBlue); }
uint32_t UIBarGraph2::BarColor() const { return Rgb(m_barRed, m_barGreen, m_barBlue); }

std::string UIBarGraph2::PercentText(float percent) { return FormatIntegers("%3d%%", {static_cast<int>(percent)}); }

// Percentages are held to 0..100 where they are kept: a bar never runs past its track.
void UIBarGraph2::SetPercent(float percent) {
  m_percent = std::isfinite(percent) ? std::clamp(percent, 0.0f, 100.0f) : 0.0f;
  Invalidate();
}

void UIBarGraph2::OnDraw() {
  if (m_vertical) {
    ClearDC(BackColor());
    if (m_percent == 0) return;
    const int c = static_cast<int>(static_cast<float>(m_h) * m_percent / 100);
    FillRect(0, m_h - c, m_w, c, BarColor());
    return;
  }
  ClearDC(Rgb(0, 255, 255));
  FillRect(1, 1, m_w - 2, m_h - 2, BackColor());
  if (m_percent != 0)
    FillRect(1, 1, static_cast<int>(static_cast<float>(m_w - 2) * m_percent / 100), m_h - 2, BarColor());
  TextOut(m_w / 2 - 20, m_h / 2 - 7, PercentText(m_percent).c_str(), 0, 1, 16, Rgb(255, 255, 0), 0);
}

// ---- UIBarGraph3, UIBarGraph4 ----

void UIBarGraph3::BindValues(const int32_t* current, const int32_t* maximum) {
  m_current = current;
  m_max = maximum;
}

void UIBarGraph4::OnDraw() {
  if (!IsValid()) return;
  const float ratio = *m_max != 0 ? static_cast<float>(*m_current) / static_cast<float>(*m_max) : 0.0f;
  DrawChipBar(*this, *m_max == 0, ratio, m_keepColor != 0);
}

void UIBarGraph4::OnMouseHover(int, int) {
  if (!IsValid() || *m_max == 0) return;
  ShowRatioBalloon(*this, Ratio());
}

// ---- UIBarGraphHomun, UIBarGraphPlayer ----

void UIBarGraphHomun::BindValues(const int32_t* current, const int32_t* maximum) {
  m_current = current;
  m_max = maximum;
}

void UIBarGraphHomun::OnDraw() {
  if (!IsValid()) return;
  DrawBitmap(0, 0, Basic(BackgroundName()), false);
  if (*m_max == 0) return;
  const double ratio = static_cast<double>(*m_current) / static_cast<double>(*m_max);
  if (ratio == 0) return;
  DrawGzePieces(*this, ratio < kLowRatio ? "red" : "blue", static_cast<int>((m_w - 8) * ratio));
  const std::string text = FormatIntegers("%3d  /  %3d", {*m_current, *m_max});
  TextOutCentered(0, -2, text.c_str(), m_w, 1, 13, kBlack, 0);
}

// ---- UIINT64BarGraph ----

void UIINT64BarGraph::SetValues(uint32_t currentLow, uint32_t currentHigh, uint32_t maxLow, uint32_t maxHigh) {
  // The bar keeps its drawing until told otherwise: new values must reach the screen.
  if (m_currentLow != currentLow || m_currentHigh != currentHigh || m_maxLow != maxLow || m_maxHigh != maxHigh) {
    Invalidate();
  }
  m_currentLow = currentLow;
  m_currentHigh = currentHigh;
  m_maxLow = maxLow;
  m_maxHigh = maxHigh;
}

void UIINT64BarGraph::OnDraw() {
  if (!IsValid()) return;
  DrawChipBar(*this, Max() == 0, BarRatio(Current(), Max()), m_keepColor != 0);
}

void UIINT64BarGraph::OnMouseHover(int, int) {
  if (!IsValid() || Max() == 0) return;
  ShowRatioBalloon(*this, BarRatio(Current(), Max()));
}

// ---- UIPetInfoBarGraph ----

void UIPetInfoBarGraph::SetPercent(uint32_t percent) {
  m_percent = std::min(percent, 100u);
  Invalidate();
}

void UIPetInfoBarGraph::OnDraw() {
  CBitmapRes* left = Basic("gze_bg_left.bmp");
  CBitmapRes* middle = Basic("gze_bg_mid.bmp");
  CBitmapRes* right = Basic("gze_bg_right.bmp");
  const int l = WidthOf(left), r = WidthOf(right);
  DrawBitmap(0, 0, left, false);
  for (int x = l; x < l + (m_w - l - r); ++x) DrawBitmap(x, 0, middle, false);
  DrawBitmap(m_w - r, 0, right, false);
  if (m_percent == 0) return;
  CBitmapRes* fillLeft = Basic("gzeblue_left.bmp");
  CBitmapRes* fillMiddle = Basic("gzeblue_mid.bmp");
  CBitmapRes* fillRight = Basic("gzeblue_right.bmp");
  const int fl = WidthOf(fillLeft);
  const int n = static_cast<int>(static_cast<int64_t>(m_w - WidthOf(fillRight) - fl) * m_percent / 100);
  DrawBitmap(0, 0, fillLeft, true);
  for (int j = 0; j < n; ++j) DrawBitmap(fl + j, 0, fillMiddle, true);
  DrawBitmap(n * WidthOf(fillMiddle) + fl, 0, fillRight, true);
}
