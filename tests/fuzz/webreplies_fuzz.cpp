// The web service's answers to the linked-settings loads are outside input: any text reaches both
// managers' appliers, and whatever they take, the document the next leave would upload is a JSON
// object of the service's own shape. The first byte picks the manager, the answer's success flag
// and whether a load is already held; the rest is the answer.
#include <json/reader.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "contents/accountlinkeduserdata/accountlinkeduserdatamgr.h"
#include "contents/characterlinkeduserdata/characterlinkeduserdatamgr.h"
#include "context/clientcontext.h"
#include "data/userhotkeymgr.h"
#include "data/whisperblockmgr.h"
#include "fuzz_quiet.h"

namespace {

template <class Manager>
Manager& Made() {
  if (!Manager::GetInstance()) Manager::CreateInstance();
  return *Manager::GetInstance();
}

// A document the managers wrote: empty, or an object with the single member "data".
void CheckDocument(const std::string& document) {
  if (document.empty()) return;
  Json::Value root;
  Json::CharReaderBuilder builder;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  if (!reader->parse(document.data(), document.data() + document.size(), &root, &errors)) __builtin_trap();
  if (!root.isObject() || root.size() != 1 || !root["data"].isObject() || root["data"].empty()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  if (size < 1 || !InstanceCClientContext()) return 0;
  Made<CWhisperBlockMgr>();
  Made<CUserHotkeyMgr>();
  CClientContext& context = *InstanceCClientContext();
  const std::string answer(reinterpret_cast<const char*>(data + 1), size - 1);
  AsyncWorkResult result;
  result.success = (data[0] & 2) == 0;
  if (data[0] & 1) {
    CAccountLinkedUserDataMgr& account = Made<CAccountLinkedUserDataMgr>();
    account.Reset();
    if (data[0] & 4) account.ApplyLoaded(result, 1, "Kes", R"({"Type":2})");
    account.ApplyLoaded(result, 2000001, "Kes", answer);
    if (context.m_emotionHotkeys.size() > 10) __builtin_trap();
    CheckDocument(account.BuildSaveDocument());
  } else {
    CCharacterLinkedUserDataMgr& character = Made<CCharacterLinkedUserDataMgr>();
    character.Reset();
    if (data[0] & 4) context.SetInstantVar(CCharacterLinkedUserDataMgr::kSkillLevelsChangedKey, 1, 0);
    character.ApplyLoaded(result, 2000001, 150001, "Kes", answer);
    CheckDocument(character.BuildSaveDocument());
    context.SetInstantVar(CCharacterLinkedUserDataMgr::kSkillLevelsChangedKey, 0, 0);
    context.SetInstantVar(CCharacterLinkedUserDataMgr::kHomunLevelsChangedKey, 0, 0);
  }
  return 0;
}
