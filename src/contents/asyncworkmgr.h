#pragma once
// The client's background work manager (web requests and other work items) on two workers, with
// the pools its work items come from.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "contents/accountlinkeduserdata/accountlinkeduserdatawork.h"
#include "contents/characterlinkeduserdata/characterlinkeduserdatawork.h"
#include "contents/emblem/emblemdownloadwork.h"
#include "contents/emblem/emblemuploadwork.h"
#include "contents/twitter/twittersendwork.h"
#include "core/syslib/nasyncworkmgr.h"
#include "core/syslib/nrecycleobject.h"
#include "core/syslib/singleton.h"

// One pool per kind of work item, entered under the kind's pool name and owned here; the pools are
// made in the order of their members (the linked settings, the screenshot post, the emblems).
class CAsyncWorkRecycleObjectPoolMgr : public NRecycleObjectPoolMgr {
 public:
  CAsyncWorkRecycleObjectPoolMgr();

 private:
  template <class Work>
  using Pool = NRecycleObjectPool<Work>;
  Pool<CAccountLinkedUserDataLoadAsyncWork> m_accountLoads{CAccountLinkedUserDataLoadAsyncWork::kPoolName};
  Pool<CAccountLinkedUserDataSaveAsyncWork> m_accountSaves{CAccountLinkedUserDataSaveAsyncWork::kPoolName};
  Pool<CCharacterLinkedUserDataLoadAsyncWork> m_characterLoads{CCharacterLinkedUserDataLoadAsyncWork::kPoolName};
  Pool<CCharacterLinkedUserDataSaveAsyncWork> m_characterSaves{CCharacterLinkedUserDataSaveAsyncWork::kPoolName};
  Pool<CTwitterDataSendAsyncWork> m_twitterSends{CTwitterDataSendAsyncWork::kPoolName};
  Pool<CEmblemDataUploadAsyncWork> m_emblemUploads{CEmblemDataUploadAsyncWork::kPoolName};
  Pool<CEmblemDataDownloadAsyncWork> m_emblemDownloads{CEmblemDataDownloadAsyncWork::kPoolName};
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
  void RequestAccountLinkedUserDataLoad(uint32_t aid, std::string worldName, std::string url);
  void RequestAccountLinkedUserDataSave(uint32_t aid, std::string worldName, std::string url, std::string authToken,
                                        std::string document);
  void RequestCharacterLinkedUserDataLoad(uint32_t aid, uint32_t gid, std::string worldName, std::string url,
                                          std::string authToken);
  void RequestCharacterLinkedUserDataSave(uint32_t aid, uint32_t gid, std::string worldName, std::string url,
                                          std::string authToken, std::string document);
  void RequestEmblemDataDownload(std::string url, uint32_t aid, std::string authToken, std::string worldName,
                                 uint32_t gdid, uint32_t version);
  // False when no item could be taken (nothing is posted then).
  bool RequestEmblemDataUpload(std::string url, uint32_t aid, std::string authToken, std::string worldName,
                               uint32_t gdid, std::string imagePath, std::vector<uint8_t> picture);
  // False when no item could be taken (nothing is posted then).
  bool RequestTwitterDataSend(std::string url, uint32_t aid, std::string text, std::string imagePath,
                              std::string authToken);

 private:
  // Takes an item of the kind from its pool, fills it and posts it; false when no item was taken.
  template <class Work, class... Values>
  bool Request(Values&&... values) {
    NAsyncWorkPtr work(&m_poolMgr, Work::kPoolName);
    auto* item = dynamic_cast<Work*>(work.Get());
    if (!item) return false;
    item->Init(std::forward<Values>(values)...);
    PostRequest(work);
    return true;
  }
};

inline CAsyncWorkMgr* InstanceCAsyncWorkMgr() { return CAsyncWorkMgr::GetInstance(); }
