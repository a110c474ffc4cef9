#pragma once
// What the character-selection screen asks of the login mode about its slots: the record of a slot
// (login mode message 8) and the largest slot that holds a character. Only the login mode answers
// message 8 with a record, so any other mode gives none.
#include <cstdint>

struct CharacterRecord;

// The record of the slot, or null (no character there, or the running mode is not the login mode).
CharacterRecord* AskRecordOfSlot(int32_t slot);
// The largest slot number whose record the mode gives; -1 when there is none. Slot numbers of the
// records are single bytes, so every slot of one is asked.
int32_t AskHighestUsedSlot();
