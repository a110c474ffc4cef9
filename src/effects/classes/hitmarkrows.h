#pragma once
// The digits' glyph layers as the hit mark store files a whole number's quads at once
// (hitmarkrows.cpp). The digits of a number share their place, size, colour, depth bias and list
// flags; only their glyphs and sideways offsets differ. Layers of the glyphs that share their
// scales, their top and bottom, their place among the frame's layers and their colour lie in one
// row: in every digit of a number they come out at the same height, edge rhw, depth and colour,
// worked out once for the number, and only their left and right ends are each digit's own.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "3dlib/spritequad.h"

class CTexture;

// The digits' glyphs (the store's kGlyphCount).
constexpr size_t kHitMarkRowGlyphs = 12;
static_assert(kHitMarkRowGlyphs <= 16, "the glyphs' masks hold a bit of each");

struct HitMarkRowTerms;

// A drawn glyph layer's quad as far as the frame's records fix it: its corners' texture
// coordinates (the colour-keyed edge pulled in), its texture, its row's terms, and its left and
// right ends at unit size as drawn (a mirrored layer's the other way about).
struct alignas(64) HitMarkLayerQuad {
  spritequad::Float4 uvTop;     // the top-left corner's u, v, then the top-right one's
  spritequad::Float4 uvBottom;  // the bottom-left corner's, then the bottom-right one's
  CTexture* texture = nullptr;
  const HitMarkRowTerms* terms = nullptr;
  float drawnLeft = 0, drawnRight = 0;
  bool mirrored = false;
  // Its ends as the record gives them.
  float LeftEnd() const { return mirrored ? drawnRight : drawnLeft; }
  float RightEnd() const { return mirrored ? drawnLeft : drawnRight; }
};

// What makes a row: the layers' scales, top and bottom ends at unit size, place among the frame's
// layers and colour.
struct HitMarkRow {
  float xScale = 0, yScale = 0, top = 0, bottom = 0;
  int32_t index = 0;
  uint32_t argb = 0;
  bool operator==(const HitMarkRow&) const = default;
};

// Four rows side by side in vector lanes (the last four of the rows fill up with the last row).
struct HitMarkRowLanes {
  spritequad::Float4 xScale, yScale, top, bottom;
  int32_t index[4];
};

// A row's terms for the number being filed: its vertices' x, y, z, rhw with x left to each layer
// (lane 0) at the top and bottom edges, the layers' sideways scale, whether the row lies within
// the screen's height, the colour and the list flags.
struct HitMarkRowTerms {
  spritequad::Float4 top, bottom;
  float xScale = 0;
  int32_t shown = 0;
  uint32_t color = 0, flags = 0;
};

struct HitMarkRows {
  // The quads of the glyphs' layers that have a texture (a layer without one files nothing), each
  // glyph's from quadFirst on.
  std::vector<HitMarkLayerQuad> quads;
  uint32_t quadFirst[kHitMarkRowGlyphs] = {}, quadCount[kHitMarkRowGlyphs] = {};
  std::vector<HitMarkRow> rows;
  std::vector<uint32_t> layerRows;               // the row of each of the store's measured glyph layers
  std::vector<HitMarkRowLanes> lanes;            // the rows four at a time
  bool white = true;                             // every row's colour white
  std::vector<HitMarkRowTerms> terms;            // of each row (four at a time)
  std::vector<uint32_t> rowNumber;               // the number each row was last worked out for
  uint32_t glyphNumber[kHitMarkRowGlyphs] = {};  // the number each glyph's rows were last worked out for
  uint32_t number = 0;                           // the numbers filed since the rows were made
  // A glyph's cells are stamped by its first digit filed after the last painter's draw (which may
  // move the frame's time on): the digits after it would stamp the same time.
  uint32_t glyphStamped[kHitMarkRowGlyphs] = {};
  uint32_t stampEpoch = 1;
  // The least bottom and the greatest top of the boxes of the glyphs filed together, at unit size.
  float leastBottom = 0, greatestTop = 0;
  // The glyphs, a bit each, whose boxes are held, and those filed together.
  uint16_t heldGlyphs = 0, togetherGlyphs = 0;
};
