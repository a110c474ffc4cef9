#pragma once
// The kinds of the monsters the standing-figure builder sets round a caster: how long they come,
// where they stand, their scale, look, sprite, animation delay and action. The rows are data
// (figurekinds.tsv, generated into figurekinddata.cpp).
#include <cstdint>
#include <span>

struct FigureKindRow {
  int32_t kind;
  int32_t frames;     // a figure comes on each effect frame below this
  int32_t angleStep;  // degrees a frame round the caster; 0: a random angle
  float radius[3];    // taken in turn by the frame, radiusCount of them
  int32_t radiusCount;
  int32_t radiusRange;  // plus a random whole number below it; 0: none
  float scale[3];       // taken in turn by the frame, scaleCount of them
  int32_t scaleCount;
  float scaleStep;  // times a random whole number below scaleSteps; 0 steps: none
  int32_t scaleSteps;
  uint8_t look;
  uint8_t additive;
  const char* sprite;  // CP949, in the monsters' folder, without extension
  int32_t interval, intervalRange;
  int32_t action, actionRange;
  int32_t actionBands, actionBandStep;  // the action less step times a random band below bands
};

extern const std::span<const FigureKindRow> kFigureKindRows;
// The row of a kind, or null for a kind no row lists.
const FigureKindRow* FindFigureKind(int32_t kind);
