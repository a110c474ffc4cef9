#include "ui/controls/textviewer.h"

#include <algorithm>

#include "core/shell/messagenumbers.h"
#include "ui/colorcodes.h"
#include "ui/controls/tagmgr.h"
#include "ui/controls/uitextbutton.h"
#include "ui/itemnumberlinks.h"
#include "ui/linktags.h"
#include "ui/skinmgr.h"

namespace {

// The chat window converts item and navigation link markup of the viewer's texts once there is one;
// until then the texts go on as they are.
std::string ChatWindowConversion(const std::string& text) { return text; }

constexpr uint32_t kOpaque = 0xFF000000;

}  // namespace

UITextViewer::UITextViewer() {
  m_rowHeight = kRowHeight;
  m_plainRows = 0;
  int red = 0, green = 0, blue = 0;
  GetColorChip(18, 2, red, green, blue);
  m_backColor = kOpaque | static_cast<uint32_t>(red & 0xFF) | (static_cast<uint32_t>(green & 0xFF) << 8) |
                (static_cast<uint32_t>(blue & 0xFF) << 16);
}

UITextViewer::~UITextViewer() = default;

void UITextViewer::AddString(const char* text) { UIListBox::AddString(text); }

void UITextViewer::ResetContent() {
  UIListBox::ResetContent();
  for (UITextButton* button : m_linkButtons) RemoveChild(button, true);
  m_linkButtons.clear();
  Invalidate();
}

void UITextViewer::FillBackground() {
  if (m_transparent) {
    ClearDC(kColorKey);
    if (m_parent) m_parent->Invalidate();
  } else {
    ClearDC(m_backColor);
  }
}

