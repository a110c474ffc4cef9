// The login reply loop and the account server's replies.
#include <algorithm>
#include <cstring>

#include "context/loginrequests.h"
#include "context/loginvalues.h"
#include "context/optionstate.h"
#include "context/playerstate.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/config/startupstate.h"
#include "core/shell/loginmessageids.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/login/loginmode.h"
#include "modes/login/loginscreens.h"
#include "network/connection.h"
#include "network/netconstants.h"
#include "network/packethandlers.h"
#include "platform/clock.h"
#include "ui/windowids.h"
#include "windows/character/dialogparts.h"

namespace {

// What goes back to whispers while away until the player writes an own text.
constexpr int kMsgDefaultAwayReply = 940;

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

std::vector<std::string> CLoginMode::CheckPacketHandlers() {
  return PacketHandlerTable<CLoginMode>::Check(kPacketHandledByLogin, "login");
}

void CLoginMode::ProcessPackets() {
  if (StartupState.ReplayMode) return;
  // A modal box a handler opened runs frames of its own, and the packet of that handler is still in
  // use: those frames dispatch nothing. The connection goes on all the same: what arrives is taken
  // in for the pass after the box, what waits to be sent leaves, and a loss is reported next frame.
  if (m_inPacketLoop) {
    if (!InstanceCKesConnection()->Poll()) m_pollFailed = true;
    return;
  }
  m_inPacketLoop = true;
  std::fill(m_packetBuffer.begin(), m_packetBuffer.end(), 0);
  CKesConnection* connection = InstanceCKesConnection();
  bool polled = connection->Poll();
  if (m_pollFailed) {
    polled = false;
    m_pollFailed = false;
  }
  if (!polled) HandleMessage(kLoginMsgConnectionLost, 0, 0, 0, 0);
  LoginContextValues& login = (*ContextLogin());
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
  m_endPacketReading = false;
  // A packet too short for its handler is read and dropped, as the ids the loop ignores are; an id
  // without handler drops whatever the connection has buffered.
  if (PacketHandlerTable<CLoginMode>::Dispatch(*this, packet, length) == PacketDispatch::kNoHandler) {
    InstanceCKesConnection()->ResetQueues();
  }
  return !m_endPacketReading;
}

struct CLoginMode::AccountReplies {
  // Replies that the loop reads and ignores.
  static void Ignore(CLoginMode&, const PacketView&) {}

  static void OnAcceptLogin(CLoginMode& mode, const PacketView& p) { AcceptLogin(mode, p, 47, true); }
  static void OnAcceptLoginWithWebValue(CLoginMode& mode, const PacketView& p) {
    LoginContextValues& login = (*ContextLogin());
    const std::span<const uint8_t> value = p.Bytes(47, sizeof(login.webValue));
    std::copy(value.begin(), value.end(), login.webValue);
    login.webFlag = p.U8(63);
    AcceptLogin(mode, p, 64, true);
  }
  static void OnAcceptLoginNoServers(CLoginMode& mode, const PacketView& p) { AcceptLogin(mode, p, 47, false); }

  static void OnLoginFailure(CLoginMode& mode, const PacketView& p) { Failure(mode, p.U8(2), p, 3, 19); }
  static void OnLoginFailure2(CLoginMode& mode, const PacketView& p) { Failure(mode, p.I32(2), p, 6, 19); }
  static void OnLoginFailure3(CLoginMode& mode, const PacketView& p) { Failure(mode, p.I32(2), p, 6, 20); }
  static void OnLoginFailureWithWait(CLoginMode& mode, const PacketView& p) {
    if (p.U8(2) != 18) InstanceCKesConnection()->Disconnect();
    mode.m_waitSeconds = p.I32(3);
    mode.ShowLoginFailure(p.U8(2), "");
  }
  static void OnLoginError(CLoginMode& mode, const PacketView& p) { mode.OnLoginError(p.U8(2)); }
  static void OnDigestKey(CLoginMode& mode, const PacketView& p) { mode.SendMd5Login(p.Tail(4)); }
  static void OnNoPacketEncryption(CLoginMode&, const PacketView&) {
    LoginScreens().ErrorBox("No Packet Encryption !!!");
  }
  static void OnBillingInfo(CLoginMode& mode, const PacketView& p) { mode.OnBillingInfo(p.I32(2), p.I32(6)); }
  static void OnBillingChangeQuestion(CLoginMode& mode, const PacketView&) {
    if (mode.Box(691, loginui::kBoxYesNo) == kBtnYes) {
      mode.Send(loginreq::AcceptBillingChange());
    } else {
      InstanceCKesConnection()->Disconnect();
      ContextLogin()->expectRawAccountId = false;
      mode.SetPending(kStateLoginWindow);
    }
  }
  static void OnRefusalText(CLoginMode& mode, const PacketView& p) {
    mode.BoxText(std::string(p.FixedText(4, p.Tail(4).size())));
    ContextLogin()->expectRawAccountId = false;
    mode.SetPending(kStateLoginWindow);
  }
  static void OnLoginNotice(CLoginMode& mode, const PacketView&) { mode.Box(1020); }
  static void OnTokenLoginResult(CLoginMode& mode, const PacketView& p) { TokenLoginResult(mode, p, false); }
  static void OnTokenLoginResult2(CLoginMode& mode, const PacketView& p) { TokenLoginResult(mode, p, true); }
  static void OnVerificationValue(CLoginMode& mode, const PacketView& p) {
    mode.m_verifyValue = p.U32(2);
    mode.SetPending(kStateVerificationCode);
  }
  static void OnLoginRefused(CLoginMode& mode, const PacketView& p) {
    InstanceCKesConnection()->Disconnect();
    const int code = p.U8(2);
    static constexpr int kMessages[] = {3196, 3197, 3198, 3199, 3200, 3201, 3214};
    const int messageId = code >= 1 && code <= 7 ? kMessages[code - 1] : 3202;
    mode.BoxText(FormatMessageText("%s(%d)", {GetMsgString(messageId), code}));
    ContextLogin()->expectRawAccountId = false;
    mode.SetPending(kStateLoginWindow);
  }
  static void OnOverweightPercent(CLoginMode&, const PacketView& p) {
    if (p.I32(2) > 0) ContextLogin()->overweightPercent = p.I32(2);
  }
  static void OnExtraInventorySlots(CLoginMode&, const PacketView& p) {
    if (p.I16(2) <= 100) ContextLogin()->extraInventorySlots = p.I16(2);
  }

