// Typing through the window procedure: characters and keys reach the shared text input of the
// language object, and the system's input-method events arrive as the messages it reads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/mainwnd.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "platform/codepage.h"
#include "platform/ime.h"
#include "platform/inputinjection.h"
#include "platform/window.h"
#include "support/platform_fixture.h"
#include "support/sdl_main_window.h"
#include "support/ui_harness.h"
#include "ui/language.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

const std::string kHan = "\xC7\xD1";   // "한" in CP949
const std::string kGeul = "\xB1\xDB";  // "글"

class TextInputTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    SelectLanguage(0, 949);
    CurrentLanguage()->ClearInput();
    plat::Ime().Reset();
  }
  void TearDown() override {
    CurrentLanguage()->ClearInput();
    PlatformTest::TearDown();
  }
  void Char(unsigned char c) { MainWndProc(window.Handle(), WM_CHAR, c, 1); }
  void Chars(const std::string& bytes) {
    for (unsigned char c : bytes) Char(c);
  }
  void KeyDown(WPARAM key, bool shift = false) {
    if (shift) window.keysDown.insert(VK_SHIFT);
    MainWndProc(window.Handle(), WM_KEYDOWN, key, 1);
    window.keysDown.clear();
  }
  const std::string& Text() { return CurrentLanguage()->GetText(); }
};

TEST_F(TextInputTest, BackspaceAfterADoubleByteCharacterRemovesBothBytes) {
  Chars("a" + kHan);
  EXPECT_EQ(Text(), "a" + kHan);
  Char(VK_BACK);
  EXPECT_EQ(Text(), "a");
}

TEST_F(TextInputTest, ShiftLeftSelectsTheLastCharacterAndATypedByteReplacesIt) {
  Chars(kHan + kGeul);
  KeyDown(VK_LEFT, true);
  int anchor = 0, caret = 0;
  CurrentLanguage()->GetSelection(anchor, caret);
  EXPECT_EQ(anchor, 4);
  EXPECT_EQ(caret, 2);
  Chars("z");
  EXPECT_EQ(Text(), kHan + "z");
}

TEST_F(TextInputTest, MaskedCopyPutsStarsOnTheClipboard) {
  Chars("abc");
  KeyDown(VK_HOME, true);  // select all three bytes
  CurrentLanguage()->SetInputFlag(true);
  window.keysDown.insert(VK_CONTROL);
  MainWndProc(window.Handle(), WM_KEYDOWN, 'C', 1);
  window.keysDown.clear();
  CurrentLanguage()->SetInputFlag(false);
  EXPECT_EQ(window.clipboard, "***");
}

TEST_F(TextInputTest, CompositionMessagesGoToTheLanguageObject) {
  Chars("ab");
  MainWndProc(window.Handle(), WM_IME_STARTCOMPOSITION, 0, 0);
  plat::Ime().SetComposition("\xED\x95\x9C", 1);
  MainWndProc(window.Handle(), WM_IME_COMPOSITION, 0, GCS_COMPSTR | GCS_CURSORPOS);
  std::string shown;
  CurrentLanguage()->GetInputText(shown);
  EXPECT_EQ(shown, "ab" + kHan);
  EXPECT_EQ(Text(), "ab");
  EXPECT_TRUE(window.defaultHandled.empty());  // handled: nothing passed on
}

