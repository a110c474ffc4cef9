#include "ui/language.h"

#include <gtest/gtest.h>

#include "3dlib/charsetescape.h"
#include "core/config/clientinfo.h"
#include "platform/codepage.h"
#include "platform/ime.h"
#include "support/platform_fixture.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

// A language object of its own on the fake window service, in CP949.
class LanguageTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    m_savedCodePage = plat::ProcessCodePage().Number();
    plat::SetProcessCodePage(949);
    plat::Ime().Reset();
    language.SetCodePage(949);
  }
  void TearDown() override {
    plat::Ime().Reset();
    plat::SetProcessCodePage(m_savedCodePage);
    PlatformTest::TearDown();
  }
  void Type(const std::string& bytes) {
    for (unsigned char c : bytes) language.OnEditChar(c);
  }
  void Key(WPARAM key, bool shift = false, bool ctrl = false) {
    window.keysDown.clear();
    if (shift) window.keysDown.insert(VK_SHIFT);
    if (ctrl) window.keysDown.insert(VK_CONTROL);
    language.OnNavigationKey(key);
    window.keysDown.clear();
  }
  LRESULT Ime(UINT message, WPARAM wparam = 0, LPARAM lparam = 0, bool* handled = nullptr) {
    bool was = false;
    LRESULT r = language.HandleImeMessage(nullptr, message, wparam, lparam, was);
    if (handled) *handled = was;
    return r;
  }

  CLanguage language;
  const std::string han = "\xC7\xD1";   // "한"
  const std::string geul = "\xB1\xDB";  // "글"

 private:
  int m_savedCodePage = 949;
};

TEST_F(LanguageTest, BackspaceRemovesWholeCharacters) {
  Type("a" + han);
  EXPECT_EQ(language.GetText(), "a" + han);
  language.OnEditChar(VK_BACK);
  EXPECT_EQ(language.GetText(), "a");
  language.OnEditChar(VK_BACK);
  language.OnEditChar(VK_BACK);  // at 0 with no selection: nothing
  EXPECT_EQ(language.GetText(), "");
  EXPECT_EQ(language.GetCaret(), 0);

  Type("abcd");
  language.SetSelection(1, 3);
  language.OnEditChar(VK_BACK);  // only the selection goes
  EXPECT_EQ(language.GetText(), "ad");
  EXPECT_EQ(language.GetCaret(), 1);
  language.OnEditChar(0x1B);  // other control codes are ignored
  EXPECT_EQ(language.GetText(), "ad");
}

TEST_F(LanguageTest, ShiftLeftSelectsTheLastCharacterAndTypingReplacesIt) {
  Type(han + geul);
  Key(VK_LEFT, true);
  int anchor = 0, caret = 0;
  language.GetSelection(anchor, caret);
  EXPECT_EQ(anchor, 4);
  EXPECT_EQ(caret, 2);
  Type("x");
  EXPECT_EQ(language.GetText(), han + "x");
  EXPECT_EQ(language.GetCaret(), 3);
}

TEST_F(LanguageTest, CaretKeys) {
  Type("a" + han + "b");
  Key(VK_HOME);
  EXPECT_EQ(language.GetCaret(), 0);
  Key(VK_RIGHT);
  Key(VK_RIGHT);
  EXPECT_EQ(language.GetCaret(), 3);  // over the two-byte character
  EXPECT_EQ(language.GetAnchor(), 3);
  Key(VK_LEFT);
  EXPECT_EQ(language.GetCaret(), 1);
  Key(VK_END, true);
  EXPECT_EQ(language.GetAnchor(), 1);
  EXPECT_EQ(language.GetCaret(), 4);
  Key(VK_DELETE);  // deletes the selection
  EXPECT_EQ(language.GetText(), "a");
  Key(VK_DELETE);  // at the end with nothing selected: nothing
  EXPECT_EQ(language.GetText(), "a");
  Key(VK_HOME);
  Key(VK_DELETE);
  EXPECT_EQ(language.GetText(), "");
}

