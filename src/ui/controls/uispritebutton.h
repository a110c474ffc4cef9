#pragma once
// Buttons that show a frame of a sprite and action file pair (optionally animated), and the head
// layer variant.
#include <cstdint>
#include <string>

#include "ui/controls/uibutton.h"

class UISpriteButton : public UIButton {
 public:
  // A ".spr" name: the base is the name less its last three characters; sprite = base + "spr",
  // action = base + "act". Names of 256 bytes or more are ignored.
  void SetSpriteName(const char* name);
  void SetActName(const char* name) { m_actName = name ? name : ""; }
  void SetPaletteName(const char* name) { m_paletteName = name ? name : ""; }
  // The width (height) of the image of the first layer of that action frame; 0 when it cannot be
  // read.
  int32_t GetFrameWidth(int action, int frame);
  int32_t GetFrameHeight(int action, int frame);
  // With the animate flag, the frame the next draw shows: past the last action both go back to
  // 0; past the action's last frame the frame goes back to 0.
  void AdvanceFrame();

  int32_t m_action = 0;
  int32_t m_frame = 0;
  int32_t m_animate = 0;
  std::string m_sprName;
  std::string m_actName;
  std::string m_paletteName;

 private:
  int32_t FrameImageSide(int action, int frame, bool width);
};

class UIHeadsprButton : public UISpriteButton {};
