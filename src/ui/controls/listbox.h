#pragma once
// The scrolling lists of text rows inside windows: a child window with a vertical and a horizontal
// scroll bar, its rows, a selection and a scroll position; it tells its parent about a choice with
// window message 6 on a double click. UIListBox keeps its rows as texts; UIListBoxEx and UIListBoxID
// keep them as records by row index (text and colour; id and text). The three share their fields,
// geometry, scrolling (messages 7 to 12, answered with the amount really moved), selection (18, 19,
// 40), wheel (3 rows a notch) and press through UIListBoxBase. Rows are drawn with colour codes, a
// code in one row colouring the rows after it.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/uiwindow.h"

class UIScrollBar;

class UIListBoxBase : public UIWindow {
 public:
  static constexpr int kRowHeight = 16;
  static constexpr int kFontHeight = 12;
  static constexpr uint32_t kSelectionColor = 0xFBDFCA;

  UIListBoxBase() = default;

  static constexpr int kWheelRows = 3;
  static constexpr int kHorizontalStep = 15;
  static constexpr int kBarThickness = 13;

  // Creates the two scroll bars.
  void OnCreate(int width, int height) override;
  // Resizes the box and its bars and updates the range; the view goes back to the first row
  // unless ResetsTopOnResize says otherwise (the bar keeps its old position until the next scroll).
  void Resize(int width, int height) override;
  // Selects the row under the point (-1 outside the rows); no message.
  void OnLButtonDown(int x, int y) override;
  // Message 6 (id, SelectionValue) to the parent while a row is selected.
  void OnLButtonDblClk(int x, int y) override;
  // Three rows a notch (toward the user scrolls down), while there is something to scroll.
  void OnMouseWheel(int delta) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // Stores the transparent flag, sizes and places the box and creates its bars.
  virtual void Init(int x, int y, int width, int height, int transparent);
  virtual void ResetContent() = 0;
  // The vertical bar's range, page and total from the rows; whether vertical scrolling is possible.
  virtual void UpdateScrollBar();
  // The same over that many rows.
  void FitScrollBar(int count);

  // The row under a point in the box's coordinates, or -1.
  int HitTestRow(int x, int y);
  virtual int GetRowCount() const = 0;
  int GetVisibleRows() const { return m_rowHeight > 0 ? m_h / m_rowHeight : 0; }

  UIScrollBar* GetVertScrollBar() const { return m_vertBar; }
  UIScrollBar* GetHorzScrollBar() const { return m_horzBar; }
  int GetCurSel() const { return m_curSel; }
  void SetCurSel(int row) { m_curSel = row; }
  int GetFirstVisibleRow() const { return m_vertScrollPos; }

  uint32_t m_backRed = 255;
  uint32_t m_backGreen = 255;
  uint32_t m_backBlue = 255;

 protected:
  // Called by AddString: the widest row and the bar.
  void NoteRowAdded(const std::string& text);
  void ResetFields();
  virtual bool IsEnabledForHitTest() const { return true; }
  virtual bool ResetsTopOnResize() const { return true; }
  // What a double click reports as a2 for the selected row; false when it names no row.
  virtual bool SelectionValue(intptr_t& value) const;
  // Whether message 98 shows a linked item (the text-row family).
  virtual bool ShowsLinkedItems() const { return false; }
  // The rows a scroll has to repaint beyond the box: the parent of a transparent box, and for the
  // record lists their top-level window.
  virtual void InvalidateAfterScroll();

  // The scroll messages; each answers the amount really moved.
  int ScrollRows(int message, int amount);
  int ScrollPixels(int message, int amount);
  // Sets the scroll position (and the bar's, with one) and repaints; answers how far it moved.
  int ScrollTo(int& position, UIScrollBar* bar, int to);
  void MoveSelection(int message, int row);
  // The row background and the colour-coded text of one drawn row at a slot; the colour carries on.
  void DrawRow(int slot, int row, const std::string& text, uint32_t& colour, bool centred, bool filled,
               uint32_t fillColour);
  // The background every list clears to first.
  void ClearBackground();
  // The colour key (and the parent repainted) when transparent, else the colour.
  void ClearTo(uint32_t colour);
  // The rows drawn now: from the top row up to (not including) this one.
  int LastDrawnRow() const;

 public:
  int32_t m_curSel = 0;
  int32_t m_vertScrollPos = 0;
  int32_t m_horzScrollPos = 0;
  int32_t m_maxRowWidth = 0;
  int32_t m_vertScrollEnabled = 0;
  int32_t m_extraRows = 0;
  UIScrollBar* m_vertBar = nullptr;  // children
  UIScrollBar* m_horzBar = nullptr;
  uint8_t m_transparent = 0;
  int32_t m_rowHeight = kRowHeight;
  uint8_t m_plainRows = 0;
  uint32_t m_selectionColor = kSelectionColor;
};

class UIListBox : public UIListBoxBase {
 public:
  void OnDraw() override;
  virtual void AddString(const char* text);
  // Clears, updates the bar and repaints.
  void ResetContent() override;
  int GetRowCount() const override { return static_cast<int>(m_rows.size()); }
  const std::vector<std::string>& GetRows() const { return m_rows; }

