// The body that a 3D model actor leaves when it dies: the game mode puts it into the
// world's object list, which owns it.
#include "actors/grannycorpse3d.h"
#include "modes/game/gamemode.h"

CGrannyCorpse3d* CGameMode::CreateGrannyCorpse(float x, float y, float z, float angle, const char* modelName) {
  if (!m_world) return nullptr;
  auto* corpse = new CGrannyCorpse3d(modelName ? modelName : "");
  corpse->m_pos = {x, y, z};
  corpse->m_modelAngle = angle;
  m_world->m_objectList.push_back(corpse);
  return corpse;
}
