#pragma once
// Where the pieces of the tiled login background stand: the grade mark, the second mark, the image
// block and the tape row, each movable with the mouse on the login screen (offsets from their
// places), and which one the mouse holds.
#include <cstdint>

struct LoginBackgroundLayout {
  // Elements the mouse can take.
  static constexpr int kNone = 0;
  static constexpr int kImageBlock = 1;
  static constexpr int kSecondMark = 2;
  static constexpr int kGrade = 3;
  static constexpr int kTape = 4;

  int32_t gradeX = 0;
  int32_t gradeY = 0;
  int32_t gradeWidth = 0;
  int32_t gradeHeight = 0;
  int32_t secondMarkX = 0;
  int32_t secondMarkY = 0;
  int32_t imageBlockX = 0;
  int32_t imageBlockY = 0;
  int32_t tapeOffset = 0;
  int32_t tapeTop = 0;  // the tape row's top as last drawn
  int32_t selected = kNone;
};
