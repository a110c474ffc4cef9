#include "ui/controls/balloontext.h"

#include <algorithm>
#include <cstdio>

#include "context/actornamecard.h"
#include "core/config/clientinfo.h"
#include "core/file/file.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/itemnumberlinks.h"
#include "ui/uipath.h"

namespace {

// "유저인터페이스\" (the interface pictures' folder).
#define KES_UI_FOLDER "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\"
constexpr const char* kEmblemFrame = KES_UI_FOLDER "emblem_frame.bmp";
constexpr const char* kBossMark = KES_UI_FOLDER "montype_boss.bmp";
constexpr const char* kMvpMark = KES_UI_FOLDER "montype_mvp.bmp";

CBitmapRes* BitmapOf(const char* name) {
  CResourceCache* cache = InstanceCResourceCache();
  return cache && name && *name ? dynamic_cast<CBitmapRes*>(cache->GetRes(name)) : nullptr;
}

std::string Masked(const std::string& text) {
  std::string masked = text;
  if (CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter(); filter && filter->HasForbiddenWord(text.c_str())) {
    filter->Filter(masked);
  }
  return masked;
}

int NameWeight() { return ClientInfo.NameDisplayFlags[1] ? 1 : 0; }

}  // namespace

// ---- UIBalloonText

int UIBalloonText::FontKindOfSelector(int selector) {
  static constexpr int kKinds[] = {21, 20, 22, 23, 24, 25, 26, 27, 28};
  return selector >= 1 && selector <= 9 ? kKinds[selector - 1] : 0;
}

std::string UIBalloonText::Text() const {
  std::string text;
  for (const std::string& line : m_lines) text += line;
  return text;
}

void UIBalloonText::AddLine(const std::string& text) {
  m_lines.push_back(text);
  Layout();
}

int UIBalloonText::LineHeight(const std::string& line) {
  const int kind = m_fontSelector == 3 ? FontKindOfSelector(3) : 0;
  return GetTextHeight(line.c_str(), 0, kind, m_fontHeight, 0);
}

void UIBalloonText::Layout() {
  const int kind = FontKindOfSelector(m_fontSelector);
  int width = 0, height = 4;
  for (const std::string& line : m_lines) {
    width = std::max(width, GetTextWidth(line.c_str(), 0, kind, m_fontHeight, 0));
    height += LineHeight(line) + 4;
  }
  Resize(width + 12, height);
  Invalidate();
}

void UIBalloonText::SetFontHeight(int height) {
  m_fontHeight = height;
  Layout();
}

void UIBalloonText::SetLine(const std::string& text, int index) {
  if (m_lines.empty()) return;
  const size_t at = index < 0 ? m_lines.size() - 1 : static_cast<size_t>(index);
  if (at >= m_lines.size() || m_lines[at].empty()) return;
  m_lines[at] = text;
  Invalidate();
}

void UIBalloonText::OnDraw() {
  ClearDC(0xFFFFFFFF);
  int y = 4;
  for (const std::string& line : m_lines) {
    TextOut(6, y, line.c_str(), 0, 0, m_fontHeight, m_textColor, 0);
    y += GetTextHeight(line.c_str(), 0, 0, m_fontHeight, 0) + 4;
  }
}

// ---- UITransBalloonText

void UITransBalloonText::OnCreate(int width, int height) {
  UIBalloonText::OnCreate(width, height);
  m_backPanel = {m_x, m_y, width, height, 0, kPanelColor};
  m_fontSelector = 0;
}

void UITransBalloonText::Move(int x, int y) {
  UIBalloonText::Move(x, y);
  m_backPanel.x = x;
  m_backPanel.y = y;
}

void UITransBalloonText::Resize(int width, int height) {
  UIBalloonText::Resize(width, height);
  m_backPanel.width = width;
  m_backPanel.height = height;
}

bool UITransBalloonText::GetBackPanel(UIBackPanel& panel) {
  panel = m_backPanel;
  return true;
}

void UITransBalloonText::AddColoredLine(const std::string& text, uint32_t color) {
  AddLine(text);
  m_lineColors.push_back(color);
}

void UITransBalloonText::SetLines(const std::string& text, uint32_t color) {
  m_lines.clear();
  m_lineColors.clear();
  AddColoredLine(text, color);
}

bool UITransBalloonText::SetText(const std::string& text, int lineBytes) {
  if (text.empty()) return false;
  m_lines.clear();
  if (m_colorCoded) ParseItemLinks(text.c_str(), m_lines, lineBytes, 0);
  else SplitTextLines(text.c_str(), m_lines, lineBytes);
  if (!m_lines.empty()) Layout();
  return true;
}

