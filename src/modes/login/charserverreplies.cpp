// The character server's replies: slot counts and the character list (whole or in pages), the
// second password, creation, deletion and renaming, restricted characters, map zones and the
// shutdown notice.
#include <algorithm>
#include <cstring>
#include <ctime>

#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/lebytes.h"
#include "core/schedule/timescheduler.h"
#include "modes/game/schedules.h"
#include "modes/login/loginformat.h"
#include "modes/login/loginmessageids.h"
#include "modes/login/loginmode.h"
#include "modes/login/loginrequests.h"
#include "modes/login/loginscreens.h"
#include "network/connection.h"
#include "platform/clock.h"
#include "ui/msgstringtable.h"
#include "ui/windowids.h"

namespace {

constexpr size_t kRecord = loginrec::kCharacterRecordSize;

int32_t I32At(const uint8_t* p) { return static_cast<int32_t>(LoadLE32(p)); }

// The message of a code from a table of {code, message}; `otherwise` for codes not listed.
template <size_t N>
int MessageOf(const int (&table)[N][2], int code, int otherwise) {
  for (const auto& row : table) {
    if (row[0] == code) return row[1];
  }
  return otherwise;
}

}  // namespace

bool CLoginMode::HandleCharServerPacket(uint16_t id, const uint8_t* p, size_t length) {
  CClientContext* context = InstanceCClientContext();
  LoginContextValues& login = context->m_login;
  ILoginScreens& screens = LoginScreens();
  CKesConnection* connection = InstanceCKesConnection();
  switch (id) {
    case 0x82D:
      if (length < 29) return true;
      login.normalSlots = p[4];
      login.premiumSlots = p[5];
      login.billingSlots = p[6];
      login.creatableSlots = p[7];
      login.openSlots = p[8];
      m_chars.fill(CharacterRecord());
      m_charCount = 0;
      login.charCount = 0;
      m_pageCount = 0;
      m_spare = 0;
      BillingBlock::Read(std::span<const uint8_t>(p + 9, BillingBlock::kWireSize), m_billing);
      m_billingValue = I32At(p + 25);
      return true;
    case 0x9A0: {
      if (length < 6) return true;
      // A list has at most 68 records, three to a page: more pages than records are never due.
      const int32_t pages = std::min<int32_t>(I32At(p + 2), loginrec::kMaxCharacters);
      for (int32_t i = 0; i < pages; ++i) Send(loginreq::RequestListPage());
      return true;
    }
    case 0x99D: OnCharacterPage(p, length); return true;
    case 0x6B: {
      if (length < 27) return true;
      BillingBlock::Read(std::span<const uint8_t>(p + 4, BillingBlock::kWireSize), m_billing);
      m_billingValue = I32At(p + 20);
      const int count = static_cast<int>((length - 27) / kRecord);
      ReplaceCharacterList(p + 27, length - 27, count);
      if ((length - 27) % kRecord != 0) {
        BoxText(FormatMessageText("CHARACTER_INFO size error!! character num : %d  CHARACTER_INFO size : %d",
                                  {count, static_cast<int>(kRecord)}));
      }
      return true;
    }
    case 0x448:
      if (length < 4) return true;
      ReplaceCharacterList(p + 4, length - 4, static_cast<int>((length - 4) / kRecord));
      SetPending(kStateCharacterList);
      return true;
    case 0x28B: {
      if (length < 24) return true;
      BillingBlock::Read(std::span<const uint8_t>(p + 4, BillingBlock::kWireSize), m_billing);
      m_billingValue = I32At(p + 20);
      const int count = static_cast<int>((length - 24) / kRecord);
      const size_t first = 24 + (length - 24) % kRecord;
      ReplaceCharacterList(p + first, length - first, count);
      login.specialListCount = m_charCount;
      SetPending(kStateSpecialCharacterList);
      return true;
    }
    case 0x8B9:
    case 0xAE9: OnSecondPasswordState(p, length, id == 0x8B9); return true;
    case 0x8BB:
    case 0x8BD:
    case 0x8BF:
    case 0x8C4:
    case 0x8C6: {
      if (length < 4) return true;
      const int result = LoadLE16(p + 2);
      if (length >= 8) login.secondPasswordSeed = LoadLE32(p + 4);
      const bool edit = id == 0x8BB || id == 0x8BD;
      screens.CloseWindow(edit ? kWindowIdSecondPasswordEdit : kWindowIdSecondPasswordInput);
      static constexpr int k8BB[][2] = {{1, 1898}, {2, 1896}, {3, 1897}, {4, 1893}};
      static constexpr int k8BD[][2] = {{1, 1894}};
      static constexpr int k8BF[][2] = {{1, 1895}, {2, 1896}, {3, 1897}};
      static constexpr int k8C4[][2] = {{1, 1902}};
      static constexpr int k8C6[][2] = {{1, 1904}};
      if (result == 0) {
        const int stayMessage = id == 0x8BB   ? 1889
                                : id == 0x8BD ? 1890
                                : id == 0x8BF ? 1891
                                : id == 0x8C4 ? 1901
                                              : 1903;
        Box(stayMessage);
        if (id == 0x8C4) login.secondPasswordState = 1;
        return true;
      }
      int messageId = 0;
      switch (id) {
        case 0x8BB: messageId = MessageOf(k8BB, result, 0); break;
        case 0x8BD: messageId = MessageOf(k8BD, result, 0); break;
        case 0x8BF: messageId = MessageOf(k8BF, result, 0); break;
        case 0x8C4: messageId = MessageOf(k8C4, result, 0); break;
        default: messageId = MessageOf(k8C6, result, 0); break;
      }
      if (messageId) {
        Box(messageId);
        SetPending(kStateCharacterList);
      }
      return true;
    }
    case 0x20D: {
      if (length < 4) return true;
      const size_t count = std::min<size_t>((length - 4) / RestrictedCharacter::kWireSize, loginrec::kMaxCharacters);
      for (size_t i = 0; i < count; ++i) {
        const uint8_t* entry = p + 4 + i * RestrictedCharacter::kWireSize;
        login.restricted[i].charId = LoadLE32(entry);
        CopyWireText(login.restricted[i].text, entry + 4, 20);
      }
      login.restrictedCount = static_cast<int32_t>(count);
      return true;
    }
    case 0x6D: {
      CharacterRecord record;
      if (!CharacterRecord::Read(std::span<const uint8_t>(p + 2, length >= 2 ? length - 2 : 0), record)) return true;
      record.MapNameToRsw();
      login.newCharacter = record;
      if (m_charCount < loginrec::kMaxCharacters) {
        m_chars[static_cast<size_t>(m_charCount++)] = record;
        login.charCount = m_charCount;
      }
      SetPending(kStateCharacterList);
      return true;
    }
    case 0x6E: {
      if (length < 3) return true;
      static constexpr int kTable[][2] = {{0, 10}, {1, 298}, {2, 1272}, {3, 1355}, {11, 1363}, {12, 2018}};
      Box(MessageOf(kTable, p[2], 11));
      SetPending(kStateCharacterList);
      return true;
    }
    case 0x6F: {
      const int slot = login.selectedSlot;
      auto end = std::remove_if(m_chars.begin(), m_chars.begin() + m_charCount,
                                [slot](const CharacterRecord& r) { return r.slot == slot; });
      const int kept = static_cast<int>(end - m_chars.begin());
      std::fill(end, m_chars.end(), CharacterRecord());
      m_charCount = kept;
      login.charCount = kept;
      SetPending(kStateCharacterList);
      return true;
    }
    case 0x70: {
      if (length < 3) return true;
      const int code = p[2];
      int messageId = 12;
      if (code == 0) messageId = ClientInfo.ServiceType == kServiceKorea ? 303 : 301;
      else if (code == 1) messageId = 1356;
      else if (code == 2) messageId = 1928;
      Box(messageId);
      SetPending(kStateCharacterList);
      return true;
    }
    case 0x82A: {
      if (length < 10) return true;
      const int32_t result = I32At(p + 6);
      if (result == 1) {
        m_deleteMark = 1;
        return true;
      }
      static constexpr int kTable[][2] = {{0, 1816}, {2, 1820}, {3, 1817}, {4, 1821},
                                          {5, 1822}, {6, 2369}, {7, 301},  {8, 3044}};
      Box(MessageOf(kTable, result, 1816));
      if (!m_deleteMark) SetPending(kStateCharacterList);
      return true;
    }
    case 0x828: {
      if (length < 14) return true;
      const uint32_t charId = LoadLE32(p + 2);
      const int32_t result = I32At(p + 6);
      if (result == 1) {
        for (int i = 0; i < m_charCount; ++i) {
          if (m_chars[static_cast<size_t>(i)].charId == charId) {
            m_chars[static_cast<size_t>(i)].deleteTime = static_cast<int32_t>(plat::Clock().UnixTime() + I32At(p + 10));
          }
        }
        SetPending(kStateCharacterList);
      } else if (result != 2) {
        static constexpr int kTable[][2] = {{0, 1816}, {3, 1817}, {4, 1818}, {5, 1819}, {6, 2981}, {7, 3092}};
        Box(MessageOf(kTable, result, 1816));
      }
      return true;
    }
    case 0x82C: {
      if (length < 10) return true;
      const uint32_t charId = LoadLE32(p + 2);
      const int32_t result = I32At(p + 6);
      if (result == 1) {
        for (int i = 0; i < m_charCount; ++i) {
          if (m_chars[static_cast<size_t>(i)].charId == charId) m_chars[static_cast<size_t>(i)].deleteTime = 0;
        }
        SetPending(kStateCharacterList);
      } else {
        Box(result == 2 ? 1817 : 1816);
      }
      return true;
    }
    case 0x2CA: {
      if (length < 3) return true;
      static constexpr int kTable[][2] = {{0, 1350}, {1, 1351}, {2, 1352}, {3, 1353}, {4, 1354}, {5, 1364}};
      if (const int messageId = MessageOf(kTable, p[2], 0)) Box(messageId);
      SetPending(connection->IsConnected() ? kStateCharacterList : kStateLoginWindow);
      return true;
    }
    case 0x840: OnMapZoneList(p, length); return true;
    case 0x8D5:
      if (length >= 6 && static_cast<int16_t>(LoadLE16(p + 4)) == 1) Box(2017);
      return true;
    case 0x28E: {
      if (length < 4) return true;
      if (LoadLE16(p + 2) != 0) {
        const std::string question = FormatMessageText(GetMsgString(1213), {login.pendingRenameName});
        if (BoxText(question, loginui::kBoxYesNo) == kBtnYes) Send(loginreq::ConfirmRename(login.pendingRenameId));
        else screens.SendToWindow(kWindowIdNewSelectChar, kWndMsgCommand, 334);
      } else if (Box(10) == kBtnOk) {
        screens.SendToWindow(kWindowIdNewSelectChar, kWndMsgCommand, 334);
      }
      return true;
    }
    case 0x290:
      if (length >= 4) OnRenameResult(static_cast<int16_t>(LoadLE16(p + 2)), true);
      return true;
    case 0x8FD:
      if (length >= 6) OnRenameResult(I32At(p + 2), false);
      return true;
    case 0x8E3: {
      CharacterRecord record;
      if (!CharacterRecord::Read(std::span<const uint8_t>(p + 2, length >= 2 ? length - 2 : 0), record)) return true;
      CharacterRecord* old = FindRecordOfSlot(record.slot);
      if (old && old->charId == login.pendingRenameId) {
        *old = record;
        old->MapNameToRsw();
      }
      SetPending(kStateCharacterList);
      return true;
    }
    case 0x986: {
      if (length >= 10) ShowShutdownNotice(I32At(p + 2), I32At(p + 6));
      return true;
    }
    case 0x6C: {
      if (length < 3) return true;
      connection->Disconnect();
      const int code = p[2];
      Box(code == 1 ? 208 : code == 111 ? 1865 : 9);
      InstanceCClientContext()->m_login.expectRawAccountId = false;
      SetPending(kStateLoginWindow);
      return true;
    }
    default: return false;
  }
}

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

