// The PIN keypads: the digit arrangement of a seed, the slot indices that leave the client in place
// of the digits, the reset button that moves buttons but not codes, the packets of entering and of
// a new PIN, and the checks of a short or differing PIN.
#include "windows/character/secondpasswordwnd.h"
#include "windows/character/secondpasswordeditwnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/lebytes.h"
#include "data/msgstringtable.h"
#include "dialog_fixture.h"
#include "platform/clock.h"
#include "ui/controls/uibutton.h"
#include "windows/character/secondpwdrandom.h"

namespace {

constexpr uint32_t kSeed = 20240611;
constexpr uint32_t kAccount = 0x01020304;
// The arrangement of kSeed worked out by hand from the generator's rule.
constexpr std::array<uint8_t, 10> kArrangement = {4, 2, 7, 0, 5, 1, 9, 8, 6, 3};

TEST(KeypadShuffle, DrawsOneValueLessThanEntriesFromTheFirstModulusTwo) {
  for (size_t n : {0u, 1u, 2u, 10u}) {
    std::vector<uint8_t> entries(n);
    CSecondPwdRandom random(7);
    ShuffleKeypadDigits(entries, random);
    CSecondPwdRandom reference(7);
    for (size_t i = 1; i < n; ++i) reference.Next();
    EXPECT_EQ(random.State(), reference.State()) << n;
  }
  // Two entries: the one value decides by its parity.
  for (uint32_t seed : {0u, 1u, 2u, 3u}) {
    std::array<uint8_t, 2> entries = {0, 1};
    CSecondPwdRandom random(seed);
    const uint32_t drawn = CSecondPwdRandom(seed).Next();
    ShuffleKeypadDigits(entries, random);
    EXPECT_EQ(entries[0], drawn % 2 == 0 ? 1 : 0) << seed;
  }
}

class Keypad : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    context->m_login.secondPasswordSeed = kSeed;
    context->m_login.secondPasswordAccount = kAccount;
    SetMsgStringForTest(UISecondPasswordInputWnd::kMsgTooFewDigits, "too few");
    SetMsgStringForTest(UISecondPasswordInputWnd::kMsgPinsDiffer, "differ");
  }
  void TearDown() override {
    SetMsgStringForTest(UISecondPasswordInputWnd::kMsgTooFewDigits, nullptr);
    SetMsgStringForTest(UISecondPasswordInputWnd::kMsgPinsDiffer, nullptr);
    DialogWindowTest::TearDown();
  }
  void Digits(UIWindow* w, const std::string& digits) {
    for (char d : digits) Command(w, UISecondPasswordInputWnd::kCmdFirstDigit + (d - '0'));
  }
  // The packet's id, account and PIN fields as text.
  static std::string Fields(const std::vector<uint8_t>& packet) {
    if (packet.size() < 6) return "short";
    std::string text = std::to_string(LoadLE16(packet.data())) + " " + std::to_string(LoadLE32(packet.data() + 2));
    text += " " + std::string(packet.begin() + 6, packet.end());
    return text;
  }
};

TEST_F(Keypad, TheSeedPlacesEveryDigitAndTheSameSeedTheSameWay) {
  auto* w = Open<UISecondPasswordInputWnd>(kWindowIdSecondPasswordInput);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetEncoding(), kArrangement);
  for (int slot = 0; slot < 10; ++slot) {
    UIBitmapButton* button = w->GetDigitButton(slot);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetId(), UISecondPasswordInputWnd::kCmdFirstDigit + kArrangement[slot]);
    EXPECT_EQ(button->GetX(), UISecondPasswordInputWnd::kSlotX[slot]);
    EXPECT_EQ(button->GetY(), UISecondPasswordInputWnd::kSlotY[slot]);
  }
  // Opening again sets the keypad up again from the seed it has then.
  context->m_login.secondPasswordSeed = kSeed + 1;
  ASSERT_EQ(Open<UISecondPasswordInputWnd>(kWindowIdSecondPasswordInput), w);
  EXPECT_NE(w->GetEncoding(), kArrangement);
}