std::string UITextViewer::UnescapeLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == 'r')) {
      out += text[i + 1] == 'n' ? '\n' : '\r';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

bool UITextViewer::LocateTextOffset(int start, int lines, int& row, int& x) {
  row = 0;
  x = 0;
  const int count = static_cast<int>(m_rows.size());
  const int first = std::max(0, count - std::max(lines, 0));
  int total = 0;
  for (int i = first; i < count; ++i) {
    const std::string shown = StripColorCodes(m_rows[static_cast<size_t>(i)]);
    const int length = static_cast<int>(shown.size());
    if (start >= 0 && start < total + length) {
      row = i;
      const int before = start - total;
      x = (before > 0 ? GetTextWidth(shown.c_str(), before, 0, kFontHeight, 0) : 0) + 2;
      return true;
    }
    total += length;
  }
  return false;
}

UITextButton* UITextViewer::AddLinkButton(const std::string& label, const std::string& params, int32_t id, int start,
                                          int lines) {
  auto* button = new UITextButton();
  button->SetId(id);
  button->m_caption = label;
  button->m_text = label;
  button->m_curColour = button->m_normalColour = kLinkColor;
  button->m_hoverColour = kLinkHoverColor;
  button->m_fontKind = 0;
  button->m_fontHeight = kFontHeight;
  button->m_outline = 0;
  button->m_underline = 1;
  button->SetLinkParams(params);
  int row = 0, x = 0;
  LocateTextOffset(start, lines, row, x);
  button->m_textUserValue = row;
  button->m_row = row;
  button->m_xOffset = x;
  const int height = kFontHeight + 2;
  button->Create(1, height);
  button->FitToText(GetTextWidth(label.c_str(), 0, 0, kFontHeight, 0) + 1, height);
  button->Move(x, kHiddenY);
  AddChild(button);
  m_linkButtons.push_back(button);
  return button;
}

bool UITextViewer::AddSpanButtons(const std::string& stripped, const char* openTag, const char* closeTag, int32_t id,
                                  int lines) {
  std::vector<MarkupRun> runs;
  ParseTextMarkup(stripped, openTag, closeTag, runs);
  if (runs.empty()) return false;
  for (const MarkupRun& run : runs) AddLinkButton(run.label, run.info, id, run.visiblePosition, lines);
  HandleMessage(this, kWndMsgScrollVertical, 0, 0, 0, 0);
  return true;
}

void UITextViewer::AddUrlButtons(const std::string& text) {
  std::string shown = StripItemTags(StripNaviTags(StripColorCodes(text)));
  shown = ChatWindowConversion(shown);
  shown = StripQuestTags(CTagMgr::ExpandNaviLinks(StripTipboxTags(shown)));
  std::vector<MarkupRun> runs;
  ParseUrlMarkup(shown, runs);
  const std::string line = StripInfoTags(StripUrlTags(shown));
  const int row = static_cast<int>(m_rows.size()) - 1;
  for (const MarkupRun& run : runs) {
    auto* button = new UITextButton();
    button->SetId(kUrlButtonId);
    button->m_caption = run.label;
    button->m_text = run.label;
    button->m_curColour = button->m_normalColour = kUrlColor;
    button->m_hoverColour = kUrlHoverColor;
    button->m_fontHeight = kFontHeight;
    button->m_underline = 1;
    button->m_row = row;
    button->m_textUserValue = row;
    // The address is the button's one parameter, commas and all.
    button->m_linkParams.push_back(run.info);
    const int height = kFontHeight + 2;
    button->Create(1, height);
    AddChild(button);
    button->FitToText(GetTextWidth(run.label.c_str(), 0, 0, kFontHeight, 0) + 1, height);
    const int before = std::clamp(run.visiblePosition, 0, static_cast<int>(line.size()));
    const int x = (before > 0 ? GetTextWidth(line.c_str(), before, 0, kFontHeight, 0) : 0) - m_horzScrollPos + 2;
    button->m_xOffset = x;
    button->Move(x, kHiddenY);
    m_linkButtons.push_back(button);
  }
  HandleMessage(this, kWndMsgScrollVertical, 0, 0, 0, 0);
}

bool UITextViewer::AddLinkedLine(const std::string& text, int lines) {
  // Every markup but the builder's own is taken out first, so that span starts count what the rows
  // show.
  std::string shown = StripNaviTags(StripUrlTags(StripColorCodes(text)));
  shown = CTagMgr::ExpandNaviLinks(ChatWindowConversion(shown));
  shown = StripQuestTags(StripTipboxTags(shown));
  return AddSpanButtons(shown, "<ITEM>", "</ITEM>", kItemButtonId, lines);
}

void UITextViewer::AddNaviLinkedLine(const std::string& text, int lines) {
  std::string shown = StripItemTags(StripUrlTags(StripColorCodes(text)));
  shown = StripTipboxTags(ChatWindowConversion(shown));
  shown = StripQuestTags(CTagMgr::ExpandNaviLinks(shown));
  AddSpanButtons(shown, "<NAVI>", "</NAVI>", kNaviButtonId, lines);
}

void UITextViewer::AddTipboxLinkedLine(const std::string& text, int lines) {
  std::string shown = StripQuestTags(StripItemTags(StripNaviTags(StripUrlTags(StripColorCodes(text)))));
  shown = CTagMgr::ExpandNaviLinks(ChatWindowConversion(shown));
  if (!m_wrapTips) {
    AddSpanButtons(shown, "<TIPBOX>", "</TIPBOX>", kTipboxButtonId, lines);
    return;
  }
  std::vector<MarkupRun> runs;
  ParseTipboxMarkup(shown, runs);
  if (runs.empty()) return;
  for (const MarkupRun& run : runs) {
    std::vector<std::string> pieces;
    SplitTextLines(run.label.c_str(), pieces, kTipboxRowBytes, std::max(0, kTipboxRowBytes - run.visiblePosition));
    for (size_t i = 0; i < pieces.size(); ++i) {
      // The first piece stands at the span's start, each further one at the start of a later row.
      const int start = i == 0 ? run.visiblePosition : 0;
      AddLinkButton(pieces[i], run.info, kTipboxButtonId, start, lines - static_cast<int>(i));
    }
  }
  HandleMessage(this, kWndMsgScrollVertical, 0, 0, 0, 0);
}

bool UITextViewer::AddQuestLinkedLine(const std::string& text, int lines) {
  std::string shown = StripItemTags(StripNaviTags(StripUrlTags(StripColorCodes(text))));
  shown = CTagMgr::ExpandNaviLinks(ChatWindowConversion(shown));
  shown = StripTipboxTags(shown);
  return AddSpanButtons(shown, "<QUEST>", "</QUEST>", kQuestButtonId, lines);
}
