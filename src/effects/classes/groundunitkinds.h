#pragma once
// What a ground skill unit does by its kind, as data (groundunits.tsv, generated into
// groundunitdata.cpp): what placing it does, what each of its steps does, and its trap model.
// Rows are sorted by kind, one kind a row.
#include <cstdint>
#include <span>

enum class GroundUnitPlaceExtra : uint8_t {
  kNone,
  kParam,              // the class effect takes the record's parameter
  kLaunch145,          // effect 145 when none is attached
  kLaunch145Revealed,  // the same, only when the unit is revealed
  kOwnerImage,         // a copy of the owner at the unit
  kByParameter,        // the class effect chosen by the record's parameter
  kRareSound,          // the sound one time in eight
};

enum class GroundUnitPattern : uint8_t {
  kHeld,    // the effect launched once and kept alive
  kRenew,   // the effect launched again a few frames before the last one ends
  kSpread,  // the ground spread of launchers over the unit's range
  kOnce,    // one class effect
};

enum class GroundUnitUpdateExtra : uint8_t {
  kNone,
  kMinEffect,   // the class effect in place of the effect while the minimal effects are on
  kShake,       // the camera shakes on every step
  kOwnMaster,   // the class effect follows the unit's server id
  kRangeParam,  // the class effect takes the range x 2
  kKeepsKind,   // the class effect's kind becomes the unit's effect id
};

inline constexpr int32_t kGroundUnitNone = -1;  // no effect, duration, lead or class effect

struct GroundUnitPlacement {
  int32_t kind;
  int8_t pickable;  // -1 kept
  int32_t effectId;
  bool model;
  const char* sound;  // CP949, null for none
  int32_t classKind;
  GroundUnitPlaceExtra extra;
};

struct GroundUnitStep {
  int32_t kind;
  GroundUnitPattern pattern;
  int32_t effectId;
  int32_t durationId;
  int32_t lead;
  const char* sound;  // at the listener, CP949, null for none
  int32_t classKind;
  GroundUnitUpdateExtra extra;
};

struct GroundUnitModel {
  int32_t kind;
  const char* name;  // CP949
};

extern const std::span<const GroundUnitPlacement> kGroundUnitPlacements;
extern const std::span<const GroundUnitStep> kGroundUnitSteps;
extern const std::span<const GroundUnitModel> kGroundUnitModels;

// The row of a kind, or null.
const GroundUnitPlacement* FindGroundUnitPlacement(int32_t kind);
const GroundUnitStep* FindGroundUnitStep(int32_t kind);
const char* FindGroundUnitModel(int32_t kind);
