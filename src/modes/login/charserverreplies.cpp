// The character server's replies: slot counts and the character list (whole or in pages), the
// second password, creation, deletion and renaming, restricted characters, map zones and the
// shutdown notice.
#include <algorithm>
#include <cstring>
#include <ctime>

#include "context/loginrequests.h"
#include "context/loginvalues.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/schedule/timescheduler.h"
#include "core/shell/loginmessageids.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/login/loginmode.h"
#include "modes/login/loginscreens.h"
#include "network/connection.h"
#include "network/packethandlers.h"
#include "platform/clock.h"
#include "ui/shutdownschedule.h"
#include "ui/windowids.h"

namespace {

constexpr size_t kRecord = loginrec::kCharacterRecordSize;

// The message of a code from a table of {code, message}; `otherwise` for codes not listed.
template <size_t N>
int MessageOf(const int (&table)[N][2], int code, int otherwise) {
  for (const auto& row : table) {
    if (row[0] == code) return row[1];
  }
  return otherwise;
}

}  // namespace

struct CLoginMode::CharServerReplies {
  static void OnSlotCounts(CLoginMode& mode, const PacketView& p) {
    LoginContextValues& login = (*ContextLogin());
    login.normalSlots = p.U8(4);
    login.premiumSlots = p.U8(5);
    login.billingSlots = p.U8(6);
    login.creatableSlots = p.U8(7);
    login.openSlots = p.U8(8);
    mode.m_chars.fill(CharacterRecord());
    mode.m_charCount = 0;
    login.charCount = 0;
    mode.m_pageCount = 0;
    mode.m_spare = 0;
    BillingBlock::Read(p.Bytes(9, BillingBlock::kWireSize), mode.m_billing);
    mode.m_billingValue = p.I32(25);
  }
  static void OnCharacterPageCount(CLoginMode& mode, const PacketView& p) {
    // A list has at most 68 records, three to a page: more pages than records are never due.
    const int32_t pages = std::min<int32_t>(p.I32(2), loginrec::kMaxCharacters);
    for (int32_t i = 0; i < pages; ++i) mode.Send(loginreq::RequestListPage());
  }
  static void OnCharacterPage(CLoginMode& mode, const PacketView& p);
  static void OnCharacterList(CLoginMode& mode, const PacketView& p) {
    BillingBlock::Read(p.Bytes(4, BillingBlock::kWireSize), mode.m_billing);
    mode.m_billingValue = p.I32(20);
    const std::span<const uint8_t> records = p.Tail(27);
    const int count = static_cast<int>(records.size() / kRecord);
    ReplaceCharacterList(mode, records, count);
    if (records.size() % kRecord != 0) {
      mode.BoxText(FormatMessageText("CHARACTER_INFO size error!! character num : %d  CHARACTER_INFO size : %d",
                                     {count, static_cast<int>(kRecord)}));
    }
  }
  static void OnCharacterListReplace(CLoginMode& mode, const PacketView& p) {
    const std::span<const uint8_t> records = p.Tail(4);
    ReplaceCharacterList(mode, records, static_cast<int>(records.size() / kRecord));
    mode.SetPending(kStateCharacterList);
  }
  static void OnSpecialCharacterList(CLoginMode& mode, const PacketView& p) {
    BillingBlock::Read(p.Bytes(4, BillingBlock::kWireSize), mode.m_billing);
    mode.m_billingValue = p.I32(20);
    // The records stand at the end of the packet.
    const std::span<const uint8_t> tail = p.Tail(24);
    const int count = static_cast<int>(tail.size() / kRecord);
    ReplaceCharacterList(mode, tail.subspan(tail.size() % kRecord), count);
    ContextLogin()->specialListCount = mode.m_charCount;
    mode.SetPending(kStateSpecialCharacterList);
  }
  static void OnSecondPasswordState(CLoginMode& mode, const PacketView& p) { SecondPasswordState(mode, p, true); }
  static void OnSecondPasswordState2(CLoginMode& mode, const PacketView& p) { SecondPasswordState(mode, p, false); }

