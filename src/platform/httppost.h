#pragma once
// One HTTP form post to the web service, made on the calling thread (a background worker): text
// fields and file parts in (multipart/form-data), the status and the reply's bytes out. Only http and https addresses
// are taken, no redirect is followed, the transfer has a time limit and the reply a size limit, so an address that
// arrives from outside cannot reach other protocols or fill the memory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct HttpFormField {
  std::string name;
  std::string value;  // sent up to its first zero byte
};

// A file part: the bytes are sent whole under the file name and content type given, so that the
// caller posts exactly the bytes it checked (nothing is read from disk here).
struct HttpFormFile {
  std::string name;
  std::string fileName;  // sent up to its first zero byte
  std::vector<uint8_t> bytes;
  std::string contentType;  // empty: the transport's default for files
  // Sent after this many of the text fields (all of them by default), so a form can put a file
  // part first; files of one place keep the order given.
  size_t fieldsBefore = SIZE_MAX;
};

struct HttpPostRequest {
  std::string url;
  std::vector<HttpFormField> fields;
  std::vector<HttpFormFile> files;   // placed among the fields by their fieldsBefore
  uint32_t timeoutMs = 3000;         // the whole transfer
  uint32_t connectTimeoutMs = 3000;  // the connection alone
  size_t maxReplyBytes = 1 << 20;    // a longer reply is refused
};

enum class HttpPostStatus {
  Ok,        // the exchange completed (whatever the HTTP status)
  BadUrl,    // not an http or https address: nothing was sent
  TimedOut,  // a time limit passed
  TooLarge,  // the reply ran past maxReplyBytes
  Failed,    // any other failure of the transfer
};

struct HttpPostResult {
  HttpPostStatus status = HttpPostStatus::Failed;
  int32_t httpCode = 0;        // the server's status code, 0 when none arrived
  std::vector<uint8_t> reply;  // empty unless status is Ok
};

// Whether the text is an address this transport fetches: "http://" or "https://" (any case) and
// a host after it.
bool IsHttpUrl(std::string_view url);

// Blocks until the exchange ends or a limit passes. Safe to call from several threads at once.
HttpPostResult HttpPostForm(const HttpPostRequest& request);

}  // namespace plat
