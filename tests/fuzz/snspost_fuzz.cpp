// What the post service answers is outside input: any status and reply reach the post's outcome,
// and any authorisation address from the data scripts reaches the page the browser is given. A
// post counts only for a 2xx answer of a completed transfer; the account is unlinked exactly for a
// 401 or 403; the page goes out only over https or to this machine, with the account and token.
//
// The input is read as: two bytes of status, one byte of flags (bit 0 a completed transfer), then
// the authorisation address.
#include <cstddef>
#include <cstdint>
#include <string>

#include "contents/asyncworkresult.h"
#include "contents/connectsnsmgr.h"
#include "contents/curlposthander.h"
#include "contents/twitter/twitterdatamgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const int32_t status = static_cast<int32_t>(data[0] | (data[1] << 8)) - 1000;
  AsyncWorkResult result;
  result.success = (data[2] & 1) != 0;
  const std::string auth(reinterpret_cast<const char*>(data + 3), size - 3);
  static const bool made = (CTwitterDataMgr::CreateEmptyForTest(), CConnectSnsMgr::CreateInstance(), true);
  (void)made;
  CTwitterDataMgr* posts = InstanceCTwitterDataMgr();
  CConnectSnsMgr* sns = InstanceCConnectSnsMgr();
  sns->SetLinked(true);
  posts->OnSendComplete(result, status);
  if (sns->IsLinked() == (status == 401 || status == 403)) __builtin_trap();
  posts->SetUrls("", auth);
  const std::string page = posts->AuthPageAddress();
  if (!page.empty()) {
    if (!CCURLPostHander::IsSafeAddress(auth) || page.compare(0, auth.size(), auth) != 0) __builtin_trap();
    if (page.find("?AID=", auth.size()) != auth.size()) __builtin_trap();
  }
  return 0;
}
