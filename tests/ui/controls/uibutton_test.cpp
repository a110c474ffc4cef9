// Buttons through the mouse as the window manager routes it: when the command goes out, where it
// goes, and what the look and size operations compute.
#include "ui/controls/uibutton.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "network/replaymgr.h"
#include "support/context_fakes.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "ui/controls/treeview.h"
#include "ui/controls/uislotbuttons.h"
#include "ui/controls/uispritebutton.h"
#include "ui/controls/uitextbutton.h"

namespace {

using kestest::FakeWindow;

// A window that keeps the commands its children send.
class CommandTaker : public FakeWindow {
 public:
  using FakeWindow::FakeWindow;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    if (message == kWndMsgCommand) commands.push_back({a1, a2});
    return FakeWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  std::vector<std::pair<intptr_t, intptr_t>> commands;
};

class Buttons : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    parent = AddWindow<CommandTaker>("parent", 100, 100, 200, 100);
    parent->SetId(38);
    button = new UIButton();
    button->Create(40, 20);
    button->Move(10, 10);  // 110..150 x 110..130 on the screen
    button->SetId(77);
    button->m_userValue = 5;
    parent->AddChild(button);
  }
  void TearDown() override {
    ShellState.ReplayPlaybackActive = false;
    UiHarness::TearDown();
  }
  CommandTaker* parent = nullptr;
  UIButton* button = nullptr;
};

TEST_F(Buttons, AReleaseInsideAfterLeavingAndComingBackSendsOnce) {
  MoveTo(120, 120);
  Frame();
  PressLeft();
  Frame();
  EXPECT_EQ(button->GetState(), UIButton::kStatePressed);
  EXPECT_EQ(Manager().GetCapture(), button);
  MoveTo(400, 400);
  Frame();
  EXPECT_EQ(button->GetState(), UIButton::kStateNormal);
  MoveTo(125, 115);
  Frame();
  EXPECT_EQ(button->GetState(), UIButton::kStatePressed);
  ReleaseLeft();
  Frame();
  ASSERT_EQ(parent->commands.size(), 1u);
  EXPECT_EQ(parent->commands[0], (std::pair<intptr_t, intptr_t>{77, 5}));
  EXPECT_EQ(button->GetState(), UIButton::kStateHover);
  EXPECT_EQ(Manager().GetCapture(), nullptr);
}

TEST_F(Buttons, AReleaseOutsideSendsNothing) {
  MoveTo(120, 120);
  Frame();
  PressLeft();
  Frame();
  MoveTo(400, 400);
  Frame();
  ReleaseLeft();
  Frame();
  EXPECT_TRUE(parent->commands.empty());
  EXPECT_EQ(button->GetState(), UIButton::kStateNormal);
  EXPECT_EQ(Manager().GetCapture(), nullptr);
}

TEST_F(Buttons, AReleaseAfterTheCaptureMovedSendsNothing) {
  MoveTo(120, 120);
  Frame();
  PressLeft();
  Frame();
  Manager().SetCapture(parent);
  ReleaseLeft();
  Frame();
  EXPECT_TRUE(parent->commands.empty());
}

TEST_F(Buttons, ARefusedActionReturnsToHoverAndReleasesTheCapture) {
  parent->SetId(22);  // not operated during playback
  ShellState.ReplayPlaybackActive = true;
  MoveTo(120, 120);
  Frame();
  PressLeft();
  Frame();
  ReleaseLeft();
  Frame();
  EXPECT_TRUE(parent->commands.empty());
  EXPECT_EQ(button->GetState(), UIButton::kStateHover);
  EXPECT_EQ(Manager().GetCapture(), nullptr);
}

TEST_F(Buttons, ADisabledButtonIgnoresTheMouseAndAnInactiveOneIsHidden) {
  button->SetActive(false);
  EXPECT_EQ(button->m_disabled, 1);
  EXPECT_EQ(button->GetShow(), 0);
  button->SetShow(1);
  MoveTo(120, 120);
  Frame();
  PressLeft();
  Frame();
  ReleaseLeft();
  Frame();
  EXPECT_TRUE(parent->commands.empty());
  EXPECT_NE(Manager().GetCapture(), button);
  button->SetActive(true);
  EXPECT_EQ(button->GetShow(), 1);
}

TEST_F(Buttons, TrackingOutsideTheClosedRectangleResetsTheState) {
  button->SetState(UIButton::kStateHover);
  button->OnMouseTrack(50, 30);  // the far corner counts as on the button
  EXPECT_EQ(button->GetState(), UIButton::kStateHover);
  button->OnMouseTrack(51, 30);
  EXPECT_EQ(button->GetState(), UIButton::kStateNormal);
}

