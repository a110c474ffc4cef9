#pragma once
// The Korean job sprite-name rows: the folder and file words of each job slot's sprites, palettes
// and weapon sprites, and the sprite name of each job id. A slot without a row keeps the table's
// default ("초보자", "초보자\초보자" for the weapon folders). Texts are CP949.
//
// The rows are data: src/context/jobspritenames.tsv (UTF-8), which scripts/gen-job-sprite-names.py
// turns into jobspritenamerows.cpp (committed, never edited by hand).
#include <cstdint>
#include <span>

struct JobNameRow {
  int32_t id;  // job slot, or job id for the sprite names
  const char* text;
};

// Body sprite folders by job slot.
extern const std::span<const JobNameRow> kBodySpriteRows;
// Job folder names by job slot (the other path parts of a job).
extern const std::span<const JobNameRow> kJobTextRows;
// Weapon and shield folders with their file prefix, by job slot.
extern const std::span<const JobNameRow> kWeaponJobFolderRows;
// Body palette names by job slot.
extern const std::span<const JobNameRow> kBodyPaletteRows;
// Sprite names by job id (not the slot), mounted and riding variants included.
extern const std::span<const JobNameRow> kJobSpriteRows;
