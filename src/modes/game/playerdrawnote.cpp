// The trace notes once where the player was first drawn on the game screen and which of its layers
// have their sprites, and where each other actor was first drawn, so that a run under a display
// can find the characters on its picture and click them.
#include <set>
#include <string>

#include "actors/gameactor.h"
#include "actors/player.h"
#include "modes/game/drawnotes.h"
#include "modes/game/gamemode.h"
#include "platform/log.h"
#include "world/actorpicknode.h"

void CGameMode::NotePlayerDrawn() {
  if (GameModeDrawNotes(*this).playerNoted || !m_world || !m_world->m_player) return;
  const CPlayer& player = *m_world->m_player;
  // The feet are the screen point of the character; its picking box rises from just above them.
  const PickEntry* drawn =
      ActorPickRoot().Pick(static_cast<float>(player.m_screenX), static_cast<float>(player.m_screenY) - 8.0f);
  if (!drawn || drawn->objectId != player.m_gid) return;
  std::string layers;
  for (int layer = 0; layer < kPcLayerCount; ++layer) {
    if (player.GetLayerSpr(layer)) layers += " " + std::to_string(layer);
  }
  plat::LogTrace("game: player drawn at %d %d %d %d, layers%s", static_cast<int>(drawn->left),
                 static_cast<int>(drawn->top), static_cast<int>(drawn->right), static_cast<int>(drawn->bottom),
                 layers.c_str());
  GameModeDrawNotes(*this).playerNoted = true;
}

void CGameMode::NoteActorsDrawn() {
  // Nothing to note for, and a pick per actor each frame, without the trace.
  if (!m_world || !plat::TraceEnabled()) return;
  std::set<int32_t>& notedIds = GameModeDrawNotes(*this).actorIds;
  for (const CGameActor* actor : m_world->m_actorList) {
    if (!actor || notedIds.count(actor->m_gid)) continue;
    const PickEntry* drawn =
        ActorPickRoot().Pick(static_cast<float>(actor->m_screenX), static_cast<float>(actor->m_screenY) - 8.0f);
    if (!drawn || drawn->objectId != actor->m_gid) continue;
    notedIds.insert(actor->m_gid);
    plat::LogTrace("game: actor %d drawn at %d %d %d %d", actor->m_gid, static_cast<int>(drawn->left),
                   static_cast<int>(drawn->top), static_cast<int>(drawn->right), static_cast<int>(drawn->bottom));
  }
}
