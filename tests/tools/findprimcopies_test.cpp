// scripts/find-prim-copies.py: the primitive families hold no near-copies, and a planted pair of
// functions that differ only in names and numbers is found.
#include <gtest/gtest.h>

#include <string>

#include "support/generator_run.h"

namespace {

constexpr const char* kCopiesCheck = "find-prim-copies.py";

// A 16-line function of that name whose constants are `step` and `limit`.
std::string Function(const std::string& name, int step, int limit) {
  std::string text = "bool " + name + "(CEffectPrim& prim) {\n";
  text += "  for (PrimLayer& layer : prim.m_layers) {\n";
  text += "    if (layer.active != 1) continue;\n";
  for (int i = 0; i < 10; ++i) {
    text += "    layer.values[" + std::to_string(i) + "] += " + std::to_string(step) + ";  // " +
            std::to_string(limit) + "\n";
  }
  text += "  }\n  return true;\n}\n";
  return text;
}

TEST(FindPrimCopies, ThePrimitiveFamiliesHoldNone) {
  const kestest::GeneratorResult result = kestest::RunGenerator(kCopiesCheck);
  EXPECT_EQ(result.exitCode, 0) << result.out;
}

TEST(FindPrimCopies, APlantedPairIsFoundAndAChangedOneIsNot) {
  const std::string planted = "namespace {\n\n" + Function("StepA", 3, 7) + "\n" + Function("StepB", 5, 9) + "\n}\n";
  const kestest::GeneratorResult found = kestest::RunGeneratorOn(kCopiesCheck, planted);
  EXPECT_EQ(found.exitCode, 1);
  EXPECT_NE(found.out.find("input:3 StepA, input:20 StepB"), std::string::npos) << found.out;
  std::string changed = Function("StepC", 3, 7);
  changed.replace(changed.find("+="), 2, "-=");
  const kestest::GeneratorResult apart = kestest::RunGeneratorOn(kCopiesCheck, Function("StepA", 3, 7) + changed);
  EXPECT_EQ(apart.exitCode, 0) << apart.out;
}

}  // namespace
