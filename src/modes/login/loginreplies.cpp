// The login reply loop and the account server's replies.
#include <algorithm>
#include <cstring>

#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/config/startupstate.h"
#include "core/lebytes.h"
#include "modes/login/loginformat.h"
#include "modes/login/loginmessageids.h"
#include "modes/login/loginmode.h"
#include "modes/login/loginreplyids.h"
#include "modes/login/loginrequests.h"
#include "modes/login/loginscreens.h"
#include "network/connection.h"
#include "network/netconstants.h"
#include "platform/clock.h"
#include "ui/msgstringtable.h"
#include "ui/windowids.h"

namespace {

// Fixed texts of the Korean service.
// "비밀번호를 3회 잘못입력하였습니다. 비밀번호를 확인해주세요.              클라이언트 실행을 종료합니다."
constexpr const char* kThirdWrongPasswordText =
    "\xBA\xF1\xB9\xD0\xB9\xF8\xC8\xA3\xB8\xA6 3\xC8\xB8 \xC0\xDF\xB8\xF8\xC0\xD4\xB7\xC2\xC7\xCF\xBF\xB4\xBD\xC0\xB4"
    "\xCF\xB4\xD9. \xBA\xF1\xB9\xD0\xB9\xF8\xC8\xA3\xB8\xA6 \xC8\xAE\xC0\xCE\xC7\xD8\xC1\xD6\xBC\xBC\xBF\xE4.       "
    "       \xC5\xAC\xB6\xF3\xC0\xCC\xBE\xF0\xC6\xAE \xBD\xC7\xC7\xE0\xC0\xBB "
    "\xC1\xBE\xB7\xE1\xC7\xD5\xB4\xCF\xB4\xD9.";
// "비밀 번호 변경 후, 다시 접속 해주시기 바랍니다."
constexpr const char* kChangePasswordText =
    "\xBA\xF1\xB9\xD0 \xB9\xF8\xC8\xA3 \xBA\xAF\xB0\xE6 \xC8\xC4, \xB4\xD9\xBD\xC3 \xC1\xA2\xBC\xD3 \xC7\xD8\xC1\xD6"
    "\xBD\xC3\xB1\xE2 \xB9\xD9\xB6\xF8\xB4\xCF\xB4\xD9.";

// The service's pages that some refusals open.
constexpr const char* kServiceHomePage = "https://www.kestrune.example/";
constexpr const char* kPasswordChangePage = "https://www.kestrune.example/account/password";
constexpr const char* kAmericaSignUpPage = "https://www.kestrune.example/us/join";
constexpr const char* kChinaSignUpPage = "https://www.kestrune.example/cn/join";

constexpr int kWrongPasswordsBeforeQuit = 3;

std::string HomePage() {
  return ClientInfo.HomePageAddress[0] ? std::string(ClientInfo.HomePageAddress) : kServiceHomePage;
}

int32_t I32At(const uint8_t* p) { return static_cast<int32_t>(LoadLE32(p)); }

// The message of a refusal code of ShowLoginFailure; 0 for the codes handled apart.
int FailureMessage(int code) {
  struct Row {
    int code;
    int message;
  };
  static constexpr Row kRows[] = {
      {0, 6},       {2, 8},       {4, 266},     {5062, 266},  {5, 310},     {7, 439},     {8, 681},
      {18, 1381},   {19, 1751},   {20, 1752},   {21, 1786},   {5018, 1786}, {22, 3440},   {23, 3440},
      {24, 3440},   {25, 3440},   {26, 3440},   {27, 3440},   {30, 3440},   {28, 2731},   {29, 2732},
      {33, 2682},   {99, 368},    {102, 811},   {103, 859},   {104, 860},   {105, 1372},  {106, 1293},
      {108, 1393},  {109, 1394},  {112, 2410},  {242, 3439},  {5011, 1839}, {5013, 1789}, {5054, 1789},
      {5014, 1838}, {5016, 1838}, {5019, 1838}, {5021, 1838}, {5052, 1838}, {5053, 1838}, {5015, 1840},
      {5017, 1841}, {5050, 1830}, {5051, 5},    {5063, 1793}, {5064, 1794}, {5300, 3534}, {5301, 3539},
  };
  for (const Row& r : kRows) {
    if (r.code == code) return r.message;
  }
  if (code >= 9 && code <= 15) return 703 + (code - 9);
  if (code >= 5055 && code <= 5061) return 1838;
  return 0;
}

int LoginErrorMessage(int code) {
  struct Row {
    int code;
    int message;
  };
  static constexpr Row kRows[] = {
      {1, 4},      {2, 5},      {3, 241},    {4, 264},    {5, 305},    {7, 439},    {8, 440},
      {9, 529},    {10, 530},   {11, 575},   {12, 576},   {13, 577},   {14, 578},   {16, 606},
      {17, 607},   {18, 678},   {100, 1123}, {101, 1178}, {102, 1179}, {103, 1309}, {104, 1310},
      {105, 1311}, {108, 1582}, {109, 1583}, {110, 1589}, {113, 2021}, {114, 2344}, {116, 3635},
  };
  for (const Row& r : kRows) {
    if (r.code == code) return r.message;
  }
  return 3;
}

}  // namespace

