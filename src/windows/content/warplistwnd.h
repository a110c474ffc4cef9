#pragma once
// The destinations a warp offers, as the server lists them (window 308), for the player to read:
// one row each, by its map's display name; choosing a row sends nothing.
#include <string>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIListBox;

class UIShowWarpWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdShowWarp;
  // a1: one destination (a map file name, "Random" or "cancel").
  static constexpr int kMsgAddDestination = 34;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  UIListBox* GetList() const { return m_list; }

 private:
  UIListBox* m_list = nullptr;
};
