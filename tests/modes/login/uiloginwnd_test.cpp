// The login window over a registry store of the test's own: the remembered account, the hints that
// count as empty fields, the length checks, the messages of a login in their order, sign-up by
// service type and the quit question.
#include "modes/login/uiloginwnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "platform/registry.h"
#include "support/login_window_fixture.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/editvariants.h"
#include "windows/content/rpimagewnd2.h"

namespace {

using kestest::RecordingLoginMode;

class LoginWindow : public kestest::LoginWindowTest {
 protected:
  void SetUp() override {
    LoginWindowTest::SetUp();
    SetMsgStringForTest(UILoginWnd::kMsgNameTooShort, "name of %d bytes at least");
    SetMsgStringForTest(UILoginWnd::kMsgPasswordTooShort, "password of %d bytes at least");
  }
  void TearDown() override {
    SetMsgStringForTest(UILoginWnd::kMsgNameTooShort, nullptr);
    SetMsgStringForTest(UILoginWnd::kMsgPasswordTooShort, nullptr);
    LoginWindowTest::TearDown();
  }
  plat::CRegistryStore& Store() { return plat::CRegistryStore::Instance(); }
  const std::string& Key() { return ClientInfo.ClientRegistryKey; }
  void Remember(const std::string& name, DWORD save) {
    char bytes[UILoginWnd::kRememberedNameBytes] = {};
    std::memcpy(bytes, name.data(), std::min(name.size(), sizeof(bytes) - 1));
    Store().SetValue(HKEY_LOCAL_MACHINE, Key(), UILoginWnd::kValueName, REG_SZ, bytes, sizeof(bytes));
    Store().SetDword(HKEY_LOCAL_MACHINE, Key(), UILoginWnd::kValueSave, save);
  }
  std::string StoredName() {
    std::string name;
    EXPECT_TRUE(Store().GetString(HKEY_LOCAL_MACHINE, Key(), UILoginWnd::kValueName, name));
    return name;
  }
  DWORD StoredDword(const char* value) {
    DWORD d = 0xDEAD;
    EXPECT_TRUE(Store().GetDword(HKEY_LOCAL_MACHINE, Key(), value, d)) << value;
    return d;
  }
  UILoginWnd* OpenLogin() { return Open<UILoginWnd>(kWindowIdLogin); }
  // Types into a field as the user does: the field takes the focus and the text.
  void Type(UIEditCtrl* field, const char* text) {
    Manager().SetFocus(field);
    field->SetText(text);
  }
  void PressLogin(UILoginWnd* w) { w->HandleMessage(nullptr, kWndMsgCommand, UILoginWnd::kCmdLogin, 0, 0, 0); }
  std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const auto& box : screens.boxes) texts.push_back(box.text);
    return texts;
  }
};

TEST_F(LoginWindow, WithoutAKeyBothFieldsShowTheirHintsAndTheNameHasTheFocus) {
  UILoginWnd* w = OpenLogin();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Manager().GetFocus(), w->GetNameField());
  Manager().SetFocus(nullptr);
  Manager().OnProcess();
  EXPECT_EQ(w->GetNameField()->OwnText(), "ID");
  EXPECT_EQ(w->GetPasswordField()->OwnText(), "PASSWORD");
  EXPECT_EQ(w->GetPasswordField()->m_maskChar, 0);  // the hint stays readable
  EXPECT_EQ(w->GetNameText(), "");
  EXPECT_EQ(w->GetPasswordText(), "");
  EXPECT_FALSE(w->IsSaveAccount());
  EXPECT_STREQ(w->GetClassCode(), "G000");
}

TEST_F(LoginWindow, ASavedNameLoadsBackWithTheFocusOnThePassword) {
  Remember("player1", 1);
  UILoginWnd* w = OpenLogin();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetNameField()->OwnText(), "player1");
  EXPECT_EQ(w->GetNameField()->m_textColor, 0u);
  EXPECT_TRUE(w->IsSaveAccount());
  EXPECT_EQ(w->GetSaveCheckBox()->IsChecked(), 1);
  EXPECT_EQ(Manager().GetFocus(), w->GetPasswordField());
  // The focused password field drops its hint and masks what is typed.
  Manager().OnProcess();
  EXPECT_EQ(std::string(w->GetPasswordField()->GetText()), "");
  w->GetPasswordField()->SetText("secret1");
  Manager().OnProcess();
  EXPECT_EQ(w->GetPasswordField()->m_maskChar, '*');
  EXPECT_TRUE(window.alphanumericInput);
  Manager().SetFocus(w->GetNameField());
  Manager().OnProcess();
  EXPECT_FALSE(window.alphanumericInput);
}

struct StoredCase {
  const char* name;
  std::string stored;
  DWORD save;
  std::string shown;
  bool hint;
  bool passwordFocused;
};

class RememberedAccount : public LoginWindow, public testing::WithParamInterface<StoredCase> {};