bool IsLoginReplyId(uint16_t id) {
  return std::find(std::begin(kLoginReplyIds), std::end(kLoginReplyIds), id) != std::end(kLoginReplyIds);
}

void CLoginMode::ProcessPackets() {
  if (StartupState.ReplayMode) return;
  // A modal box runs frames of its own; the packet of the handler that opened it is still in use.
  if (m_inPacketLoop) return;
  m_inPacketLoop = true;
  std::fill(m_packetBuffer.begin(), m_packetBuffer.end(), 0);
  CKesConnection* connection = InstanceCKesConnection();
  bool polled = connection->Poll();
  if (m_pollFailed) {
    polled = false;
    m_pollFailed = false;
  }
  if (!polled) HandleMessage(kLoginMsgConnectionLost, 0, 0, 0, 0);
  LoginContextValues& login = InstanceCClientContext()->m_login;
  if (login.expectRawAccountId) {
    uint8_t accountId[4];
    if (connection->ReadBytes(accountId, 4, true) == 4) login.expectRawAccountId = false;
    m_inPacketLoop = false;
    return;
  }
  uint16_t length = 0;
  while (m_isRunning && connection->ReadPacket(m_packetBuffer.data(), &length, m_packetBuffer.size())) {
    if (!HandlePacket(m_packetBuffer.data(), length)) break;
  }
  m_inPacketLoop = false;
}

bool CLoginMode::HandlePacket(const uint8_t* packet, size_t length) {
  if (length < 2) return true;
  const uint16_t id = GetPacketId(packet);
  if (HandleAccountPacket(id, packet, length)) return true;
  if (HandleCharServerPacket(id, packet, length)) return true;
  bool endFrame = false;
  if (HandleMapServerPacket(id, packet, length, endFrame)) return !endFrame;
  if (IsLoginReplyId(id)) return true;  // read and ignored
  InstanceCKesConnection()->ResetQueues();
  return true;
}