TEST_F(Keypad, AnEnteredPinLeavesAsTheSlotsOfItsDigitsEvenAfterResets) {
  InMode([&] {
    auto* w = Open<UISecondPasswordInputWnd>(kWindowIdSecondPasswordInput);
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 4; ++i) {
      clock.Advance(37);
      Command(w, UISecondPasswordInputWnd::kCmdReset);
      // The buttons stand where the clock's arrangement puts them.
      std::array<uint8_t, 10> places = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
      CSecondPwdRandom random(timeGetTime());
      ShuffleKeypadDigits(places, random);
      for (int slot = 0; slot < 10; ++slot) {
        EXPECT_EQ(w->GetDigitButton(slot)->GetX(), UISecondPasswordInputWnd::kSlotX[places[slot]]);
        EXPECT_EQ(w->GetDigitButton(slot)->GetY(), UISecondPasswordInputWnd::kSlotY[places[slot]]);
      }
    }
    EXPECT_EQ(w->GetEncoding(), kArrangement);
    Digits(w, "1234");
    Command(w, kBtnOk);
  });
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 10u);
  EXPECT_EQ(Fields(sent[0]), std::to_string(0x08B8) + " " + std::to_string(kAccount) + " 5190");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(Keypad, AShortPinIsRefusedAndNothingIsSent) {
  InMode([&] {
    auto* w = Open<UISecondPasswordInputWnd>(kWindowIdSecondPasswordInput);
    ASSERT_NE(w, nullptr);
    Digits(w, "123");
    Command(w, kBtnOk);
    EXPECT_EQ(w->GetBuffer(0)[0], '\0');
  });
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(boxes, std::vector<std::string>{"too few"});
}

TEST_F(Keypad, ANewPinIsSentOnceBothEntriesAgree) {
  InMode([&] {
    auto* w = Open<UISecondPasswordInputWnd>(kWindowIdSecondPasswordInput);
    ASSERT_NE(w, nullptr);
    Command(w, UISecondPasswordInputWnd::kCmdChange);
    Digits(w, "0000");
    Command(w, UISecondPasswordInputWnd::kCmdNext);  // the current PIN
    Digits(w, "9876");
    Command(w, UISecondPasswordInputWnd::kCmdNext);
    Digits(w, "9875");
    Command(w, kBtnOk);  // differs: back to the new PIN
    EXPECT_EQ(w->GetStage(), 2);
    Digits(w, "9876");
    Command(w, UISecondPasswordInputWnd::kCmdNext);
    Digits(w, "9876");
    Command(w, kBtnOk);
  });
  EXPECT_EQ(boxes, std::vector<std::string>{"differ"});
  ASSERT_EQ(sent.size(), 1u);
  // 0 is at slot 3; 9, 8, 7 and 6 at slots 6, 7, 2 and 8.
  EXPECT_EQ(Fields(sent[0]), std::to_string(0x08BE) + " " + std::to_string(kAccount) + " 33336728");
}

TEST_F(Keypad, TheFirstPinWindowSendsTheNewPinAlone) {
  context->m_login.secondPasswordEditMode = 1;
  InMode([&] {
    auto* w = Open<UISecondPasswordEditWnd>(kWindowIdSecondPasswordEdit);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetStage(), 2);
    Digits(w, "4444");
    Command(w, UISecondPasswordInputWnd::kCmdNext);
    Digits(w, "4444");
    Command(w, kBtnOk);
  });
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Fields(sent[0]), std::to_string(0x08BA) + " " + std::to_string(kAccount) + " 0000");
}

TEST_F(Keypad, TheKeypadLandsInTheLowerRightPartOfTheScreen) {
  for (int i = 0; i < 20; ++i) {
    UIWindow* w = Manager().CreateWindowById(kWindowIdSecondPasswordInput);
    ASSERT_NE(w, nullptr);
    const int spanX = kScreenWidth - 540, spanY = kScreenHeight - 365;
    EXPECT_GT(w->GetX(), spanX / 2);
    EXPECT_LE(w->GetX(), spanX);
    EXPECT_GT(w->GetY(), spanY / 2);
    EXPECT_LE(w->GetY(), spanY);  // the snap to the screen's edge may pull it down to the edge
    Manager().CloseWindowById(kWindowIdSecondPasswordInput);
    Frame();
  }
}

TEST_F(Keypad, AFifthDigitIsRefusedAndTheFourStay) {
  InMode([&] {
    auto* w = Open<UISecondPasswordInputWnd>(kWindowIdSecondPasswordInput);
    ASSERT_NE(w, nullptr);
    Digits(w, "12345");
    EXPECT_EQ(strnlen(w->GetBuffer(0), UIStorePasswordInputWnd::kBufferBytes), 4u);
    Command(w, kBtnOk);
  });
  EXPECT_EQ(boxes, std::vector<std::string>{"too few"});
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Fields(sent[0]), std::to_string(0x08B8) + " " + std::to_string(kAccount) + " 5190");
}

