#include "app/singletons.h"

#include "3dlib/fontcache.h"
#include "3dlib/graphicsdevice.h"
#include "3dlib/renderer.h"
#include "3dlib/texturecache.h"
#include "contents/accountlinkeduserdata/accountlinkeduserdatamgr.h"
#include "contents/asyncworkmgr.h"
#include "contents/characterlinkeduserdata/characterlinkeduserdatamgr.h"
#include "contents/connectsnsmgr.h"
#include "contents/curlmgr.h"
#include "contents/emblem/emblemdatamgr.h"
#include "contents/twitter/twitterdatamgr.h"
#include "context/clientcontext.h"
#include "context/uiresourcemgr.h"
#include "core/config/configmgr.h"
#include "core/file/filesystem.h"
#include "core/schedule/timescheduler.h"
#include "core/shell/errorbox.h"
#include "core/sound/soundmgr.h"
#include "core/syslib/nmessagemgr.h"
#include "core/syslib/singleton.h"
#include "data/achievementmgr.h"
#include "data/bartermarketitemmgr.h"
#include "data/championmonstermgr.h"
#include "data/checkattendancemgr.h"
#include "data/claninfomgr.h"
#include "data/iteminfomgr.h"
#include "data/mapinfomgr.h"
#include "data/msgstringtable.h"
#include "data/petevolutionmgr.h"
#include "data/playernamedictionary.h"
#include "data/privateairplanemgr.h"
#include "data/renewquestmgr.h"
#include "data/tipboxmgr.h"
#include "data/towninfomgr.h"
#include "data/userhotkeymgr.h"
#include "data/whisperblockmgr.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/manager/effectmgr.h"
#include "modes/game/cooltimermgr.h"
#include "modes/game/delaytimeroverlay.h"
#include "navigation/navimgr.h"
#include "network/connection.h"
#include "network/packetidkeygen.h"
#include "network/packetlengthtable.h"
#include "network/reassemblypacketmgr.h"
#include "network/replayfilemgr.h"
#include "network/replaymgr.h"
#include "platform/clock.h"
#include "resources/grannymodelres.h"
#include "resources/resourcecache.h"
#include "ui/controls/tagmgr.h"
#include "ui/embedfont.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/language.h"
#include "ui/skinmgr.h"
#include "ui/uiwindowmgr.h"
#include "windows/content/ksdexsystemmgr.h"
#include "windows/shop/roullettemgr.h"
#include "windows/shop/signboardmgr.h"
#include "windows/social/entryqueuemgr.h"
#include "windows/social/guildmgr.h"
#include "world/mappropertymgr.h"
#include "world/weathermgr.h"

