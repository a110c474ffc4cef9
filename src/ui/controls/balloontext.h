#pragma once
// Text balloons floating over the scene: chat text above a character, the modes' one-line notice
// and tooltips (translucent, with a back panel the window manager draws), achievement notices, and
// the name balloon with its guild emblem or monster mark. Balloons are never hit by the pointer.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/uiwindow.h"

struct CActorNameCard;

class UIBalloonText : public UIWindow {
 public:
  // The font kind of a font selector: 1 to 9 give 21, 20, 22 to 28; any other selector 0.
  static int FontKindOfSelector(int selector);

  bool IsPickable() override { return false; }
  void OnProcess() override { ++m_age; }
  void OnDraw() override;

  void AddLine(const std::string& text);
  // Sizes the balloon to its widest line + 12 by 4 + (line height + 4) per line.
  void Layout();
  void SetFontHeight(int height);
  // Replaces line index (-1 the last) when that line is not empty; no new layout.
  void SetLine(const std::string& text, int index);
  const std::vector<std::string>& Lines() const { return m_lines; }
  // The lines joined, as one text.
  std::string Text() const;

  int32_t m_fontHeight = 12;
  uint32_t m_textColor = 0xFFFFFF;  // 0x00BBGGRR
  uint32_t m_shadowColor = 0;
  uint16_t m_fontSelector = 0;
  int32_t m_colorCoded = 0;  // lines carry colour codes and item-number links
  uint32_t m_age = 0;        // process steps since creation; owners read it

 protected:
  int LineHeight(const std::string& line);
  std::vector<std::string> m_lines;
};

class UITransBalloonText : public UIBalloonText {
 public:
  static constexpr uint32_t kPanelColor = 0x66000000;
  void OnCreate(int width, int height) override;
  void Move(int x, int y) override;
  void Resize(int width, int height) override;
  bool GetBackPanel(UIBackPanel& panel) override;
  void OnDraw() override;

  void AddColoredLine(const std::string& text, uint32_t color);
  void SetLines(const std::string& text, uint32_t color);
  // Word-wraps a non-empty text into lines of at most lineBytes bytes in place of the lines; false,
  // changing nothing, for an empty text.
  bool SetText(const std::string& text, int lineBytes);
  void SetBackColor(uint32_t argb) { m_backPanel.color = argb; }
  const std::vector<uint32_t>& LineColors() const { return m_lineColors; }
  // A copy of line index (0 the first); empty for an index that is not a line.
  std::string GetLineText(int index) const;

  uint32_t m_outlineColor = 0x5C5C5C;
  uint8_t m_style = 0;  // the flag byte of the mode's notice, kept for its owner

 protected:
  UIBackPanel m_backPanel;
  std::vector<uint32_t> m_lineColors;  // 0 or missing: the text colour
};

class UIAchBalloonText : public UITransBalloonText {
 public:
  void OnDraw() override;
  // Replaces the lines by the wrapped text; the owner sizes the balloon.
  void SetText(const std::string& text, int lineBytes);
  int32_t m_fontKind = 0;
};

class UIColorTransBalloonText : public UITransBalloonText {
 public:
  void OnDraw() override;
};

class UINameBalloonText : public UIBalloonText {
 public:
  static constexpr uint8_t kMarkNone = 0;
  static constexpr uint8_t kMarkBoss = 1;
  static constexpr uint8_t kMarkMvp = 2;
  static const char* MarkBitmapName(int markKind);

  UINameBalloonText();
  void OnProcess() override;
  void OnDraw() override;

  virtual void SetName(const std::string& iconName, uint8_t emblemFrame);
  virtual void SetNameEx(const CActorNameCard& card, bool cutAtHash, uint8_t markKind);
  virtual bool SetNameText(const std::string& text);
  // The mark drawn: none when an icon is shown (an emblem wins over a monster mark).
  int ShownMarkKind() const;
  const std::string& IconName() const { return m_iconName; }

  int32_t m_textBlockWidth = 0;
  uint8_t m_markKind = 0;
  uint8_t m_emblemFrame = 0;

 protected:
  std::string m_iconName;
  bool m_iconAnimated = false;
};

class UIVerticalNameBalloonText : public UINameBalloonText {
 public:
  void OnDraw() override;
  bool SetNameText(const std::string& text) override;
  int32_t m_verticalLength = 0;
};
