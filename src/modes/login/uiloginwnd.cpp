#include "modes/login/uiloginwnd.h"

#include <algorithm>
#include <cstring>

#include "context/loginrecords.h"
#include "context/loginvalues.h"
#include "context/optionstate.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/loginmessageids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "data/msgstringtable.h"
#include "modes/login/loginmode.h"
#include "modes/login/loginscreens.h"
#include "modes/login/loginwndparts.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/window.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/combobox.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "windows/content/rpimagewnd2.h"

REGISTER_WINDOW(UILoginWnd::kWindowId, UILoginWnd);

namespace {

using loginwnd::LoginInterfacePath;
using loginwnd::TextArg;

constexpr int kMsgSaveAccountLabel = 3411;
constexpr int kMsgOpening = 3431;
constexpr int kMsgSignUp = 3414;
constexpr int kMsgIntegratedAccount = 3250;
constexpr int kMsgOtherAccount = 3251;
constexpr int kMsgRegistrationQuestion = 3336;

constexpr int kHintGrey = 156;
constexpr uint32_t kLoginCaptionColour = 0x313131;
constexpr uint8_t kPasswordMask = '*';

UIBmpTextButton* AddTextButton(UIWindow* parent, int id, int x, int y, const char* base, int captionId) {
  auto* button = new UIBmpTextButton();
  const std::string b = LoginInterfacePath(base);
  loginwnd::AddButton(parent, button, id, x, y, b + "_normal.bmp", b + "_over.bmp", b + "_press.bmp", 2);
  button->m_bmpCaption = GetMsgString(captionId);
  for (int state = UIButton::kStateNormal; state <= UIButton::kStatePressed; ++state) {
    button->AddCaption(state, 12, kLoginCaptionColour, 1, 1, UIBmpTextButton::kCentred, UIBmpTextButton::kCentred);
  }
  return button;
}

UIEditCtrl_Custom* AddField(UIWindow* parent, int x, int y) {
  auto* field = new UIEditCtrl_Custom();
  field->m_alignment = UIEditCtrl_Custom::kAlignCentre;
  field->Create(153, 16);
  field->Move(x, y);
  field->SetBackColor(255, 255, 255);
  field->SetTextColor(kHintGrey, kHintGrey, kHintGrey, -1);
  field->m_maxLength = UILoginWnd::kMaxTextLength;
  parent->AddChild(field);
  return field;
}

std::string ClientKey() { return ClientInfo.ClientRegistryKey; }

}  // namespace

UILoginWnd::~UILoginWnd() { SetAlphanumeric(false); }

void UILoginWnd::OnCreate(int, int) {
  UIWindows* manager = InstanceUIWindows();
  if (auto* picture = dynamic_cast<UIRPImageWnd2*>(manager->CreateWindowById(kWindowIdRPImage2))) {
    picture->SetImage(LoginInterfacePath("bg_login.tga"), kBackgroundCopies);
  }
  m_passwordHint = 1;

  UIStaticText* label = loginwnd::AddText(this, 73, 87, 72, 22, GetMsgString(kMsgSaveAccountLabel));
  label->SetTextColor(51, 51, 51);
  label->SetFont(0, 11, 0);
  AddTextButton(this, kCmdOpening, 13, 104, "bt_close", kMsgOpening);
  AddTextButton(this, kCmdSignUp, 87, 104, "bt_join", kMsgSignUp);
  const std::string start = LoginInterfacePath("bt_start");
  loginwnd::AddButton(this, new UIBitmapButton(), kCmdLogin, 192, 32, start + "_normal.bmp", start + "_over.bmp",
                      start + "_press.bmp");
  const std::string close = LoginInterfacePath("bt_close2");
  loginwnd::AddButton(this, new UIBitmapButton(), kCmdQuit, 273, 15, close + "_normal.bmp", close + "_over.bmp",
                      close + "_press.bmp");

  m_passwordField = AddField(this, 15, 64);
  m_passwordField->SetText(kPasswordHint);
  m_nameField = AddField(this, 15, 40);
  LoadRememberedAccount();

  m_saveCheck = new UICheckBox();
  m_saveCheck->SetBitmaps(LoginInterfacePath("checkbox_on.bmp"), LoginInterfacePath("checkbox_off.bmp"));
  m_saveCheck->SetCheckQuiet(m_saveAccount);
  m_saveCheck->Move(56, 85);
  AddChild(m_saveCheck);

  m_classBox = new UIComboBoxDef2Wnd();
  m_classBox->m_style = 1;
  m_classBox->m_alignment = 1;
  m_classBox->m_listHeight = 18;
  m_classBox->m_textTop = 3;
  m_classBox->Create(160, 22);
  m_classBox->Move(13, 10);
  AddChild(m_classBox);
  m_classBox->AddItem(GetMsgString(kMsgIntegratedAccount), 0);
  m_classBox->AddItem(GetMsgString(kMsgOtherAccount), 0);
  m_classBox->ResetContent();
  m_classBox->AddItem(GetMsgString(kMsgIntegratedAccount), 0);
  m_classBox->SelectIndex(0);
  HandleMessage(m_classBox, kWndMsgEntryPicked, 0, 0, 0, 0);

  const std::string name = m_nameField->OwnText();
  manager->SetFocus(!name.empty() && name != kNameHint ? m_passwordField : m_nameField);
}

