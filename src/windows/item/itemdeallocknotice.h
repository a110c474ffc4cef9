#pragma once
// The short notice over the inventory's favourites while the item-deal lock is switched on: a
// picture with its line and a close button; it closes itself two seconds after it was made (on the
// client's clock, across its wrap), whether or not it was seen.
#include <cstdint>
#include <string>

#include "ui/uiframewnd.h"

// The picture of the name in the interface's inventory folder (the inventory and its notice).
std::string InventoryPicturePath(const char* name);

class UINoticeMessageBox_LockSellItem : public UIFrameWnd {
 public:
  static constexpr uint32_t kLifeMs = 2000;
  static constexpr int kWidth = 242;
  static constexpr int kHeight = 26;
  static constexpr int kMsgNotice = 2951;

  UINoticeMessageBox_LockSellItem();

  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  uint32_t CreatedAt() const { return m_createdAt; }

 private:
  uint32_t m_createdAt = 0;
  uint32_t m_lifeMs = kLifeMs;
};
