#pragma once
// Checks and small rewrites of texts the player types or the tables give.
#include <cstdint>
#include <string>

#include "context/chatcommandswitch.h"

struct TextRules {
  // Underscores become blanks: a copy, or in place stepping over double-byte characters.
  static std::string UnderscoreToBlank(const std::string& text);
  static void UnderscoreToBlank(char* text);
  // Texts that need no formatting pass through as they are.
  static void FormatEmptyText(const char*) {}
  static bool IsSpaceOrTab(char c) { return c == ' ' || c == '\t'; }
  // The display code of an id: digits through a fixed substitution, '-' before the last three.
  static std::string& FormatIdCode(std::string& out, uint32_t number);
  // Removes commas in place (the text keeps its length, blanks filling the end) and answers
  // whether only digits and blanks remain.
  static bool IsDigitsOnly(char* text);
  // Upper-cases the ASCII letters in place and writes the line to the standard output.
  static void PrintUpper(char* text);
  // 0 when two character names look alike (I and l swapped, a few characters put in front, one
  // character off), 1 when they do not.
  static int32_t CompareLookAlikeNames(const std::string& a, const std::string& b);
  static bool HasInvalidChar(std::string text);
  static bool HasEdgeBlank(const std::string& text);
  static bool IsAsciiText(const std::string& text);
  static bool IsPlainChar(int32_t character);
};
