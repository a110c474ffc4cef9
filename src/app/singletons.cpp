#include "app/singletons.h"

#include "actors/uiresourcemgr.h"
#include "contents/accountlinkeduserdata/accountlinkeduserdatamgr.h"
#include "contents/asyncworkmgr.h"
#include "contents/characterlinkeduserdata/characterlinkeduserdatamgr.h"
#include "contents/connectsnsmgr.h"
#include "contents/curlmgr.h"
#include "contents/emblem/emblemdatamgr.h"
#include "contents/twitter/twitterdatamgr.h"
#include "context/clientcontext.h"
#include "core/config/configmgr.h"
#include "core/schedule/timescheduler.h"
#include "core/shell/errorbox.h"
#include "core/syslib/nmessagemgr.h"
#include "data/championmonstermgr.h"
#include "data/claninfomgr.h"
#include "data/playernamedictionary.h"
#include "data/renewquestmgr.h"
#include "data/towninfomgr.h"
#include "data/whisperblockmgr.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/manager/effectmgr.h"
#include "modes/game/cooltimermgr.h"
#include "network/reassemblypacketmgr.h"
#include "platform/clock.h"
#include "ui/controls/tagmgr.h"
#include "windows/content/ksdexsystemmgr.h"
#include "windows/shop/roullettemgr.h"
#include "windows/shop/signboardmgr.h"
#include "windows/social/entryqueuemgr.h"
#include "windows/social/guildmgr.h"
#include "world/mappropertymgr.h"

namespace {

struct Step {
  const char* text;
  bool (*create)();
  void (*afterwards)();
};

const Step kSteps[] = {
    {"CConfigMgr::CreateInstance()", [] { return CConfigMgr::CreateInstance(); }, nullptr},
    {"CReassemblyPacketMgr::CreateInstance()", [] { return CReassemblyPacketMgr::CreateInstance(); }, nullptr},
    {"CEffectMgr::CreateInstance()", [] { return CEffectMgr::CreateInstance(); }, nullptr},
    {"CEffectMemoryMgr::CreateInstance()", [] { return CEffectMemoryMgr::CreateInstance(); }, nullptr},
    {"CEntryQueueMgr::CreateInstance()", [] { return CEntryQueueMgr::CreateInstance(); }, nullptr},
    {"CTimeScheduler::CreateInstance()", [] { return CTimeScheduler::CreateInstance(); }, nullptr},
    {"CUIResourceMgr::CreateInstance()", [] { return CUIResourceMgr::CreateInstance(); },
     [] {
       CTownInfoMgr::CreateInstance();
       if (!InstanceCTownInfoMgr() || !InstanceCTownInfoMgr()->Load()) ShowErrorBox("TownInfo file Init", MB_OK);
     }},
    {"CCooltimerMgr::CreateInstance()", [] { return CCooltimerMgr::CreateInstance(); }, nullptr},
    {"CRenewQuestMgr::CreateInstance()", [] { return CRenewQuestMgr::CreateInstance(); },
     [] { InstanceCRenewQuestMgr()->Init(); }},
    {"CClanInfoMgr::CreateInstance()", [] { return CClanInfoMgr::CreateInstance(); },
     [] {
       CChampionMonsterMgr::CreateInstance();
       if (!InstanceCChampionMonsterMgr() || !InstanceCChampionMonsterMgr()->Load())
         ShowErrorBox("ChampionMonster file Init", MB_OK);
     }},
    {"CMapPropertyMgr::CreateInstance()", [] { return CMapPropertyMgr::CreateInstance(); },
     [] { InstanceCClientContext()->LoadMapInfoTable(); }},
    {"CKsdexSystemMgr::CreateInstance()", [] { return CKsdexSystemMgr::CreateInstance(); }, nullptr},
    {"CRoulletteMgr::CreateInstance()", [] { return CRoulletteMgr::CreateInstance(); }, nullptr},
    {"CCURLMgr::CreateInstance()", [] { return CCURLMgr::CreateInstance(); }, nullptr},
    {"CAccountLinkedUserDataMgr::CreateInstance()", [] { return CAccountLinkedUserDataMgr::CreateInstance(); }, nullptr},
    {"CCharacterLinkedUserDataMgr::CreateInstance()", [] { return CCharacterLinkedUserDataMgr::CreateInstance(); },
     nullptr},
    {"CTwitterDataMgr::CreateInstance()", [] { return CTwitterDataMgr::CreateInstance(); }, nullptr},
    {"NMessageMgr::CreateInstance()", [] { return NMessageMgr::CreateInstance(); }, nullptr},
    {"CAsyncWorkMgr::CreateInstance()", [] { return CAsyncWorkMgr::CreateInstance(2); }, nullptr},
    {"InstanceCAsyncWorkMgr()->Start()", [] { return InstanceCAsyncWorkMgr()->Start(); }, nullptr},
    {"CWhisperBlockMgr::CreateInstance()", [] { return CWhisperBlockMgr::CreateInstance(); }, nullptr},
    {"CPlayerNameDictionary::CreateInstance()", [] { return CPlayerNameDictionary::CreateInstance(); }, nullptr},
    {"CGuildMgr::CreateInstance()", [] { return CGuildMgr::CreateInstance(); }, nullptr},
    {"CEmblemDataMgr::CreateInstance()", [] { return CEmblemDataMgr::CreateInstance(); }, nullptr},
    {"CTagMgr::CreateInstance()", [] { return CTagMgr::CreateInstance(); }, nullptr},
    {"CConnectSnsMgr::CreateInstance()", [] { return CConnectSnsMgr::CreateInstance(); }, nullptr},
    {"CSignBoardMgr::CreateInstance()", [] { return CSignBoardMgr::CreateInstance(); },
     [] { InstanceCSignBoardMgr()->Load(); }},
};

}  // namespace

