#pragma once
// The effect primitive types. What each type is (whether it follows its effect, whether its step
// may end it early, whether it draws) is one row of primtypes.tsv, which scripts/gen-prim-types.py
// writes into primtypedata.cpp. What each type does is registered by its family, in the family's
// own file, with REGISTER_PRIM_TYPE(type, Step, Draw, flags): the flags repeat the row's, so that
// the registration reads whole, and a registration whose flags differ from the row, a second one
// of a type, or one of a type without a row is a fault that the start-up check names with the file
// and line (CheckPrimTypes). A type no family registered has no step and draws nothing.
#include <cstdint>
#include <string>
#include <vector>

class CEffectPrim;
class CMatrix;

inline constexpr int32_t kPrimTypeCount = 174;

enum PrimTypeFlag : uint32_t {
  kPrimFollowsMaster = 1u << 0,  // the update copies the master effect's position before the tick gate
  kPrimMayEndEarly = 1u << 1,    // a false result of the step ends the primitive before its duration
  kPrimDraws = 1u << 2,          // the type has a drawing step
  kPrimIllegal = 1u << 3,        // no step: the primitive reports its type and draws nothing
};

struct PrimTypeInfo {
  uint32_t flags;      // PrimTypeFlag bits
  const char* family;  // the family that registers the type, null for none
};
extern const PrimTypeInfo kPrimTypeInfo[kPrimTypeCount];

// A type's row, or null outside 0 to 173.
const PrimTypeInfo* FindPrimTypeInfo(int32_t type);
// A type that has no step: outside 0 to 173 or marked illegal.
bool IsIllegalPrimType(int32_t type);

// One tick of a primitive of the type: false ends it at once when the type may end early (the
// result of the other types is not used).
using PrimStep = bool (*)(CEffectPrim& prim);
// One frame's drawing: the type fills the primitive's triangle records and hands them over.
using PrimDraw = void (*)(CEffectPrim& prim, const CMatrix& view);

struct PrimTypeEntry {
  PrimStep step = nullptr;
  PrimDraw draw = nullptr;
  uint32_t flags = 0;
  const char* file = nullptr;
  int line = 0;
};

class PrimTypeRegistry {
 public:
  // Registers the type's step and drawing from file:line (either may be null: a type that only
  // steps, or only draws). A second registration of a type keeps the first; it, a type without a
  // row (or an illegal one), flags other than the row's, and a drawing that the flags deny or a
  // draws flag without one, are faults (false).
  bool Register(int32_t type, PrimStep step, PrimDraw draw, uint32_t flags, const char* file, int line);
  // The registered entry of the type, or null.
  const PrimTypeEntry* Find(int32_t type) const {
    return type >= 0 && type < kPrimTypeCount && m_entries[type].file ? &m_entries[type] : nullptr;
  }
  size_t Count() const;
  const std::vector<std::string>& Faults() const { return m_faults; }

 private:
  PrimTypeEntry m_entries[kPrimTypeCount];
  std::vector<std::string> m_faults;
};

// The registry REGISTER_PRIM_TYPE fills before main, built on first use.
PrimTypeRegistry& RegisteredPrimTypes();
// The registry the primitives step and draw by: the registered one, unless a test put its own in
// place for the life of a ScopedPrimTypes.
const PrimTypeRegistry& ActivePrimTypes();
class ScopedPrimTypes {
 public:
  explicit ScopedPrimTypes(const PrimTypeRegistry& registry);
  ~ScopedPrimTypes();
  ScopedPrimTypes(const ScopedPrimTypes&) = delete;
  ScopedPrimTypes& operator=(const ScopedPrimTypes&) = delete;

 private:
  const PrimTypeRegistry* m_previous;
};
// The start-up check: logs every fault and answers false when there is one.
bool CheckPrimTypes(const PrimTypeRegistry& registry);
bool CheckPrimTypes();

// Completeness: every type with steps in the table has a registration. A family that registered
// none of its types is one not built yet, and its types are named apart (not a fault); a type
// missing from a family that registered others is a fault, naming the type and its family.
std::vector<std::string> PrimTypeCompletenessFaults(const PrimTypeRegistry& registry);
// The families no file registers a type of yet, with their types ("wings: 76 78 79").
std::vector<std::string> PrimFamiliesNotBuiltYet(const PrimTypeRegistry& registry);
// The start-up form: logs the faults and, once, the families not built yet; false on a fault.
bool CheckPrimTypesComplete(const PrimTypeRegistry& registry);
bool CheckPrimTypesComplete();

#define KES_PRIM_TYPE_JOIN2(a, b) a##b
#define KES_PRIM_TYPE_JOIN(a, b) KES_PRIM_TYPE_JOIN2(a, b)
// In the family's .cpp file at namespace scope: Step and Draw are functions (or lambdas without
// captures, or nullptr). The registry form serves tests that keep their types apart.
#define REGISTER_PRIM_TYPE_IN(registry, type, Step, Draw, flags)                             \
  [[maybe_unused]] static const bool KES_PRIM_TYPE_JOIN(kPrimTypeRegistered_, __COUNTER__) = \
      (registry).Register((type), (Step), (Draw), (flags), __FILE__, __LINE__)
#define REGISTER_PRIM_TYPE(type, Step, Draw, flags) \
  REGISTER_PRIM_TYPE_IN(RegisteredPrimTypes(), type, Step, Draw, flags)
