#include "context/chatbanlog.h"

#include <cstdio>
#include <cstring>

#include "core/lebytes.h"
#include "platform/files.h"

namespace chatbanlog {
namespace {

// A length-prefixed name into its 32-byte field; false for a length the field cannot take or bytes
// that end early.
bool ReadName(LEReader& reader, char (&field)[ChatBanRecord::kNameSize]) {
  uint32_t length = 0;
  if (!reader.U32(length) || length > ChatBanRecord::kNameSize) return false;
  const uint8_t* bytes = reader.Take(length);
  if (!bytes) return false;
  std::memcpy(field, bytes, length);
  field[ChatBanRecord::kNameSize - 1] = 0;  // a field filled to its end still ends in a zero
  return true;
}

bool ReadRecord(LEReader& reader, ChatBanRecord& record) {
  return ReadName(reader, record.targetName) && ReadName(reader, record.issuerName) && reader.I32(record.targetId) &&
         reader.I32(record.targetAccountId) && reader.U32(record.minutes) && reader.I32(record.date) &&
         reader.I32(record.time);
}

void AppendU32(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t bytes[4];
  StoreLE32(bytes, value);
  out.insert(out.end(), bytes, bytes + 4);
}

// The name's bytes and its terminating zero.
void AppendName(std::vector<uint8_t>& out, const char (&field)[ChatBanRecord::kNameSize]) {
  const size_t length = strnlen(field, ChatBanRecord::kNameSize - 1) + 1;
  AppendU32(out, static_cast<uint32_t>(length));
  out.insert(out.end(), field, field + length - 1);
  out.push_back(0);
}

void AppendNumberAndDash(std::string& out, int32_t value) { out += std::to_string(value) + " - "; }

}  // namespace

std::vector<ChatBanRecord> ParseLog(std::span<const uint8_t> bytes) {
  std::vector<ChatBanRecord> records;
  LEReader reader(bytes.data(), bytes.size());
  uint32_t count = 0;
  if (!reader.U32(count)) return records;
  for (uint32_t i = 0; i < count; ++i) {
    ChatBanRecord record;
    if (!ReadRecord(reader, record)) break;
    records.push_back(record);
  }
  return records;
}

void AppendRecord(std::vector<uint8_t>& out, const ChatBanRecord& record) {
  AppendName(out, record.targetName);
  AppendName(out, record.issuerName);
  AppendU32(out, static_cast<uint32_t>(record.targetId));
  AppendU32(out, static_cast<uint32_t>(record.targetAccountId));
  AppendU32(out, record.minutes);
  AppendU32(out, static_cast<uint32_t>(record.date));
  AppendU32(out, static_cast<uint32_t>(record.time));
}

std::vector<uint8_t> BuildLog(std::span<const ChatBanRecord> records) {
  std::vector<uint8_t> out;
  AppendU32(out, static_cast<uint32_t>(records.size()));
  for (const ChatBanRecord& record : records) AppendRecord(out, record);
  return out;
}

std::string BuildText(std::span<const ChatBanRecord> records) {
  std::string out;
  for (const ChatBanRecord& record : records) {
    // Each name is written with its terminating zero byte, as the log's readers expect.
    out.append(record.targetName, strnlen(record.targetName, ChatBanRecord::kNameSize - 1));
    out.push_back('\0');
    out += " - ";
    out.append(record.issuerName, strnlen(record.issuerName, ChatBanRecord::kNameSize - 1));
    out.push_back('\0');
    out += " - ";
    AppendNumberAndDash(out, record.targetId);
    AppendNumberAndDash(out, record.targetAccountId);
    char line[160];
    // "%d분채금\t%d년 %d월 %d일\t%d시 %d분 %d초"
    std::snprintf(line, sizeof(line),
                  "%d\xBA\xD0\xC3\xA4\xB1\xDD\t%d\xB3\xE2 %d\xBF\xF9 %d\xC0\xCF\t%d\xBD\xC3 %d\xBA\xD0 %d\xC3\xCA",
                  static_cast<int>(record.minutes), record.date >> 16, (record.date >> 8) & 0xFF, record.date & 0xFF,
                  (record.time >> 16) & 0xFF, (record.time >> 8) & 0xFF, record.time & 0xFF);
    out += line;
    out += "\r\n";
  }
  return out;
}

std::string PathOf(const char* fileName) { return plat::CurrentDirectory() + "/" + fileName; }

}  // namespace chatbanlog
