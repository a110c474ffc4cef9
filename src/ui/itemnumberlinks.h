#pragma once
// Cutting a multibyte text into rows of a width counted in bytes (chat lines, balloons, viewers):
// at spaces, at newlines and at the width, never inside a character. ParseItemLinks also treats
// caret colour codes as taking no width, keeps bracketed names on one row, can split at carriage
// returns, and turns each item-number link ("^nItemID^" and up to nine hexadecimal digits) into a
// row of its own holding the item's name.
#include <cstdint>
#include <string>
#include <vector>

// The opening of an item-number link.
inline constexpr const char* kItemIdLinkTag = "^nItemID^";
inline constexpr int kItemIdLinkTagLength = 9;
// An item-number link's digits: a longer run is plain text.
inline constexpr int kMaxItemIdLinkDigits = 9;

// Appends the rows of the text to pieces; the first row may have a width of its own (when not
// negative; at least one character goes on it).
void SplitTextLines(const char* text, std::vector<std::string>& pieces, int width, int firstWidth = -1);
// The same with colour codes, bracketed names, carriage returns (returnSplits) and item links.
void ParseItemLinks(const char* text, std::vector<std::string>& pieces, int width, int returnSplits);
// 1 when an item-number link starts at position (before end): its length (9 + its digits) and its
// item number (the decimal value of its leading decimal digits); else 0, the outputs untouched.
int ParseItemIdLink(const char* position, const char* end, int& length, int& number);
// 1 when position holds '^' and six hexadecimal digits, all before end.
int IsCaretColourCode(const char* position, const char* end);
