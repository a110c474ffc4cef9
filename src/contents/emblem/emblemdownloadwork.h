#pragma once
// One guild emblem asked of the web service: the form is posted on a worker thread, and the answer
// reaches the emblem manager on the main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "contents/asyncworkresult.h"
#include "core/syslib/nasyncwork.h"

class CEmblemDataDownloadAsyncWork : public NAsyncWork {
 public:
  static constexpr const char* kPoolName = "Emblem_Download";
  // An emblem is a small picture, so a longer answer is not one.
  static constexpr size_t kMaxEmblemBytes = 51200;

  explicit CEmblemDataDownloadAsyncWork(std::string poolName) : NAsyncWork(std::move(poolName)) {}
  void Reset() override {}
  void Init(std::string url, uint32_t aid, std::string authToken, std::string worldName, uint32_t gdid,
            uint32_t version);
  bool Execute() override;
  void OnComplete() override;

  const AsyncWorkResult& GetResult() const { return m_result; }
  int32_t GetResponseCode() const { return m_responseCode; }
  const std::vector<uint8_t>& GetResponse() const { return m_response; }

 private:
  std::string m_url;
  uint32_t m_aid = 0;
  std::string m_authToken;
  std::string m_worldName;
  uint32_t m_gdid = 0;
  uint32_t m_version = 0;
  std::vector<uint8_t> m_response;
  int32_t m_responseCode = 500;
  AsyncWorkResult m_result;
};
