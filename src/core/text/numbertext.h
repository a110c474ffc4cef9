#pragma once
// Numbers typed into texts (chat command arguments), read as the C library's atoi and atof read
// them, but without undefined behaviour: a value beyond the type's range is clamped to its nearest
// end, and a text without a number is 0.
#include <cstdint>
#include <string>

// Leading blanks, a sign and decimal digits; what follows the digits is ignored.
int32_t TextToInt32(const char* text);
inline int32_t TextToInt32(const std::string& text) { return TextToInt32(text.c_str()); }
// A decimal or hexadecimal float; out of range gives the largest finite value of its sign.
float TextToFloat(const char* text);
inline float TextToFloat(const std::string& text) { return TextToFloat(text.c_str()); }
