#pragma once
// The chat history boxes: list boxes whose rows are coloured chat lines, 14 pixels high, at most
// 240 of them, with item-link and navigation-link buttons over the rows that carry links and the
// unwrapped lines kept so that the whole history can be wrapped again. UIChatHisBox (transparent,
// shadowed text, clicks pass through) is the chat window's; UIChatHisBox2 draws on its own colour;
// UIChatHisBox3 follows new lines only while its auto-scroll flag is set; UIMemberListBox is the
// chat room's member list. Adding lines, drawing and the mouse are the chat windows' side.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/controls/listbox.h"

class UITextButton;

class UIChatHisBox : public UIListBox {
 public:
  static constexpr int kRowHeight = 14;
  static constexpr int32_t kLineLimit = 240;

  UIChatHisBox();

  bool IsClickThrough() override { return true; }
  // As the list box's, always transparent.
  void Init(int x, int y, int width, int height, int transparent) override;
  // The rows go with their colours and extra texts.
  void ResetContent() override;

  // The link buttons, one entry per line that has links (children of the box).
  std::vector<std::vector<UITextButton*>> m_itemLinkButtons;
  std::vector<std::vector<UITextButton*>> m_naviLinkButtons;
  std::vector<uint32_t> m_rowColors;
  int32_t m_lineLimit = kLineLimit;
  std::vector<std::string> m_rowExtras;
  // The lines as they were added: texts, colours, extra texts.
  std::vector<std::string> m_sourceLines;
  std::vector<uint32_t> m_sourceColors;
  std::vector<std::string> m_sourceExtras;
};

class UIChatHisBox2 : public UIChatHisBox {
 public:
  bool IsClickThrough() override { return false; }
  // As the list box's, never transparent.
  void Init(int x, int y, int width, int height, int transparent) override;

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
};
