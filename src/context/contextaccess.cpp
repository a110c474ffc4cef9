// The narrow accessors: each feature's state as the one context owns it, for code that includes
// only that feature's header. Each is null while there is no context, as InstanceCClientContext is.
#include "context/contextaccess.h"
#include "context/achievementtitles.h"
#include "context/configpacket.h"

#include <string>
#include <utility>

#include "context/appearancequeries.h"
#include "context/chatbanoperations.h"
#include "context/clientcontext.h"
#include "context/contextlua.h"
#include "context/equipoperations.h"
#include "context/friendnotices.h"
#include "context/hotkeyoperations.h"
#include "context/itemoperations.h"
#include "context/levelcaps.h"
#include "context/optionoperations.h"
#include "context/partyqueries.h"
#include "context/petoperations.h"
#include "context/playeroperations.h"
#include "context/savedfileoperations.h"
#include "context/skilloperations.h"
#include "context/skillpresentation.h"
#include "context/snapshotchunks.h"
#include "context/talkoperations.h"
#include "context/tradeoperations.h"
#include "context/windowrefresh.h"

bool HasClientContext() { return InstanceCClientContext() != nullptr; }

PlayerState* ContextPlayer() { return InstanceCClientContext(); }
CompanionState* ContextCompanions() { return InstanceCClientContext(); }
ItemListState* ContextItemLists() { return InstanceCClientContext(); }
EquipSlotState* ContextEquipSlots() { return InstanceCClientContext(); }
MailState* ContextMail() { return InstanceCClientContext(); }
ShortcutState* ContextShortcuts() { return InstanceCClientContext(); }
ChatState* ContextChat() { return InstanceCClientContext(); }
SocialState* ContextSocial() { return InstanceCClientContext(); }
InterfaceState* ContextInterface() { return InstanceCClientContext(); }
ClockState* ContextClock() { return InstanceCClientContext(); }
StartupTables* ContextStartupTables() { return InstanceCClientContext(); }

namespace {
template <typename T>
T* MemberOf(T CClientContext::*member) {
  CClientContext* context = InstanceCClientContext();
  return context ? &(context->*member) : nullptr;
}
}  // namespace

LoginContextValues* ContextLogin() { return MemberOf(&CClientContext::m_login); }
MapServiceState* ContextMapServices() { return MemberOf(&CClientContext::m_mapServices); }
SnapshotValues* ContextSnapshot() { return MemberOf(&CClientContext::m_snap); }
ActorViewState* ContextActorView() { return MemberOf(&CClientContext::m_actorView); }
SkillState* ContextSkills() { return MemberOf(&CClientContext::m_skills); }
PartyState* ContextParty() { return MemberOf(&CClientContext::m_party); }
OptionValues* ContextOptions() { return MemberOf(&CClientContext::m_options); }
MapNoticeState* ContextMapNotices() { return MemberOf(&CClientContext::m_mapNotices); }
PlayerPacketValues* ContextPlayerPackets() { return MemberOf(&CClientContext::m_playerPackets); }
BankState* ContextBank() { return MemberOf(&CClientContext::m_bank); }
ItemWindowState* ContextItemWindows() { return MemberOf(&CClientContext::m_itemWindows); }
MonsterInfoState* ContextMonsterInfo() { return MemberOf(&CClientContext::m_monsterInfo); }
HatEffectAnswers* ContextHatEffects() { return MemberOf(&CClientContext::m_hatEffects); }
AchievementProgress* ContextAchievements() { return MemberOf(&CClientContext::m_achievements); }
PingLogState* ContextPingLog() { return MemberOf(&CClientContext::m_pingLog); }
ChatLayoutState* ContextChatLayout() { return MemberOf(&CClientContext::m_chatLayout); }
MapKindMarks* ContextMapKindMarks() { return MemberOf(&CClientContext::m_mapKindMarks); }
CombatValues* ContextCombatValues() { return MemberOf(&CClientContext::m_combatValues); }
ExternalSettings* ContextExternalSettings() { return MemberOf(&CClientContext::m_externalSettings); }
ChatBanState* ContextChatBans() { return MemberOf(&CClientContext::m_chatBans); }
CInstantVar* ContextInstantVar() { return MemberOf(&CClientContext::m_instantVar); }
GroundUnitState* ContextGroundUnits() { return MemberOf(&CClientContext::m_groundUnits); }
ItemSelectionState* ContextItemSelection() { return MemberOf(&CClientContext::m_itemSelection); }
StorageWindowState* ContextStorageWindow() { return MemberOf(&CClientContext::m_storageWindow); }
ViewedCharacterState* ContextViewedCharacter() { return MemberOf(&CClientContext::m_viewedCharacter); }

