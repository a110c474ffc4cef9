// The login state machine: the entry actions of every state.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "contents/accountlinkeduserdata/accountlinkeduserdatamgr.h"
#include "contents/characterlinkeduserdata/characterlinkeduserdatamgr.h"
#include "contents/emblem/emblemdatamgr.h"
#include "context/clientcontext.h"
#include "context/loginrequests.h"
#include "context/snapshotchunks.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/config/startupstate.h"
#include "core/file/safefilename.h"
#include "core/shell/loginmessageids.h"
#include "core/shell/moderunner.h"
#include "data/msgstringtable.h"
#include "data/playernamedictionary.h"
#include "modes/login/loginmode.h"
#include "modes/login/loginscreens.h"
#include "modes/login/loginwndparts.h"
#include "network/connection.h"
#include "network/packetidkeygen.h"
#include "network/replayfilemgr.h"
#include "network/replaymgr.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/registry.h"
#include "ui/windowids.h"

namespace {

// "유저인터페이스\login_interface\warning.bmp" and "...\warning2.bmp".
constexpr const char* kWarningBackground =
    "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\login_interface\\warning.bmp";
constexpr const char* kWarningBackground2 =
    "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\login_interface\\warning2.bmp";

// Seeds of the packet-id key generator: before the account and character servers, and before
// the map server.
constexpr int kKeySeedAccountAndCharServers = 2;
constexpr int kKeySeedMapServer = 1;

// Like the connection, which scrambles with no key while there is no generator.
void SeedPacketIdKeys(int role) {
  if (CPacketIdKeyGen* keys = InstanceCPacketIdKeyGen()) keys->Next(role);
}

using loginwnd::TextArg;

// A window that no class makes would leave its state waiting for a press that cannot come: the
// state goes on as if the window had answered with its default button (the screens named the id).
bool OpenOrAnswer(CLoginMode& mode, int id, int message, intptr_t button) {
  if (LoginScreens().OpenWindow(id)) return true;
  mode.HandleMessage(message, 0, button, 0, 0);
  return false;
}

}  // namespace

void CLoginMode::SendDeleteCharacter() {
  SetBackgroundDefault();
  const CharacterRecord* record = FindRecordOfSlot(InstanceCClientContext()->m_login.selectedSlot);
  Send(loginreq::DeleteCharacter(ClientInfo.ServiceType, record ? record->charId : 0, m_deleteKey));
  // The address or birth date is not kept past the request that needed it.
  std::fill(std::begin(m_deleteKey), std::end(m_deleteKey), 0);
  OpenWaitWindow(124, false);
}

