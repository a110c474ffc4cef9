#pragma once
// The cash shop window.
//
// Only the banner strip that the banner script fills exists yet; the shop itself is missing.
#include <string>
#include <utility>
#include <vector>

#include "ui/uiwindow.h"
#include "ui/windowids.h"

class UICashShopWnd : public UIWindow {
 public:
  static constexpr int kWindowId = kWindowIdCashShop;
  std::vector<std::pair<std::string, std::string>> m_banners;  // {image file name, page address}
};