void UITransBalloonText::OnDraw() {
  if (m_lines.empty()) return;
  ClearDC(kColorKey);
  DrawRoundedFrame(0, 0, m_w, m_h, m_outlineColor);
  const int kind = FontKindOfSelector(m_fontSelector);
  const int height = m_fontSelector != 0 ? 12 : m_fontHeight;
  int y = 4;
  for (size_t i = 0; i < m_lines.size(); ++i) {
    const std::string& line = m_lines[i];
    uint32_t color = i < m_lineColors.size() && m_lineColors[i] != 0 ? m_lineColors[i] : m_textColor;
    if (m_colorCoded) TextOutColorCodedAt(6, y, line.c_str(), 0, color, kind, height, false);
    else TextOutShadow(6, y, line.c_str(), 0, color, m_shadowColor, kind, height, 0);
    y += GetTextHeight(line.c_str(), 0, 0, m_fontHeight, 0) + 4;
  }
}

// ---- UIAchBalloonText, UIColorTransBalloonText

void UIAchBalloonText::SetText(const std::string& text, int lineBytes) {
  if (text.empty()) return;
  m_lines.clear();
  SplitTextLines(text.c_str(), m_lines, lineBytes);
}

void UIAchBalloonText::OnDraw() {
  ClearDC(kColorKey);
  if (m_lines.empty()) return;
  const int h = GetTextHeight(m_lines[0].c_str(), 0, m_fontKind, m_fontHeight, 1);
  const int n = static_cast<int>(m_lines.size());
  const int first = (m_h - n * (h + 4) + 4) / 2;
  for (int i = 0; i < n; ++i) {
    const std::string& line = m_lines[static_cast<size_t>(i)];
    const int y = i == 0 ? first : first + (h + 4) * i - 4;
    const int x = (m_w - GetTextWidth(line.c_str(), 0, m_fontKind, m_fontHeight, 1)) / 2;
    TextOutShadow(x, y, line.c_str(), 0, m_textColor, m_shadowColor, m_fontKind, m_fontHeight, 1);
  }
}

void UIColorTransBalloonText::OnDraw() {
  ClearDC(kColorKey);
  if (m_lines.empty()) return;
  uint32_t color = 0xFFFFFF;
  TextOutColorCodedAt(6, 4, m_lines[0].c_str(), 0, color, 0, 12, false);
}

// ---- UINameBalloonText

const char* UINameBalloonText::MarkBitmapName(int markKind) {
  if (markKind == kMarkBoss) return kBossMark;
  if (markKind == kMarkMvp) return kMvpMark;
  return nullptr;
}

UINameBalloonText::UINameBalloonText() {
  m_textColor = 0xFFFFFF;
  m_shadowColor = 0;  // the outline
}

void UINameBalloonText::SetName(const std::string& iconName, uint8_t emblemFrame) {
  m_iconName.clear();
  m_iconAnimated = false;
  m_emblemFrame = emblemFrame;
  if (iconName.empty() && emblemFrame == 0) return;
  std::string chosen = iconName;
  if (const size_t at = iconName.find(".bmp"); at != std::string::npos) {
    const std::string gif = iconName.substr(0, at) + ".gif";
    if (CFile::IsExist(gif.c_str())) chosen = gif;
  }
  if (!chosen.empty() && CFile::IsExist(chosen.c_str())) {
    m_iconName = chosen;
    m_iconAnimated = chosen.size() >= 4 && chosen.compare(chosen.size() - 4, 4, ".gif") == 0;
  } else if (emblemFrame == 0) {
    return;
  }
  int extra = 0;
  if (emblemFrame == 0) extra = 25;
  else if (emblemFrame == 1) extra = 29;
  else {
    Invalidate();
    return;
  }
  Resize(m_textBlockWidth + extra, m_h < extra ? extra - 1 : m_h);
  Invalidate();
}

