#include "effects/primitives/primtypes.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "platform/log.h"

namespace {

std::string PrimPlace(const char* file, int line) {
  return std::string(file ? file : "?") + ":" + std::to_string(line);
}

}  // namespace

const PrimTypeInfo* FindPrimTypeInfo(int32_t type) {
  return type >= 0 && type < kPrimTypeCount ? &kPrimTypeInfo[type] : nullptr;
}

bool IsIllegalPrimType(int32_t type) {
  const PrimTypeInfo* info = FindPrimTypeInfo(type);
  return !info || (info->flags & kPrimIllegal) != 0;
}

bool PrimTypeRegistry::Register(int32_t type, PrimStep step, PrimDraw draw, uint32_t flags, const char* file,
                                int line) {
  const std::string where = "primitive type " + std::to_string(type) + " at " + PrimPlace(file, line);
  if (IsIllegalPrimType(type)) {
    m_faults.push_back(where + ": the type table has no steps for it");
    return false;
  }
  PrimTypeEntry& entry = m_entries[type];
  if (entry.file) {
    m_faults.push_back("primitive type " + std::to_string(type) +
                       " is registered twice: " + PrimPlace(entry.file, entry.line) + " and " + PrimPlace(file, line));
    return false;
  }
  const uint32_t rowFlags = kPrimTypeInfo[type].flags;
  if (flags != rowFlags) {
    m_faults.push_back(where + ": flags " + std::to_string(flags) + " differ from the table's " +
                       std::to_string(rowFlags));
    return false;
  }
  if (((flags & kPrimDraws) != 0) != (draw != nullptr)) {
    m_faults.push_back(where +
                       (draw ? ": a drawing for a type that draws nothing" : ": no drawing for a type that draws"));
    return false;
  }
  entry = {step, draw, flags, file, line};
  return true;
}

size_t PrimTypeRegistry::Count() const {
  return static_cast<size_t>(
      std::count_if(std::begin(m_entries), std::end(m_entries), [](const PrimTypeEntry& e) { return e.file; }));
}

PrimTypeRegistry& RegisteredPrimTypes() {
  static PrimTypeRegistry registry;
  return registry;
}

namespace {
const PrimTypeRegistry* g_activePrimTypes = nullptr;
}  // namespace

const PrimTypeRegistry& ActivePrimTypes() { return g_activePrimTypes ? *g_activePrimTypes : RegisteredPrimTypes(); }

ScopedPrimTypes::ScopedPrimTypes(const PrimTypeRegistry& registry) : m_previous(g_activePrimTypes) {
  g_activePrimTypes = &registry;
}

ScopedPrimTypes::~ScopedPrimTypes() { g_activePrimTypes = m_previous; }

bool CheckPrimTypes(const PrimTypeRegistry& registry) {
  for (const std::string& fault : registry.Faults()) plat::LogError("%s", fault.c_str());
  return registry.Faults().empty();
}

bool CheckPrimTypes() { return CheckPrimTypes(RegisteredPrimTypes()); }

namespace {

// The families that registered at least one type.
std::set<std::string> BuiltPrimFamilies(const PrimTypeRegistry& registry) {
  std::set<std::string> built;
  for (int32_t type = 0; type < kPrimTypeCount; ++type) {
    if (registry.Find(type) && kPrimTypeInfo[type].family) built.insert(kPrimTypeInfo[type].family);
  }
  return built;
}

bool AwaitsRegistration(const PrimTypeRegistry& registry, int32_t type) {
  return !IsIllegalPrimType(type) && !registry.Find(type);
}

}  // namespace

std::vector<std::string> PrimTypeCompletenessFaults(const PrimTypeRegistry& registry) {
  const std::set<std::string> built = BuiltPrimFamilies(registry);
  std::vector<std::string> faults;
  for (int32_t type = 0; type < kPrimTypeCount; ++type) {
    if (!AwaitsRegistration(registry, type)) continue;
    const char* family = kPrimTypeInfo[type].family;
    if (!family) {
      faults.push_back("primitive type " + std::to_string(type) + " has steps in the table but no family");
    } else if (built.count(family) != 0) {
      faults.push_back("primitive type " + std::to_string(type) + " of the family " + family +
                       " is not registered, though the family registers others");
    }
  }
  return faults;
}

std::vector<std::string> PrimFamiliesNotBuiltYet(const PrimTypeRegistry& registry) {
  const std::set<std::string> built = BuiltPrimFamilies(registry);
  std::map<std::string, std::string> waiting;
  for (int32_t type = 0; type < kPrimTypeCount; ++type) {
    const char* family = kPrimTypeInfo[type].family;
    if (!AwaitsRegistration(registry, type) || !family || built.count(family) != 0) continue;
    std::string& types = waiting[family];
    types += (types.empty() ? "" : " ") + std::to_string(type);
  }
  std::vector<std::string> out;
  for (const auto& [family, types] : waiting) out.push_back(family + ": " + types);
  return out;
}

bool CheckPrimTypesComplete(const PrimTypeRegistry& registry) {
  const std::vector<std::string> faults = PrimTypeCompletenessFaults(registry);
  for (const std::string& fault : faults) plat::LogError("%s", fault.c_str());
  for (const std::string& family : PrimFamiliesNotBuiltYet(registry)) {
    plat::LogTrace("primitive family not built yet: %s", family.c_str());
  }
  return faults.empty();
}

bool CheckPrimTypesComplete() { return CheckPrimTypesComplete(RegisteredPrimTypes()); }
