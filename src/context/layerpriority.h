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
  uint32_t generation = 1;  // grows whenever the answers are forgotten
  void Reset() {
    scripts = nullptr;
    answers.clear();
    ++generation;
  }
};
extern LayerPriorityCacheData LayerPriorityCache;

// One drawer's last answer for one worn layer: a character keeps its headgears and facing for many
// frames, so most frames ask again what the last one asked and skip the shared table's search.
struct LayerPriorityMemo {
  uint32_t generation = 0;  // of LayerPriorityCache when remembered; 0: nothing remembered
  int32_t direction = 0;
  int32_t itemId = 0;
  int32_t priority = kNoLayerPriority;
};

// The script state the answers come from now (null without one).
const void* CurrentLayerScripts();

// QueryLayerPriorityCached through the memo of that layer; scripts is CurrentLayerScripts(), asked
// once per drawing.
inline int32_t QueryLayerPriorityMemo(LayerPriorityMemo& memo, const void* scripts, int32_t direction, int32_t layer,
                                      int32_t itemId) {
  const LayerPriorityCacheData& cache = LayerPriorityCache;
  if (memo.generation == cache.generation && cache.scripts == scripts && memo.direction == direction &&
      memo.itemId == itemId) {
    return memo.priority;
  }
  const int32_t priority = QueryLayerPriorityCached(direction, layer, itemId);
  memo = {LayerPriorityCache.generation, direction, itemId, priority};
  return priority;
}

// Whether the garment is worn as a headgear; false (nothing written) when the scripts cannot say.
bool QueryIsHelmRobe(int32_t garment, bool& helm);
