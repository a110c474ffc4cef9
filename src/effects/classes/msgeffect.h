#pragma once
// The small sprite objects that follow an actor: its cart, bird or wolf, status marks, emotions and
// signs. Message 22 binds the object to an actor with its behaviour kind, message 14 starts it at a
// position with its sprite, action file and action. Until the kinds' own behaviours come, every kind
// stands at its actor and plays its action; message 53 ends it.
#include <cstdint>
#include <string>

#include "actors/renderobject.h"

class CMsgEffect : public CRenderObject {
 public:
  static constexpr int kMsgBind = 22;
  static constexpr int kMsgStart = 14;
  static constexpr int kMsgFollow = 50;
  static constexpr int kMsgEnd = 53;

  // The two file names message 14 carries, the ".spr" name first.
  struct NamePair {
    const char* spr;
    const char* act;
  };

  bool Update() override;
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int32_t m_actorId = 0;
  int32_t m_kind = 0;
  int32_t m_action = 0;
  uint8_t m_visibleFlag = 1;
  bool m_ended = false;
  std::string m_sprName;
  std::string m_actName;
};
