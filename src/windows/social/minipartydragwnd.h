#pragma once
// The copy of a party row that follows the pointer while the player drags the row out of the friend
// and party list: the member's icon, crown, level, name and map and, when the member is on the map,
// the HP gauge. Let go outside the list, it makes the member's card at the slot under the pointer.
#include <cstdint>

#include "context/partymemberrecord.h"
#include "ui/minipartybase.h"

class UIPcGage;

class UIDragMiniPartyWnd : public UIMiniPartyBase {
 public:
  static constexpr int kGaugeWidth = 60;
  static constexpr int kGaugeHeight = 5;
  static constexpr int kGaugeCreateX = 54;
  static constexpr int kGaugeCreateY = 25;
  static constexpr int kGaugeX = 47;
  static constexpr double kGaugeRise = 0.76;
  // Where the copy waits until the manager first moves it to the pointer.
  static constexpr int kParkedAt = -1000;

  UIDragMiniPartyWnd() : UIMiniPartyBase(kSurfaceMode) {}

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonUp(int x, int y) override;
  // The copy is let go as a whole, over its gauge too.
  UIWindow* HitTest(int x, int y) override;

  // The member of the row, the row and the list's size mode; the gauge goes to its row place.
  void Hold(const CPartyMemberRecord& member, int sourceRow, int sizeMode);
  // The gauge shows the values, or goes when the member has no actor on the map.
  void TakeHitPoints(bool onMap, int32_t hp, int32_t maxHp);
  // Where a drop at the screen point puts the member's card: the row under the pointer in the first
  // column, else the lowest free slot.
  static int DropSlot(int screenX, int screenY);
  // Ends a row's drag: the copy goes.
  static void EndDrag();

  const CPartyMemberRecord& GetMember() const { return m_member; }
  int SourceRow() const { return m_sourceRow; }
  int SizeMode() const { return m_sizeMode; }
  UIPcGage* GetGauge() const { return m_gauge; }

 private:
  CPartyMemberRecord m_member;
  UIPcGage* m_gauge = nullptr;
  int m_sourceRow = -1;
  int m_sizeMode = 0;
};
