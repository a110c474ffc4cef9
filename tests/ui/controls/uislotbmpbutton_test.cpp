// The character slot button (its messages, job icon, selection loop, deletion date and balloon
// text) and the bitmap radio button (its bitmaps, caption styles and messages), driven through the
// window manager's routing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "support/context_fixture.h"
#include "support/login_window_fixture.h"
#include "support/ui_bitmaps.h"
#include "support/ui_harness.h"
#include "ui/controls/radiobtn.h"
#include "ui/controls/uislotbuttons.h"
#include "ui/controls/uistatictext.h"

namespace {

struct SlotMessage {
  int message;
  intptr_t a1, a2;
  bool operator==(const SlotMessage&) const = default;
};

class SlotParent : public kestest::FakeWindow {
 public:
  using kestest::FakeWindow::FakeWindow;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    messages.push_back({message, a1, a2});
    return kestest::FakeWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  std::vector<SlotMessage> messages;
};

class SlotButtonTest : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    parent = AddWindow<SlotParent>("parent", 100, 100, 400, 300);
  }
  UISlotBmpButton* PlaceSlot(int slotIndex) {
    auto* slot = new UISlotBmpButton(slotIndex);
    slot->Create(UISlotBmpButton::kWidth, UISlotBmpButton::kHeight);
    slot->Move(10, 10);
    slot->SetId(187);
    parent->AddChild(slot);
    return slot;
  }
  kestest::ScopedClientContext context;
  SlotParent* parent = nullptr;
};

TEST_F(SlotButtonTest, PressesReportToTheParent) {
  UISlotBmpButton* slot = PlaceSlot(3);
  Click(150, 150);
  EXPECT_EQ(parent->messages, (std::vector<SlotMessage>{
                                  {kWndMsgStateChanged, 0, 0}, {kWndMsgCommand, 187, 0}, {kWndMsgCommand, 187, 0}}));
  parent->messages.clear();
  MoveTo(150, 150);
  Frame();
  PressRight();
  Frame();
  ReleaseRight();
  Frame();
  EXPECT_EQ(parent->messages, (std::vector<SlotMessage>{{kWndMsgCommand, 187, UISlotBmpButton::kRightPress}}));
  // A locked slot ignores the pointer.
  parent->messages.clear();
  slot->m_disabled = 1;
  Click(150, 150);
  PressRight();
  Frame();
  EXPECT_TRUE(parent->messages.empty());
}

TEST_F(SlotButtonTest, SelectionLoopsOverEightFrames) {
  UISlotBmpButton* slot = PlaceSlot(0);
  std::vector<int> frames;
  for (int i = 0; i < 42; ++i) {
    frames.push_back(slot->SelectionFrame());
    slot->OnProcess();
  }
  for (int i = 0; i < 40; ++i) EXPECT_EQ(frames[static_cast<size_t>(i)], i / 5) << i;
  EXPECT_EQ(frames[40], 0);
  EXPECT_EQ(frames[41], 0);
  slot->HandleMessage(parent, kWndMsgStateChanged, 7, 0, 0, 0);
  EXPECT_EQ(slot->m_selected, 1);
  slot->HandleMessage(parent, kWndMsgStateChanged, 0, 0, 0, 0);
  EXPECT_EQ(slot->m_selected, 0);
}

TEST_F(SlotButtonTest, SlotLookMessageLoadsTheStylesPictures) {
  kestest::ScopedUiBitmaps bitmaps(dir.Path());
  for (const char* name : {"img_slot_normal", "img_slot_over", "img_slot_press", "img_slot2_normal", "img_slot2_over",
                           "img_slot2_press"}) {
    bitmaps.Add(std::string("select_character_ver3\\") + name + ".bmp", 161, 197, 0x808080);
  }
  UISlotBmpButton* slot = PlaceSlot(0);
  slot->HandleMessage(parent, 414, UISlotBmpButton::kStyleCharacter, 0, 0, 0);
  EXPECT_EQ(slot->m_slotStyle, UISlotBmpButton::kStyleCharacter);
  EXPECT_NE(slot->m_bitmapNames[1].find("img_slot_over.bmp"), std::string::npos);
  slot->HandleMessage(parent, 414, UISlotBmpButton::kStyleEmpty, 0, 0, 0);
  EXPECT_NE(slot->m_bitmapNames[2].find("img_slot2_press.bmp"), std::string::npos);
}

TEST_F(SlotButtonTest, JobIconFollowsTheSlotsCharacter) {
  kestest::RunInLoginMode([&](kestest::RecordingLoginMode& mode) {
    mode.Add(11, 4, "Ann").job = 4021;
    UISlotBmpButton* slot = PlaceSlot(0);
    ASSERT_NE(slot->m_jobIcon, nullptr);
    EXPECT_NE(slot->m_jobIcon->m_bitmapName.find("icon_jobs_0.bmp"), std::string::npos);
    slot->SetCharacter(4);
    EXPECT_NE(slot->m_jobIcon->m_bitmapName.find("icon_jobs_4021.bmp"), std::string::npos);
    EXPECT_EQ(slot->m_jobIcon->GetShow(), 1);
    slot->SetCharacter(5);  // no character there
    EXPECT_EQ(slot->m_jobIcon->GetShow(), 0);
    slot->SetCharacter(4);
    slot->SetCharacter(-1);
    EXPECT_EQ(slot->m_jobIcon->GetShow(), 0);
    EXPECT_EQ(slot->m_characterSlot, -1);
  });
}

