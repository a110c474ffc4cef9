#pragma once
// A scene object of a map: everything the world holds (actors, dropped items, ground skill objects,
// effects, effect and sound makers, the 3D pointer). The world steps each once per logic tick and
// deletes it when its step reports that it is finished; the camera draws each once per frame;
// messages reach it through HandleMessage. Every object carries a 64-bit object id from its
// construction.
#include <cstdint>

#include "core/math3d.h"

// The world's lists of a kind that an object of the kind is listed on besides the object list
// (m_worldLists): the world takes a finished object off them without asking its class.
enum WorldListBit : uint8_t {
  kWorldListActor = 0x1,
  kWorldListItem = 0x2,
  kWorldListSkill = 0x4,
};

class CGameObject {
 public:
  CGameObject();
  virtual ~CGameObject() = default;
  CGameObject(const CGameObject&) = delete;
  CGameObject& operator=(const CGameObject&) = delete;

  // One logic step; false when the object is finished (the world then deletes it).
  virtual bool Update() { return true; }
  // A numbered message with four values from a sender (null for the world and the packets).
  virtual intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
    (void)sender, (void)message, (void)a1, (void)a2, (void)a3, (void)a4;
    return 0;
  }
  // Queues the object's drawing for the frame.
  virtual void Render(const CMatrix& view) { (void)view; }
  // The eight-way direction (0..7) of a facing angle as seen from the camera.
  virtual int GetDirection8(float angle) const;

  uint64_t GetObjectId() const { return m_objectId; }
  // The WorldListBit of the object's kind (0: only the object list), set by the kind's constructor.
  uint8_t WorldLists() const { return m_worldLists; }
  // True for an object whose Render is the empty one (a kind that sets it makes its Render final):
  // the world's drawing walk passes over it without a call.
  bool DrawsNothing() const { return m_drawsNothing; }

 protected:
  uint8_t m_worldLists = 0;
  bool m_drawsNothing = false;

 private:
  uint64_t m_objectId;
};

// The direction index of an angle against the camera's longitude: sectors of 45 degrees, or
// rounded to the nearest sector. 0 without a camera.
int GetDirectionIndex(float angle, bool rounded);
