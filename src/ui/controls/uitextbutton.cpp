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
