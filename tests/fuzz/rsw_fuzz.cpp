// Map descriptions: every field, object and quadtree node must come from inside the input.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_quiet.h"
#include "resources/worldquadtree.h"
#include "resources/worldres.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  C3dWorldRes world;
  if (!world.Parse(data, size)) return 0;
  volatile size_t sum = world.GetGroundFileName().size() + world.GetAttrFileName().size();
  for (const RswModel& m : world.GetModels()) sum = sum + m.modelName.size() + m.nodeName.size();
  for (const RswSound& s : world.GetSounds()) sum = sum + s.waveName.size();
  if (const CWorldQuadTree* tree = world.GetQuadTree()) {
    if (tree->GetNodes().size() != CWorldQuadTree::kNodeCount) __builtin_trap();
  }
  return 0;
}