  // The answers to the second-password windows: {result, message}, result 0 keeping the window's
  // state with its own message.
  static void OnSecondPasswordEditResult(CLoginMode& mode, const PacketView& p) {
    static constexpr int kTable[][2] = {{1, 1898}, {2, 1896}, {3, 1897}, {4, 1893}};
    SecondPasswordResult(mode, p, kWindowIdSecondPasswordEdit, 1889, kTable);
  }
  static void OnSecondPasswordEditResult2(CLoginMode& mode, const PacketView& p) {
    static constexpr int kTable[][2] = {{1, 1894}};
    SecondPasswordResult(mode, p, kWindowIdSecondPasswordEdit, 1890, kTable);
  }
  static void OnSecondPasswordInputResult(CLoginMode& mode, const PacketView& p) {
    static constexpr int kTable[][2] = {{1, 1895}, {2, 1896}, {3, 1897}};
    SecondPasswordResult(mode, p, kWindowIdSecondPasswordInput, 1891, kTable);
  }
  static void OnSecondPasswordInputResult2(CLoginMode& mode, const PacketView& p) {
    static constexpr int kTable[][2] = {{1, 1902}};
    if (SecondPasswordResult(mode, p, kWindowIdSecondPasswordInput, 1901, kTable)) {
      ContextLogin()->secondPasswordState = 1;
    }
  }
  static void OnSecondPasswordInputResult3(CLoginMode& mode, const PacketView& p) {
    static constexpr int kTable[][2] = {{1, 1904}};
    SecondPasswordResult(mode, p, kWindowIdSecondPasswordInput, 1903, kTable);
  }

