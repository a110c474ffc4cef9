#pragma once
// The language object: input-method handling and text editing rules of the user's language.
//
// Missing: input methods (every message passes on) and the language folder of data files. The
// configuration gives it its code page.
#include <cstdint>
#include <string>

#include "platform/wintypes.h"

class CLanguage {
 public:
  CLanguage();
  virtual ~CLanguage() = default;
  // Sees every window message first; handled set means the window procedure returns the result.
  virtual LRESULT OnImeMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam, bool& handled) {
    (void)window, (void)message, (void)wparam, (void)lparam;
    handled = false;
    return 0;
  }
  virtual void OnEditChar(WPARAM wparam, LPARAM lparam) { (void)wparam, (void)lparam; }
  virtual void OnNavigationKey(WPARAM wparam, LPARAM lparam) { (void)wparam, (void)lparam; }
  virtual void OnProcessKey(WPARAM virtualKey) { (void)virtualKey; }
  virtual int GetKeyStrokeState() { return 0; }
  virtual std::string GetCandidateText(int index) {
    (void)index;
    return {};
  }
  // The code page of multibyte text in this language (set by the client configuration).
  void SetCodePage(int32_t codePage) { m_codePage = codePage; }
  int32_t GetCodePage() const { return m_codePage; }
  // The language-folder variant of a data file name when one exists, else the name itself.
  const char* LocalizePath(const char* path) const { return path; }

  int m_candidateCount = 0;
  int m_candidateSelection = 0;
  // The primary language of the user's interface language as the client knows it: 7 German,
  // 16 Italian, 22 Portuguese, 31 Turkish, 9 for any other.
  uint16_t m_userLanguage = 9;

 private:
  int32_t m_codePage = 0;
};

// Chinese services: adds the key-stroke mirror of the phonetic input.
class CLanguageTC : public CLanguage {};
// Thai.
class CLanguageTH : public CLanguage {};
// Arabic.
class CLanguageARB : public CLanguage {};

// The user-interface language number of a locale name such as "tr_TR.UTF-8".
uint16_t UserLanguageOfLocale(const char* locale);

// The active language object; sees every window message first.
extern CLanguage* CurrentLanguage;

// Makes the language object of a kind (0 plain, 1 traditional Chinese, 2 Thai, 3 Arabic) the active
// one, with the code page of its texts.
void SelectLanguage(int kind, int32_t codePage);

// One page of input-method candidates, as the candidate window (id 51) receives it with message 65.
struct CandidatePage {
  std::string texts[9];
  int selectionInPage = 0;
  int page = 0;      // (selection + 8) / 9
  int lastPage = 0;  // (count + 8) / 9
  int count = 0;     // entries on this page
};
