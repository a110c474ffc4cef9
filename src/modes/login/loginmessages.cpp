// The login mode's numbered messages: how the login windows and the mode's own reply handlers store
// what the user typed, ask for records and request state changes.
#include <cstdio>
#include <cstring>

#include "context/loginrequests.h"
#include "context/loginvalues.h"
#include "context/playeroperations.h"
#include "context/playerstate.h"
#include "context/snapshotstate.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/config/startupstate.h"
#include "core/shell/loginmessageids.h"
#include "modes/login/loginmode.h"
#include "modes/login/loginscreens.h"
#include "network/connection.h"
#include "network/replaymgr.h"
#include "platform/clock.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

// Copies a window's text into a field of the mode, cut to the field.
template <size_t N>
void StoreText(char (&field)[N], intptr_t text) {
  CopyTextField(field, N, reinterpret_cast<const char*>(text));
}

}  // namespace

intptr_t CLoginMode::HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  PlayerState* context = ContextPlayer();
  CKesConnection* connection = InstanceCKesConnection();
  ILoginScreens& screens = LoginScreens();
  switch (message) {
    case kModeMsgButton:
      switch (a1) {
        case kLoginCmdMakeCharacter: SetPending(kStateMakeCharacter); break;
        case kLoginCmdSelectCharacter: SetPending(kStateSelectCharacter); break;
        case kLoginCmdCharacterList: SetPending(kStateCharacterList); break;
        case kLoginCmdServerList:
          if (m_state == kStateCharacterList) {
            screens.RemoveAllWindows();
            connection->Disconnect();
            SetPending(kStateServerList);
          }
          break;
        case kLoginCmdDeleteCharacter: SetPending(kStateDeleteCharacter); break;
        default: break;
      }
      return 0;
    case kLoginMsgConnectionLost:
      connection->Disconnect();
      Box(2);
      ContextLogin()->expectRawAccountId = false;
      SetPending(kStateLoginWindow);
      return 0;
    case kLoginMsgRecordOfSlot: return reinterpret_cast<intptr_t>(FindRecordOfSlot(static_cast<int>(a1)));
    case kLoginMsgSendCode:
      Send(loginreq::VerificationCode(m_verifyValue, m_verifyCode));
      OpenWaitWindow(122, false);
      return 0;
    case kModeMsgMenuChosen:
      // A row beyond the queued choices names none.
      if (a1 >= 0 && static_cast<size_t>(a1) < m_pendingListCommands.size()) {
        const int action = m_pendingListCommands[static_cast<size_t>(a1)];
        const int command = action == '-' ? 415 : action == '.' ? 416 : action == '/' ? 334 : 0;
        if (command) screens.SendToWindow(kWindowIdNewSelectChar, kWndMsgCommand, command);
      }
      return 0;
    case kLoginMsgToLoginWindow:
      ContextLogin()->expectRawAccountId = false;
      SetPending(kStateLoginWindow);
      return 0;
    case kLoginMsgLastRecord:
      return m_charCount > 0 ? reinterpret_cast<intptr_t>(&m_chars[static_cast<size_t>(m_charCount - 1)]) : 0;
    case kLoginMsgSendCode2:
      Send(loginreq::VerificationCode2(m_verifyCode));
      OpenWaitWindow(122, false);
      return 0;
    case kLoginMsgAccountLogin: SetPending(kStateAccountLogin); return 0;
    case kLoginMsgServer: OnServerChosen(static_cast<int>(a1)); return 0;
    case kLoginMsgCreate: SetPending(kStateCreateCharacter); return 0;
    case kLoginMsgCancel:
      if (m_state == kStateServerList || m_state == kStateReplayChooser) {
        connection->Disconnect();
        ContextLogin()->expectRawAccountId = false;
        SetPending(kStateLoginWindow);
      } else if (m_state == kStateMapZones) {
        SetPending(kStateCharacterList);
      }
      return 0;
    case kLoginMsgPassword: StoreText(m_password, a1); return 0;
    case kLoginMsgAccountName:
      StoreText(m_accountName, a1);
      StoreText(ContextLogin()->accountName, a1);
      // The typed name takes the place of the launcher's.
      StoreText(StartupState.LaunchInfo.accountName, a1);
      return 0;
    case kLoginMsgSelectInContext: SelectCharacterInContext(); return 0;
    case kModeMsgBackToLogin:
      connection->Disconnect();
      ContextLogin()->expectRawAccountId = false;
      SetPending(kStateLoginWindow);
      return 0;
    case kLoginMsgDeletionKey:
      screens.InvalidateAllWindows();
      StoreText(m_deleteKey, a1);
      return 0;
    case kLoginMsgGetDeletionKey: return reinterpret_cast<intptr_t>(m_deleteKey);
    case kLoginMsgGetNewName: return reinterpret_cast<intptr_t>(m_newCharName);
    case kLoginMsgGetNewParams: return reinterpret_cast<intptr_t>(m_newCharParams);
    case kLoginMsgNewName: StoreText(m_newCharName, a1); return 0;
    case kLoginMsgNewParams:
      if (a1) std::memcpy(m_newCharParams, reinterpret_cast<const int32_t*>(a1), sizeof(m_newCharParams));
      return 0;
    case kLoginMsgNoticeDone:
      if (a2 == kBtnClose) CMode::HandleMessage(kModeMsgQuit, 0, 0, 0, 0);
      else SetPending(kStateServerGroups);
      return 0;
    case kLoginMsgGroup: OnGroupChosen(static_cast<int>(a1)); return 0;
    case kLoginMsgBillingText:
      // The caller's buffer holds kBillingTextSize bytes.
      if (a1) CopyTextField(reinterpret_cast<char*>(a1), kBillingTextSize, GetBillingText().c_str());
      return 0;
    case kLoginMsgTimedOut:
      connection->Disconnect();
      Box(1);
      m_stateEntryTime = timeGetTime();
      ContextLogin()->expectRawAccountId = false;
      SetPending(kStateLoginWindow);
      return 0;
    case kLoginMsgSubGroup:
      m_selectedSubGroup = static_cast<int32_t>(a1);
      m_subGroups.clear();
      ReadConnectionList(m_selectedGroup, m_selectedSubGroup);
      SetPending(kStateLoginWindow);
      return 0;
    case kLoginMsgCode: StoreText(m_verifyCode, a1); return 0;
    case kLoginMsgNothing: return 0;
    case kLoginMsgReplayChooser:
      connection->SetDisabled(true);
      SetPending(kStateReplayChooser);
      return 0;
    case kLoginMsgStartReplay:
      context->SetSex(InstanceCReplayMgr()->Header().sex);
      SetPending(kStateStartReplay);
      return 0;
    case kLoginMsgMapZone:
      if (a1 == -1) return 0;
      if (a1 >= 0 && static_cast<size_t>(a1) < m_mapStates.size()) {
        const MapStateEntry chosen = m_mapStates[static_cast<size_t>(a1)];
        m_mapStates.assign(1, chosen);
      }
      SetPending(kStateEnterZone);
      return 0;
    case kLoginMsgPendingState: SetPending(static_cast<int>(a1)); return 0;
    case kLoginMsgClassCode: StoreText(m_accountClassCode, a1); return 0;
    default: (void)a4; return CMode::HandleMessage(message, a1, a2, a3, 0);
  }
}

