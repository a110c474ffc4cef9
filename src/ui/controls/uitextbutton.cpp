#include "ui/controls/uitextbutton.h"

void UITextButton::SetText(const char* text, uint32_t colour, int32_t fontKind, int32_t fontHeight, uint8_t outline,
                           uint8_t underline) {
  const std::string value = text ? text : "";
  m_caption = value;
  m_text = value;
  m_curColour = m_normalColour = m_hoverColour = colour;
  m_fontKind = fontKind;
  m_fontHeight = fontHeight;
  m_outline = outline;
  m_underline = underline;
  const int width = fontHeight * static_cast<int>(value.size()) / 2 + outline * 4 + 12;
  const int height = fontHeight + 2;
  Resize(width, height);
  OnCreate(width, height);
  OnAfterCreate(width, height);
}

void UITextButton::FitToText(int maxWidth, int height) {
  if (m_caption.empty()) return;
  m_text = m_caption;
  const int width = GetTextWidth(m_caption.c_str(), 0, m_fontKind, m_fontHeight, m_outline) + 2;
  Resize(width, m_fontHeight + 2);
  if (maxWidth < width) {
    m_text = FitPlainTextToWidth(m_caption, maxWidth);
    Resize(maxWidth, height);
  }
}

void UITextButton::SetLinkParams(const std::string& text) {
  if (text.empty()) return;
  size_t from = 0;
  for (;;) {
    const size_t comma = text.find(',', from);
    if (comma == std::string::npos) {
      m_linkParams.push_back(text.substr(from));
      return;
    }
    m_linkParams.push_back(text.substr(from, comma - from));
    from = comma + 1;
  }
}

std::string UITextButton::GetLinkParam(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_linkParams.size()) return {};
  return m_linkParams[static_cast<size_t>(index)];
}

void UITextButton::SetColors(uint32_t colour, uint32_t hoverColour) {
  m_curColour = m_normalColour = colour;
  m_hoverColour = hoverColour;
  Invalidate();
}
