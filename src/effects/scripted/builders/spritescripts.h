#pragma once
// The sprite table of the sprite builder: per sprite index the .spr/.act pair its type-5 primitive
// shows and the launch values it changes (spritescripts.tsv, made into spritescriptdata.cpp by
// scripts/gen-sprite-scripts.py).
#include <cstdint>
#include <span>

// Which launch values a row sets; the others keep the launch's own.
enum SpriteScriptSets : uint32_t {
  kSpriteSetsInterval = 1u << 0,
  kSpriteSetsLoop = 1u << 1,
  kSpriteSetsAnchor = 1u << 2,
  kSpriteSetsRender = 1u << 3,
  kSpriteSetsFlags = 1u << 4,
  kSpriteSetsAlpha = 1u << 5,
  kSpriteSetsSize = 1u << 6,
  kSpriteSetsColour = 1u << 7,
};

enum class SpriteScriptAction : uint8_t {
  kNone,    // no action set
  kFixed,   // action a[0] at the speed
  kCoin,    // a[0] when a draw below 2 is 0, else a[1]
  kRandom,  // a[0] plus a draw below a[1]
  kFacing,  // by the quarter of the camera-relative direction: a[0] 180..269, a[1] 90..179,
            // a[2] 270..359, a[3] 0..89
};

struct SpriteScriptRow {
  int32_t index;
  const char* sprite;  // the base name (CP949); ".spr" and ".act" are added
  uint32_t sets;
  int32_t interval, intervalRange;  // interval plus a draw below the range (0: none)
  uint8_t loop;
  float anchorY;
  int32_t renderFlags;
  uint32_t flags;
  int32_t alpha, alphaRange;
  float size, sizeStep;
  int32_t sizeRange;  // size plus sizeStep times a draw below the range (0: none)
  int32_t red, green, blue;
  SpriteScriptAction action;
  int32_t actions[4];
  int32_t actionSpeed;
  const char* sound;  // null: none
  bool soundAtPlayer;
};

// In ascending index order.
extern const std::span<const SpriteScriptRow> kSpriteScripts;

// The row of the index, or null.
const SpriteScriptRow* FindSpriteScript(int32_t index);
