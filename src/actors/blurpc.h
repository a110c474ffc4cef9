#pragma once
// The blur trail of a player character: a copy of the character as it stands, fading every tick
// (16 ticks with the first fade step).
#include "actors/pccopy.h"

class CBlurPC : public CPcCopy {
 public:
  explicit CBlurPC(const CPc& source) : CPcCopy(source) {}

  bool Update() override;
  void Render(const CMatrix& view) override { RenderCopy(view, 2); }
};

// The second image of a player character: drawn with its own layered variant, always tinted red
// by message 0, fading every tick.
class CHalluPC2 : public CPcCopy {
 public:
  explicit CHalluPC2(const CPc& source) : CPcCopy(source) {}

  bool Update() override;
  void Render(const CMatrix& view) override;

 protected:
  void Tint(int r, int g, int b) override;
};
