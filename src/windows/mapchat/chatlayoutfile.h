#pragma once
// The chat layout file, "SaveData\ChatWndInfo_U.lua": the tabs and detached windows of the chat
// layout with their names, kind options and (detached) rectangles, and the drag-allowed flag, as Lua
// source that the client runs at its next start. Names are the player's: one that cannot stand in
// its plain string form is written as an escaped Lua string, so the file always loads back to the
// same names, and names are cut so that no line outgrows the line buffer.
#include <cstddef>
#include <string>
#include <string_view>

struct ChatLayoutState;

// A name is cut to this many bytes before it is written.
inline constexpr size_t kChatLayoutNameBytes = 100;
// Each piece of the file is formatted into a line of this size.
inline constexpr size_t kChatLayoutLineBytes = 500;

// A name as a Lua expression: "[[name]]" (tabs) or "\"name\"" (detached windows) when it stands
// there as it is, else a quoted string whose quote, backslash and control bytes are decimal escapes.
std::string ChatLayoutNameLiteral(std::string_view name, bool longBrackets);
// The whole file's text, CR LF line ends.
std::string FormatChatWndInfo(const ChatLayoutState& layout);
// Writes the file in one replacement; a failed write keeps the old file. False when it failed.
bool SaveChatWndInfo(const ChatLayoutState& layout);