void CLoginMode::ReplaceCharacterList(const uint8_t* records, size_t bytes, int count) {
  // Records past the list's room are dropped.
  count = std::min(count, loginrec::kMaxCharacters);
  m_chars.fill(CharacterRecord());
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    const size_t offset = static_cast<size_t>(i) * kRecord;
    if (offset + kRecord > bytes) break;
    CharacterRecord::Read(std::span<const uint8_t>(records + offset, kRecord), m_chars[static_cast<size_t>(i)]);
    m_chars[static_cast<size_t>(i)].MapNameToRsw();
    ++kept;
  }
  m_charCount = kept;
  InstanceCClientContext()->m_login.charCount = kept;
}

void CLoginMode::OnCharacterPage(const uint8_t* p, size_t length) {
  if (length < 4) return;
  const size_t bytes = length - 4;
  const int n = static_cast<int>(bytes / kRecord);
  if (bytes % kRecord != 0) {
    BoxText(FormatMessageText("CHARACTER_INFO size error!! CHARACTER_INFO size : %d", {static_cast<int>(kRecord)}));
    return;
  }
  if (m_pageCount + n > loginrec::kMaxCharacters) {
    BoxText(FormatMessageText("CHARACTER_INFO Cnt Over %d / %d", {m_pageCount + n, loginrec::kMaxCharacters}));
    return;
  }
  const LoginContextValues& login = InstanceCClientContext()->m_login;
  const int64_t now = plat::Clock().UnixTime();
  for (int i = 0; i < n; ++i) {
    CharacterRecord& record = m_chars[static_cast<size_t>(m_pageCount + i)];
    CharacterRecord::Read(std::span<const uint8_t>(p + 4 + static_cast<size_t>(i) * kRecord, kRecord), record);
    if (record.sex == loginrec::kAccountSex) record.sex = login.accountSex;
    if (record.deleteTime != 0) record.deleteTime = static_cast<int32_t>(now + record.deleteTime);
  }
  m_pageCount += n;
  // A full page of three may be followed by more.
  if (n == 3) return;
  FinishCharacterList();
}

