#pragma once
// The chat bans the player has ordered, as the client keeps its own record of them
// (CClientContext::m_chatBans): one record per ban, in memory and in "ProhibitionLog.gd" in the
// process's current folder, with a text copy "ProhibitionLog.txt" beside it.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct ChatBanRecord {
  static constexpr size_t kNameSize = 32;  // both names, zero-terminated

  int32_t targetId = 0;         // the banned character's game id
  int32_t targetAccountId = 0;  // the banned actor's account id
  uint32_t minutes = 0;
  int32_t date = 0;  // year * 65536 + month * 256 + day, local
  int32_t time = 0;  // hour * 65536 + minute * 256 + second, local
  char targetName[kNameSize] = {};
  char issuerName[kNameSize] = {};
};

struct ChatBanState {
  std::vector<ChatBanRecord> m_chatBanLog;  // in the order the bans were ordered
  int32_t m_lastBanQueryAccountId = 0;      // the account id of the last CountChatBansOnActor actor

  void Reset() { *this = ChatBanState(); }
};

namespace chatbanlog {

inline constexpr const char* kLogFile = "ProhibitionLog.gd";
inline constexpr const char* kTextFile = "ProhibitionLog.txt";

// The records of a log file's bytes: the count, then each record with its two length-prefixed
// names and five numbers. A name length above 32 or bytes that end inside a record stop the read;
// the records read in full before it are kept.
std::vector<ChatBanRecord> ParseLog(std::span<const uint8_t> bytes);
// One record in the file's layout, appended to out.
void AppendRecord(std::vector<uint8_t>& out, const ChatBanRecord& record);
// A whole log file: the count (0 for none) and the records.
std::vector<uint8_t> BuildLog(std::span<const ChatBanRecord> records);
// The text copy: one line per record, ended by CR LF.
std::string BuildText(std::span<const ChatBanRecord> records);
// The path of a log file in the process's current folder.
std::string PathOf(const char* fileName);

}  // namespace chatbanlog

// The context's m_chatBans, null before the context is made (contextaccess.cpp).
ChatBanState* ContextChatBans();
