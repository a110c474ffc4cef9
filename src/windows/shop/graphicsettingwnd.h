#pragma once
// The game settings window (305): the basic tab's switches take effect at once, the advanced tab's
// detail, mouse-lock and trilinear values wait for the apply button, and a change of full screen
// asks for a restart. The chat-command switches live in the game mode's folder above the windows,
// so the window reads and sets them through hooks the application fills.
#include <array>
#include <cstdint>
#include <functional>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBitmapButton;
class UIBasicButton;
class UICheckBox;
class UIScrollBar;
class UITabControl;
struct UIRectInfo;

struct GraphicSettingHooks {
  // The value of a chat-command switch by its command id; unset, every switch reads 0.
  std::function<int32_t(int32_t commandId)> switchValue;
  // Sets a switch and runs what its command does besides (fog, music, auras, snow, shading),
  // without the chat line; unset, nothing changes.
  std::function<void(int32_t commandId, int32_t value)> setSwitch;
  // The display changed: disconnect and have the current mode save and quit.
  std::function<void()> quitForRestart;

  void Reset() { *this = GraphicSettingHooks(); }
};
GraphicSettingHooks& GetGraphicSettingHooks();

class UIGraphicSettingWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdGraphicSetting;
  static constexpr int kWidth = 400;
  static constexpr int kHeight = 350;
  static constexpr int32_t kTabBasic = 0;
  static constexpr int32_t kTabAdvanced = 1;
  static constexpr int32_t kCmdClose = 168;
  static constexpr int32_t kCmdApply = 254;
  static constexpr int32_t kCmdReset = 346;
  static constexpr int32_t kCmdCommandList = 493;
  // ApplyState's answers.
  static constexpr int32_t kApplyNothing = 0;
  static constexpr int32_t kApplyDetail = 1;
  static constexpr int32_t kApplyRestart = 2;
  static constexpr int32_t kVolumeMax = 127;
  static constexpr int32_t kDetailMax = 2;
  static constexpr int kParked = -200;

  // The check boxes in the order the window makes them.
  enum Box : int {
    kBoxAttackSnap,
    kBoxSkillSnap,
    kBoxItemSnap,
    kBoxFog,
    kBoxAuraSimple,
    kBoxAuraOn,
    kBoxEffect,
    kBoxShading,
    kBoxNoCtrl,
    kBoxNoShift,
    kBoxMusicOn,
    kBoxSoundOn,
    kBoxZoomOut,
    kBoxExtendDamage,
    kBoxShowMapName,
    kBoxFullScreen,
    kBoxMouseLock,
    kBoxTrilinear,
    kBoxEmblemFrame,
    kBoxCount
  };
  enum Slider : int { kSliderMusic, kSliderEffect, kSliderSprite, kSliderTexture, kSliderCount };

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void SaveLayout() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // 2 when full screen differs from its option, 1 when a detail, mouse lock or trilinear does, else 0.
  int32_t ApplyState() const;
  // Every control from the option values; the check boxes report, so their effects run again.
  void LoadControls();
  void Layout();

  int32_t CurrentTab() const { return m_tab; }
  UICheckBox* BoxOf(Box box) const { return m_boxes[box]; }
  UIScrollBar* SliderOf(Slider slider) const { return m_sliders[slider]; }
  UIBitmapButton* ApplyButton() const { return m_apply; }
  UIBitmapButton* ResetButton() const { return m_reset; }
  int32_t SpriteDetail() const { return m_spriteDetail; }
  int32_t TextureDetail() const { return m_textureDetail; }

 private:
  void OnBoxChanged(int box, int32_t checked);
  int32_t OnSlider(UIWindow* sender, int32_t delta);
  void Apply();
  void ResetToDefaults();
  bool IsBasic(int box) const;
  // Places the apply button by ApplyState (parked for 0).
  void PlaceApplyButton();

  std::array<UICheckBox*, kBoxCount> m_boxes{};
  std::array<UIScrollBar*, kSliderCount> m_sliders{};
  UITabControl* m_tabs = nullptr;
  UIBitmapButton* m_reset = nullptr;
  UIBitmapButton* m_apply = nullptr;
  UIBitmapButton* m_close = nullptr;
  UIBasicButton* m_commandList = nullptr;
  UIRectInfo* m_savedRect = nullptr;
  int32_t m_tab = kTabBasic;
  int32_t m_spriteDetail = kDetailMax;
  int32_t m_textureDetail = kDetailMax;
  // While LoadControls sets the boxes, their reports must not reach the apply state's test early.
  bool m_loading = false;
};
