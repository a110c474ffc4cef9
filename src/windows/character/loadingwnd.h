#pragma once
// The loading window (window 7): the progress bar of a map entry; making it picks the picture the
// window manager draws behind every window while the map loads.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBarGraph2;

class UILoadingWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdLoading;
  // The loading pictures that need no list.
  static constexpr const char* kFirstPicture = "loading00.jpg";
  static constexpr const char* kAirplanePicture = "loading_airplane.jpg";

  void OnCreate(int width, int height) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIBarGraph2* GetBar() const { return m_bar; }
  const std::string& GetPictureName() const { return m_pictureName; }

  // The picture of this map entry from the list of pictures (full names), by the airplane and
  // random flags and the turn of the next picture, which it moves on.
  static std::string ChoosePicture(const std::vector<std::string>& pictures);

 private:
  UIBarGraph2* m_bar = nullptr;  // a child
  std::string m_pictureName;
};