  // The sum of the byte lengths of all row texts.
  int GetAllRowsLength() const;
  // The rows joined without separators into buffer, length bytes of them (0: all); no terminator.
  // False for a null buffer.
  bool GetAllRowsText(char* buffer, int length) const;
  // Writes every row as stored, each followed by a carriage return and a line feed, to the file at
  // the path (a data name); 1 on success, 0 when it cannot be written.
  int WriteLinesToFile(const char* path) const;

  uint8_t m_enabled = 1;
  uint32_t m_textColor = 0;
  uint8_t m_centerRows = 0;

 protected:
  bool IsEnabledForHitTest() const override { return m_enabled != 0; }
  bool ShowsLinkedItems() const override { return true; }
  // AddString's own step for a row the caller already holds as a string, taken without a copy.
  void AddRow(std::string text);
  std::vector<std::string> m_rows;
};

// Rows drawn in their own colours.
class UIListBoxEx : public UIListBoxBase {
 public:
  struct Row {
    std::string text;
    uint32_t color = 0;  // 0x00BBGGRR
  };
  virtual void AddString(const char* text, uint32_t color);
  // Clears only: the bar waits for the next AddString.
  void ResetContent() override;
  int GetRowCount() const override { return static_cast<int>(m_rows.size()); }
  const std::map<int, Row>& GetRows() const { return m_rows; }

 protected:
  void InvalidateAfterScroll() override;

  std::map<int, Row> m_rows;
};

// Rows keyed by the caller's id.
class UIListBoxID : public UIListBoxBase {
 public:
  struct Row {
    int32_t id = 0;
    std::string text;
  };
  void OnDraw() override;
  virtual void AddString(const char* text, int32_t id);
  void ResetContent() override;
  int GetRowCount() const override { return static_cast<int>(m_rows.size()); }
  const std::map<int, Row>& GetRows() const { return m_rows; }

 protected:
  bool ResetsTopOnResize() const override { return false; }
  bool SelectionValue(intptr_t& value) const override;
  void InvalidateAfterScroll() override;
  // Whether a row that is not selected is filled with the marked colour.
  virtual bool IsMarkedRow(int32_t) const { return false; }
  virtual uint32_t MarkedColour() const { return 0; }

  std::map<int, Row> m_rows;
};

// A list whose rows can be flagged (drawn grey); rows are addressed by row number + an offset.
class UIListBoxNavi : public UIListBox {
 public:
  static constexpr uint32_t kFlaggedColor = 0xD2D2D2;
  void OnDraw() override;
  // During a replay's playback nothing; otherwise selects the row under the point and reports it at
  // once with message 6 (id, row).
  void OnLButtonDown(int x, int y) override;
  void AddString(const char* text) override;
  // Empties the flags too and updates the bar, without repainting.
  void ResetContent() override;
  void SetRowFlag(int rowNumber, int32_t flag);
  void ClearRowFlags();
  int GetRowNumberOffset() const { return m_rowNumberOffset; }
  void SetRowNumberOffset(int offset) { m_rowNumberOffset = offset; }
  void SetFlagOffset(int offset) { m_rowNumberOffset = offset; }
  void SetFlagColour(uint32_t colour);
  const std::vector<int32_t>& GetRowFlags() const { return m_rowFlags; }

  uint32_t m_flaggedColor = kFlaggedColor;

 private:
  std::vector<int32_t> m_rowFlags;
  int32_t m_rowNumberOffset = -1;
};

// Rows whose id is in the marked list are filled with the marked colour; rows 15 pixels high.
class UIListBoxTitle : public UIListBoxID {
 public:
  static constexpr uint32_t kMarkedColor = 0x92C0FA;
  UIListBoxTitle() { m_rowHeight = 15; }
  // The ids to mark (owned by the caller; null marks nothing).
  void SetMarkedIds(const std::vector<int32_t>* ids) { m_markedIds = ids; }
  bool IsMarked(int32_t id) const;

  uint32_t m_markedColor = kMarkedColor;

 protected:
  bool IsMarkedRow(int32_t id) const override { return IsMarked(id); }
  uint32_t MarkedColour() const override { return m_markedColor; }

 private:
  const std::vector<int32_t>* m_markedIds = nullptr;
};

// A list with one tooltip text per row, shown in a balloon while the pointer rests on the row.
class UIServerListBox : public UIListBox {
 public:
  static constexpr int kBalloonLineBytes = 50;
  ~UIServerListBox() override;
  void OnMouseHover(int x, int y) override;
  void AddString(const char* text) override;
  void ResetContent() override;
  void SetRowTooltip(int row, const std::string& text);
  const std::string& GetRowTooltip(int row) const;

  UIWindow* m_balloon = nullptr;  // the balloon shown now (a top-level window)

 private:
  // Hands the balloon shown now, if the window manager still lists it, over for deletion.
  void DropBalloon();
  std::vector<std::string> m_tooltips;
};
