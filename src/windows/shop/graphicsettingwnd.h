#pragma once
// The game settings window (305): the basic tab's switches take effect at once, the advanced tab's
// device, resolution, detail, mouse-lock and trilinear values wait for the apply button, and a
// change of device, resolution or full screen asks for a restart. The skin, device and resolution
// are chosen from drop-down lists (window 26) under their selectors. The chat-command switches
// live in the game mode's folder above the windows, so the window reads and sets them through
// hooks the application fills.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "3dlib/displaydevices.h"

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBitmapButton;
class UIBasicButton;
class UINoneVisibleButton;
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
  // The selectors: invisible buttons that open a drop-down list of the skins, devices or modes.
  static constexpr int32_t kCmdSkinList = 251;
  static constexpr int32_t kCmdDeviceList = 497;
  static constexpr int32_t kCmdModeList = 498;
  static constexpr int kSelectorWidth = 181;
  static constexpr int kSelectorHeight = 16;
  static constexpr int kListRowHeight = 16;
  static constexpr int kListMaxHeight = 80;
  enum Selector : int { kSelectorSkin, kSelectorDevice, kSelectorMode, kSelectorCount };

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

  // 2 when the device, mode or full screen differs from its option, 1 when a detail, mouse lock or trilinear does, else
  // 0.
  int32_t ApplyState() const;
  // Every control from the option values; the check boxes report, so their effects run again.
  void LoadControls();
  void Layout();

  int32_t CurrentTab() const { return m_tab; }
  UICheckBox* BoxOf(Box box) const { return m_boxes[box]; }
  UIScrollBar* SliderOf(Slider slider) const { return m_sliders[slider]; }
  UIBitmapButton* ApplyButton() const { return m_apply; }
  UIBitmapButton* ResetButton() const { return m_reset; }
  UINoneVisibleButton* SelectorOf(Selector selector) const { return m_selectors[selector]; }
  const std::vector<std::string>& DeviceNames() const { return m_deviceNames; }
  const std::vector<std::string>& ModeTexts() const { return m_modeTexts; }
  const std::vector<DisplayModeRecord>& Modes() const { return m_modes; }
  int32_t DeviceIndex() const { return m_deviceIndex; }
  int32_t ModeIndex() const { return m_modeIndex; }
  // The modes of the device-th hardware device that the window offers; the stored mode, or the one
  // taken just before it, becomes the chosen mode.
  void BuildModeList(int32_t device);
  // Whether a mode is offered: 664 to 1440 high, at most 2048 wide, 16 or 32 bits.
  static bool OffersMode(const DisplayModeRecord& mode);
  // Opens the drop-down list of a selector (its button id) under it.
  void OpenList(int32_t buttonId);
  // The row picked in the open list.
  void ChooseRow(int32_t row);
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
  void MakeSelectors();
  // The chosen device's name becomes the start-up's device name, as the restart will use it.
  void StoreDeviceName() const;
  void PlaceSelectors(bool basic);
  void DrawSelectors();
  // The text a selector shows now.
  std::string SelectorText(int selector) const;
  // The rows of a selector's list and the current one.
  std::vector<std::string> ListRows(int32_t buttonId, int32_t& current) const;

  std::array<UICheckBox*, kBoxCount> m_boxes{};
  std::array<UIScrollBar*, kSliderCount> m_sliders{};
  UITabControl* m_tabs = nullptr;
  UIBitmapButton* m_reset = nullptr;
  UIBitmapButton* m_apply = nullptr;
  UIBitmapButton* m_close = nullptr;
  UIBasicButton* m_commandList = nullptr;
  UIRectInfo* m_savedRect = nullptr;
  std::array<UINoneVisibleButton*, kSelectorCount> m_selectors{};
  std::vector<std::string> m_deviceNames;
  std::vector<std::string> m_modeTexts;
  std::vector<DisplayModeRecord> m_modes;
  int32_t m_deviceIndex = 0;
  int32_t m_modeIndex = 0;
  // The selector whose list is open (its button id), 0 for none.
  int32_t m_listOwner = 0;
  int32_t m_tab = kTabBasic;
  int32_t m_spriteDetail = kDetailMax;
  int32_t m_textureDetail = kDetailMax;
  // While LoadControls sets the boxes, their reports must not reach the apply state's test early.
  bool m_loading = false;
};
