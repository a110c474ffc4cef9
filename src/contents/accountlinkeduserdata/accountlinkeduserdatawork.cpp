#include "contents/accountlinkeduserdata/accountlinkeduserdatawork.h"

#include <utility>

#include "contents/accountlinkeduserdata/accountlinkeduserdatamgr.h"
#include "contents/curlmgr.h"

void CAccountLinkedUserDataLoadAsyncWork::Init(uint32_t accountId, std::string worldName, std::string url) {
  BeginFill(std::move(url), Kind::kLoad);
  m_accountId = accountId;
  m_worldName = std::move(worldName);
  AddField("AID", std::to_string(accountId));
  AddField("WorldName", CCURLMgr::ToUTF8(m_worldName));
}

void CAccountLinkedUserDataLoadAsyncWork::OnComplete() {
  if (CAccountLinkedUserDataMgr* account = InstanceCAccountLinkedUserDataMgr()) {
    account->ApplyLoaded(GetResult(), m_accountId, m_worldName, GetResponse());
  }
}

void CAccountLinkedUserDataSaveAsyncWork::Init(uint32_t accountId, std::string worldName, std::string url,
                                               std::string authToken, std::string document) {
  BeginFill(std::move(url), Kind::kSave);
  AddField("AID", std::to_string(accountId));
  AddField("AuthToken", std::move(authToken));
  AddField("WorldName", CCURLMgr::ToUTF8(worldName));
  AddField("data", CCURLMgr::ToUTF8(document));
}

void CAccountLinkedUserDataSaveAsyncWork::OnComplete() {
  if (CAccountLinkedUserDataMgr* account = InstanceCAccountLinkedUserDataMgr()) account->OnSaveComplete();
}
