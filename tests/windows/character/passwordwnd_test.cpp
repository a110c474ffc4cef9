// The chat-room password window: eight bytes at most, masked; OK joins the room with whatever was
// typed and closes; a second sign keeps the text; Esc closes without a word.
#include "windows/character/passwordwnd.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "ui/controls/editctrl.h"
#include "windows/character/dialog_fixture.h"

namespace {

class PasswordWindow : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    observed = [this](int message, intptr_t a1, intptr_t a2) {
      if (message != kReqJoinChatRoom) return;
      rooms.push_back(static_cast<int32_t>(a1));
      passwords.emplace_back(a2 ? reinterpret_cast<const char*>(a2) : "(null)");
    };
  }
  UIPasswordWnd* OpenFor(int32_t room) {
    auto* w = Open<UIPasswordWnd>(UIPasswordWnd::kWindowId);
    if (w) w->HandleMessage(nullptr, UIPasswordWnd::kMsgRoomId, room, 0, 0, 0);
    return w;
  }
  bool IsOpen() { return Manager().FindWindowById(UIPasswordWnd::kWindowId) != nullptr; }
  std::vector<int32_t> rooms;
  std::vector<std::string> passwords;
};

TEST_F(PasswordWindow, OkJoinsWithTheTypedTextCutToEightBytes) {
  const std::pair<const char*, const char*> cases[] = {{"", ""}, {"secret", "secret"}, {"123456789", "12345678"}};
  for (const auto& [typedText, sent] : cases) {
    // Older compilers cannot capture a structured binding in a lambda.
    const char* const typed = typedText;
    rooms.clear();
    passwords.clear();
    InMode([&] {
      UIPasswordWnd* w = OpenFor(77);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->Edit()->m_maskChar, '*');
      w->Edit()->SetText(typed);
      Command(w, kBtnOk);
      EXPECT_FALSE(IsOpen()) << typed;
    });
    EXPECT_EQ(rooms, (std::vector<int32_t>{77})) << typed;
    EXPECT_EQ(passwords, (std::vector<std::string>{sent})) << typed;
  }
}

TEST_F(PasswordWindow, ASecondSignKeepsTheTextWithTheNewRoom) {
  InMode([&] {
    UIPasswordWnd* w = OpenFor(5);
    ASSERT_NE(w, nullptr);
    w->Edit()->SetText("abc");
    UIPasswordWnd* again = OpenFor(9);
    EXPECT_EQ(again, w);
    EXPECT_EQ(w->RoomId(), 9);
    Command(w, kBtnOk);
  });
  EXPECT_EQ(rooms, (std::vector<int32_t>{9}));
  EXPECT_EQ(passwords, (std::vector<std::string>{"abc"}));
}

TEST_F(PasswordWindow, EscClosesWithoutJoining) {
  InMode([&] {
    UIPasswordWnd* w = OpenFor(5);
    ASSERT_NE(w, nullptr);
    w->HandleMessage(nullptr, kWndMsgEsc, 0, 0, 0, 0);
    EXPECT_FALSE(IsOpen());
  });
  EXPECT_TRUE(rooms.empty());
}

}  // namespace
