#pragma once
// The account login window (window 3): a name and a password field that show grey hints while
// empty, a check box that remembers the account name in the registry store between runs, the
// account-class drop-down, and the login, sign-up and quit buttons. Login (the button or Enter)
// hands the name, the password and the class code to the login mode and closes the window.
//
// The hints are shown as the fields' texts, but a field that shows its hint counts as empty: the
// hint "PASSWORD" is never taken for a password. Only the account name is ever stored.
#include <cstdint>
#include <string>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UICheckBox;
class UIComboBoxDef2Wnd;
class UIEditCtrl_Custom;

class UILoginWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdLogin;
  // Commands.
  static constexpr int32_t kCmdLogin = 169;
  static constexpr int32_t kCmdSignUp = 250;
  static constexpr int32_t kCmdOpening = 268;  // shown; nothing acts on it
  static constexpr int32_t kCmdQuit = 204;
  static constexpr int32_t kCmdSaveAccount = 196;
  // The texts.
  static constexpr int kMaxTextLength = 24;
  static constexpr int kMinNameLength = 4;
  static constexpr int kMinPasswordLength = 6;
  static constexpr int kMsgNameTooShort = 3029;
  static constexpr int kMsgPasswordTooShort = 3030;
  static constexpr const char* kNameHint = "ID";
  static constexpr const char* kPasswordHint = "PASSWORD";
  static constexpr const char* kDefaultClassCode = "G000";
  // The remembered account: "ID" is always this many bytes, its last one zero.
  static constexpr size_t kRememberedNameBytes = 51;
  static constexpr const char* kValueName = "ID";
  static constexpr const char* kValueSave = "CHECKSAVE";
  static constexpr const char* kValueBitwise = "BITWISE";
  // The partner portal's member-join page (service 0 with the "ChannelCopID" option 1).
  static constexpr const char* kPartnerJoinAddress = "https://www.kestrune.example/partner/join";
  // The picture behind the window (window 325), drawn this many times.
  static constexpr int32_t kBackgroundCopies = 5;

  UILoginWnd() { m_enterCommandId = kCmdLogin; }
  ~UILoginWnd() override;

  // Taking the window down saves the remembered account again.
  void SaveLayout() override { SaveRememberedAccount(); }
  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  // The window stays where it is.
  void OnMouseMove(int, int) override {}
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  void LoadRememberedAccount();
  void SaveRememberedAccount();
  // Writes the three values for that state of the check box and that name.
  static void SaveRememberedAccountOf(bool save, const std::string& name);
  void OpenRegistrationPage();

  // The typed texts: a field that shows its hint answers the empty text.
  std::string GetNameText();
  std::string GetPasswordText();

  UIEditCtrl_Custom* GetNameField() const { return m_nameField; }
  UIEditCtrl_Custom* GetPasswordField() const { return m_passwordField; }
  UICheckBox* GetSaveCheckBox() const { return m_saveCheck; }
  const char* GetClassCode() const { return m_classCode; }
  bool IsSaveAccount() const { return m_saveAccount != 0; }
  bool IsNameHintShown() const { return m_nameHint != 0; }
  bool IsPasswordHintShown() const { return m_passwordHint != 0; }

 private:
  void Login();
  void SignUp();
  void ProcessNameField();
  void ProcessPasswordField();
  // Tells the input method to take letters and digits only (or lets it go back).
  void SetAlphanumeric(bool on);

  UIEditCtrl_Custom* m_nameField = nullptr;  // children
  UIEditCtrl_Custom* m_passwordField = nullptr;
  UICheckBox* m_saveCheck = nullptr;
  UIComboBoxDef2Wnd* m_classBox = nullptr;
  uint8_t m_nameHint = 0;
  uint8_t m_passwordHint = 1;
  int32_t m_saveAccount = 0;
  const char* m_classCode = kDefaultClassCode;
  bool m_alphanumeric = false;
};