void UINameBalloonText::SetNameEx(const CActorNameCard& card, bool cutAtHash, uint8_t markKind) {
  m_lines.clear();
  std::string name = card.Text(1);
  if (cutAtHash) {
    if (const size_t at = name.find('#'); at != std::string::npos) name.resize(at);
  }
  const bool korea = ClientInfo.ServiceType == 0;
  if (!card.Text(6).empty()) m_lines.push_back(card.Text(6));
  if (ClientInfo.NameDisplayFlags[0]) {
    if (!card.Text(4).empty()) m_lines.push_back(Masked(card.Text(4)));
    m_lines.push_back(name);
  } else {
    std::string line = name;
    if (!card.Text(5).empty()) line = "[" + card.Text(5) + "] " + name;
    if (!card.Text(2).empty()) {
      // "%s『%s』" for the home service.
      line += korea ? "\xA1\xBA" + Masked(card.Text(2)) + "\xA1\xBB" : " (" + Masked(card.Text(2)) + ")";
    }
    m_lines.push_back(line);
    if (!card.Text(3).empty()) {
      const std::string third = Masked(card.Text(3)), fourth = Masked(card.Text(4));
      m_lines.push_back(korea ? third + "\xA1\xBA" + fourth + "\xA1\xBB" : third + " [" + fourth + "]");
    }
  }
  int widest = 0;
  for (const std::string& line : m_lines) {
    widest = std::max(widest, GetTextWidth(line.c_str(), 0, 0, ClientInfo.NameFontHeight, NameWeight()));
  }
  m_textBlockWidth = std::max(32, widest + 8);
  m_markKind = markKind;
  const int lines = static_cast<int>(m_lines.size());
  const int textHeight = (ClientInfo.NameFontHeight + 2) * lines + 6;
  if (markKind != kMarkNone && card.m_value == 0) {
    CBitmapRes* mark = BitmapOf(MarkBitmapName(markKind));
    if (!MarkBitmapName(markKind)) {
      Invalidate();
      return;
    }
    const int markWidth = mark ? mark->GetWidth() : 0, markHeight = mark ? mark->GetHeight() : 0;
    Resize(markWidth + m_textBlockWidth, std::max(markHeight, textHeight));
  } else {
    Resize(m_textBlockWidth, textHeight);
  }
  Invalidate();
}

bool UINameBalloonText::SetNameText(const std::string& text) {
  if (!m_lines.empty() && m_lines[0] == text) return true;
  m_lines.assign(1, text);
  m_textBlockWidth = std::max(32, GetTextWidth(text.c_str(), 0, 0, ClientInfo.NameFontHeight, NameWeight()) + 8);
  Resize(m_textBlockWidth, ClientInfo.NameFontHeight + 8);
  Invalidate();
  return true;
}

int UINameBalloonText::ShownMarkKind() const {
  if (!m_iconName.empty() && CFile::IsExist(m_iconName.c_str())) return kMarkNone;
  return m_markKind;
}

void UINameBalloonText::OnProcess() {
  UIBalloonText::OnProcess();
  if (m_iconAnimated) Invalidate();
}

void UINameBalloonText::OnDraw() {
  ClearDC(kColorKey);
  int x = 4;
  if (m_emblemFrame == 1) {
    if (CBitmapRes* frame = BitmapOf(kEmblemFrame)) {
      DrawBitmap(2, (m_h - frame->GetHeight()) / 2, frame, true);
      x = frame->GetWidth() + 4;
    }
  }
  if (ShownMarkKind() == kMarkNone && !m_iconName.empty()) {
    if (CBitmapRes* icon = BitmapOf(GetUIPath(m_iconName.c_str()))) DrawBitmap(4, (m_h - 24) / 2, icon, true);
    if (m_emblemFrame != 1) x += 28;
  } else if (CBitmapRes* mark = BitmapOf(MarkBitmapName(ShownMarkKind()))) {
    DrawBitmap(0, 0, mark, true);
    x += mark->GetWidth();
  }
  int y = 4;
  for (const std::string& line : m_lines) {
    TextOutOutlined(x, y, line.c_str(), 0, m_textColor, m_shadowColor, 0, ClientInfo.NameFontHeight, NameWeight());
    y += ClientInfo.NameFontHeight + 2;
  }
}

bool UIVerticalNameBalloonText::SetNameText(const std::string& text) {
  if (!m_lines.empty() && m_lines[0] == text) return true;
  m_lines.assign(1, text);
  m_verticalLength = GetVerticalTextHeight(text.c_str(), 0, 0, ClientInfo.NameFontHeight);
  Resize(ClientInfo.NameFontHeight + 8, std::max(32, m_verticalLength + 8));
  Invalidate();
  return true;
}

void UIVerticalNameBalloonText::OnDraw() {
  ClearDC(kColorKey);
  int y = 4;
  if (!m_iconName.empty() && CFile::IsExist(m_iconName.c_str())) {
    if (CBitmapRes* icon = BitmapOf(GetUIPath(m_iconName.c_str()))) DrawBitmap((m_w - 24) / 2, 0, icon, true);
    y = 28;
  }
  // Every line starts at the left margin, one line height (and 2) below the last.
  for (const std::string& line : m_lines) {
    TextOutOutlinedShifted(4, y, line.c_str(), 0, m_textColor, m_shadowColor, 0, ClientInfo.NameFontHeight,
                           NameWeight());
    y += ClientInfo.NameFontHeight + 2;
  }
}

std::string UITransBalloonText::GetLineText(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_lines.size()) return {};
  return m_lines[static_cast<size_t>(index)];
}