  static void Failure(CLoginMode& mode, int code, const PacketView& p, size_t textOffset, size_t textSize) {
    char text[21];
    p.CopyFixedText(textOffset, textSize, text, sizeof text);
    mode.ShowLoginFailure(code, text);
  }
  static void AcceptLogin(CLoginMode& mode, const PacketView& p, size_t recordsOffset, bool withServers);
  static void TokenLoginResult(CLoginMode& mode, const PacketView& p, bool second);
};

namespace {

using AccountReplies = CLoginMode::AccountReplies;

REGISTER_PACKET_HANDLER(kPacket0069, AccountReplies::Ignore);
REGISTER_PACKET_HANDLER(kPacketKeepAlive, AccountReplies::Ignore);
REGISTER_PACKET_HANDLER(kPacket0283, AccountReplies::Ignore);
REGISTER_PACKET_HANDLER(kPacket0851, AccountReplies::Ignore);
REGISTER_PACKET_HANDLER(kPacket08E4, AccountReplies::Ignore);
REGISTER_PACKET_HANDLER(kPacket09C2, AccountReplies::Ignore);
REGISTER_PACKET_HANDLER(kPacket0A4D, AccountReplies::Ignore);
REGISTER_PACKET_HANDLER(kPacket0A73, AccountReplies::Ignore);
REGISTER_PACKET_HANDLER(kPacket0A79, AccountReplies::Ignore);
REGISTER_PACKET_HANDLER(kPacket0A7B, AccountReplies::Ignore);
REGISTER_PACKET_HANDLER(kPacket0AE0, AccountReplies::Ignore);
REGISTER_PACKET_HANDLER(kPacketAcceptLogin, AccountReplies::OnAcceptLogin);
REGISTER_PACKET_HANDLER(kPacketAcceptLoginWithWebValue, AccountReplies::OnAcceptLoginWithWebValue);
REGISTER_PACKET_HANDLER(kPacketAcceptLoginNoServers, AccountReplies::OnAcceptLoginNoServers);
REGISTER_PACKET_HANDLER(kPacketLoginFailure, AccountReplies::OnLoginFailure);
REGISTER_PACKET_HANDLER(kPacketLoginFailure2, AccountReplies::OnLoginFailure2);
REGISTER_PACKET_HANDLER(kPacketLoginFailure3, AccountReplies::OnLoginFailure3);
REGISTER_PACKET_HANDLER(kPacketLoginFailureWithWait, AccountReplies::OnLoginFailureWithWait);
REGISTER_PACKET_HANDLER(kPacketDisconnectNotice, AccountReplies::OnLoginError);
REGISTER_PACKET_HANDLER(kPacketDigestKey, AccountReplies::OnDigestKey);
REGISTER_PACKET_HANDLER(kPacketNoPacketEncryption, AccountReplies::OnNoPacketEncryption);
REGISTER_PACKET_HANDLER(kPacketBillingInfo, AccountReplies::OnBillingInfo, 10);  // reads 10 of its 18 bytes
REGISTER_PACKET_HANDLER(kPacketBillingChangeQuestion, AccountReplies::OnBillingChangeQuestion);
REGISTER_PACKET_HANDLER(kPacketRefusalText, AccountReplies::OnRefusalText);
REGISTER_PACKET_HANDLER(kPacketLoginNotice, AccountReplies::OnLoginNotice, 2);  // reads nothing behind its id
REGISTER_PACKET_HANDLER(kPacketTokenLoginResult, AccountReplies::OnTokenLoginResult);
REGISTER_PACKET_HANDLER(kPacketTokenLoginResult2, AccountReplies::OnTokenLoginResult2);
REGISTER_PACKET_HANDLER(kPacketVerificationValue, AccountReplies::OnVerificationValue);
REGISTER_PACKET_HANDLER(kPacketLoginRefused, AccountReplies::OnLoginRefused);
REGISTER_PACKET_HANDLER(kPacketOverweightPercent, AccountReplies::OnOverweightPercent);
REGISTER_PACKET_HANDLER(kPacketExtraInventorySlots, AccountReplies::OnExtraInventorySlots);

}  // namespace

void CLoginMode::AccountReplies::AcceptLogin(CLoginMode& mode, const PacketView& p, size_t recordsOffset,
                                             bool withServers) {
  LoginContextValues* loginContextValues = ContextLogin();
  PlayerState* playerState = ContextPlayer();
  LoginContextValues& login = (*loginContextValues);
  login.loginTime = timeGetTime();
  CharacterDialogs.autoReplyText = GetMsgString(kMsgDefaultAwayReply);
  login.loginId1 = p.U32(4);
  playerState->m_accountId = p.U32(8);
  login.loginId2 = p.U32(12);
  const int raw = p.U8(46);
  login.accountSexRaw = p.U8(46);
  const int sex = raw >= 10 ? raw - 10 : raw;
  playerState->SetSex(sex);
  login.accountSex = static_cast<uint8_t>(sex & 1);
  const bool names = !(ClientInfo.ServiceType == kServiceIndonesia || ClientInfo.ServiceType == kServiceGermany ||
                       ClientInfo.ServiceType == kServiceBrazil);
  SetNameDisplayFlags(names, names);
  login.acceptValue16 = p.U32(16);
  p.CopyFixedText(20, 26, login.lastLoginText, sizeof login.lastLoginText);
  if (withServers) {
    // Entries past the list's room are dropped.
    const std::span<const uint8_t> records = p.Tail(recordsOffset);
    const size_t count = std::min<size_t>(records.size() / loginrec::kServerEntrySize, loginrec::kMaxServers);
    for (size_t i = 0; i < count; ++i) {
      ServerEntry::Read(records.subspan(i * loginrec::kServerEntrySize, loginrec::kServerEntrySize), mode.m_servers[i]);
    }
    mode.m_serverCount = static_cast<int32_t>(count);
  }
  InstanceCKesConnection()->Disconnect();
  login.wrongPasswordCount = 0;
  mode.SetPending(kStateServerList);
}

void CLoginMode::ShowLoginFailure(int code, const char* text) {
  if (code != 18) InstanceCKesConnection()->Disconnect();
  if (!text) text = "";
  std::string message;
  bool quitAfter = false;
  std::string pageAfterOk;
  switch (code) {
    case 1: {
      const int wrong = ++ContextLogin()->wrongPasswordCount;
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
        page = GetMsgString(ContextOptions()->m_channelCopId == 1 ? 1308 : 528);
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
  if (ContextLogin()->loginWindowShown) SetPending(kStateLoginWindow);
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

void CLoginMode::AccountReplies::TokenLoginResult(CLoginMode& mode, const PacketView& p, bool second) {
  mode.m_tokenLogin = 1;
  const int32_t result = p.I32(4);
  ILoginScreens& screens = LoginScreens();
  CKesConnection* connection = InstanceCKesConnection();
  if (result == 0) {
    // The token is kept as text: at most one byte less than its field.
    const std::span<const uint8_t> token = p.Tail(second ? 8 : 28);
    const size_t count = std::min(token.size(), sizeof(StartupState.LaunchInfo.token) - 1);
    std::memset(StartupState.LaunchInfo.token, 0, sizeof(StartupState.LaunchInfo.token));
    std::copy_n(token.begin(), count, StartupState.LaunchInfo.token);
    connection->Disconnect();
    mode.HandleMessage(kLoginMsgAccountLogin, 0, 0, 0, 0);
    return;
  }
  if (result == 400) {
    screens.CloseWindow(kWindowIdLoginOtp);
    screens.OpenWindow(kWindowIdLoginOtp);
    mode.m_otpWindow = 1;
    mode.m_stateEntryTime = timeGetTime();
    return;
  }
  if (result == 900 && !second) {
    screens.ErrorBox(GetMsgString(3462));
    screens.OpenWebPage(HomePage());
    mode.HandleMessage(kModeMsgQuit, 0, 0, 0, 0);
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
      p.CopyFixedText(8, 20, text, sizeof text);
      message += FormatMessageText(" [%s]", {text});
    }
    mode.BoxText(message, loginui::kBoxOkWebLink);
  }
  if (mode.m_tokenResult) return;
  if (result == 500) {
    mode.m_stateEntryTime = timeGetTime();
    screens.CloseWindow(kWindowIdLoginOtp);
    screens.OpenWindow(kWindowIdLoginOtp);
    return;
  }
  screens.CloseWindow(kWindowIdLoginOtp);
  mode.m_tokenLogin = 0;
  mode.m_otpWindow = 0;
  connection->Disconnect();
  mode.m_stateEntryTime = timeGetTime();
  mode.SetPending(kStateLoginWindow);
}