  static void OnRestrictedCharacters(CLoginMode&, const PacketView& p) {
    LoginContextValues& login = (*ContextLogin());
    const size_t count = std::min<size_t>(p.Tail(4).size() / RestrictedCharacter::kWireSize, loginrec::kMaxCharacters);
    for (size_t i = 0; i < count; ++i) {
      const size_t entry = 4 + i * RestrictedCharacter::kWireSize;
      login.restricted[i].charId = p.U32(entry);
      p.CopyFixedText(entry + 4, 20, login.restricted[i].text, sizeof login.restricted[i].text);
    }
    login.restrictedCount = static_cast<int32_t>(count);
  }
  static void OnCharacterCreated(CLoginMode& mode, const PacketView& p) {
    CharacterRecord record;
    if (!CharacterRecord::Read(p.Bytes(2, kRecord), record)) return;
    record.MapNameToRsw();
    LoginContextValues& login = (*ContextLogin());
    login.newCharacter = record;
    if (mode.m_charCount < loginrec::kMaxCharacters) {
      mode.m_chars[static_cast<size_t>(mode.m_charCount++)] = record;
      login.charCount = mode.m_charCount;
    }
    mode.SetPending(kStateCharacterList);
  }
  static void OnCharacterCreateRefused(CLoginMode& mode, const PacketView& p) {
    static constexpr int kTable[][2] = {{0, 10}, {1, 298}, {2, 1272}, {3, 1355}, {11, 1363}, {12, 2018}};
    mode.Box(MessageOf(kTable, p.U8(2), 11));
    mode.SetPending(kStateCharacterList);
  }
  static void OnCharacterDeleted(CLoginMode& mode, const PacketView&) {
    const int slot = ContextLogin()->selectedSlot;
    auto end = std::remove_if(mode.m_chars.begin(), mode.m_chars.begin() + mode.m_charCount,
                              [slot](const CharacterRecord& r) { return r.slot == slot; });
    const int kept = static_cast<int>(end - mode.m_chars.begin());
    std::fill(end, mode.m_chars.end(), CharacterRecord());
    mode.m_charCount = kept;
    ContextLogin()->charCount = kept;
    mode.SetPending(kStateCharacterList);
  }
  static void OnCharacterDeleteRefused(CLoginMode& mode, const PacketView& p) {
    const int code = p.U8(2);
    int messageId = 12;
    if (code == 0) messageId = ClientInfo.ServiceType == kServiceKorea ? 303 : 301;
    else if (code == 1) messageId = 1356;
    else if (code == 2) messageId = 1928;
    mode.Box(messageId);
    mode.SetPending(kStateCharacterList);
  }
  static void OnCharacterDeleteResult(CLoginMode& mode, const PacketView& p) {
    const int32_t result = p.I32(6);
    if (result == 1) {
      mode.m_deleteMark = 1;
      return;
    }
    static constexpr int kTable[][2] = {{0, 1816}, {2, 1820}, {3, 1817}, {4, 1821},
                                        {5, 1822}, {6, 2369}, {7, 301},  {8, 3044}};
    mode.Box(MessageOf(kTable, result, 1816));
    if (!mode.m_deleteMark) mode.SetPending(kStateCharacterList);
  }
  static void OnCharacterDeletionTime(CLoginMode& mode, const PacketView& p) {
    const uint32_t charId = p.U32(2);
    const int32_t result = p.I32(6);
    if (result == 1) {
      for (int i = 0; i < mode.m_charCount; ++i) {
        CharacterRecord& record = mode.m_chars[static_cast<size_t>(i)];
        if (record.charId == charId) record.deleteTime = static_cast<int32_t>(plat::Clock().UnixTime() + p.I32(10));
      }
      mode.SetPending(kStateCharacterList);
    } else if (result != 2) {
      static constexpr int kTable[][2] = {{0, 1816}, {3, 1817}, {4, 1818}, {5, 1819}, {6, 2981}, {7, 3092}};
      mode.Box(MessageOf(kTable, result, 1816));
    }
  }
  static void OnCharacterDeletionCancelled(CLoginMode& mode, const PacketView& p) {
    const uint32_t charId = p.U32(2);
    const int32_t result = p.I32(6);
    if (result == 1) {
      for (int i = 0; i < mode.m_charCount; ++i) {
        if (mode.m_chars[static_cast<size_t>(i)].charId == charId) mode.m_chars[static_cast<size_t>(i)].deleteTime = 0;
      }
      mode.SetPending(kStateCharacterList);
    } else {
      mode.Box(result == 2 ? 1817 : 1816);
    }
  }
  static void OnCharServerNotice(CLoginMode& mode, const PacketView& p) {
    static constexpr int kTable[][2] = {{0, 1350}, {1, 1351}, {2, 1352}, {3, 1353}, {4, 1354}, {5, 1364}};
    if (const int messageId = MessageOf(kTable, p.U8(2), 0)) mode.Box(messageId);
    mode.SetPending(InstanceCKesConnection()->IsConnected() ? kStateCharacterList : kStateLoginWindow);
  }
  static void OnMapZoneList(CLoginMode& mode, const PacketView& p);
  static void OnCharServerResult(CLoginMode& mode, const PacketView& p) {
    if (p.I16(4) == 1) mode.Box(2017);
  }
  static void OnRenameCheck(CLoginMode& mode, const PacketView& p) {
    ILoginScreens& screens = LoginScreens();
    const LoginContextValues& login = (*ContextLogin());
    if (p.U16(2) != 0) {
      const std::string question = FormatMessageText(GetMsgString(1213), {login.pendingRenameName});
      if (mode.BoxText(question, loginui::kBoxYesNo) == kBtnYes)
        mode.Send(loginreq::ConfirmRename(login.pendingRenameId));
      else screens.SendToWindow(kWindowIdNewSelectChar, kWndMsgCommand, 334);
    } else if (mode.Box(10) == kBtnOk) {
      screens.SendToWindow(kWindowIdNewSelectChar, kWndMsgCommand, 334);
    }
  }
  static void OnRenameResult(CLoginMode& mode, const PacketView& p) { mode.OnRenameResult(p.I16(2), true); }
  static void OnRenameResult2(CLoginMode& mode, const PacketView& p) { mode.OnRenameResult(p.I32(2), false); }
  static void OnRenamedCharacter(CLoginMode& mode, const PacketView& p) {
    CharacterRecord record;
    if (!CharacterRecord::Read(p.Bytes(2, kRecord), record)) return;
    CharacterRecord* old = mode.FindRecordOfSlot(record.slot);
    if (old && old->charId == ContextLogin()->pendingRenameId) {
      *old = record;
      old->MapNameToRsw();
    }
    mode.SetPending(kStateCharacterList);
  }
  static void OnShutdownNotice(CLoginMode& mode, const PacketView& p) { mode.ShowShutdownNotice(p.I32(2), p.I32(6)); }
  static void OnCharServerRefused(CLoginMode& mode, const PacketView& p) {
    InstanceCKesConnection()->Disconnect();
    const int code = p.U8(2);
    mode.Box(code == 1 ? 208 : code == 111 ? 1865 : 9);
    ContextLogin()->expectRawAccountId = false;
    mode.SetPending(kStateLoginWindow);
  }

