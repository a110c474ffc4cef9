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
  // The picture and how many times it is drawn; the window draws from then on and redraws.
  void SetImage(const std::string& textureName, int32_t copies);
  // Nothing before SetImage; then a clear quad of the window's size and the texture at the corner
  // in its own size once per copy (a count of 0 or less adds none).
  void OnDraw() override;

  const std::string& GetTextureName() const { return m_textureName; }
  int32_t GetCopies() const { return m_copies; }
  bool IsEnabled() const { return m_enabled != 0; }

 private:
  std::string m_textureName;
  int32_t m_copies = 0;
  uint8_t m_enabled = 0;
};
