#pragma once
// The box-synthesis window and the box-upgrade window.
//
// They keep the ingredients that their scripts hand over, the box the server opened and whether a
// request of theirs waits for its answer; the windows themselves are missing.
#include <cstdint>
#include <utility>
#include <vector>

#include "ui/uiwindow.h"
#include "ui/windowids.h"

class UIRiveroBoxWnd : public UIWindow {
 public:
  static constexpr int kWindowId = kWindowIdRiveroBox;
  void AddIngredient(int item, int count) { m_ingredients.emplace_back(item, count); }
  void LoadBoxInfo(int32_t boxItem) { m_boxItem = boxItem; }
  void SetBusy(int32_t busy) { m_isBusy = busy; }
  // The line (a message id) the box shows under its slots.
  void ShowNotice(int32_t messageId) { m_noticeMessage = messageId; }
  std::vector<std::pair<int, int>> m_ingredients;
  int32_t m_boxItem = 0;
  int32_t m_isBusy = 0;
  int32_t m_noticeMessage = 0;
};

class UIRiveroUpgradeBoxWnd : public UIWindow {
 public:
  static constexpr int kWindowId = kWindowIdRiveroUpgradeBox;
  void AddIngredient(int item) { m_ingredients.push_back(item); }
  void SetBusy(int32_t busy) { m_isBusy = busy; }
  std::vector<int> m_ingredients;
  int32_t m_isBusy = 0;
};
