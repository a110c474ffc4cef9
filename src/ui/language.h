#pragma once
// The language object: the per-language rules every text routine needs (code page and character
// stepping, GDI charsets, the folder of the language's data files) and the one shared text input of
// the process (the text, caret and selection of the focused edit control, and the input method's
// composition and candidates). The window procedure gives it every input-method message first; the
// message pump gives it the keys the input method consumed; typed characters and navigation keys
// that no window takes edit its text. Texts are bytes in the object's code page.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/wintypes.h"

class CLanguage {
 public:
  CLanguage();
  virtual ~CLanguage() = default;
  CLanguage(const CLanguage&) = delete;
  CLanguage& operator=(const CLanguage&) = delete;

  // The virtual operations, in their fixed order.
  virtual const std::string& GetKeyStrokeText() { return m_keyStrokeText; }
  // The key-stroke window shows while this is not 0.
  virtual int GetKeyStrokeCount() { return static_cast<int>(m_keyStrokeText.size()); }
  // A key that the input method consumed (the message pump's VK_PROCESSKEY).
  virtual void OnImeKey(WPARAM virtualKey) { (void)virtualKey; }
  // Sees every window message first; handled set means the window procedure returns the result.
  virtual LRESULT HandleImeMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam, bool& handled);
  // The next character of a text in the process code page.
  virtual const char* NextChar(const char* position) const;
  virtual void ReadCompositionString();
  virtual void OnStartComposition() {}
  virtual void OnEndComposition() {}
  virtual void OnCompositionChanged() {}

  // The shared text input.
  // Deletes the selection and inserts the text at the caret; caret and anchor go after it.
  void InsertText(const char* text);
  void InsertText(const std::string& text);
  // Removes the bytes between anchor and caret; both go to the lower end.
  void DeleteSelection();
  // Cancels the composition and empties the text, key strokes and composition.
  void ClearInput();
  // The text, with the composition in progress shown at the caret.
  void GetInputText(std::string& out) const;
  void GetSelection(int& anchor, int& caret) const {
    anchor = m_anchor;
    caret = m_caret;
  }
  // Each value is kept to 0 .. text length.
  void SetSelection(int anchor, int caret);
  // Set by the focused edit control: a masked field copies '*' characters.
  void SetInputFlag(bool masked) { m_masked = masked; }
  void MoveCaretLeft();
  void MoveCaretRight();
  // By bytes (the multi-line edit moves by lines this way); the anchor follows unless Shift is held.
  void MoveCaretForward(int bytes);
  void MoveCaretBack(int bytes);
  // The character of a WM_CHAR message: Backspace deletes, other controls are ignored, every byte
  // from 32 up replaces the selection.
  void OnEditChar(WPARAM character);
  // Caret keys, Delete, and the clipboard keys with Shift or Ctrl.
  void OnNavigationKey(WPARAM virtualKey);
  void Copy();
  void Paste();

  // Language rules.
  // The language-folder copy of a data file when it exists (services other than 0, 2 and 20), else
  // the path itself. One shared buffer.
  const char* LocalizePath(const char* path);
  // "|" and the charset of the user's (true) or the keyboard's (false) language in two hexadecimal
  // digits while the charset-prefix option is on, else empty. One shared buffer.
  const char* GetFontPrefix(bool useUserLanguage);
  static int CharsetFromLangId(uint16_t langId);
  static int CharsetToCodePage(int charset);
  static int CodePageFromLangId(uint16_t langId) { return CharsetToCodePage(CharsetFromLangId(langId)); }

  // The input method's candidates: candidate index in the object's code page (at most 255 bytes),
  // empty when index is not below the count. One shared buffer.
  const char* GetCandidateText(int index);
  int GetCandidateCount() const { return m_candidateCount; }
  int GetCandidatePageSize() const { return m_candidatePageSize; }
  int GetCandidateSelection() const { return m_candidateSelection; }

  // Picks the code page the way construction does: the keyboard language's while the
  // charset-prefix option is on, else the process code page; 1258 for the Vietnamese service.
  void ChooseCodePage();

  const std::string& GetText() const { return m_text; }
  int GetCaret() const { return m_caret; }
  int GetAnchor() const { return m_anchor; }
  const std::string& GetComposition() const { return m_composition; }
  int GetCompositionCursor() const { return m_compositionCursor; }
  bool IsMasked() const { return m_masked; }
  uint16_t GetKeyboardLanguage() const { return m_keyboardLanguage; }
  int32_t GetCodePage() const { return m_codePage; }
  void SetCodePage(int32_t codePage) { m_codePage = codePage; }
  const std::string& GetLanguageFolder() const { return m_languageFolder; }
  uint16_t GetUserLangId() const { return m_userLangId; }

 protected:
  void ReadCandidateList();
  void ReadResultString();
  int TextLength() const { return static_cast<int>(m_text.size()); }

  // The candidate list as the input method hands it out (a CANDIDATELIST of wide texts).
  int m_candidateCount = 0;
  int m_candidatePageSize = 0;  // at most 9
  int m_candidateSelection = 0;
  std::vector<uint8_t> m_candidateBuffer;
  std::string m_text;
  int m_caret = 0;
  int m_anchor = 0;
  std::string m_keyStrokeText;
  std::string m_composition;
  int m_compositionCursor = 0;
  bool m_masked = false;
  uint16_t m_keyboardLanguage = 0;
  int32_t m_codePage = 0;
  std::string m_languageFolder;
  uint16_t m_userLangId = 0;  // the user's interface language as the system names it

 public:
  // The primary language of the user's interface language as the client knows it: 7 German,
  // 16 Italian, 22 Portuguese, 31 Turkish, 9 for any other.
  uint16_t m_userLanguage = 9;
};

