#pragma once
// The replay recording bar (window 198): start and stop, a panel of recording options, an optional
// typed file name, a running time and a blinking indicator. Its four states: 0 idle, 1 recording,
// 2 options open, 3 file name entry; each state lays the children out anew.
#include <array>
#include <cstdint>
#include <string>

#include "core/shell/messagenumbers.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBitmapButton;
class UICheckBox;
class UIEditCtrl4;
class UIStaticBitmap;
class UIStaticText;
struct UIRectInfo;

class UIReplayRECControlWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdReplayRecControl;
  enum State : int32_t { kIdle = 0, kRecording = 1, kOptions = 2, kFileName = 3 };
  static constexpr int32_t kCmdStart = 403;
  static constexpr int32_t kCmdStop = 404;
  static constexpr int32_t kCmdFileNameStart = 405;
  static constexpr int32_t kCmdOpenOptions = 406;
  static constexpr int32_t kCmdCloseOptions = 407;
  static constexpr int32_t kCmdEnd = 408;
  static constexpr int kWidth = 194;
  static constexpr int kBarHeight = 34;
  static constexpr int kOptionsHeight = 200;
  // The option boxes in the order of the recording option block.
  enum Option { kBasicinfo = 0, kEquip, kItem, kSkill, kGuild, kParty, kChatting, kShortcut, kStatus, kAll };
  static constexpr int kOptionCount = 10;
  static constexpr int kIndicators = 5;
  static constexpr uint32_t kIndicatorStepMs = 250;
  static constexpr uint32_t kTimeTextStepMs = 201;

  explicit UIReplayRECControlWnd(int32_t firstState = kIdle) : m_state(firstState) {}

  bool WantsDataRefresh() override { return true; }
  void SaveLayout() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int32_t GetState() const { return m_state; }
  UICheckBox* OptionBox(int option) const { return m_optionBoxes[static_cast<size_t>(option)]; }
  UICheckBox* TypedNameBox() const { return m_nameBoxes[0]; }
  UICheckBox* RepeatedNameBox() const { return m_nameBoxes[1]; }
  const std::array<uint8_t, kOptionCount>& OptionBytes() const { return m_options; }
  // The indicator picture shown now (1 to 5), 0 when none is.
  int ShownIndicator() const;
  UIStaticText* TimeText() const { return m_timeText; }
  UIEditCtrl4* NameEdit() const { return m_nameEdit; }
  UIBitmapButton* Button(int32_t id) const;
  // "%03d:%02d:%02d" of the seconds.
  static std::string TimeTextOf(uint32_t seconds);

 private:
  void Layout();
  void HideChildren();
  void OnOptionChanged(UIWindow* sender, int32_t value);
  void SetOption(int option, int32_t value);
  void StartWithTypedName();
  void UpdateRecordingTime();
  void TakeRecord(UIRectInfo* record);

  int32_t m_state = kIdle;
  std::array<UIBitmapButton*, 6> m_buttons{};  // children, by command id from kCmdStart
  std::array<UIStaticBitmap*, kIndicators> m_indicators{};
  UIStaticText* m_timeText = nullptr;
  UIStaticText* m_optionsTitle = nullptr;
  std::array<UICheckBox*, kOptionCount> m_optionBoxes{};
  std::array<uint8_t, kOptionCount> m_options{};
  std::array<UICheckBox*, 2> m_nameBoxes{};
  std::array<uint8_t, 2> m_nameFlags{};
  UIEditCtrl4* m_nameEdit = nullptr;
  uint32_t m_lastTimeUpdate = 0;
  UIRectInfo* m_record = nullptr;  // the window manager's
};
