#pragma once
// The context's pet data-script queries and the pet's configuration packets, for the companion
// windows that need no more of the context; each calls the one context's own (contextaccess.cpp),
// which must be made.
#include <cstdint>
#include <optional>
#include <string>

int32_t ContextGetPetJTIDByPetEggITID(int32_t eggItem);  // -1 when unknown
std::optional<std::string> ContextGetPetString(int32_t petJob);
// The illustration's file name into out; the length written.
int32_t ContextGetPetIllustName(int32_t petJob, bool unused, std::string& out);
// The configuration change 0x02D8 of kind 2 or 3 with the value.
void ContextSendConfigPacket(uint8_t value);
void ContextSendConfigPacketKind3(uint8_t value);
int32_t ContextGetPetFood(int32_t petJob);  // -1 when unknown
// The value of the hunger and intimacy levels in the pet comment row.
int32_t ContextGetIndexedValue(int32_t i, int32_t j, int32_t k);
// The accessory's action file as the packs hold it, or the gas mask's.
std::string ContextGetPetAccActName(int32_t accessory);
// A monster's chat line for the event (and skill), with the speaker's name; empty when none.
void ContextGetEnemyMonsterTalk(int32_t monsterJob, int32_t event, int32_t skillId, std::string& out,
                                int32_t speakerId);

// The same queries of a given context (clientcontext_luaqueries.cpp).
class CClientContext;

int32_t GetPetFood(const CClientContext& context, int32_t petJob);               // -1 when unknown
int32_t GetPetJTIDByPetEggITID(const CClientContext& context, int32_t eggItem);  // -1 when unknown
std::optional<std::string> GetPetString(const CClientContext& context, int32_t petJob);
std::string GetPetAccActName(const CClientContext& context,
                             int32_t accessory);  // a file the packs hold, or the gas mask
// The illustration's file name into out; the length written.
int32_t GetPetIllustName(const CClientContext& context, int32_t petJob, bool unused, std::string& out);
