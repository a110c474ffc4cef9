#pragma once
// The fixed arguments a row of the effect-id table gives its frame-script builder (effectids.tsv):
// texture names, integers and floats, in the order the builder takes them.
#include <cstdint>

enum class BuilderArgKind : uint8_t { kNone, kTexture, kInt, kFloat };

struct BuilderArg {
  BuilderArgKind kind;
  int32_t number;    // an integer argument
  float real;        // a float argument; an integer one as a float too
  const char* text;  // a texture name (CP949), null for other kinds
};

inline constexpr int32_t kMostBuilderArgs = 5;

struct BuilderArgs {
  int32_t count = 0;
  BuilderArg arg[kMostBuilderArgs] = {};

  // The argument at the index; one the row does not give reads as 0, 0.0 or "".
  int32_t Int(int32_t index) const { return Has(index) ? arg[index].number : 0; }
  float Float(int32_t index) const { return Has(index) ? arg[index].real : 0.0f; }
  const char* Texture(int32_t index) const { return Has(index) && arg[index].text ? arg[index].text : ""; }
  bool Has(int32_t index) const { return index >= 0 && index < count && index < kMostBuilderArgs; }
};
