#include "effects/classes/effectkinds.h"

#include <algorithm>
#include <map>

namespace {

// Built on first use: the classes register from their own files before main, in no fixed order. It
// holds makers only, no state, so it stays outside the singleton table.
std::map<std::string, AllocatorMaker>& Classes() {
  static std::map<std::string, AllocatorMaker> classes;
  return classes;
}

}  // namespace

bool RegisterEffectClass(const char* className, AllocatorMaker maker) {
  return className && maker && Classes().emplace(className, maker).second;
}

bool UnregisterEffectClass(const std::string& className) { return Classes().erase(className) != 0; }

AllocatorMaker FindEffectClass(const std::string& className) {
  auto it = Classes().find(className);
  return it == Classes().end() ? nullptr : it->second;
}

std::vector<std::string> EffectKindFaults(std::span<const EffectKindRow> rows) {
  std::vector<std::string> faults;
  std::map<int32_t, const char*> owners;
  // A class built but given no row would never be made: its kinds fell out of the table.
  for (const auto& entry : Classes()) {
    const bool listed =
        std::any_of(rows.begin(), rows.end(), [&](const EffectKindRow& row) { return entry.first == row.className; });
    if (!listed) faults.push_back("effect class " + entry.first + " is registered but has no kinds");
  }
  for (const EffectKindRow& row : rows) {
    if (!FindEffectClass(row.className)) {
      faults.push_back(std::string("effect class ") + row.className + " has kinds but is not registered");
    }
    for (int32_t kind = row.first; kind <= row.last; ++kind) {
      auto [it, fresh] = owners.emplace(kind, row.className);
      if (!fresh) {
        faults.push_back("effect kind " + std::to_string(kind) + " is registered twice: " + it->second + " and " +
                         row.className);
      }
    }
  }
  return faults;
}
