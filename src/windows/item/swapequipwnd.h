#pragma once
// The equipment swap window: a child of the equipment window (10) that shows the prepared set of
// its page slot by slot (the worn item in its place where the set has none), the ammunition and
// the character dressed in the set. Items dropped on it and double clicks on its items become the
// game mode's set requests; its change button asks for the swap, greyed while the swap's
// 10-second gate is shut.
#include <array>
#include <cstdint>

#include "ui/controls/uibutton.h"
#include "ui/uiframewnd.h"

class CBitmapRes;
class CItemRecord;

// The change button: its two looks are loaded once, and the one it draws follows the swap gate.
class UISwapBitmapButton : public UIBitmapButton {
 public:
  static constexpr uint32_t kLabelColour = 0x172842;
  static constexpr uint32_t kShutLabelColour = 0x969696;

  // Loads both looks and sizes the button to them.
  void LoadLooks();
  void OnDraw() override;
  // Whether the gate is shut now (the greyed look).
  static bool GateShut();
  uint32_t LabelColour() const { return m_labelColour; }

 private:
  std::array<CBitmapRes*, 3> m_open{};
  CBitmapRes* m_shut = nullptr;
  uint32_t m_labelColour = kLabelColour;
};

class UISwapEquipmentWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 280;
  static constexpr int kHeight = 179;
  static constexpr int32_t kCmdClose = 168;
  static constexpr int32_t kCmdSwap = 491;
  static constexpr int kMsgRedraw = 60;
  static constexpr int kAmmoSlot = 15;
  static constexpr int kSetSlots = 10;
  // Pages: the normal equipment's set, the special page's.
  static constexpr int kNormalPage = 1;
  static constexpr int kSpecialPage = 2;

  // A panel inside its parent: placed where it is put, never snapped to the screen or dragged.
  void Move(int x, int y) override { UIWindow::Move(x, y); }
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnDrop(int x, int y, const void* item) override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  void SetPage(int page) { m_page = page == kSpecialPage ? kSpecialPage : kNormalPage; }
  int Page() const { return m_page; }
  void SetShown(bool shown) { m_shown = shown; }
  bool Shown() const { return m_shown; }
  UISwapBitmapButton* ChangeButton() const { return m_change; }

  // The set's slot under a point: 8 and 0..3 in the left column, 9 and 4..7 in the right, 15 the
  // ammunition between them; -1 for none.
  int HitSlot(int x, int y) const;
  // The set's record in a slot (empty for -1 or an empty slot).
  void GetSlotItem(CItemRecord& out, int slot) const;
  void GetItemAt(CItemRecord& out, int x, int y) const { GetSlotItem(out, HitSlot(x, y)); }
  // The change button: refused with a red line (nothing sent) or the swap asked of the game mode.
  void RequestSwap();

 private:
  void DrawSlots();
  void DrawCharacter();
  void DrawAmmunition();

  UISwapBitmapButton* m_change = nullptr;  // child
  int m_page = kNormalPage;
  uint32_t m_createdAt = 0;
  // The view ids shown in slots 0, 8, 9 and 2.
  std::array<int32_t, 4> m_looks{};
  bool m_shown = false;
};
