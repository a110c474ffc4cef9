#pragma once
// A sound source of the map: created by the world for each sound source of the map description and
// given its record with message 14. Playing it by the player's distance comes with the actors.
#include "actors/gameobject.h"
#include "resources/worldres.h"

class CSoundMaker : public CGameObject {
 public:
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                         intptr_t a4) override {
    (void)sender, (void)a2, (void)a3, (void)a4;
    if (message == kActorMsgSourceRecord && a1) m_source = *reinterpret_cast<const RswSound*>(a1);
    return 0;
  }

  RswSound m_source;
};
