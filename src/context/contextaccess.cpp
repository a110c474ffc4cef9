// The narrow accessors: each feature's state as the one context owns it, for code that includes
// only that feature's header. Each is null while there is no context, as InstanceCClientContext is.
#include "context/contextaccess.h"
#include "context/appearancequeries.h"
#include "context/clientcontext.h"
#include "context/contextlua.h"
#include "context/itemoperations.h"
#include "context/mapqueries.h"
#include "context/partyqueries.h"
#include "context/playeroperations.h"
#include "context/skilloperations.h"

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
MonsterInfoState* ContextMonsterInfo() { return MemberOf(&CClientContext::m_monsterInfo); }
HatEffectAnswers* ContextHatEffects() { return MemberOf(&CClientContext::m_hatEffects); }
AchievementProgress* ContextAchievements() { return MemberOf(&CClientContext::m_achievements); }
PingLogState* ContextPingLog() { return MemberOf(&CClientContext::m_pingLog); }
MapKindMarks* ContextMapKindMarks() { return MemberOf(&CClientContext::m_mapKindMarks); }
CombatValues* ContextCombatValues() { return MemberOf(&CClientContext::m_combatValues); }
ExternalSettings* ContextExternalSettings() { return MemberOf(&CClientContext::m_externalSettings); }
ChatBanState* ContextChatBans() { return MemberOf(&CClientContext::m_chatBans); }
CInstantVar* ContextInstantVar() { return MemberOf(&CClientContext::m_instantVar); }

CLuaBridge* ContextLuaBridge() {
  CClientContext* context = InstanceCClientContext();
  return context ? context->m_luaBridge.get() : nullptr;
}