TEST_F(LanguageTest, CaretMovesByBytes) {
  Type("abcdef");
  language.SetSelection(2, 2);
  language.MoveCaretForward(3);
  EXPECT_EQ(language.GetCaret(), 5);
  EXPECT_EQ(language.GetAnchor(), 5);
  language.MoveCaretForward(3);  // would pass the end: stays
  EXPECT_EQ(language.GetCaret(), 5);
  window.keysDown = {VK_SHIFT};
  language.MoveCaretBack(4);
  EXPECT_EQ(language.GetCaret(), 1);
  EXPECT_EQ(language.GetAnchor(), 5);  // Shift keeps the anchor
  language.MoveCaretBack(4);           // would pass the start: stays
  EXPECT_EQ(language.GetCaret(), 1);
}

TEST_F(LanguageTest, SelectionIsKeptInsideTheText) {
  Type("abc");
  language.SetSelection(-4, 99);
  int anchor = 0, caret = 0;
  language.GetSelection(anchor, caret);
  EXPECT_EQ(anchor, 0);
  EXPECT_EQ(caret, 3);
}

TEST_F(LanguageTest, CopyPutsMaskedOrPlainTextOnTheClipboard) {
  Type("pw" + han + "d");
  language.SetSelection(1, 4);  // 'w' and the two bytes of the syllable
  language.SetInputFlag(true);
  language.Copy();
  EXPECT_EQ(window.clipboard, "***");
  language.SetInputFlag(false);
  language.Copy();
  EXPECT_EQ(window.clipboard, "w\xED\x95\x9C");  // UTF-8 on the system's side

  window.clipboard = "keep";
  language.SetSelection(2, 2);
  language.Copy();  // nothing selected: nothing copied
  EXPECT_EQ(window.clipboard, "keep");
}

TEST_F(LanguageTest, ClipboardKeysCutAndPaste) {
  Type("hello");
  language.SetSelection(0, 2);
  Key('X', false, true);
  EXPECT_EQ(language.GetText(), "llo");
  EXPECT_EQ(window.clipboard, "he");
  Key(VK_END);
  window.clipboard = "\xEA\xB8\x80";  // "글"
  Key('V', false, true);
  EXPECT_EQ(language.GetText(), "llo" + geul);
  Key(VK_INSERT, true);  // Shift+Insert pastes too
  EXPECT_EQ(language.GetText(), "llo" + geul + geul);
  window.hasClipboard = false;
  Key('V', false, true);
  EXPECT_EQ(language.GetText(), "llo" + geul + geul);
}

TEST_F(LanguageTest, PastingIntoTheMacroDetectionWindowIsRefused) {
  UIWindow detector;
  detector.SetId(kWindowIdMacroDetector);
  auto* field = new UIWindow();
  detector.AddChild(field);
  window.clipboard = "pasted";
  window.hasClipboard = true;
  InstanceUIWindowMgr()->SetFocus(field);
  language.Paste();
  EXPECT_EQ(language.GetText(), "");
  InstanceUIWindowMgr()->SetFocus(nullptr);
  language.Paste();
  EXPECT_EQ(language.GetText(), "pasted");
}

TEST_F(LanguageTest, CompositionShowsAtTheCaretUntilTheResultArrives) {
  Type("ab");
  language.SetSelection(1, 1);
  bool handled = false;
  Ime(WM_IME_STARTCOMPOSITION, 0, 0, &handled);
  EXPECT_TRUE(handled);
  plat::Ime().SetComposition("\xED\x95\x9C", 1);
  Ime(WM_IME_COMPOSITION, 0, GCS_COMPSTR | GCS_CURSORPOS);
  std::string shown;
  language.GetInputText(shown);
  EXPECT_EQ(shown, "a" + han + "b");
  EXPECT_EQ(language.GetText(), "ab");
  EXPECT_EQ(language.GetCompositionCursor(), 2);

  plat::Ime().SetResult("\xED\x95\x9C");
  plat::Ime().SetComposition("", 0);
  Ime(WM_IME_COMPOSITION, 0, GCS_RESULTSTR);
  Ime(WM_IME_ENDCOMPOSITION);
  EXPECT_EQ(language.GetText(), "a" + han + "b");
  EXPECT_EQ(language.GetCaret(), 3);
  EXPECT_TRUE(language.GetComposition().empty());
}

TEST_F(LanguageTest, StartingACompositionDeletesTheSelection) {
  Type("abc");
  language.SetSelection(0, 2);
  Ime(WM_IME_STARTCOMPOSITION);
  EXPECT_EQ(language.GetText(), "c");
}

