// A window's text layout: the rules of textlayout.h in the window's fonts, markup lines written
// into its surface, and link markup turned into the text as shown.
#include "3dlib/dc.h"
#include "3dlib/dcholder.h"
#include "ui/controls/tagmgr.h"
#include "ui/linktags.h"
#include "ui/textlayout.h"
#include "ui/uiwindow.h"

void UIWindow::WrapTextWithBreaks(const char* text, int maxWidth, std::vector<std::string>& lines,
                                  std::vector<bool>& flags) {
  ::WrapTextWithBreaks(text, maxWidth, lines, flags);
}

void UIWindow::WrapColorCodedText(const char* text, int maxWidth, std::vector<std::string>& lines) {
  ::WrapColorCodedText(text, maxWidth, lines);
}

void UIWindow::WrapPlainText(const char* text, int maxWidth, int fontKind, int height, int weight,
                             std::vector<std::string>& lines, std::vector<int>& widths) {
  ::WrapPlainText(text, maxWidth, TextFont{fontKind, height, weight}, lines, widths);
}

void UIWindow::WrapMarkupText(const char* text, int maxWidth, int fontKind, int height, int weight,
                              std::vector<std::string>& lines, std::vector<int>& widths) {
  ::WrapMarkupText(text, maxWidth, TextFont{fontKind, height, weight}, lines, widths);
}

int UIWindow::MeasureMarkupText(const char* text, int fontKind, int height, int weight) {
  return ::MeasureMarkupText(text, TextFont{fontKind, height, weight});
}

void UIWindow::DrawMarkupRun(int x, int y, const char* text, int limit, int alignment, int fontKind, int height,
                             uint32_t colour, int weight) {
  if (!m_dc || !text) return;
  const TextFont font{fontKind, height, weight};
  const int width = ::MeasureMarkupText(text, font);
  if (limit < 1) limit = width;
  const int start = alignment == 2 ? x - width : alignment == 6 ? x + (limit - width) / 2 : x;
  int measured = 0;
  for (const MarkupPiece& piece : LayoutMarkupLine(text, limit, font, colour, measured)) {
    CDCHolder holder(m_dc);
    holder.SelectFont(fontKind, height, piece.weight != 0);
    holder.SetTextColor(piece.colour);
    holder.TextOutEscaped(start + piece.x, y, piece.text.c_str(), static_cast<int>(piece.text.size()));
  }
}

int UIWindow::TextOutMarkup(int x, int y, const char* text, int width, int lineGap, int alignment, int fontKind,
                            int height, uint32_t colour, int weight) {
  if (!text) return 0;
  std::vector<std::string> lines;
  std::vector<int> widths;
  ::WrapMarkupText(text, width, TextFont{fontKind, height, weight}, lines, widths);
  const int limit = width != 0 ? width : ::MeasureMarkupText(text, TextFont{0, 12, 0});
  for (size_t i = 0; i < lines.size(); ++i) {
    DrawMarkupRun(x, y + static_cast<int>(i) * (height + lineGap), lines[i].c_str(), limit, alignment, fontKind, height,
                  colour, weight);
  }
  const int count = static_cast<int>(lines.size());
  return count == 0 ? 0 : count * height + (count - 1) * lineGap;
}

std::string UIWindow::StripTipboxTags(const std::string& text) { return ::StripTipboxTags(text); }

std::string UIWindow::StripInfoTags(const std::string& text) { return ::StripInfoTags(text); }

std::string UIWindow::FitTextToWidth(const std::string& text, int maxWidth, int fontKind, int height, int weight) {
  std::string shown = ::StripInfoTags(StripItemTags(::StripTipboxTags(StripNaviTags(StripUrlTags(text)))));
  // The chat window's own item and navigation link conversion comes in here once there is one.
  shown = StripQuestTags(CTagMgr::ExpandNaviLinks(shown));
  return CutTextToWidth(shown, maxWidth, TextFont{fontKind, height, weight});
}

std::string UIWindow::FitPlainTextToWidth(const std::string& text, int maxWidth) {
  // Measuring asks the font layer, so a window without a surface measures as well.
  return CutTextToWidth(text, maxWidth, TextFont{0, 12, 0});
}

const char* UIWindow::EllipsizeText(const char* text, int maxWidth, int fontKind, int height, int weight) {
  return ::EllipsizeText(text, maxWidth, TextFont{fontKind, height, weight});
}
