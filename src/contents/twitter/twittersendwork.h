#pragma once
// One screenshot post: the form (the picture, the text, the account, the token and "submit") is
// posted on a worker thread, and the outcome reaches the post service on the main thread.
#include <cstdint>
#include <string>
#include <utility>

#include "contents/asyncworkresult.h"
#include "core/syslib/nasyncwork.h"

class CTwitterDataSendAsyncWork : public NAsyncWork {
 public:
  static constexpr const char* kPoolName = "TwitterData_Send";
  // The service answers with a short page; the rest is not read.
  static constexpr size_t kMaxReplyBytes = 64 * 1024;
  // The largest picture posted (a screenshot JPEG is far smaller).
  static constexpr size_t kMaxImageBytes = size_t{8} << 20;

  explicit CTwitterDataSendAsyncWork(std::string poolName) : NAsyncWork(std::move(poolName)) {}
  void Reset() override {}
  // The text in the client's code page; imagePath a disk path (UTF-8).
  void Init(std::string url, uint32_t aid, std::string text, std::string imagePath, std::string authToken);
  bool Execute() override;
  void OnComplete() override;

  const AsyncWorkResult& GetResult() const { return m_result; }
  int32_t GetResponseCode() const { return m_responseCode; }

 private:
  std::string m_url;
  uint32_t m_aid = 0;
  std::string m_text;
  std::string m_imagePath;
  std::string m_authToken;
  int32_t m_responseCode = 0;
  AsyncWorkResult m_result;
};
