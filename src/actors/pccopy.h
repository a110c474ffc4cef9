#pragma once
// What the fading copies of a player character share (the blur trail and the two images): the copy
// of the source's look and pose, the four messages that tint, fade, mark and freeze the copy, and
// the source read only while the world still holds it. The copy keeps the source's object id and
// finds it again by that id, so a source the world deleted is never read.
#include <cstdint>

#include "actors/actorcopy.h"
#include "actors/pc.h"

class CPcCopy : public CPc {
 public:
  static constexpr uint32_t kFadeStep = actorcopy::kFadeStep;
  static constexpr uint8_t kShrunkSizeClass = 45;

  // 0 tints (alpha 180) and slows the fade, 1 masks the alpha and sets the fade step, 2 stores the
  // extra value, 3 freezes the motion; the others are the character's.
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // The copy stops looking for its source.
  void ForgetSource() {
    m_source = nullptr;
    m_sourceObjectId = 0;
  }
  // The source while the world (its actors or its player) still holds an object of the source's
  // id; null once it went.
  const CPc* LiveSource() const;

  int32_t m_extraValue = 0;
  uint32_t m_fadeStep = kFadeStep;
  int32_t m_tickCount = 0;
  // Where the source was: only compared, never read through (LiveSource finds it by its id).
  const CPc* m_source = nullptr;

 protected:
  // A copy of the source as it stands now.
  explicit CPcCopy(const CPc& source);
  // The tint of message 0 (the image of the second kind always takes its own).
  virtual void Tint(int r, int g, int b);
  // The copy shrinks with a source that shrinks.
  void ShrinkWithSource();
  // True when the alpha has run out (the colour below one fade step).
  bool IsFadedOut() const { return m_color < m_fadeStep; }
  void FadeStep() { m_color -= m_fadeStep; }
  // The drawing of the blur trail and the first image: the layered draw of the variant.
  void RenderCopy(const CMatrix& view, int variant);

 private:
  uint64_t m_sourceObjectId = 0;
};
