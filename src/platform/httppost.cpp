#include "platform/httppost.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <mutex>

namespace plat {

namespace {

// libcurl's own set-up, once per process; since 7.84 it may run on any thread.
bool EnsureCurlReady() {
  static std::once_flag once;
  static bool ready = false;
  std::call_once(once, [] { ready = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK; });
  return ready;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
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

curl_mime* BuildForm(CURL* handle, const std::vector<HttpFormField>& fields) {
  curl_mime* mime = curl_mime_init(handle);
  if (!mime) return nullptr;
  for (const HttpFormField& field : fields) {
    curl_mimepart* part = curl_mime_addpart(mime);
    if (!part || curl_mime_name(part, field.name.c_str()) != CURLE_OK ||
        curl_mime_data(part, field.value.c_str(), CURL_ZERO_TERMINATED) != CURLE_OK) {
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

}  // namespace

bool IsHttpUrl(std::string_view url) {
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
    if (StartsWithNoCase(url, scheme)) return url.size() > scheme.size();
  }
  return false;
}

HttpPostResult HttpPostForm(const HttpPostRequest& request) {
  HttpPostResult result;
  if (!IsHttpUrl(request.url) || request.url.find('\0') != std::string::npos) {
    result.status = HttpPostStatus::BadUrl;
    return result;
  }
  if (!EnsureCurlReady()) return result;
  std::unique_ptr<CURL, EasyDeleter> handle(curl_easy_init());
  if (!handle) return result;
  std::unique_ptr<curl_mime, MimeDeleter> form(BuildForm(handle.get(), request.fields));
  std::unique_ptr<curl_slist, HeaderDeleter> headers(BuildHeaders());
  if (!form || !headers) return result;

  ReplySink sink{&result.reply, request.maxReplyBytes, false};
  CURL* h = handle.get();
  curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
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
  long httpCode = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &httpCode);
  result.httpCode = static_cast<int32_t>(httpCode);
  result.status = StatusOf(code, sink);
  if (result.status != HttpPostStatus::Ok) result.reply.clear();
  return result;
}

}  // namespace plat
