// The effect ids whose frame script is the plain animation: it plays the id's .str over the master
// and the effect ends with it.
#include <cstdint>
#include <iterator>

#include "effects/scripted/framescripts.h"
#include "effects/scripted/keseffect.h"

namespace {

constexpr int32_t kPlainStrIds[] = {
    52,  64,  70,  109, 110, 126, 135, 139, 141, 143, 144, 146, 147, 148, 149, 150, 151, 152, 156, 157, 158,
    167, 168, 169, 181, 182, 186, 187, 188, 189, 190, 191, 192, 193, 194, 197, 199, 213, 214, 235, 268,
};
static_assert(std::size(kPlainStrIds) == 41);

[[maybe_unused]] const bool kPlainStrScriptsRegistered = [] {
  bool all = true;
  for (const int32_t id : kPlainStrIds) {
    all = RegisteredFrameScripts().Register(id, &CKesEffect::ScriptPlayStr, __FILE__, __LINE__) && all;
  }
  return all;
}();

}  // namespace
