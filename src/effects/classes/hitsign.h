#pragma once
// The jumping signs over hit actors (status object kind 12: a message effect of kind 15 showing the
// sign's sprite), kept as records of the hits' mark store (hitmarkstore.h) as the digits are: a
// fight makes one for every marked hit, and thousands would otherwise be scene objects of their
// own, each made, stepped, drawn and deleted on its own.
//
// What the actor sees of a sign is its handle: the object it lists among its status objects and
// sends the status objects' messages (follow 50, owner gone 49, deleted 24, end 53), and the sender
// of the end report (48) the sign gives its owner once, when its time is over, when it is told to
// end or when the store lets go of it. The store keeps its handles for its whole life and hands a
// freed one to a later sign: none is allocated for a sign once a fight has warmed the store.
#include <cstdint>

#include "actors/gameobject.h"  // the sign's handle is a scene object
#include "core/math3d.h"

class CHitMarkStore;
class CRenderObject;

// What changes of one sign in its life, and what it was made with. What its every step and draw
// reads comes first.
struct HitSign {
  CVec3 pos;
  float scale = 1.0f;
  uint32_t color = 0xFFFFFFFF;
  int32_t action = 0;  // the action it plays (its look's)
  int32_t motion = 0;  // the frame it shows
  int32_t extraPolyFlags = 0;
  uint8_t visible = 1;
  uint8_t ended = 0;
  uint16_t look = 0;  // its sprite and action file, among the store's looks
  // Its time is over: a hole the store passes over (ended, hidden, without owner or handle) until
  // it closes its holes at once, as most signs of a crowd go on when one goes.
  uint8_t gone = 0;
  const CRenderObject* owner = nullptr;  // followed until it goes
  float driftX = 0, driftZ = 0;
  float bounce = 0;
  float anchorX = 0, anchorZ = 0;
  float baseHeight = 0;
  float startZoom = 1.0f;
  uint32_t startTime = 0;
  uint32_t handle = 0;  // its handle among the store's
  uint32_t frame = 0;   // the frame it shows (look, action and motion) among the store's frame keys
};

// The object that stands for a stored sign before its owner.
class CHitSignHandle final : public CGameObject {
 public:
  explicit CHitSignHandle(CHitMarkStore& store) : m_store(store) {}
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The sender of message 50 until 49 or 24; told of the end while set.
  CGameObject* m_owner = nullptr;
  // Where its sign is among the store's signs while it has one.
  uint32_t m_sign = 0;
  bool m_live = false;

 private:
  CHitMarkStore& m_store;
};
