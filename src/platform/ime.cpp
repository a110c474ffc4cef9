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

void InputMethod::Reset() {
  m_composition.clear();
  m_cursor = 0;
  m_result.clear();
}

InputMethod& Ime() {
  static InputMethod ime;
  return ime;
}

}  // namespace plat
