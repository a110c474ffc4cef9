#pragma once
// The box-synthesis window (window id 290) and the box-upgrade window (window id 302).
//
// Minimal form: they keep the ingredients that their scripts hand over.
#include <utility>
#include <vector>

#include "ui/uiwindow.h"

class UIRiveroBoxWnd : public UIWindow {
 public:
  static constexpr int kWindowId = 290;
  void AddIngredient(int item, int count) { m_ingredients.emplace_back(item, count); }
  std::vector<std::pair<int, int>> m_ingredients;
};

class UIRiveroUpgradeBoxWnd : public UIWindow {
 public:
  static constexpr int kWindowId = 302;
  void AddIngredient(int item) { m_ingredients.push_back(item); }
  std::vector<int> m_ingredients;
};
