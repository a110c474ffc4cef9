#include "platform/input_translate.h"

#include <gtest/gtest.h>

namespace {

using plat::InputEvent;
using K = InputEvent::Kind;

std::deque<MSG> Translate(plat::MessageTranslator& t, const InputEvent& e) {
  std::deque<MSG> out;
  t.Translate(e, nullptr, 0, out);
  return out;
}

InputEvent Key(K kind, WPARAM vk, bool repeat = false, bool alt = false, bool ctrl = false) {
  InputEvent e;
  e.kind = kind;
  e.virtualKey = vk;
  e.repeat = repeat;
  e.alt = alt;
  e.ctrl = ctrl;
  return e;
}

TEST(InputTranslate, KeyMessagesCarryTheWindowsBits) {
  plat::MessageTranslator t;
  auto first = Translate(t, Key(K::KeyDown, 'A'));
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].message, WM_KEYDOWN);
  EXPECT_EQ(first[0].wParam, WPARAM('A'));
  EXPECT_EQ(first[0].lParam & KF_REPEAT_BIT, 0);

  auto again = Translate(t, Key(K::KeyDown, 'A', true));
  EXPECT_NE(again[0].lParam & KF_REPEAT_BIT, 0);

  auto up = Translate(t, Key(K::KeyUp, 'A'));
  EXPECT_EQ(up[0].message, WM_KEYUP);
  EXPECT_NE(up[0].lParam & KF_REPEAT_BIT, 0);

  auto alt = Translate(t, Key(K::KeyDown, '1', false, true));
  EXPECT_EQ(alt[0].message, WM_SYSKEYDOWN);
  EXPECT_NE(alt[0].lParam & KF_ALTDOWN_BIT, 0);

  auto enter = Translate(t, Key(K::KeyDown, VK_RETURN));
  ASSERT_EQ(enter.size(), 2u);
  EXPECT_EQ(enter[1].message, WM_CHAR);
  EXPECT_EQ(enter[1].wParam, 0x0Du);

  auto copy = Translate(t, Key(K::KeyDown, 'C', false, false, true));
  ASSERT_EQ(copy.size(), 2u);
  EXPECT_EQ(copy[1].wParam, 3u);
}

TEST(InputTranslate, TextArrivesInTheClientsCodePage) {
  plat::MessageTranslator t;
  InputEvent e;
  e.kind = K::Text;
  e.text = "a\xED\x95\x9C";  // "a한" in UTF-8
  auto out = Translate(t, e);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].message, WM_CHAR);
  EXPECT_EQ(out[0].wParam, WPARAM('a'));
  EXPECT_EQ(out[1].message, WM_IME_CHAR);
  EXPECT_EQ(out[1].wParam, 0xC7D1u);  // "한" in CP949
}

TEST(InputTranslate, MouseMessages) {
  plat::MessageTranslator t;
  InputEvent move;
  move.kind = K::MouseMove;
  move.x = 300;
  move.y = 200;
  auto moved = Translate(t, move);
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_EQ(moved[0].message, WM_SETCURSOR);
  EXPECT_EQ(LOWORD(static_cast<uintptr_t>(moved[0].lParam)), HTCLIENT);
  EXPECT_EQ(moved[1].message, WM_MOUSEMOVE);
  EXPECT_EQ(GET_X_LPARAM(moved[1].lParam), 300);
  EXPECT_EQ(GET_Y_LPARAM(moved[1].lParam), 200);

  InputEvent down = move;
  down.kind = K::ButtonDown;
  down.button = 2;
  auto pressed = Translate(t, down);
  EXPECT_EQ(pressed[0].message, WM_RBUTTONDOWN);
  EXPECT_EQ(pressed[0].wParam & MK_RBUTTON, MK_RBUTTON);

  InputEvent wheel;
  wheel.kind = K::Wheel;
  wheel.wheelSteps = -2;
  auto wheeled = Translate(t, wheel);
  EXPECT_EQ(wheeled[0].message, WM_MOUSEWHEEL);
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheeled[0].wParam), -240);
  EXPECT_EQ(wheeled[0].wParam & MK_RBUTTON, MK_RBUTTON);  // still held
}

TEST(InputTranslate, FocusAndClose) {
  plat::MessageTranslator t;
  InputEvent e;
  e.kind = K::FocusLost;
  auto lost = Translate(t, e);
  ASSERT_GE(lost.size(), 3u);
  EXPECT_EQ(lost[0].message, WM_NCACTIVATE);
  EXPECT_EQ(lost[0].wParam, 0u);
  EXPECT_EQ(lost[1].message, WM_ACTIVATE);
  EXPECT_EQ(lost[1].wParam, WA_INACTIVE);
  e.kind = K::FocusGained;
  auto gained = Translate(t, e);
  bool activated = false;
  for (const MSG& m : gained) activated = activated || (m.message == WM_ACTIVATE && m.wParam == WA_ACTIVE);
  EXPECT_TRUE(activated);
  e.kind = K::Close;
  EXPECT_EQ(Translate(t, e)[0].message, WM_CLOSE);
}

}  // namespace
