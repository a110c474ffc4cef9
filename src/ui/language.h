#pragma once
// The language object: input-method handling and text editing rules of the user's language.
//
// Minimal form: no input method; every message passes on.
#include <string>

#include "platform/wintypes.h"

class CLanguage {
 public:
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
  int m_candidateCount = 0;
  int m_candidateSelection = 0;
};

// The active language object; sees every window message first.
extern CLanguage* CurrentLanguage;

// One page of input-method candidates, as the candidate window (id 51) receives it with message 65.
struct CandidatePage {
  std::string texts[9];
  int selectionInPage = 0;
  int page = 0;      // (selection + 8) / 9
  int lastPage = 0;  // (count + 8) / 9
  int count = 0;     // entries on this page
};
