#pragma once
// Signs that follow characters on the screen: the chat-room title, the vending and buying shop
// titles, the guild emblem and the battlefield mark. Their owners create and place them; the
// titles take their texts by message 34, masked of forbidden words and cut at a carriage return.
#include <cstdint>
#include <string>

#include "ui/uiframewnd.h"
#include "ui/uiwindow.h"
#include "ui/windowids.h"

class UIStaticText;

// The text cell of the chat-room and shop signs: a static text of (width - 34) x 15 at (31, 8).
struct SignTextCell {
  static constexpr int kX = 31;
  static constexpr int kY = 8;
  static constexpr int kWidthLess = 34;
  static constexpr int kHeight = 15;
  // Made once, empty, in font kind 0, height 12, normal weight, and added to the sign.
  static UIStaticText* Add(UIWindow& sign, UIStaticText* existing);
  // The text in the font kind, cut with "..." to the cell.
  static void Show(UIStaticText* cell, const std::string& text, int fontKind);
};

// The room a chat-room title shows (message 34, value 1).
struct ChatRoomRecord {
  static constexpr int32_t kTypeNoCount = 3;  // the title alone, without the user count
  std::string title;
  std::string text;
  int32_t type = 0;
  int32_t users = 0;
  int32_t limit = 0;
  int32_t roomId = 0;
};

// What the chat-room and shop titles share: the text cell, the hand cursor, the text shown.
class UISignTitle : public UIWindow {
 public:
  void OnCreate(int width, int height) override;
  void OnSetCursor(int x, int y) override;
  // The text the title shows (whole; its text child cuts it).
  const std::string& ShownText() const { return m_shownText; }

  int32_t m_fontSelector = 0;
  UIStaticText* m_titleText = nullptr;  // child

 protected:
  std::string m_shownText;
};

class UIChatRoomTitle : public UISignTitle {
 public:
  static constexpr int32_t kChatRoomWindowId = kWindowIdPassword;
  static constexpr int kMsgJoinRoom = 47;  // to window 29: a1 the room id
  void OnDraw() override;
  void OnLButtonDblClk(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // The font kind of the selector the shown text is drawn in.
  int ShownFontKind() const;

  ChatRoomRecord m_room;
};

class UIMerchantShopTitle : public UISignTitle {
 public:
  static constexpr int32_t kWindowId = kWindowIdMerchantShopTitle;
  static constexpr int32_t kVendingWindowId = kWindowIdBuyingStoreItemShop;  // open: the double click does nothing
  static constexpr int32_t kBuyingWindowId = kWindowIdMerchantItemPurchase;
  explicit UIMerchantShopTitle(int32_t buying = 0) : m_buying(buying) {}
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int32_t m_buying;  // 0 vending shop, 1 buying shop
  int32_t m_ownerId = 0;

 private:
  void OpenShop();
};

class UIEmblemWnd : public UIWindow {
 public:
  static constexpr int kSize = 24;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  int32_t m_lastX = 0;
  int32_t m_lastY = 0;
  int32_t m_actorId = 0;
  int32_t m_guildId = 0;
};

class UIWordDisplayWnd : public UIFrameWnd {
 public:
  static constexpr int kSize = 24;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  int32_t m_lastX = 0;
  int32_t m_lastY = 0;
  int32_t m_actorId = 0;
};
