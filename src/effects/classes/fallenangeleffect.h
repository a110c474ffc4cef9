#pragma once
// A fallen angel's animation at its actor that drifts slowly from the actor's present place back
// towards where the effect was (re)started; it ends with the animation. The skill handler replays
// it by calling OnCreate again, and the actor's jump moves it with SetPosition.
#include <cstdint>

#include "effects/classes/effect.h"

class CEZ2STRParticle;

class CFallenAngelEffect : public CEffect {
 public:
  static constexpr int32_t kKind = 1140;
  static constexpr float kDriftPerUpdate = 0.09f;
  static constexpr float kLift = 10.0f;
  static constexpr float kZoomFactor = 0.0625f;

  CFallenAngelEffect() : CEffect(kKind) {}
  ~CFallenAngelEffect() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;

  using CEffect::SetPosition;
  // The effect and its animation at the point, lifted by 10 and by the camera's zoom past its
  // nearest distance.
  void SetPosition(float x, float y, float z);

  const CEZ2STRParticle* Animation() const { return m_animation; }
  CEZ2STRParticle* Animation() { return m_animation; }
  const CVec3& Anchor() const { return m_anchor; }

 private:
  CEZ2STRParticle* m_animation = nullptr;
  CVec3 m_anchor{};
};
