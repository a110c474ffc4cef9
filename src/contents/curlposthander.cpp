#include "contents/curlposthander.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <set>
#include <string_view>
#include <utility>

#include "platform/log.h"

namespace {

constexpr std::string_view kHttpsScheme = "https://";
constexpr std::string_view kHttpScheme = "http://";
constexpr int kLoopbackFirstOctet = 127;
constexpr int kOctetCount = 4;
constexpr int kOctetMax = 255;

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The host of an http address: after the scheme and any user part, before the port or path.
std::string HostOf(std::string_view rest) {
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#\\"));
  const size_t at = authority.rfind('@');
  if (at != std::string_view::npos) authority.remove_prefix(at + 1);
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    return close == std::string_view::npos ? std::string() : Lower(authority.substr(0, close + 1));
  }
  return Lower(authority.substr(0, authority.find(':')));
}

// 127.a.b.c written as four decimal numbers.
bool IsLoopbackV4(const std::string& host) {
  int octets = 0;
  size_t at = 0;
  while (at <= host.size()) {
    const size_t end = std::min(host.find('.', at), host.size());
    const std::string_view part(host.data() + at, end - at);
    if (part.empty() || part.size() > 3 ||
        !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return false;
    const int value = std::stoi(std::string(part));
    if (value > kOctetMax || (octets == 0 && value != kLoopbackFirstOctet)) return false;
    ++octets;
    at = end + 1;
  }
  return octets == kOctetCount;
}

bool IsLoopbackHost(const std::string& host) { return host == "localhost" || host == "[::1]" || IsLoopbackV4(host); }

// Each refused address is logged once: a work kind that retries every login does not fill the log.
// Only the address goes out, never the form (it carries the token).
void LogRefusedAddress(const std::string& url) {
  static std::mutex lock;
  static std::set<std::string> logged;
  const std::string shown = url.substr(0, url.find_first_of("?#"));
  std::lock_guard<std::mutex> guard(lock);
  if (!logged.insert(shown).second) return;
  plat::LogWarning("web: %s is refused: a token goes over https or to this machine only", shown.c_str());
}

int ResultOf(plat::HttpPostStatus status) {
  switch (status) {
    case plat::HttpPostStatus::Ok: return CCURLPostHander::kOk;
    case plat::HttpPostStatus::BadUrl: return CCURLPostHander::kRefusedAddress;
    case plat::HttpPostStatus::TimedOut: return CCURLPostHander::kTimedOut;
    case plat::HttpPostStatus::TooLarge: return CCURLPostHander::kWriteStopped;
    case plat::HttpPostStatus::Failed: break;
  }
  return CCURLPostHander::kFailed;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && Lower(text.substr(0, prefix.size())) == prefix;
}

}  // namespace

CCURLPostHander::CCURLPostHander(std::string url, size_t maxReplyBytes) {
  m_request.url = std::move(url);
  m_request.timeoutMs = kTimeoutMs;
  m_request.connectTimeoutMs = kTimeoutMs;
  m_request.maxReplyBytes = maxReplyBytes;
}

void CCURLPostHander::Begin(std::string url) {
  m_request.url = std::move(url);
  m_fieldCount = 0;
  m_request.files.clear();
  m_responseCode = 0;
  m_response.clear();
}

void CCURLPostHander::AddFormField(std::string_view name, std::string_view contents) {
  const std::string_view value = contents.substr(0, contents.find('\0'));
  // A part of an earlier form on this object is written over in place, keeping its room.
  if (m_fieldCount < m_request.fields.size()) {
    plat::HttpFormField& field = m_request.fields[m_fieldCount];
    field.name.assign(name);
    field.value.assign(value);
  } else {
    m_request.fields.push_back({std::string(name), std::string(value)});
  }
  ++m_fieldCount;
}

void CCURLPostHander::AddFormFile(const std::string& name, const std::string& fileName, std::vector<uint8_t> bytes,
                                  const std::string& contentType) {
  m_request.files.push_back({name, fileName, std::move(bytes), contentType, m_request.fields.size()});
}

bool CCURLPostHander::IsSafeAddress(const std::string& url) {
  if (StartsWithNoCase(url, kHttpsScheme)) return true;
  if (!StartsWithNoCase(url, kHttpScheme)) return false;
  return IsLoopbackHost(HostOf(std::string_view(url).substr(kHttpScheme.size())));
}

int CCURLPostHander::Perform() {
  m_responseCode = 0;
  m_response.clear();
  // Parts left over from a longer earlier form are not this form's.
  if (m_request.fields.size() > m_fieldCount) m_request.fields.resize(m_fieldCount);
  if (!IsSafeAddress(m_request.url)) {
    if (plat::IsHttpUrl(m_request.url)) LogRefusedAddress(m_request.url);
    return kRefusedAddress;
  }
  plat::HttpPostResult reply = plat::HttpPostForm(m_request);
  m_responseCode = reply.httpCode;
  m_response.assign(reply.reply.begin(), reply.reply.end());
  return ResultOf(reply.status);
}
