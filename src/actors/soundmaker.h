#pragma once
// A sound source of the map: the world makes one for each sound source of the map description
// (when sound is on) and hands it the record with message 14. It draws nothing and never ends; it
// plays its wave from the point of its rectangle nearest the player, at most once a period, while
// the player is near.
#include <cstdint>
#include <string>

#include "actors/renderobject.h"
#include "resources/worldres.h"

class CSoundMaker : public CRenderObject {
 public:
  static constexpr float kHearingReach = 130.0f;  // past the rectangle and its range: not even looked at
  static constexpr float kPlayReach = 75.0f;      // past the range from the nearest point: silent

  CSoundMaker();
  bool Update() override;
  void Render(const CMatrix&) override {}
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The point of the rectangle (width along x, height along z, centred on the source) that lies
  // toward the point (px, pz); the guard against a zero slope keeps its sign, so a listener on
  // either side gets its own edge.
  static CVec3 NearestPoint(const CVec3& source, float width, float height, float px, float pz);

  std::string m_waveName;
  float m_volume = 100.0f;
  int32_t m_sourceWidth = 3;
  int32_t m_sourceHeight = 3;
  float m_range = 1.0f;
  float m_halfDiagonal = 0;
  uint32_t m_lastPlayTime = 0;
  uint32_t m_period = 0;

 private:
  void TakeRecord(const RswSound& record);
};
