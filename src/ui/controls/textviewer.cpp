#include "ui/controls/textviewer.h"

#include <algorithm>
#include <climits>

#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "platform/process.h"
#include "ui/colorcodes.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/tagmgr.h"
#include "ui/controls/uitextbutton.h"
#include "ui/itemnumberlinks.h"
#include "ui/linktags.h"
#include "ui/skinmgr.h"
#include "ui/uicolors.h"
#include "ui/uihooks.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

// The chat window converts item and navigation link markup of the viewer's texts once there is one;
// until then the texts go on as they are.
std::string ChatWindowConversion(const std::string& text) { return text; }

constexpr uint32_t kOpaque = 0xFF000000;
using uicolor::kBlack;
using uicolor::kWhite;

// The colour that the codes of a row leave behind, starting from colour.
uint32_t ColourAfter(const std::string& row, uint32_t colour) {
  const char* position = row.c_str();
  const char* end = position + row.size();
  for (const char* code = FindColorCode(position, end); code < end; code = FindColorCode(code, end)) {
    code = ParseColorCode(code, colour);
  }
  return colour;
}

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

void UITextViewer::FillBackground() { ClearTo(m_backColor); }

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

// ---- messages ----

int32_t UITextViewer::FieldNumber(const std::string& field) {
  size_t i = 0;
  while (i < field.size() && (field[i] == ' ' || field[i] == '\t')) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) negative = field[i++] == '-';
  int64_t value = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
    value = std::min<int64_t>(value * 10 + (field[i] - '0'), int64_t{INT32_MAX} + 1);
  }
  if (negative) value = -value;
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

int32_t UITextViewer::NaviOptionBits(int32_t flag) {
  int32_t bits = 0;
  if (flag / 100 % 10 == 1) bits |= 1;
  if (flag / 10 % 10 == 1) bits |= 2;
  if (flag % 10 >= 1) bits |= 4;
  return bits;
}

void UITextViewer::WrapText(const std::string& text, int limit, int flag, int pixelWrap,
                            std::vector<std::string>& pieces) {
  if (pixelWrap) {
    int width = m_w - 4;
    if (flag && m_vertBar) width -= m_vertBar->GetWidth() + 2;
    WrapColorCodedText(text.c_str(), width, pieces);
    return;
  }
  ParseItemLinks(text.c_str(), pieces, limit, flag);
}

void UITextViewer::AppendText(const char* text, int limit, int flag, int pixelWrap) {
  if (!text) return;
  // The caller's text may be a message-table string or a constant: everything below works on a copy.
  const std::string original = text;
  std::vector<std::string> pieces;
  if (limit == kOutlinedLimit) {
    SplitTextLines(original.c_str(), pieces, kOutlinedRowBytes);
    for (const std::string& piece : pieces) AddString(piece.c_str());
    m_outlined = 1;
    Invalidate();
    return;
  }
  // A limit below 1 would make a row of every character at best.
  if (limit <= 0) limit = kDefaultRowBytes;
  if (!HasLinkTags(original)) {
    WrapText(original, limit, flag, pixelWrap, pieces);
    for (const std::string& piece : pieces) AddString(piece.c_str());
    m_outlined = 0;
    Invalidate();
    return;
  }
  const std::string unescaped = UnescapeLineBreaks(original);
  std::string shown = StripInfoTags(StripItemTags(StripTipboxTags(StripNaviTags(StripUrlTags(unescaped)))));
  shown = StripQuestTags(CTagMgr::ExpandNaviLinks(ChatWindowConversion(shown)));
  WrapText(shown, limit, flag, pixelWrap, pieces);
  for (const std::string& piece : pieces) AddString(piece.c_str());
  const int lines = static_cast<int>(pieces.size());
  AddLinkedLine(unescaped, lines);
  AddUrlButtons(unescaped);
  AddNaviLinkedLine(unescaped, lines);
  AddTipboxLinkedLine(unescaped, lines);
  AddQuestLinkedLine(unescaped, lines);
  m_outlined = 0;
  Invalidate();
}

void UITextViewer::PlaceLinkButtons(int oldHorzOffset) {
  const int shift = oldHorzOffset - m_horzScrollPos;
  const int top = m_vertScrollPos;
  const int end = top + GetVisibleRows() - m_extraRows;
  for (UITextButton* button : m_linkButtons) {
    const int row = button->m_row;
    if (row < top || row >= end) {
      // Hidden buttons follow the sideways offset too, so they come back over their labels.
      button->SetShow(0);
      button->Move(button->GetX() + shift, button->GetY());
      continue;
    }
    button->SetShow(1);
    button->Move(button->GetX() + shift, (row - top) * m_rowHeight + kButtonTop);
  }
}

