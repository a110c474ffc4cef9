#pragma once
// Buttons that are a line of text, and the buttons built on them: navigation and item links in
// chat lines, and the item-move information of item lists. Their mouse handling and drawing come
// with the windows that show them.
#include <cstdint>
#include <string>
#include <vector>

#include "data/itemrecord.h"
#include "ui/controls/uibutton.h"

class UITextButton : public UIButton {
 public:
  // Caption and shown text, one colour for the three colours, the font and the two flags; sizes
  // the button to (font height x text bytes / 2 + outline x 4 + 12, font height + 2) and creates it
  // at that size.
  void SetText(const char* text, uint32_t colour, int32_t fontKind, int32_t fontHeight, uint8_t outline,
               uint8_t underline);

  uint32_t m_curColour = 0;
  uint32_t m_normalColour = 0;
  uint32_t m_hoverColour = 0;
  uint32_t m_outlineColour = 0xFFFFFF;
  uint8_t m_outline = 0;
  uint8_t m_underline = 0;
  int32_t m_fontHeight = 12;
  int32_t m_fontKind = 0;
  int32_t m_textUserValue = 0;
  std::string m_text;
  std::vector<std::string> m_linkParams;  // the parameters of the link the button stands for
};

class UINaviLinkButton : public UITextButton {
 public:
  std::string m_naviLink;
};

class UIItemTagButton : public UITextButton {
 public:
  CItemRecord m_itemLink;
};

class UIItemMoveInfo : public UITextButton {
 public:
  int32_t m_itemValue = 0;
  CItemRecord m_item;
};