const char* ContextGetJobName(int32_t job, int32_t sex) { return InstanceCClientContext()->GetJobName(job, sex); }
int32_t ContextGetPlayerDisplayJob() { return InstanceCClientContext()->GetPlayerDisplayJob(); }
std::string& ContextGetBodyActPath(std::string& out, int32_t job, int32_t sex, int32_t costume, int32_t extra) {
  return InstanceCClientContext()->GetBodyActPath(out, job, sex, costume, extra);
}
std::string& ContextGetBodySprPath(std::string& out, int32_t job, int32_t sex, int32_t costume, int32_t extra) {
  return InstanceCClientContext()->GetBodySprPath(out, job, sex, costume, extra);
}
std::string& ContextGetHeadActPath(std::string& out, int32_t job, int32_t sex, int32_t* headStyle) {
  return InstanceCClientContext()->GetHeadActPath(out, job, sex, headStyle);
}
std::string& ContextGetHeadSprPath(std::string& out, int32_t job, int32_t sex, int32_t* headStyle) {
  return InstanceCClientContext()->GetHeadSprPath(out, job, sex, headStyle);
}
std::string& ContextGetHeadPalettePath(std::string& out, int32_t head, int32_t job, int32_t sex, int32_t palette) {
  return InstanceCClientContext()->GetHeadPalettePath(out, head, job, sex, palette);
}
std::string& ContextGetBodyPalettePath(std::string& out, int32_t job, int32_t sex, int32_t palette, int32_t costume,
                                       int32_t extra) {
  return InstanceCClientContext()->GetBodyPalettePath(out, job, sex, palette, costume, extra);
}
std::string& ContextGetImfPath(std::string& out, int32_t job, int32_t sex, int32_t head) {
  return InstanceCClientContext()->GetImfPath(out, job, sex, head);
}
std::string& ContextGetRobeActPath(std::string& out, int32_t job, int32_t sex, int32_t robe, int32_t alternate) {
  return InstanceCClientContext()->GetRobeActPath(out, job, sex, robe, alternate);
}
std::string& ContextGetRobeSprPath(std::string& out, int32_t job, int32_t sex, int32_t robe, int32_t alternate) {
  return InstanceCClientContext()->GetRobeSprPath(out, job, sex, robe, alternate);
}
std::string ContextGetMonsterActName(int32_t job) { return InstanceCClientContext()->GetMonsterActName(job); }
std::string ContextGetMonsterSprName(int32_t job) { return InstanceCClientContext()->GetMonsterSprName(job); }
float ContextGetNpcLocationRadius(int32_t job, int32_t alternate) {
  return InstanceCClientContext()->GetNpcLocationRadius(job, alternate);
}
std::string& ContextGetAccessorySprPath(std::string& out, int32_t job, int32_t sex, int32_t head, int32_t accessory) {
  return InstanceCClientContext()->GetAccessorySprPath(out, job, sex, head, accessory);
}
std::string& ContextGetAccessoryActPath(std::string& out, int32_t job, int32_t sex, int32_t head, int32_t accessory) {
  return InstanceCClientContext()->GetAccessoryActPath(out, job, sex, head, accessory);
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
std::string ContextGetMapDisplayName(const std::string& mapName) {
  return InstanceCClientContext()->GetMapDisplayName(mapName);
}
const int32_t* ContextGetMapProperty7() { return InstanceCClientContext()->GetMapProperty7(); }
const int32_t* ContextGetMapProperty8() { return InstanceCClientContext()->GetMapProperty8(); }
const int32_t* ContextGetMapProperty9() { return InstanceCClientContext()->GetMapProperty9(); }
const int32_t* ContextGetMapProperty15() { return InstanceCClientContext()->GetMapProperty15(); }
const int32_t* ContextGetMapProperty16() { return InstanceCClientContext()->GetMapProperty16(); }
const int32_t* ContextGetMapProperty17() { return InstanceCClientContext()->GetMapProperty17(); }
const int32_t* ContextGetMapProperty18() { return InstanceCClientContext()->GetMapProperty18(); }
const int32_t* ContextGetCurrentMapProperty() { return InstanceCClientContext()->GetCurrentMapProperty(); }
int ContextGetMapRuleFlagA() { return InstanceCClientContext()->GetMapRuleFlagA(); }
int ContextGetMapRuleFlagB() { return InstanceCClientContext()->GetMapRuleFlagB(); }
const char* ContextGetMapBgmName(const std::string& mapName) {
  return InstanceCClientContext()->GetMapBgmName(mapName);
}
const char* ContextToRswName(const std::string& mapName) { return InstanceCClientContext()->ToRswName(mapName); }
const std::vector<std::string>& ContextGetFogParameterEntry(const std::string& mapName, int32_t& found) {
  return InstanceCClientContext()->GetFogParameterEntry(mapName, found);
}
bool ContextIsIndoorMap(const std::string& mapName) { return InstanceCClientContext()->IsIndoorMap(mapName); }
const std::vector<std::string>& ContextGetViewPointEntry(const char* mapName, int32_t& found) {
  return InstanceCClientContext()->GetViewPointEntry(mapName, found);
}
bool ContextIsPartyMemberAccount(int32_t accountId, int32_t onlineOnly) {
  return InstanceCClientContext()->IsPartyMemberAccount(accountId, onlineOnly);
}
CPartyMemberRecord& ContextFindPartyMemberById(CPartyMemberRecord& out, uint32_t accountId) {
  return InstanceCClientContext()->FindPartyMemberById(out, accountId);
}
int32_t ContextGetPartyMemberCount() { return InstanceCClientContext()->GetPartyMemberCount(); }
void ContextRefreshPartyWindows() { return InstanceCClientContext()->RefreshPartyWindows(); }
void ContextSetPartyMemberPair(uint32_t accountId, uint16_t a, uint16_t b) {
  return InstanceCClientContext()->SetPartyMemberPair(accountId, a, b);
}
void ContextAddMiniPartyEntry(int32_t memberId, int32_t value) {
  return InstanceCClientContext()->AddMiniPartyEntry(memberId, value);
}
void ContextClearMiniPartyList() { return InstanceCClientContext()->ClearMiniPartyList(); }
void ContextRemoveMiniPartyEntry(int32_t memberId) { return InstanceCClientContext()->RemoveMiniPartyEntry(memberId); }
bool ContextIsFriendName(const std::string& name) { return InstanceCClientContext()->IsFriendName(name); }
bool ContextIsFriendNameLike(const std::string& name) { return InstanceCClientContext()->IsFriendNameLike(name); }
bool ContextIsIdInGuildMemberCopy(int32_t id) { return InstanceCClientContext()->IsIdInGuildMemberCopy(id); }
bool ContextIsNameInGuildMemberCopy(const std::string& name) {
  return InstanceCClientContext()->IsNameInGuildMemberCopy(name);
}
bool ContextIsIdInAuxIdList(int32_t id) { return InstanceCClientContext()->IsIdInAuxIdList(id); }
bool ContextIsIdInSharedList(int32_t id) { return InstanceCClientContext()->IsIdInSharedList(id); }
bool ContextIsNameInSharedList(const std::string& name) { return InstanceCClientContext()->IsNameInSharedList(name); }
void ContextRemoveAuxId(int32_t id) { return InstanceCClientContext()->RemoveAuxId(id); }
void ContextSetMiniPartyValue(int32_t memberId, int32_t value) {
  return InstanceCClientContext()->SetMiniPartyValue(memberId, value);
}
void ContextSaveMiniPartyInfo() { return InstanceCClientContext()->SaveMiniPartyInfo(); }
void ContextResolvePendingName(uint32_t id, const char* name) {
  return InstanceCClientContext()->ResolvePendingName(id, name);
}
void ContextUpdateFriendEntry(uint32_t charId, const std::string& name) {
  return InstanceCClientContext()->UpdateFriendEntry(charId, name);
}
void ContextSaveGuildEmblem(std::span<const uint8_t> bytes, int32_t guildId, int32_t version) {
  return InstanceCClientContext()->SaveGuildEmblem(bytes, guildId, version);
}
void ContextGetEquipSlotOrAmmoItem(CItemRecord& out, int slot) {
  return InstanceCClientContext()->GetEquipSlotOrAmmoItem(out, slot);
}
void ContextGetSecondEquipSlotItem(CItemRecord& out, int slot) {
  return InstanceCClientContext()->GetSecondEquipSlotItem(out, slot);
}
void ContextRemoveInventoryItem(int32_t index, int32_t amount) {
  return InstanceCClientContext()->RemoveInventoryItem(index, amount);
}
void ContextRemoveNonEquipItems() { return InstanceCClientContext()->RemoveNonEquipItems(); }
void ContextUpdateInventoryItem(const CItemRecord& record, bool refresh) {
  return InstanceCClientContext()->UpdateInventoryItem(record, refresh);
}
void ContextSetAmmoIndex(int32_t index) { return InstanceCClientContext()->SetAmmoIndex(index); }
bool ContextRemoveStorageItem(const CItemRecord& record) { return InstanceCClientContext()->RemoveStorageItem(record); }
void ContextClearVendorLists() { return InstanceCClientContext()->ClearVendorLists(); }
void ContextRefreshItemWindows() { return InstanceCClientContext()->RefreshItemWindows(); }
void ContextReleaseMailAttachments() { return InstanceCClientContext()->ReleaseMailAttachments(); }
void ContextClearMailAttachments() { return InstanceCClientContext()->ClearMailAttachments(); }
void ContextReturnAllMailAttachments() { return InstanceCClientContext()->ReturnAllMailAttachments(); }
void ContextRemoveMyShopItemByNumber(CItemRecord& record) {
  return InstanceCClientContext()->RemoveMyShopItemByNumber(record);
}
CItemRecord* ContextGetEquippedItemForLocation(const CItemRecord& record) {
  return InstanceCClientContext()->GetEquippedItemForLocation(record);
}
void ContextResetInventoryAndEquip() { return InstanceCClientContext()->ResetInventoryAndEquip(); }
void ContextResetIdFields() { return InstanceCClientContext()->ResetIdFields(); }
bool ContextAddInventoryItem(const CItemRecord& record, bool refresh) {
  return InstanceCClientContext()->AddInventoryItem(record, refresh);
}
void ContextFindInventoryItemByNumber(CItemRecord& out, int32_t itemNumber, bool identifiedOnly) {
  return InstanceCClientContext()->FindInventoryItemByNumber(out, itemNumber, identifiedOnly);
}
void ContextGetItemForSlot(CItemRecord& out, int32_t index, int32_t location) {
  return InstanceCClientContext()->GetItemForSlot(out, index, location);
}
bool ContextIsEquippedOrAmmo(int32_t index) { return InstanceCClientContext()->IsEquippedOrAmmo(index); }
bool ContextIsInventoryIndexOfKind(int32_t index) { return InstanceCClientContext()->IsInventoryIndexOfKind(index); }
void ContextMarkInventoryItemNew(int32_t index) { return InstanceCClientContext()->MarkInventoryItemNew(index); }
void ContextMarkMerchantItemNew(int32_t index) { return InstanceCClientContext()->MarkMerchantItemNew(index); }
void ContextMarkStorageItemNew(int32_t index) { return InstanceCClientContext()->MarkStorageItemNew(index); }
void ContextRemoveMyShopItem(CItemRecord& record) { return InstanceCClientContext()->RemoveMyShopItem(record); }
void ContextRemovePurchaseItem(const CItemRecord& record) {
  return InstanceCClientContext()->RemovePurchaseItem(record);
}
int32_t ContextFindPurchaseValueByNumber(const std::string& text) {
  return InstanceCClientContext()->FindPurchaseValueByNumber(text);
}
void ContextAddPurchaseItem(const CItemRecord& record) { return InstanceCClientContext()->AddPurchaseItem(record); }
bool ContextAreCashTabsEmpty() { return InstanceCClientContext()->AreCashTabsEmpty(); }
SkillInfoRecord ContextGetCharSkill(int32_t skillId) { return InstanceCClientContext()->GetCharSkill(skillId); }
SkillInfoRecord ContextGetSkillInfo(int32_t skillId) { return InstanceCClientContext()->GetSkillInfo(skillId); }
SkillInfoRecord ContextGetHomunSkill(int32_t skillId) { return InstanceCClientContext()->GetHomunSkill(skillId); }
SkillInfoRecord ContextGetMercenarySkill(int32_t skillId) {
  return InstanceCClientContext()->GetMercenarySkill(skillId);
}
void ContextRemoveCharSkill(int32_t skillId) { return InstanceCClientContext()->RemoveCharSkill(skillId); }
void ContextSetHomunSkillValue(int32_t skillId, int32_t value) {
  return InstanceCClientContext()->SetHomunSkillValue(skillId, value);
}
void ContextSetMercSkillValue(int32_t skillId, int32_t value) {
  return InstanceCClientContext()->SetMercSkillValue(skillId, value);
}
void ContextSetSkillUseValue(int32_t skillId, int32_t value) {
  return InstanceCClientContext()->SetSkillUseValue(skillId, value);
}
void ContextSetSkillUseLevel(int32_t key, int32_t value) {
  return InstanceCClientContext()->SetSkillUseLevel(key, value);
}
int32_t ContextGetSkillUseLevel(int32_t key) { return InstanceCClientContext()->GetSkillUseLevel(key); }
void ContextAddSkillCooldown(int32_t skillId, uint32_t endTime, uint32_t total) {
  return InstanceCClientContext()->AddSkillCooldown(skillId, endTime, total);
}
void ContextClearGuildSkillShortcuts() { return InstanceCClientContext()->ClearGuildSkillShortcuts(); }
void ContextClearFirstCounterValue() { return InstanceCClientContext()->ClearFirstCounterValue(); }
int32_t ContextGetHotKeyIndex(int32_t group, int32_t position) {
  return InstanceCClientContext()->GetHotKeyIndex(group, position);
}
bool ContextUpdateHomunSkill(const SkillInfoRecord& record, bool refresh) {
  return InstanceCClientContext()->UpdateHomunSkill(record, refresh);
}
bool ContextUpdateMercenarySkill(const SkillInfoRecord& record, bool refresh) {
  return InstanceCClientContext()->UpdateMercenarySkill(record, refresh);
}
bool ContextAddOrUpdateCharSkill(const SkillInfoRecord& record, bool refresh) {
  return InstanceCClientContext()->AddOrUpdateCharSkill(record, refresh);
}
void ContextAddCooldownRecord(int32_t skillId, uint32_t endTime, uint32_t total) {
  return InstanceCClientContext()->AddCooldownRecord(skillId, endTime, total);
}
void ContextApplyCounterUpdate(SkillInfoRecord& record) { return InstanceCClientContext()->ApplyCounterUpdate(record); }
void ContextInitSkillTreeView() { return InstanceCClientContext()->InitSkillTreeView(); }
void ContextRefreshCharSkillWindows() { return InstanceCClientContext()->RefreshCharSkillWindows(); }
void ContextRefreshHomunSkillWindows() { return InstanceCClientContext()->RefreshHomunSkillWindows(); }
void ContextRefreshMercSkillWindows() { return InstanceCClientContext()->RefreshMercSkillWindows(); }
SkillInfoRecord& ContextFindKeyedEntry(SkillInfoRecord& out, int32_t id) {
  return InstanceCClientContext()->FindKeyedEntry(out, id);
}
SkillInfoRecord* ContextFindTreeSkill(int32_t skillId) { return InstanceCClientContext()->FindTreeSkill(skillId); }
void ContextNoteCounterRaise(const SkillInfoRecord& record) {
  return InstanceCClientContext()->NoteCounterRaise(record);
}
int32_t ContextGetMaxBaseLevelForJob(int32_t job) { return InstanceCClientContext()->GetMaxBaseLevelForJob(job); }
bool ContextAddCharSkill(const SkillInfoRecord& record, bool refresh) {
  return InstanceCClientContext()->AddCharSkill(record, refresh);
}
void ContextAppendSkillCooldown(int32_t skillId, uint32_t endTime, uint32_t total) {
  return InstanceCClientContext()->AppendSkillCooldown(skillId, endTime, total);
}
void ContextClearCooldownList() { return InstanceCClientContext()->ClearCooldownList(); }
void ContextSetPlayerPosition(int32_t x, int32_t y, int32_t direction) {
  return InstanceCClientContext()->SetPlayerPosition(x, y, direction);
}
int32_t ContextGetPulseValue(int32_t id) { return InstanceCClientContext()->GetPulseValue(id); }
void ContextUpdateSnapFlag(bool aimingSkill) { return InstanceCClientContext()->UpdateSnapFlag(aimingSkill); }
void ContextBuildHiText(const char* text) { return InstanceCClientContext()->BuildHiText(text); }
void ContextAddChatCommand(const std::string& text, int32_t id, ChatCommandSwitch value) {
  return InstanceCClientContext()->AddChatCommand(text, id, value);
}
void ContextRefreshVitalsDisplay() { return InstanceCClientContext()->RefreshVitalsDisplay(); }
int32_t ContextParseChatCommand(const char* line, int32_t& commandId, ChatCommandArgs& args) {
  return InstanceCClientContext()->ParseChatCommand(line, commandId, args);
}
int32_t ContextGetOptionValue(const char* name, int32_t defaultValue) {
  return InstanceCClientContext()->GetOptionValue(name, defaultValue);
}
void ContextSendPendingShortcutPacket() { return InstanceCClientContext()->SendPendingShortcutPacket(); }
void ContextResetCachedIds(int first, int second, int third) {
  return InstanceCClientContext()->ResetCachedIds(first, second, third);
}
bool ContextReqEmotionByMsgStr(const char* text) { return InstanceCClientContext()->ReqEmotionByMsgStr(text); }
void ContextAddChatBanRecord(int32_t targetId, uint32_t minutes) {
  return InstanceCClientContext()->AddChatBanRecord(targetId, minutes);
}
bool ContextGetHotKey(ShortcutState::HotKeyDef& out, int32_t group, int32_t index) {
  return InstanceCClientContext()->GetHotKey(out, group, index);
}
int32_t ContextGetOriginalHotKeyListSize(int32_t group) {
  return InstanceCClientContext()->GetOriginalHotKeyListSize(group);
}
void ContextRemoveChatBanRecord(int32_t targetId, uint32_t minutes) {
  return InstanceCClientContext()->RemoveChatBanRecord(targetId, minutes);
}
