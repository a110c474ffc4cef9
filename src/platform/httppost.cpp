#include "platform/httppost.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "platform/clientmodule.h"
#include "platform/http_module.h"
#include "platform/log.h"

namespace plat {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

struct HttpModule {
  KesHttpPostFn post = nullptr;
  KesHttpFreeFn free = nullptr;
};

// Loaded the first time the client posts (see http_module.h for why it is a module).
const HttpModule& LoadHttpModule() {
  static HttpModule module;
  static std::once_flag once;
  std::call_once(once, [] {
    std::string tried;
    const auto accept = [](void* handle) {
      auto post = reinterpret_cast<KesHttpPostFn>(dlsym(handle, kHttpPostSymbol));
      auto release = reinterpret_cast<KesHttpFreeFn>(dlsym(handle, kHttpFreeSymbol));
      if (!post || !release) return false;
      module = HttpModule{post, release};
      return true;
    };
    if (!LoadClientModule(ClientModulePaths(kHttpModuleFile, KES_HTTP_MODULE_BUILT), accept,
                          "not the web transport module", tried)) {
      LogError("posting to the web service is unavailable: the module %s was not loaded:%s", kHttpModuleFile,
               tried.c_str());
    }
  });
  return module;
}

HttpPostStatus StatusFromModule(int status) {
  switch (status) {
    case static_cast<int>(HttpPostStatus::Ok): return HttpPostStatus::Ok;
    case static_cast<int>(HttpPostStatus::BadUrl): return HttpPostStatus::BadUrl;
    case static_cast<int>(HttpPostStatus::TimedOut): return HttpPostStatus::TimedOut;
    case static_cast<int>(HttpPostStatus::TooLarge): return HttpPostStatus::TooLarge;
    default: return HttpPostStatus::Failed;
  }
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
  const HttpModule& module = LoadHttpModule();
  if (!module.post) return result;
  std::vector<KesHttpField> fields;
  fields.reserve(request.fields.size());
  for (const HttpFormField& field : request.fields) fields.push_back({field.name.c_str(), field.value.c_str()});
  std::vector<KesHttpFile> files;
  files.reserve(request.files.size());
  for (const HttpFormFile& file : request.files) {
    files.push_back({file.name.c_str(), file.fileName.c_str(),
                     file.contentType.empty() ? nullptr : file.contentType.c_str(), file.bytes.data(),
                     file.bytes.size(), file.fieldsBefore});
  }
  const KesHttpRequest plain{
      request.url.c_str(),      fields.data(),        fields.size(), files.data(), files.size(), request.timeoutMs,
      request.connectTimeoutMs, request.maxReplyBytes};
  KesHttpReply reply{};
  module.post(&plain, &reply);
  result.status = StatusFromModule(reply.status);
  result.httpCode = reply.httpCode;
  if (result.status == HttpPostStatus::Ok && reply.bytes && reply.size <= request.maxReplyBytes) {
    result.reply.assign(reply.bytes, reply.bytes + reply.size);
  }
  module.free(&reply);
  return result;
}

}  // namespace plat