void CLoginMode::ChangeState(int state) {
  m_stateEntryTime = timeGetTime();
  ILoginScreens& screens = LoginScreens();
  screens.RemoveAllWindows();
  m_waitWnd = nullptr;
  m_connected = 1;
  CClientContext* context = InstanceCClientContext();
  CKesConnection* connection = InstanceCKesConnection();
  switch (state) {
    case kStateWarning:
      SetBackground(ClientInfo.ServiceType == kServiceKorea ? kWarningBackground2 : kWarningBackground);
      if (!OpenOrAnswer(*this, kWindowIdNoticeConfirm, kLoginMsgNoticeDone, 0)) break;
      screens.SendToWindow(kWindowIdNoticeConfirm, kWndMsgResultMessage, kLoginMsgNoticeDone);
      break;
    case kStateAgreement: {
      SetBackgroundDefault();
      if (!OpenOrAnswer(*this, kWindowIdSayDialog, kLoginMsgNoticeDone, kBtnAgree)) break;
      int width = 0, height = 0;
      screens.GetScreenSize(width, height);
      screens.ResizeWindow(kWindowIdSayDialog, 400, 300);
      screens.MoveWindow(kWindowIdSayDialog, (width - 640) / 2 + 120, (height - 480) / 2 + 90);
      screens.SendToWindow(kWindowIdSayDialog, kWndMsgAddButton, kBtnClose, TextArg("btn_disagree"));
      screens.SendToWindow(kWindowIdSayDialog, kWndMsgAddButton, kBtnAgree, TextArg("btn_agree"));
      const std::string& licence = ReadEulaText();
      screens.SendToWindow(kWindowIdSayDialog, kWndMsgDialogText, TextArg(licence.c_str()), 0,
                           ClientInfo.ServiceType == kServiceIndonesia ? 53 : 58);
      screens.SendToWindow(kWindowIdSayDialog, kWndMsgResultMessage, kLoginMsgNoticeDone);
      break;
    }
    case kStateServerGroups: EnterGroupList(false); break;
    case kStateLoginWindow: EnterLoginWindow(); break;
    case kStateAccountLogin: EnterAccountLogin(); break;
    case kStateCharServerLogin: {
      SetBackgroundDefault();
      connection->Disconnect();
      if (!ConnectOrFail(context->m_login.charServer)) break;
      SeedPacketIdKeys(kKeySeedAccountAndCharServers);
      InstanceCClientContext()->m_login.expectRawAccountId = true;
      Send(loginreq::CharServerLogin(context->m_accountId, context->m_login.loginId1, context->m_login.loginId2,
                                     static_cast<uint8_t>(context->GetSex())));
      OpenWaitWindow(122, false);
      if (auto* account = InstanceCAccountLinkedUserDataMgr())
        account->RequestLoad(context->m_accountId, context->m_login.serverName);
      break;
    }
    case kStateServerList: EnterServerList(); break;
    case kStateCharacterList: EnterCharacterList(false); break;
    case kStateMakeCharacter:
      SetBackgroundDefault();
      screens.OpenWindow(kWindowIdNewMakeChar);
      break;
    case kStateSelectCharacter:
      SetBackgroundDefault();
      Send(loginreq::SelectCharacter(context->m_login.selectedSlot));
      OpenWaitWindow(122, false);
      break;
    case kStateCreateCharacter:
      SetBackgroundDefault();
      Send(loginreq::CreateCharacter(context->m_login.newCharacter));
      OpenWaitWindow(123, false);
      break;
    case kStateDeleteCharacter: SendDeleteCharacter(); break;
    case kStateMapServerLogin: {
      if (auto* character = InstanceCCharacterLinkedUserDataMgr()) {
        character->RequestLoad(context->m_accountId, context->m_login.charId, context->m_login.serverName);
      }
      SetBackgroundDefault();
      if (!ConnectOrFail(context->m_login.mapServer)) break;
      SeedPacketIdKeys(kKeySeedMapServer);
      plat::CRegistryStore::Instance().SetDword(HKEY_LOCAL_MACHINE, ClientInfo.ClientRegistryKey + "\\Glimcash",
                                                "CASH_CATEGORY", 0);
      Send(loginreq::MapServerLogin(context->m_accountId, context->m_login.charId, context->m_login.loginId1,
                                    timeGetTime(), static_cast<uint8_t>(context->GetSex())));
      // Everything sent from here waits until the map server has taken the character.
      connection->SetHold(true);
      OpenWaitWindow(122, false);
      break;
    }
    case kStateSubServerGroups: EnterGroupList(true); break;
    case kStateSpecialCharacterList: EnterCharacterList(true); break;
    case kStateVerificationCode: screens.OpenWindow(kWindowIdLoginOtp); break;
    case kStateOpenReplay:
      if (InstanceCReplayFileMgr()->OpenReplay(CReplayMgr::kFileRead) == 1) {
        SetPending(kStateStartReplay);
      } else {
        Box(3150, loginui::kBoxCancelOnly);
        SetPending(kStateReplayList);
      }
      break;
    case kStateReplayList: {
      CReplayFileMgr* files = InstanceCReplayFileMgr();
      if (files->m_charEntryCount > loginrec::kMaxServers) files->m_charEntryCount = 0;
      m_serverCount = files->m_charEntryCount;
      for (int i = 0; i < m_serverCount; ++i) {
        ServerEntry::Read(
            std::span<const uint8_t>(files->m_charEntries + i * loginrec::kServerEntrySize, loginrec::kServerEntrySize),
            m_servers[i]);
      }
      HandleMessage(kLoginMsgReplayChooser, 0, 0, 0, 0);
      EnterReplayChooser();
      break;
    }
    case kStateReplayChooser: EnterReplayChooser(); break;
    case kStateStartReplay: StartReplay(); break;
    case kStateReplayWarning: {
      const bool names = !(ClientInfo.ServiceType == kServiceIndonesia || ClientInfo.ServiceType == kServiceGermany ||
                           ClientInfo.ServiceType == kServiceBrazil);
      SetNameDisplayFlags(names, names);
      InstanceCReplayFileMgr()->SetReplay(InstanceCReplayMgr());
      SetBackground(kWarningBackground2);
      if (!OpenOrAnswer(*this, kWindowIdNoticeConfirm, kLoginMsgReplayChooser, 0)) break;
      screens.SendToWindow(kWindowIdNoticeConfirm, kWndMsgResultMessage, kLoginMsgReplayChooser);
      break;
    }
    case kStateMapZones:
      screens.OpenWindow(kWindowIdSelectServer);
      screens.SendToWindow(kWindowIdSelectServer, kWndMsgResultMessage, kLoginMsgMapZone, TextArg("NUMZONE"));
      for (const MapStateEntry& zone : m_mapStates) {
        screens.AddListRow(kWindowIdSelectServer, context->GetMapDisplayName(context->ToRswName(zone.mapName)), "");
      }
      screens.SendToWindow(kWindowIdSelectServer, kWndMsgSelectRow);
      break;
    case kStateEnterZone:
      Send(loginreq::EnterMapZone(context->m_login.selectedSlot,
                                  static_cast<uint8_t>(m_mapStates.empty() ? 0 : m_mapStates.front().index)));
      break;
    case kStateFirstStageLogin: {
      // Only some services have a built-in first-stage server, and a client-information file
      // may name none: then the connection entry's server takes the first-stage login too.
      const bool configured = !ClientInfo.SecondServerAddress.empty() && ClientInfo.SecondServerPort > 0;
      ServerAddress address;
      CopyTextField(address.ip, sizeof(address.ip),
                    (configured ? ClientInfo.SecondServerAddress : ClientInfo.ServerAddressText).c_str());
      address.port = configured ? ClientInfo.SecondServerPort : std::atoi(ClientInfo.ServerPort.c_str());
      if (!ConnectOrFail(address)) break;
      Send(loginreq::FirstStageLogin(m_accountName, loginreq::PasswordBlock32(m_password), m_accountClassCode));
      m_stateEntryTime = timeGetTime();
      OpenWaitWindow(122, true);
      break;
    }
    default: break;
  }
  // The screen of each state, for whoever drives or watches the client from outside.
  plat::LogTrace("login: state %d", state);
}

