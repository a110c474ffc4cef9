#pragma once
// The steps of the status visuals that message 110 (gameactor_statusvisuals.cpp) and the local
// player's restore of them (player_restore.cpp) share: removing and launching attached effects,
// the manager's class effects of an actor, the blindness level and the class variant of status 339.
#include <cstddef>
#include <cstdint>

class CEffect;
class CGameActor;
class CKesEffect;
struct StatusVisualRow;

namespace statusvisual {

// The first value of effect message 44 that goes with a preset.
inline constexpr int32_t kPresetFirst = 0xFFFF;

// The attached scripted effects of the id.
size_t CountAttached(const CGameActor& actor, int32_t effectId);
// One stop message (109) for the id, from the actor itself as sender when senderSelf; true when an
// attached copy went.
bool StopOne(CGameActor& actor, int32_t effectId, bool senderSelf = false);
// Every attached copy removed, one stop message a pass while one is attached; a pass that removes
// none (the stop reached a copy that the manager holds) ends it. The copies removed.
int RemoveEvery(CGameActor& actor, int32_t effectId);
// One stop message when a copy is attached.
void RemoveOne(CGameActor& actor, int32_t effectId);
// Launched at no offset; a preset of 0 or more gives it effect message 44 with 0xFFFF and it.
CKesEffect* Launch(CGameActor& actor, int32_t effectId, int32_t preset = -1);

// The manager's class effect of the actor's id: made at the actor or at zero (null without a
// manager or a class of the kind), deleted, present, served by a class.
CEffect* MakeClass(CGameActor& actor, int32_t kind, bool atActor);
void DeleteClass(CGameActor& actor, int32_t kind);
bool HasClass(const CGameActor& actor, int32_t kind);
bool IsRegistered(int32_t kind);
// A class row of a status table, on or off; its wave at the actor, or at the listener.
void ClassRow(CGameActor& actor, const StatusVisualRow& row, bool on, bool waveAtListener);

// A wave at an offset from the listener (distances 250 and 40, volume 1.0).
void PlayAtListener(const char* wave, float x, float y, float z);
// The blindness effect of a level (status 152): with none attached, effect 487 and its wave first;
// one copy of each of 475 to 484 removed; the effect launched.
void ShowBlindness(CGameActor& actor, int32_t effectId);
// The darkening of the weather, started or stopped (nothing without a weather manager).
void SetDarkening(bool on);
// Status 339: the twenty class effects deleted; with a value of 1 to 10 the one of the client
// context's variant made.
void ShowClassVariant(CGameActor& actor, int32_t value);

}  // namespace statusvisual