CLuaBridge* ContextLuaBridge() {
  CClientContext* context = InstanceCClientContext();
  return context ? context->m_luaBridge.get() : nullptr;
}

const char* ContextGetJobName(int32_t job, int32_t sex) { return InstanceCClientContext()->GetJobName(job, sex); }
std::string ContextGetMonsterActName(int32_t job) { return InstanceCClientContext()->GetMonsterActName(job); }
std::string ContextGetMonsterSprName(int32_t job) { return InstanceCClientContext()->GetMonsterSprName(job); }
float ContextGetNpcLocationRadius(int32_t job, int32_t alternate) {
  return InstanceCClientContext()->GetNpcLocationRadius(job, alternate);
}
bool ContextCompareActorKind(int32_t id, int32_t job) { return InstanceCClientContext()->CompareActorKind(id, job); }
const char* ContextGetWeaponHitSound(int32_t targetJob) {
  return InstanceCClientContext()->GetWeaponHitSound(targetJob);
}
const char* ContextGetWeaponHitSoundB(int32_t weaponId) {
  return InstanceCClientContext()->GetWeaponHitSoundB(weaponId);
}
bool ContextIsDrawOnTop(int32_t a, int32_t b, bool alternate) {
  return InstanceCClientContext()->IsDrawOnTop(a, b, alternate);
}
bool ContextIsPartyMemberAccount(int32_t accountId, int32_t onlineOnly) {
  return InstanceCClientContext()->IsPartyMemberAccount(accountId, onlineOnly);
}
CPartyMemberRecord& ContextFindPartyMemberById(CPartyMemberRecord& out, uint32_t accountId) {
  return InstanceCClientContext()->m_party.FindPartyMemberById(out, accountId);
}
int32_t ContextGetPartyMemberCount() { return InstanceCClientContext()->m_party.GetPartyMemberCount(); }
void ContextRefreshPartyWindows() { return RefreshPartyWindows(*InstanceCClientContext()); }
void ContextSetPartyMemberPair(uint32_t accountId, uint16_t a, uint16_t b) {
  return InstanceCClientContext()->m_party.SetPartyMemberPair(accountId, a, b);
}
void ContextAddMiniPartyEntry(int32_t memberId, int32_t value) {
  return InstanceCClientContext()->m_party.AddMiniPartyEntry(memberId, value);
}
void ContextClearMiniPartyList() { return InstanceCClientContext()->m_party.ClearMiniPartyList(); }
void ContextRemoveMiniPartyEntry(int32_t memberId) {
  return InstanceCClientContext()->m_party.RemoveMiniPartyEntry(memberId);
}
void ContextSetMiniPartyValue(int32_t memberId, int32_t value) {
  return InstanceCClientContext()->m_party.SetMiniPartyValue(memberId, value);
}
void ContextSaveMiniPartyInfo() { return SaveMiniPartyInfo(*InstanceCClientContext()); }
void ContextUpdateFriendEntry(uint32_t charId, const std::string& name) {
  return UpdateFriendEntry(*InstanceCClientContext(), charId, name);
}
bool ContextSaveGuildEmblem(std::span<const uint8_t> bytes, int32_t guildId, int32_t version) {
  return SaveGuildEmblem(*InstanceCClientContext(), bytes, guildId, version);
}
void ContextGetEquipSlotOrAmmoItem(CItemRecord& out, int slot) {
  return InstanceCClientContext()->GetEquipSlotOrAmmoItem(out, slot);
}
void ContextGetSecondEquipSlotItem(CItemRecord& out, int slot) {
  return GetSecondEquipSlotItem(*InstanceCClientContext(), out, slot);
}
void ContextReleaseMailAttachments() { return ReleaseMailAttachments(*InstanceCClientContext()); }
void ContextReturnAllMailAttachments() { return ReturnAllMailAttachments(*InstanceCClientContext()); }
CItemRecord* ContextGetEquippedItemForLocation(const CItemRecord& record) {
  return InstanceCClientContext()->GetEquippedItemForLocation(record);
}
void ContextResetInventoryAndEquip() { return InstanceCClientContext()->ResetInventoryAndEquip(); }
void ContextResetIdFields() { return InstanceCClientContext()->ResetIdFields(); }
void ContextGetItemForSlot(CItemRecord& out, int32_t index, int32_t location) {
  return GetItemForSlot(*InstanceCClientContext(), out, index, location);
}
bool ContextIsEquippedOrAmmo(int32_t index) { return InstanceCClientContext()->IsEquippedOrAmmo(index); }
SkillInfoRecord ContextGetCharSkill(int32_t skillId) {
  return InstanceCClientContext()->m_skills.GetCharSkill(skillId);
}
SkillInfoRecord ContextGetSkillInfo(int32_t skillId) {
  return InstanceCClientContext()->m_skills.GetSkillInfo(skillId);
}
SkillInfoRecord ContextGetHomunSkill(int32_t skillId) {
  return InstanceCClientContext()->m_skills.GetHomunSkill(skillId);
}
SkillInfoRecord ContextGetMercenarySkill(int32_t skillId) {
  return InstanceCClientContext()->m_skills.GetMercenarySkill(skillId);
}
void ContextRemoveCharSkill(int32_t skillId) { return InstanceCClientContext()->m_skills.RemoveCharSkill(skillId); }
void ContextSetHomunSkillValue(int32_t skillId, int32_t value) {
  return InstanceCClientContext()->m_skills.SetHomunSkillValue(skillId, value);
}
void ContextSetMercSkillValue(int32_t skillId, int32_t value) {
  return InstanceCClientContext()->m_skills.SetMercSkillValue(skillId, value);
}
void ContextSetSkillUseValue(int32_t skillId, int32_t value) {
  return InstanceCClientContext()->m_skills.SetSkillUseValue(skillId, value);
}
void ContextSetSkillUseLevel(int32_t key, int32_t value) {
  return InstanceCClientContext()->m_skills.SetSkillUseLevel(key, value);
}
int32_t ContextGetSkillUseLevel(int32_t key) { return InstanceCClientContext()->m_skills.GetSkillUseLevel(key); }
int32_t ContextGetSkillUseValue(int32_t skillId) {
  return InstanceCClientContext()->m_skills.GetSkillUseValue(skillId);
}
void ContextAddSkillCooldown(int32_t skillId, uint32_t endTime, uint32_t total) {
  return InstanceCClientContext()->AddSkillCooldown(skillId, endTime, total);
}
void ContextClearFirstCounterValue() { return InstanceCClientContext()->m_skills.ClearFirstCounterValue(); }
int32_t ContextGetHotKeyIndex(int32_t group, int32_t position) {
  return GetHotKeyIndex(*InstanceCClientContext(), group, position);
}
bool ContextUpdateHomunSkill(const SkillInfoRecord& record, bool refresh) {
  return InstanceCClientContext()->m_skills.UpdateHomunSkill(record, refresh);
}
bool ContextUpdateMercenarySkill(const SkillInfoRecord& record, bool refresh) {
  return InstanceCClientContext()->m_skills.UpdateMercenarySkill(record, refresh);
}
bool ContextAddOrUpdateCharSkill(const SkillInfoRecord& record, bool refresh) {
  return InstanceCClientContext()->m_skills.AddOrUpdateCharSkill(record, refresh);
}
void ContextApplyCounterUpdate(SkillInfoRecord& record) {
  return InstanceCClientContext()->m_skills.ApplyCounterUpdate(record);
}
void ContextInitSkillTreeView() { return InitSkillTreeView(*InstanceCClientContext()); }
void ContextRefreshCharSkillWindows() { return InstanceCClientContext()->m_skills.RefreshCharSkillWindows(); }
void ContextRefreshHomunSkillWindows() { return InstanceCClientContext()->m_skills.RefreshHomunSkillWindows(); }
void ContextRefreshMercSkillWindows() { return InstanceCClientContext()->m_skills.RefreshMercSkillWindows(); }
SkillInfoRecord& ContextFindKeyedEntry(SkillInfoRecord& out, int32_t id) {
  return InstanceCClientContext()->FindKeyedEntry(out, id);
}
SkillInfoRecord* ContextFindTreeSkill(int32_t skillId) {
  return InstanceCClientContext()->m_skills.FindTreeSkill(skillId);
}
void ContextNoteCounterRaise(const SkillInfoRecord& record) {
  return InstanceCClientContext()->m_skills.NoteCounterRaise(record);
}
int32_t ContextGetMaxBaseLevelForJob(int32_t job) { return GetMaxBaseLevelForJob(*InstanceCClientContext(), job); }
bool ContextAddCharSkill(const SkillInfoRecord& record, bool refresh) {
  return InstanceCClientContext()->m_skills.AddCharSkill(record, refresh);
}
void ContextAppendSkillCooldown(int32_t skillId, uint32_t endTime, uint32_t total) {
  return InstanceCClientContext()->AppendSkillCooldown(skillId, endTime, total);
}
void ContextSetPlayerPosition(int32_t x, int32_t y, int32_t direction) {
  return InstanceCClientContext()->SetPlayerPosition(x, y, direction);
}
void ContextRefreshVitalsDisplay() { return InstanceCClientContext()->RefreshVitalsDisplay(); }
int32_t ContextGetOptionValue(const char* name, int32_t defaultValue) {
  return InstanceCClientContext()->GetOptionValue(name, defaultValue);
}
void ContextSendPendingShortcutPacket() { return SendPendingShortcutPacket(*InstanceCClientContext()); }
void ContextResetCachedIds(int first, int second, int third) {
  return InstanceCClientContext()->ResetCachedIds(first, second, third);
}
bool ContextReqEmotionByMsgStr(const char* text) { return InstanceCClientContext()->ReqEmotionByMsgStr(text); }
void ContextAddChatBanRecord(int32_t targetId, uint32_t minutes) {
  return AddChatBanRecord(*InstanceCClientContext(), targetId, minutes);
}
bool ContextGetHotKey(ShortcutState::HotKeyDef& out, int32_t group, int32_t index) {
  return GetHotKey(*InstanceCClientContext(), out, group, index);
}
int32_t ContextGetOriginalHotKeyListSize(int32_t group) {
  return GetOriginalHotKeyListSize(*InstanceCClientContext(), group);
}
void ContextRemoveChatBanRecord(int32_t targetId, uint32_t minutes) {
  return RemoveChatBanRecord(*InstanceCClientContext(), targetId, minutes);
}
uint32_t ContextGetItemNameColor(const CItemRecord& record) {
  return InstanceCClientContext()->GetItemNameColor(record);
}
bool ContextAreSellItemsValid() { return InstanceCClientContext()->AreSellItemsValid(); }
void ContextMergeTradeSlotsIntoInventory() { return MergeTradeSlotsIntoInventory(*InstanceCClientContext()); }
void ContextUpdatePartyMemberRecord(CPartyMemberRecord record) {
  return InstanceCClientContext()->m_party.UpdatePartyMemberRecord(std::move(record));
}
void ContextSetPartyMemberValue(uint32_t accountId, int32_t value) {
  return InstanceCClientContext()->m_party.SetPartyMemberValue(accountId, value);
}
void ContextGetPetTalk(int32_t petJob, int32_t hungerState, int32_t situation, std::string& out) {
  return GetPetTalk(*InstanceCClientContext(), petJob, hungerState, situation, out);
}
int32_t ContextSetNoticeValue(int32_t value) { return SetNoticeValue(*InstanceCClientContext(), value); }
int32_t ContextGetMaxJobLevelForJob(int32_t job) { return GetMaxJobLevelForJob(*InstanceCClientContext(), job); }
void ContextStartSlotCooldown(int32_t skillId, uint32_t endTime, uint32_t total) {
  return InstanceCClientContext()->StartSlotCooldown(skillId, endTime, total);
}
std::string ContextGetTitleString(int32_t titleId) { return InstanceCClientContext()->GetTitleString(titleId); }
int32_t ContextGetDefaultOptionValue(const char* name, int32_t defaultValue) {
  return InstanceCClientContext()->GetDefaultOptionValue(name, defaultValue);
}
int32_t ContextAddTitleFromAchievement(int32_t id) { return AddTitleFromAchievement(*InstanceCClientContext(), id); }
void ContextShowRankingBoard(int32_t flag, std::span<const uint8_t> record) {
  return ShowRankingBoard(*InstanceCClientContext(), flag, record);
}
void ContextBuildMirrorListFromInventory() { return BuildMirrorListFromInventory(*InstanceCClientContext()); }
void ContextBuildMirrorListFromInventoryB() { return BuildMirrorListFromInventoryB(*InstanceCClientContext()); }
void ContextReturnMailAttachment(int32_t index, int32_t count) {
  return ReturnMailAttachment(*InstanceCClientContext(), index, count);
}
bool ContextAddMyExchangeItem(const CItemRecord& record) {
  return AddMyExchangeItem(*InstanceCClientContext(), record);
}
int32_t ContextGetPetJTIDByPetEggITID(int32_t eggItem) {
  return GetPetJTIDByPetEggITID(*InstanceCClientContext(), eggItem);
}
std::optional<std::string> ContextGetPetString(int32_t petJob) {
  return GetPetString(*InstanceCClientContext(), petJob);
}
int32_t ContextGetPetIllustName(int32_t petJob, bool unused, std::string& out) {
  return GetPetIllustName(*InstanceCClientContext(), petJob, unused, out);
}
void ContextSendConfigPacket(uint8_t value) { return SendConfigPacket(*InstanceCClientContext(), value); }
void ContextSendConfigPacketKind3(uint8_t value) { return SendConfigPacketKind3(*InstanceCClientContext(), value); }
void ContextReturnTradeSlotsToInventory() { return ReturnTradeSlotsToInventory(*InstanceCClientContext()); }
int32_t ContextGetPetFood(int32_t petJob) { return GetPetFood(*InstanceCClientContext(), petJob); }
void ContextGetBeginCastInfo(int32_t skillId, int32_t& effect, int32_t& motion, int32_t element, int32_t casterJob) {
  return GetBeginCastInfo(*InstanceCClientContext(), skillId, effect, motion, element, casterJob);
}
void ContextGetMonsterActionInfo(const char* monsterName, int32_t skillId, int32_t& action, int32_t& loopType) {
  return GetMonsterActionInfo(*InstanceCClientContext(), monsterName, skillId, action, loopType);
}
bool ContextEquipSecondSetItem(const CItemRecord& record) {
  return EquipSecondSetItem(*InstanceCClientContext(), record);
}
void ContextUnequipSecondSetItem(const CItemRecord& record) {
  return UnequipSecondSetItem(*InstanceCClientContext(), record);
}
void ContextGetSkillActionType(int32_t skillId, int32_t& effect, int32_t& motion) {
  return GetSkillActionType(*InstanceCClientContext(), skillId, effect, motion);
}
bool ContextPlaySkillCasterEffects(int32_t skillId, int32_t flag, SkillEffectActor* caster, SkillEffectActor* target) {
  return PlaySkillCasterEffects(*InstanceCClientContext(), skillId, flag, caster, target);
}
bool ContextPlaySkillHitEffects(int32_t skillId, int32_t level, SkillEffectActor* actorA, SkillEffectActor* actorB) {
  return PlaySkillHitEffects(*InstanceCClientContext(), skillId, level, actorA, actorB);
}
bool ContextPlaySkillGroundEffects(int32_t skillId, float x, float y, float z) {
  return PlaySkillGroundEffects(*InstanceCClientContext(), skillId, x, y, z);
}
void ContextLoadMiniPartyInfo() { return LoadMiniPartyInfo(*InstanceCClientContext()); }
void ContextSetViewValue(int32_t job) { return SetViewValue(*InstanceCClientContext(), job); }
void ContextEquipItemWithNotice(CItemRecord record) { return EquipItemWithNotice(*InstanceCClientContext(), record); }
void ContextUnequipItemWithNotice(uint32_t location, int32_t index) {
  return UnequipItemWithNotice(*InstanceCClientContext(), location, index);
}
int32_t ContextSetFriendOnlineState(uint32_t accountId, uint32_t charId, int32_t state) {
  return SetFriendOnlineState(*InstanceCClientContext(), accountId, charId, state);
}
void ContextRefreshStatusWindows() { return InstanceCClientContext()->RefreshStatusWindows(); }
void ContextResetCharacterLists() { return InstanceCClientContext()->ResetCharacterLists(); }
void ContextReloadCommonSprites() { return InstanceCClientContext()->ReloadCommonSprites(); }
void ContextLoadMannerAndMapNames() { return InstanceCClientContext()->LoadMannerAndMapNames(); }
int32_t ContextGetIndexedValue(int32_t i, int32_t j, int32_t k) {
  return InstanceCClientContext()->GetIndexedValue(i, j, k);
}
std::string ContextGetPetAccActName(int32_t accessory) {
  return GetPetAccActName(*InstanceCClientContext(), accessory);
}
void ContextGetEnemyMonsterTalk(int32_t monsterJob, int32_t event, int32_t skillId, std::string& out,
                                int32_t speakerId) {
  return GetEnemyMonsterTalk(*InstanceCClientContext(), monsterJob, event, skillId, out, speakerId);
}
bool ContextCanOfferAdoption(int32_t actorId) { return CanOfferAdoption(*InstanceCClientContext(), actorId); }
int32_t ContextCountChatBansOnActor(int32_t targetId) {
  return CountChatBansOnActor(*InstanceCClientContext(), targetId);
}
bool ContextSetEquipSlotItem(const CItemRecord& record) { return SetEquipSlotItem(*InstanceCClientContext(), record); }
std::vector<uint8_t> ContextBuildSnapshot3() { return BuildSnapshot3(*InstanceCClientContext()); }
std::vector<uint8_t> ContextBuildSnapshot4() { return BuildSnapshot4(*InstanceCClientContext()); }
std::vector<uint8_t> ContextBuildSnapshot6() { return BuildSnapshot6(*InstanceCClientContext()); }
std::vector<uint8_t> ContextBuildSnapshot7() { return BuildSnapshot7(*InstanceCClientContext()); }
std::vector<uint8_t> ContextBuildSnapshot8() { return BuildSnapshot8(*InstanceCClientContext()); }
std::vector<uint8_t> ContextBuildSnapshot9() { return BuildSnapshot9(*InstanceCClientContext()); }
std::vector<uint8_t> ContextBuildSnapshot10() { return BuildSnapshot10(*InstanceCClientContext()); }
std::vector<uint8_t> ContextBuildSnapshot11() { return BuildSnapshot11(*InstanceCClientContext()); }
std::vector<uint8_t> ContextBuildSnapshot12() { return BuildSnapshot12(*InstanceCClientContext()); }
std::vector<uint8_t> ContextBuildSnapshot13() { return BuildSnapshot13(*InstanceCClientContext()); }
int32_t ContextApplySnapshot4(std::span<const uint8_t> chunk) {
  return ApplySnapshot4(*InstanceCClientContext(), chunk);
}
int32_t ContextApplySnapshot6(std::span<const uint8_t> chunk) {
  return ApplySnapshot6(*InstanceCClientContext(), chunk);
}
int32_t ContextApplySnapshot7(std::span<const uint8_t> chunk) {
  return ApplySnapshot7(*InstanceCClientContext(), chunk);
}
int32_t ContextApplySnapshot8(std::span<const uint8_t> chunk) {
  return ApplySnapshot8(*InstanceCClientContext(), chunk);
}
int32_t ContextApplySnapshot9(std::span<const uint8_t> chunk) {
  return ApplySnapshot9(*InstanceCClientContext(), chunk);
}
int32_t ContextApplySnapshot10(std::span<const uint8_t> chunk) {
  return ApplySnapshot10(*InstanceCClientContext(), chunk);
}
int32_t ContextApplySnapshot11(std::span<const uint8_t> chunk) {
  return ApplySnapshot11(*InstanceCClientContext(), chunk);
}
int32_t ContextApplySnapshot12(std::span<const uint8_t> chunk) {
  return ApplySnapshot12(*InstanceCClientContext(), chunk);
}
int32_t ContextApplySnapshot13(std::span<const uint8_t> chunk) {
  return ApplySnapshot13(*InstanceCClientContext(), chunk);
}
