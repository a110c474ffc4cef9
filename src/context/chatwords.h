#pragma once
// The command words that the chat command parser tests before its look-up in the chat command
// table: each family of words registers its rows from its own file (chatwords_*.cpp) with
// REGISTER_CHAT_WORDS. A row knows its words, the command id it gives and its rule, which checks
// the row's condition on the line and fills the arguments. The rows of a word are tried in their
// testing order; the first whose rule applies decides the command. A fixed word belongs to one
// row; a row may also take the text of a message as a word, which is read at every parse (each
// language version supplies its own) and so may meet a fixed word: then the testing order decides.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class ChatCommandLine;
struct ChatCommandArgs;

// What a row's rule gives for a line of its word: nothing when its condition fails (the testing
// goes on, the arguments untouched), else the parser's result after it filled the arguments: the
// offset of a message text, 0, or -1.
using ChatWordRule = std::optional<int32_t> (*)(const ChatCommandLine& line, ChatCommandArgs& args);

struct ChatWordRow {
  int32_t order;  // the row's place in the testing order, unique
  int32_t id;     // the command id it gives
  std::initializer_list<const char*> words;
  ChatWordRule rule;
  int message = 0;  // a message whose text is one more word of the row (0: none)
};

class ChatWordRegistry {
 public:
  struct Entry {
    int32_t order;
    int32_t id;
    ChatWordRule rule;
    const char* file;
    int line;
  };

  // Registers the rows, from file:line; answers how many were taken. A word or an order given a
  // second time, and a row without a rule, keep what came first and are noted as faults.
  int Register(std::span<const ChatWordRow> rows, const char* file, int line);
  int Register(std::initializer_list<ChatWordRow> rows, const char* file, int line) {
    return Register(std::span<const ChatWordRow>(rows.begin(), rows.size()), file, line);
  }
  // The rows that know the word, in testing order: the row of the fixed word and those whose
  // message text is the word.
  std::vector<Entry> RowsOf(const std::string& word) const;
  // One line per fault, naming the registrations' files and lines.
  const std::vector<std::string>& Faults() const { return m_faults; }

 private:
  bool TakeOrder(const ChatWordRow& row, const char* file, int line);

  std::unordered_map<std::string, Entry> m_fixed;
  std::vector<std::pair<int, Entry>> m_byMessage;
  std::unordered_map<int32_t, Entry> m_orders;
  std::vector<std::string> m_faults;
};

// The registry REGISTER_CHAT_WORDS fills before main, built on first use. It holds function
// pointers only, so it stays outside the singleton table.
ChatWordRegistry& RegisteredChatWords();
// The start-up check: the faults of the registered rows, one line each.
const std::vector<std::string>& ChatWordFaults();

// In the family's own .cpp file, at namespace scope, for the family's array of rows.
#define REGISTER_CHAT_WORDS(rows) \
  [[maybe_unused]] static const int rows##Registered = RegisteredChatWords().Register(rows, __FILE__, __LINE__)
