#pragma once
// The client's background work manager (web requests and other work items) on two workers, with
// the pools its work items come from.
#include <cstdint>
#include <string>
#include <vector>

#include "contents/emblem/emblemdownloadwork.h"
#include "contents/emblem/emblemuploadwork.h"
#include "contents/twitter/twittersendwork.h"
#include "core/syslib/nasyncworkmgr.h"
#include "core/syslib/nrecycleobject.h"
#include "core/syslib/singleton.h"

// One pool per kind of work item, entered under the kind's pool name and owned here: the emblem
// download and upload and the screenshot post.
class CAsyncWorkRecycleObjectPoolMgr : public NRecycleObjectPoolMgr {
 public:
  CAsyncWorkRecycleObjectPoolMgr();

 private:
  NRecycleObjectPool<CEmblemDataDownloadAsyncWork> m_emblemDownloads{CEmblemDataDownloadAsyncWork::kPoolName};
  NRecycleObjectPool<CEmblemDataUploadAsyncWork> m_emblemUploads{CEmblemDataUploadAsyncWork::kPoolName};
  NRecycleObjectPool<CTwitterDataSendAsyncWork> m_twitterSends{CTwitterDataSendAsyncWork::kPoolName};
};

// Holds the pools ahead of the work manager base, so that they outlive the queues whose items go
// back to them when the base is destroyed.
struct CAsyncWorkPoolHolder {
  CAsyncWorkRecycleObjectPoolMgr m_poolMgr;
};

class CAsyncWorkMgr : private CAsyncWorkPoolHolder, public NAsyncWorkMgr, public CSingleton<CAsyncWorkMgr> {
 public:
  // Succeeds whatever the base's ready flag says.
  explicit CAsyncWorkMgr(uint32_t workerCount) : NAsyncWorkMgr(workerCount) {}

  CAsyncWorkRecycleObjectPoolMgr* GetPoolMgr() { return &m_poolMgr; }

  // Each takes an item of its kind, fills it and posts it; without an item nothing is asked.
  void RequestEmblemDataDownload(std::string url, uint32_t aid, std::string authToken, std::string worldName,
                                 uint32_t gdid, uint32_t version);
  // False when no item could be taken (nothing is posted then).
  bool RequestEmblemDataUpload(std::string url, uint32_t aid, std::string authToken, std::string worldName,
                               uint32_t gdid, std::string imagePath, std::vector<uint8_t> picture);
  // False when no item could be taken (nothing is posted then).
  bool RequestTwitterDataSend(std::string url, uint32_t aid, std::string text, std::string imagePath,
                              std::string authToken);
};

inline CAsyncWorkMgr* InstanceCAsyncWorkMgr() { return CAsyncWorkMgr::GetInstance(); }
