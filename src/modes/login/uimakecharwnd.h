#pragma once
// The compact character creation window (id 4): a name, hair style and colour on two scroll bars,
// a preview that turns, OK and cancel. It hands the same record and messages to the login mode as
// the character creation window, without race or sex choices.
#include <cstdint>

#include "context/loginrecords.h"
#include "ui/twolayerpreview.h"
#include "ui/uiframewnd.h"

class UIEditCtrl;
class UIScrollBar;

class UIMakeCharWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 150;
  static constexpr int kHeight = 286;
  static constexpr int kPreviewX = 70;
  static constexpr int kPreviewY = 123;
  static constexpr int32_t kLastHairPosition = 22;
  static constexpr int32_t kLastColourPosition = 8;
  static constexpr int32_t kMakeCommand = 167;
  static constexpr int32_t kCancelCommand = 168;
  static constexpr int32_t kTurnRightCommand = 209;
  static constexpr int32_t kTurnLeftCommand = 210;

  UIMakeCharWnd();
  ~UIMakeCharWnd() override;

  void OnCreate(int width, int height) override;
  void OnDestroy() override {}
  void OnProcess() override {}
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  const CharacterRecord& GetRecord() const { return m_record; }
  int32_t GetDirection() const { return m_direction; }
  UIEditCtrl* GetNameField() const { return m_nameField; }
  UIScrollBar* GetHairBar() const { return m_hairBar; }
  UIScrollBar* GetColourBar() const { return m_colourBar; }
  const TwoLayerPreviewPaths& GetPreviewPaths() const { return m_preview; }

 private:
  void Make();
  // Moves a bar's position; answers the new position minus the old one.
  int32_t ScrollBar(UIScrollBar* bar, int message, intptr_t amount);
  void RebuildHeadPaths();
  void RebuildHeadPalettePath();

  CharacterRecord m_record;
  int32_t m_direction = 0;
  int32_t m_motion = 0;
  int32_t m_hairPosition = 0;
  int32_t m_colourPosition = 0;
  TwoLayerPreviewPaths m_preview;
  UIEditCtrl* m_nameField = nullptr;
  UIScrollBar* m_hairBar = nullptr;
  UIScrollBar* m_colourBar = nullptr;
};
