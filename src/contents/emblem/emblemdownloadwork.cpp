#include "contents/emblem/emblemdownloadwork.h"

#include <utility>

#include "contents/emblem/emblemdatamgr.h"
#include "contents/emblem/emblemrequest.h"
#include "platform/clock.h"

void CEmblemDataDownloadAsyncWork::Init(std::string url, uint32_t aid, std::string authToken, std::string worldName,
                                        uint32_t gdid, uint32_t version) {
  SetKey(timeGetTime(), 0);
  m_url = std::move(url);
  m_aid = aid;
  m_authToken = std::move(authToken);
  m_worldName = std::move(worldName);
  m_gdid = gdid;
  m_version = version;
  m_response.clear();
  m_responseCode = 500;
  m_result = AsyncWorkResult();
}

bool CEmblemDataDownloadAsyncWork::Execute() {
  CCURLPostHander post(m_url, kMaxEmblemBytes);
  AddEmblemGuildFields(post, m_aid, m_authToken, m_worldName, m_gdid);
  post.AddFormField("Version", std::to_string(m_version));
  const int code = post.Perform();
  m_result.line = __LINE__;
  m_result.file = __FILE__;
  if (code != CCURLPostHander::kOk) {
    m_result.text = "fail";
    m_result.success = false;
    return false;
  }
  m_responseCode = post.GetResponseCode();
  m_response.assign(post.GetResponseText().begin(), post.GetResponseText().end());
  m_result.text = "good";
  m_result.success = true;
  return false;
}

void CEmblemDataDownloadAsyncWork::OnComplete() {
  if (CEmblemDataMgr* emblems = InstanceCEmblemDataMgr()) {
    emblems->OnDownloadComplete(m_result, m_responseCode, m_response, m_gdid, m_version);
  }
}
