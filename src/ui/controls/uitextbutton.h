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
  // Nothing for an empty caption; else the shown text becomes the caption and the button is sized to
  // (its width + 2, font height + 2). When that is wider than maxWidth, the shown text becomes the
  // caption cut to maxWidth with "..." and the button is sized to (maxWidth, height).
  void FitToText(int maxWidth, int height);
  // The link's parameters: the text split at every ',' (an empty text adds nothing; the piece after
  // the last ',' is kept, empty or not).
  void SetLinkParams(const std::string& text);
  // A copy of parameter index; empty when there is no such parameter.
  std::string GetLinkParam(int index) const;
  void SetColors(uint32_t colour, uint32_t hoverColour);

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
  // Where a link button lies over the text it stands for: its row (or line) and its x there.
  int32_t m_row = 0;
  int32_t m_xOffset = 0;
};

class UINaviLinkButton : public UITextButton {
 public:
  std::string m_naviLink;
};

class UIItemTagButton : public UITextButton {
 public:
  CItemRecord m_itemLink;
  std::string m_itemName;
  // The character whose name the caption waits for (card 3 x 65536 + card 2), 0 for none.
  uint32_t m_creatorId = 0;
};

class UIItemMoveInfo : public UITextButton {
 public:
  int32_t m_itemValue = 0;
  CItemRecord m_item;
};