bool CLoginMode::HandleAccountPacket(uint16_t id, const uint8_t* p, size_t length) {
  CClientContext* context = InstanceCClientContext();
  CKesConnection* connection = InstanceCKesConnection();
  ILoginScreens& screens = LoginScreens();
  char text[21];
  switch (id) {
    case 0xAC9:
      if (length >= 47) OnAcceptLogin(p, length, 47, true);
      return true;
    case 0xAC4:
      if (length < 64) return true;
      std::memcpy(context->m_login.webValue, p + 47, 16);
      context->m_login.webFlag = p[63];
      OnAcceptLogin(p, length, 64, true);
      return true;
    case 0xB07:
      if (length >= 47) OnAcceptLogin(p, length, 47, false);
      return true;
    case 0x6A:
      if (length < 23) return true;
      CopyWireText(text, p + 3, 19);
      ShowLoginFailure(p[2], text);
      return true;
    case 0x83E:
    case 0xB02:
      if (length < 26) return true;
      CopyWireText(text, p + 6, id == 0x83E ? 19 : 20);
      ShowLoginFailure(I32At(p + 2), text);
      return true;
    case 0x9A5:
      if (length < 7) return true;
      if (p[2] != 18) connection->Disconnect();
      m_waitSeconds = I32At(p + 3);
      ShowLoginFailure(p[2], "");
      return true;
    case 0x81:
      if (length >= 3) OnLoginError(p[2]);
      return true;
    case 0x1DC:
      if (length >= 4) SendMd5Login(std::span<const uint8_t>(p + 4, length - 4));
      return true;
    case 0x1C7: screens.ErrorBox("No Packet Encryption !!!"); return true;
    case 0x1B5:
      if (length >= 10) OnBillingInfo(I32At(p + 2), I32At(p + 6));
      return true;
    case 0x1BE:
      if (Box(691, loginui::kBoxYesNo) == kBtnYes) {
        Send(loginreq::AcceptBillingChange());
      } else {
        connection->Disconnect();
        context->m_login.expectRawAccountId = false;
        SetPending(kStateLoginWindow);
      }
      return true;
    case 0x1F1:
      if (length < 4) return true;
      BoxText(
          std::string(reinterpret_cast<const char*>(p + 4), strnlen(reinterpret_cast<const char*>(p + 4), length - 4)));
      context->m_login.expectRawAccountId = false;
      SetPending(kStateLoginWindow);
      return true;
    case 0x23D: Box(1020); return true;
    case 0xAE3:
      if (length >= 28) OnTokenLoginResult(p, length, false);
      return true;
    case 0xAD1:
      if (length >= 8) OnTokenLoginResult(p, length, true);
      return true;
    case 0x9A2:
      if (length < 6) return true;
      m_verifyValue = LoadLE32(p + 2);
      SetPending(kStateVerificationCode);
      return true;
    case 0xACA: {
      if (length < 3) return true;
      connection->Disconnect();
      const int code = p[2];
      static constexpr int kMessages[] = {3196, 3197, 3198, 3199, 3200, 3201, 3214};
      const int messageId = code >= 1 && code <= 7 ? kMessages[code - 1] : 3202;
      BoxText(FormatMessageText("%s(%d)", {GetMsgString(messageId), code}));
      context->m_login.expectRawAccountId = false;
      SetPending(kStateLoginWindow);
      return true;
    }
    case 0xADE:
      if (length >= 6 && I32At(p + 2) > 0) context->m_login.overweightPercent = I32At(p + 2);
      return true;
    case 0xB18:
      if (length >= 4 && static_cast<int16_t>(LoadLE16(p + 2)) <= 100) {
        context->m_login.extraInventorySlots = static_cast<int16_t>(LoadLE16(p + 2));
      }
      return true;
    default: return false;
  }
}

void CLoginMode::OnAcceptLogin(const uint8_t* p, size_t length, size_t recordsOffset, bool withServers) {
  CClientContext* context = InstanceCClientContext();
  LoginContextValues& login = context->m_login;
  login.loginTime = timeGetTime();
  login.loginId1 = LoadLE32(p + 4);
  context->m_accountId = LoadLE32(p + 8);
  login.loginId2 = LoadLE32(p + 12);
  login.accountSexRaw = p[46];
  const int sex = p[46] >= 10 ? p[46] - 10 : p[46];
  context->SetSex(sex);
  login.accountSex = static_cast<uint8_t>(sex & 1);
  const bool names = !(ClientInfo.ServiceType == kServiceIndonesia || ClientInfo.ServiceType == kServiceGermany ||
                       ClientInfo.ServiceType == kServiceBrazil);
  SetNameDisplayFlags(names, names);
  login.acceptValue16 = LoadLE32(p + 16);
  CopyWireText(login.lastLoginText, p + 20, 26);
  if (withServers) {
    // Entries past the list's room are dropped.
    const size_t count = std::min<size_t>((length - recordsOffset) / loginrec::kServerEntrySize, loginrec::kMaxServers);
    for (size_t i = 0; i < count; ++i) {
      ServerEntry::Read(
          std::span<const uint8_t>(p + recordsOffset + i * loginrec::kServerEntrySize, loginrec::kServerEntrySize),
          m_servers[i]);
    }
    m_serverCount = static_cast<int32_t>(count);
  }
  InstanceCKesConnection()->Disconnect();
  InstanceCClientContext()->m_login.wrongPasswordCount = 0;
  SetPending(kStateServerList);
}

