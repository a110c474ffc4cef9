#include "contents/emblem/emblemrequest.h"

#include "contents/curlmgr.h"
#include "platform/clock.h"

void CEmblemGuildWork::InitGuild(std::string url, uint32_t aid, std::string authToken, std::string worldName,
                                 uint32_t gdid) {
  SetKey(timeGetTime(), 0);
  m_url = std::move(url);
  m_aid = aid;
  m_authToken = std::move(authToken);
  m_worldName = std::move(worldName);
  m_gdid = gdid;
  m_result = AsyncWorkResult();
}

void CEmblemGuildWork::AddGuildFields(CCURLPostHander& post) const {
  post.AddFormField("AID", std::to_string(m_aid));
  post.AddFormField("AuthToken", m_authToken);
  post.AddFormField("WorldName", CCURLMgr::ToUTF8(m_worldName));
  post.AddFormField("GDID", std::to_string(m_gdid));
}

bool CEmblemGuildWork::Perform(CCURLPostHander& post, int32_t line, const char* file) {
  const bool ok = post.Perform() == CCURLPostHander::kOk;
  m_result.line = line;
  m_result.file = file;
  m_result.text = ok ? "good" : "fail";
  m_result.success = ok;
  return ok;
}
