// The copies that fade every tick: the blur trail and the second image.
#include "actors/blurpc.h"

#include "context/optionbits.h"

namespace {

constexpr int kSecondImageAlpha = 180;
constexpr int kSecondImageRed = 255;
constexpr int kSecondImageGreenBlue = 55;

}  // namespace

bool CBlurPC::Update() {
  ShrinkWithSource();
  if (IsFadedOut()) return false;
  FadeStep();
  return true;
}

bool CHalluPC2::Update() {
  ShrinkWithSource();
  ++m_tickCount;
  if (IsFadedOut()) return false;
  FadeStep();
  return true;
}

void CHalluPC2::Tint(int, int, int) {
  SetArgb(kSecondImageAlpha, kSecondImageRed, kSecondImageGreenBlue, kSecondImageGreenBlue);
}

void CHalluPC2::Render(const CMatrix& view) {
  if (IsOptionBit1(m_option) || IsOptionBit2(m_option) || IsOptionBit6(m_option)) return;
  if (m_isVisible && m_isShown) {
    RenderLayered(view, 1, 1);
  } else {
    ProjectToScreen(view);
  }
}
