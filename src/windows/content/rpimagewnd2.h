#pragma once
// The framed picture window (window 325) that stands behind the login window: one texture laid over
// itself a number of times, so that a translucent picture gains strength with every copy.
#include <cstdint>
#include <string>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIRPImageWnd2 : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdRPImage2;

  UIRPImageWnd2() : UIFrameWnd(kTextureMode) {}
  // The picture and how many times it is drawn; the window redraws.
  void SetImage(const std::string& textureName, int32_t copies);
  // Queues the texture at the corner once per copy; a count of 0 or less queues nothing.
  void OnDraw() override;

  const std::string& GetTextureName() const { return m_textureName; }
  int32_t GetCopies() const { return m_copies; }

 private:
  std::string m_textureName;
  int32_t m_copies = 0;
};