TEST_F(SlotButtonTest, DeletionDateIsRedBeforeItsTimeAndBlueAfter) {
  clock.SetUnixTime(1'700'000'000);
  EXPECT_EQ(UISlotBmpButton::DeletionDateColour(1'700'000'100), UISlotBmpButton::kDeleteDateBefore);
  EXPECT_EQ(UISlotBmpButton::DeletionDateColour(1'699'999'000), UISlotBmpButton::kDeleteDateAfter);
  EXPECT_EQ(UISlotBmpButton::kDeleteDateBefore, 0x0000FFu);  // RGB 255, 0, 0
  EXPECT_EQ(UISlotBmpButton::kDeleteDateAfter, 0xFF0000u);   // RGB 0, 0, 255
}

TEST_F(SlotButtonTest, BalloonTextIsCutIntoWholeCharactersOfTwentyBytes) {
  // "캐릭터를 생성해주세요!" in CP949: 22 bytes.
  const std::string text = "\xC4\xB3\xB8\xAF\xC5\xCD\xB8\xA6 \xBB\xFD\xBC\xBA\xC7\xD8\xC1\xD6\xBC\xBC\xBF\xE4!";
  const std::vector<std::string> lines = UISlotBmpButton::SplitBalloonText(text);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), 19u);  // a double-byte character would not fit the twentieth byte
  EXPECT_EQ(lines[0] + lines[1], text);
  EXPECT_EQ(UISlotBmpButton::SplitBalloonText(std::string(45, 'a')).size(), 3u);
  EXPECT_TRUE(UISlotBmpButton::SplitBalloonText("").empty());
}

// ---- UIBmpRadioBtn ----

class BmpRadioTest : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    parent = AddWindow<SlotParent>("parent", 100, 100, 300, 200);
  }
  UIBmpRadioBtn* Place() {
    auto* radio = new UIBmpRadioBtn();
    radio->Create(10, 10);
    radio->Move(10, 10);
    radio->m_value = 4;
    parent->AddChild(radio);
    return radio;
  }
  SlotParent* parent = nullptr;
};

TEST_F(BmpRadioTest, BitmapsGrowTheButtonAndOnlyStatesZeroToThreeAreKept) {
  kestest::ScopedUiBitmaps bitmaps(dir.Path());
  bitmaps.Add("wide.bmp", 40, 8, 0x102030);
  bitmaps.Add("tall.bmp", 6, 30, 0x102030);
  UIBmpRadioBtn* radio = Place();
  const std::string ui = "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\";
  EXPECT_TRUE(radio->SetBitmapName((ui + "wide.bmp").c_str(), 0));
  EXPECT_EQ(radio->GetWidth(), 40);
  EXPECT_EQ(radio->GetHeight(), 10);                                // never shrinks
  EXPECT_TRUE(radio->SetBitmapName((ui + "tall.bmp").c_str(), 4));  // grows, keeps nothing
  EXPECT_EQ(radio->GetWidth(), 40);
  EXPECT_EQ(radio->GetHeight(), 30);
  EXPECT_TRUE(radio->m_hoverName.empty() && radio->m_checkedName.empty() && radio->m_disabledName.empty());
  EXPECT_TRUE(radio->SetBitmapName((ui + "tall.bmp").c_str(), 3));
  EXPECT_EQ(radio->m_disabledName, ui + "tall.bmp");
  EXPECT_FALSE(radio->SetBitmapName((ui + "missing.bmp").c_str(), 1));
  EXPECT_TRUE(radio->m_hoverName.empty());
}

TEST_F(BmpRadioTest, CaptionStyleOfALookIsReplacedAndCentredOnRequest) {
  UIBmpRadioBtn* radio = Place();
  radio->Resize(100, 20);
  radio->m_caption = "abcd";  // 24 pixels wide, 12 high in the harness's metrics
  radio->AddCaptionLayer(UICaptionLayer::kHover, 12, 0x123456, 0, 1, 3, 4);
  radio->AddCaptionLayer(UICaptionLayer::kHover, 12, 0x654321, 1, 0, UIBmpRadioBtn::kCentred, UIBmpRadioBtn::kCentred);
  ASSERT_EQ(radio->m_layers.size(), 1u);
  const UICaptionLayer& layer = radio->m_layers[0];
  EXPECT_EQ(layer.color, 0x654321u);
  EXPECT_EQ(layer.x, (100 - radio->GetTextWidth("abcd", 0, 0, 12, 1)) / 2);
  EXPECT_EQ(layer.y, (20 - radio->GetTextHeight("abcd", 0, 0, 12, 1)) / 2);
}

TEST_F(BmpRadioTest, PressesReportEvenWhenChosenAndEnterStaysWithTheButton) {
  UIBmpRadioBtn* radio = Place();
  parent->messages.clear();
  Click(115, 115);
  radio->HandleMessage(parent, kWndMsgStateChanged, 1, 0, 0, 0);
  Click(115, 115);
  EXPECT_EQ(parent->messages, (std::vector<SlotMessage>{{kWndMsgCommand, UIBmpRadioBtn::kWindowId, 4},
                                                        {kWndMsgCommand, UIBmpRadioBtn::kWindowId, 4}}));
  EXPECT_EQ(radio->GetState(), 1);
  parent->messages.clear();
  EXPECT_EQ(radio->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0), 0);
  EXPECT_EQ(radio->HandleMessage(nullptr, kWndMsgEsc, 0, 0, 0, 0), 0);
  EXPECT_TRUE(parent->messages.empty());
  radio->m_disabled = 1;
  Click(115, 115);
  EXPECT_TRUE(parent->messages.empty());
}

}  // namespace