  static void ReplaceCharacterList(CLoginMode& mode, std::span<const uint8_t> records, int count);
  static void SecondPasswordState(CLoginMode& mode, const PacketView& p, bool counted);
  // True when the result was 0 (the window's state stays).
  template <size_t N>
  static bool SecondPasswordResult(CLoginMode& mode, const PacketView& p, int window, int stayMessage,
                                   const int (&table)[N][2]) {
    const int result = p.U16(2);
    LoginContextValues& login = (*ContextLogin());
    if (p.Length() >= 8) login.secondPasswordSeed = p.U32(4);
    LoginScreens().CloseWindow(window);
    if (result == 0) {
      mode.Box(stayMessage);
      return true;
    }
    if (const int messageId = MessageOf(table, result, 0)) {
      mode.Box(messageId);
      mode.SetPending(kStateCharacterList);
    }
    return false;
  }
};

namespace {

using CharServerReplies = CLoginMode::CharServerReplies;

REGISTER_PACKET_HANDLER(kPacketSlotCounts, CharServerReplies::OnSlotCounts);
REGISTER_PACKET_HANDLER(kPacketCharacterPageCount, CharServerReplies::OnCharacterPageCount);
REGISTER_PACKET_HANDLER(kPacketCharacterPage, CharServerReplies::OnCharacterPage);
// The list's minimum leaves out the three bytes in front of the records.
REGISTER_PACKET_HANDLER(kPacketCharacterList, CharServerReplies::OnCharacterList, 27);
REGISTER_PACKET_HANDLER(kPacketCharacterListReplace, CharServerReplies::OnCharacterListReplace);
// The header in front of the records is 24 bytes.
REGISTER_PACKET_HANDLER(kPacketSpecialCharacterList, CharServerReplies::OnSpecialCharacterList, 24);
REGISTER_PACKET_HANDLER(kPacketSecondPasswordState, CharServerReplies::OnSecondPasswordState);
REGISTER_PACKET_HANDLER(kPacketSecondPasswordState2, CharServerReplies::OnSecondPasswordState2);
// The seed behind the result is read only when it is there.
REGISTER_PACKET_HANDLER(kPacketSecondPasswordEditResult, CharServerReplies::OnSecondPasswordEditResult, 4);
REGISTER_PACKET_HANDLER(kPacketSecondPasswordEditResult2, CharServerReplies::OnSecondPasswordEditResult2, 4);
REGISTER_PACKET_HANDLER(kPacketSecondPasswordInputResult, CharServerReplies::OnSecondPasswordInputResult, 4);
REGISTER_PACKET_HANDLER(kPacketSecondPasswordInputResult2, CharServerReplies::OnSecondPasswordInputResult2, 4);
REGISTER_PACKET_HANDLER(kPacketSecondPasswordInputResult3, CharServerReplies::OnSecondPasswordInputResult3);
REGISTER_PACKET_HANDLER(kPacketRestrictedCharacters, CharServerReplies::OnRestrictedCharacters);
REGISTER_PACKET_HANDLER(kPacketCharacterCreated, CharServerReplies::OnCharacterCreated);
REGISTER_PACKET_HANDLER(kPacketCharacterCreateRefused, CharServerReplies::OnCharacterCreateRefused);
REGISTER_PACKET_HANDLER(kPacketCharacterDeleted, CharServerReplies::OnCharacterDeleted);
REGISTER_PACKET_HANDLER(kPacketCharacterDeleteRefused, CharServerReplies::OnCharacterDeleteRefused);
REGISTER_PACKET_HANDLER(kPacketCharacterDeleteResult, CharServerReplies::OnCharacterDeleteResult);
REGISTER_PACKET_HANDLER(kPacketCharacterDeletionTime, CharServerReplies::OnCharacterDeletionTime);
REGISTER_PACKET_HANDLER(kPacketCharacterDeletionCancelled, CharServerReplies::OnCharacterDeletionCancelled);
REGISTER_PACKET_HANDLER(kPacketCharServerNotice, CharServerReplies::OnCharServerNotice);
REGISTER_PACKET_HANDLER(kPacketMapZoneList, CharServerReplies::OnMapZoneList);
// The result is read at offset 4 of a packet that may end right after it.
REGISTER_PACKET_HANDLER(kPacketCharServerResult, CharServerReplies::OnCharServerResult, 6);
REGISTER_PACKET_HANDLER(kPacketRenameCheck, CharServerReplies::OnRenameCheck);
REGISTER_PACKET_HANDLER(kPacketRenameResult, CharServerReplies::OnRenameResult);
REGISTER_PACKET_HANDLER(kPacketRenameResult2, CharServerReplies::OnRenameResult2);
REGISTER_PACKET_HANDLER(kPacketRenamedCharacter, CharServerReplies::OnRenamedCharacter);
REGISTER_PACKET_HANDLER(kPacketShutdownNotice, CharServerReplies::OnShutdownNotice);
REGISTER_PACKET_HANDLER(kPacketCharServerRefused, CharServerReplies::OnCharServerRefused);

}  // namespace

