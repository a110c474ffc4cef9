#pragma once
// One guild emblem asked of the web service: the form is posted on a worker thread, and the answer
// reaches the emblem manager on the main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "contents/emblem/emblemrequest.h"

class CEmblemDataDownloadAsyncWork : public CEmblemGuildWork {
 public:
  static constexpr const char* kPoolName = "Emblem_Download";
  // An emblem is a small picture, so a longer answer is not one.
  static constexpr size_t kMaxEmblemBytes = 51200;

  using CEmblemGuildWork::CEmblemGuildWork;
  void Init(std::string url, uint32_t aid, std::string authToken, std::string worldName, uint32_t gdid,
            uint32_t version);
  bool Execute() override;
  void OnComplete() override;

  int32_t GetResponseCode() const { return m_responseCode; }
  const std::vector<uint8_t>& GetResponse() const { return m_response; }

 private:
  uint32_t m_version = 0;
  std::vector<uint8_t> m_response;
  int32_t m_responseCode = 500;
};
