#pragma once
// The read-only text viewer of dialogs, help texts, quest descriptions and the tip box: a list box
// whose rows are colour-coded text lines. Link spans in its texts ("<URL>", "<ITEM>", "<NAVI>",
// "<TIPBOX>", "<QUEST>") become small text buttons laid over their labels: each builder strips the
// markup that is not its own from the text, finds its spans, asks the position rule for the row and
// x of each span's start, and keeps the buttons in the viewer's list. Message 29 adds a text as rows
// (with its buttons), scrolling places the buttons over their rows and hides those out of view,
// message 98 from a button follows its link, and the rows are drawn with the colour that the rows
// above left behind.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/controls/listbox.h"

class UITextButton;

class UITextViewer : public UIListBox {
 public:
  static constexpr int kRowHeight = 18;
  static constexpr int kFontHeight = 12;
  // Link button ids by span kind.
  static constexpr int32_t kUrlButtonId = 420;
  static constexpr int32_t kNaviButtonId = 421;
  static constexpr int32_t kItemButtonId = 447;
  static constexpr int32_t kTipboxButtonId = 500;
  static constexpr int32_t kQuestButtonId = 522;
  static constexpr uint32_t kUrlColor = 0xE6A300;
  static constexpr uint32_t kUrlHoverColor = 0xEFB700;
  static constexpr uint32_t kLinkColor = 0xF4934A;
  static constexpr uint32_t kLinkHoverColor = 0xFF7864;
  // New buttons wait out of sight until the viewer places them.
  static constexpr int kHiddenY = -100;
  // A tip label in a wrapping viewer is cut into rows of this many bytes.
  static constexpr int kTipboxRowBytes = 32;
  // Message 29 with this limit adds rows of kOutlinedRowBytes drawn black with a white outline.
  static constexpr int kOutlinedLimit = 138;
  static constexpr int kOutlinedRowBytes = 38;
  // A limit of 0 (or below) adds rows of this many bytes.
  static constexpr int kDefaultRowBytes = 35;
  // Buttons stand this far below the top of their row.
  static constexpr int kButtonTop = 3;
  // Rows are drawn from here.
  static constexpr int kTextLeft = 3;
  static constexpr int kTextTop = 4;
  // A navigation link whose flag field holds this names a target to look up by name.
  static constexpr int32_t kNaviLookupFlag = -222;
  static constexpr const char* kNaviLookupPrefix = "$$DB ";
  // The route of a navigation link with fewer than four fields.
  static constexpr int32_t kNaviDefaultKind = 2;
  static constexpr int32_t kNaviDefaultOptions = 5;
  static constexpr int32_t kNaviDefaultValue = 1002;

  UITextViewer();
  ~UITextViewer() override;

  // A viewer takes no presses: it never sends message 6.
  void OnLButtonDown(int, int) override {}
  void OnLButtonDblClk(int, int) override {}
  void OnLButtonUp(int, int) override {}
  void OnDraw() override;
  // 7 to 12 scroll and place the buttons; 18 and 19 scroll a row; 29 adds a text (a1 text, a2 the
  // row limit in bytes, a3 the flag, a4 wrap by pixels); 98 follows the link of the sending button.
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  void AddString(const char* text) override;
  // The rows go, and every link button with them.
  void ResetContent() override;

  // The address buttons of the line added last.
  void AddUrlButtons(const std::string& text);
  // The builders of the item, navigation, tip-box and quest buttons of a text that was wrapped into
  // the viewer's last `lines` rows; the item and quest builders answer whether they added any.
  bool AddLinkedLine(const std::string& text, int lines);
  void AddNaviLinkedLine(const std::string& text, int lines);
  void AddTipboxLinkedLine(const std::string& text, int lines);
  bool AddQuestLinkedLine(const std::string& text, int lines);

  // Backslash + 'n' becomes a line feed, backslash + 'r' a carriage return.
  static std::string UnescapeLineBreaks(const std::string& text);
  // The position rule: the row of the viewer's last `lines` rows that holds the span start (counted
  // without colour codes) and the x of the start in it + 2; false and (0, 0) past the rows.
  bool LocateTextOffset(int start, int lines, int& row, int& x);

  const std::vector<UITextButton*>& GetLinkButtons() const { return m_linkButtons; }

  // Message 29: the caller's text is only read (a null text adds nothing).
  void AppendText(const char* text, int limit, int flag, int pixelWrap);
  // Every link button over its row when the row is in view (shown), else hidden; x follows the
  // change of the horizontal offset from oldHorzOffset.
  void PlaceLinkButtons(int oldHorzOffset);
  // Message 98 from one of the viewer's own buttons.
  void FollowLink(const UITextButton& button, int32_t id);
  // The three option bits of a navigation flag written as decimal digits: hundreds 1 -> bit 0, tens
  // 1 -> bit 1, units 1 or more -> bit 2.
  static int32_t NaviOptionBits(int32_t flag);
  // The leading decimal number of a field (sign allowed, 0 for none), held to the int32 range.
  static int32_t FieldNumber(const std::string& field);

  uint32_t m_backColor = 0;
  uint8_t m_outlined = 0;
  // Rows drawn colour-coded with an outline in the background colour, at the outline weight.
  uint8_t m_outlineMode = 0;
  uint8_t m_fontWeight = 0;
  // Tip labels are cut into rows (the tip box's own viewers set it).
  uint8_t m_wrapTips = 0;

 protected:
  // The background: the colour key (and the parent repainted) when transparent, else the colour.
  void FillBackground();
  // One link button over a span's label: row and x from the position rule, out of sight until
  // placed, a child of the viewer and in its list.
  UITextButton* AddLinkButton(const std::string& label, const std::string& params, int32_t id, int start, int lines);
  // The buttons of the spans of one kind in an already stripped text; whether there were any.
  bool AddSpanButtons(const std::string& stripped, const char* openTag, const char* closeTag, int32_t id, int lines);

  // The rows of a text by the viewer's wrap rule.
  void WrapText(const std::string& text, int limit, int flag, int pixelWrap, std::vector<std::string>& pieces);

  std::vector<UITextButton*> m_linkButtons;  // children
};