void CLoginMode::EnterGroupList(bool sub) {
  const bool shown = sub ? LoadSubServerGroups(m_selectedGroup) : LoadServerGroups();
  if (!shown) {
    HandleMessage(kLoginMsgToLoginWindow, 0, 0, 0, 0);
    return;
  }
  ILoginScreens& screens = LoginScreens();
  SetBackgroundDefault();
  screens.OpenWindow(kWindowIdSelectServer);
  screens.SendToWindow(kWindowIdSelectServer, kWndMsgResultMessage, sub ? kLoginMsgSubGroup : kLoginMsgGroup,
                       TextArg("NUMACCOUNT"));
  for (const ServerGroupEntry& group : sub ? m_subGroups : m_groups) {
    screens.AddListRow(kWindowIdSelectServer, group.display, group.balloon);
  }
  screens.SendToWindow(kWindowIdSelectServer, kWndMsgSelectRow);
  screens.SendToWindow(kWindowIdSelectServer, kWndMsgGroupListFilled);
}

void CLoginMode::EnterLoginWindow() {
  CClientContext* context = InstanceCClientContext();
  if (auto* account = InstanceCAccountLinkedUserDataMgr()) account->Reset();
  if (auto* character = InstanceCCharacterLinkedUserDataMgr()) character->Reset();
  SetBackgroundDefault();
  if (context->m_login.loginWindowShown) {
    m_stateEntryTime = timeGetTime();
    InstanceCClientContext()->m_login.expectRawAccountId = false;
    m_tokenLogin = 0;
    m_otpWindow = 0;
    std::memset(StartupState.LaunchInfo.token, 0, sizeof(StartupState.LaunchInfo.token));
  }
  if (StartupState.LaunchInfo.token[0] == '\0') {
    context->m_login.loginWindowShown = 1;
    if (!LoginScreens().FindWindow(kWindowIdLogin)) LoginScreens().OpenWindow(kWindowIdLogin);
    return;
  }
  // A launcher token logs in at once, once; after that the program ends.
  if (StartupState.LaunchInfo.hasToken) {
    StartupState.LaunchInfo.hasToken = 0;
    SetPending(kStateAccountLogin);
  } else {
    QuitProgram();
  }
}