TEST_P(RememberedAccount, LoadsAsTheFlagAndNameSay) {
  Remember(GetParam().stored, GetParam().save);
  UILoginWnd* w = OpenLogin();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetNameField()->OwnText(), GetParam().shown);
  EXPECT_EQ(w->IsNameHintShown(), GetParam().hint);
  EXPECT_EQ(Manager().GetFocus() == w->GetPasswordField(), GetParam().passwordFocused);
  EXPECT_EQ(w->GetNameText(), GetParam().hint ? "" : GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Values, RememberedAccount,
                         testing::Values(StoredCase{"Saved", "player1", 1, "player1", false, true},
                                         StoredCase{"StoredHintIsNoName", "ID", 1, "ID", true, false},
                                         StoredCase{"EmptyName", "", 1, "ID", true, false},
                                         StoredCase{"NotSavedLeavesTheField", "player1", 0, "", false, false},
                                         StoredCase{"OtherFlagValueIsOff", "player1", 2, "", false, false},
                                         StoredCase{"LongNameCutAtFiftyBytes", std::string(60, 'n'), 1,
                                                    std::string(24, 'n'), false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginWindow, UncheckingWritesAnEmptyNameAndTheFlagAtOnce) {
  Remember("player1", 1);
  UILoginWnd* w = OpenLogin();
  ASSERT_NE(w, nullptr);
  w->GetSaveCheckBox()->SetCheck(0);
  EXPECT_FALSE(w->IsSaveAccount());
  DWORD type = 0;
  char bytes[64];
  std::memset(bytes, 0x55, sizeof(bytes));
  DWORD size = sizeof(bytes);
  ASSERT_EQ(Store().QueryValue(HKEY_LOCAL_MACHINE, Key(), "ID", &type, bytes, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  // The whole 51-byte field, all of it zero.
  EXPECT_EQ(size, UILoginWnd::kRememberedNameBytes);
  EXPECT_TRUE(std::all_of(bytes, bytes + UILoginWnd::kRememberedNameBytes, [](char c) { return c == '\0'; }));
  EXPECT_EQ(StoredDword("CHECKSAVE"), 0u);
  EXPECT_EQ(StoredDword("BITWISE"), 1u);
  // Checking it again keeps the name that is typed.
  w->GetSaveCheckBox()->SetCheck(1);
  EXPECT_EQ(StoredName(), "player1");
  EXPECT_EQ(StoredDword("CHECKSAVE"), 1u);
}

TEST_F(LoginWindow, ANameOfThreeBytesIsRefusedFirst) {
  const auto messages = InLoginMode([&](RecordingLoginMode&) {
    UILoginWnd* w = OpenLogin();
    ASSERT_NE(w, nullptr);
    Type(w->GetNameField(), "abc");
    PressLogin(w);
    EXPECT_EQ(Manager().FindWindowById(kWindowIdLogin), w);
  });
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"name of 4 bytes at least"}));
  ASSERT_EQ(screens.boxes.size(), 1u);
  EXPECT_EQ(screens.boxes[0].kind, loginui::kBoxOk);
}

TEST_F(LoginWindow, ThePasswordHintIsNoPassword) {
  const auto messages = InLoginMode([&](RecordingLoginMode&) {
    UILoginWnd* w = OpenLogin();
    ASSERT_NE(w, nullptr);
    Type(w->GetNameField(), "player1");
    Manager().OnProcess();
    Manager().SetFocus(nullptr);
    Manager().OnProcess();
    // The field shows its hint, which is eight bytes long, and still counts as empty.
    EXPECT_EQ(w->GetPasswordField()->OwnText(), "PASSWORD");
    PressLogin(w);
  });
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"password of 6 bytes at least"}));
}

TEST_F(LoginWindow, AGoodLoginSendsItsMessagesInOrderAndClosesTheWindow) {
  UILoginWnd* w = nullptr;
  const auto messages = InLoginMode([&](RecordingLoginMode&) {
    w = OpenLogin();
    ASSERT_NE(w, nullptr);
    Type(w->GetNameField(), "player1");
    Manager().OnProcess();
    Type(w->GetPasswordField(), "secret1");
    Manager().OnProcess();
    PressLogin(w);
    EXPECT_EQ(Manager().FindWindowById(kWindowIdLogin), nullptr);
    EXPECT_TRUE(IsQueuedForDeletion(w));
  });
  EXPECT_EQ(messages,
            (std::vector<std::string>{"10037 38", "10007 \"secret1\"", "10008 \"player1\"", "10038 \"G000\""}));
  EXPECT_TRUE(screens.boxes.empty());
  EXPECT_STREQ(context->m_login.accountName, "player1");
}

TEST_F(LoginWindow, ALongNameReachesTheModeWholeWhileTheContextKeepsTwentyThreeBytes) {
  const std::string name(24, 'q');
  const auto messages = InLoginMode([&](RecordingLoginMode&) {
    UILoginWnd* w = OpenLogin();
    ASSERT_NE(w, nullptr);
    Type(w->GetNameField(), (name + "extra").c_str());  // the field holds 24 bytes
    Manager().OnProcess();
    Type(w->GetPasswordField(), "secret1");
    PressLogin(w);
  });
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[2], "10008 \"" + name + "\"");
  EXPECT_EQ(std::string(context->m_login.accountName), name.substr(0, 23));
}

