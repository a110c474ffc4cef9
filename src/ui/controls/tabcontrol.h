#pragma once
// The text tab strip: tabs side by side (layout kinds 1 and 3) or stacked (0 and 2), each as long
// as its caption plus the padding (all as long as the longest with the equal-size flag); the
// strip is sized to its tabs, neighbouring tabs sharing one pixel. Choosing a tab tells the parent
// (message 22) on every press, even of the current tab; a drag is reported with message 117. With
// the rename flag a double click on a side-by-side strip renames the current tab through an edit
// field laid over it, parked off the strip while unused.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/uiwindow.h"

class UIEditCtrl2;

class UITabControl : public UIWindow {
 public:
  static constexpr uint32_t kDefaultBackground = 0xFFFFFF;
  static constexpr uint32_t kDefaultFrame = 0xC3C3C3;
  static constexpr int kRenameWidth = 100;
  static constexpr int kRenameHeight = 19;
  static constexpr int kParked = -100;
  // A drag is reported again only after moving more than this far left or up.
  static constexpr int kDragStep = 5;
  // A new name must leave this much of the parent's width free when every tab has its length.
  static constexpr int kRenameReserve = 90;
  static constexpr int kMsgNameTooLong = 1577;

  void Create(int32_t layoutKind, int32_t thickness, int32_t padding, int32_t equalSize, uint8_t secondFlag,
              uint8_t renamable, uint32_t selectedBack, uint32_t unselectedBack, uint32_t selectedFrame,
              uint32_t unselectedFrame, uint32_t selectedText, uint32_t unselectedText);
  // Appends a tab as long as its caption's extent along the strip plus the padding and selects
  // tab 0.
  void AddTab(const std::string& name);
  void RemoveTab(int index);
  // The tab under x (horizontal kinds) or y (vertical kinds), or -1.
  int GetTabAt(int x, int y) const;
  // Selects an index below the tab count (else keeps the selection) and reports the selection
  // with message 22 either way.
  void SetCurTab(int index);
  int GetTabCount() const { return static_cast<int>(m_tabNames.size()); }
  int GetCurTab() const { return m_selected; }
  void EndRename();
  // With the equal-size flag every tab as long as the longest, then the strip sized to its tabs.
  void RecomputeTabSizes();
  void ResizeToTabs();
  bool IsHorizontal() const { return m_layoutKind == 1 || m_layoutKind == 3; }
  UIEditCtrl2* RenameEdit() const { return m_renameEdit; }
  bool IsRenaming() const;
  // Where tab i starts along the strip (neighbouring tabs share one pixel).
  int TabStart(int index) const;

  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  // Enter from the rename edit ends the rename (a1 = 1 cancels it); from anyone else it goes on to
  // the parent.
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int32_t m_selected = -1;
  int32_t m_layoutKind = 1;
  int32_t m_thickness = 0;
  int32_t m_padding = 0;
  int32_t m_equalSize = 0;
  uint32_t m_selectedBack = kDefaultBackground;
  uint32_t m_unselectedBack = kDefaultBackground;
  uint32_t m_selectedFrame = kDefaultFrame;
  uint32_t m_unselectedFrame = kDefaultFrame;
  uint32_t m_selectedText = 0;
  uint32_t m_unselectedText = 0;
  uint8_t m_renamable = 0;
  uint8_t m_secondFlag = 0;
  int32_t m_lastDragX = 0;
  int32_t m_lastDragY = 0;
  std::vector<std::string> m_tabNames;
  std::vector<int32_t> m_tabColors;  // -1: the layout's default fill
  std::vector<int32_t> m_tabSizes;   // each tab's size along the strip
  int32_t m_fontHeight = 12;

 private:
  int TextExtent(const std::string& name);
  // The new name of the tab under rename when it fits, else the refusal box; false keeps the edit.
  bool AcceptRename();
  void DrawTab(int index);
  // The one-pixel outline open toward the content, its two outer corners cut.
  void DrawTabBorder(int x, int y, int width, int height, uint32_t colour);
  UIEditCtrl2* m_renameEdit = nullptr;  // a child; owned through the child list
};