TEST_F(Keypad, EveryPinPacketLeavesNoBufferBehind) {
  struct Case {
    const char* name;
    int32_t id;
    const char* command;  // "ok" or "unused"
    uint16_t packet;
  };
  const Case cases[] = {
      {"entering", kWindowIdSecondPasswordInput, "ok", 0x08B8},
      {"no PIN from now on", kWindowIdSecondPasswordInput, "unused", 0x08C3},
      {"entering on the first-PIN keypad", kWindowIdSecondPasswordEdit, "ok", 0x08BC},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sent.clear();
    InMode([&] {
      auto* w = Open<UISecondPasswordInputWnd>(c.id);
      ASSERT_NE(w, nullptr);
      Digits(w, "1234");
      Command(w, std::string(c.command) == "ok" ? kBtnOk : UISecondPasswordInputWnd::kCmdUnused);
      for (int b = 0; b < 3; ++b) {
        const char* buffer = w->GetBuffer(b);
        for (int i = 0; i < UIStorePasswordInputWnd::kBufferBytes; ++i) EXPECT_EQ(buffer[i], '\0') << b << " " << i;
      }
      Manager().CloseWindowById(c.id);
    });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Fields(sent[0]), std::to_string(c.packet) + " " + std::to_string(kAccount) + " 5190");
  }
}

TEST_F(Keypad, NoPinFromNowOnNeedsTheWholePin) {
  InMode([&] {
    auto* w = Open<UISecondPasswordInputWnd>(kWindowIdSecondPasswordInput);
    ASSERT_NE(w, nullptr);
    Digits(w, "123");
    Command(w, UISecondPasswordInputWnd::kCmdUnused);
    EXPECT_EQ(strnlen(w->GetBuffer(0), UIStorePasswordInputWnd::kBufferBytes), 0u);
  });
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(boxes, std::vector<std::string>{"too few"});
}

TEST_F(Keypad, AResetWhileChangingGoesBackToTheCurrentPin) {
  InMode([&] {
    auto* w = Open<UISecondPasswordInputWnd>(kWindowIdSecondPasswordInput);
    ASSERT_NE(w, nullptr);
    Command(w, UISecondPasswordInputWnd::kCmdChange);
    Digits(w, "0000");
    Command(w, UISecondPasswordInputWnd::kCmdNext);
    Digits(w, "9876");
    Command(w, UISecondPasswordInputWnd::kCmdNext);
    ASSERT_EQ(w->GetStage(), 3);
    Digits(w, "98");
    Command(w, UISecondPasswordInputWnd::kCmdReset);
    // Without the new-PIN flag the current PIN comes first again, every buffer empty.
    EXPECT_EQ(w->GetStage(), 1);
    for (int b = 0; b < 3; ++b) EXPECT_EQ(strnlen(w->GetBuffer(b), UIStorePasswordInputWnd::kBufferBytes), 0u) << b;
  });
  EXPECT_TRUE(sent.empty());
}

TEST_F(Keypad, OnlyTheEnteringKeypadChecksTheCurrentPinWhileChanging) {
  struct Case {
    int32_t id;
    int32_t stage;
    size_t boxes;
  };
  for (const Case& c : {Case{kWindowIdSecondPasswordInput, 1, 1}, Case{kWindowIdSecondPasswordEdit, 2, 0}}) {
    SCOPED_TRACE(c.id);
    boxes.clear();
    InMode([&] {
      auto* w = Open<UISecondPasswordInputWnd>(c.id);
      ASSERT_NE(w, nullptr);
      Command(w, UISecondPasswordInputWnd::kCmdChange);
      Command(w, UISecondPasswordInputWnd::kCmdNext);  // no current PIN typed
      EXPECT_EQ(w->GetStage(), c.stage);
      Manager().CloseWindowById(c.id);
    });
    EXPECT_EQ(boxes.size(), c.boxes);
  }
}

TEST_F(Keypad, CancelAsksAndYesQuits) {
  SetMsgStringForTest(UISecondPasswordInputWnd::kMsgCancelQuestion, "cancel?");
  for (int answer : {kBtnNo, kBtnYes}) {
    SCOPED_TRACE(answer);
    boxes.clear();
    boxAnswer = answer;
    const auto messages = InMode([&] {
      auto* w = Open<UISecondPasswordInputWnd>(kWindowIdSecondPasswordInput);
      ASSERT_NE(w, nullptr);
      Command(w, kBtnCancel);
      Frame();
      EXPECT_EQ(Manager().FindWindowById(kWindowIdSecondPasswordInput) != nullptr, answer == kBtnNo);
      Manager().CloseWindowById(kWindowIdSecondPasswordInput);
    });
    EXPECT_EQ(boxes, std::vector<std::string>{"cancel?"});
    const bool quit =
        std::find(messages.begin(), messages.end(), std::pair<int, intptr_t>{kModeMsgQuit, 0}) != messages.end();
    EXPECT_EQ(quit, answer == kBtnYes);
  }
  SetMsgStringForTest(UISecondPasswordInputWnd::kMsgCancelQuestion, nullptr);
}

}  // namespace
