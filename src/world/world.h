#pragma once
// The world of the game mode's map. Entering a map is not built yet; what is in place is what the
// windows read of it: the cell attributes that give the ground height under a character, the
// actors by id and the world's id list.
#include <cstdint>
#include <map>
#include <vector>

class C3dAttr;
class CGameActor;

class CWorld {
 public:
  // The map's cell attributes (held by the resource cache); null until a map gives them.
  C3dAttr* m_attr = nullptr;

  // The actors of the map by id (the actor lists own them).
  std::map<int32_t, CGameActor*> m_actors;
  // The ids the world keeps in its id list (the homunculus hot key empties it).
  std::vector<int32_t> m_idList;

  // The ground height of the cell grid at (x, z); false without cell attributes.
  bool GetGroundHeight(float x, float z, float& height) const;
  // The actor of the id, or null.
  CGameActor* FindActor(int32_t id) const;
};
