#include "contents/asyncworkmgr.h"

#include <utility>

CAsyncWorkRecycleObjectPoolMgr::CAsyncWorkRecycleObjectPoolMgr() {
  m_pools[CEmblemDataDownloadAsyncWork::kPoolName] = &m_emblemDownloads;
  m_pools[CEmblemDataUploadAsyncWork::kPoolName] = &m_emblemUploads;
  m_pools[CTwitterDataSendAsyncWork::kPoolName] = &m_twitterSends;
}

void CAsyncWorkMgr::RequestEmblemDataDownload(std::string url, uint32_t aid, std::string authToken,
                                              std::string worldName, uint32_t gdid, uint32_t version) {
  NAsyncWorkPtr work(&m_poolMgr, CEmblemDataDownloadAsyncWork::kPoolName);
  auto* download = dynamic_cast<CEmblemDataDownloadAsyncWork*>(work.Get());
  if (!download) return;
  download->Init(std::move(url), aid, std::move(authToken), std::move(worldName), gdid, version);
  PostRequest(work);
}

bool CAsyncWorkMgr::RequestEmblemDataUpload(std::string url, uint32_t aid, std::string authToken, std::string worldName,
                                            uint32_t gdid, std::string imagePath, std::vector<uint8_t> picture) {
  NAsyncWorkPtr work(&m_poolMgr, CEmblemDataUploadAsyncWork::kPoolName);
  auto* upload = dynamic_cast<CEmblemDataUploadAsyncWork*>(work.Get());
  if (!upload) return false;
  upload->Init(std::move(url), aid, std::move(authToken), std::move(worldName), gdid, std::move(imagePath),
               std::move(picture));
  PostRequest(work);
  return true;
}

bool CAsyncWorkMgr::RequestTwitterDataSend(std::string url, uint32_t aid, std::string text, std::string imagePath,
                                           std::string authToken) {
  NAsyncWorkPtr work(&m_poolMgr, CTwitterDataSendAsyncWork::kPoolName);
  auto* send = dynamic_cast<CTwitterDataSendAsyncWork*>(work.Get());
  if (!send) return false;
  send->Init(std::move(url), aid, std::move(text), std::move(imagePath), std::move(authToken));
  PostRequest(work);
  return true;
}
