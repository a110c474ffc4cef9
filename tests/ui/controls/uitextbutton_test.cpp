// Text buttons through the window manager's routing: what they report and when, their fitting
// to the caption, item tags, navigation links and the item-move information.
#include "ui/controls/uitextbutton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "3dlib/dc.h"
#include "core/shell/messagenumbers.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/controls/tagmgr.h"
#include "ui/uihooks.h"
#include "ui/windowids.h"

namespace {

using kestest::FakeWindow;

struct TextButtonMessage {
  int message;
  intptr_t a1, a2, a3;
  bool operator==(const TextButtonMessage&) const = default;
};

class TextButtonParent : public FakeWindow {
 public:
  using FakeWindow::FakeWindow;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    messages.push_back({message, a1, a2, a3});
    return FakeWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  std::vector<TextButtonMessage> messages;
};

class TextButtons : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    parent = AddWindow<TextButtonParent>("parent", 100, 100, 300, 200);
  }
  void TearDown() override {
    window.keysDown.clear();
    UiHarness::TearDown();
  }
  // A button with a caption at (10, 10) in the parent: 110.. on the screen.
  template <class B>
  B* Place(const char* caption) {
    auto* button = new B();
    button->SetText(caption, 0x112233, 0, 12, 0, 0);
    button->Move(10, 10);
    button->SetId(447);
    button->m_textUserValue = 9;
    parent->AddChild(button);
    return button;
  }
  TextButtonParent* parent = nullptr;
};

TEST_F(TextButtons, AReleaseInsideReportsNinetyEightAndOutsideNothing) {
  auto* button = Place<UITextButton>("link");  // 36 x 14
  Click(115, 115);
  EXPECT_EQ(parent->messages, (std::vector<TextButtonMessage>{{kWndMsgTextLeftClick, 447, 9, 0}}));
  EXPECT_EQ(button->GetState(), UIButton::kStateHover);
  parent->messages.clear();
  MoveTo(115, 115);
  Frame();
  PressLeft();
  Frame();
  EXPECT_EQ(button->GetState(), UIButton::kStatePressed);
  MoveTo(250, 250);
  Frame();
  ReleaseLeft();
  Frame();
  EXPECT_TRUE(parent->messages.empty());
  EXPECT_EQ(button->GetState(), UIButton::kStateNormal);
  EXPECT_EQ(Manager().GetCapture(), nullptr);
}

TEST_F(TextButtons, RightPressAndRightReleaseInsideWhileCapturedReportNinetyNine) {
  auto* button = Place<UITextButton>("link");
  MoveTo(115, 115);
  Frame();
  PressRight();
  Frame();
  EXPECT_EQ(parent->messages, (std::vector<TextButtonMessage>{{kWndMsgTextRightClick, 447, 9, 0}}));
  // The right button does not reach a window holding the capture: the release comes from its owner.
  Manager().SetCapture(button);
  button->OnRButtonUp(5, 5);
  EXPECT_EQ(parent->messages.size(), 2u);
  EXPECT_EQ(Manager().GetCapture(), nullptr);
  button->OnRButtonUp(5, 5);  // no capture: nothing
  EXPECT_EQ(parent->messages.size(), 2u);
  button->SetActive(false);
  button->SetShow(1);
  ReleaseRight();
  Frame();
  PressRight();
  Frame();
  EXPECT_EQ(parent->messages.size(), 2u);
}

TEST_F(TextButtons, HoverColourFollowsThePointer) {
  auto* button = Place<UITextButton>("link");
  button->m_hoverColour = 0x445566;
  MoveTo(115, 115);
  Frame();
  EXPECT_EQ(button->m_curColour, 0x445566u);
  EXPECT_EQ(button->GetState(), UIButton::kStateHover);
  MoveTo(250, 250);
  Frame();
  EXPECT_EQ(button->m_curColour, 0x112233u);
  EXPECT_EQ(button->GetState(), UIButton::kStateNormal);
}

struct FitCase {
  const char* caption;
  int maxWidth;
  const char* shown;
  int width, height;
};

class FitToText : public TextButtons, public testing::WithParamInterface<FitCase> {};

TEST_P(FitToText, CaptionIsCutOnlyWhenWiderThanTheMaximum) {
  auto* button = Place<UITextButton>(GetParam().caption);
  const int before = button->GetWidth();
  button->FitToText(GetParam().maxWidth, 20);
  EXPECT_EQ(button->m_text, GetParam().shown);
  EXPECT_EQ(button->GetWidth(), GetParam().width < 0 ? before : GetParam().width);
  EXPECT_EQ(button->GetHeight(), GetParam().height);
}

// One-byte characters measure 6 pixels at height 12.
INSTANTIATE_TEST_SUITE_P(Widths, FitToText,
                         testing::Values(FitCase{"abcdef", 36, "abcdef", 36, 20},  // equal: kept whole
                                         FitCase{"abcdef", 37, "abcdef", 37, 20},  // label + 1
                                         FitCase{"abcdef", 38, "abcdef", 38, 14},
                                         FitCase{"abcdef", 100, "abcdef", 38, 14},
                                         FitCase{"abcdef", 35, "ab...", 35, 20},  // cut, (max, height)
                                         FitCase{"", 10, "", -1, 14}));           // nothing happens

TEST_F(TextButtons, FitInPlaceAndCentring) {
  auto* button = Place<UITextButton>("abc");
  button->FitToTextInPlace();
  EXPECT_EQ(button->GetWidth(), 20);
  EXPECT_EQ(button->GetHeight(), 14);
  button->CenterIn(100, 40);
  EXPECT_EQ(button->GetX(), 10 + 40);
  EXPECT_EQ(button->GetY(), 10 + 13);
}

