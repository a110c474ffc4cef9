#include "contents/asyncworkmgr.h"

#include <utility>

CAsyncWorkRecycleObjectPoolMgr::CAsyncWorkRecycleObjectPoolMgr() {
  m_pools[CAccountLinkedUserDataLoadAsyncWork::kPoolName] = &m_accountLoads;
  m_pools[CAccountLinkedUserDataSaveAsyncWork::kPoolName] = &m_accountSaves;
  m_pools[CCharacterLinkedUserDataLoadAsyncWork::kPoolName] = &m_characterLoads;
  m_pools[CCharacterLinkedUserDataSaveAsyncWork::kPoolName] = &m_characterSaves;
  m_pools[CTwitterDataSendAsyncWork::kPoolName] = &m_twitterSends;
  m_pools[CEmblemDataUploadAsyncWork::kPoolName] = &m_emblemUploads;
  m_pools[CEmblemDataDownloadAsyncWork::kPoolName] = &m_emblemDownloads;
}

void CAsyncWorkMgr::RequestAccountLinkedUserDataLoad(uint32_t aid, std::string worldName, std::string url) {
  Request<CAccountLinkedUserDataLoadAsyncWork>(aid, std::move(worldName), std::move(url));
}

void CAsyncWorkMgr::RequestAccountLinkedUserDataSave(uint32_t aid, std::string worldName, std::string url,
                                                     std::string authToken, std::string document) {
  Request<CAccountLinkedUserDataSaveAsyncWork>(aid, std::move(worldName), std::move(url), std::move(authToken),
                                               std::move(document));
}

void CAsyncWorkMgr::RequestCharacterLinkedUserDataLoad(uint32_t aid, uint32_t gid, std::string worldName,
                                                       std::string url, std::string authToken) {
  Request<CCharacterLinkedUserDataLoadAsyncWork>(aid, gid, std::move(worldName), std::move(url), std::move(authToken));
}

void CAsyncWorkMgr::RequestCharacterLinkedUserDataSave(uint32_t aid, uint32_t gid, std::string worldName,
                                                       std::string url, std::string authToken, std::string document) {
  Request<CCharacterLinkedUserDataSaveAsyncWork>(aid, gid, std::move(worldName), std::move(url), std::move(authToken),
                                                 std::move(document));
}

void CAsyncWorkMgr::RequestEmblemDataDownload(std::string url, uint32_t aid, std::string authToken,
                                              std::string worldName, uint32_t gdid, uint32_t version) {
  Request<CEmblemDataDownloadAsyncWork>(std::move(url), aid, std::move(authToken), std::move(worldName), gdid, version);
}

bool CAsyncWorkMgr::RequestEmblemDataUpload(std::string url, uint32_t aid, std::string authToken, std::string worldName,
                                            uint32_t gdid, std::string imagePath, std::vector<uint8_t> picture) {
  return Request<CEmblemDataUploadAsyncWork>(std::move(url), aid, std::move(authToken), std::move(worldName), gdid,
                                             std::move(imagePath), std::move(picture));
}

bool CAsyncWorkMgr::RequestTwitterDataSend(std::string url, uint32_t aid, std::string text, std::string imagePath,
                                           std::string authToken) {
  return Request<CTwitterDataSendAsyncWork>(std::move(url), aid, std::move(text), std::move(imagePath),
                                            std::move(authToken));
}