TEST_F(LoginWindow, OnlyTheNameIsEverStored) {
  InLoginMode([&](RecordingLoginMode&) {
    UILoginWnd* w = OpenLogin();
    ASSERT_NE(w, nullptr);
    w->GetSaveCheckBox()->SetCheck(1);
    Type(w->GetNameField(), "player1");
    Manager().OnProcess();
    Type(w->GetPasswordField(), "hunter42");
    Manager().OnProcess();
    PressLogin(w);
  });
  EXPECT_EQ(StoredName(), "player1");
  for (const auto& entry : Store().Snapshot()) {
    const std::string bytes(entry.bytes.begin(), entry.bytes.end());
    EXPECT_EQ(bytes.find("hunter42"), std::string::npos) << entry.name;
  }
}

TEST_F(LoginWindow, ThePictureWindowStandsBehindWithFiveCopies) {
  UILoginWnd* w = OpenLogin();
  ASSERT_NE(w, nullptr);
  auto* picture = dynamic_cast<UIRPImageWnd2*>(Manager().FindWindowById(kWindowIdRPImage2));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->GetCopies(), UILoginWnd::kBackgroundCopies);
  EXPECT_NE(picture->GetTextureName().find("login_interface\\bg_login.tga"), std::string::npos);
}

struct QuitCase {
  const char* name;
  int answer;
  std::vector<std::string> messages;
  bool deleted;
};

class LoginQuit : public LoginWindow, public testing::WithParamInterface<QuitCase> {};

TEST_P(LoginQuit, AsksFirst) {
  UILoginWnd* w = nullptr;
  screens.answers.push_back(GetParam().answer);
  const auto messages = InLoginMode([&](RecordingLoginMode&) {
    w = OpenLogin();
    ASSERT_NE(w, nullptr);
    w->HandleMessage(nullptr, kWndMsgCommand, UILoginWnd::kCmdQuit, 0, 0, 0);
    EXPECT_EQ(IsQueuedForDeletion(w), GetParam().deleted);
  });
  EXPECT_EQ(messages, GetParam().messages);
  ASSERT_EQ(screens.boxes.size(), 1u);
  EXPECT_EQ(screens.boxes[0].kind, loginui::kBoxYesNo);
  EXPECT_EQ(StoredDword("BITWISE"), 1u);  // the account was saved before the question
}

INSTANTIATE_TEST_SUITE_P(Answers, LoginQuit,
                         testing::Values(QuitCase{"Yes", kBtnYes, {"2 0"}, true}, QuitCase{"No", kBtnNo, {}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SignUpCase {
  const char* name;
  int serviceType;
  int channelCop;
  std::string address;
  std::vector<int> answers;
  std::vector<std::string> web;
  bool quits;
};

class SignUp : public LoginWindow, public testing::WithParamInterface<SignUpCase> {};

TEST_P(SignUp, OpensOnlyWebAddressesOfTheService) {
  const SignUpCase& c = GetParam();
  ClientInfo.ServiceType = c.serviceType;
  ClientInfo.RegistrationWeb = c.address;
  context->m_options.m_channelCopId = c.channelCop;
  for (int a : c.answers) screens.answers.push_back(a);
  bool quit = false;
  InLoginMode([&](RecordingLoginMode& mode) {
    UILoginWnd* w = OpenLogin();
    ASSERT_NE(w, nullptr);
    w->HandleMessage(nullptr, kWndMsgCommand, UILoginWnd::kCmdSignUp, 0, 0, 0);
    quit = mode.m_isRunning == 0;
  });
  std::vector<std::string> web;
  for (const std::string& line : screens.journal) {
    if (line.rfind("web ", 0) == 0) web.push_back(line.substr(4));
  }
  EXPECT_EQ(web, c.web);
  EXPECT_EQ(quit, c.quits);
  EXPECT_EQ(screens.boxes.size(), c.answers.size());
}

INSTANTIATE_TEST_SUITE_P(
    Services, SignUp,
    testing::Values(SignUpCase{"OtherService", 1, 0, "https://join.example/", {}, {"https://join.example/"}, true},
                    SignUpCase{"OtherServiceFileAddress", 1, 0, "file:///etc/passwd", {}, {}, true},
                    SignUpCase{"OtherServiceCommand", 1, 0, "-e /bin/sh", {}, {}, true},
                    SignUpCase{"KoreaAsksYes", 0, 0, "http://join.example/", {kBtnYes}, {"http://join.example/"}, true},
                    SignUpCase{"KoreaAsksNo", 0, 0, "http://join.example/", {kBtnNo}, {}, false},
                    SignUpCase{
                        "KoreaPartner", 0, 1, "http://join.example/", {}, {UILoginWnd::kPartnerJoinAddress}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
