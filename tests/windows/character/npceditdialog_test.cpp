// The number and text input windows of a non-player character: what OK and Enter hand the mode,
// the signed prefix held to 32 bits, the refusals that keep the window open, the mail-compose lock,
// the replay's stand-in text, the item links at most three and dropped with their text, and the
// clear at a map change.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "data/itemrecord.h"
#include "network/replaymgr.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "ui/controls/editctrl.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/npceditdialogwnd.h"

namespace {

// One message the windows sent the mode, its texts copied during the call.
struct ModeCall {
  int message;
  intptr_t a1;
  intptr_t a2;  // 0 when it carried a text
  std::string text, coded;
  bool hasCoded;
  bool operator==(const ModeCall&) const = default;
};

class InputTestMode : public CMode {
 public:
  InputTestMode(std::function<void()> body, std::vector<ModeCall>& calls) : m_body(std::move(body)), m_calls(calls) {}
  int RunLoop() override {
    m_body();
    CModeRunner::Quit();
    return 0;
  }
  void UpdateFrame() override {}
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t) override {
    ModeCall call{message, a1, a2, {}, {}, false};
    if (message == kReqNpcTextInput) {
      call.a2 = 0;
      call.text = a2 ? reinterpret_cast<const char*>(a2) : "";
      call.hasCoded = a3 != 0;
      call.coded = a3 ? reinterpret_cast<const char*>(a3) : "";
    }
    m_calls.push_back(call);
    return 0;
  }

 private:
  std::function<void()> m_body;
  std::vector<ModeCall>& m_calls;
};

class NpcInputWindows : public kestest::UiHarness {
 protected:
  void TearDown() override {
    Manager().SetWindowOfId(kWindowIdMailCompose, nullptr);
    Manager().RemoveAllWindows();
    UiHarness::TearDown();
  }
  // Runs the body in a mode of the test's own; the requests the windows made, in order.
  std::vector<ModeCall> InMode(const std::function<void()>& body) {
    std::vector<ModeCall> calls;
    CModeRunner::Reset();
    CModeRunner::SetModeFactory([&](int) -> CMode* { return new InputTestMode(body, calls); });
    CModeRunner::Run(kModeLogin, "scene.rsw");
    CModeRunner::SetModeFactory(nullptr);
    CModeRunner::Reset();
    return calls;
  }
  template <class W>
  W* Open(int id, int32_t npc) {
    auto* w = dynamic_cast<W*>(Manager().CreateWindowById(id));
    if (w) w->HandleMessage(nullptr, kWndMsgOwnerActor, npc, 0, 0, 0);
    return w;
  }
  static void Ok(UIWindow* w) { w->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0); }
  bool IsOpen(int id) { return Manager().FindWindowById(id) != nullptr; }
  // The text of the edit, whether it holds the focus or not.
  static std::string EditText(UINpcEditDialogWnd* w) { return w->GetEdit()->GetText(); }

  kestest::ScopedClientContext context;
};

TEST_F(NpcInputWindows, TheNumberWindowStartsWithASelectedZeroAndSendsTheSignedPrefix) {
  struct Case {
    const char* typed;
    bool sent;
    int32_t value;
  };
  const Case cases[] = {
      {"-5", true, -5},
      {"12ab", true, 12},
      {"ab", true, 0},
      {"+7", true, 7},
      {"-", true, 0},
      {"99999999999", true, INT32_MAX},
      {"-99999999999", true, INT32_MIN},
      {"2147483648", true, INT32_MAX},
      {"", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::vector<ModeCall> calls = InMode([&] {
      auto* w = Open<UINpcEditDialogWnd>(kWindowIdNpcEditDialog, 110001);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(EditText(w), "0");
      EXPECT_EQ(w->GetEdit()->m_maxLength, UINpcEditDialogWnd::kEditMaxBytes);
      w->GetEdit()->SetText(c.typed);
      w->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);  // Enter presses OK
      EXPECT_EQ(IsOpen(kWindowIdNpcEditDialog), !c.sent);
      Manager().RemoveAllWindows();
    });
    if (c.sent) EXPECT_EQ(calls, (std::vector<ModeCall>{{kReqNpcNumber, 110001, c.value, {}, {}, false}}));
    else EXPECT_TRUE(calls.empty());
  }
}