void CLoginMode::ShowLoginFailure(int code, const char* text) {
  if (code != 18) InstanceCKesConnection()->Disconnect();
  if (!text) text = "";
  std::string message;
  bool quitAfter = false;
  std::string pageAfterOk;
  switch (code) {
    case 1: {
      const int wrong = ++InstanceCClientContext()->m_login.wrongPasswordCount;
      if (ClientInfo.ServiceType == kServiceKorea && wrong >= kWrongPasswordsBeforeQuit) {
        message = kThirdWrongPasswordText;
        pageAfterOk = HomePage();
      } else {
        message = GetMsgString(267);
      }
      break;
    }
    case 6: message = FormatMessageText(GetMsgString(449), {text}); break;
    case 16:
      if (ClientInfo.ServiceType == kServiceKorea) {
        message = kChangePasswordText;
        pageAfterOk = kPasswordChangePage;
      }
      break;
    case 17:
      if (BoxText(FormatMessageText(GetMsgString(1380), {text}), loginui::kBoxYesNo) == kBtnYes) QuitProgram();
      break;
    case 36: {
      const int32_t seconds = std::max<int32_t>(m_waitSeconds, 0);
      message = FormatMessageText(GetMsgString(3453), {seconds / 3600, (seconds % 3600 + 59) / 60});
      break;
    }
    case 100: message = FormatMessageText(GetMsgString(809), {text}); break;
    case 101: message = FormatMessageText(GetMsgString(810), {text}); break;
    case 110:
      message = GetMsgString(2345);
      pageAfterOk = GetMsgString(2346);
      break;
    case 5012: message = FormatMessageText(GetMsgString(823), {text}); break;
    default: {
      const int messageId = FailureMessage(code);
      message = messageId ? std::string(GetMsgString(messageId)) : FormatMessageText("%s(%d)", {GetMsgString(9), code});
      quitAfter = code == 5 || code == 99;
      break;
    }
  }
  if (!message.empty()) {
    const int answer = BoxText(message);
    if (!pageAfterOk.empty()) {
      if (answer == kBtnOk) {
        LoginScreens().OpenWebPage(pageAfterOk);
        QuitProgram();
      }
    }
  }
  if (quitAfter) HandleMessage(kModeMsgQuit, 0, 0, 0, 0);
  ReturnToLoginOrQuit();
}

void CLoginMode::OnLoginError(int code) {
  InstanceCKesConnection()->Disconnect();
  if (code == 6) {
    if (Box(438, loginui::kBoxYesNo) == kBtnYes) {
      std::string page;
      if (ClientInfo.ServiceType == kServiceKorea)
        page = GetMsgString(InstanceCClientContext()->GetOptionValue("ChannelCopID", 0) == 1 ? 1308 : 528);
      else if (ClientInfo.ServiceType == kServiceAmerica) page = kAmericaSignUpPage;
      else if (ClientInfo.ServiceType == kServiceChina) page = kChinaSignUpPage;
      else if (ClientInfo.ServiceType != kServiceJapan) page = GetMsgString(528);
      QuitProgram();
      if (!page.empty()) LoginScreens().OpenWebPage(page);
    }
  } else {
    std::string message;
    if (code == 107)
      message = ClientInfo.ServiceType == kServiceKorea ? FormatMessageText(GetMsgString(1429), {9}) : "";
    else message = GetMsgString(LoginErrorMessage(code));
    if (!message.empty()) BoxText(FormatMessageText("%s(%d)", {message, code}));
  }
  if (InstanceCClientContext()->m_login.loginWindowShown) SetPending(kStateLoginWindow);
  else HandleMessage(kModeMsgQuit, 0, 0, 0, 0);
}

