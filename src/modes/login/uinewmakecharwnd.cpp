#include "modes/login/uinewmakecharwnd.h"

#include <cstdio>
#include <tuple>
#include <utility>

#include "context/contextaccess.h"
#include "context/interfacestate.h"
#include "context/itempaths.h"
#include "context/jobrulesset.h"
#include "context/playerstate.h"
#include "core/shell/loginmessageids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "modes/login/loginwndparts.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/radiobtn.h"
#include "ui/controls/uislotbuttons.h"
#include "ui/controls/uistatictext.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

// The character creation stands on a backdrop of its own, listed first.
constexpr const char* kMakeCharBackdrop =
    "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\make_character_ver2\\bg_back2.tga";
constexpr int kBackdropWidth = 1028;
constexpr int kBackdropHeight = 768;

void StandOnBackdrop(UIWindows& mgr, int, UIWindow&, WindowLayout&) {
  auto* backdrop = new UIRPImageWnd(kMakeCharBackdrop, 1);
  backdrop->Create(kBackdropWidth, kBackdropHeight);
  backdrop->Move((mgr.ScreenWidth() - kBackdropWidth) / 2 - 2, (mgr.ScreenHeight() - kBackdropHeight) / 2);
  mgr.AddWindow(backdrop);
}

}  // namespace

REGISTER_WINDOW(kWindowIdNewMakeChar, UINewMakeCharWnd);
WINDOW_MADE(kWindowIdNewMakeChar, StandOnBackdrop);

namespace {

constexpr int kMsgMake = 3345;
constexpr int kMsgBack = 3351;
constexpr int kNewMakeMsgTurnLeft = 2174;
constexpr int kNewMakeMsgTurnRight = 2175;
constexpr int kMsgHairStyle = 3346;
constexpr int kMsgHairColour = 3347;
constexpr int kNewMakeMsgTitle = 3355;
constexpr int kMsgRefreshPicture = 40;
constexpr uint32_t kNewMakeCaptionColour = 0x313131;
constexpr uint32_t kTitleColour = 0x5F5F5F;
constexpr int kNewMakeNameBytes = 23;

std::string Picture(const std::string& name) { return std::string(kUIFolder) + "make_character_ver2\\" + name; }

// A button of three state pictures, sized to them.
template <class Button = UIBitmapButton>
Button* MakePictureButton(Button* button, int32_t id, int x, int y, const char* normal, const char* over,
                          const char* press) {
  loginwnd::MakeButton(button, id, x, y, Picture(normal), Picture(over), Picture(press));
  return button;
}

UIStaticText* MakeLabel(int x, int y, int msgId) {
  auto* label = new UIStaticText();
  label->Create(100, 15);
  label->Move(x, y);
  label->SetTextColor(64, 64, 64);
  label->SetFont(0, 11, 1);
  label->SetText(GetMsgString(msgId), 0);
  return label;
}

}  // namespace

// ---- The hair picture: the whole area acts as its button.

void UIHairBitmap::OnLButtonDown(int x, int y) {
  if (m_parent) m_parent->OnLButtonDown(x, y);
}
void UIHairBitmap::OnLButtonDblClk(int x, int y) {
  if (m_parent) m_parent->OnLButtonDblClk(x, y);
}
void UIHairBitmap::OnMouseMove(int x, int y) {
  if (m_parent) m_parent->OnMouseMove(x, y);
}
void UIHairBitmap::OnMouseHover(int x, int y) {
  if (m_parent) m_parent->OnMouseHover(x, y);
}
void UIHairBitmap::OnMouseTrack(int x, int y) {
  if (m_parent) m_parent->OnMouseTrack(x, y);
}
void UIHairBitmap::OnSetCursor(int x, int y) {
  if (m_parent) m_parent->OnSetCursor(x, y);
}
void UIHairBitmap::OnLButtonUp(int x, int y) {
  if (m_parent) m_parent->OnLButtonUp(x, y);
}

// ---- One hair-style choice.