// Chinese services: mirrors the Zhuyin keys typed into the input method for the key-stroke window.
class CLanguageTC : public CLanguage {
 public:
  // Classes of the key table: initial, medial, final, tone, and not a Zhuyin key.
  static constexpr uint8_t kNotZhuyin = 4;
  struct ZhuyinKey {
    uint8_t keyClass = kNotZhuyin;
    uint8_t big5[2] = {0, 0};
  };

  CLanguageTC();
  const std::string& GetKeyStrokeText() override;
  int GetKeyStrokeCount() override;
  void OnImeKey(WPARAM virtualKey) override;
  void OnEndComposition() override { m_pendingKeys.clear(); }
  void OnCompositionChanged() override;

  const ZhuyinKey& KeyOf(uint8_t virtualKey) const { return m_keys[virtualKey]; }
  const std::vector<uint8_t>& PendingKeys() const { return m_pendingKeys; }

 private:
  std::vector<uint8_t> m_pendingKeys;  // at most one per class
  ZhuyinKey m_keys[256];
};

// Thai. Its word lexicon is not known: it steps characters as the base does.
class CLanguageTH : public CLanguage {};
// Arabic.
class CLanguageARB : public CLanguage {};

// The user-interface language number (7, 16, 22, 31 or 9) of a Windows language identifier.
uint16_t UserLanguageOfLangId(uint16_t langId);

// The four language objects, built together once, and the one that serves the process (the plain
// object until a language is selected).
class CLanguageObjects {
 public:
  CLanguageObjects() = default;
  CLanguageObjects(const CLanguageObjects&) = delete;
  CLanguageObjects& operator=(const CLanguageObjects&) = delete;

  // Makes the object of a kind (0 plain, 1 traditional Chinese, 2 Thai, 3 Arabic; others plain) the
  // current one; it picks its code page again.
  CLanguage* Select(int kind);
  CLanguage* Current() const { return m_current; }

 private:
  CLanguage m_plain;
  CLanguageTC m_traditionalChinese;
  CLanguageTH m_thai;
  CLanguageARB m_arabic;
  CLanguage* m_current = &m_plain;
};

// The active language object, which sees every window message first; null while the language
// objects do not exist.
CLanguage* CurrentLanguage();

namespace uilang {
// The active language object, for the controls that call it while it exists.
inline CLanguage& Language() { return *CurrentLanguage(); }
}  // namespace uilang

// The GDI charset of text drawn with the font flags: any flag asks for the charset of the user's
// language (the dialog pages of the multi-language service use 0x1F), no flag the default (1).
int GetCharsetFromFontFlags(uint32_t flags);

// Sets the process code page and makes the language object of a kind (0 plain, 1 Chinese, 2 Thai,
// 3 Arabic) the active one.
void SelectLanguage(int kind, int32_t codePage);
