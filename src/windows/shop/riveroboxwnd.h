#pragma once
// The box-synthesis window and the box-upgrade window.
//
// They keep the ingredients that their scripts hand over; the windows themselves are missing.
#include <utility>
#include <vector>

#include "ui/uiwindow.h"
#include "ui/windowids.h"

class UIRiveroBoxWnd : public UIWindow {
 public:
  static constexpr int kWindowId = kWindowIdRiveroBox;
  void AddIngredient(int item, int count) { m_ingredients.emplace_back(item, count); }
  std::vector<std::pair<int, int>> m_ingredients;
};

class UIRiveroUpgradeBoxWnd : public UIWindow {
 public:
  static constexpr int kWindowId = kWindowIdRiveroUpgradeBox;
  void AddIngredient(int item) { m_ingredients.push_back(item); }
  std::vector<int> m_ingredients;
};
