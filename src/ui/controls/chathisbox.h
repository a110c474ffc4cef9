#pragma once
// The chat history boxes: list boxes whose rows are coloured chat lines, 14 pixels high, at most
// 240 of them, with item-link and navigation-link buttons over the rows that carry links and the
// unwrapped lines kept so that the whole history can be wrapped again. UIChatHisBox (transparent,
// shadowed text, clicks pass through) is the chat window's; UIChatHisBox2 draws on its own colour;
// UIChatHisBox3 follows new lines only while its auto-scroll flag is set; UIMemberListBox is the
// chat room's member list. A box that is scrolled to its bottom stays there as lines arrive; one
// that the reader scrolled up keeps its view.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/controls/listbox.h"

class UITextButton;
struct LinkLabelOptions;

class UIChatHisBox : public UIListBox {
 public:
  // The rows are drawn from the right for a right-to-left language.
  static bool s_rightToLeft;

  static constexpr int kRowHeight = 14;
  static constexpr int32_t kLineLimit = 240;

  UIChatHisBox();

  bool IsClickThrough() override { return true; }
  // As the list box's, always transparent.
  void Init(int x, int y, int width, int height, int transparent) override;
  // The rows go with their colours and extra texts.
  void ResetContent() override;
  // The list box's, then the view goes to the bottom while there is something to scroll, and the
  // vertical bar stands at the right edge.
  void Resize(int width, int height) override;
  void SetShow(int visible) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  // Message 6 (330, the row's extra text) to the parent for a row with a non-empty extra text.
  void OnLButtonDblClk(int x, int y) override;
  void OnLButtonUp(int, int) override {}

  static constexpr int kMsgExtraText = 330;
  static constexpr int kWrapMargin = 16;
  static constexpr size_t kKeepTagsLines = 23;

  // A line: rows of its pieces, the oldest half of the rows dropped first when 240 are held.
  virtual void AddChatLine(const char* text, uint32_t colour, const char* extra);
  // Keeps the line for Rewrap (the 240 newest lines).
  void AppendLine(const char* text, uint32_t colour, const char* extra);
  // A line with link markup as one chat line; any other wrapped, each piece a chat line.
  void AddLineEx(const char* text, uint32_t colour, const char* extra);
  void AddItemLinkLine(const std::string& text, uint32_t colour);
  void AddNaviLinkLine(const std::string& text, uint32_t colour);
  // Makes the buttons of one wrapped piece in its row and gives the row's text.
  using LinkRowMaker = std::function<std::string(const std::string& piece, const LinkLabelOptions& options,
                                                 std::vector<UITextButton*>& buttons)>;
  // The rows of a link line's wrapped pieces, the rows after the first in the line's colour; their
  // buttons wait out of sight until the rows are drawn. The buttons, one group.
  std::vector<UITextButton*> AddLinkRows(const std::vector<std::string>& pieces, uint32_t colour,
                                         const LinkRowMaker& makeRow);
  // Pieces that fit the box: the width less 16 pixels, font 0 at height 12.
  void WrapText(const std::string& text, std::vector<std::string>& lines);
  // Moves a tag (from "<" to ">") or a link (from its opening to its closing tag) that the wrap cut
  // whole to the next piece, re-wrapping as it goes, over at most 23 pieces. Lines given as the
  // wrap made them (asWrapped) are wrapped again only once a move changed them.
  void KeepTagsWhole(std::vector<std::string>& lines, bool asWrapped = false);
  void Rewrap();
  void ResizeKeepBottom(int width, int height, bool rewrap);
  // Every row of the row index or past it holds no button any more (the buttons are deleted).
  void DeleteLinkButtons();

  int32_t m_lastWidth = 0;

  // The link buttons, one entry per line that has links (children of the box).
  std::vector<std::vector<UITextButton*>> m_itemLinkButtons;
  std::vector<std::vector<UITextButton*>> m_naviLinkButtons;
  std::vector<uint32_t> m_rowColors;
  int32_t m_lineLimit = kLineLimit;
  std::vector<std::string> m_rowExtras;
  // The storage of dropped rows (at most the line limit of them), which the next plain lines take.
  std::vector<std::string> m_spareRows;
  // The lines as they were added: texts, colours, extra texts (the oldest leaves at every line
  // once 240 are held, so they are kept where the front goes cheaply).
  std::deque<std::string> m_sourceLines;
  std::deque<uint32_t> m_sourceColors;
  std::deque<std::string> m_sourceExtras;
};

class UIChatHisBox2 : public UIChatHisBox {
 public:
  bool IsClickThrough() override { return false; }
  // As the list box's, never transparent.
  void Init(int x, int y, int width, int height, int transparent) override;
  void OnDraw() override;
  // Passed to the parent at the same place in its coordinates.
  void OnRButtonUp(int x, int y) override;

  int32_t m_red = 255;
  int32_t m_green = 255;
  int32_t m_blue = 255;
};

class UIChatHisBox3 : public UIChatHisBox2 {
 public:
  uint8_t m_autoScroll = 1;
  int32_t m_fontHeight = 12;
};

class UIMemberListBox : public UIChatHisBox2 {
 public:
  static constexpr uint32_t kSelectedRowColor = 0xC8C832;

  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  // Message 49 to the parent.
  void OnRButtonUp(int x, int y) override;
  // A row wider than the box shows its whole text in a balloon.
  void OnMouseHover(int x, int y) override;
};
