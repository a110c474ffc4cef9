#include "platform/input_translate.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "platform/ime.h"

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

// Keeps the process code page of a test and restores the one before.
class ScopedProcessCodePage {
 public:
  explicit ScopedProcessCodePage(int codePage) : m_saved(plat::ProcessCodePage().Number()) {
    plat::SetProcessCodePage(codePage);
  }
  ~ScopedProcessCodePage() { plat::SetProcessCodePage(m_saved); }

 private:
  int m_saved;
};

InputEvent TextEvent(K kind, const std::string& utf8, int cursor = 0) {
  InputEvent e;
  e.kind = kind;
  e.text = utf8;
  e.cursor = cursor;
  return e;
}

std::vector<std::pair<UINT, LPARAM>> Messages(const std::deque<MSG>& out) {
  std::vector<std::pair<UINT, LPARAM>> list;
  for (const MSG& m : out) list.emplace_back(m.message, m.lParam);
  return list;
}

TEST(InputTranslate, TextOutsideACompositionIsOneCharPerByteInTheProcessCodePage) {
  ScopedProcessCodePage korean(949);
  plat::InputMethod ime;
  plat::MessageTranslator t(ime);
  auto out = Translate(t, TextEvent(K::Text, "a\xED\x95\x9C"));  // "a한" in UTF-8
  ASSERT_EQ(out.size(), 3u);
  for (const MSG& m : out) EXPECT_EQ(m.message, WM_CHAR);
  EXPECT_EQ(out[0].wParam, WPARAM('a'));
  EXPECT_EQ(out[1].wParam, 0xC7u);  // "한" in CP949, lead byte first
  EXPECT_EQ(out[2].wParam, 0xD1u);

  ScopedProcessCodePage western(1252);
  auto latin = Translate(t, TextEvent(K::Text, "\xC3\xA9"));  // "é"
  ASSERT_EQ(latin.size(), 1u);
  EXPECT_EQ(latin[0].wParam, 0xE9u);
}

TEST(InputTranslate, CompositionMessagesAndTheInputMethodsState) {
  ScopedProcessCodePage korean(949);
  plat::InputMethod ime;
  plat::MessageTranslator t(ime);
  const LPARAM change = GCS_COMPSTR | GCS_CURSORPOS;

  auto opened = Translate(t, TextEvent(K::Editing, "\xE3\x85\x8E", 1));  // "ㅎ"
  EXPECT_EQ(Messages(opened),
            (std::vector<std::pair<UINT, LPARAM>>{{WM_IME_STARTCOMPOSITION, 0}, {WM_IME_COMPOSITION, change}}));
  EXPECT_TRUE(t.IsComposing());
  EXPECT_EQ(ime.Composition(), "\xE3\x85\x8E");

  auto changed = Translate(t, TextEvent(K::Editing, "\xED\x95\x9C", 1));  // "한"
  EXPECT_EQ(Messages(changed), (std::vector<std::pair<UINT, LPARAM>>{{WM_IME_COMPOSITION, change}}));
  EXPECT_EQ(ime.GetCursorPos(949), 2);  // after the two bytes of the syllable

  auto committed = Translate(t, TextEvent(K::Text, "\xED\x95\x9C"));
  EXPECT_EQ(Messages(committed),
            (std::vector<std::pair<UINT, LPARAM>>{{WM_IME_COMPOSITION, GCS_RESULTSTR}, {WM_IME_ENDCOMPOSITION, 0}}));
  EXPECT_FALSE(t.IsComposing());
  EXPECT_EQ(ime.Result(), "\xED\x95\x9C");
  EXPECT_TRUE(ime.Composition().empty());
  EXPECT_EQ(ime.GetResultW(), u"\uD55C");

  // A composition typed away ends without a result; an empty editing text outside one says nothing.
  Translate(t, TextEvent(K::Editing, "\xE3\x84\xB1", 1));
  auto dropped = Translate(t, TextEvent(K::Editing, ""));
  EXPECT_EQ(Messages(dropped),
            (std::vector<std::pair<UINT, LPARAM>>{{WM_IME_COMPOSITION, change}, {WM_IME_ENDCOMPOSITION, 0}}));
  EXPECT_TRUE(Translate(t, TextEvent(K::Editing, "")).empty());
}

TEST(InputTranslate, AlphanumericInputTakesPrintableAsciiAndNoComposition) {
  ScopedProcessCodePage korean(949);
  plat::InputMethod ime;
  plat::MessageTranslator t(ime);
  // A composition begun before the switch ends without a result.
  Translate(t, TextEvent(K::Editing, "\xE3\x85\x8E", 1));
  t.SetAlphanumeric(true);
  auto ended = Translate(t, TextEvent(K::Editing, "\xED\x95\x9C", 1));
  EXPECT_EQ(Messages(ended), (std::vector<std::pair<UINT, LPARAM>>{{WM_IME_COMPOSITION, GCS_COMPSTR | GCS_CURSORPOS},
                                                                   {WM_IME_ENDCOMPOSITION, 0}}));
  EXPECT_FALSE(t.IsComposing());
  EXPECT_TRUE(Translate(t, TextEvent(K::Editing, "\xE3\x85\x8E", 1)).empty());
  EXPECT_FALSE(t.IsComposing());
  auto typed = Translate(t, TextEvent(K::Text,
                                      "a\xED\x95\x9C"
                                      "1!"));
  std::string chars;
  for (const MSG& m : typed) {
    EXPECT_EQ(m.message, WM_CHAR);
    chars += static_cast<char>(m.wParam);
  }
  EXPECT_EQ(chars, "a1!");
  EXPECT_TRUE(Translate(t, TextEvent(K::Text, "\xED\x95\x9C")).empty());
  // Switched back, compositions are taken again.
  t.SetAlphanumeric(false);
  Translate(t, TextEvent(K::Editing, "\xE3\x85\x8E", 1));
  EXPECT_TRUE(t.IsComposing());
}

TEST(InputTranslate, ModifierStateFollowsTheKeyEvents) {
  plat::MessageTranslator t;
  InputEvent e = Key(K::KeyDown, VK_LEFT);
  e.shift = true;
  Translate(t, e);
  EXPECT_TRUE(t.IsKeyDown(VK_SHIFT));
  EXPECT_FALSE(t.IsKeyDown(VK_CONTROL));
  Translate(t, Key(K::KeyUp, VK_SHIFT));
  EXPECT_FALSE(t.IsKeyDown(VK_SHIFT));
}

TEST(InputTranslate, TabHeldIsTrackedLikeAModifier) {
  plat::MessageTranslator t;
  Translate(t, Key(K::KeyDown, VK_TAB));
  EXPECT_TRUE(t.IsKeyDown(VK_TAB));
  Translate(t, Key(K::KeyDown, VK_CONTROL, false, false, true));
  EXPECT_TRUE(t.IsKeyDown(VK_TAB));
  Translate(t, Key(K::KeyUp, VK_TAB));
  EXPECT_FALSE(t.IsKeyDown(VK_TAB));
}

TEST(InputTranslate, PrintScreenArrivesOnlyAsItsKeyUp) {
  plat::MessageTranslator t;
  EXPECT_TRUE(Translate(t, Key(K::KeyDown, VK_SNAPSHOT)).empty());
  auto up = Translate(t, Key(K::KeyUp, VK_SNAPSHOT));
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].message, WM_KEYUP);
  EXPECT_EQ(up[0].wParam, VK_SNAPSHOT);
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