namespace {

// A class's own CreateInstance and DestroyInstance when it has them (derived from CSingleton, or
// with steps of its own); otherwise the singleton slot that holds it.
template <class T>
bool Create() {
  if constexpr (requires { T::CreateInstance(); }) {
    return T::CreateInstance();
  } else {
    return CSingleton<T>::CreateInstance();
  }
}

template <class T>
void Destroy() {
  if constexpr (requires { T::DestroyInstance(); }) {
    T::DestroyInstance();
  } else {
    CSingleton<T>::DestroyInstance();
  }
}

template <class T>
bool Exists() {
  return CSingleton<T>::GetInstance() != nullptr;
}

// Created, then the new instance's first step (its types, its quests, its boards).
template <class T, auto FirstStep>
bool CreateThen() {
  if (!Create<T>()) return false;
  (CSingleton<T>::GetInstance()->*FirstStep)();
  return true;
}

// Created and its file loaded; a missing file is reported under the title and start-up goes on.
template <class T>
bool CreateAndLoad(const char* errorTitle) {
  Create<T>();
  T* instance = CSingleton<T>::GetInstance();
  if (!instance || !instance->Load()) ShowErrorBox(errorTitle, MB_OK);
  return true;
}

struct Manager {
  const char* text;  // the start-up step's text, shown when it fails
  StartupStep createdAt;
  bool (*create)();  // false stops start-up
  ShutdownStep destroyedAt;
  int destroyRank;  // 1 for the first to go at its point of shutdown
  void (*destroy)();
  bool (*exists)();  // null for a step that is no instance of its own
};

template <class T>
constexpr Manager Of(const char* text, StartupStep createdAt, ShutdownStep destroyedAt, int destroyRank,
                     bool (*create)() = &Create<T>) {
  return {text, createdAt, create, destroyedAt, destroyRank, &Destroy<T>, &Exists<T>};
}

using S = StartupStep;
using D = ShutdownStep;

// Every manager once, in the order of creation; the last two columns place it in shutdown.
constexpr Manager kManagers[] = {
    // The process-wide objects. The file system goes last: file objects still give their buffers
    // back; the resources go before the textures their models and effects hold.
    Of<CFileSystem>("CFileSystem", S::Process, D::Process, 26),
    Of<CPacketLengthTable>("CPacketLengthTable", S::Process, D::Process, 25),
    Of<CLanguageObjects>("CLanguageObjects", S::Process, D::Process, 24),
    Of<CGraphicsDevice>("CGraphicsDevice", S::Process, D::Process, 23),
    // The character widths it keeps go before the fonts they measure.
    Of<FontCache>("FontCache", S::Process, D::Process, 22),
    Of<CTextureCache>("CTextureCache", S::Process, D::Process, 21),
    Of<CGrannyAnimLibrary>("CGrannyAnimLibrary", S::Process, D::Process, 20),
    Of<CResourceCache>("CResourceCache", S::Process, D::Process, 19,
                       &CreateThen<CResourceCache, &CResourceCache::RegisterStandardTypes>),
    Of<CKesConnection>("CKesConnection", S::Process, D::Process, 18),
    Of<CReplayFileMgr>("CReplayFileMgr", S::Process, D::Process, 17),
    Of<CReplayMgr>("CReplayMgr", S::Process, D::Process, 16),
    // Read by the client context's text tables.
    Of<CForbiddenWordFilter>("CForbiddenWordFilter", S::Process, D::Process, 15),
    // Every text shown, from the first error box on; the client context fills it and the windows
    // read it to their end.
    Of<CMsgStringTable>("CMsgStringTable", S::Process, D::Process, 14),
    // Its construction makes the managers it owns (below); its destruction ends them.
    Of<CClientContext>("CClientContext", S::Process, D::Process, 13),
    Of<CSkinMgr>("CSkinMgr", S::Process, D::Process, 3),
    Of<UIWindowMgr>("UIWindowMgr", S::Process, D::Process, 2),
    // The cooldown pies that the window manager's drawing flushes.
    Of<CDelayTimerOverlay>("CDelayTimerOverlay", S::Process, D::Process, 1),
    // The navigation target that links in texts set; it holds nothing of the others.
    Of<CNaviMgr>("CNaviMgr", S::Process, D::Process, 27),
    // The map light and the weather reference; it owns no effect.
    Of<CWeatherMgr>("CWeatherMgr", S::Process, D::Process, 28),

    Of<CSoundMgr>("CSoundMgr::CreateInstance()", S::Sound, D::Sound, 1),

    Of<CConfigMgr>("CConfigMgr::CreateInstance()", S::Managers, D::Remaining, 24),
    Of<CReassemblyPacketMgr>("CReassemblyPacketMgr::CreateInstance()", S::Managers, D::Remaining, 23),
    Of<CEffectMgr>("CEffectMgr::CreateInstance()", S::Managers, D::Remaining, 21),
    Of<CEffectMemoryMgr>("CEffectMemoryMgr::CreateInstance()", S::Managers, D::Remaining, 20),
    Of<CEntryQueueMgr>("CEntryQueueMgr::CreateInstance()", S::Managers, D::Remaining, 19),
    Of<CTimeScheduler>("CTimeScheduler::CreateInstance()", S::Managers, D::Remaining, 18),
    Of<CUIResourceMgr>("CUIResourceMgr::CreateInstance()", S::Managers, D::Remaining, 17),
    // Missing town information is reported and start-up goes on.
    Of<CTownInfoMgr>("CTownInfoMgr::CreateInstance()", S::Managers, D::Remaining, 16,
                     [] { return CreateAndLoad<CTownInfoMgr>("TownInfo file Init"); }),
    Of<CCooltimerMgr>("CCooltimerMgr::CreateInstance()", S::Managers, D::Remaining, 15),
    Of<CRenewQuestMgr>("CRenewQuestMgr::CreateInstance()", S::Managers, D::Remaining, 14,
                       &CreateThen<CRenewQuestMgr, &CRenewQuestMgr::Init>),
    Of<CClanInfoMgr>("CClanInfoMgr::CreateInstance()", S::Managers, D::Remaining, 13),
    // Missing champion-monster information is reported and start-up goes on.
    Of<CChampionMonsterMgr>("CChampionMonsterMgr::CreateInstance()", S::Managers, D::Remaining, 12,
                            [] { return CreateAndLoad<CChampionMonsterMgr>("ChampionMonster file Init"); }),
    // The client context's map table follows the map properties.
    Of<CMapPropertyMgr>("CMapPropertyMgr::CreateInstance()", S::Managers, D::Remaining, 11,
                        [] {
                          if (!CMapPropertyMgr::CreateInstance()) return false;
                          CMapPropertyMgr* properties = InstanceCMapPropertyMgr();
                          InstanceCClientContext()->LoadMapInfoTable(
                              [properties](int32_t row, int32_t column, int32_t value) {
                                properties->SetProperty(row, column, value);
                              },
                              [properties] { properties->Clear(); });
                          return true;
                        }),
    Of<CKsdexSystemMgr>("CKsdexSystemMgr::CreateInstance()", S::Managers, D::Remaining, 10),
    Of<CRoulletteMgr>("CRoulletteMgr::CreateInstance()", S::Managers, D::Remaining, 9),
    Of<CCURLMgr>("CCURLMgr::CreateInstance()", S::Managers, D::Remaining, 8),
    Of<CAccountLinkedUserDataMgr>("CAccountLinkedUserDataMgr::CreateInstance()", S::Managers, D::Remaining, 5),
    Of<CCharacterLinkedUserDataMgr>("CCharacterLinkedUserDataMgr::CreateInstance()", S::Managers, D::Remaining, 6),
    Of<CTwitterDataMgr>("CTwitterDataMgr::CreateInstance()", S::Managers, D::Remaining, 7),
    Of<NMessageMgr>("NMessageMgr::CreateInstance()", S::Managers, D::Remaining, 4),
    Of<CAsyncWorkMgr>("CAsyncWorkMgr::CreateInstance()", S::Managers, D::Remaining, 3,
                      [] { return CAsyncWorkMgr::CreateInstance(2); }),
    // Its workers: started once the work manager exists, stopped before anything of the remaining
    // singletons goes.
    {"InstanceCAsyncWorkMgr()->Start()", S::Managers, [] { return InstanceCAsyncWorkMgr()->Start(); }, D::Remaining, 1,
     [] {
       if (CAsyncWorkMgr* work = InstanceCAsyncWorkMgr()) work->StopWorkers();
     },
     nullptr},
    Of<CWhisperBlockMgr>("CWhisperBlockMgr::CreateInstance()", S::Managers, D::Remaining, 2),
    Of<CPlayerNameDictionary>("CPlayerNameDictionary::CreateInstance()", S::Managers, D::First, 6),
    Of<CGuildMgr>("CGuildMgr::CreateInstance()", S::Managers, D::First, 5),
    Of<CEmblemDataMgr>("CEmblemDataMgr::CreateInstance()", S::Managers, D::First, 4),
    Of<CTagMgr>("CTagMgr::CreateInstance()", S::Managers, D::First, 3),
    Of<CConnectSnsMgr>("CConnectSnsMgr::CreateInstance()", S::Managers, D::First, 2),
    Of<CSignBoardMgr>("CSignBoardMgr::CreateInstance()", S::Managers, D::First, 1,
                      &CreateThen<CSignBoardMgr, &CSignBoardMgr::Reload>),

    Of<CFrameRenderer>("CFrameRenderer::CreateInstance()", S::FrameRenderer, D::Renderer, 1),

    // The client context's own managers: its construction makes most of them, its Init the item
    // information, the tips and, for the services that use them, the embedded fonts. The map
    // information goes before the resources are unloaded; the others go before the context, in the
    // order its destruction ends them.
    Of<CMapInfoMgr>("CMapInfoMgr::CreateInstance()", S::ByOwner, D::BeforeUnload, 1),
    Of<CUserHotkeyMgr>("CUserHotkeyMgr::CreateInstance()", S::ByOwner, D::Process, 4),
    Of<CBarterMarketItemMgr>("InstanceCBarterMarketItemMgr::CreateInstance()", S::ByOwner, D::Process, 5),
    Of<CEmbedFont>("CEmbedFont", S::ByOwner, D::Process, 6),
    Of<CItemInfoMgr>("ItemInfo file Init", S::ByOwner, D::Process, 7),
    Of<CPetEvolutionMgr>("CPetEvolutionMgr file Init", S::ByOwner, D::Process, 8),
    Of<CAchievementMgr>("CAchievementMgr file init", S::ByOwner, D::Process, 9),
    Of<CPrivateAirplaneMgr>("CPrivateAirplaneMgr", S::ByOwner, D::Process, 10),
    Of<CCheckAttendanceMgr>("CCheckAttendanceMgr", S::ByOwner, D::Process, 11),
    Of<CTipBoxMgr>("TipBox file Init", S::ByOwner, D::Process, 12),
    // The packet reassembly manager makes its key generator with itself and ends it first.
    Of<CPacketIdKeyGen>("CPacketIdKeyGen", S::ByOwner, D::Remaining, 22),
};

constexpr ShutdownStep kShutdownSteps[] = {D::BeforeUnload, D::Renderer, D::First, D::Remaining, D::Sound, D::Process};

// Each point of shutdown destroys its managers in the ranks 1, 2, ... without gap or repeat.
constexpr bool RanksAreComplete() {
  for (ShutdownStep step : kShutdownSteps) {
    int count = 0;
    for (const Manager& m : kManagers) count += m.destroyedAt == step ? 1 : 0;
    for (int rank = 1; rank <= count; ++rank) {
      int holders = 0;
      for (const Manager& m : kManagers) holders += m.destroyedAt == step && m.destroyRank == rank ? 1 : 0;
      if (holders != 1) return false;
    }
  }
  return true;
}
static_assert(RanksAreComplete(), "every point of shutdown needs the ranks 1..n once each");

}  // namespace

