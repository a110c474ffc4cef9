#pragma once
// The equipment preview (294): the player's own character drawn live, a headgear or garment tried
// on it (the item description window sends it with message 23) and the character turned round in
// eight directions. Nothing goes to the server: only the drawing changes. Outside the game mode the
// window has no character and no turn or reset buttons.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class CCharacterRender;
class CItemRecord;
struct UIRectInfo;

class UIPreviewEquipWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdPreviewEquip;
  static constexpr int kWidth = 280;
  static constexpr int kHeight = 260;
  static constexpr int32_t kCmdReset = 346;
  static constexpr int32_t kCmdTurnLeft = 367;
  static constexpr int32_t kCmdTurnRight = 368;
  static constexpr int kDirections = 8;
  // The three headgear layers: A shows the item of location 1, B of 256, C of 512.
  enum Layer : int { kLayerA = 0, kLayerB = 1, kLayerC = 2, kLayers = 3 };
  struct LayerLook {
    int32_t view = 0;   // 0: empty
    uint32_t mask = 0;  // the locations the shown item covers
    bool operator==(const LayerLook&) const = default;
  };

  UIPreviewEquipWnd();
  ~UIPreviewEquipWnd() override;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnProcess() override;
  void SaveLayout() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The render takes the player actor's look; nothing without one.
  void ResetToPlayer();
  // Each shown layer takes the mask of the equipped item it shows.
  void SyncLayerMasks();
  // The item's look by its wear location (headgear layers or garment); other items change nothing.
  void TryOn(const CItemRecord& item);
  void Turn(int step);

  bool HasRender() const { return m_render != nullptr; }
  const LayerLook& Look(int layer) const { return m_layers[static_cast<size_t>(layer)]; }
  void SetLook(int layer, LayerLook look) { m_layers[static_cast<size_t>(layer)] = look; }
  int32_t Garment() const { return m_garment; }
  int Direction() const { return m_direction; }

 private:
  void TakeSavedPosition(UIRectInfo* record);
  // The layers, garment and direction into the render.
  void ApplyToRender();

  UIRectInfo* m_saved = nullptr;
  std::string m_background;  // the picture's name, made once
  std::unique_ptr<CCharacterRender> m_render;
  std::array<LayerLook, kLayers> m_layers{};
  int32_t m_garment = 0;
  int m_direction = 0;
};
