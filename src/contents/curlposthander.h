#pragma once
// One form post of a web work item, built and performed on its worker thread: the text and file
// parts, in the order added, go out in one request with the service's headers and time
// limits. A token travels only over https, or to this machine: a plain http address of another
// host is refused before anything is sent.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/httppost.h"

class CCURLPostHander {
 public:
  // The transfer's outcome as the work items read it: 0 a completed exchange, whatever the HTTP
  // status; anything else a failure.
  static constexpr int kOk = 0;
  static constexpr int kRefusedAddress = 3;
  static constexpr int kWriteStopped = 23;
  static constexpr int kTimedOut = 28;
  static constexpr int kFailed = 56;
  static constexpr uint32_t kTimeoutMs = 3000;

  explicit CCURLPostHander(std::string url, size_t maxReplyBytes = plat::HttpPostRequest().maxReplyBytes);

  // Starts another form to the address on the same object: no parts, no answer. The parts' room
  // stays, so that a pooled work item fills its form again without allocating.
  void Begin(std::string url);
  // A text part: the contents up to their first zero byte.
  void AddFormField(std::string_view name, std::string_view contents);
  // A file part of the bytes given (the ones the caller checked); empty content type: the default.
  void AddFormFile(const std::string& name, const std::string& fileName, std::vector<uint8_t> bytes,
                   const std::string& contentType = {});
  int Perform();
  // The server's status code of the last exchange; 0 when none arrived.
  int32_t GetResponseCode() const { return m_responseCode; }
  const std::string& GetResponseText() const { return m_response; }
  // Frees the answer once it has been read (a pooled item keeps no reply while it waits).
  void DropResponse() { std::string().swap(m_response); }

  // Whether a token may be sent to the address: https, or http to a loopback host.
  static bool IsSafeAddress(const std::string& url);

 private:
  plat::HttpPostRequest m_request;
  size_t m_fieldCount = 0;  // of m_request.fields, the ones of this form
  int32_t m_responseCode = 0;
  std::string m_response;
};