CreateSingletonsResult CreateSingletons(StartupStep step) {
  for (const Manager& m : kManagers) {
    if (m.createdAt == step && !m.create()) return {false, m.text};
  }
  return {true, "good"};
}

void DestroySingletons(ShutdownStep step) {
  for (int rank = 1;; ++rank) {
    const Manager* next = nullptr;
    for (const Manager& m : kManagers) {
      if (m.destroyedAt == step && m.destroyRank == rank) next = &m;
    }
    if (!next) return;
    next->destroy();
  }
}

void WaitForBackgroundWork() {
  for (int round = 0; round < 30; ++round) {
    if (CAsyncWorkMgr* work = InstanceCAsyncWorkMgr()) work->ProcessResponses(1000);
    const CAccountLinkedUserDataMgr* account = InstanceCAccountLinkedUserDataMgr();
    const CCharacterLinkedUserDataMgr* character = InstanceCCharacterLinkedUserDataMgr();
    const int pending = (account ? account->UploadsInFlight() : 0) + (character ? character->UploadsInFlight() : 0);
    if (pending == 0) break;
    Sleep(100);
  }
}

void DestroyAllSingletons() {
  for (ShutdownStep step : kShutdownSteps) DestroySingletons(step);
}

std::vector<SingletonPresence> SingletonPresences() {
  std::vector<SingletonPresence> presences;
  for (const Manager& m : kManagers) {
    if (m.exists) presences.push_back({m.text, m.createdAt, m.destroyedAt, m.exists()});
  }
  return presences;
}
