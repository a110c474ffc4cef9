#pragma once
// A plasma ball over a ground skill unit that flickers through five pictures, one an update, from
// its tenth update on; it lives while the unit does.
#include <cstdint>
#include <string>
#include <vector>

#include "effects/classes/effect.h"

class CParticle;
class CTexture;

class CJupitelThunderHit : public CEffect {
 public:
  static constexpr int32_t kKind = 1200;
  static constexpr int32_t kRenderFlags = 515;
  static constexpr int kPictureValue = 0;

  CJupitelThunderHit() : CEffect(-1) {}
  ~CJupitelThunderHit() override;

  void OnCreate() override { LoadPictures(); }
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsMasterAlive(); }

  const std::vector<CParticle*>& Plasma() const { return m_plasma; }
  const std::vector<std::string>& Pictures() const { return m_pictures; }

 private:
  void LoadPictures();

  std::vector<CParticle*> m_flashes;
  std::vector<CParticle*> m_plasma;
  std::vector<std::string> m_pictures;
  // The pictures' textures, found in the texture cache once.
  std::vector<CTexture*> m_textures;
};
