#include "platform/ime.h"

#include "platform/codepage.h"

namespace plat {

std::u16string InputMethod::GetCompositionW() const { return CodePageToUtf16(m_composition, 65001); }

std::u16string InputMethod::GetResultW() const { return CodePageToUtf16(m_result, 65001); }

int InputMethod::GetCursorPos(int codePage) const {
  // The first cursor characters of the UTF-8 composition (continuation bytes do not start one).
  size_t end = 0;
  int characters = 0;
  while (end < m_composition.size() && characters < m_cursor) {
    ++end;
    while (end < m_composition.size() && (static_cast<unsigned char>(m_composition[end]) & 0xC0) == 0x80) ++end;
    ++characters;
  }
  std::string head;
  ConvertCodePage(m_composition.substr(0, end), 65001, codePage, head);
  return static_cast<int>(head.size());
}

void InputMethod::CancelComposition() {
  m_composition.clear();
  m_cursor = 0;
  if (m_canceller) m_canceller();
}

void InputMethod::SetComposition(const std::string& utf8, int cursorCharacters) {
  m_composition = utf8;
  m_cursor = cursorCharacters < 0 ? 0 : cursorCharacters;
}

int InputMethod::GetCandidateList(std::vector<uint8_t>& out) const {
  out.clear();
  if (m_candidates.empty()) return 0;
  // CANDIDATELIST: size, style, count, selection, page start, page size, the offsets, the texts.
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  const uint32_t count = static_cast<uint32_t>(m_candidates.size());
  const uint32_t selection = static_cast<uint32_t>(m_candidateSelection);
  put32(0);
  put32(1);  // IME_CAND_READ
  put32(count);
  put32(selection);
  put32(selection / 9 * 9);
  put32(9);
  uint32_t offset = 24 + 4 * count;
  for (const std::u16string& text : m_candidates) {
    put32(offset);
    offset += static_cast<uint32_t>((text.size() + 1) * 2);
  }
  for (const std::u16string& text : m_candidates) {
    for (char16_t unit : text) {
      out.push_back(static_cast<uint8_t>(unit & 0xFF));
      out.push_back(static_cast<uint8_t>(unit >> 8));
    }
    out.push_back(0);
    out.push_back(0);
  }
  const uint32_t size = static_cast<uint32_t>(out.size());
  for (int i = 0; i < 4; ++i) out[static_cast<size_t>(i)] = static_cast<uint8_t>(size >> (8 * i));
  return static_cast<int>(size);
}

void InputMethod::SetCandidates(std::vector<std::u16string> candidates, int selection) {
  m_candidates = std::move(candidates);
  m_candidateSelection = selection < 0 ? 0 : selection;
}

void InputMethod::Reset() {
  m_candidates.clear();
  m_candidateSelection = 0;
  m_composition.clear();
  m_cursor = 0;
  m_result.clear();
}

InputMethod& Ime() {
  static InputMethod ime;
  return ime;
}

}  // namespace plat
