#pragma once
// The status window (window 11): the six base stats with their bonuses and raise costs, a raise
// arrow beside each stat the free points afford, the derived combat values, the free points and the
// guild name. An arrow asks the game mode for the raise; the server's answer changes the values
// drawn here, which the window reads from the client context at every draw.
#include <array>
#include <cstdint>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBitmapButton;
struct UIRectInfo;

class UIStatusWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdStatus;
  static constexpr int kWidth = 280;
  static constexpr int kHeight = 120;
  static constexpr int kValueTop = 17;  // the title bar's height: the rows start below it
  static constexpr int kRightInset = 11;
  static constexpr int kLeftInset = 16;
  static constexpr int kStatCount = 6;
  static constexpr int32_t kCmdRaiseFirst = 188;  // STR; AGI to LUK follow
  static constexpr int32_t kFirstStatusId = 13;   // STR in the raise request
  static constexpr int kShownButtonX = 90 - kRightInset;
  static constexpr int kHiddenButtonX = kShownButtonX - 340;
  static constexpr std::array<int, kStatCount> kRowOffsets = {6, 22, 38, 54, 70, 86};

  bool WantsDataRefresh() override { return true; }
  void SaveLayout() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  bool IsMinimized() const { return m_h == kValueTop; }
  UIBitmapButton* RaiseButton(int stat) const { return m_raiseButtons[static_cast<size_t>(stat)]; }

  // Where a stat's raise arrow stands: in sight when the cost is not 0 and the points reach it.
  static int RaiseButtonX(int32_t cost, int32_t points);
  // The attack speed shown for the attack motion.
  static int32_t AttackSpeed(int32_t attackMotion) { return (2000 - attackMotion) / 10; }
  // The place of a stat's bonus beside its base value: three digits move it right and two pixels
  // lower, in smaller fonts.
  struct BonusPlace {
    int plusX, bonusX, dy, plusHeight, bonusHeight;
  };
  static BonusPlace BonusPlacement(int32_t base);
  // The hot spot under a window point, tested column by column: its message-table text and its
  // point, or -1 for none.
  struct HotSpot {
    int sx, sy, text;
  };
  static const HotSpot* HotSpotAt(int x, int y);

  int32_t m_restoreHeight = kHeight;
  UIRectInfo* m_record = nullptr;

 private:
  void TakeRecord(UIRectInfo* record);
  void ToggleMinimize();
  void Raise(int stat);
  void PlaceRaiseButtons();
  void DrawStats();
  void DrawDerivedValues();

  std::array<UIBitmapButton*, kStatCount> m_raiseButtons = {};  // children
};
