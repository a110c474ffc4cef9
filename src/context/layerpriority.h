#pragma once
// The data scripts' say on how a character's worn items stack: the drawing priority of a headgear
// or helm garment for a facing ("GetLayerPriority"), and whether a garment is worn as a headgear
// ("IsHelmRobe"). The character drawings of the map and of the selection and styling windows ask
// here, so that all of them stack a look the same way.
#include <cstdint>
#include <unordered_map>

inline constexpr const char* kLayerPriorityTable = "TB_Layer_Priority";
inline constexpr int32_t kNoLayerPriority = -1;

// The priority of an item worn as the layer (2, 3, 4 headgears, 8 helm garment) facing the
// direction: the table's function, else the global one; kNoLayerPriority (not drawn) without an
// answer.
int32_t QueryLayerPriority(int32_t direction, int32_t layer, int32_t itemId);

// The same answer remembered for the data scripts in use: the map's characters ask it for every
// headgear of every frame, and the scripts do not change while they run. A different script state
// (or Reset, when a test rewrites the tables) forgets every answer.
int32_t QueryLayerPriorityCached(int32_t direction, int32_t layer, int32_t itemId);

struct LayerPriorityCacheData {
  const void* scripts = nullptr;  // the script state the answers came from
  std::unordered_map<uint64_t, int32_t> answers;
  void Reset() {
    scripts = nullptr;
    answers.clear();
  }
};
extern LayerPriorityCacheData LayerPriorityCache;

// Whether the garment is worn as a headgear; false (nothing written) when the scripts cannot say.
bool QueryIsHelmRobe(int32_t garment, bool& helm);
