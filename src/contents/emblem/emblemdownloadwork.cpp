#include "contents/emblem/emblemdownloadwork.h"

#include <utility>

#include "contents/emblem/emblemdatamgr.h"

void CEmblemDataDownloadAsyncWork::Init(std::string url, uint32_t aid, std::string authToken, std::string worldName,
                                        uint32_t gdid, uint32_t version) {
  InitGuild(std::move(url), aid, std::move(authToken), std::move(worldName), gdid);
  m_version = version;
  m_response.clear();
  m_responseCode = 500;
}

bool CEmblemDataDownloadAsyncWork::Execute() {
  CCURLPostHander post(Url(), kMaxEmblemBytes);
  AddGuildFields(post);
  post.AddFormField("Version", std::to_string(m_version));
  if (!Perform(post, __LINE__, __FILE__)) return false;
  m_responseCode = post.GetResponseCode();
  m_response.assign(post.GetResponseText().begin(), post.GetResponseText().end());
  return false;
}

void CEmblemDataDownloadAsyncWork::OnComplete() {
  if (CEmblemDataMgr* emblems = InstanceCEmblemDataMgr()) {
    emblems->OnDownloadComplete(m_result, m_responseCode, m_response, m_gdid, m_version);
  }
}
