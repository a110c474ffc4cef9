#pragma once
// The guild window's position tab (window 62): eleven positions a page with their rank, name, the
// three rights and the tax share. The master edits them in place; the edits collect by position id
// and go out together with OK, locked for 400 ms after a press. Others see the same table to read.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "context/guildinfo.h"
#include "ui/windowids.h"
#include "windows/social/guildwnd.h"

class UIBitmapButton;
class UICheckBox;
class UIEditCtrl;
class UIScrollBar;

class UIGuildPositionManageWnd : public UIGuildWnd {
 public:
  static constexpr int kWindowId = kWindowIdGuildPositionManage;
  static constexpr int kRows = 11;
  static constexpr int kRights = 3;
  static constexpr int kCmdRight = 196;
  static constexpr int kCmdName = 258;
  static constexpr int kCmdTax = 259;
  static constexpr int32_t kMaxTax = 50;

  int GetTabIndex() const override { return 2; }
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnMouseWheel(int delta) override;
  void OnProcess() override;
  // A redraw by invalidation also takes the keyboard focus from the edits.
  void Invalidate() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The tax an edit's text stands for, and whether it had to be corrected into 0..50; text that is
  // no number reads as 0.
  static int32_t ParseTax(const std::string& text, bool& corrected);

  const std::vector<GuildPositionInfo>& Positions() const { return m_positions; }
  const std::map<int32_t, GuildPositionInfo>& Pending() const { return m_pending; }
  int FirstRow() const { return m_firstRow; }
  int Selected() const { return m_selected; }
  bool OkShown() const;
  bool OkLocked() const { return m_okLock.Locked(); }
  UIEditCtrl* NameEdit(int row) const { return row >= 0 && row < kRows ? m_names[static_cast<size_t>(row)] : nullptr; }
  UIEditCtrl* TaxEdit(int row) const { return row >= 0 && row < kRows ? m_taxes[static_cast<size_t>(row)] : nullptr; }
  UICheckBox* RightBox(int row, int right) const;

 private:
  // The position shown in the row the control stands in, or null.
  GuildPositionInfo* PositionOf(const UIWindow* control, int& right);
  void Store(const GuildPositionInfo& position);
  void FillControls();
  void PlaceOk();
  void PressOk();
  int ScrollBy(int delta);
  void UpdateScrollBar();
  void SelectAt(int y);

  std::vector<GuildPositionInfo> m_positions;
  std::map<int32_t, GuildPositionInfo> m_pending;
  std::array<UIEditCtrl*, kRows> m_names{};
  std::array<UIEditCtrl*, kRows> m_taxes{};
  std::array<std::array<UICheckBox*, kRights>, kRows> m_boxes{};
  UIScrollBar* m_scrollBar = nullptr;
  UIBitmapButton* m_ok = nullptr;
  int m_firstRow = 0;
  int m_selected = -1;
  bool m_scrollable = false;
  GuildOkLock m_okLock;
};
