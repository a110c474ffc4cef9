// The completeness check of the primitive types: a type missing from a family that registers
// others stops it, naming the type; a family not built at all is named apart; and the program's own
// registrations pass it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "effects/primitives/primtypes.h"
#include "platform/log.h"

namespace {

bool AStep(CEffectPrim&) { return true; }
void ADrawing(CEffectPrim&, const CMatrix&) {}

// Every type with steps, registered with its row's flags, but those left out.
PrimTypeRegistry AllBut(const std::vector<int32_t>& leftOut) {
  PrimTypeRegistry registry;
  for (int32_t type = 0; type < kPrimTypeCount; ++type) {
    if (IsIllegalPrimType(type) || std::find(leftOut.begin(), leftOut.end(), type) != leftOut.end()) continue;
    const uint32_t flags = kPrimTypeInfo[type].flags;
    registry.Register(type, AStep, (flags & kPrimDraws) ? ADrawing : nullptr, flags, "all.cpp", type);
  }
  return registry;
}

bool Names(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

TEST(PrimCompletenessTest, ATypeMissingFromABuiltFamilyIsAFaultNamingIt) {
  const PrimTypeRegistry whole = AllBut({});
  EXPECT_TRUE(whole.Faults().empty());
  EXPECT_TRUE(PrimTypeCompletenessFaults(whole).empty());
  EXPECT_TRUE(PrimFamiliesNotBuiltYet(whole).empty());
  // 164 of the spokes, whose other four stay registered.
  const PrimTypeRegistry gap = AllBut({164});
  const std::vector<std::string> faults = PrimTypeCompletenessFaults(gap);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_TRUE(Names(faults, "primitive type 164 of the family spokes")) << faults[0];
  plat::LogCapture capture;
  EXPECT_FALSE(CheckPrimTypesComplete(gap));
}

TEST(PrimCompletenessTest, AFamilyWithNoRegistrationAtAllIsNamedApartNotFaulted) {
  const PrimTypeRegistry unbuilt = AllBut({162, 163, 164, 165, 166});
  EXPECT_TRUE(PrimTypeCompletenessFaults(unbuilt).empty());
  const std::vector<std::string> waiting = PrimFamiliesNotBuiltYet(unbuilt);
  ASSERT_EQ(waiting.size(), 1u);
  EXPECT_EQ(waiting[0], "spokes: 162 163 164 165 166");
  plat::LogCapture capture;
  EXPECT_TRUE(CheckPrimTypesComplete(unbuilt));
}

TEST(PrimCompletenessTest, TwiceOrUnlikeTheTableStopsTheRegistrationCheck) {
  PrimTypeRegistry registry = AllBut({});
  EXPECT_FALSE(registry.Register(171, AStep, ADrawing, kPrimFollowsMaster | kPrimDraws, "again.cpp", 9));
  PrimTypeRegistry unlike = AllBut({159});
  EXPECT_FALSE(unlike.Register(159, AStep, ADrawing, kPrimFollowsMaster | kPrimDraws, "unlike.cpp", 3));
  plat::LogCapture capture;
  EXPECT_FALSE(CheckPrimTypes(registry));
  EXPECT_TRUE(Names(registry.Faults(), "primitive type 171 is registered twice"));
  EXPECT_FALSE(CheckPrimTypes(unlike));
  EXPECT_TRUE(Names(unlike.Faults(), "primitive type 159 at unlike.cpp:3"));
  EXPECT_FALSE(CheckPrimTypesComplete(unlike)) << "159 stays missing from the streaks";
}

TEST(PrimCompletenessTest, TheProgramsOwnRegistrationsLeaveNoFamilyHalfBuilt) {
  plat::LogCapture capture;
  EXPECT_TRUE(CheckPrimTypesComplete(RegisteredPrimTypes()));
  for (const std::string& family : PrimFamiliesNotBuiltYet(RegisteredPrimTypes())) {
    for (const char* mine : {"spokes:", "tiles:", "spawners:", "pillars:", "figures:", "notes:", "homing:"}) {
      EXPECT_EQ(family.rfind(mine, 0), std::string::npos) << family;
    }
  }
}

}  // namespace
