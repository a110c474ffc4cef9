#pragma once
// The primitive families' fixed tables (colour presets, ring settings by kind): rows of
// primtables.tsv, which scripts/gen-prim-tables.py writes into primtabledata.cpp, kept sorted by
// table and key.
#include <cstdint>
#include <span>

// The tables, as primtables.tsv names them (kebab case of the name without k).
enum class PrimTable : uint8_t {
  kCyclePreset,  // type 139: the counter's remainder of 100 -> the palette of m_scale
  kBurstTint,    // the ring burst: kind -> palette (kinds not listed take the default row -1)
  kBurstWalls,   // the ring burst: kind -> wall heights of layers 0 to 3 (default row -1)
  kCircleRing,   // the casting circle: layer -> span, alpha, wall height, start angle, radius, tilt
  kBoxStyle,     // type 64: style -> red, green, blue, mode (default row -1)
  kPrismColour,  // type 66: colour code -> red, green, blue (default row -1)
  kWallColour,   // type 48: colour code -> red, green, blue, mode (default row -1)
  kSweepColour,  // type 56: colour code -> red, green, blue, mode, depth kind (others are not drawn)
  // The facing quads: colour code -> red, green, blue, mode, corner order (1: P1 P2 P3 P4, 0: the
  // mirrored P2 P1 P4 P3), lift; codes not listed draw nothing.
  kFacingColour,
  kFacingSubColour,  // colour code 9 by its sub-code -> red, green, blue, mode (others draw nothing)
  kFlatPreset,       // the flat squares: m_scale -> quads, red, green, blue, mode, depth kind (default -1)
  kDropColour,       // the drops: kind -> red, green, blue, quads (default row -1)
  kRippleColour,     // the ripple drops (kind 15): sub-code -> red, green, blue (default row -1)
  // The shield dome: shell 0..2 -> radius beyond the sphere's, lift of the sphere's centre, texture
  // index, blend mode.
  kShieldShell,
  kShieldShellColour,  // the shield dome's own colours: shell 0..2 -> red, green, blue
  kShieldTint,         // the shield dome: colour code -> red, green, blue of all shells (others: own)
  // The target beam (38): style -> inner tube's red, green, blue, mode, alpha factor (default -1).
  kBeamInner,
  kBeamOuter,  // the target beam: style -> outer tube's red, green, blue, mode, alpha factor (default -1)
  kBarColour,  // the bars (69): style -> inner tube's red, green, blue, outer's red, green, blue (default -1)
  kBarDepth,   // the bars: style -> depth kind (default -1)
  // The flying squares (43): colour code -> red, green, blue, depth kind; codes not listed draw nothing.
  kRaySquareColour,
  kStreakColour,  // the streaks (44): colour code -> red, green, blue, mode, depth kind (default -1)
  // The spokes (54): wedge 0 (core) and 1 (halo) -> half angle, red, green, blue, alpha divisor.
  kSpokeWedge,
  kOrbHalo,       // the orb (32): code -> pairs of square size factor, alpha divisor of its blue halos
  kOrbCore,       // the orb: code -> red, green, blue, mode (-1: by the launch parameter) (default -1)
  kOrbHeart,      // the orb: code -> red, green, blue of its small inner square (default -1)
  kSparkColour,   // the sparks (35): 0 the start colour, 1 the red one -> red, green, blue
  kBubbleColour,  // the bubbles (52): colour code -> red, green, blue (default -1)
  // The facing sprite: colour variant -> the rows of kSpriteRow it lays over one another, in order
  // (variants not listed draw nothing).
  kSpriteChain,
  // The facing sprite: row -> red, green, blue, mode, corner order (1: P0 P1 P2 P3, 0: the mirrored
  // P1 P0 P3 P2), depth kind.
  kSpriteRow,
  kSpriteShape,    // the facing sprite: shape -> how far corners 1 to 3 turn back from the spin (default -1)
  kVeilColour,     // the veil (72): colour code -> red, green, blue (default -1)
  kSpinnerColour,  // the flat spinner (119, 122, 125): colour code -> red, green, blue, mode (others: none)
  kRingAtColour,   // the band rising at a point (121): layer angle -> red, green, blue, mode (default -1)
  // The wing fans (76): flap number mod 5 -> red, green, blue, mode, depth kind, how often the
  // layer's alpha is taken by 0.7 (truncated each time).
  kWingFlap,
  kWaterfallColour,  // the waterfall (79): its bytes[1] -> red, green, blue, mode (default -1)
  kDartColour,       // the darts (86, 92): look -> red, green, blue, mode (default -1)
  kTrioColour,       // the spark trios (111, 115): 10 kind + spark -> red, green, blue (others draw nothing)
  kGlowTint,         // the rising glow (96): tint -> red, green, blue, mode (default -1)
  // The light wedges (89): kind -> alpha rise until tick 10, tick the fall starts, fall, growth
  // added and growth factor of the length a tick (default -1).
  kWedgeGrowth,
  kWedgeWidth,   // the light wedges: kind -> half angles of the inner and outer wedge (default -1)
  kWedgeInner,   // the light wedges: kind -> inner wedge's red, green, blue, mode, depth kind (default -1)
  kWedgeOuter,   // the light wedges: kind -> outer wedge's red, green, blue, mode, depth kind (default -1)
  kRainbowBand,  // the rainbow (93): band 0 (outermost) to 6 -> red, green, blue, mode
  // The tornado (103): kind -> red, green, blue, mode, alpha divisor of each level's square (others
  // draw nothing); kTowerSecondColour the same of a second square over it.
  kTowerColour,
  kTowerSecondColour,
  kFlashShade,  // the flashing squares (132): shade -> shade value, 1 for the last shade (others draw nothing)
  // The flashing squares: kind -> red, green, blue (-1: the shade value), depth kind, 1 when the last
  // shade turns it white (default -1).
  kFlashColour,
  // The lobbed arc (100): kind 0..3 (3 for all above) -> red, green, blue at sample 0 and their steps
  // a sample.
  kLobColour,
  kFireflyColour,  // the fireflies (130): colour kind -> red, green, blue (default -1)
  kMoteColour,     // the flickering motes (99): 10 scheme (2 for all above) + pass -> red, green, blue
  // The light box (90): kind row (0; 1 the rest below 10; 10 for 10..19; 20 from 20) -> 1 when the
  // end tick is the base (else the constant after it), that constant, an offset, a factor: the sink
  // angle is factor * (base - tick + offset), held to 0..90.
  kBoxSink,
  kBoxWallColour,  // the light box: 0 below kind 10, 10 from it -> the walls' red, green, blue
  kBoxBandColour,  // the light box: 0 below kind 10, 10 from it -> the bands' red, green, blue
  // The styled bands (149): style -> the strip preset of the second pass, its alpha factor, 1 when
  // it is the only pass; styles not listed draw the plain pass only.
  kRingStyle,
  // The spoke stars (162 to 166): type times ten plus the variant (165: stream 0 or 1, 166: 0 light, 1
  // dark) -> red, green, blue, mode, depth kind.
  kStarColour,
  // The spoke stars' chevrons: 1640 (164) and 1650, 1651 (165's two streams) -> the turns of the
  // corners A to D about the chevron's heading.
  kStarChevron,
  // The target wedges (154): colour kind -> the glow's red, green, blue, the core's (default -1).
  kTargetWedge,
  kFlakeColour,  // the snow flakes (134): colour variant -> red, green, blue, mode (others draw nothing)
  // The tree glow (160): colour mode times 100 plus pass times 10 plus the quad -> red, green, blue,
  // mode, corner order (1: P1 P2 P3 P4, 0: P2 P1 P4 P3); modes without rows draw nothing.
  kTreeGlow,
  kBeadFirst,   // the orbiting beads (138): style -> red, green, blue, mode, texture of the bead (default -1)
  kBeadSecond,  // the orbiting beads: style -> red, green, blue, mode, texture of the halo (default -1)
  // The steered notes (155, 170): style (1, 2, or 0 for the others) times 10 plus the quad -> red,
  // green, blue, mode, divisor of the note's alpha.
  kNoteQuad,
  kShardColour,  // the falling shards (157): colour variant -> red, green, blue, mode, depth kind (others: none)
  // The homing streaks (159): colour kind -> the narrow quad's red, green, blue, the wide one's
  // (kinds not listed draw nothing).
  kHomingStreak,
};

inline constexpr int32_t kPrimTableMostValues = 6;

struct PrimTableRow {
  PrimTable table;
  int32_t key;
  int32_t count;
  float values[kPrimTableMostValues];
};

extern const std::span<const PrimTableRow> kPrimTableRows;

// The row of the key in the table, or null.
const PrimTableRow* FindPrimTableRow(PrimTable table, int32_t key);
// The row of the key, or the table's default row (key -1), or null.
const PrimTableRow* FindPrimTableRowOrDefault(PrimTable table, int32_t key);
// Value i of the key's row, or `fallback` without one.
float PrimTableValue(PrimTable table, int32_t key, int32_t index, float fallback);

// A colour row's first three values, and its fourth (the blend mode) and fifth (the depth kind).
struct PrimColour {
  int32_t red = 255, green = 255, blue = 255, mode = 0, kind = 0;
};
// The row of the key (or the default row) as a colour; false without either.
bool FindPrimColour(PrimTable table, int32_t key, PrimColour& out);
