#pragma once
// The glyphs of the damage numbers and of the other numbers drawn from the effect folder: the
// digits 0 to 9 and the thousands and millions marks, as one sprite and its action file under
// DATA_DIR/sprite/이팩트/숫자.
#include <string>

bool WriteDigitArt(const std::string& data);
