#include "windows/mapchat/chatlayoutfile.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "context/chatlayout.h"
#include "context/chatlayoutpath.h"
#include "core/file/diskpath.h"
#include "platform/files.h"
#include "platform/log.h"

namespace {

constexpr unsigned char kChatLayoutFirstPrintable = 0x20;
constexpr unsigned char kChatLayoutDelete = 0x7F;

bool IsControlByte(unsigned char c) { return c < kChatLayoutFirstPrintable || c == kChatLayoutDelete; }

// Whether the name stands inside "[[...]]" as it is: no closing brackets inside or at its end, no
// opening ones inside or at its start (Lua 5.1 refuses a nested "[["), and no control byte (a long
// string drops a leading line feed and turns CR LF into LF).
bool FitsLongBrackets(std::string_view name) {
  if (name.find("]]") != std::string_view::npos || name.find("[[") != std::string_view::npos) return false;
  if (!name.empty() && (name.back() == ']' || name.front() == '[')) return false;
  for (const char c : name) {
    if (IsControlByte(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

bool FitsQuotes(std::string_view name) {
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\' || IsControlByte(byte)) return false;
  }
  return true;
}

std::string EscapedLiteral(std::string_view name) {
  std::string literal = "\"";
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\' || IsControlByte(byte)) {
      char escape[8];
      std::snprintf(escape, sizeof(escape), "\\%03u", static_cast<unsigned>(byte));
      literal += escape;
    } else {
      literal += c;
    }
  }
  return literal + "\"";
}

// One piece through the line buffer, as the file is written: a piece that would not fit is cut.
__attribute__((format(printf, 2, 3))) void AppendPiece(std::string& text, const char* format, ...) {
  char line[kChatLayoutLineBytes];
  va_list values;
  va_start(values, format);
  const int length = std::vsnprintf(line, sizeof(line), format, values);
  va_end(values);
  if (length <= 0) return;
  text.append(line, std::min(static_cast<size_t>(length), sizeof(line) - 1));
}

void AppendBlock(std::string& text, int number, const ChatSubWndInfo& record, bool attached) {
  AppendPiece(text, "ChatSubWnd_%d = {\r\n", number);
  if (attached) {
    AppendPiece(text, "\tXPos = 0,\r\n\tYPos = 0,\r\n");
    AppendPiece(text, "\tWidth = 0,\r\n\tHeight = 0,\r\n");
  } else {
    AppendPiece(text, "\tXPos = %d,\r\n\tYPos = %d,\r\n", record.x, record.y);
    AppendPiece(text, "\tWidth = %d,\r\n\tHeight = %d,\r\n", record.width, record.height);
  }
  const std::string_view name = std::string_view(record.name).substr(0, kChatLayoutNameBytes);
  AppendPiece(text, "\tTabState = \"%s\",\r\n\tTabName = %s,\r\n", attached ? "On" : "Off",
              ChatLayoutNameLiteral(name, attached).c_str());
  for (int k = 1; k <= ChatSubWndInfo::kOptionCount; ++k) {
    AppendPiece(text, "\toption%d = %u,\r\n", k, static_cast<unsigned>(record.options[static_cast<size_t>(k - 1)]));
  }
  AppendPiece(text, "}\r\n\r\n");
}

}  // namespace

std::string ChatLayoutNameLiteral(std::string_view name, bool longBrackets) {
  if (longBrackets && FitsLongBrackets(name)) return "[[" + std::string(name) + "]]";
  if (!longBrackets && FitsQuotes(name)) return "\"" + std::string(name) + "\"";
  return EscapedLiteral(name);
}

std::string FormatChatWndInfo(const ChatLayoutState& layout) {
  std::string text;
  AppendPiece(text, "CanDragWnd = %d\r\n\r\n", layout.canDragWnd == 1 ? 1 : 0);
  int number = 1;
  for (const ChatSubWndInfo& record : layout.attached) AppendBlock(text, number++, record, true);
  for (const ChatSubWndInfo& record : layout.detached) AppendBlock(text, number++, record, false);
  return text;
}

bool SaveChatWndInfo(const ChatLayoutState& layout) {
  const std::string text = FormatChatWndInfo(layout);
  if (plat::WriteFileAtomically(DiskPathOf(kChatLayoutFileName), text.data(), text.size())) return true;
  plat::LogWarning("chat layout: %s could not be written; the former file stays", kChatLayoutFileName);
  return false;
}