void UILoginWnd::LoadRememberedAccount() {
  plat::CRegistryStore& store = plat::CRegistryStore::Instance();
  if (!store.KeyExists(HKEY_LOCAL_MACHINE, ClientKey())) {
    m_nameField->SetText("");
    m_passwordField->SetText("");
    return;
  }
  DWORD save = 0;
  m_saveAccount = store.GetDword(HKEY_LOCAL_MACHINE, ClientKey(), kValueSave, save) && save == 1 ? 1 : 0;
  char stored[kRememberedNameBytes + 1] = {};
  DWORD type = 0;
  DWORD size = kRememberedNameBytes;
  if (store.QueryValue(HKEY_LOCAL_MACHINE, ClientKey(), kValueName, &type, stored, &size) != ERROR_SUCCESS ||
      type != REG_SZ) {
    std::memset(stored, 0, sizeof(stored));
  }
  stored[kRememberedNameBytes - 1] = '\0';
  if (!m_saveAccount) return;
  if (stored[0] == '\0' || std::strcmp(stored, kNameHint) == 0) {
    // A stored "ID" is the hint that was saved, not a name.
    m_nameHint = 1;
    m_nameField->SetTextColor(kHintGrey, kHintGrey, kHintGrey, -1);
    m_nameField->SetText(kNameHint);
  } else {
    m_nameHint = 0;
    m_nameField->SetTextColor(0, 0, 0, -1);
    m_nameField->SetText(stored);
  }
  m_passwordField->SetText("");
}

void UILoginWnd::SaveRememberedAccount() {
  SaveRememberedAccountOf(m_saveAccount != 0, m_saveAccount && m_nameField ? GetNameText() : std::string());
}

void UILoginWnd::SaveRememberedAccountOf(bool save, const std::string& typedName) {
  plat::CRegistryStore& store = plat::CRegistryStore::Instance();
  if (!store.CreateKey(HKEY_LOCAL_MACHINE, ClientKey())) return;
  // Only the name is kept: the password never reaches the store.
  char name[kRememberedNameBytes + 1] = {};
  if (save) std::memcpy(name, typedName.data(), std::min(typedName.size(), kRememberedNameBytes));
  name[kRememberedNameBytes - 1] = '\0';
  store.SetValue(HKEY_LOCAL_MACHINE, ClientKey(), kValueName, REG_SZ, name, kRememberedNameBytes);
  store.SetDword(HKEY_LOCAL_MACHINE, ClientKey(), kValueSave, save ? 1 : 0);
  store.SetDword(HKEY_LOCAL_MACHINE, ClientKey(), kValueBitwise, 1);
}

void UILoginWnd::OpenRegistrationPage() {
  // The address comes from editable configuration: only web addresses are handed on.
  if (plat::IsWebAddress(ClientInfo.RegistrationWeb)) LoginScreens().OpenWebPage(ClientInfo.RegistrationWeb);
}

std::string UILoginWnd::GetNameText() {
  if (!m_nameField) return {};
  std::string text = m_nameField->GetText();
  return m_nameHint && text == kNameHint ? std::string() : text;
}

std::string UILoginWnd::GetPasswordText() {
  if (!m_passwordField) return {};
  std::string text = m_passwordField->GetText();
  return m_passwordHint && text == kPasswordHint ? std::string() : text;
}

void UILoginWnd::OnProcess() {
  if (!m_nameField || !m_passwordField) return;
  ProcessNameField();
  ProcessPasswordField();
}

