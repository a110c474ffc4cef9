// "ProhibitionLog.gd" comes from the client's folder: every record read has zero-terminated names,
// no more records come than the bytes can hold, and what is read writes back to the same records.
// The chat-ban list (window 103) then shows the log for the first record's account and issuer:
// it lists only that account's bans of that character, and draws every record's time line.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "context/chatbanlog.h"
#include "context/playerstate.h"
#include "core/shell/messagenumbers.h"
#include "fuzz_quiet.h"
#include "platform/gdi.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/prohibitlistwnd.h"

namespace {

// The list over the log, drawn twice: once as opened and once after a record more came.
void ShowBanList(const std::vector<ChatBanRecord>& records) {
  ChatBanState* bans = ContextChatBans();
  PlayerState* player = ContextPlayer();
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (!bans || !player || !manager || records.empty()) return;
  bans->m_chatBanLog = records;
  const ChatBanRecord& first = records.front();
  player->SetCharacterName(first.issuerName);
  manager->SetScreenSize(800, 600);
  auto* list = dynamic_cast<UIProhibitListWnd*>(manager->CreateWindowById(UIProhibitListWnd::kWindowId));
  if (list) {
    list->HandleMessage(nullptr, kWndMsgSetUp, first.targetAccountId, 0, 0, 0);
    list->OnProcess();
    list->OnDraw();
    bans->m_chatBanLog.push_back(records.back());
    list->OnProcess();
    list->OnDraw();
    for (const ChatBanRecord* shown : list->ShownRecords()) {
      if (shown->targetAccountId != first.targetAccountId) __builtin_trap();
      if (std::strncmp(shown->issuerName, first.issuerName, ChatBanRecord::kNameSize) != 0) __builtin_trap();
      if (UIProhibitListWnd::TimeLine(*shown).empty()) __builtin_trap();
    }
  }
  manager->RemoveAllWindows();
  bans->Reset();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<ChatBanRecord> records = chatbanlog::ParseLog({data, size});
  // The smallest record is two empty names (4 bytes each) and five numbers.
  if (records.size() > size / 28) __builtin_trap();
  for (const ChatBanRecord& record : records) {
    if (strnlen(record.targetName, sizeof(record.targetName)) == sizeof(record.targetName)) __builtin_trap();
    if (strnlen(record.issuerName, sizeof(record.issuerName)) == sizeof(record.issuerName)) __builtin_trap();
  }
  const std::vector<uint8_t> again = chatbanlog::BuildLog(records);
  if (chatbanlog::ParseLog(again).size() != records.size()) __builtin_trap();
  (void)chatbanlog::BuildText(records);
  SilenceMessageBoxes();
  static const bool metrics = (plat::SetFixedTextMetrics(true), true);
  (void)metrics;
  ShowBanList(records);
  return 0;
}