void CLoginMode::EnterAccountLogin() {
  if (CPlayerNameDictionary* names = InstanceCPlayerNameDictionary()) names->Clear();
  // The web service's emblem addresses as the data scripts name them at this login.
  CEmblemDataMgr* emblems = InstanceCEmblemDataMgr();
  if (emblems) emblems->LoadUrls(InstanceCClientContext()->m_luaBridge.get());
  SetBackgroundDefault();
  ServerAddress address;
  CopyTextField(address.ip, sizeof(address.ip), ClientInfo.ServerAddressText.c_str());
  address.port = std::atoi(ClientInfo.ServerPort.c_str());
  CopyTextField(address.host, sizeof(address.host), ClientInfo.ServerDomain.c_str());
  if (!ConnectOrFail(address)) return;
  SeedPacketIdKeys(kKeySeedAccountAndCharServers);
  if (ClientInfo.PasswordEncrypt || ClientInfo.PasswordEncrypt2) {
    Send(loginreq::DigestKeyRequest());
    OpenWaitWindow(122, true);
    return;
  }
  SendAccountLoginRequest();
}

void CLoginMode::SendAccountLoginRequest() {
  const uint8_t clientType = loginreq::GetClientTypeByte(ClientInfo.ServiceType, ClientInfo.ServerType);
  if (ClientInfo.ServiceType == kServiceKorea || ClientInfo.ServiceType == kServiceBrazil ||
      ClientInfo.ServiceType == kServiceFrance) {
    const size_t tokenLength = strnlen(StartupState.LaunchInfo.token, sizeof(StartupState.LaunchInfo.token));
    Send(loginreq::TokenLogin(
        ClientInfo.ClientVersion, clientType, StartupState.LaunchInfo.accountName, loginreq::GetMacAddressText(),
        loginreq::GetLocalAddressText(),
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(StartupState.LaunchInfo.token), tokenLength)));
  } else {
    Send(loginreq::AccountLogin(ClientInfo.ClientVersion, m_accountName,
                                loginreq::PasswordBlock24(ClientInfo.ServiceType, m_password), clientType));
  }
  OpenWaitWindow(122, true);
}

void CLoginMode::SendMd5Login(std::span<const uint8_t> key) {
  const auto digest = loginreq::LoginDigest(m_password, key, ClientInfo.PasswordEncrypt2);
  const uint8_t choice =
      static_cast<uint8_t>(InstanceCClientContext()->m_login.selectedConnection + (StartupState.PcFlag ? 10 : 0));
  Send(loginreq::DigestLogin(ClientInfo.ServiceType, ClientInfo.ClientVersion, m_accountName, digest,
                             loginreq::GetClientTypeByte(ClientInfo.ServiceType, ClientInfo.ServerType), choice));
  OpenWaitWindow(122, true);
}

void CLoginMode::EnterServerList() {
  ILoginScreens& screens = LoginScreens();
  SetBackgroundDefault();
  screens.OpenWindow(kWindowIdSelectServer);
  screens.SendToWindow(kWindowIdSelectServer, kWndMsgResultMessage, kLoginMsgServer, TextArg("NUMSERVER"));
  for (int i = 0; i < m_serverCount; ++i) {
    screens.AddListRow(kWindowIdSelectServer, MakeServerRowText(m_servers[i]), "");
  }
  screens.SendToWindow(kWindowIdSelectServer, kWndMsgSelectRow);
}

