// The effect ids whose frame script is the plain animation: it plays the id's .str over the master
// and the effect ends with it. Most rows name the builder; these four rows are inline in the table.
#include <cstdint>
#include <iterator>

#include "effects/scripted/framescripts.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"

namespace {

constexpr int32_t kInlinePlainStrIds[] = {23, 25, 29, 195};

REGISTER_SCRIPT_BUILDER(ScriptPlayStr,
                        [](CKesEffect& effect, const BuilderArgs&) { return CKesEffect::ScriptPlayStr(effect); });

[[maybe_unused]] const bool kPlainStrScriptsRegistered = [] {
  bool all = true;
  for (const int32_t id : kInlinePlainStrIds) {
    all = RegisteredFrameScripts().Register(id, &CKesEffect::ScriptPlayStr, __FILE__, __LINE__) && all;
  }
  return all;
}();

}  // namespace