void UILoginWnd::ProcessNameField() {
  if (m_nameField->HasFocus()) {
    m_nameField->SetTextColor(0, 0, 0, -1);
    if (m_nameHint && std::strcmp(m_nameField->GetText(), kNameHint) == 0) m_nameField->SetText("");
    else m_nameHint = 0;
    return;
  }
  if (m_nameField->OwnText().empty()) {
    m_nameHint = 1;
    m_nameField->SetTextColor(kHintGrey, kHintGrey, kHintGrey, -1);
    m_nameField->SetText(kNameHint);
  }
  if (!m_nameHint) m_nameField->SetTextColor(0, 0, 0, -1);
}

void UILoginWnd::ProcessPasswordField() {
  const bool focused = m_passwordField->HasFocus();
  SetAlphanumeric(focused);
  if (focused) {
    m_passwordField->SetTextColor(0, 0, 0, -1);
    if (m_passwordHint && std::strcmp(m_passwordField->GetText(), kPasswordHint) == 0) {
      m_passwordField->SetText("");
      m_passwordField->m_maskChar = 0;
      return;
    }
    m_passwordHint = 0;
    m_passwordField->m_maskChar = kPasswordMask;
    return;
  }
  if (m_passwordField->OwnText().empty()) {
    // The hint stays readable: no mask.
    m_passwordHint = 1;
    m_passwordField->SetTextColor(kHintGrey, kHintGrey, kHintGrey, -1);
    m_passwordField->SetText(kPasswordHint);
    m_passwordField->m_maskChar = 0;
  }
  if (!m_passwordHint) {
    m_passwordField->SetTextColor(0, 0, 0, -1);
    m_passwordField->m_maskChar = kPasswordMask;
  }
}

void UILoginWnd::SetAlphanumeric(bool on) {
  if (on == m_alphanumeric) return;
  m_alphanumeric = on;
  plat::Window().SetAlphanumericInput(on);
}

void UILoginWnd::OnDraw() { ClearDC(kColorKey); }

int64_t UILoginWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message == kWndMsgCommand) {
    switch (a1) {
      case kCmdLogin: Login(); return 0;
      case kCmdSaveAccount:
        m_saveAccount = a2 ? 1 : 0;
        SaveRememberedAccount();
        return 0;
      case kCmdQuit:
        SaveRememberedAccount();
        if (loginwnd::AskQuit()) InstanceUIWindows()->PostDeleteWindow(this);
        return 0;
      case kCmdSignUp: SignUp(); return 0;
      default: break;
    }
  }
  if (message == kWndMsgEntryPicked && sender && sender == m_classBox) {
    if (a1 == 0) m_classCode = kDefaultClassCode;
    return 0;
  }
  if (message == kWndMsgWaitNotice) return 0;
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UILoginWnd::Login() {
  loginwnd::PlayButtonSound();
  const std::string name = GetNameText();
  const std::string password = GetPasswordText();
  if (password.size() < kMinPasswordLength || name.size() < kMinNameLength) {
    // The message table's text is data: only its "%d" is filled.
    const bool nameShort = name.size() < kMinNameLength;
    loginwnd::ShowOkBox(nameShort ? UIMessageBox::FillSeconds(GetMsgString(kMsgNameTooShort), kMinNameLength)
                                  : UIMessageBox::FillSeconds(GetMsgString(kMsgPasswordTooShort), kMinPasswordLength));
    return;
  }
  loginwnd::SendToMode(kLoginMsgPendingState, CLoginMode::kStateFirstStageLogin);
  LoginContextValues& login = (*ContextLogin());
  CopyTextField(login.accountName, sizeof(login.accountName), name.c_str());
  loginwnd::SendToMode(kLoginMsgPassword, TextArg(password.c_str()));
  loginwnd::SendToMode(kLoginMsgAccountName, TextArg(name.c_str()));
  loginwnd::SendToMode(kLoginMsgClassCode, TextArg(m_classCode));
  // Closing queues the window for deletion at the next input step.
  InstanceUIWindows()->CloseWindowById(kWindowId);
  SaveRememberedAccount();
}

void UILoginWnd::SignUp() {
  if (ClientInfo.ServiceType != kServiceKorea) {
    CModeRunner::Quit();
    OpenRegistrationPage();
    return;
  }
  if (ContextOptions()->m_channelCopId == 1) {
    CModeRunner::Quit();
    LoginScreens().OpenWebPage(kPartnerJoinAddress);
    return;
  }
  if (LoginScreens().MessageBox(GetMsgString(kMsgRegistrationQuestion), loginui::kBoxYesNo) == kBtnYes) {
    CModeRunner::Quit();
    OpenRegistrationPage();
  }
}