void UITextViewer::FollowLink(const UITextButton& button, int32_t id) {
  const std::vector<std::string>& fields = button.m_linkParams;
  auto field = [&](size_t i) { return i < fields.size() ? fields[i] : std::string(); };
  switch (id) {
    case kUrlButtonId:
      // Only http and https addresses reach the browser; texts come from servers and data files.
      if (!field(0).empty()) plat::OpenAddressInBrowser(field(0));
      return;
    case kNaviButtonId: {
      if (fields.empty()) return;
      const UIHooks& navigation = GetUIHooks();
      const int32_t p = FieldNumber(field(1));
      const int32_t q = FieldNumber(field(2));
      if (fields.size() < 4) {
        navigation.startNaviByLink(field(0), kNaviDefaultKind, kNaviDefaultOptions, 0, p, q, kNaviDefaultValue);
        return;
      }
      const int32_t kind = FieldNumber(field(3));
      const int32_t flag = FieldNumber(field(4));
      if (flag == kNaviLookupFlag) {
        navigation.setNaviTargetFromMap(kNaviLookupPrefix + field(0), kind, 0);
        return;
      }
      const int32_t a = FieldNumber(field(5));
      const int32_t b = FieldNumber(field(6));
      navigation.startNaviByLink(field(0), kind, NaviOptionBits(flag), a == 0 ? 1 : 0, p, q, b);
      return;
    }
    case kItemButtonId: {
      if (fields.empty()) return;
      CItemRecord item;
      item.m_itemNumber = field(0);
      item.m_type = FieldNumber(field(1));
      item.m_isIdentified = 1;
      item.m_refine = 0;
      if (UIWindow* window = InstanceUIWindows()->CreateWindowById(kWindowIdItemCollection)) {
        window->HandleMessage(this, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&item), 0, 0, 0);
      }
      return;
    }
    case kTipboxButtonId:
      if (fields.empty()) return;
      GetUIHooks().showTip(FieldNumber(field(0)));
      return;
    case kQuestButtonId: GetUIHooks().openQuestLink(FieldNumber(field(0))); return;
    default: return;
  }
}

int64_t UITextViewer::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kWndMsgScrollVertical:
    case kWndMsgScrollHorizontal:
    case kWndMsgScrollUp:
    case kWndMsgScrollDown:
    case kWndMsgScrollLeft:
    case kWndMsgScrollRight: {
      const int oldHorzOffset = m_horzScrollPos;
      const int64_t moved = UIListBox::HandleMessage(sender, message, a1, a2, a3, a4);
      PlaceLinkButtons(oldHorzOffset);
      return moved;
    }
    case kWndMsgUp:
    case kWndMsgDown:
      if (m_vertScrollEnabled) HandleMessage(this, kWndMsgScrollVertical, message == kWndMsgUp ? -1 : 1, 0, 0, 0);
      return 0;
    case kWndMsgSetText:
      AppendText(reinterpret_cast<const char*>(a1), static_cast<int>(a2), static_cast<int>(a3), static_cast<int>(a4));
      return 0;
    case kWndMsgTextLeftClick: {
      // Only the viewer's own link buttons are followed.
      auto* button = dynamic_cast<UITextButton*>(sender);
      if (button && std::find(m_linkButtons.begin(), m_linkButtons.end(), button) != m_linkButtons.end()) {
        FollowLink(*button, static_cast<int32_t>(a1));
      }
      return 0;
    }
    default: return UIListBox::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UITextViewer::OnDraw() {
  FillBackground();
  const int count = GetRowCount();
  const int divisor = m_rowHeight - m_extraRows > 0 ? m_rowHeight - m_extraRows : 1;
  const int end = std::min(count, m_vertScrollPos + m_h / divisor);
  // A colour set by a row above the view still holds in it.
  uint32_t colour = 0;
  for (int row = 0; row < std::min(m_vertScrollPos, count); ++row) {
    colour = ColourAfter(m_rows[static_cast<size_t>(row)], colour);
  }
  for (int row = std::max(m_vertScrollPos, 0); row < end; ++row) {
    const std::string& text = m_rows[static_cast<size_t>(row)];
    const int y = (row - m_vertScrollPos) * m_rowHeight + kTextTop;
    if (m_outlined) {
      TextOutOutlined(kTextLeft, y, text.c_str(), 0, kBlack, kWhite, 0, kFontHeight, 0);
    } else if (m_outlineMode) {
      TextOutColorCodedOutlined(kTextLeft, y, text.c_str(), 0, colour, m_backColor & kWhite, 0, kFontHeight,
                                m_fontWeight);
    } else {
      TextOutColorCodedAt(kTextLeft, y, text.c_str(), 0, colour, 0, kFontHeight, false);
    }
  }
}
