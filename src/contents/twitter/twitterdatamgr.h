#pragma once
// Screenshot posts to the social network through the web service: the service's two addresses
// (where a post goes, and the page that links the player's account) come from the data scripts'
// table "TwitterDataUrl"; each post is one form sent by a work item on a worker thread, and its
// outcome is one chat line. The account's token travels only over https (or to this machine) and
// is never written to the log.
#include <cstdint>
#include <string>

#include "core/syslib/singleton.h"

class CLuaBridge;
struct AsyncWorkResult;

class CTwitterDataMgr : public CSingleton<CTwitterDataMgr> {
 public:
  static constexpr const char* kUrlTable = "TwitterDataUrl";
  static constexpr int kMsgPosted = 3240;
  static constexpr int kMsgPostFailed = 3478;
  static constexpr uint32_t kOutcomeColour = 0x0000FF;

  // Made with both addresses of the main data scripts (loaded before the managers are made), or
  // not at all: without them the client does not start, and the missing key is in the log.
  static bool CreateInstance();
  static bool CreateInstance(CLuaBridge* bridge);
  // An instance without addresses, for tests that set their own.
  static bool CreateEmptyForTest() { return AdoptInstance(new CTwitterDataMgr()); }

  // Empties both addresses, then reads "Upload" and, when that was there, "Auth". False, with the
  // table and key that are missing in the log, unless both were read.
  bool LoadUrls(CLuaBridge* bridge);
  const std::string& GetUploadUrl() const { return m_uploadUrl; }
  std::string GetAuthUrl() const { return m_authUrl; }
  void SetUrls(std::string upload, std::string auth) {
    m_uploadUrl = std::move(upload);
    m_authUrl = std::move(auth);
  }

  // Posts the text and the JPEG file at imagePath (a disk path) with the account and the token of
  // the context. False, with the failure's chat line, when the address is not one a token may go
  // to or no work item could be taken.
  bool RequestSend(const std::string& text, const std::string& imagePath);
  // The outcome: a 2xx answer is a post (3240); anything else failed (3478), and a 401 or 403
  // answer also unlinks the account, which the service no longer takes.
  void OnSendComplete(const AsyncWorkResult& result, int32_t responseCode);

  // The authorisation page's address with the account and token in its query, or empty when there
  // is no address or it is not one a token may go to (https, or http to this machine).
  std::string AuthPageAddress() const;

 private:
  CTwitterDataMgr() = default;

  std::string m_uploadUrl;
  std::string m_authUrl;
};

inline CTwitterDataMgr* InstanceCTwitterDataMgr() { return CTwitterDataMgr::GetInstance(); }
