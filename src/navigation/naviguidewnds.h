#pragma once
// The two small windows the navigation window opens beside itself: the route guide (window 314)
// lists the route's legs from the start to the destination; the marker style (window 306) picks
// one of eight looks of the arrows on the ground.
#include <cstdint>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIListBox_NaviSearch;
class UIStaticBitmap;

class UINavigationRuideWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdNavigationRuide;
  static constexpr int32_t kListId = 319;
  ~UINavigationRuideWnd() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // The legs, then the destination.
  void Fill();
  UIListBox_NaviSearch* GetList() const { return m_list; }

 private:
  UIListBox_NaviSearch* m_list = nullptr;  // a child
};

class UINavigationroadiconWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdNavigationRoadIcon;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonUp(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // The style of a point of the picture, 1 to 8; 0 for none.
  static int32_t StyleAt(int x, int y);
  // The selection frame's place for a style.
  static void FramePlace(int32_t style, int& x, int& y);
  UIStaticBitmap* GetFrame() const { return m_frame; }

 private:
  UIStaticBitmap* m_frame = nullptr;  // a child
};
