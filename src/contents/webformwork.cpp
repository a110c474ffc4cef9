#include "contents/webformwork.h"

#include <charconv>

#include "contents/curlmgr.h"
#include "platform/clock.h"

void CWebFormWork::BeginFill(std::string url, Kind kind) {
  SetKey(timeGetTime(), 0);
  m_post.Begin(std::move(url));
  m_kind = kind;
  m_response.clear();
  m_result = AsyncWorkResult();
}

void CWebFormWork::AddTextField(std::string_view name, const std::string& text) {
  CCURLMgr::ToUTF8(text, m_converted);
  AddField(name, m_converted);
}

void CWebFormWork::AddNumberField(std::string_view name, uint32_t value) {
  char digits[16];
  const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
  AddField(name, std::string_view(digits, static_cast<size_t>(end.ptr - digits)));
}

bool CWebFormWork::Execute() {
  const int code = m_post.Perform();
  m_result.line = __LINE__;
  m_result.file = __FILE__;
  if (code == CCURLPostHander::kOk) {
    if (m_kind == Kind::kLoad) m_response = CCURLMgr::FromUTF8(m_post.GetResponseText());
    m_post.DropResponse();
    m_result.text = "good";
    m_result.success = true;
  } else if (m_kind == Kind::kSave) {
    // A load that did not go through keeps its unknown outcome; a save says it failed.
    m_result.text = "fail";
    m_result.success = false;
  }
  return false;
}