void CLoginMode::FinishCharacterList() {
  m_charCount = m_pageCount;
  InstanceCClientContext()->m_login.charCount = m_charCount;
  m_pageCount = 0;
  m_spare = 0;
  m_deleteMark = 0;
  for (int i = 0; i < m_charCount; ++i) m_chars[static_cast<size_t>(i)].MapNameToRsw();
  SetPending(kStateCharacterList);
}

void CLoginMode::OnSecondPasswordState(const uint8_t* p, size_t length, bool counted) {
  if (length < (counted ? 12u : 13u)) return;
  LoginContextValues& login = InstanceCClientContext()->m_login;
  ILoginScreens& screens = LoginScreens();
  login.secondPasswordSeed = LoadLE32(p + 2);
  const uint32_t account = LoadLE32(p + 6);
  const int state = LoadLE16(p + 10);
  switch (state) {
    case 0:
      screens.CloseWindow(kWindowIdSecondPasswordInput);
      login.secondPasswordState = 0;
      break;
    case 1:
      login.secondPasswordAccount = account;
      login.secondPasswordState = 2;
      m_secondPwFailures = 0;
      break;
    case 2:
    case 3:
    case 4:
      login.secondPasswordAccount = account;
      login.secondPasswordState = state == 2 ? 4 : state == 3 ? 3 : 5;
      break;
    case 5: Box(1896); break;
    case 6: Box(1897); break;
    case 7: login.secondPasswordState = 1; break;
    case 8: {
      int left;
      if (counted) {
        left = 2 - m_secondPwFailures;
        ++m_secondPwFailures;
      } else {
        left = p[12];
      }
      screens.CloseWindow(kWindowIdSecondPasswordInput);
      if (left > 0) {
        SetPending(kStateCharacterList);
        BoxText(FormatMessageText(GetMsgString(1892), {left}));
      } else {
        Box(counted ? 1907 : 3454);
        HandleMessage(kModeMsgQuit, 0, 0, 0, 0);
      }
      return;
    }
    case 9:
    case 10:
    case 11: BoxText(FormatMessageText("%s(%d)", {GetMsgString(3201), state})); return;
    default: return;
  }
  SetPending(kStateCharacterList);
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

void CLoginMode::OnMapZoneList(const uint8_t* p, size_t length) {
  if (length < 4) return;
  const size_t bytes = length - 4;
  if (bytes % loginrec::kMapStateWireSize != 0) {
    BoxText(FormatMessageText("mismatch MapState size(size = %d)", {static_cast<int>(loginrec::kMapStateWireSize)}));
    SetPending(kStateCharacterList);
    return;
  }
  m_mapStates.clear();
  const size_t n = bytes / loginrec::kMapStateWireSize;
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* entry = p + 4 + i * loginrec::kMapStateWireSize;
    if (LoadLE32(entry) != 0) continue;
    MapStateEntry zone;
    zone.index = static_cast<int32_t>(i);
    CopyWireText(zone.mapName, entry + 4, 16);
    m_mapStates.push_back(zone);
  }
  if (m_mapStates.empty()) {
    Box(1811);
    SetPending(kStateCharacterList);
  } else {
    SetPending(kStateMapZones);
  }
}
