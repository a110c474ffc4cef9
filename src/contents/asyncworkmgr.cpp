#include "contents/asyncworkmgr.h"

#include <utility>

CAsyncWorkRecycleObjectPoolMgr::CAsyncWorkRecycleObjectPoolMgr() {
  m_pools[CEmblemDataDownloadAsyncWork::kPoolName] = &m_emblemDownloads;
}

void CAsyncWorkMgr::RequestEmblemDataDownload(std::string url, uint32_t aid, std::string authToken,
                                              std::string worldName, uint32_t gdid, uint32_t version) {
  NAsyncWorkPtr work(&m_poolMgr, CEmblemDataDownloadAsyncWork::kPoolName);
  auto* download = dynamic_cast<CEmblemDataDownloadAsyncWork*>(work.Get());
  if (!download) return;
  download->Init(std::move(url), aid, std::move(authToken), std::move(worldName), gdid, version);
  PostRequest(work);
}