void UIHairStyleButton::OnCreate(int width, int height) {
  UIBitmapButton::OnCreate(width, height);
  SetSelectedLook();
  m_picture = new UIHairBitmap();
  m_picture->Create(kWidth, kHeight);
  m_picture->Move(0, 0);
  AddChild(m_picture);
  HandleMessage(this, kMsgRefreshPicture, 0, 0, 0, 0);
}

void UIHairStyleButton::SetSelectedLook() {
  const char* normal = m_selected ? "bt_hairStyle_select.bmp" : "bt_hairStyle_normal.bmp";
  const char* over = m_selected ? "bt_hairStyle_select.bmp" : "bt_hairStyle_over.bmp";
  SetBitmapName(Picture(normal).c_str(), kStateNormal);
  SetBitmapName(Picture(over).c_str(), kStateHover);
  SetBitmapName(Picture("bt_hairStyle_select.bmp").c_str(), kStatePressed);
}

bool UIHairStyleButton::IsPictureShown() const { return m_picture && m_picture->GetShow() != 0; }

int64_t UIHairStyleButton::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  switch (message) {
    case kWndMsgStateChanged: {
      const uint8_t selected = a1 != 0 ? 1 : 0;
      if (selected != m_selected) {
        m_selected = selected;
        SetSelectedLook();
      }
      Invalidate();
      return 0;
    }
    case kMsgRefreshPicture: {
      if (!m_picture) return 0;
      const bool doram = m_race == 1;
      const int32_t last = doram ? UINewMakeCharWnd::kDoramHairLimit - 1 : UINewMakeCharWnd::kHumanHairLimit - 1;
      if (m_index > last) {
        m_pictureName.clear();
        m_picture->SetActive(false);
        return 0;
      }
      const char* format = doram ? (m_sex == 1 ? "img_hairStyle_doramBoy%02d.bmp" : "img_hairStyle_doramGirl%02d.bmp")
                                 : (m_sex == 1 ? "img_hairStyle%02d.bmp" : "img_hairStyle_girl%02d.bmp");
      char name[64];
      std::snprintf(name, sizeof name, format, m_index + 1);
      m_pictureName = name;
      m_picture->SetActive(true);
      for (int state = kStateNormal; state <= kStatePressed; ++state) {
        m_picture->SetBitmapName(Picture(name).c_str(), state);
      }
      m_picture->SetBitmapName(Picture("img_hairStyle_none.bmp").c_str(), kLookDisabled);
      Invalidate();
      return 0;
    }
    default: return UIBitmapButton::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

// ---- The window.

UINewMakeCharWnd::UINewMakeCharWnd() {
  m_enterCommandId = kMakeCommand;
  int32_t values[makechar::kStartValues];
  makechar::ReadStartValues(values);
  PlayerState* player = ContextPlayer();
  const int32_t sex = player ? player->GetSex() : 0;
  m_record = makechar::MakeStartRecord(values, !JobRules::IsDoramJob(0) && sex == 1);
}

UINewMakeCharWnd::~UINewMakeCharWnd() = default;

bool UINewMakeCharWnd::DoramMakeable() const {
  const InterfaceState* state = ContextInterface();
  return state && state->m_makeableDoram != 0;
}

UIHairStyleButton* UINewMakeCharWnd::GetHairStyleButton(int index) const {
  return index >= 0 && index < kHairStyles ? m_hairStyles[index] : nullptr;
}

UIBmpRadioBtn* UINewMakeCharWnd::GetColourButton(int index) const {
  return index >= 0 && index < kHairColours ? m_colours[index] : nullptr;
}

void UINewMakeCharWnd::OnCreate(int width, int height) {
  UIFrameWnd::OnCreate(width, height);
  AddChild(MakePictureButton(new UIBitmapButton(), kBackCommand, 768, 9, "bt_close_normal.bmp", "bt_close_over.bmp",
                             "bt_close_press.bmp"));
  for (const auto& [id, x, msg] : {std::tuple{kMakeCommand, 616, kMsgMake}, std::tuple{kBackCommand, 25, kMsgBack}}) {
    auto* button = MakePictureButton(new UIBmpTextButton(), id, x, 379, "bt_make_normal.bmp", "bt_make_over.bmp",
                                     "bt_make_press.bmp");
    button->m_bmpCaption = GetMsgString(msg);
    for (int32_t look = UIButton::kStateNormal; look <= UIButton::kStatePressed; ++look) {
      button->AddCaption(look, 14, kNewMakeCaptionColour, 1, 0, UIBmpTextButton::kCentred, UIBmpTextButton::kCentred);
    }
    AddChild(button);
  }

  m_nameField = new UIEditCtrl2();
  m_nameField->Create(130, 13);
  m_nameField->Move(435, 268);
  m_nameField->m_maxLength = kNewMakeNameBytes;
  AddChild(m_nameField);

  m_human = new UIDescriptRace(UIDescriptRace::kHuman);
  m_human->SetBitmapName(Picture("img_human_off.bmp").c_str(), UIButton::kStateNormal);
  m_human->SetBitmapName(Picture("img_human_on.bmp").c_str(), UIButton::kStateHover);
  m_human->SetBitmapName(Picture("img_human_on.bmp").c_str(), UIButton::kStatePressed);
  m_doram = new UIDescriptRace(UIDescriptRace::kDoram);
  for (int state = UIButton::kStateNormal; state <= UIButton::kStatePressed; ++state) {
    const char* name = !DoramMakeable()                  ? "img_doram_comingSoon.bmp"
                       : state == UIButton::kStateNormal ? "img_doram_off.bmp"
                                                         : "img_doram_on.bmp";
    m_doram->SetBitmapName(Picture(name).c_str(), state);
  }
  for (auto [race, y] : {std::pair{m_human, 36}, std::pair{m_doram, 202}}) {
    race->m_previewSex = m_record.sex;
    race->Create(race->m_bitmapWidth, race->m_bitmapHeight);
    race->Move(21, y);
    AddChild(race);
  }

  m_male = MakePictureButton(new UIBitmapButton(), kSexCommand, 437, 59,
                             m_record.sex == 1 ? "bt_male_on.bmp" : "bt_male_off.bmp", "bt_male_over.bmp",
                             "bt_male_press.bmp");
  m_female = MakePictureButton(new UIBitmapButton(), kSexCommand, 500, 59,
                               m_record.sex == 0 ? "bt_female_on.bmp" : "bt_female_off.bmp", "bt_female_over.bmp",
                               "bt_female_press.bmp");
  AddChild(m_male);
  AddChild(m_female);
  auto* left = MakePictureButton(new UIBitmapButton(), kTurnLeftCommand, 426, 179, "bt_leftTurn_normal.bmp",
                                 "bt_leftTurn_over.bmp", "bt_leftTurn_press.bmp");
  left->SetToolTip(GetMsgString(kNewMakeMsgTurnLeft));
  auto* right = MakePictureButton(new UIBitmapButton(), kTurnRightCommand, 551, 179, "bt_rightTurn_normal.bmp",
                                  "bt_rightTurn_over.bmp", "bt_rightTurn_press.bmp");
  right->SetToolTip(GetMsgString(kNewMakeMsgTurnRight));
  AddChild(left);
  AddChild(right);

  AddChild(MakeLabel(609, 46, kMsgHairStyle));
  for (int k = 0; k < kHairStyles; ++k) {
    auto* button = new UIHairStyleButton(k, m_record.sex);
    button->m_selected = k == 0 ? 1 : 0;
    button->SetId(UIHairStyleButton::kCommand);
    button->Create(UIHairStyleButton::kWidth, UIHairStyleButton::kHeight);
    button->Move((k % 4) * 38 + 606, (k / 4) * 37 + 59);
    AddChild(button);
    m_hairStyles[k] = button;
  }
  AddChild(MakeLabel(609, 287, kMsgHairColour));
  for (int k = 0; k < kHairColours; ++k) {
    auto* colour = new UIBmpRadioBtn();
    char name[32];
    std::snprintf(name, sizeof name, "color%02d_off.bmp", k + 1);
    colour->m_normalName = Picture(name);
    std::snprintf(name, sizeof name, "color%02d_over.bmp", k + 1);
    colour->m_hoverName = Picture(name);
    std::snprintf(name, sizeof name, "color%02d_on.bmp", k + 1);
    colour->m_checkedName = Picture(name);
    colour->m_value = kColourValue;
    const CBitmapRes* look = LoadUIBitmap(colour->m_normalName);
    colour->Create(look ? look->GetWidth() : 0, look ? look->GetHeight() : 0);
    colour->Move(619 + 27 * k - 135 * (k / 5), 306 + 24 * (k / 5));
    colour->HandleMessage(this, kWndMsgStateChanged, k == 0 ? 1 : 0, 0, 0, 0);
    AddChild(colour);
    m_colours[k] = colour;
  }
  if (UIWindows* manager = InstanceUIWindows()) manager->SetFocus(m_nameField);
  RefreshPreview();
}

void UINewMakeCharWnd::OnProcess() {
  if (UIDescriptRace* race = GetRaceButton(m_race)) race->Invalidate();
}

void UINewMakeCharWnd::RefreshPreview() {
  if (!HasClientContext()) return;
  const int32_t job = m_record.job, sex = m_record.sex;
  int32_t style = m_record.head;
  m_preview = TwoLayerPreviewPaths();
  ItemPaths::GetBodySprPath(m_preview.bodySpr, job, sex, 0, 0);
  ItemPaths::GetBodyActPath(m_preview.bodyAct, job, sex, 0, 0);
  ItemPaths::GetHeadSprPath(m_preview.headSpr, job, sex, &style);
  style = m_record.head;
  ItemPaths::GetHeadActPath(m_preview.headAct, job, sex, &style);
  if (m_record.bodyPalette > 0) ItemPaths::GetBodyPalettePath(m_preview.bodyPal, job, sex, m_record.bodyPalette, 0, 0);
  if (m_record.headPalette > 0) {
    ItemPaths::GetHeadPalettePath(m_preview.headPal, m_record.head, job, sex, m_record.headPalette);
  }
  ItemPaths::GetImfPath(m_preview.imf, job, sex, m_record.head);
  for (UIDescriptRace* race : {m_human, m_doram}) {
    if (race) race->m_previewSex = sex;
  }
  Invalidate();
}

void UINewMakeCharWnd::OnDraw() {
  DrawBitmap(0, 0, LoadUIBitmap(Picture("bg_makeBg.bmp")), false);
  TextOut(44, 17, GetMsgString(kNewMakeMsgTitle), 0, 0, 12, kTitleColour, 1);
  DrawTwoLayerPreview(*this, m_preview, m_direction, m_motion, kPreviewX, kPreviewY);
}

void UINewMakeCharWnd::ChooseRace(UIWindow* pressed) {
  if (pressed == m_doram && !DoramMakeable()) return;
  UIDescriptRace* other = pressed == m_human ? m_doram : m_human;
  static_cast<UIDescriptRace*>(pressed)->HandleMessage(this, kWndMsgStateChanged, 1, 0, 0, 0);
  other->HandleMessage(this, kWndMsgStateChanged, 0, 0, 0, 0);
  pressed->Invalidate();
  other->Invalidate();
  m_race = pressed == m_human ? 0 : 1;
  m_record.head = 1;
  for (int k = 0; k < kHairStyles; ++k) {
    m_hairStyles[k]->HandleMessage(this, kWndMsgStateChanged, k == 0 ? 1 : 0, 0, 0, 0);
    m_hairStyles[k]->m_race = m_race;
    m_hairStyles[k]->HandleMessage(this, kMsgRefreshPicture, 0, 0, 0, 0);
  }
  m_record.job = static_cast<int16_t>(m_race == 0 ? 0 : kDoramJob);
  RefreshPreview();
}

void UINewMakeCharWnd::ChooseSex(UIWindow* pressed) {
  const uint8_t sex = pressed == m_female ? 0 : 1;
  if (sex == m_record.sex) return;
  m_record.sex = sex;
  m_male->SetBitmapName(Picture(sex == 1 ? "bt_male_on.bmp" : "bt_male_off.bmp").c_str(), UIButton::kStateNormal);
  m_female->SetBitmapName(Picture(sex == 0 ? "bt_female_on.bmp" : "bt_female_off.bmp").c_str(), UIButton::kStateNormal);
  m_male->Invalidate();
  m_female->Invalidate();
  for (UIHairStyleButton* button : m_hairStyles) {
    button->m_sex = sex;
    button->HandleMessage(this, kMsgRefreshPicture, 0, 0, 0, 0);
  }
  RefreshPreview();
}

void UINewMakeCharWnd::ChooseHairStyle(int32_t index) {
  const int32_t limit = JobRules::IsDoramJob(m_record.job) ? kDoramHairLimit : kHumanHairLimit;
  if (index < 0 || index >= limit) return;
  for (int k = 0; k < kHairStyles; ++k) m_hairStyles[k]->HandleMessage(this, kWndMsgStateChanged, k == index, 0, 0, 0);
  m_record.head = static_cast<int16_t>(index + 1);
  RefreshPreview();
}

void UINewMakeCharWnd::ChooseColour(int32_t index) {
  if (index < 0 || index >= kHairColours) return;
  for (int k = 0; k < kHairColours; ++k) m_colours[k]->HandleMessage(this, kWndMsgStateChanged, k == index, 0, 0, 0);
  m_record.headPalette = static_cast<int16_t>(index);
  RefreshPreview();
}

void UINewMakeCharWnd::Make(UIWindow* sender) {
  if (sender && (sender == m_human || (sender == m_doram && DoramMakeable()))) return;
  const std::string name = m_nameField ? m_nameField->GetText() : "";
  if (name.size() < makechar::kMinNameBytes) {
    makechar::ShowBox(makechar::kMsgNameTooShort);
    return;
  }
  if (makechar::HasItemLinkTag(name)) {
    makechar::ShowBox(makechar::kMsgNameHasItemLink);
    return;
  }
  makechar::CheckAndMake(this, m_nameField, m_record, name);
}

int64_t UINewMakeCharWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                        intptr_t a4) {
  switch (message) {
    case kWndMsgEnter:
      if (m_nameField) makechar::CopyName(m_record, m_nameField->GetText());
      Make(nullptr);
      return 0;
    case kWndMsgStateChanged:
      m_race = static_cast<int32_t>(a1);
      return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
    case kWndMsgCommand: break;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  switch (a1) {
    case kMakeCommand: Make(sender); return 0;
    case kBackCommand:
      if (UIWindows* manager = InstanceUIWindows()) manager->PostDeleteWindow(this);
      makechar::SendToMode(kModeMsgButton, kLoginCmdCharacterList);
      return 0;
    case UIDescriptRace::kPressCommand:
      if (sender == m_human || sender == m_doram) ChooseRace(sender);
      return 0;
    case UIBmpRadioBtn::kWindowId:
      if (a2 == kColourValue) {
        for (int k = 0; k < kHairColours; ++k) {
          if (sender == m_colours[k]) ChooseColour(k);
        }
      }
      return 0;
    case UIHairStyleButton::kCommand: {
      int32_t index = static_cast<int32_t>(a2);
      for (int k = 0; k < kHairStyles; ++k) {
        if (sender == m_hairStyles[k]) index = k;
      }
      ChooseHairStyle(index);
      return 0;
    }
    case kSexCommand:
      if (sender == m_male || sender == m_female) ChooseSex(sender);
      return 0;
    case kTurnRightCommand:
      if (a2 == 0) {
        m_direction = m_direction == 0 ? 7 : m_direction - 1;
        Invalidate();
      }
      return 0;
    case kTurnLeftCommand:
      if (a2 == 0) {
        m_direction = m_direction == 7 ? 0 : m_direction + 1;
        Invalidate();
      }
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
