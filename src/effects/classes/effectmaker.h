#pragma once
// An effect source of the map whose effect kind has no class effect: created by the world for the
// source and given its record with message 14. Spawning its effects comes with the effect classes.
#include "actors/actormessages.h"
#include "actors/gameobject.h"
#include "resources/worldres.h"

class CEffectMaker : public CGameObject {
 public:
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                         intptr_t a4) override {
    (void)sender, (void)a2, (void)a3, (void)a4;
    if (message == kObjectMsgStart && a1) m_source = *reinterpret_cast<const RswEffect*>(a1);
    return 0;
  }

  RswEffect m_source;
};
