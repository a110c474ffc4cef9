#include "effects/classes/strkinds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string FileOf(int32_t kind) {
  const StrKindRow* row = FindStrKind(kind);
  return row && row->file ? row->file : "";
}

TEST(StrKinds, FilesByKind) {
  EXPECT_EQ(FileOf(1105), "su_bite\\su_bite.str");
  EXPECT_EQ(FileOf(1087), "efst_happiness_star\\moonstar2.str");
  EXPECT_EQ(FileOf(1532), "mineffect\\new_tigercannon\\new_tigercannon.str");
  EXPECT_EQ(FileOf(1300), "new_rollingcutter\\new_rollingcutter_count_01\\new_rollingcutter_count_01.str");
  // Two kinds may share a file.
  EXPECT_EQ(FileOf(1085), FileOf(1362));
  for (int32_t none : {1000, 1002, 1007, 1013, 1033, 1599, 1600, 12, -1}) EXPECT_EQ(FindStrKind(none), nullptr) << none;
  // The kinds whose names are made when they play have a row without a file.
  for (int32_t made : {141, 1163, 1244, 1247, 1253}) {
    const StrKindRow* row = FindStrKind(made);
    ASSERT_NE(row, nullptr) << made;
    EXPECT_EQ(row->file, nullptr);
  }
}

TEST(StrKinds, RowsAscendAndCuesLieInTheirTable) {
  int32_t last = -1;
  for (const StrKindRow& row : kStrKinds) {
    EXPECT_GT(row.first, last);
    EXPECT_LE(row.first, row.last);
    last = row.last;
    EXPECT_LE(size_t{row.firstCue} + row.cueCount, kStrKindCues.size()) << row.first;
    EXPECT_EQ(FindStrKind(row.first), &row);
    EXPECT_EQ(FindStrKind(row.last), &row);
  }
}

TEST(StrKinds, SetsAndCues) {
  EXPECT_EQ(FindStrKind(1314)->traits, kStrKindHead | kStrKindFixedHead);
  EXPECT_EQ(FindStrKind(1314)->headY, -11);
  EXPECT_EQ(FindStrKind(1035)->traits, kStrKindHat);
  EXPECT_EQ(FindStrKind(1362)->traits, kStrKindHead | kStrKindBound | kStrKindLoop | kStrKindSingle);
  EXPECT_EQ(FindStrKind(1255)->traits, kStrKindEarly);
  EXPECT_FLOAT_EQ(FindStrKind(1266)->headX, -0.5f);

  const auto heal = StrKindCuesOf(*FindStrKind(204));
  ASSERT_EQ(heal.size(), 1u);
  EXPECT_EQ(heal[0].kind, kStrCueSound);
  EXPECT_EQ(heal[0].frame, 0);
  EXPECT_STREQ(heal[0].wave, "_heal_effect.wav");

  const StrKindRow& quagmire = *FindStrKind(1161);
  EXPECT_EQ(quagmire.cueChance, 12);
  ASSERT_EQ(StrKindCuesOf(quagmire).size(), 1u);
  EXPECT_EQ(StrKindCuesOf(quagmire)[0].value, -100.0f);

  // The meteor storm's cues, in the order they are added: sounds, then five shakes.
  const auto meteo = StrKindCuesOf(*FindStrKind(1162));
  ASSERT_EQ(meteo.size(), 17u);
  EXPECT_STREQ(meteo[1].wave, "effect\\hunter_blastmine.wav");
  EXPECT_EQ(meteo[3].frame, 10);
  EXPECT_EQ(meteo[11].frame, 200);
  for (size_t i = 12; i < 17; ++i) {
    EXPECT_EQ(meteo[i].kind, kStrCueShake);
    EXPECT_EQ(meteo[i].frame, static_cast<int32_t>(50 * (i - 11)));
  }
}

}  // namespace
