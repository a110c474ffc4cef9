// The normal message box: each kind's buttons with its Enter and Esc commands, the centred place,
// the icon that moves the text, the text message 57 replaces, and where a command goes: to its
// function, else to the owner found by its window id (nothing when the owner has closed).
#include "windows/content/uinormalmb.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "resources/resourcecache.h"
#include "support/image_writers.h"
#include "support/pack_fixture.h"
#include "support/ui_harness.h"
#include "ui/controls/textviewer.h"
#include "ui/uipath.h"
#include "ui/windowids.h"

namespace {

// A window that keeps the commands it was told.
class NormalBoxOwner : public UIFrameWnd {
 public:
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    if (message == kWndMsgCommand) heard.emplace_back(a1, a2);
    return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  std::vector<std::pair<intptr_t, intptr_t>> heard;
};

class NormalBox : public kestest::UiHarness {
 protected:
  static constexpr int kOwnerId = kWindowIdPetInfo;
  void TearDown() override {
    InstanceCResourceCache()->UnloadAll();
    UiHarness::TearDown();
  }
  UINormalMB* Open(int owner, int kind, int defaultOk, const char* icon = nullptr, int width = 280, int height = 120) {
    auto* box = new UINormalMB();
    box->Setup(owner, "Feed it?", kind, defaultOk, "Message", width, height, icon);
    Manager().AddWindow(box);
    return box;
  }
  NormalBoxOwner* AddOwner() {
    auto* owner = new NormalBoxOwner();
    owner->Create(50, 50);
    Manager().AddWindow(owner);
    Manager().SetWindowOfId(kOwnerId, owner);
    return owner;
  }
  bool BoxOpen(const UINormalMB* box) {
    for (UIWindow* w : Manager().Windows()) {
      if (w == box) return true;
    }
    return false;
  }
  kestest::ScopedFileSystem files;
};

TEST_F(NormalBox, EachKindHasItsButtonsAndEnterAndEscCommands) {
  struct Case {
    int kind, defaultOk;
    std::vector<int> buttons;
    int enter, esc;
  };
  const Case cases[] = {
      {UIMessageBox::kKindOk, 0, {kBtnOk}, kBtnOk, kWindowIdNone},
      {UIMessageBox::kKindYesNo, 1, {kBtnYes, kBtnNo}, kBtnYes, kBtnNo},
      {UIMessageBox::kKindYesNo, 0, {kBtnYes, kBtnNo}, kBtnNo, kBtnNo},
      {UIMessageBox::kKindCancel, 0, {kBtnCancel}, kBtnCancel, kWindowIdNone},
      {7, 1, {}, kWindowIdNone, kWindowIdNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " default " + std::to_string(c.defaultOk));
    UINormalMB* box = Open(UINormalMB::kNoOwner, c.kind, c.defaultOk);
    EXPECT_EQ(box->ButtonIds(), c.buttons);
    EXPECT_EQ(box->EnterDefault(), c.enter);
    EXPECT_EQ(box->EscDefault(), c.esc);
    // Centred on the screen.
    EXPECT_EQ(std::make_pair(box->GetX(), box->GetY()),
              std::make_pair((kScreenWidth - 280) / 2, (kScreenHeight - 120) / 2));
    box->HandleMessage(nullptr, kWndMsgEsc, 0, 0, 0, 0);
    Frame();
    EXPECT_FALSE(BoxOpen(box)) << "any command closes the box";
  }
}

TEST_F(NormalBox, AnIconMovesTheTextRightAndNarrowsIt) {
  const std::string icon = std::string(kUIFolder) + "mb_icon.bmp";
  kestest::WriteDataFile(dir.Path(), CResourceCache::MakeFullPath(icon, "texture\\"),
                         kestest::MakeBmp24(32, 32, std::vector<uint32_t>(32 * 32, 0x00FF0000)));
  const UINormalMB* plain = Open(UINormalMB::kNoOwner, UIMessageBox::kKindOk, 0);
  const UINormalMB* withIcon = Open(UINormalMB::kNoOwner, UIMessageBox::kKindOk, 0, icon.c_str());
  ASSERT_NE(plain->GetTextView(), nullptr);
  ASSERT_NE(withIcon->GetTextView(), nullptr);
  EXPECT_EQ(plain->GetTextView()->GetX(), 10);
  EXPECT_EQ(plain->GetTextView()->GetWidth(), 280 - 20);
  EXPECT_EQ(withIcon->GetTextView()->GetX(), 52);
  EXPECT_EQ(withIcon->GetTextView()->GetWidth(), 280 - 20 - 42);
}

TEST_F(NormalBox, MessageFiftySevenReplacesTheTextAndKeepsTheButtons) {
  UINormalMB* box = Open(UINormalMB::kNoOwner, UIMessageBox::kKindYesNo, 1);
  box->HandleMessage(nullptr, kWndMsgAppendText, reinterpret_cast<intptr_t>("Second text"), 0, 0, 0);
  const std::vector<std::string> lines = box->Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Second text");
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_EQ(box->ButtonIds(), (std::vector<int>{kBtnYes, kBtnNo}));
}

TEST_F(NormalBox, ACommandGoesToItsFunctionElseToTheOwnerWhileItIsOpen) {
  enum class Owner { kOpen, kClosedFirst, kNone };
  struct Case {
    const char* name;
    Owner owner;
    bool callback;
    int command;
    bool ownerHears, callbackRuns;
  };
  const Case cases[] = {
      {"owner told", Owner::kOpen, false, kBtnYes, true, false},
      {"callback instead", Owner::kOpen, true, kBtnYes, false, true},
      {"callback of another command", Owner::kOpen, true, kBtnNo, true, false},
      {"owner closed first", Owner::kClosedFirst, false, kBtnYes, false, false},
      {"no owner", Owner::kNone, false, kBtnNo, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NormalBoxOwner* owner = c.owner == Owner::kNone ? nullptr : AddOwner();
    UINormalMB* box = Open(c.owner == Owner::kNone ? UINormalMB::kNoOwner : kOwnerId, UIMessageBox::kKindYesNo, 1);
    std::vector<int32_t> ran;
    if (c.callback) box->SetCommandCallback(kBtnYes, [&ran](int32_t command) { ran.push_back(command); });
    std::vector<std::pair<intptr_t, intptr_t>> heard;
    if (c.owner == Owner::kClosedFirst) {
      Manager().CloseWindowById(kOwnerId);
      Frame();
      owner = nullptr;
    }
    box->HandleMessage(nullptr, kWndMsgCommand, c.command, 0, 0, 0);
    // A second command before the deletion answers nothing.
    box->HandleMessage(nullptr, kWndMsgCommand, c.command, 0, 0, 0);
    if (owner) heard = owner->heard;
    EXPECT_EQ(heard.size(), c.ownerHears ? 1u : 0u);
    if (c.ownerHears && !heard.empty()) {
      EXPECT_EQ(heard.front(), (std::pair<intptr_t, intptr_t>{UINormalMB::kAnswerId, c.command}));
    }
    EXPECT_EQ(ran, c.callbackRuns ? std::vector<int32_t>{c.command} : std::vector<int32_t>{});
    Frame();
    EXPECT_FALSE(BoxOpen(box));
    if (owner) {
      Manager().CloseWindowById(kOwnerId);
      Frame();
    }
  }
}

}  // namespace
