#pragma once
// The multi-line text field (mail bodies, notes, posts, read-only message views). It keeps all of
// the one-line field and wraps its text into lines by pixels at every draw, scrolls by lines with
// its own bar, moves the caret between lines with Up and Down (remembering the caret's x, and
// undoing a move exactly), treats CR LF as one line break, and shows the item links of a text set
// into it as labels with item buttons over them. The inherited text-top field holds the caret's
// line. Offsets count from the start of the shown text (the font prefix, then the text).
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls/editvariants.h"

class UIScrollBar;
class UITextButton;

class UIEditCtrl3 : public UIEditCtrl2 {
 public:
  static constexpr int kLineHeight = 14;
  static constexpr int kBarOffset = 10;  // the bar stands this far left of the right edge
  static constexpr int kWheelLines = 3;
  static constexpr uint32_t kItemButtonColor = 0x82F2E1;

  UIEditCtrl3() = default;
  ~UIEditCtrl3() override;

  void Resize(int width, int height) override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnMouseWheel(int delta) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void SetText(const char* text) override;
  void DrawText() override;
  void TrimToMaxLength() override;
  // The operation this field adds: the bar's range from the lines, shown only while some are hidden.
  virtual void UpdateScrollRange();

  // The caret keys, applied to the shared input here before their character arrives.
  void OnKeyDown(WPARAM virtualKey, LPARAM keyData);
  // The send texts of all lines joined (navigation-link labels replaced by their links); the list is
  // emptied.
  std::string TakeSendText();
  void SetItemButtonColor(uint32_t colour);
  void ClearLines();
  // Shows a text's item links as labels with item buttons over them.
  void ConvertItemLinks(const std::string& text);
  // The navigation-link buttons of one line: placed while the line is in view, their labels replaced
  // by their links in the line's send text.
  void LayoutLineLinkButtons(const std::string& line, int y, int lineIndex, int firstVisible, int endVisible,
                             size_t lineStart);

  int GetFirstVisibleLine() const { return m_firstVisibleLine; }
  int GetVisibleLineCount() const { return m_lineHeight > 0 ? m_h / m_lineHeight : 0; }
  int GetLineHeight() const { return m_lineHeight; }
  int GetLineCount() const { return m_lineCount; }
  int GetCaretLine() const { return m_textTop; }
  bool IsScrollBarShown() const { return m_scrollBarShown != 0; }
  UIScrollBar* GetScrollBar() const { return m_scrollBar; }
  const std::vector<std::string>& GetLines() const { return m_lines; }
  const std::vector<bool>& GetHardBreaks() const { return m_hardBreaks; }
  const std::vector<std::string>& GetLineSendTexts() const { return m_lineSendTexts; }
  const std::list<std::vector<UITextButton*>>& GetItemButtons() const { return m_itemButtons; }

  uint8_t m_enterSends = 0;  // Enter goes to the parent; Shift + Enter breaks the line

 protected:
  // A field of another look replaces the bar in its OnCreate and keeps it this far left of the
  // right edge.
  UIScrollBar* m_scrollBar = nullptr;  // a child
  int32_t m_barOffset = kBarOffset;
  // For a field of its own range rule: whether the lines make room for the bar.
  void SetScrollBarShown(bool shown) { m_scrollBarShown = shown ? 1 : 0; }

 private:
  // What a draw writes into the surface, in order: selection fills and texts.
  struct PaintOp {
    enum Kind { kFill, kText };
    Kind kind = kText;
    int x = 0;
    int y = 0;
    int width = 0;
    uint32_t colour = 0;
    std::string text;
    bool operator==(const PaintOp&) const = default;
  };
  void AddPaint(PaintOp::Kind kind, int x, int y, int width, uint32_t colour, std::string text = {});
  // What one draw of the text works from: where the text starts, the lines' byte starts, the lines in
  // view and the selection.
  struct TextLayout {
    int x = 0;
    uint32_t colour = 0;
    bool focused = false;
    int prefixLength = 0;
    int lineTotal = 0;
    std::vector<size_t> starts;
    int visible = 0;
    int first = 0;
    int end = 0;
    int anchor = 0;
    int caret = 0;
  };
  void HideLinkButtonsOutOfView(const TextLayout& t);
  void PaintSelection(const TextLayout& t, int line, int y);
  void PlaceItemButtons(const TextLayout& t);
  int FindCaretLine(const TextLayout& t) const;
  void PlaceCaret(const TextLayout& t, int caretLine, bool evenPhase);
  void FollowCaret(int displayLine, int caretLine, int nextLineShift, int visible);
  void NoteNeighbourLines(int lineTotal);

  // Writes this draw's operations, over a fresh background when the field clears its own; nothing
  // when they and the background are those the surface already shows.
  void Paint();

  int WrapWidth() const;
  // Wraps the shown text into the lines and hard breaks, labels kept whole.
  void WrapShownText(const std::string& shown, int width);
  // Scrolls by lines; the lines actually scrolled.
  int ScrollLines(int amount);
  void MoveUp();
  void MoveDown();
  // Where a caret at pixel x lands in a line: the nearer character boundary.
  int TargetColumn(const std::string& line) const;
  size_t LineStart(size_t line) const;
  // The font prefix's length while it is shown (with the focus).
  int PrefixLength();

  std::list<std::vector<UITextButton*>> m_itemButtons;  // children
  std::vector<std::string> m_lineSendTexts;
  int32_t m_scrollBarShown = 0;
  int32_t m_lineHeight = kLineHeight;
  int32_t m_lineCount = 0;
  int32_t m_caretLineLength = 0;
  int32_t m_caretColumn = 0;
  int32_t m_bytesAfterCaret = 0;
  int32_t m_caretX = 0;
  int32_t m_verticalDistance = 0;
  int32_t m_caretAfterVerticalMove = 0;
  int32_t m_firstVisibleLine = 0;
  uint8_t m_userScrolled = 0;
  uint8_t m_movedUp = 0;
  uint8_t m_movedDown = 0;
  std::optional<std::string> m_previousLine;
  std::optional<std::string> m_nextLine;
  std::vector<std::string> m_lines;
  std::vector<bool> m_hardBreaks;
  uint8_t m_caretAtLineEnd = 0;

  std::vector<PaintOp> m_paintOps;
  std::vector<PaintOp> m_paintedOps;  // what the surface shows
  const void* m_paintedSurface = nullptr;
  uint32_t m_paintedBackground = 0;
  bool m_paintsBackground = false;
};
