#pragma once
// The input method's own windows, drawn by the client: the candidate list (51), the composition
// string (52) and the Zhuyin key strokes of the Traditional Chinese service (85). They read what the
// language object keeps; the window procedure opens and closes them after every input-method
// message the language object handled (ShowInputMethodWindows).
//
// On Linux the system hands out no candidate list (SDL delivers the composition and the result
// only), so window 51 never opens and the input method shows its own list at the text-input
// rectangle; consumed keys never reach the client, so window 85 stays closed too.
#include <cstdint>
#include <string>

#include "ui/uiframewnd.h"

class CLanguage;

// One page of candidates as message 65 carries it: a1 the nine texts, a2 the four values.
struct CandidatePageInfo {
  int32_t selectionInPage = 0;
  int32_t page = 0;      // zero-based
  int32_t lastPage = 0;  // zero-based
  int32_t count = 0;     // entries on this page, 0 to 9
};

class UICandidateWnd : public UIFrameWnd {
 public:
  static constexpr int kPageSize = 9;
  static constexpr uint32_t kArrowActive = 0xFF9F70;
  static constexpr uint32_t kArrowInactive = 0xD2D2D2;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  const std::string& GetCandidate(int i) const { return m_texts[i]; }
  const CandidatePageInfo& GetInfo() const { return m_info; }
  // "%d %s": the entry's number on the page and its text.
  std::string EntryText(int i) const;
  // "page / last page", both from 1.
  std::string PageText() const;
  uint32_t LeftArrowColor() const { return m_info.page > 0 ? kArrowActive : kArrowInactive; }
  uint32_t RightArrowColor() const { return m_info.page < m_info.lastPage ? kArrowActive : kArrowInactive; }

 private:
  void DrawArrows();
  std::string m_texts[kPageSize];
  CandidatePageInfo m_info;
};

class UICompositionWnd : public UIFrameWnd {
 public:
  static constexpr int kMinWidth = 34;
  static constexpr int kWidthStep = 28;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  const std::string& GetComposition() const { return m_text; }
  // The width for a text of that many pixels.
  static int WidthForText(int textWidth);

 private:
  std::string m_text;
};

class UIKeyStrokeWnd : public UIFrameWnd {
 public:
  void OnDraw() override;
};

// After every input-method message the language object handled: opens window 51 with the page of
// the selected candidate or closes it, and opens or closes window 85.
void ShowInputMethodWindows(CLanguage& language);
