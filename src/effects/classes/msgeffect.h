#pragma once
// The small sprite objects that follow an actor: its cart, bird or wolf, status marks, emotions and
// signs. Message 22 binds the object to an actor with its behaviour kind, message 14 starts it at a
// position with its sprite, action file and action. Until the kinds' own behaviours come, every kind
// stands at its actor and plays its action; message 53 ends it.
//
// Its owner is the actor that attached it (message 50, the actor as sender) and lists it among its
// status objects: the object reports its end to the owner with message 48 (itself as sender) once,
// when it is told to end or when it is deleted, whichever comes first. An owner that goes (message
// 49), or the world about to delete the object (message 24), is forgotten and told nothing.
#include <cstdint>
#include <string>

#include "actors/renderobject.h"

class CMsgEffect : public CRenderObject {
 public:
  static constexpr int kMsgBind = 22;
  static constexpr int kMsgStart = 14;
  static constexpr int kMsgFollow = 50;
  static constexpr int kMsgEnd = 53;
  static constexpr int kMsgEnded = 48;      // to the owner
  static constexpr int kMsgOwnerGone = 49;  // from the owner
  static constexpr int kMsgDeleted = 24;    // the world deletes the object next

  // The two file names message 14 carries, the ".spr" name first.
  struct NamePair {
    const char* spr;
    const char* act;
  };

  ~CMsgEffect() override;
  bool Update() override;
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int32_t m_actorId = 0;
  int32_t m_kind = 0;
  int32_t m_action = 0;
  uint8_t m_visibleFlag = 1;
  bool m_ended = false;
  CGameObject* m_owner = nullptr;  // told of the end while set
  std::string m_sprName;
  std::string m_actName;

 private:
  void ReportEnd();
};
