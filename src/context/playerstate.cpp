// The player character's name, kept scrambled: each byte is combined with the byte at its place
// in a table of the client's own, so the plain name is not lying in memory in one piece.
#include "context/playerstate.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<uint8_t, PlayerState::kCharacterNameBytes> MakeNameMask() {
  std::array<uint8_t, PlayerState::kCharacterNameBytes> mask{};
  uint32_t state = 0x6B657374u;
  for (uint8_t& byte : mask) {
    state = state * 1103515245u + 12345u;
    byte = static_cast<uint8_t>(state >> 16);
  }
  return mask;
}

constexpr std::array<uint8_t, PlayerState::kCharacterNameBytes> kNameMask = MakeNameMask();

}  // namespace

void PlayerState::SetCharacterName(std::string_view name) {
  const size_t length = std::min(name.size(), kCharacterNameBytes);
  for (size_t i = 0; i < kCharacterNameBytes; ++i) {
    const uint8_t plain = i < length ? static_cast<uint8_t>(name[i]) : 0;
    m_characterName[i] = plain ^ kNameMask[i];
  }
}

std::string PlayerState::GetCharacterName() const {
  std::string name;
  for (size_t i = 0; i < kCharacterNameBytes; ++i) {
    const auto plain = static_cast<char>(m_characterName[i] ^ kNameMask[i]);
    if (plain == '\0') break;
    name.push_back(plain);
  }
  return name;
}

bool PlayerState::IsCharacterName(std::string_view name) const {
  if (name.size() > kCharacterNameBytes) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    const auto plain = static_cast<char>(m_characterName[i] ^ kNameMask[i]);
    if (plain == '\0' || plain != name[i]) return false;
  }
  return name.size() == kCharacterNameBytes || (m_characterName[name.size()] ^ kNameMask[name.size()]) == 0;
}