void CLoginMode::OnServerChosen(int index) {
  m_selectedServer = index;
  if (index < 0 || index >= m_serverCount) return;
  const ServerEntry& entry = m_servers[static_cast<size_t>(index)];
  if (entry.kind == 3) {
    Box(764);
    SetPending(kStateServerList);
    return;
  }
  LoginContextValues& login = *ContextLogin();
  CopyTextField(login.serverName, sizeof(login.serverName), entry.name);
  CopyTextField(login.serverName2, sizeof(login.serverName2), entry.name);
  login.charServer = ServerAddress();
  CopyTextField(login.charServer.ip, sizeof(login.charServer.ip), entry.DottedAddress().c_str());
  login.charServer.port = entry.port;
  CopyTextField(login.charServer.host, sizeof(login.charServer.host), entry.host);
  std::memcpy(&login.charServerRaw, entry.ip, sizeof(entry.ip));
  login.charServerValue = 0;
  SetPending(kStateCharServerLogin);
}

void CLoginMode::OnGroupChosen(int index) {
  m_selectedGroup = index;
  ContextLogin()->selectedConnection = index;
  ReadConnectionEntry(index);
  // The two languages of service type 19 have their own manner and map-name tables.
  if (ClientInfo.ServiceType == kServiceUae) ContextLoadMannerAndMapNames();
  SetPending(ClientInfo.ServiceType == kServiceThai || ClientInfo.ServiceType == kServicePhilippine
                 ? kStateSubServerGroups
                 : kStateLoginWindow);
}

void CLoginMode::SelectCharacterInContext() {
  PlayerState* context = ContextPlayer();
  LoginContextValues& login = *ContextLogin();
  // The shortcut bar saved for this server and character slot comes back before the record does.
  context->m_charSlotNum = login.selectedSlot;
  if (UIWindowMgr* manager = InstanceUIWindowMgr()) manager->LoadShortcutSlots();
  const CharacterRecord* record = FindRecordOfSlot(login.selectedSlot);
  if (!record) return;
  login.selected = *record;
  if (login.selected.bodyPalette < 1 && login.selected.job >= 4001 && login.selected.job <= 4007) {
    login.selected.bodyPalette = 1;
  }
  context->m_expValues[0] = static_cast<int64_t>(record->exp);
  context->m_expValues[1] = static_cast<int64_t>(record->exp2);
  context->m_money = static_cast<int32_t>(record->money);
  context->m_statusVar55 = static_cast<int32_t>(record->status55);
  // The base level comes with the record: the map server sends it again only when it rises, and
  // the basic window would otherwise show the stand-in level of the defaults.
  context->m_baseLevel = record->status11;
  SnapshotValues* snap = ContextSnapshot();
  bool vitalsChanged =
      context->m_hp != static_cast<int32_t>(record->hp) || context->m_maxHp != static_cast<int32_t>(record->maxHp);
  if (snap) {
    vitalsChanged = vitalsChanged || snap->m_sp != record->sp || snap->m_maxSp != record->maxSp;
    snap->m_sp = record->sp;
    snap->m_maxSp = record->maxSp;
  }
  context->m_hp = static_cast<int32_t>(record->hp);
  context->m_maxHp = static_cast<int32_t>(record->maxHp);
  if (vitalsChanged) ContextRefreshVitalsDisplay();
  context->SetCharacterName(record->name);
}
