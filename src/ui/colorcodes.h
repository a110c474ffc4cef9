#pragma once
// Colour codes inside texts: '^' and six hexadecimal digits RRGGBB set the colour of what follows
// (as the colour reference 0x00BBGGRR). The markup texts of the layout services read the six
// characters more loosely, as one base-16 number.
#include <cstdint>
#include <string>

// At a '^', the colour of the six characters after it (a character that is no hexadecimal digit
// counts as 0; the text's end is never passed) and the position after them; elsewhere the position
// unchanged.
const char* ParseColorCode(const char* position, uint32_t& colour);
// The next '^' followed by six hexadecimal digits, all before end, stepping whole characters; end
// when there is none.
const char* FindColorCode(const char* position, const char* end);
// The text without its colour codes.
std::string StripColorCodes(const std::string& text);
// The same, with the text's first charset escape (when the option is on and it holds one) in front
// of every piece between codes.
std::string StripColorCodesKeepEscape(const std::string& text);

// A markup colour code at position (before end): '^' and six characters that one base-16 number
// takes up completely (blanks, a sign or "0x" among them allowed); its colour reference.
bool ReadMarkupColorCode(const char* position, const char* end, uint32_t& colour);

// The colours of an amount by its magnitude: the text colour and the second colour (-1 for none).
struct NumberColors {
  int32_t text;
  int32_t second;
};
NumberColors GetNumberColors(int64_t amount);
