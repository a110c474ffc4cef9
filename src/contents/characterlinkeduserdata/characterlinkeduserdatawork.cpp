#include "contents/characterlinkeduserdata/characterlinkeduserdatawork.h"

#include <utility>

#include "contents/characterlinkeduserdata/characterlinkeduserdatamgr.h"
#include "contents/curlmgr.h"

void CCharacterLinkedUserDataLoadAsyncWork::Init(uint32_t accountId, uint32_t characterId, std::string worldName,
                                                 std::string url, std::string authToken) {
  BeginFill(std::move(url), Kind::kLoad);
  m_accountId = accountId;
  m_characterId = characterId;
  m_worldName = std::move(worldName);
  AddField("AID", std::to_string(accountId));
  AddField("GID", std::to_string(characterId));
  AddField("AuthToken", std::move(authToken));
  AddField("WorldName", CCURLMgr::ToUTF8(m_worldName));
}

void CCharacterLinkedUserDataLoadAsyncWork::OnComplete() {
  if (CCharacterLinkedUserDataMgr* character = InstanceCCharacterLinkedUserDataMgr()) {
    character->ApplyLoaded(GetResult(), m_accountId, m_characterId, m_worldName, GetResponse());
  }
}

void CCharacterLinkedUserDataSaveAsyncWork::Init(uint32_t accountId, uint32_t characterId, std::string worldName,
                                                 std::string url, std::string authToken, std::string document) {
  BeginFill(std::move(url), Kind::kSave);
  AddField("AID", std::to_string(accountId));
  AddField("GID", std::to_string(characterId));
  AddField("AuthToken", std::move(authToken));
  AddField("WorldName", CCURLMgr::ToUTF8(worldName));
  AddField("data", CCURLMgr::ToUTF8(document));
}

void CCharacterLinkedUserDataSaveAsyncWork::OnComplete() {
  if (CCharacterLinkedUserDataMgr* character = InstanceCCharacterLinkedUserDataMgr()) character->OnSaveComplete();
}
