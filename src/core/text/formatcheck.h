#pragma once
// Formatting integers with a printf format that comes from an editable file (the message table):
// the format is checked against the arguments before it is used.
#include <initializer_list>
#include <string>

// True when every conversion of the format is an integer one (d i u o x X c, with flags, width and
// precision written as digits, and no length but h or hh) and there are at most valueCount of them.
bool IsIntegerFormat(const char* format, int valueCount);

// The format filled with the values (at most six); a format that does not pass IsIntegerFormat is
// given back as it stands, never used as a format.
std::string FormatIntegers(const char* format, std::initializer_list<int> values);
