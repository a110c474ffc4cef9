#pragma once
// The guild window's skill tab (window 63): the guild's learned and raisable skills with icon,
// level and SP cost. The master spends the guild's skill points with a button per row; any member
// uses or drags a learned active skill; a right click opens the skill's description or the rename
// box (window 55) for it.
#include <array>
#include <cstdint>
#include <vector>

#include "data/skillinforecord.h"
#include "ui/popupmenuentry.h"
#include "ui/windowids.h"
#include "windows/social/guildwnd.h"

class UIBitmapButton;
class UIScrollBar;

class UIGuildSkillWnd : public UIGuildWnd {
 public:
  static constexpr int kWindowId = kWindowIdGuildFirst + 3;
  static constexpr int kRaiseButtons = 7;
  static constexpr int kCmdUse = 167;
  static constexpr int kCmdRaiseFirst = 222;
  // A member's use of the skill of the record in a1.
  static constexpr int kMsgUseSkill = 58;
  static constexpr int kDragKind = 8;

  int GetTabIndex() const override { return 3; }
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnRButtonUp(int x, int y) override;
  void OnMouseWheel(int delta) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  const std::vector<SkillInfoRecord>& Entries() const { return m_entries; }
  int Selected() const { return m_selected; }
  int Offset() const { return m_offset; }
  int VisibleRows() const { return m_visibleRows; }
  // Whether the raise button of a row stands in sight.
  bool RaiseShown(int row) const;

 private:
  void Rebuild();
  int ScrollBy(int delta);
  void UpdateScrollBar();
  void LayoutRaiseButtons();
  void SelectAt(int x, int y);
  void Raise(int row);
  const SkillInfoRecord* SelectedEntry() const;

  std::vector<SkillInfoRecord> m_entries;
  std::vector<PopupMenuEntry> m_menuEntries;
  std::array<UIBitmapButton*, kRaiseButtons> m_raise{};
  UIScrollBar* m_scrollBar = nullptr;
  int m_selected = -1;
  int m_offset = 0;
  int m_visibleRows = kRaiseButtons;
  bool m_scrollable = false;
};
