#pragma once
// The character creation window (id 278): race, sex, hair style and colour, a preview figure that
// turns, and the name. Its make command checks the name and hands the new-character record to the
// login mode.
#include <cstdint>
#include <string>

#include "context/loginrecords.h"
#include "modes/login/makecharcommon.h"
#include "ui/controls/uibutton.h"
#include "ui/twolayerpreview.h"
#include "ui/uiframewnd.h"

class UIDescriptRace;
class UIEditCtrl;
class UIBmpRadioBtn;

// The picture inside a hair-style button: every mouse event goes to the button, so the whole area
// acts as the button.
class UIHairBitmap : public UIBitmapButton {
 public:
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnMouseTrack(int x, int y) override;
  void OnSetCursor(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
};

// One hair-style choice (command 507, its index as the user value).
class UIHairStyleButton : public UIBitmapButton {
 public:
  static constexpr int32_t kCommand = 507;
  static constexpr int kWidth = 36;
  static constexpr int kHeight = 37;
  UIHairStyleButton(int32_t index, int32_t sex) : m_index(index), m_sex(sex) { m_userValue = index; }

  void OnCreate(int width, int height) override;
  // 13 (a1: selected) and 40 (the picture for the sex and race); others the window default.
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // The picture shown (empty when hidden).
  const std::string& GetPictureName() const { return m_pictureName; }
  bool IsPictureShown() const;

  int32_t m_index = 0;
  int32_t m_sex = 1;   // 1 male, 0 female
  int32_t m_race = 0;  // 0 human, 1 Doram
  UIHairBitmap* m_picture = nullptr;
  uint8_t m_selected = 0;

 private:
  void SetSelectedLook();
  std::string m_pictureName;
};

class UINewMakeCharWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 794;
  static constexpr int kHeight = 422;
  static constexpr int kHairStyles = 24;
  static constexpr int kHairColours = 9;
  static constexpr int32_t kHumanHairLimit = 23;
  static constexpr int32_t kDoramHairLimit = 6;
  static constexpr int32_t kDoramJob = 4218;
  static constexpr int kPreviewX = 500;
  static constexpr int kPreviewY = 228;
  static constexpr int32_t kMakeCommand = 167;
  static constexpr int32_t kBackCommand = 168;
  static constexpr int32_t kSexCommand = 508;
  static constexpr int32_t kTurnRightCommand = 209;
  static constexpr int32_t kTurnLeftCommand = 210;
  static constexpr int32_t kColourValue = 478;

  UINewMakeCharWnd();
  ~UINewMakeCharWnd() override;

  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // Rebuilds the preview's sprite, action, layer-order and palette paths from the record.
  void RefreshPreview();

  const CharacterRecord& GetRecord() const { return m_record; }
  int32_t GetRace() const { return m_race; }
  int32_t GetDirection() const { return m_direction; }
  int32_t GetSex() const { return m_record.sex; }
  UIEditCtrl* GetNameField() const { return m_nameField; }
  UIHairStyleButton* GetHairStyleButton(int index) const;
  UIDescriptRace* GetRaceButton(int race) const { return race == 0 ? m_human : m_doram; }
  UIBitmapButton* GetSexButton(int sex) const { return sex == 0 ? m_female : m_male; }
  UIBmpRadioBtn* GetColourButton(int index) const;
  const TwoLayerPreviewPaths& GetPreviewPaths() const { return m_preview; }

 private:
  void Make(UIWindow* sender);
  void ChooseRace(UIWindow* pressed);
  void ChooseSex(UIWindow* pressed);
  void ChooseHairStyle(int32_t index);
  void ChooseColour(int32_t index);
  bool DoramMakeable() const;

  CharacterRecord m_record;
  int32_t m_race = 0;
  int32_t m_direction = 0;
  int32_t m_motion = 0;
  TwoLayerPreviewPaths m_preview;
  UIEditCtrl* m_nameField = nullptr;
  UIDescriptRace* m_human = nullptr;
  UIDescriptRace* m_doram = nullptr;
  UIHairStyleButton* m_hairStyles[kHairStyles] = {};
  UIBmpRadioBtn* m_colours[kHairColours] = {};
  UIBitmapButton* m_female = nullptr;
  UIBitmapButton* m_male = nullptr;
};