void CLoginMode::EnterCharacterList(bool special) {
  CClientContext* context = InstanceCClientContext();
  ILoginScreens& screens = LoginScreens();
  context->m_petId = -1;
  context->SetAmmoIndex(0);
  SetBackgroundDefault();
  if (special) {
    screens.OpenWindow(kWindowIdSelCharForUServer);
    return;
  }
  screens.OpenWindow(kWindowIdNewSelectChar);
  context->ResetSelectionState();
  context->ResetCachedIds(1, 1, 1);
  screens.CloseWindow(kWindowIdReplayRecControl);
  screens.CloseWindow(kWindowIdRoullette);
  context->ClearInventory();
  context->ResetEquipSlots();
  context->ClearEquipSlots();
  context->ClearMerchantItemList();
  LoginContextValues& login = context->m_login;
  switch (login.secondPasswordState) {
    case 2:
    case 3:
      login.secondPasswordEditMode = 0;
      screens.OpenWindow(kWindowIdSecondPasswordInput);
      if (login.secondPasswordState == 3) {
        screens.SendToWindow(kWindowIdSecondPasswordInput, kWndMsgCommand, 275);
      }
      break;
    case 4:
    case 5:
      login.secondPasswordEditMode = 1;
      screens.OpenWindow(kWindowIdSecondPasswordEdit);
      if (login.secondPasswordState == 4) {
        screens.SendToWindow(kWindowIdSecondPasswordEdit, kWndMsgCommand, 275);
        screens.SendToWindow(kWindowIdSecondPasswordEdit, kWndMsgCommand, 167, 1);
      }
      break;
    default: break;
  }
}

void CLoginMode::EnterReplayChooser() {
  ILoginScreens& screens = LoginScreens();
  CReplayFileMgr* files = InstanceCReplayFileMgr();
  SetBackgroundDefault();
  screens.OpenWindow(kWindowIdSelectReplayData);
  files->ListFiles();
  for (const CReplayFileMgr::Entry& entry : files->Entries())
    screens.AddListRow(kWindowIdSelectReplayData, entry.name, "");
  screens.SendToWindow(kWindowIdSelectReplayData, kWndMsgSelectRow);
  files->m_charEntryCount = m_serverCount > loginrec::kMaxServers ? 0 : m_serverCount;
  std::vector<uint8_t> bytes;
  for (int i = 0; i < files->m_charEntryCount; ++i) m_servers[i].Write(bytes);
  std::copy(bytes.begin(), bytes.end(), files->m_charEntries);
}

void CLoginMode::StartReplay() {
  CReplayMgr* replay = InstanceCReplayMgr();
  const ReplayHeaderFields& header = replay->Header();
  // The recorded map name becomes the scene and map file names: a file that names something
  // outside the data folders is refused like one that cannot be read.
  const std::string recordedMap(header.mapName, strnlen(header.mapName, sizeof(header.mapName)));
  if (!IsPlainFileName(recordedMap)) {
    Box(3150, loginui::kBoxCancelOnly);
    SetPending(kStateReplayList);
    return;
  }
  replay->SetKind(CReplayMgr::kPaused);
  CClientContext* context = InstanceCClientContext();
  context->SetCharacterName(std::string_view(header.charName, strnlen(header.charName, sizeof(header.charName))));
  CopyTextField(context->m_login.mapName, sizeof(context->m_login.mapName), header.mapName);
  context->m_login.playerX = header.cellX;
  context->m_login.playerY = header.cellY;
  context->m_login.playerDir = header.direction;
  context->m_currentMapName = context->m_login.mapName;
  // The recorded character starts from nothing the player of this client held: its items come
  // with the game mode's chunks, its status with chunk 3 (a chunk that does not read leaves the
  // reset values and the map is entered all the same).
  context->ClearInventory();
  context->ResetEquipSlots();
  context->ClearMerchantItemList();
  context->ClearMirrorItemList();
  context->ClearSecondEquipSlots();
  context->ClearThirdEquipSlots();
  ResetForReplayStart(*context);
  ApplySnapshot3(*context, replay->ReadChunk(3));
  char scene[40];
  std::snprintf(scene, sizeof(scene), "%s.rsw", context->m_currentMapName.c_str());
  CModeRunner::ChangeMode(kModeGame, scene);
}
