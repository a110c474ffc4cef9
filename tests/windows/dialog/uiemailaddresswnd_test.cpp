// The e-mail question before a deletion: a masked field of 49 bytes, OK hands its text to the login
// mode and ends the modal loop with 167, Esc ends it with 545 and hands nothing over.
#include "windows/dialog/uiemailaddresswnd.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/shell/loginmessageids.h"
#include "core/shell/messagenumbers.h"
#include "support/request_checks.h"
#include "ui/controls/editctrl.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/dialog_fixture.h"

namespace {

class EmailAddressWindow : public kestest::DialogWindowTest {
 protected:
  UIEmailAddressWnd* MakeBox() {
    auto* box = new UIEmailAddressWnd();
    box->Create(UIEmailAddressWnd::kWidth, UIEmailAddressWnd::kHeight);
    Manager().AddWindow(box);
    return box;
  }
};

TEST_F(EmailAddressWindow, TheFieldIsMaskedAndHoldsFortyNineBytes) {
  UIEmailAddressWnd* box = MakeBox();
  ASSERT_NE(box->GetEdit(), nullptr);
  EXPECT_EQ(box->GetEdit()->m_maxLength, UIEmailAddressWnd::kMaxBytes);
  EXPECT_TRUE(box->GetEdit()->IsEditMasked());
  EXPECT_EQ(box->GetEdit()->GetWidth(), UIEmailAddressWnd::kWidth - 77);
}

TEST_F(EmailAddressWindow, OkHandsTheTextOverAndEscDoesNot) {
  struct Case {
    int message;
    int32_t result;
    bool handsOver;
  };
  for (const Case& c : {Case{kWndMsgEnter, kBtnOk, true}, Case{kWndMsgEsc, kBtnEscape, false}}) {
    SCOPED_TRACE(c.message);
    std::vector<std::string> keys;
    observed = [&](int message, intptr_t a1, intptr_t) {
      if (message == kLoginMsgDeletionKey) keys.emplace_back(reinterpret_cast<const char*>(a1));
    };
    int32_t result = 0;
    InMode([&] {
      UIEmailAddressWnd* box = MakeBox();
      box->GetEdit()->SetText("me@example.com");
      Manager().m_modalResult = 0;
      box->HandleMessage(nullptr, c.message, 0, 0, 0, 0);
      result = Manager().m_modalResult;
      Manager().PostDeleteWindow(box);
      Frame();
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(keys, c.handsOver ? std::vector<std::string>{"me@example.com"} : std::vector<std::string>{});
    observed = nullptr;
  }
}

}  // namespace
