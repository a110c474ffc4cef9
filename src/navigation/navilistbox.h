#pragma once
// The navigation windows' lists of results and route legs: each row carries a kind that puts a
// small icon before its text (maps, NPCs, monsters, the start, the legs and the destination); a
// single click reports the row, the wheel moves six rows a notch, and the vertical bar is the
// navigation's own.
#include <cstdint>
#include <vector>

#include "ui/controls/listbox.h"

class UIListBox_NaviSearch : public UIListBox {
 public:
  static constexpr int kIconGap = 11;
  static constexpr int kWheelRows = 6;
  static constexpr uint32_t kRuleColour = 0xebdede;
  // Row kinds with an icon; another positive kind leaves the icon's gap.
  static constexpr int32_t kKindMap = 1;
  static constexpr int32_t kKindNpc = 2;
  static constexpr int32_t kKindMonster = 3;
  static constexpr int32_t kKindStart = 100;
  static constexpr int32_t kKindLeg = 200;
  static constexpr int32_t kKindDestination = 300;

  void OnCreate(int width, int height) override;
  void Resize(int width, int height) override;
  void OnDraw() override;
  // The row under the point becomes the selection; a row reports itself at once (message 6 with
  // the list's id and the row).
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int, int) override {}
  void OnMouseWheel(int delta) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void ResetContent() override;

  // Appends a row of a kind and repaints.
  void AddRow(const char* text, int32_t kind);
  const std::vector<int32_t>& GetKinds() const { return m_kinds; }
  bool IsScrollable() const { return m_vertScrollEnabled != 0; }
  // The icon's picture of a kind; null for a kind without one.
  static const char* IconName(int32_t kind);

 private:
  std::vector<int32_t> m_kinds;
};
