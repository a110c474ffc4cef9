#include "contents/characterlinkeduserdata/characterlinkeduserdatawork.h"

#include <utility>

#include "contents/characterlinkeduserdata/characterlinkeduserdatamgr.h"

void CCharacterLinkedUserDataLoadAsyncWork::Init(uint32_t accountId, uint32_t characterId, std::string worldName,
                                                 std::string url, std::string authToken) {
  BeginFill(std::move(url), Kind::kLoad);
  m_accountId = accountId;
  m_characterId = characterId;
  m_worldName = std::move(worldName);
  AddNumberField("AID", accountId);
  AddNumberField("GID", characterId);
  AddField("AuthToken", authToken);
  AddTextField("WorldName", m_worldName);
}

void CCharacterLinkedUserDataLoadAsyncWork::OnComplete() {
  if (CCharacterLinkedUserDataMgr* character = InstanceCCharacterLinkedUserDataMgr()) {
    character->ApplyLoaded(GetResult(), m_accountId, m_characterId, m_worldName, GetResponse());
  }
}

void CCharacterLinkedUserDataSaveAsyncWork::Init(uint32_t accountId, uint32_t characterId, std::string worldName,
                                                 std::string url, std::string authToken, std::string document) {
  BeginFill(std::move(url), Kind::kSave);
  AddNumberField("AID", accountId);
  AddNumberField("GID", characterId);
  AddField("AuthToken", authToken);
  AddTextField("WorldName", worldName);
  AddTextField("data", document);
}

void CCharacterLinkedUserDataSaveAsyncWork::OnComplete() {
  if (CCharacterLinkedUserDataMgr* character = InstanceCCharacterLinkedUserDataMgr()) character->OnSaveComplete();
}
