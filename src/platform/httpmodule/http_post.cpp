// The web transport module: one form post through libcurl. Built as its own shared object,
// loaded the first time the client posts.
#include <curl/curl.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/http_module.h"
#include "platform/httppost.h"

namespace {

using plat::HttpPostStatus;

// libcurl's own set-up, once per process; since 7.84 it may run on any thread.
bool EnsureCurlReady() {
  static std::once_flag once;
  static bool ready = false;
  std::call_once(once, [] { ready = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK; });
  return ready;
}

struct ReplySink {
  std::vector<uint8_t>* bytes = nullptr;
  size_t limit = 0;
  bool overran = false;
};

// Returning less than offered makes libcurl abort the transfer.
size_t AppendReplyBytes(char* data, size_t size, size_t count, void* target) {
  auto* sink = static_cast<ReplySink*>(target);
  if (!sink || !sink->bytes || (count != 0 && size > SIZE_MAX / count)) return 0;
  const size_t total = size * count;
  if (total > sink->limit - sink->bytes->size()) {
    sink->overran = true;
    return 0;
  }
  sink->bytes->insert(sink->bytes->end(), data, data + total);
  return total;
}

struct EasyDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct MimeDeleter {
  void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};
struct HeaderDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

bool AddField(curl_mime* mime, const KesHttpField& field) {
  curl_mimepart* part = curl_mime_addpart(mime);
  return part && field.name && field.value && curl_mime_name(part, field.name) == CURLE_OK &&
         curl_mime_data(part, field.value, CURL_ZERO_TERMINATED) == CURLE_OK;
}

bool AddFile(curl_mime* mime, const KesHttpFile& file) {
  curl_mimepart* part = curl_mime_addpart(mime);
  // The bytes are copied into the part; libcurl opens no file of its own.
  const char* bytes = file.size != 0 ? reinterpret_cast<const char*>(file.bytes) : "";
  return part && file.name && file.fileName && (file.size == 0 || file.bytes) &&
         curl_mime_name(part, file.name) == CURLE_OK && curl_mime_data(part, bytes, file.size) == CURLE_OK &&
         curl_mime_filename(part, file.fileName) == CURLE_OK &&
         (!file.contentType || curl_mime_type(part, file.contentType) == CURLE_OK);
}

// The files placed before field `place` (every remaining one at the end), in their order.
bool AddFilesAt(curl_mime* mime, const KesHttpRequest& request, size_t place) {
  for (size_t i = 0; i < request.fileCount; ++i) {
    const size_t at = std::min(request.files[i].fieldsBefore, request.fieldCount);
    if (at == place && !AddFile(mime, request.files[i])) return false;
  }
  return true;
}

curl_mime* BuildForm(CURL* handle, const KesHttpRequest& request) {
  curl_mime* mime = curl_mime_init(handle);
  if (!mime) return nullptr;
  for (size_t place = 0; place <= request.fieldCount; ++place) {
    if (!AddFilesAt(mime, request, place) || (place < request.fieldCount && !AddField(mime, request.fields[place]))) {
      curl_mime_free(mime);
      return nullptr;
    }
  }
  return mime;
}

curl_slist* BuildHeaders() {
  curl_slist* list = nullptr;
  for (const char* line : {"Content-Type: multipart/form-data", "Expect: 100-continue", "Connection: keep-alive"}) {
    curl_slist* grown = curl_slist_append(list, line);
    if (!grown) {
      curl_slist_free_all(list);
      return nullptr;
    }
    list = grown;
  }
  return list;
}

HttpPostStatus StatusOf(CURLcode code, const ReplySink& sink) {
  if (code == CURLE_OK) return HttpPostStatus::Ok;
  if (sink.overran || code == CURLE_FILESIZE_EXCEEDED) return HttpPostStatus::TooLarge;
  if (code == CURLE_OPERATION_TIMEDOUT) return HttpPostStatus::TimedOut;
  if (code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_URL_MALFORMAT) return HttpPostStatus::BadUrl;
  return HttpPostStatus::Failed;
}

HttpPostStatus Post(const KesHttpRequest& request, std::vector<uint8_t>& reply, int32_t& httpCode) {
  if (!EnsureCurlReady()) return HttpPostStatus::Failed;
  std::unique_ptr<CURL, EasyDeleter> handle(curl_easy_init());
  if (!handle) return HttpPostStatus::Failed;
  std::unique_ptr<curl_mime, MimeDeleter> form(BuildForm(handle.get(), request));
  std::unique_ptr<curl_slist, HeaderDeleter> headers(BuildHeaders());
  if (!form || !headers) return HttpPostStatus::Failed;

  ReplySink sink{&reply, request.maxReplyBytes, false};
  CURL* h = handle.get();
  curl_easy_setopt(h, CURLOPT_URL, request.url);
  // The address comes from a script or a server: it reaches no protocol but these two and is
  // never redirected elsewhere.
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(h, CURLOPT_MIMEPOST, form.get());
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, AppendReplyBytes);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxReplyBytes));
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMs));
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutMs));
  // Time limits without signals: workers are threads of a process that uses its own handlers.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);

  const CURLcode code = curl_easy_perform(h);
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  httpCode = static_cast<int32_t>(status);
  return StatusOf(code, sink);
}

}  // namespace

extern "C" [[gnu::visibility("default")]] void kes_http_post_v2(const KesHttpRequest* request, KesHttpReply* reply) {
  if (!reply) return;
  *reply = KesHttpReply{static_cast<int>(HttpPostStatus::Failed), 0, nullptr, 0};
  if (!request || !request->url || (request->fieldCount != 0 && !request->fields) ||
      (request->fileCount != 0 && !request->files)) {
    return;
  }
  std::vector<uint8_t> bytes;
  int32_t httpCode = 0;
  const HttpPostStatus status = Post(*request, bytes, httpCode);
  reply->httpCode = httpCode;
  if (status == HttpPostStatus::Ok && !bytes.empty()) {
    reply->bytes = static_cast<uint8_t*>(std::malloc(bytes.size()));
    if (!reply->bytes) return;
    std::memcpy(reply->bytes, bytes.data(), bytes.size());
    reply->size = bytes.size();
  }
  reply->status = static_cast<int>(status);
}

extern "C" [[gnu::visibility("default")]] void kes_http_free(KesHttpReply* reply) {
  if (!reply) return;
  std::free(reply->bytes);
  reply->bytes = nullptr;
  reply->size = 0;
}