void CLoginMode::ShowShutdownNotice(int32_t endTime, int32_t value) {
  const std::time_t end = static_cast<std::time_t>(static_cast<uint32_t>(endTime));
  std::tm local{};
  localtime_r(&end, &local);
  BoxText(FormatMessageText(GetMsgString(2348), {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                                 local.tm_min, local.tm_sec}));
  if (CTimeScheduler* scheduler = InstanceCTimeScheduler()) {
    auto* schedule = new CPartialShutDownSchedule(value, 3600, 1);
    schedule->SetEndTime(endTime, value);
    scheduler->AddSchedule(schedule);
  }
}

void CLoginMode::CharServerReplies::ReplaceCharacterList(CLoginMode& mode, std::span<const uint8_t> records,
                                                         int count) {
  // Records past the list's room are dropped.
  count = std::min(count, loginrec::kMaxCharacters);
  mode.m_chars.fill(CharacterRecord());
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    const size_t offset = static_cast<size_t>(i) * kRecord;
    if (offset + kRecord > records.size()) break;
    CharacterRecord::Read(records.subspan(offset, kRecord), mode.m_chars[static_cast<size_t>(i)]);
    mode.m_chars[static_cast<size_t>(i)].MapNameToRsw();
    ++kept;
  }
  mode.m_charCount = kept;
  ContextLogin()->charCount = kept;
}

void CLoginMode::CharServerReplies::OnCharacterPage(CLoginMode& mode, const PacketView& p) {
  const std::span<const uint8_t> records = p.Tail(4);
  const int n = static_cast<int>(records.size() / kRecord);
  if (records.size() % kRecord != 0) {
    mode.BoxText(
        FormatMessageText("CHARACTER_INFO size error!! CHARACTER_INFO size : %d", {static_cast<int>(kRecord)}));
    return;
  }
  if (mode.m_pageCount + n > loginrec::kMaxCharacters) {
    mode.BoxText(
        FormatMessageText("CHARACTER_INFO Cnt Over %d / %d", {mode.m_pageCount + n, loginrec::kMaxCharacters}));
    return;
  }
  const LoginContextValues& login = (*ContextLogin());
  const int64_t now = plat::Clock().UnixTime();
  for (int i = 0; i < n; ++i) {
    CharacterRecord& record = mode.m_chars[static_cast<size_t>(mode.m_pageCount + i)];
    CharacterRecord::Read(records.subspan(static_cast<size_t>(i) * kRecord, kRecord), record);
    if (record.sex == loginrec::kAccountSex) record.sex = login.accountSex;
    if (record.deleteTime != 0) record.deleteTime = static_cast<int32_t>(now + record.deleteTime);
  }
  mode.m_pageCount += n;
  // A full page of three may be followed by more.
  if (n == 3) return;
  mode.FinishCharacterList();
}

void CLoginMode::FinishCharacterList() {
  m_charCount = m_pageCount;
  ContextLogin()->charCount = m_charCount;
  m_pageCount = 0;
  m_spare = 0;
  m_deleteMark = 0;
  for (int i = 0; i < m_charCount; ++i) m_chars[static_cast<size_t>(i)].MapNameToRsw();
  SetPending(kStateCharacterList);
}

