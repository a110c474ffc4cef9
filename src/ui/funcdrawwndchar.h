#pragma once
// A standing character drawn from its sprites into a window: the character selection list, the
// equipment and styling windows build one in their OnDraw, call Draw and let it go. The layers
// (garment, body, head, three headgears) are ordered by the data scripts, lined up on the body's and
// the head's attach points, and copied into the window's surface or queued as texture quads.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "resources/spriterespair.h"

class UIWindow;
class CActFrame;

class FuncDrawWNDChar {
 public:
  // Layer ids.
  static constexpr int32_t kLayerGarmentBehind = 0;
  static constexpr int32_t kLayerBody = 1;
  static constexpr int32_t kLayerHead = 2;
  static constexpr int32_t kLayerMiddleHeadgear = 3;
  static constexpr int32_t kLayerTopHeadgear = 4;
  static constexpr int32_t kLayerBottomHeadgear = 5;
  static constexpr int32_t kLayerHelmGarment = 6;
  static constexpr int32_t kLayerGarmentFront = 7;

  // What one layer came to on the target: its place, the rows cut off above the surface's top edge
  // and the frame and palette it used.
  struct DrawnLayer {
    int32_t layer = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t cutRows = 0;
    int32_t sprIndex = -1;
    const uint32_t* palette = nullptr;
  };

  FuncDrawWNDChar(UIWindow* target, int32_t x, int32_t y, uint8_t sex, int16_t job, int16_t bodyStyle, int16_t head,
                  int16_t bottomHeadgear, int16_t topHeadgear, int16_t middleHeadgear, int32_t garment,
                  uint8_t alternateJob, int32_t scaledAttach, int32_t bodyPalette, int32_t headPalette, int32_t action,
                  int32_t motion, int32_t animationStart);
  virtual ~FuncDrawWNDChar();
  FuncDrawWNDChar(const FuncDrawWNDChar&) = delete;
  FuncDrawWNDChar& operator=(const FuncDrawWNDChar&) = delete;

  // False copies the images into the target's surface; true queues textured quads on the target.
  void Draw(bool asTextureQuads);

  // The layers in drawing order (headgear order from the script's priorities).
  const std::vector<int32_t>& BuildLayerOrder();
  // Loads the sprite and action file of every layer of the order through the resource cache.
  void LoadLayerSprites();

  const std::vector<int32_t>& GetLayerOrder() const { return m_order; }
  const std::vector<DrawnLayer>& GetDrawnLayers() const { return m_drawn; }
  const CSpriteResPair* GetLayerSprites(int32_t layer) const;
  bool IsHelmGarment() const { return m_helmGarment; }
  bool IsGarmentInFront() const { return m_garmentInFront; }
  int32_t GetHeadOffsetX() const { return m_headOffsetX; }
  int32_t GetHeadOffsetY() const { return m_headOffsetY; }
  int16_t GetHead() const { return m_head; }

 private:
  // The view id a layer shows (0 for body and head).
  int32_t ViewIdOfLayer(int32_t layer) const;
  // The start offset of a small-race job's layer from the offset script.
  void SmallRaceOffset(int32_t layer, int32_t& ox, int32_t& oy) const;
  const uint32_t* PaletteOfLayer(int32_t layer, const CSpriteResPair& pair) const;
  void DrawLayer(int32_t layer, bool asTextureQuads);
  void PutIntoSurface(int32_t layer, const CSpriteResPair& pair, const CActFrame& motion, int clipIndex, int32_t ox,
                      int32_t oy, const uint32_t* palette);

  UIWindow* m_target;
  int32_t m_x;
  int32_t m_y;
  uint8_t m_sex;
  int16_t m_job;
  int16_t m_bodyStyle;
  int16_t m_head;
  int16_t m_bottomHeadgear;
  int16_t m_topHeadgear;
  int16_t m_middleHeadgear;
  int32_t m_garment;
  uint8_t m_alternateJob;
  int32_t m_scaledAttach;
  int32_t m_bodyPalette;
  int32_t m_headPalette;
  int32_t m_action;
  int32_t m_motion;
  int32_t m_animationStart;
  bool m_helmGarment = false;
  bool m_garmentInFront = false;
  std::map<int32_t, CSpriteResPair> m_layerSprites;
  std::string m_bodyPaletteName;
  std::string m_headPaletteName;
  int32_t m_headOffsetX = 0;
  int32_t m_headOffsetY = 0;

  std::vector<int32_t> m_order;
  std::vector<DrawnLayer> m_drawn;
};
