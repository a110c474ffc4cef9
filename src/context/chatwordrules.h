#pragma once
// The rules that several families of chat words share (chatwords.h). Each answers nothing when its
// condition fails, else the parser's result after it filled the arguments.
#include <cstdint>
#include <optional>

class ChatCommandLine;
struct ChatCommandArgs;

// A message command: the message begins after the command word and the blanks that follow.
std::optional<int32_t> ChatWordMessageText(const ChatCommandLine& line, ChatCommandArgs& args);
// A command without arguments.
std::optional<int32_t> ChatWordAlone(const ChatCommandLine& line, ChatCommandArgs& args);
// Exactly one more word, a name: argument 1.
std::optional<int32_t> ChatWordOneName(const ChatCommandLine& line, ChatCommandArgs& args);
// At least one more word: argument 1 is the rest of the line after the command word's blank,
// unchanged.
std::optional<int32_t> ChatWordRestOfLine(const ChatCommandLine& line, ChatCommandArgs& args);
// Word 2, when there is one, is argument 1; the command applies either way.
std::optional<int32_t> ChatWordOptionalWord2(const ChatCommandLine& line, ChatCommandArgs& args);
