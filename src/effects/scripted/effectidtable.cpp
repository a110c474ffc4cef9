#include "effects/scripted/effectidtable.h"

#include <cstring>
#include <vector>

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

namespace {

// The builder names, open-addressed by a hash of their length and last eight bytes: the names
// differ in their tails ("ScriptForId411B"), and a look-up reads its name only to measure and
// compare it.
class BuilderNameTable {
 public:
  BuilderNameTable() {
    int bits = 1;
    while ((size_t{1} << bits) < 2 * static_cast<size_t>(kScriptBuilderCount)) ++bits;
    m_slots.resize(size_t{1} << bits);
    m_shift = 64 - bits;
    for (int32_t i = 0; i < kScriptBuilderCount; ++i) {
      const char* name = kScriptBuilderNames[i];
      const size_t length = std::strlen(name);
      Slot& slot = m_slots[SlotOf(name, length)];
      if (slot.index < 0) slot = Slot{name, length, i};  // a name given twice keeps its first index
    }
  }
  int32_t Find(const char* name) const { return m_slots[SlotOf(name, std::strlen(name))].index; }

 private:
  struct Slot {
    const char* name = nullptr;
    size_t length = 0;
    int32_t index = -1;  // -1 for an empty slot
  };
  static uint64_t Hash(const char* name, size_t length) {
    uint64_t tail = 0;
    if (length >= sizeof tail) {
      std::memcpy(&tail, name + length - sizeof tail, sizeof tail);  // one load
    } else {
      for (size_t i = 0; i < length; ++i) tail = (tail << 8) | static_cast<uint8_t>(name[i]);
    }
    return (tail ^ length) * 0x9E3779B97F4A7C15ull;
  }
  // The slot holding the name, or the empty one ending its run.
  size_t SlotOf(const char* name, size_t length) const {
    const size_t mask = m_slots.size() - 1;
    // The product's top bits hang on every byte of the tail.
    for (size_t at = Hash(name, length) >> m_shift;; at = (at + 1) & mask) {
      const Slot& slot = m_slots[at];
      // A caller's literal is often the table's own, merged by the linker: then it is not read again.
      if (slot.index < 0 ||
          (slot.length == length && (slot.name == name || std::memcmp(slot.name, name, length) == 0))) {
        return at;
      }
    }
  }
  std::vector<Slot> m_slots;  // a power of two, at least half empty
  int m_shift = 63;           // 64 less the bits of a slot's place
};

}  // namespace

int32_t FindScriptBuilderIndex(const char* name) {
  // The cue rows call their builders by name many times an update.
  static const BuilderNameTable kByName;
  return name ? kByName.Find(name) : -1;
}
