#include "ui/itemnumberlinks.h"

#include <cstring>

#include "3dlib/charsetescape.h"
#include "core/config/clientinfo.h"
#include "core/text/textutil.h"
#include "data/itemrecord.h"
#include "platform/codepage.h"
#include "ui/language.h"

namespace {

// Where a row ends: a newline at the cursor, or else the last break.
struct Cutter {
  const char* text;
  const char* end;
  std::vector<std::string>& pieces;
  const char* pieceStart;
  const char* cursor;
  const char* lastBreak;

  void Append(const char* from, const char* to) { pieces.emplace_back(from, static_cast<size_t>(to - from)); }

  // Steps over the spaces at the cursor; the last break follows them.
  void SkipSpaces() {
    if (*cursor != ' ') return;
    while (cursor < end && *cursor == ' ') ++cursor;
    lastBreak = cursor;
  }

  // Ends the row at a newline or the last break (or at the cursor when there was no break since
  // the row began).
  void Break() {
    const char* at = lastBreak;
    if (cursor < end && *cursor == '\n') {
      at = cursor;
      ++cursor;
    }
    lastBreak = at;
    if (at > pieceStart) {
      Append(pieceStart, at);
      pieceStart = at;
    } else {
      Append(pieceStart, cursor);
      pieceStart = cursor;
    }
  }
};

// Continued rows keep the text's colour: its first colour escape goes in front of each row after
// the first (behind a caret colour code that opens the row, when withCaretCodes).
void CarryColour(const char* text, std::vector<std::string>& pieces, size_t first, bool withCaretCodes) {
  if (!ClientInfo.CharsetPrefixOption) return;
  const int length = static_cast<int>(std::strlen(text));
  const int at = FindCharsetEscape(text, length);
  if (at >= length) return;
  const std::string escape(text + at, 3);
  for (size_t i = first + 1; i < pieces.size(); ++i) {
    std::string& piece = pieces[i];
    const bool codeFirst = withCaretCodes && IsCaretColourCode(piece.c_str(), piece.c_str() + piece.size());
    piece.insert(codeFirst ? 7 : 0, escape);
  }
}

}  // namespace

int IsCaretColourCode(const char* position, const char* end) {
  if (!position || end - position < 7 || position[0] != '^') return 0;
  for (int i = 1; i <= 6; ++i) {
    if (!IsHexDigit(position[i])) return 0;
  }
  return 1;
}

int ParseItemIdLink(const char* position, const char* end, int& length, int& number) {
  if (!position || position >= end || end - position < kItemIdLinkTagLength) return 0;
  if (std::memcmp(position, kItemIdLinkTag, kItemIdLinkTagLength) != 0) return 0;
  const char* digits = position + kItemIdLinkTagLength;
  const char* p = digits;
  while (p < end && IsHexDigit(*p)) ++p;
  const int run = static_cast<int>(p - digits);
  if (run == 0 || run > kMaxItemIdLinkDigits) return 0;
  int value = 0;
  for (const char* d = digits; d < p && *d >= '0' && *d <= '9'; ++d) value = value * 10 + (*d - '0');
  length = kItemIdLinkTagLength + run;
  number = value;
  return 1;
}

void SplitTextLines(const char* text, std::vector<std::string>& pieces, int width, int firstWidth) {
  if (!text) return;
  const size_t first = pieces.size();
  Cutter c{text, text + std::strlen(text), pieces, text, text, text};
  while (c.cursor < c.end) {
    c.cursor = CurrentLanguage()->NextChar(c.cursor);
    c.SkipSpaces();
    const int limit = firstWidth >= 0 && pieces.size() == first ? firstWidth : width;
    if (c.cursor - c.pieceStart < limit && *c.cursor != '\n') continue;
    c.Break();
  }
  if (c.cursor > c.pieceStart) c.Append(c.pieceStart, c.cursor);
  CarryColour(text, pieces, first, false);
}

void ParseItemLinks(const char* text, std::vector<std::string>& pieces, int width, int returnSplits) {
  if (!text) return;
  const size_t first = pieces.size();
  Cutter c{text, text + std::strlen(text), pieces, text, text, text};
  // The row ends when the cursor reaches the limit, an offset from the text start.
  ptrdiff_t limit = width;
  auto at = [&](const char* p) { return p - text; };
  while (c.cursor < c.end) {
    int length = 0, number = 0;
    if (returnSplits == 1 && *c.cursor == '\r') {
      c.Append(c.pieceStart, c.cursor);
      ++c.cursor;
      while (c.cursor < c.end && *c.cursor == '\n') ++c.cursor;
      c.pieceStart = c.cursor;
      limit = at(c.cursor) + width;
      continue;
    }
    if (IsCaretColourCode(c.cursor, c.end)) {
      c.cursor += 7;
      limit += 7;
      c.lastBreak = c.cursor;
    } else if (ParseItemIdLink(c.cursor, c.end, length, number)) {
      c.Append(c.pieceStart, c.cursor);
      limit += length;
      c.cursor += length;
      c.pieceStart = c.cursor;
      if (number != 0) {
        CItemRecord item;
        item.SetItemNumber(number);
        std::string name;
        item.GetTableName(name);
        pieces.push_back(name);
      }
    } else {
      c.cursor = CurrentLanguage()->NextChar(c.cursor);
    }
    c.SkipSpaces();
    if (*c.cursor == ']') {
      while (c.cursor < c.end && *c.cursor == ']') ++c.cursor;
      c.lastBreak = c.cursor;
    }
    // A bracketed name that does not fit in the rest of the row, but would in a row of its own,
    // pulls the limit back so that the row breaks before it.
    while (*c.cursor == '[') {
      const char* close = nullptr;
      for (const char* p = c.cursor; p < c.end; p = CurrentLanguage()->NextChar(p)) {
        if (*p == ']') {
          close = p;
          break;
        }
      }
      if (!close) break;
      const ptrdiff_t t = close - c.cursor + 1;
      const char* back = plat::ProcessCodePage().Prev(c.pieceStart, c.cursor);
      if (at(c.cursor) + t < limit) {
        ++c.cursor;
      } else if (t >= width || back <= c.pieceStart) {
        // Too wide for any row, or the row would be left empty: read on.
        break;
      } else {
        // Back over the character in front (whole, so that no row ends inside one).
        limit -= t;
        c.cursor = back;
      }
    }
    // A row holds at least one byte, so that every break moves on.
    if ((at(c.cursor) >= limit || *c.cursor == '\n') && c.cursor > c.pieceStart) {
      c.Break();
      limit = at(c.pieceStart) + width;
    }
  }
  if (c.cursor > c.pieceStart) c.Append(c.pieceStart, c.cursor);
  CarryColour(text, pieces, first, true);
}
