#include "context/partyworld.h"

namespace {

IPartyWorld* g_partyWorld = nullptr;

}  // namespace

IPartyWorld* GetPartyWorld() { return g_partyWorld; }

void SetPartyWorld(IPartyWorld* world) { g_partyWorld = world; }