void CLoginMode::CharServerReplies::SecondPasswordState(CLoginMode& mode, const PacketView& p, bool counted) {
  LoginContextValues& login = (*ContextLogin());
  ILoginScreens& screens = LoginScreens();
  login.secondPasswordSeed = p.U32(2);
  const uint32_t account = p.U32(6);
  const int state = p.U16(10);
  switch (state) {
    case 0:
      screens.CloseWindow(kWindowIdSecondPasswordInput);
      login.secondPasswordState = 0;
      break;
    case 1:
      login.secondPasswordAccount = account;
      login.secondPasswordState = 2;
      mode.m_secondPwFailures = 0;
      break;
    case 2:
    case 3:
    case 4:
      login.secondPasswordAccount = account;
      login.secondPasswordState = state == 2 ? 4 : state == 3 ? 3 : 5;
      break;
    case 5: mode.Box(1896); break;
    case 6: mode.Box(1897); break;
    case 7: login.secondPasswordState = 1; break;
    case 8: {
      int left;
      if (counted) {
        left = 2 - mode.m_secondPwFailures;
        ++mode.m_secondPwFailures;
      } else {
        left = p.U8(12);
      }
      screens.CloseWindow(kWindowIdSecondPasswordInput);
      if (left > 0) {
        mode.SetPending(kStateCharacterList);
        mode.BoxText(FormatMessageText(GetMsgString(1892), {left}));
      } else {
        mode.Box(counted ? 1907 : 3454);
        mode.HandleMessage(kModeMsgQuit, 0, 0, 0, 0);
      }
      return;
    }
    case 9:
    case 10:
    case 11: mode.BoxText(FormatMessageText("%s(%d)", {GetMsgString(3201), state})); return;
    default: return;
  }
  mode.SetPending(kStateCharacterList);
}

void CLoginMode::OnRenameResult(int code, bool older) {
  ILoginScreens& screens = LoginScreens();
  auto press = [&screens](int command) { screens.SendToWindow(kWindowIdNewSelectChar, kWndMsgCommand, command); };
  if (code == 0) {
    Box(1214);
    press(335);
    return;
  }
  // {code, message, what OK does: 0 closes the rename window, else the command pressed}
  static constexpr int kNewer[][3] = {{1, 1218, 0},   {3, 1215, 0},   {5, 2022, 0},   {6, 2023, 0},   {10, 2024, 0},
                                      {2, 1219, 168}, {4, 1220, 334}, {7, 2027, 334}, {8, 2028, 334}, {9, 2029, 334}};
  static constexpr int kOlder[][3] = {{1, 1218, 168},  {2, 1219, 168}, {5, 2022, 168}, {6, 2023, 168},
                                      {10, 2024, 168}, {3, 1215, 334}, {4, 1220, 334}};
  auto act = [&](const auto& table) {
    for (const auto& row : table) {
      if (row[0] != code) continue;
      if (Box(row[1]) != kBtnOk) return;
      if (row[2] == 0) screens.CloseWindow(kWindowIdChangeName);
      else press(row[2]);
      return;
    }
  };
  if (older) act(kOlder);
  else act(kNewer);
}

void CLoginMode::CharServerReplies::OnMapZoneList(CLoginMode& mode, const PacketView& p) {
  const std::span<const uint8_t> entries = p.Tail(4);
  if (entries.size() % loginrec::kMapStateWireSize != 0) {
    mode.BoxText(
        FormatMessageText("mismatch MapState size(size = %d)", {static_cast<int>(loginrec::kMapStateWireSize)}));
    mode.SetPending(kStateCharacterList);
    return;
  }
  mode.m_mapStates.clear();
  const size_t n = entries.size() / loginrec::kMapStateWireSize;
  for (size_t i = 0; i < n; ++i) {
    const size_t entry = 4 + i * loginrec::kMapStateWireSize;
    if (p.U32(entry) != 0) continue;
    MapStateEntry zone;
    zone.index = static_cast<int32_t>(i);
    p.CopyFixedText(entry + 4, 16, zone.mapName, sizeof zone.mapName);
    mode.m_mapStates.push_back(zone);
  }
  if (mode.m_mapStates.empty()) {
    mode.Box(1811);
    mode.SetPending(kStateCharacterList);
  } else {
    mode.SetPending(kStateMapZones);
  }
}