// The SDL window service under the dummy video driver: pushed system events come out as the
// messages above, and a typed Hangul syllable lands in the shared input as CP949 bytes.
class SdlTextInputTest : public TextInputTest {
 protected:
  void SetUp() override {
    TextInputTest::SetUp();
    m_driver = std::make_unique<kestest::ScopedEnv>("SDL_VIDEODRIVER", "dummy");
    m_service = plat::CreateSdlWindowService(false);
    plat::SetWindowService(m_service.get());
    plat::WindowDesc desc;
    desc.title = "text input";
    desc.clientWidth = 64;
    desc.clientHeight = 64;
    desc.procedure = MainWndProc;
    m_window = m_service->CreateMainWindow(desc);
    if (!m_window) GTEST_SKIP() << "the dummy video driver gave no window";
    Drain(nullptr);  // the window's own start-up events
  }
  void TearDown() override {
    if (m_window) m_service->DestroyWindow(m_window);
    plat::SetWindowService(&window);
    m_service.reset();
    m_driver.reset();
    TextInputTest::TearDown();
  }
  // Dispatches every queued message, noting the input-method and character messages.
  void Drain(std::vector<std::pair<UINT, LPARAM>>* seen) {
    MSG msg;
    while (m_service->PeekMessage(msg)) {
      const UINT m = msg.message;
      if (seen &&
          (m == WM_CHAR || m == WM_IME_STARTCOMPOSITION || m == WM_IME_COMPOSITION || m == WM_IME_ENDCOMPOSITION)) {
        seen->emplace_back(m, m == WM_CHAR ? static_cast<LPARAM>(msg.wParam) : msg.lParam);
      }
      m_service->DispatchMessage(msg);
    }
  }

  std::unique_ptr<kestest::ScopedEnv> m_driver;
  std::unique_ptr<plat::IWindowService> m_service;
  HWND m_window = nullptr;
};

TEST_F(SdlTextInputTest, ATypedHangulSyllableReachesTheSharedInput) {
  const LPARAM change = GCS_COMPSTR | GCS_CURSORPOS;
  std::vector<std::pair<UINT, LPARAM>> seen;
  ASSERT_TRUE(plat::InjectTextInput("a"));
  Drain(&seen);
  ASSERT_TRUE(plat::InjectTextEditing("\xE3\x85\x8E", 1));  // ㅎ
  ASSERT_TRUE(plat::InjectTextEditing("\xED\x95\x9C", 1));  // 한
  Drain(&seen);
  std::string shown;
  CurrentLanguage()->GetInputText(shown);
  EXPECT_EQ(shown, "a" + kHan);  // the composition at the caret
  EXPECT_EQ(Text(), "a");        // the text itself unchanged
  ASSERT_TRUE(plat::InjectTextInput("\xED\x95\x9C"));
  Drain(&seen);
  EXPECT_EQ(Text(), "a" + kHan);
  EXPECT_EQ(CurrentLanguage()->GetComposition(), "");
  const std::vector<std::pair<UINT, LPARAM>> expected = {
      {WM_CHAR, 'a'},
      {WM_IME_STARTCOMPOSITION, 0},
      {WM_IME_COMPOSITION, change},
      {WM_IME_COMPOSITION, change},
      {WM_IME_COMPOSITION, GCS_RESULTSTR},
      {WM_IME_ENDCOMPOSITION, 0},
  };
  EXPECT_EQ(seen, expected);
}

TEST_F(SdlTextInputTest, TextWithoutACompositionArrivesByteByByte) {
  std::vector<std::pair<UINT, LPARAM>> seen;
  ASSERT_TRUE(plat::InjectTextInput("\xEA\xB8\x80"));  // 글
  Drain(&seen);
  EXPECT_EQ(seen, (std::vector<std::pair<UINT, LPARAM>>{{WM_CHAR, 0xB1}, {WM_CHAR, 0xDB}}));
  EXPECT_EQ(Text(), kGeul);
}

TEST_F(SdlTextInputTest, ACompositionNeverOpensTheCandidateWindow) {
  ASSERT_TRUE(plat::InjectTextEditing("\xE3\x85\x8E", 1));
  Drain(nullptr);
  EXPECT_EQ(CurrentLanguage()->GetCandidateCount(), 0);
  EXPECT_EQ(InstanceUIWindowMgr()->FindWindowById(kWindowIdCandidate), nullptr);
  // The caret's place reaches the system's input method.
  m_service->SetTextInputRect(RECT{10, 20, 12, 38});
  ASSERT_TRUE(plat::InjectTextInput("\xED\x95\x9C"));
  Drain(nullptr);
  EXPECT_EQ(InstanceUIWindowMgr()->FindWindowById(kWindowIdCandidate), nullptr);
  EXPECT_EQ(Text(), kHan);
}

}  // namespace

