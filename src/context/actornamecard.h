#pragma once
// An actor's name card as the server sends it: six texts (the name, party, guild, position in the
// guild, title and an extra line) and a value (the group emblem number). Name balloons show the
// texts; the monster mark is drawn only when the value is 0. A card is complete once a whole
// answer came; texts written one by one leave it incomplete.
#include <array>
#include <cstdint>
#include <string>

struct CActorNameCard {
  static constexpr int kTextCount = 6;
  // Text n (1 to 6); an empty text for any other n.
  const std::string& Text(int n) const {
    static const std::string kNone;
    return n >= 1 && n <= kTextCount ? m_texts[static_cast<size_t>(n - 1)] : kNone;
  }
  enum TextIndex { kName = 0, kPartyName, kGuildName, kGuildPosition, kTitleText, kExtraLine };
  std::array<std::string, kTextCount> m_texts;
  int32_t m_value = 0;
  uint8_t m_isComplete = 0;
};
