#include "contents/accountlinkeduserdata/accountlinkeduserdatawork.h"

#include <utility>

#include "contents/accountlinkeduserdata/accountlinkeduserdatamgr.h"

void CAccountLinkedUserDataLoadAsyncWork::Init(uint32_t accountId, std::string worldName, std::string url) {
  BeginFill(std::move(url), Kind::kLoad);
  m_accountId = accountId;
  m_worldName = std::move(worldName);
  AddNumberField("AID", accountId);
  AddTextField("WorldName", m_worldName);
}

void CAccountLinkedUserDataLoadAsyncWork::OnComplete() {
  if (CAccountLinkedUserDataMgr* account = InstanceCAccountLinkedUserDataMgr()) {
    account->ApplyLoaded(GetResult(), m_accountId, m_worldName, GetResponse());
  }
}

void CAccountLinkedUserDataSaveAsyncWork::Init(uint32_t accountId, std::string worldName, std::string url,
                                               std::string authToken, std::string document) {
  BeginFill(std::move(url), Kind::kSave);
  AddNumberField("AID", accountId);
  AddField("AuthToken", authToken);
  AddTextField("WorldName", worldName);
  AddTextField("data", document);
}

void CAccountLinkedUserDataSaveAsyncWork::OnComplete() {
  if (CAccountLinkedUserDataMgr* account = InstanceCAccountLinkedUserDataMgr()) account->OnSaveComplete();
}