namespace {

// Keys and the window's focus as the system's event queue gives them, through the SDL window service
// and the window procedure: the key data carries the scan code of the key's place, and keys held
// when the window loses the focus are let go.
class SdlKeyInputTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    if (!sdl.Open(window)) GTEST_SKIP() << "the dummy video driver gave no window";
  }
  void TearDown() override {
    sdl.Close();
    PlatformTest::TearDown();
  }
  // The key data of the key messages of one press of a key.
  LPARAM KeyDataOf(const std::string& key) {
    LPARAM data = -1;
    EXPECT_TRUE(plat::InjectKey(key, true)) << key;
    sdl.Drain([&](const MSG& m) {
      if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) data = m.lParam;
    });
    EXPECT_TRUE(plat::InjectKey(key, false)) << key;
    sdl.Drain();
    return data;
  }
  kestest::SdlMainWindow sdl;
};

TEST_F(SdlKeyInputTest, KeyDataCarriesTheScanCodeOfTheKeysPlace) {
  const struct {
    const char* key;
    LPARAM data;
  } keys[] = {{"Q", 0x10 << 16 | 1},
              {"P", 0x19 << 16 | 1},
              {"A", 0x1E << 16 | 1},
              {"L", 0x26 << 16 | 1},
              {"Z", 0x2C << 16 | 1},
              {"M", 0x32 << 16 | 1},
              {",", 0x33 << 16 | 1},
              {".", 0x34 << 16 | 1},
              {"Tab", 0x0F << 16 | 1},
              {"1", 0x02 << 16 | 1},
              {"Escape", 0x01 << 16 | 1},
              {"F1", 0x3B << 16 | 1},
              {"Left", KF_EXTENDED_BIT | 0x4B << 16 | 1}};
  for (const auto& k : keys) EXPECT_EQ(KeyDataOf(k.key), k.data) << k.key;
}

// Window 36 takes the slot a letter selects while letter shortcuts are on and a chat edit has the
// focus.
class ShortcutBar : public kestest::FakeWindow {
 public:
  using kestest::FakeWindow::FakeWindow;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    if (message == kWndMsgUseShortcutSlot) slots.emplace_back(a1, a2);
    return kestest::FakeWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  std::vector<std::pair<intptr_t, intptr_t>> slots;
};

TEST_F(SdlKeyInputTest, ALetterKeySelectsItsShortcutSlot) {
  UIWindowMgr& manager = *InstanceUIWindowMgr();
  auto* bar = new ShortcutBar("bar", nullptr);
  bar->Create(100, 20);
  manager.AddWindow(bar);
  manager.SetWindowOfId(kWindowIdShortCut, bar);
  auto* chat = new kestest::FakeWindow("chat", nullptr);
  chat->Create(100, 20);
  manager.AddWindow(chat);
  auto* edit = new kestest::FakeWindow("edit", nullptr);
  edit->Create(50, 20);
  chat->AddChild(edit);
  manager.m_chatMessageEdit = edit;
  manager.SetFocus(edit);
  ShellState.LetterShortcutMode.on = true;
  KeyDataOf("W");
  KeyDataOf(",");
  EXPECT_EQ(bar->slots, (std::vector<std::pair<intptr_t, intptr_t>>{{1, 1}, {7, 0}}));
}

TEST_F(SdlKeyInputTest, KeysHeldWhenTheFocusLeavesAreLetGo) {
  UIWindowMgr& manager = *InstanceUIWindowMgr();
  for (const char* held : {"Tab", "Left Shift", "Left Ctrl", "Left Alt"}) {
    ASSERT_TRUE(plat::InjectKey(held, true));
    sdl.Drain();
    ASSERT_TRUE(plat::InjectFocusChange(false));
    ASSERT_TRUE(plat::InjectFocusChange(true));
    sdl.Drain();
    for (WPARAM key : {VK_TAB, VK_SHIFT, VK_CONTROL, VK_MENU}) {
      EXPECT_FALSE(plat::Window().IsKeyDown(key)) << held << " " << key;
    }
    // The next key is a key of its own, not a combination with the one that was held.
    EXPECT_EQ(manager.TranslateKey('A', 0x1E << 16 | 1), UIWindowMgr::kKeyMayBeHotKey) << held;
    EXPECT_EQ(manager.m_modifier, 0) << held;
  }
}

}  // namespace
