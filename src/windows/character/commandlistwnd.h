#pragma once
// The command list (window 112): the chat commands that switch an option on or off, as the option
// script registered them, in two columns with an on or off icon each. A click runs the command as
// if it had been typed (which flips the option); resting on one shows its help text from the data
// scripts. The second tab has no entries.
#include <cstdint>
#include <string>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIScrollBar;
class UITab;

class UICommandListWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdCommandList;
  static constexpr int kColumns = 2;
  static constexpr int kRowHeight = 20;
  static constexpr int kRowsTop = 17;
  // The window's height that is no row: title, button bar and the margins.
  static constexpr int kNotRows = 38;
  static constexpr int kTabOptions = 0;
  static constexpr int kTabOthers = 1;
  // The command whose help text is given its current value; the others get -1.
  static constexpr int32_t kValuedHelpCommand = 106;
  static constexpr int kCursorOverEntry = 2;
  static constexpr uint32_t kHelpColour = 0xFFFFFF;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnMouseWheel(int delta) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // Rows of the selected tab against the visible rows: the bar's range, the first row clamped.
  virtual void UpdateScrollRange();
  // The entry index of the selected tab under a point, or -1.
  int32_t EntryAt(int x, int y) const;
  // The entries of the selected tab.
  int32_t EntryCount() const;
  // The help text of entry index of tab 0 from the data scripts; empty when it has none.
  std::string HelpText(int32_t index) const;

  int32_t Hovered() const { return m_hovered; }
  int32_t VisibleRows() const { return m_visibleRows; }
  int32_t FirstRow() const { return m_firstRow; }
  bool Scrollable() const { return m_scrollable != 0; }
  int32_t SelectedTab() const;
  UIScrollBar* ScrollBar() const { return m_scrollBar; }
  UITab* Tab() const { return m_tab; }

 private:
  int64_t ScrollBy(int32_t rows);
  void SetHovered(int32_t entry);
  void DrawEntries();

  UITab* m_tab = nullptr;
  UIScrollBar* m_scrollBar = nullptr;
  int32_t m_hovered = -1;
  int32_t m_visibleRows = 0;
  int32_t m_scrollable = 0;
  int32_t m_firstRow = 0;
};