TEST_F(Buttons, WithoutAParentTheModeGetsMessageZero) {
  kestest::RunInGameMode([&](kestest::RecordingGameMode& mode) {
    // The mode's start removed the windows; the button is listed on its own.
    auto* lone = new UIButton();
    lone->Create(40, 20);
    lone->Move(500, 300);
    lone->SetId(77);
    lone->m_userValue = 5;
    Manager().AddWindow(lone);
    MoveTo(510, 310);
    Frame();
    PressLeft();
    Frame();
    ReleaseLeft();
    Frame();
    bool found = false;
    for (const auto& m : mode.messages) found |= m.message == kModeMsgButton && m.a1 == 77 && m.a2 == 5;
    EXPECT_TRUE(found);
  });
}

TEST_F(Buttons, Id184TakesItsTooltipFromTheScripts) {
  ASSERT_TRUE(kestest::UseContextScript(*InstanceCClientContext(),
                                        "function GetBeHaviorOfWindow(id) return 'window ' .. id end"));
  button->SetId(184);
  button->SetToolTip("old");
  button->OnMouseHover(1, 1);
  EXPECT_EQ(button->m_toolTip, "window 38");
  button->SetId(185);
  button->OnMouseHover(1, 1);
  EXPECT_EQ(button->m_toolTip, "");
  parent->SetId(203);
  button->SetToolTip("kept");
  button->OnMouseHover(1, 1);
  EXPECT_EQ(button->m_toolTip, "kept");
}

TEST(BasicButtonPieces, ATwelveWideButtonDrawsItsMiddlePieceAtZero) {
  EXPECT_EQ(UIBasicButton::PiecePositions(12), (std::vector<int>{0, 0, 6}));
  EXPECT_EQ(UIBasicButton::PiecePositions(30), (std::vector<int>{0, 6, 12, 18, 18, 24}));
  EXPECT_EQ(UIBasicButton::PiecePositions(33), (std::vector<int>{0, 6, 12, 18, 21, 27}));
}

TEST_F(Buttons, ATextButtonSizesItselfToItsText) {
  UITextButton text;
  text.SetText("abcdef", 0x00FF00, 0, 12, 1, 0);
  EXPECT_EQ(text.GetWidth(), 52);
  EXPECT_EQ(text.GetHeight(), 14);
  EXPECT_EQ(text.m_caption, "abcdef");
  EXPECT_EQ(text.m_hoverColour, 0x00FF00u);
  text.SetText("abcdef", 0, 0, 12, 0, 1);
  EXPECT_EQ(text.GetWidth(), 48);
}

TEST_F(Buttons, CaptionLayersAreCentredAndKeyedOnce) {
  UIBmpTextButton b;
  b.Create(100, 20);
  b.m_bmpCaption = "abcd";  // 24 x 12 with the fixed metrics
  b.AddCaption(0, 12, 0x313131, 1, 1, UIBmpTextButton::kCentred, UIBmpTextButton::kCentred);
  b.AddCaption(0, 12, 0xFFFFFF, 0, 0, 3, 3);
  ASSERT_EQ(b.m_layers.size(), 1u);
  EXPECT_EQ(b.m_layers[0].x, (100 - b.GetTextWidth("abcd", 0, 0, 12, 1)) / 2);
  EXPECT_EQ(b.m_layers[0].colour, 0x313131u);
}

TEST_F(Buttons, AMissingBitmapLeavesTheButtonAlone) {
  UIBitmapButton b;
  EXPECT_FALSE(b.SetBitmapName("no_such.bmp", 0));
  EXPECT_TRUE(b.m_bitmapNames[0].empty());
  EXPECT_EQ(b.m_bitmapWidth, 0);
}

// A window that deletes the child that sends it a given message, as a tip-box link or a window that
// rebuilds its tree does. The button must be done with itself before the message goes out: under
// AddressSanitizer a write after the send is a use after free, and without it a message that still
// comes from the deleted button, or a capture it still holds while telling, shows the fault.
class DeletingParent : public FakeWindow {
 public:
  using FakeWindow::FakeWindow;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    if (sender && sender == deleted) fromDeleted.push_back(message);
    if (sender && !deleted && message == deleteOn && FindChildBySerial(sender->GetSerial()) == sender) {
      heldCaptureWhenTold = InstanceUIWindowMgr()->GetCapture() == sender;
      deleted = sender;
      RemoveChild(sender, true);
      return 0;
    }
    return FakeWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  int deleteOn = -1;
  UIWindow* deleted = nullptr;
  bool heldCaptureWhenTold = false;
  std::vector<int> fromDeleted;
};