CreateSingletonsResult CreateSingletons() {
  for (const Step& step : kSteps) {
    if (!step.create()) return {false, step.text};
    if (step.afterwards) step.afterwards();
  }
  return {true, "good"};
}

void DestroyFirstSingletons() {
  CSignBoardMgr::DestroyInstance();
  CConnectSnsMgr::DestroyInstance();
  CTagMgr::DestroyInstance();
  CEmblemDataMgr::DestroyInstance();
  CGuildMgr::DestroyInstance();
  CPlayerNameDictionary::DestroyInstance();
}

void WaitForBackgroundWork() {
  for (int round = 0; round < 30; ++round) {
    if (CAsyncWorkMgr* work = InstanceCAsyncWorkMgr()) work->ProcessResponses(1000);
    CAccountLinkedUserDataMgr* account = InstanceCAccountLinkedUserDataMgr();
    if (!account || account->UploadsInFlight() == 0) break;
    Sleep(100);
  }
}

void DestroyRemainingSingletons() {
  if (CAsyncWorkMgr* work = InstanceCAsyncWorkMgr()) work->StopWorkers();
  CWhisperBlockMgr::DestroyInstance();
  CAsyncWorkMgr::DestroyInstance();
  NMessageMgr::DestroyInstance();
  CAccountLinkedUserDataMgr::DestroyInstance();
  CCharacterLinkedUserDataMgr::DestroyInstance();
  CTwitterDataMgr::DestroyInstance();
  CCURLMgr::DestroyInstance();
  CRoulletteMgr::DestroyInstance();
  CKsdexSystemMgr::DestroyInstance();
  CMapPropertyMgr::DestroyInstance();
  CChampionMonsterMgr::DestroyInstance();
  CClanInfoMgr::DestroyInstance();
  CRenewQuestMgr::DestroyInstance();
  CCooltimerMgr::DestroyInstance();
  CTownInfoMgr::DestroyInstance();
  CUIResourceMgr::DestroyInstance();
  CTimeScheduler::DestroyInstance();
  CEntryQueueMgr::DestroyInstance();
  CEffectMemoryMgr::DestroyInstance();
  CEffectMgr::DestroyInstance();
  CReassemblyPacketMgr::DestroyInstance();
  CConfigMgr::DestroyInstance();
}
