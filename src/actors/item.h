#pragma once
// A dropped item lying on the map: drawn from the item's own sprite, placed by the server's
// item-appear record (message 4), optionally hopping in and falling to the ground, glinting every
// few seconds and found by the mouse through the pick tree. The world steps it like any object; it
// leaves only when the server removes it (its step never reports an end).
#include <cstdint>
#include <string>

#include "actors/abletomakeeffect.h"

// The item-appear record that message 4 carries (a1: its address, the sender's).
struct ItemAppearRecord {
  std::string name;  // the item number as text
  int32_t gid = 0;   // the ground item's server id
  int32_t cellX = 0, cellY = 0;
  int32_t subX = 8, subY = 8;  // sixteenths of a cell
  int32_t isFalling = 0;
  uint8_t identified = 0;
  int16_t amount = 0;
  uint8_t showDropEffect = 0;  // 1: the drop and class effects play
  int32_t itemClass = 0;       // 1..5 pick the class effect
  uint16_t itemType = 0;       // the item's type where the packet tells it, else 0
};

class CItem : public CAbleToMakeEffect {
 public:
  static constexpr int kMsgAppear = 4;
  static constexpr uint32_t kGlintColor = 0xFFFFFF00;
  static constexpr int32_t kPickKind = 32001;
  static constexpr int32_t kPickType = 1;

  CItem();

  bool Update() override;
  void Render(const CMatrix& view) override;
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void AddToPickTree(const ObjectBounds& bounds, float screenX, float screenY) override;

  // The class effect of an item class: 1187..1191 for classes 1..5, else -1.
  static int32_t GetDropClassEffect(int32_t itemClass);

  std::string m_itemName;  // the resource name while appearing, then the text the balloon shows
  uint32_t m_itemNumber16 = 0;
  uint8_t m_isIdentified = 0;
  int32_t m_itemId = 0;
  int32_t m_itemGid = 0;
  int32_t m_isFalling = 0;
  float m_fallSpeed = 0;
  float m_fallStartY = 0;
  int16_t m_amount = 0;

 private:
  void Appear(const ItemAppearRecord& record);
  // A class effect by the manager under the item's id, or else a scripted one at the item.
  void StartDropEffect(int32_t effectId);
  // The ground height under the item (0 without a map).
  float GroundHeight() const;
};
