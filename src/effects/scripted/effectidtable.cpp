#include "effects/scripted/effectidtable.h"

#include <string_view>
#include <unordered_map>

const EffectIdRow* FindEffectIdRow(int32_t id) { return id >= 0 && id < kEffectIdCount ? &kEffectIdRows[id] : nullptr; }

int32_t GetEffectDuration(int32_t id) {
  const EffectIdRow* row = FindEffectIdRow(id);
  return row ? row->duration : 0;
}

bool HasEffectIdFlag(int32_t id, uint32_t flag) {
  const EffectIdRow* row = FindEffectIdRow(id);
  return row && (row->flags & flag) != 0;
}

std::string EffectStrName(int32_t id, bool minimalEffects, int32_t randomNumber) {
  const EffectIdRow* row = FindEffectIdRow(id);
  if (!row || !row->strName) return {};
  std::string name = minimalEffects && row->strNameMin ? row->strNameMin : row->strName;
  if (const size_t at = name.find("%d"); at != std::string::npos) name.replace(at, 2, std::to_string(randomNumber));
  return name;
}

int32_t FindScriptBuilderIndex(const char* name) {
  // The cue rows call their builders by name many times an update: the names are hashed once.
  static const std::unordered_map<std::string_view, int32_t> kByName = [] {
    std::unordered_map<std::string_view, int32_t> byName;
    for (int32_t i = 0; i < kScriptBuilderCount; ++i) byName.emplace(kScriptBuilderNames[i], i);
    return byName;
  }();
  if (!name) return -1;
  const auto it = kByName.find(name);
  return it == kByName.end() ? -1 : it->second;
}