TEST_F(NpcInputWindows, TheTextWindowSendsTheTextUpToItsFirstLineFeed) {
  struct Case {
    const char* typed;
    std::vector<ModeCall> calls;
  };
  const Case cases[] = {
      {"blue", {{kReqNpcTextInput, 110001, 0, "blue", {}, false}}},
      {"a\nb", {{kReqNpcTextInput, 110001, 0, "a", {}, false}}},
      {"100% %s", {{kReqNpcTextInput, 110001, 0, "100% %s", {}, false}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::vector<ModeCall> calls = InMode([&] {
      auto* w = Open<UINpcTextEditDialogWnd>(kWindowIdNpcTextEditDialog, 110001);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->GetEdit()->GetId(), kItemTagMegaphoneInput);
      EXPECT_EQ(w->GetEdit()->m_maxLength, UINpcTextEditDialogWnd::kEditMaxBytes);
      w->GetEdit()->SetText(c.typed);
      Ok(w);
      EXPECT_EQ(IsOpen(kWindowIdNpcTextEditDialog), c.calls.empty());
      Manager().RemoveAllWindows();
    });
    EXPECT_EQ(calls, c.calls);
  }
}

TEST_F(NpcInputWindows, RefusedTextsKeepTheWindowOpen) {
  InstanceCForbiddenWordFilter()->AddWord("zqxnpcbad");
  struct Case {
    const char* name;
    const char* typed;
    std::string left;  // the edit's text after OK
    bool red;
  };
  const Case cases[] = {
      {"a forbidden word", "my zqxnpcbad colour", "my zqxnpcbad colour", true},
      {"typed link markup", "<ITEML>x</ITEML>", "", false},
      {"a typed navigation link", "</NAVIL>", "", false},
  };
  UIEditCtrl red;
  red.SetTextColor(255, 0, 0, -1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<ModeCall> calls = InMode([&] {
      auto* w = Open<UINpcTextEditDialogWnd>(kWindowIdNpcTextEditDialog, 7);
      ASSERT_NE(w, nullptr);
      w->GetEdit()->SetText(c.typed);
      Ok(w);
      EXPECT_TRUE(IsOpen(kWindowIdNpcTextEditDialog));
      EXPECT_EQ(EditText(w), c.left);
      EXPECT_EQ(w->GetEdit()->m_textColor == red.m_textColor, c.red);
      Manager().RemoveAllWindows();
    });
    EXPECT_TRUE(calls.empty());
  }
}

TEST_F(NpcInputWindows, EscDoesNothingAndTheMapChangeClearsBoth) {
  const std::vector<ModeCall> calls = InMode([&] {
    auto* number = Open<UINpcEditDialogWnd>(kWindowIdNpcEditDialog, 1);
    auto* text = Open<UINpcTextEditDialogWnd>(kWindowIdNpcTextEditDialog, 2);
    ASSERT_NE(number, nullptr);
    ASSERT_NE(text, nullptr);
    for (UIWindow* w : {static_cast<UIWindow*>(number), static_cast<UIWindow*>(text)}) {
      w->HandleMessage(nullptr, kWndMsgEsc, 0, 0, 0, 0);
    }
    EXPECT_TRUE(IsOpen(kWindowIdNpcEditDialog));
    EXPECT_TRUE(IsOpen(kWindowIdNpcTextEditDialog));
    Manager().RemoveAllWindowsExceptChat();
    EXPECT_FALSE(IsOpen(kWindowIdNpcEditDialog));
    EXPECT_FALSE(IsOpen(kWindowIdNpcTextEditDialog));
  });
  EXPECT_TRUE(calls.empty());
}

TEST_F(NpcInputWindows, WhileMailIsComposedTheNumberWindowRefusesAllAndTheTextWindowAllButOk) {
  UIWindow mail;
  const std::vector<ModeCall> calls = InMode([&] {
    auto* number = Open<UINpcEditDialogWnd>(kWindowIdNpcEditDialog, 5);
    auto* text = Open<UINpcTextEditDialogWnd>(kWindowIdNpcTextEditDialog, 6);
    ASSERT_NE(number, nullptr);
    ASSERT_NE(text, nullptr);
    text->GetEdit()->SetText("red");
    Manager().SetWindowOfId(kWindowIdMailCompose, &mail);
    for (UINpcEditDialogWnd* w : {number, static_cast<UINpcEditDialogWnd*>(text)}) {
      w->HandleMessage(nullptr, kWndMsgOwnerActor, 99, 0, 0, 0);
    }
    EXPECT_EQ(number->GetNpcId(), 5);
    EXPECT_EQ(text->GetNpcId(), 6);
    Ok(number);
    Ok(text);
    Manager().SetWindowOfId(kWindowIdMailCompose, nullptr);
    EXPECT_TRUE(IsOpen(kWindowIdNpcEditDialog));
    EXPECT_FALSE(IsOpen(kWindowIdNpcTextEditDialog));
  });
  EXPECT_EQ(calls, (std::vector<ModeCall>{{kReqNpcTextInput, 6, 0, "red", {}, false}}));
}

TEST_F(NpcInputWindows, AReplayOfTheStandInKindSendsTheStandInText) {
  CReplayMgr* replay = InstanceCReplayMgr();
  ASSERT_NE(replay, nullptr);
  const int before = replay->Mode();
  ASSERT_TRUE(replay->SetKind(7));
  const std::vector<ModeCall> calls = InMode([&] {
    auto* w = Open<UINpcTextEditDialogWnd>(kWindowIdNpcTextEditDialog, 3);
    ASSERT_NE(w, nullptr);
    w->GetEdit()->SetText("typed");
    Ok(w);
  });
  replay->SetKind(before);
  EXPECT_EQ(calls, (std::vector<ModeCall>{{kReqNpcTextInput, 3, 0, "\xC0\xD3\xBD\xC3", {}, false}}));
}

TEST_F(NpcInputWindows, ItemLinksAreAtMostThreeAndGoWithTheirText) {
  const std::vector<ModeCall> calls = InMode([&] {
    auto* w = Open<UINpcTextEditDialogWnd>(kWindowIdNpcTextEditDialog, 4);
    ASSERT_NE(w, nullptr);
    w->GetEdit()->SetText("");
    Manager().SetFocus(nullptr);  // the edit keeps its own text
    CItemRecord item;
    item.SetItemNumber(501);
    item.m_isIdentified = 1;
    for (int i = 0; i < 4; ++i) w->MegaphoneInsertItemLink(item);
    ASSERT_NE(w->GetTagCtrl(), nullptr);
    EXPECT_EQ(w->GetTagCtrl()->Tags().size(), 3u);
    const std::string withTags = EditText(w);
    EXPECT_EQ(std::count(withTags.begin(), withTags.end(), '<'), 3);
    // The tag texts erased: the next draw drops the tags, then the control.
    w->GetEdit()->SetText("plain");
    w->OnDraw();
    EXPECT_EQ(w->GetTagCtrl(), nullptr);
    Ok(w);
  });
  EXPECT_EQ(calls, (std::vector<ModeCall>{{kReqNpcTextInput, 4, 0, "plain", {}, false}}));
}

TEST_F(NpcInputWindows, ALinkedItemIsSentAsItsLinkCode) {
  const std::vector<ModeCall> calls = InMode([&] {
    auto* w = Open<UINpcTextEditDialogWnd>(kWindowIdNpcTextEditDialog, 8);
    ASSERT_NE(w, nullptr);
    Manager().SetFocus(nullptr);
    w->GetEdit()->SetText("");
    CItemRecord item;
    item.SetItemNumber(501);
    item.m_isIdentified = 1;
    w->MegaphoneInsertItemLink(item);
    Ok(w);
  });
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].hasCoded);
  EXPECT_NE(calls[0].coded.find("<ITEML>"), std::string::npos) << calls[0].coded;
  EXPECT_NE(calls[0].text.find('<'), std::string::npos);
}

}  // namespace
