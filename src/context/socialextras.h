#pragma once
// What the party and guild packets keep beside the context's lists: each party member's job and
// level (by account id) as the party packets last gave them, and the guild's points left to raise
// its skills. One for the process, as the lists outlive a map.
#include <cstdint>
#include <map>

struct PartyMemberDetail {
  uint16_t job = 0;  // the windows draw the job icon from it
  uint16_t level = 0;
};

struct SocialExtraState {
  std::map<uint32_t, PartyMemberDetail> m_partyMemberDetails;
  int32_t m_guildSkillPoints = 0;

  // The member's detail; zeros for an account without one.
  PartyMemberDetail DetailOf(uint32_t accountId) const {
    const auto it = m_partyMemberDetails.find(accountId);
    return it == m_partyMemberDetails.end() ? PartyMemberDetail() : it->second;
  }
  void Reset() { *this = SocialExtraState(); }
};
extern SocialExtraState SocialExtras;
