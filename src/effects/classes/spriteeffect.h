#pragma once
// One animated sprite on an effect's master, chosen by the effect kind: over an actor's head, on a
// dropped item, or at the effect position. The kinds' files, timings, placements and ends are rows
// of spriteeffects.tsv (scripts/gen-sprite-effects.py turns them into spriteeffectdata.cpp).
#include <cstdint>
#include <span>
#include <vector>

#include "effects/classes/effect.h"

class CSpriteParticle;

// Where the sprite stands each update, from the effect position.
enum class SpritePlacement : int32_t {
  kAtEffect,     // the effect position
  kLifted,       // lifted by the row's height
  kOverShadow,   // lifted by the master's shadow scale and the height (the height alone without a master)
  kMasterShadow  // as kOverShadow, but without a master the sprite stays where it was
};

// What ends the effect.
enum class SpriteEnd : int32_t {
  kExpiry,    // its duration
  kItemGone,  // the dropped item its master id names is gone
  kMaster,    // its master is gone
  kOnePlay    // the animation has played once (never, for a kind without a sprite)
};

struct SpriteEffectRow {
  int32_t kind;
  const char* baseName;  // ".spr" and ".act" are appended; null: no sprite
  float frameDelay;
  int32_t playMode;
  float depthBias;
  int32_t renderFlags;
  int32_t actionIndex;
  float scale;
  SpritePlacement placement;
  float lift;
  SpriteEnd end;
};

extern const std::span<const SpriteEffectRow> kSpriteEffectRows;
// The row of the kind, null for a kind without one.
const SpriteEffectRow* FindSpriteEffectRow(int32_t kind);

class CSpriteEffect : public CEffect {
 public:
  static constexpr int32_t kDuration = 100;
  static constexpr int32_t kRenderFlags = 512;

  CSpriteEffect() : CEffect(0) {}
  ~CSpriteEffect() override;

  void OnCreate() override;
  void Update() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override;

  const std::vector<CSpriteParticle*>& Particles() const { return m_particles; }

 private:
  void Place(CSpriteParticle& particle, const SpriteEffectRow& row) const;

  std::vector<CSpriteParticle*> m_particles;
};
