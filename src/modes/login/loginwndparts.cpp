#include "modes/login/loginwndparts.h"

#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/sound/soundmgr.h"
#include "data/msgstringtable.h"
#include "modes/login/loginscreens.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/uipath.h"

namespace loginwnd {

std::string LoginInterfacePath(const char* name) { return std::string(kUIFolder) + "login_interface\\" + name; }

void PlayButtonSound() {
  if (CSoundMgr* sound = InstanceCSoundMgr()) sound->PlaySound(CSoundMgr::kButtonSoundName, 0, 0, 0, 250, 40, 1.0f);
}

intptr_t SendToMode(int message, intptr_t a1) {
  CMode* mode = CModeRunner::CurrentMode();
  return mode ? mode->HandleMessage(message, a1, 0, 0, 0) : 0;
}

void ShowOkBox(const std::string& text) { LoginScreens().MessageBox(text, loginui::kBoxOk); }

bool AskQuit() {
  if (LoginScreens().MessageBox(GetMsgString(kMsgQuitQuestion), loginui::kBoxYesNo) != kBtnYes) return false;
  SendToMode(kModeMsgQuit);
  return true;
}

UIBitmapButton* MakeButton(UIBitmapButton* button, int id, int x, int y, const std::string& normal,
                           const std::string& hover, const std::string& pressed, int extraHeight) {
  button->SetBitmapName(normal.c_str(), UIButton::kStateNormal);
  button->SetBitmapName(hover.c_str(), UIButton::kStateHover);
  button->SetBitmapName(pressed.c_str(), UIButton::kStatePressed);
  button->Create(button->m_bitmapWidth, button->m_bitmapHeight + extraHeight);
  button->Move(x, y);
  button->SetId(id);
  return button;
}

UIBitmapButton* AddButton(UIWindow* parent, UIBitmapButton* button, int id, int x, int y, const std::string& normal,
                          const std::string& hover, const std::string& pressed, int extraHeight) {
  parent->AddChild(MakeButton(button, id, x, y, normal, hover, pressed, extraHeight));
  return button;
}

UIStaticText* AddText(UIWindow* parent, int x, int y, int width, int height, const char* text) {
  auto* label = new UIStaticText();
  label->Create(width, height);
  label->Move(x, y);
  label->SetText(text, 0);
  parent->AddChild(label);
  return label;
}

}  // namespace loginwnd
