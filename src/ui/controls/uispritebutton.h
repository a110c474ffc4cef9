#pragma once
// Buttons that show a frame of a sprite and action file pair (optionally animated), and the head
// layer variant.
#include <cstdint>
#include <string>

#include "ui/controls/uibutton.h"

class CActRes;
class CSprRes;
struct CSpriteLayer;

class UISpriteButton : public UIButton {
 public:
  // The frame of the current action and frame index: the first layer's image centred, every later
  // one placed from it by the difference of the layers' offsets, all cut at the button's edges;
  // then, with the animate flag, the next frame.
  void OnDraw() override;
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

 protected:
  // The palette of palette images: the palette file's when one is named and loads, else the
  // sprite's own.
  const uint32_t* Palette(const CSprRes& sprite) const;
  // One layer's image with its top-left at (left, top).
  void DrawLayerImage(const CSprRes& sprite, const CSpriteLayer& layer, int left, int top, const uint32_t* palette);

 private:
  int32_t FrameImageSide(int action, int frame, bool width);
};

// Frame 0 of the current action: only its second layer (the head), at (0, 0).
class UIHeadsprButton : public UISpriteButton {
 public:
  void OnDraw() override;
};
