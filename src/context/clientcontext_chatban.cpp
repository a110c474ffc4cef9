// The chat bans the player ordered: the records in memory, the log file and the counts the game
// mode asks for.
#include <algorithm>
#include <cstring>
#include <vector>

#include "context/chatbanlog.h"
#include "context/chatbanoperations.h"
#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/windownotices.h"
#include "core/lebytes.h"
#include "core/schedule/timestamp.h"
#include "platform/files.h"

namespace {

// "채팅 로그 삭제 실패 : 채팅 금지를 준 기록이 없습니다."
constexpr const char* kNoRecordText =
    "\xC3\xA4\xC6\xC3 \xB7\xCE\xB1\xD7 \xBB\xE8\xC1\xA6 \xBD\xC7\xC6\xD0 : \xC3\xA4\xC6\xC3 \xB1\xDD\xC1\xF6\xB8\xA6 "
    "\xC1\xD8 \xB1\xE2\xB7\xCF\xC0\xCC \xBE\xF8\xBD\xC0\xB4\xCF\xB4\xD9.";
// "채팅 로그 삭제 안함 : 마이너스 된 시간이 기존의 채팅 금지 시간보다 짧습니다."
constexpr const char* kKeptText =
    "\xC3\xA4\xC6\xC3 \xB7\xCE\xB1\xD7 \xBB\xE8\xC1\xA6 \xBE\xC8\xC7\xD4 : \xB8\xB6\xC0\xCC\xB3\xCA\xBD\xBA \xB5\xC8 "
    "\xBD\xC3\xB0\xA3\xC0\xCC \xB1\xE2\xC1\xB8\xC0\xC7 \xC3\xA4\xC6\xC3 \xB1\xDD\xC1\xF6 "
    "\xBD\xC3\xB0\xA3\xBA\xB8\xB4\xD9 "
    "\xC2\xAA\xBD\xC0\xB4\xCF\xB4\xD9.";
// "채팅 로그 삭제 성공"
constexpr const char* kRemovedText = "\xC3\xA4\xC6\xC3 \xB7\xCE\xB1\xD7 \xBB\xE8\xC1\xA6 \xBC\xBA\xB0\xF8";
constexpr const char* kMessageCaption = "\xB8\xDE\xBD\xC3\xC1\xF6";  // "메시지"
constexpr int kBoxWidth = 280;
constexpr int kBoxHeight = 120;

void CopyName(char (&field)[ChatBanRecord::kNameSize], const std::string& name) {
  std::memset(field, 0, sizeof(field));
  std::memcpy(field, name.c_str(), std::min(name.size(), sizeof(field) - 1));
}

// Compared as stored: a name too long for the field is cut the same way in both.
bool IsIssuedBy(const ChatBanRecord& record, const std::string& issuer) {
  char field[ChatBanRecord::kNameSize];
  CopyName(field, issuer);
  return std::strncmp(record.issuerName, field, ChatBanRecord::kNameSize) == 0;
}

}  // namespace

void ReadProhibitionLogAtSetup(CClientContext& context) {
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(chatbanlog::PathOf(chatbanlog::kLogFile), bytes)) return;
  for (const ChatBanRecord& record : chatbanlog::ParseLog(bytes)) context.m_chatBans.m_chatBanLog.push_back(record);
}

void AddChatBanRecord(CClientContext& context, int32_t targetId, uint32_t minutes) {
  WorldActorInfo actor;
  if (!GetContextHooks().findWorldActor(targetId, actor)) return;
  ChatBanRecord record;
  record.targetId = targetId;
  record.targetAccountId = actor.accountId;
  record.minutes = minutes;
  CopyName(record.targetName, actor.name);
  CopyName(record.issuerName, context.GetCharacterName());
  TimeStampFields now;
  CTimeStamp(Time32()).ToLocalTime(now);
  record.date = now.year * 65536 + now.month * 256 + now.day;
  record.time = now.hour * 65536 + now.minute * 256 + now.second;
  context.m_chatBans.m_chatBanLog.push_back(record);

  // The file keeps the records other characters of &context client ordered: its body stays as it is
  // and the new record follows it.
  const std::string path = chatbanlog::PathOf(chatbanlog::kLogFile);
  std::vector<uint8_t> old;
  uint32_t count = 0;
  if (plat::ReadWholeFile(path, old) && old.size() >= 4) {
    count = LoadLE32(old.data());
  } else {
    old.assign(4, 0);
  }
  StoreLE32(old.data(), count + 1);
  chatbanlog::AppendRecord(old, record);
  plat::WriteFileAtomically(path, old.data(), old.size());
}

void RemoveChatBanRecord(CClientContext& context, int32_t targetId, uint32_t minutes) {
  std::vector<ChatBanRecord>& log = context.m_chatBans.m_chatBanLog;
  auto last = log.end();
  for (auto it = log.begin(); it != log.end(); ++it) {
    if (it->targetId == targetId) last = it;
  }
  const char* text = kRemovedText;
  if (last == log.end()) {
    text = kNoRecordText;
  } else if (last->minutes > minutes) {
    text = kKeptText;
  } else {
    log.erase(last);
    // Written at once, so that a removed ban does not come back with the next start.
    SaveChatBanLog(context);
  }
  ContextWindowNotices().ShowMessageBox(text, kMessageCaption, kBoxWidth, kBoxHeight);
}

int32_t CountChatBansOnActor(CClientContext& context, int32_t targetId) {
  WorldActorInfo actor;
  if (!GetContextHooks().findWorldActor(targetId, actor)) return -1;
  const int32_t accountId = actor.accountId;
  context.m_chatBans.m_lastBanQueryAccountId = accountId;
  const std::string own = context.GetCharacterName();
  int32_t count = 0;
  for (const ChatBanRecord& record : context.m_chatBans.m_chatBanLog) {
    if (IsIssuedBy(record, own) && record.targetAccountId == accountId) ++count;
  }
  return count;
}

int32_t CountChatBansByName(const CClientContext& context, const char* targetName) {
  if (!targetName) return 0;
  const std::string own = context.GetCharacterName();
  int32_t count = 0;
  for (const ChatBanRecord& record : context.m_chatBans.m_chatBanLog) {
    if (IsIssuedBy(record, own) && std::strncmp(record.targetName, targetName, ChatBanRecord::kNameSize) == 0) {
      ++count;
    }
  }
  return count;
}

void SaveChatBanLog(const CClientContext& context) {
  const std::vector<ChatBanRecord>& log = context.m_chatBans.m_chatBanLog;
  const std::vector<uint8_t> bytes = chatbanlog::BuildLog(log);
  plat::WriteFileAtomically(chatbanlog::PathOf(chatbanlog::kLogFile), bytes.data(), bytes.size());
  const std::string text = chatbanlog::BuildText(log);
  plat::WriteFileAtomically(chatbanlog::PathOf(chatbanlog::kTextFile), text.data(), text.size());
}