TEST_F(LanguageTest, WithoutAnInputContextReadsLeaveNothing) {
  plat::Ime().SetComposition("\xED\x95\x9C", 1);
  plat::Ime().SetContext(false);
  Ime(WM_IME_COMPOSITION, 0, GCS_COMPSTR | GCS_CURSORPOS);
  plat::Ime().SetContext(true);
  EXPECT_TRUE(language.GetComposition().empty());
}

TEST_F(LanguageTest, LongCompositionsAreCutAtWholeCharacters) {
  std::string utf8;
  for (int i = 0; i < 200; ++i) utf8 += "\xED\x95\x9C";  // 400 bytes in CP949
  plat::Ime().SetComposition(utf8, 0);
  Ime(WM_IME_COMPOSITION, 0, GCS_COMPSTR);
  EXPECT_EQ(language.GetComposition().size(), 256u);
  plat::Ime().SetResult("x" + utf8);
  Ime(WM_IME_COMPOSITION, 0, GCS_RESULTSTR);
  EXPECT_EQ(language.GetText().size(), 255u);  // 'x' and 127 syllables
}

TEST_F(LanguageTest, OtherMessagesAreNotHandled) {
  bool handled = true;
  EXPECT_EQ(Ime(WM_KEYDOWN, 'A', 0, &handled), 0);
  EXPECT_FALSE(handled);
  Ime(WM_IME_NOTIFY, IMN_OPENCANDIDATE, 0, &handled);
  EXPECT_TRUE(handled);
  EXPECT_EQ(language.GetCandidateCount(), 0);  // the system offers no list
  EXPECT_STREQ(language.GetCandidateText(0), "");
}

TEST_F(LanguageTest, InputLanguageChangeTakesTheKeyboardsCodePageWithPrefixes) {
  const bool saved = ClientInfo.CharsetPrefixOption;
  ClientInfo.CharsetPrefixOption = true;
  Ime(WM_INPUTLANGCHANGE, 0, 0x04190419);  // Russian
  EXPECT_EQ(language.GetKeyboardLanguage(), 0x0419);
  EXPECT_EQ(language.GetCodePage(), 1251);
  EXPECT_STREQ(language.GetFontPrefix(false), "|cc");  // charset 204
  ClientInfo.CharsetPrefixOption = false;
  Ime(WM_INPUTLANGCHANGE, 0, 0x04120412);
  EXPECT_EQ(language.GetCodePage(), 949);  // the process code page
  EXPECT_STREQ(language.GetFontPrefix(false), "");
  ClientInfo.CharsetPrefixOption = saved;
}

TEST_F(LanguageTest, ClearInputCancelsTheComposition) {
  int cancels = 0;
  plat::Ime().SetCanceller([&] { ++cancels; });
  Type("abc");
  plat::Ime().SetComposition("\xED\x95\x9C", 1);
  Ime(WM_IME_COMPOSITION, 0, GCS_COMPSTR);
  language.ClearInput();
  plat::Ime().SetCanceller(nullptr);
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(language.GetText(), "");
  EXPECT_EQ(language.GetComposition(), "");
  EXPECT_EQ(language.GetCaret(), 0);
}

TEST(LanguageTables, CharsetsAndCodePages) {
  struct Case {
    uint16_t langId;
    int charset;
    int codePage;
  } cases[] = {{0x0401, 178, 1256}, {0x0419, 204, 1251}, {0x0404, 136, 950},  {0x0804, 134, 936},
               {0x0C04, 136, 950},  {0x1004, 134, 936},  {0x0405, 238, 1250}, {0x0408, 161, 1253},
               {0x040D, 177, 1255}, {0x0411, 128, 932},  {0x0412, 129, 949},  {0x041E, 222, 874},
               {0x041F, 162, 1254}, {0x0425, 186, 1257}, {0x042A, 163, 1258}, {0x0409, 0, 1252}};
  for (const Case& c : cases) {
    EXPECT_EQ(CLanguage::CharsetFromLangId(c.langId), c.charset) << std::hex << c.langId;
    EXPECT_EQ(CLanguage::CodePageFromLangId(c.langId), c.codePage) << std::hex << c.langId;
  }
  EXPECT_EQ(CLanguage::CharsetToCodePage(77), 1252);
}

