#pragma once
// The sparkle burst the ring, heal and spark builders share: one primitive of type 59 at the
// effect, four records each a sparkle scattered round the effect.
#include <cstdint>
#include <functional>
#include <initializer_list>

class CEffectPrim;
class CKesEffect;

namespace kesbuild {

// The per-record values a burst draws, in this order.
struct SparkleRecord {
  int32_t counter = 0;
  float radius = 0;
  float heights1 = 0, heights2 = 0;
};

struct SparkleBurst {
  int32_t spread = 0;  // vec[0] x and z each a draw of -spread .. spread about the effect
  float lift = 0;      // vec[0] y above the effect (negative is up)
  uint8_t flag1 = 0, flag2 = 0;
};

// The burst's primitive, or null when none could be made.
CEffectPrim* LaunchSparkleBurst(CKesEffect& effect, std::initializer_list<const char*> textures,
                                const SparkleBurst& burst, const std::function<SparkleRecord()>& record);

// The sparkle shower: on every fourth frame a burst of the two pok sparkles round the master, its
// size and colours by the variant. Reached by no id; builders call it.
void SparkleShower(CKesEffect& effect, int32_t variant);

}  // namespace kesbuild