void CLoginMode::OnBillingInfo(int32_t a, int32_t b) {
  std::string text;
  if (a == -2 && b == -2) text = std::string(GetMsgString(680)) + "\n";
  else if (a == -3 && b == -3) text = std::string(GetMsgString(1052)) + "\n";
  else if (a == -1 && b == -1) text = std::string(GetMsgString(725)) + "\n";
  else if (a == 0) {
    if (b > 0) text = std::string(GetMsgString(541)) + "\n" + FormatMessageText(GetMsgString(679), {b / 60, b % 60});
    else if (b == 0) text = "\n";
  } else if (b != 0) {
    text = FormatMessageText(GetMsgString(726), {a / 1440, (a / 60) % 24, a % 60, b / 60, b % 60});
  } else {
    text =
        std::string(GetMsgString(533)) + "\n" + FormatMessageText(GetMsgString(677), {a / 1440, (a / 60) % 24, a % 60});
  }
  BoxText(text);
  m_stateEntryTime = timeGetTime() + 90000;
}

void CLoginMode::OnTokenLoginResult(const uint8_t* p, size_t length, bool second) {
  m_tokenLogin = 1;
  const int32_t result = I32At(p + 4);
  ILoginScreens& screens = LoginScreens();
  CKesConnection* connection = InstanceCKesConnection();
  if (result == 0) {
    const size_t offset = second ? 8 : 28;
    // The token is kept as text: at most one byte less than its field.
    const size_t count = std::min(length - offset, sizeof(StartupState.LaunchInfo.token) - 1);
    std::memset(StartupState.LaunchInfo.token, 0, sizeof(StartupState.LaunchInfo.token));
    std::memcpy(StartupState.LaunchInfo.token, p + offset, count);
    connection->Disconnect();
    HandleMessage(kLoginMsgAccountLogin, 0, 0, 0, 0);
    return;
  }
  if (result == 400) {
    screens.CloseWindow(kWindowIdLoginOtp);
    screens.OpenWindow(kWindowIdLoginOtp);
    m_otpWindow = 1;
    m_stateEntryTime = timeGetTime();
    return;
  }
  if (result == 900 && !second) {
    screens.ErrorBox(GetMsgString(3462));
    screens.OpenWebPage(HomePage());
    HandleMessage(kModeMsgQuit, 0, 0, 0, 0);
    return;
  }
  int messageId = 1816;
  if (result == 500) messageId = 1752;
  else if (result == 600) messageId = 7;
  else if (result == 700) messageId = 3252;
  else if (result == 800 && second) messageId = 3440;
  if (result == 800 && second) {
    screens.MessageBox(GetMsgString(messageId), loginui::kBoxOk, loginui::kBoxCaptionAlt);
  } else {
    std::string message = FormatMessageText("%s(%d)", {GetMsgString(messageId), result});
    if (!second) {
      char text[21];
      CopyWireText(text, p + 8, 20);
      message += FormatMessageText(" [%s]", {text});
    }
    BoxText(message, loginui::kBoxOkWebLink);
  }
  if (m_tokenResult) return;
  if (result == 500) {
    m_stateEntryTime = timeGetTime();
    screens.CloseWindow(kWindowIdLoginOtp);
    screens.OpenWindow(kWindowIdLoginOtp);
    return;
  }
  screens.CloseWindow(kWindowIdLoginOtp);
  m_tokenLogin = 0;
  m_otpWindow = 0;
  connection->Disconnect();
  m_stateEntryTime = timeGetTime();
  SetPending(kStateLoginWindow);
}
