#pragma once
// A window that is one picture button: the picture in all three states at (0, 0), of its size. Its
// command goes to Press; other commands are ignored, other messages go to the plain window.
#include <cstdint>

#include "ui/uiframewnd.h"

class UIIconButtonWnd : public UIFrameWnd {
 public:
  // The picture below the interface folder.
  UIIconButtonWnd(const char* picture, int32_t buttonId) : m_picture(picture), m_buttonId(buttonId) {}
  void OnCreate(int width, int height) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

 protected:
  virtual void Press() = 0;

 private:
  const char* m_picture;
  int32_t m_buttonId;
};