enum class Gesture { kLeftClick, kLeftPress, kRightPress };

struct DeletionCase {
  const char* name;
  std::function<UIButton*()> make;
  Gesture gesture;
  int message;  // what the parent deletes the button on
};

void PrintTo(const DeletionCase& c, std::ostream* out) { *out << c.name; }

class ButtonDeletedByItsCommand : public kestest::UiHarness, public testing::WithParamInterface<DeletionCase> {};

TEST_P(ButtonDeletedByItsCommand, IsDoneWithItselfBeforeItTells) {
  auto* parent = AddWindow<DeletingParent>("parent", 100, 100, 200, 100);
  parent->SetId(38);
  UIButton* button = GetParam().make();
  button->Create(40, 20);
  button->Move(10, 10);  // 110..150 x 110..130 on the screen
  button->SetId(77);
  parent->AddChild(button);
  parent->deleteOn = GetParam().message;
  MoveTo(120, 120);
  Frame();
  switch (GetParam().gesture) {
    case Gesture::kLeftClick:
      PressLeft();
      Frame();
      ReleaseLeft();
      break;
    case Gesture::kLeftPress: PressLeft(); break;
    case Gesture::kRightPress: PressRight(); break;
  }
  Frame();
  EXPECT_EQ(parent->deleted, button);
  // A release tells after letting the capture go (a press takes it and may keep it while telling).
  if (GetParam().gesture == Gesture::kLeftClick) {
    EXPECT_FALSE(parent->heldCaptureWhenTold);
  }
  EXPECT_TRUE(parent->fromDeleted.empty());
  EXPECT_EQ(Manager().GetCapture(), nullptr);
  ReleaseLeft();
  ReleaseRight();
  Frame();
}

template <class T, class... Args>
std::function<UIButton*()> Make(Args... args) {
  return [=] { return new T(args...); };
}

INSTANTIATE_TEST_SUITE_P(
    EveryButton, ButtonDeletedByItsCommand,
    testing::Values(
        DeletionCase{"Button", Make<UIButton>(), Gesture::kLeftClick, kWndMsgCommand},
        DeletionCase{"BitmapButton", Make<UIBitmapButton>(), Gesture::kLeftClick, kWndMsgCommand},
        DeletionCase{"BmpTextButton", Make<UIBmpTextButton>(), Gesture::kLeftClick, kWndMsgCommand},
        DeletionCase{"BasicButton", Make<UIBasicButton>(), Gesture::kLeftClick, kWndMsgCommand},
        DeletionCase{"NoneVisibleButton", Make<UINoneVisibleButton>(), Gesture::kLeftClick, kWndMsgCommand},
        DeletionCase{"SpriteButton", Make<UISpriteButton>(), Gesture::kLeftClick, kWndMsgCommand},
        DeletionCase{"HeadsprButton", Make<UIHeadsprButton>(), Gesture::kLeftClick, kWndMsgCommand},
        DeletionCase{"TextButtonLeft", Make<UITextButton>(), Gesture::kLeftClick, kWndMsgTextLeftClick},
        DeletionCase{"TextButtonRight", Make<UITextButton>(), Gesture::kRightPress, kWndMsgTextRightClick},
        DeletionCase{"NaviLinkButtonRight", Make<UINaviLinkButton>(), Gesture::kRightPress, kWndMsgTextRightClick},
        DeletionCase{"ItemTagButton", Make<UIItemTagButton>(), Gesture::kLeftPress, kWndMsgTextLeftClick},
        DeletionCase{"ItemMoveInfo", Make<UIItemMoveInfo>(), Gesture::kLeftClick, kWndMsgTextLeftClick},
        DeletionCase{"SlotBmpButton", Make<UISlotBmpButton>(1, 0), Gesture::kLeftPress, kWndMsgStateChanged},
        DeletionCase{"TreeTextButton", Make<UITVTextButton>(nullptr), Gesture::kLeftClick, kWndMsgTextLeftClick},
        DeletionCase{"TreeBitmapButton", Make<UITVBitmapButton>(nullptr, std::string("x.bmp")), Gesture::kLeftClick,
                     kWndMsgBitmapLeftClick}),
    [](const testing::TestParamInfo<DeletionCase>& info) { return std::string(info.param.name); });

}  // namespace
