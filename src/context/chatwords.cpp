#include "context/chatwords.h"

#include <algorithm>
#include <string>

#include "data/msgstringtable.h"

namespace {

std::string ChatWordPlace(const char* file, int line) { return std::string(file) + ":" + std::to_string(line); }

}  // namespace

bool ChatWordRegistry::TakeOrder(const ChatWordRow& row, const char* file, int line) {
  const auto [at, taken] = m_orders.try_emplace(row.order, Entry{row.order, row.id, row.rule, file, line});
  if (taken) return true;
  m_faults.push_back("chat word order " + std::to_string(row.order) + " of " + ChatWordPlace(file, line) +
                     " is already taken at " + ChatWordPlace(at->second.file, at->second.line));
  return false;
}

int ChatWordRegistry::Register(std::span<const ChatWordRow> rows, const char* file, int line) {
  int taken = 0;
  for (const ChatWordRow& row : rows) {
    if (!row.rule) {
      m_faults.push_back("chat word row of id " + std::to_string(row.id) + " at " + ChatWordPlace(file, line) +
                         " has no rule");
      continue;
    }
    if (!TakeOrder(row, file, line)) continue;
    const Entry entry{row.order, row.id, row.rule, file, line};
    for (const char* word : row.words) {
      const auto [at, added] = m_fixed.try_emplace(word, entry);
      if (!added) {
        m_faults.push_back(std::string("chat word \"") + word + "\" of " + ChatWordPlace(file, line) +
                           " is already registered at " + ChatWordPlace(at->second.file, at->second.line));
      }
    }
    if (row.message != 0) m_byMessage.emplace_back(row.message, entry);
    ++taken;
  }
  return taken;
}

std::vector<ChatWordRegistry::Entry> ChatWordRegistry::RowsOf(const std::string& word) const {
  std::vector<Entry> rows;
  if (const auto fixed = m_fixed.find(word); fixed != m_fixed.end()) rows.push_back(fixed->second);
  for (const auto& [message, entry] : m_byMessage) {
    if (word == GetMsgString(message)) rows.push_back(entry);
  }
  std::sort(rows.begin(), rows.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
  // A row whose message text is one of its own fixed words is tried once.
  rows.erase(std::unique(rows.begin(), rows.end(), [](const Entry& a, const Entry& b) { return a.order == b.order; }),
             rows.end());
  return rows;
}

ChatWordRegistry& RegisteredChatWords() {
  static ChatWordRegistry registry;
  return registry;
}

const std::vector<std::string>& ChatWordFaults() { return RegisteredChatWords().Faults(); }
