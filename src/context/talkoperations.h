#pragma once
// The pet and monster talk and action tables (clientcontext_talk.cpp): read from the three talk
// documents the context keeps, with the job names and the message table.
#include <cstdint>
#include <string>

class CClientContext;

// The three talk and action documents (clientcontext_talk.cpp).
void LoadPetAndMonsterXml(CClientContext& context);
// A pet's line for its job, hunger state and situation; empty when the table has none.
void GetPetTalk(CClientContext& context, int32_t petJob, int32_t hungerState, int32_t situation, std::string& out);
// A monster's chat line for the event (and skill), with the speaker's name; empty when none.
void GetEnemyMonsterTalk(CClientContext& context, int32_t monsterJob, int32_t event, int32_t skillId, std::string& out,
                         int32_t speakerId);
// The action and loop type of a monster's skill: action -1 (loop type kept) without an entry, both
// 0 for an entry without them.
void GetMonsterActionInfo(CClientContext& context, const char* monsterName, int32_t skillId, int32_t& action,
                          int32_t& loopType);
