#include "contents/twitter/twitterdatamgr.h"

#include <cstring>
#include <new>

#include "contents/asyncworkmgr.h"
#include "contents/connectsnsmgr.h"
#include "contents/curlposthander.h"
#include "contents/serviceurls.h"
#include "context/loginvalues.h"
#include "context/playerstate.h"
#include "context/windownotices.h"
#include "core/lua/luabridge.h"
#include "data/msgstringtable.h"
#include "platform/log.h"

namespace {

constexpr int32_t kHttpUnauthorised = 401;
constexpr int32_t kHttpForbidden = 403;
constexpr size_t kMaxAuthAddress = 1024;

bool ReadTwitterUrl(CLuaBridge* bridge, const char* key, std::string& url) {
  if (serviceurls::Read(bridge, CTwitterDataMgr::kUrlTable, key, url)) return true;
  plat::LogError("the data scripts give no %s %s: the client cannot start without it", CTwitterDataMgr::kUrlTable, key);
  return false;
}

void OutcomeLine(int message) {
  ContextWindowNotices().ManagerMessage(contextwnd::kChatLineMessage, reinterpret_cast<intptr_t>(GetMsgString(message)),
                                        CTwitterDataMgr::kOutcomeColour, 0);
}

// The token is its 16 bytes as they came, whatever they hold.
std::string AuthToken(const LoginContextValues& login) {
  return std::string(reinterpret_cast<const char*>(login.webValue), sizeof login.webValue);
}

}  // namespace

bool CTwitterDataMgr::CreateInstance() { return CreateInstance(serviceurls::MainScripts()); }

bool CTwitterDataMgr::CreateInstance(CLuaBridge* bridge) {
  if (GetInstance()) return false;
  auto* made = new (std::nothrow) CTwitterDataMgr();
  if (!made || !made->LoadUrls(bridge)) {
    delete made;
    return false;
  }
  return AdoptInstance(made);
}

bool CTwitterDataMgr::LoadUrls(CLuaBridge* bridge) {
  m_uploadUrl.clear();
  m_authUrl.clear();
  return ReadTwitterUrl(bridge, "Upload", m_uploadUrl) && ReadTwitterUrl(bridge, "Auth", m_authUrl);
}

bool CTwitterDataMgr::RequestSend(const std::string& text, const std::string& imagePath) {
  CAsyncWorkMgr* work = InstanceCAsyncWorkMgr();
  const LoginContextValues* login = ContextLogin();
  const PlayerState* player = ContextPlayer();
  // The token goes only where it is safe: a plain http address of another host gets nothing.
  if (!work || !login || !player || !CCURLPostHander::IsSafeAddress(m_uploadUrl) ||
      !work->RequestTwitterDataSend(m_uploadUrl, player->m_accountId, text, imagePath, AuthToken(*login))) {
    OutcomeLine(kMsgPostFailed);
    return false;
  }
  return true;
}

void CTwitterDataMgr::OnSendComplete(const AsyncWorkResult& result, int32_t responseCode) {
  const bool posted = result.success && responseCode >= 200 && responseCode < 300;
  OutcomeLine(posted ? kMsgPosted : kMsgPostFailed);
  if (responseCode == kHttpUnauthorised || responseCode == kHttpForbidden) {
    if (CConnectSnsMgr* sns = InstanceCConnectSnsMgr()) sns->SetLinked(false);
  }
}

std::string CTwitterDataMgr::AuthPageAddress() const {
  const LoginContextValues* login = ContextLogin();
  const PlayerState* player = ContextPlayer();
  if (m_authUrl.empty() || !login || !player || !CCURLPostHander::IsSafeAddress(m_authUrl)) return {};
  // The token's bytes stop at its first zero, as the text of the address does.
  const std::string token = AuthToken(*login);
  const std::string address =
      m_authUrl + "?AID=" + std::to_string(player->m_accountId) + "&AuthToken=" + std::string(token.c_str());
  return address.size() < kMaxAuthAddress ? address : std::string();
}
