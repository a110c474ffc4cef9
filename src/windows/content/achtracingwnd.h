#pragma once
// The achievement tracker (271): over the game scene, the up to three achievements the player
// pinned in the achievement window, the incomplete ones first, each with a name button that folds
// and unfolds its condition lines and an arrow that opens the achievement window on it. It keeps no
// data of its own: every drawing reads the client context's tracked list. Its place is kept in its
// saved record; clicks beside its buttons reach the world.
#include <array>
#include <cstdint>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UITextButton;
struct UIRectInfo;

class UIAchTracingWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdAchTracing;
  static constexpr int kWidth = 300;
  static constexpr int kHeight = 150;
  static constexpr int kPairs = 3;
  static constexpr int32_t kCmdName = 461;
  static constexpr int32_t kCmdArrow = 462;
  static constexpr int kRowStep = 15;
  static constexpr int kEntryGap = 5;
  static constexpr int kTop = 10;

  // Where an entry is drawn: its place in the tracked list (its button pair), its id and top.
  struct Row {
    size_t entry = 0;
    int32_t id = 0;
    int y = 0;
  };

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void SaveLayout() override;
  bool IsClickThrough() override { return true; }
  // 34 (a1 the saved record) places the window; 60 redraws it; 98 with 461 folds or unfolds the
  // entry a2, with 462 opens the achievement window on it.
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // Lays the buttons out for the tracked list, the incomplete entries first: the rows drawn.
  std::vector<Row> Arrange();

  UITextButton* NameButton(size_t entry) const { return m_names[entry]; }
  UITextButton* ArrowButton(size_t entry) const { return m_arrows[entry]; }

 private:
  std::array<UITextButton*, kPairs> m_names{};
  std::array<UITextButton*, kPairs> m_arrows{};
  UIRectInfo* m_savedRect = nullptr;
};