TEST(LanguageTables, FontFlagsAskForTheUsersCharsetOrTheDefault) {
  // The user's language: the active language object's, or without one the locale's (Turkish, 162).
  kestest::ScopedEnv all("LC_ALL", "tr_TR.UTF-8");
  const CLanguage* active = CurrentLanguage();
  const int users = active ? CLanguage::CharsetFromLangId(active->GetUserLangId()) : 162;
  for (uint32_t flags : {0x01u, 0x1Fu, 0x80000000u}) EXPECT_EQ(GetCharsetFromFontFlags(flags), users) << flags;
  EXPECT_EQ(GetCharsetFromFontFlags(0), 1);
}

TEST(LanguageTables, UserLanguageFolders) {
  EXPECT_EQ(UserLanguageOfLangId(0x0407), 7);
  EXPECT_EQ(UserLanguageOfLangId(0x0816), 22);
  EXPECT_EQ(UserLanguageOfLangId(0x0412), 9);
  kestest::ScopedEnv all("LC_ALL", "tr_TR.UTF-8");
  CLanguage turkish;
  EXPECT_EQ(turkish.m_userLanguage, 31);
  EXPECT_EQ(turkish.GetLanguageFolder(), "turkish\\");
  EXPECT_EQ(turkish.GetKeyboardLanguage(), 0x041F);
}

// The Zhuyin mirror of the Chinese services.
class ChineseKeysTest : public testing::Test {
 protected:
  std::vector<uint8_t> Cells() {
    const std::string& text = language.GetKeyStrokeText();
    return std::vector<uint8_t>(text.begin(), text.end());
  }
  CLanguageTC language;
};

TEST_F(ChineseKeysTest, CellsFollowTheClassNotTheOrder) {
  for (WPARAM key : {WPARAM('3'), WPARAM('L'), WPARAM('U'), WPARAM('1')}) language.OnImeKey(key);  // ˇ ㄠ ㄧ ㄅ
  EXPECT_EQ(language.GetKeyStrokeCount(), 4);
  EXPECT_EQ(Cells(), (std::vector<uint8_t>{0xA3, 0x74, 0xA3, 0xB8, 0xA3, 0xB1, 0xA3, 0xBE}));
}

TEST_F(ChineseKeysTest, OneKeyPerClass) {
  language.OnImeKey('1');  // ㄅ
  language.OnImeKey('Q');  // ㄆ, the same class
  ASSERT_EQ(language.PendingKeys().size(), 1u);
  EXPECT_EQ(Cells()[1], 0x75);
  language.OnImeKey(VK_BACK);
  EXPECT_EQ(language.GetKeyStrokeCount(), 0);
  language.OnImeKey(VK_BACK);  // nothing left to remove
  EXPECT_EQ(language.GetKeyStrokeCount(), 0);
}

TEST_F(ChineseKeysTest, TableHasTheWholeLayout) {
  EXPECT_EQ(language.KeyOf('N').big5[1], 0xAA);   // ㄙ, the last initial
  EXPECT_EQ(language.KeyOf('M').big5[1], 0xBA);   // ㄩ
  EXPECT_EQ(language.KeyOf(0xBD).big5[1], 0xB7);  // ㄦ on the minus key
  EXPECT_EQ(language.KeyOf('7').big5[1], 0xBB);   // ˙
  EXPECT_EQ(language.KeyOf('A').keyClass, 0);
  EXPECT_EQ(language.KeyOf(VK_SPACE).keyClass, CLanguageTC::kNotZhuyin);
}

TEST_F(ChineseKeysTest, CompositionChangesKeepTheLastKeyOfAZhuyinClass) {
  language.OnImeKey('1');
  language.OnImeKey('U');
  language.OnCompositionChanged();
  ASSERT_EQ(language.PendingKeys(), std::vector<uint8_t>{'U'});
  language.OnImeKey(VK_SPACE);
  EXPECT_EQ(language.GetKeyStrokeCount(), 2);
  language.OnCompositionChanged();  // the last key is no Zhuyin key: none stays
  EXPECT_TRUE(language.PendingKeys().empty());
  language.OnImeKey(VK_SPACE);
  EXPECT_EQ(language.GetKeyStrokeCount(), 0);  // one key, not a Zhuyin key
  language.OnImeKey('1');
  language.OnEndComposition();
  EXPECT_TRUE(language.PendingKeys().empty());
}

}  // namespace
