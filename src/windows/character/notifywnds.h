#pragma once
// The notices the packet handlers put on screen when something happens to the character: a base
// level (window 21), a job level (49) or a quest (143) shows a picture button whose press opens the
// window to look at it; an item or money obtained (58) shows a strip near the top with the icon,
// the name and the amount, which goes 5,000 ms after its last update.
#include <cstdint>
#include <string>

#include "data/itemrecord.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

// The base level notice in the bottom right corner: its button opens the status window.
class UINotifyLevelUpWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdNotifyLevelUp;
  static constexpr int32_t kButtonId = 175;
  // The status window's height while minimised.
  static constexpr int kMinimisedHeight = 17;

  void OnCreate(int width, int height) override;
  void OnDraw() override {}
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

 protected:
  // The picture button of "basic_interface\" + base + "_off.bmp" (normal and hover) and "_on.bmp"
  // (pressed) at the corner, the whole window.
  void AddNoticeButton(const char* base);
  // Requests the window and brings it to the front; the window, or null.
  static UIWindow* RaiseWindow(int id);
};

// The job level notice in the bottom left corner: its button opens the skill tree.
class UINotifyJobLevelUpWnd : public UINotifyLevelUpWnd {
 public:
  static constexpr int kWindowId = kWindowIdNotifyJobLevelUp;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
};

// The new quest notice in the bottom right corner: its button opens the quest window.
class UINotifyQuestWnd : public UINotifyLevelUpWnd {
 public:
  static constexpr int kWindowId = kWindowIdNotifyQuest;
  void OnCreate(int width, int height) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
};

// The strip of an item or money obtained. The mouse passes through it.
class UINotifyItemObtainWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdNotifyItemObtain;
  static constexpr uint32_t kLifeMs = 5000;
  // The strip's width: the text's + 54, rounded up to a multiple of 28.
  static constexpr int kWidthExtra = 54;
  static constexpr int kWidthStep = 28;
  static constexpr int kTextHeight = 12;
  // The text's place: after the icon, or at the icon's place for money.
  static constexpr int kIconX = 13;
  static constexpr int kIconY = 5;
  static constexpr int kTextX = 41;
  static constexpr int kTextY = 10;
  static constexpr int kTextRightRoom = 49;
  // Message-table texts: money with its amount, an item's name with its amount, the amount alone.
  static constexpr int kMsgMoney = 327;
  static constexpr int kMsgItem = 153;
  static constexpr int kMsgAmount = 696;

  bool IsPickable() override { return false; }
  void OnCreate(int, int) override {}
  void OnProcess() override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The strip's width for a text this many pixels wide.
  static int StripWidth(int textWidth);

  const std::string& NoticeText() const { return m_noticeText; }
  // The amount the strip draws after the name: what was obtained, not the stack it joined.
  std::string AmountText() const;
  const std::string& IconName() const { return m_iconName; }
  const CItemRecord& Item() const { return m_item; }
  bool IsMoney() const { return m_isMoney != 0; }

 private:
  // Message 36: the text of the amount, the width, the life restarted.
  void TakeAmount(bool money, int32_t amount, const char* iconName);
  // The text from the money flag, the amount and the item's name, and the strip resized to it.
  void ComposeText();

  std::string m_iconName;
  std::string m_noticeText;
  uint32_t m_lastUpdate = 0;
  int32_t m_isMoney = 0;
  CItemRecord m_item;
  uint8_t m_identified = 0;
  int32_t m_amount = 0;
};