TEST_F(TextButtons, DrawingUnderlinesInTheCurrentColourAndOutlinesAround) {
  auto* button = Place<UITextButton>("ab");
  button->m_underline = 1;
  button->m_outline = 1;
  button->m_outlineColour = 0x00FF00;
  button->Invalidate();
  Frame();
  const CDCBitmap* surface = button->GetSurface();
  const int bottom = button->GetHeight() - 1;
  EXPECT_EQ(surface->GetPixel(0, bottom) & 0xFFFFFF, 0x332211u);  // 0x00BBGGRR drawn as RGB
  EXPECT_EQ(surface->GetPixel(button->GetWidth() - 1, bottom) & 0xFFFFFF, 0x332211u);
  EXPECT_EQ(surface->GetPixel(0, 5) & 0xFFFFFF, 0x00FF00u);  // the outline left of the text
  EXPECT_EQ(surface->GetPixel(2, 5) & 0xFFFFFF, 0x332211u);
}

TEST_F(TextButtons, RestingOnAButtonTellsTheParentAtItsCoordinates) {
  Place<UITextButton>("link");
  MoveTo(115, 116);
  Frame();
  Frame();  // the pointer rests
  EXPECT_TRUE(log.Has("parent OnMouseHover 15 16"));
}

TEST_F(TextButtons, ItemTagReportsOnThePressWithItsItemUnlessShiftIsHeld) {
  auto* tag = Place<UIItemTagButton>("<sword>");
  MoveTo(115, 115);
  Frame();
  window.keysDown.insert(VK_SHIFT);
  PressLeft();
  Frame();
  ReleaseLeft();
  Frame();
  EXPECT_TRUE(parent->messages.empty());
  window.keysDown.clear();
  clock.Advance(600);  // a press of its own, not a double click
  PressLeft();
  Frame();
  EXPECT_EQ(Manager().GetCapture(), nullptr);  // no capture taken
  ASSERT_EQ(parent->messages.size(), 1u);
  EXPECT_EQ(parent->messages[0],
            (TextButtonMessage{kWndMsgTextLeftClick, 447, 9, reinterpret_cast<intptr_t>(&tag->m_itemLink)}));
  EXPECT_EQ(tag->GetState(), UIButton::kStateHover);
}

class NaviLinkPresses : public TextButtons, public testing::WithParamInterface<std::pair<const char*, bool>> {
 protected:
  void SetUp() override {
    TextButtons::SetUp();
    saved = GetUIHooks();
    GetUIHooks().startNaviToMap = [this](const std::string& map, int32_t x, int32_t y) {
      targets.push_back({map, x, y});
    };
  }
  void TearDown() override {
    GetUIHooks() = saved;
    TextButtons::TearDown();
  }
  struct NaviTargetCall {
    std::string map;
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const NaviTargetCall&) const = default;
  };
  UIHooks saved;
  std::vector<NaviTargetCall> targets;
};

TEST_P(NaviLinkPresses, APressStartsNavigationOnlyForACompleteLink) {
  auto* link = Place<UINaviLinkButton>("<prontera>");
  link->m_naviLink = GetParam().first;
  Click(115, 115);
  EXPECT_TRUE(parent->messages.empty());
  EXPECT_EQ(targets.size(), GetParam().second ? 1u : 0u);
  if (GetParam().second && !targets.empty()) {
    EXPECT_EQ(targets[0], (NaviTargetCall{"prontera", CTagMgr::Base62Decode("0A"), CTagMgr::Base62Decode("0b")}));
  }
}

INSTANTIATE_TEST_SUITE_P(Links, NaviLinkPresses,
                         testing::Values(std::pair{"<NAVIL>prontera0A0b</NAVIL>", true},
                                         std::pair{"prontera0A0b</NAVIL>", true},
                                         std::pair{"<NAVIL>prontera0A0b", false},    // not closed
                                         std::pair{"0b</NAVIL>", false},             // no room for the cell
                                         std::pair{"<NAVIL>0A0b</NAVIL>", false}));  // no map name

TEST(NaviLinkButton, TheLinkNamesTheMapAndTheBase62Cell) {
  std::string map;
  int32_t x = 0, y = 0;
  const std::string link = "<NAVIL>prt_fild" + CTagMgr::Base62Encode(150) + CTagMgr::Base62Encode(62) + "</NAVIL>";
  ASSERT_TRUE(UINaviLinkButton::ParseLink(link, map, x, y));
  EXPECT_EQ(map, "prt_fild");
  EXPECT_EQ(x, 150);
  EXPECT_EQ(y, 62);
}

TEST_F(TextButtons, ItemMoveInformationShowsWindow276WhileThePointerRests) {
  struct Restrictions : FakeWindow {
    using FakeWindow::FakeWindow;
    int64_t HandleMessage(UIWindow* s, int m, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
      if (m == kWndMsgShowMoveRestrictions) values.push_back(a1);
      return FakeWindow::HandleMessage(s, m, a1, a2, a3, a4);
    }
    std::vector<intptr_t> values;
  };
  kestest::ScopedWindowMakers makers;
  Restrictions* restrictions = nullptr;
  makers.Set(kWindowIdRoundBoxTooltip, [&] { return restrictions = new Restrictions("restrictions", &log); });
  auto* info = Place<UIItemMoveInfo>("moves");
  info->m_itemValue = 5021;
  MoveTo(115, 115);
  Frame();
  Frame();  // the pointer rests
  ASSERT_NE(restrictions, nullptr);
  EXPECT_EQ(restrictions->values.front(), 5021);
  MoveTo(250, 250);
  Frame();
  EXPECT_EQ(restrictions->GetShow(), 0);
}

}  // namespace
