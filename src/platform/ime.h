#pragma once
// The input method as the client reads it (what imm32 answers on Windows): the composition in
// progress with its cursor, and the last result string. The window service fills it from the
// system's text-editing events just before it queues the messages that announce them, so a reader
// of those messages sees the state they speak of. The client draws the composition itself; the
// system offers no candidate list, so the list is always empty.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat {

class InputMethod {
 public:
  // Whether there is an input context to read (there is while the process has its window).
  bool HasContext() const { return m_context; }
  void SetContext(bool context) { m_context = context; }

  // GCS_COMPSTR and GCS_RESULTSTR as wide text.
  std::u16string GetCompositionW() const;
  std::u16string GetResultW() const;
  // GCS_CURSORPOS: the cursor's byte offset in the composition converted to the code page.
  int GetCursorPos(int codePage) const;
  // The candidate list (a CANDIDATELIST of wide texts) into out; its size in bytes. SDL hands out
  // no list, so it is 0 unless a candidate source filled one (SetCandidates: tests).
  int GetCandidateList(std::vector<uint8_t>& out) const;
  // A candidate source of its own: the texts and the selected index (an empty list: none).
  void SetCandidates(std::vector<std::u16string> candidates, int selection);
  // Throws the composition away (NI_COMPOSITIONSTR with CPS_CANCEL).
  void CancelComposition();

  // Fed by the window service: the composition (UTF-8) with its cursor in characters, and a
  // result string (UTF-8).
  void SetComposition(const std::string& utf8, int cursorCharacters);
  void SetResult(const std::string& utf8) { m_result = utf8; }
  const std::string& Composition() const { return m_composition; }
  const std::string& Result() const { return m_result; }
  // What cancelling tells the system (the window service sets it).
  void SetCanceller(std::function<void()> canceller) { m_canceller = std::move(canceller); }
  // Forgets the composition and the result.
  void Reset();

 private:
  bool m_context = true;
  std::string m_composition;
  int m_cursor = 0;
  std::string m_result;
  std::vector<std::u16string> m_candidates;
  int m_candidateSelection = 0;
  std::function<void()> m_canceller;
};

// The process's input method.
InputMethod& Ime();

}  // namespace plat
