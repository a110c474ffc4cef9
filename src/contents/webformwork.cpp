#include "contents/webformwork.h"

#include "contents/curlmgr.h"
#include "contents/curlposthander.h"
#include "platform/clock.h"

void CWebFormWork::BeginFill(std::string url, Kind kind) {
  SetKey(timeGetTime(), 0);
  m_url = std::move(url);
  m_kind = kind;
  m_fields.clear();
  m_response.clear();
  m_result = AsyncWorkResult();
}

bool CWebFormWork::Execute() {
  CCURLPostHander post(m_url);
  for (const auto& [name, value] : m_fields) post.AddFormField(name, value);
  const int code = post.Perform();
  m_result.line = __LINE__;
  m_result.file = __FILE__;
  if (code == CCURLPostHander::kOk) {
    if (m_kind == Kind::kLoad) m_response = CCURLMgr::FromUTF8(post.GetResponseText());
    m_result.text = "good";
    m_result.success = true;
  } else if (m_kind == Kind::kSave) {
    // A load that did not go through keeps its unknown outcome; a save says it failed.
    m_result.text = "fail";
    m_result.success = false;
  }
  return false;
}
