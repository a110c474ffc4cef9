#pragma once
// Buttons that are a line of text, and the buttons built on them: links in texts (message 98 on a
// left release inside while captured, 99 on a right press and on a right release inside), item tags
// inside item-tag edits (98 already on the press, with the item), navigation links inside edits (a
// press starts the navigation) and the item-move information of item lists (window 276 while the
// pointer rests on it).
#include <cstdint>
#include <string>
#include <vector>

#include "data/itemrecord.h"
#include "ui/controls/uibutton.h"

class UITextButton : public UIButton {
 public:
  static constexpr uint32_t kWhite = 0xFFFFFF;

  // Caption and shown text, one colour for the three colours, the font and the two flags; sizes
  // the button to (font height x text bytes / 2 + outline x 4 + 12, font height + 2) and creates it
  // at that size.
  void SetText(const char* text, uint32_t colour, int32_t fontKind, int32_t fontHeight, uint8_t outline,
               uint8_t underline);
  // Nothing for an empty caption. The button takes the caption's width + 2 by the font height + 2;
  // when maxWidth is below that, the button is (maxWidth, height) and the caption is cut to maxWidth
  // with "..." (a caption that fits stays whole).
  void FitToText(int maxWidth, int height);
  // Create at the size and with the text that FitToText gives a non-empty caption, the surface made
  // once.
  void CreateFittedToText(int maxWidth, int height);
  // The whole caption, the button at its width + 2 by the font height + 2.
  void FitToTextInPlace();
  // Keeps the button centred in a w x h box at its position.
  void CenterIn(int w, int h);

  void OnDraw() override;
  void OnMouseMove(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnRButtonUp(int x, int y) override;
  // The parent hears the rest first (at its coordinates), then the tooltip shows.
  void OnMouseHover(int x, int y) override;
  void OnMouseWheel(int delta) override;
  // The link's parameters: the text split at every ',' (an empty text adds nothing; the piece after
  // the last ',' is kept, empty or not).
  void SetLinkParams(const std::string& text);
  // A copy of parameter index; empty when there is no such parameter.
  std::string GetLinkParam(int index) const;
  void SetColors(uint32_t colour, uint32_t hoverColour);

  uint32_t m_curColour = 0;
  uint32_t m_normalColour = 0;
  uint32_t m_hoverColour = 0;
  uint32_t m_outlineColour = kWhite;
  uint8_t m_outline = 0;
  uint8_t m_underline = 0;
  int32_t m_fontHeight = 12;
  int32_t m_fontKind = 0;
  int32_t m_textUserValue = 0;            // the second value of its messages
  std::string m_text;                     // the text shown: the caption or its cut form
  std::vector<std::string> m_linkParams;  // the parameters of the link the button stands for
  // Where a link button lies over the text it stands for: its row (or line) and its x there.
  int32_t m_row = 0;
  int32_t m_xOffset = 0;

 protected:
  // The top of the text.
  virtual int TextTop() const { return 1; }
  // Message 98 or 99 to the parent with the id and the user value.
  void Report(int message);
  // The release handling of both buttons: state by position, the message when inside.
  void Release(int x, int y, int message);
};

// A navigation link inside an edit: "<NAVIL>" + map name + two base-62 coordinates + "</NAVIL>".
class UINaviLinkButton : public UITextButton {
 public:
  // Starts navigation to the link's cell; takes no capture and sends nothing.
  void OnLButtonDown(int x, int y) override;
  // The map name and cell of a link text; false without "</NAVIL>", four coordinate characters or
  // a name.
  static bool ParseLink(const std::string& link, std::string& mapName, int32_t& x, int32_t& y);

  std::string m_naviLink;
};

// The tag of one item inside an item-tag edit.
class UIItemTagButton : public UITextButton {
 public:
  // Without Shift: state by position and, inside, message 98 with the item; takes no capture.
  // With Shift the item goes as a new tag into the focused edit (InsertItemLinkIntoFocus) and
  // nothing is sent.
  void OnLButtonDown(int x, int y) override;
  // The tooltip only when the caption is cut (an uncut caption is "<" + tooltip + ">").
  void OnMouseHover(int x, int y) override;

  CItemRecord m_itemLink;
  std::string m_itemName;
  // The character whose name the caption waits for (card 3 x 65536 + card 2), 0 for none.
  uint32_t m_creatorId = 0;
  int32_t m_textTop = 1;

 protected:
  int TextTop() const override { return m_textTop; }
};

// A text that shows window 276 with its value while the pointer rests on it.
class UIItemMoveInfo : public UITextButton {
 public:
  void OnMouseHover(int x, int y) override;
  void OnMouseLeave() override;

  int32_t m_itemValue = 0;
  CItemRecord m_item;
};
