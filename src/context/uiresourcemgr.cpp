// The sprite path builders over the client context's job sprite-name tables.
#include "context/uiresourcemgr.h"

#include <cstdio>

#include "context/clientcontext.h"
#include "core/lua/luabridge.h"
#include "resources/resourcecache.h"

namespace {

constexpr const char* kHumanFolder = "\xC0\xCE\xB0\xA3\xC1\xB7";                   // 인간족
constexpr const char* kDoramFolder = "\xB5\xB5\xB6\xF7\xC1\xB7";                   // 도람족
constexpr const char* kBodyFolder = "\xB8\xF6\xC5\xEB";                            // 몸통
constexpr const char* kHeadFolder = "\xB8\xD3\xB8\xAE\xC5\xEB";                    // 머리통
constexpr const char* kHead = "\xB8\xD3\xB8\xAE";                                  // 머리
constexpr const char* kBody = "\xB8\xF6";                                          // 몸
constexpr const char* kAccessory = "\xBE\xC7\xBC\xBC\xBB\xE7\xB8\xAE";             // 악세사리
constexpr const char* kRobe = "\xB7\xCE\xBA\xEA";                                  // 로브
constexpr const char* kShield = "\xB9\xE6\xC6\xD0";                                // 방패
constexpr const char* kLightWords[] = {"_\xB0\xCB\xB1\xA4", "_\xB9\xDF\xB1\xA4"};  // _검광, _발광
// The headgear that follows the hair style instead of the headgear table, and its title word.
constexpr int32_t kHairStyleAccessory = 185;
constexpr const char* kHairStyleAccessoryWord = "\xB8\xD3\xB8\xAE\xB6\xEC";  // 머리띠

// The file kinds of the builders' mode: the sprite sheet, then the action file.
constexpr const char* kExtensions[] = {"spr", "act"};

CClientContext& Context() { return *InstanceCClientContext(); }

// A word of a name table: null for an index outside it (the builder then names no file), "" for an
// entry the table leaves unnamed.
const char* Word(const std::vector<const char*>& table, int64_t index) {
  if (index < 0 || static_cast<uint64_t>(index) >= table.size()) return nullptr;
  const char* word = table[static_cast<size_t>(index)];
  return word ? word : "";
}

const char* Extension(int32_t mode) { return mode == 0 || mode == 1 ? kExtensions[mode] : nullptr; }

const char* SexName(int32_t sex) { return sex == 0 || sex == 1 ? Word(Context().m_sexFolderNames, sex) : nullptr; }

const std::vector<const char*>& HumanHeads(int32_t sex) {
  return sex == 1 ? Context().m_maleHeadNumbers : Context().m_femaleHeadNumbers;
}

const std::vector<const char*>& DoramHeads(int32_t sex) {
  return sex == 1 ? Context().m_secondRaceMaleHeads : Context().m_secondRaceFemaleHeads;
}

template <class... Words>
bool AllKnown(Words... words) {
  return ((words != nullptr) && ...);
}

std::string& Empty(std::string& out) {
  out.clear();
  return out;
}

// Fills the name whole, however long the scripts' words make it.
template <class... Args>
std::string& Format(std::string& out, const char* format, Args... args) {
  const int n = std::snprintf(nullptr, 0, format, args...);
  if (n <= 0) return Empty(out);
  out.resize(static_cast<size_t>(n) + 1);
  std::snprintf(out.data(), out.size(), format, args...);
  out.resize(static_cast<size_t>(n));
  return out;
}

bool Exists(const std::string& name) { return InstanceCResourceCache()->IsResExist(name.c_str()); }

// The job counted for a head: jobs outside the player ranges wear the first job's head.
int32_t HeadJob(int32_t job) {
  const bool outside =
      job < 0 || (job >= 31 && job <= 999) || (job >= 1001 && job <= 3998) || (job >= 20021 && job <= 31999);
  return outside ? 0 : job;
}

int32_t PaletteJob(int32_t job) {
  switch (job) {
    case 4117: return 4049;
    case 4183: return 4001;
    case 4184: return 4002;
    case 4185: return 4003;
    case 4186:
    case 4187: return 4005;
    case 4188: return 4006;
    case 4189: return 4007;
    case 4200: return 4008;
    default: return job;
  }
}

}  // namespace

const char* CUIResourceMgr::GetRaceFolderName(int32_t job) {
  return CClientContext::IsDoramJob(job) ? kDoramFolder : kHumanFolder;
}

std::string CUIResourceMgr::GetRobeSpriteName(int32_t robe) {
  const char* word = nullptr;
  if (!CallLuaFunction(Context().m_luaBridge.get(), "ReqRobSprName", "d>s", robe, &word) || !word) return {};
  return word;
}

std::string& CUIResourceMgr::GetBodySpritePath(std::string& out, int32_t mode, int32_t raceJob, int32_t bodyJob,
                                               const int32_t* values, int32_t costume) const {
  const char* sex = SexName(values ? values[0] : 0);
  const char* body = Word(Context().m_bodySpriteNames, bodyJob);
  const char* extension = Extension(mode);
  if (!AllKnown(sex, body, extension)) return Empty(out);
  if (costume < 1) {
    return Format(out, "%s\\%s\\%s\\%s_%s.%s", GetRaceFolderName(raceJob), kBodyFolder, sex, body, sex, extension);
  }
  return Format(out, "%s\\%s\\%s\\costume_%d\\%s_%s_%d.%s", GetRaceFolderName(raceJob), kBodyFolder, sex, costume, body,
                sex, costume, extension);
}

std::string& CUIResourceMgr::GetBodySpritePathByRace(std::string& out, int32_t mode, int32_t job, int32_t sex,
                                                     int32_t costume, int32_t) const {
  const int32_t slot = CClientContext::JobSlot(job);
  const int32_t values[1] = {sex};
  return GetBodySpritePath(out, mode, slot + 3950, slot, values, costume);
}

std::string& CUIResourceMgr::GetBodyPalettePath(std::string& out, int32_t job, int32_t sex, int32_t palette,
                                                int32_t costume, int32_t) const {
  const int32_t paletteJob = PaletteJob(job);
  if (palette < 2 && costume == 0) {
    const int32_t tested = job >= 4001 && job <= 4022 ? job : paletteJob;
    palette = tested >= 4001 && tested <= 4007 ? 1 : 0;
  }
  const char* name = Word(Context().m_bodyPaletteNames, CClientContext::JobSlot(paletteJob));
  const char* sexName = SexName(sex);
  if (!AllKnown(name, sexName)) return Empty(out);
  if (CClientContext::IsDoramJob(job)) {
    if (costume < 1) return Format(out, "%s\\body\\%s_%s_%d.pal", kDoramFolder, name, sexName, palette);
    return Format(out, "%s\\body\\costume_%d\\%s_%s_%d_%d.pal", kDoramFolder, costume, name, sexName, palette, costume);
  }
  if (costume < 1) return Format(out, "%s\\%s_%s_%d.pal", kBody, name, sexName, palette);
  return Format(out, "%s\\costume_%d\\%s_%s_%d_%d.pal", kBody, costume, name, sexName, palette, costume);
}

std::string& CUIResourceMgr::GetHeadSpritePath(std::string& out, int32_t mode, int32_t job, int32_t sex,
                                               int32_t* headStyle) const {
  const int32_t raceJob = HeadJob(job);
  const int32_t headSex = sex == 0 ? 0 : 1;
  int32_t style = headStyle ? *headStyle : 0;
  const bool doram = CClientContext::IsDoramJob(raceJob);
  if (doram && (style < 1 || style > 10)) style = 10;
  if (!doram && (style < 0 || style > 31)) style = 13;
  if (headStyle) *headStyle = style;
  const char* head = Word(doram ? DoramHeads(headSex) : HumanHeads(headSex), style);
  const char* sexName = SexName(headSex);
  const char* extension = Extension(mode);
  if (!AllKnown(head, sexName, extension)) return Empty(out);
  return Format(out, "%s\\%s\\%s\\%s_%s.%s", GetRaceFolderName(raceJob), kHeadFolder, sexName, head, sexName,
                extension);
}

std::string& CUIResourceMgr::GetHeadPalettePath(std::string& out, int32_t headStyle, int32_t job, int32_t sex,
                                                int32_t palette) const {
  const char* sexName = SexName(sex);
  if (CClientContext::IsDoramJob(job)) {
    if (headStyle < 1 || headStyle > 10) headStyle = 10;
    const char* head = Word(DoramHeads(sex), headStyle);
    if (!AllKnown(head, sexName)) return Empty(out);
    return Format(out, "%s\\%s\\%s%s_%s_%d.pal", kDoramFolder, kHead, kHead, head, sexName, palette);
  }
  CClientContext::DefaultForKind(&headStyle, job);
  const char* head = Word(HumanHeads(sex), headStyle);
  if (!AllKnown(head, sexName)) return Empty(out);
  return Format(out, "%s\\%s%s_%s_%d.pal", kHead, kHead, head, sexName, palette);
}

std::string& CUIResourceMgr::GetAccessoryPath(std::string& out, int32_t mode, int32_t job, int32_t sex,
                                              int32_t headStyle, int32_t accessory) const {
  if (accessory == 0) return Empty(out);
  const char* name = Word(Context().m_accessoryNames, accessory);
  const char* sexName = SexName(sex);
  const char* extension = Extension(mode);
  if (!AllKnown(name, sexName, extension) || !*name) return Empty(out);
  if (CClientContext::IsDoramJob(job)) {
    Format(out, "%s\\%s_doram\\%s%s.%s", kAccessory, sexName, sexName, name, extension);
    if (Exists(out)) return out;
  }
  if (accessory == kHairStyleAccessory) {
    const char* head = Word(HumanHeads(sex), headStyle);
    if (!head) return Empty(out);
    return Format(out, "%s\\%s\\%s_%s%s.%s", kAccessory, sexName, sexName, kHairStyleAccessoryWord, head, extension);
  }
  return Format(out, "%s\\%s\\%s%s.%s", kAccessory, sexName, sexName, name, extension);
}

std::string& CUIResourceMgr::GetAccessorySpritePath(std::string& out, int32_t mode, int32_t sex,
                                                    const char* word) const {
  const char* sexName = SexName(sex);
  const char* extension = Extension(mode);
  if (!AllKnown(sexName, extension)) return Empty(out);
  return Format(out, "sprite\\%s\\%s\\%s%s.%s", kAccessory, sexName, sexName, word ? word : "", extension);
}

std::string& CUIResourceMgr::GetImfPath(std::string& out, int32_t job, int32_t sex, int32_t) const {
  const char* name = Word(Context().m_jobTextTable, CClientContext::JobSlot(job));
  const char* sexName = SexName(sex);
  if (!AllKnown(name, sexName)) return Empty(out);
  return Format(out, "%s_%s.imf", name, sexName);
}

std::string& CUIResourceMgr::GetRobePath(std::string& out, int32_t mode, int32_t job, int32_t sex, int32_t robe,
                                         int32_t alternate) const {
  if (robe < 1) return Empty(out);
  if (alternate) job = CClientContext::GetAlternateJobId(job);
  const char* body = Word(Context().m_bodySpriteNames, CClientContext::JobSlot(job));
  const char* sexName = SexName(sex);
  const char* extension = Extension(mode);
  if (!AllKnown(body, sexName, extension)) return Empty(out);
  const std::string word = GetRobeSpriteName(robe);
  if (word.empty()) return Empty(out);
  return Format(out, "sprite\\%s\\%s\\%s\\%s_%s.%s", kRobe, word.c_str(), sexName, body, sexName, extension);
}

std::string& CUIResourceMgr::GetShieldPath(std::string& out, int32_t mode, int32_t job, int32_t sex,
                                           int32_t shieldItem) const {
  const char* jobName = Word(Context().m_weaponJobFolders, CClientContext::JobSlot(job));
  const char* sexName = SexName(sex);
  const char* extension = Extension(mode);
  if (!AllKnown(jobName, sexName, extension)) return Empty(out);
  if (shieldItem >= 5 && CClientContext::IsJobAllowedForShieldKind(job, shieldItem)) {
    Format(out, "%s\\%s_%s_%d_%s.%s", kShield, jobName, sexName, shieldItem, kShield, extension);
    if (Exists(out)) return out;
  }
  const int32_t shieldClass = CClientContext::GetItemClassNum(shieldItem);
  const char* className = Word(Context().m_shieldNames, shieldClass);
  if (!className || !CClientContext::IsJobAllowedForShieldKind(job, shieldClass)) return Empty(out);
  Format(out, "%s\\%s_%s%s.%s", kShield, jobName, sexName, className, extension);
  if (!Exists(out)) out.clear();
  return out;
}

namespace {

// The weapon's file word: of the weapon table, or of the item's class through the scripts; null
// for a weapon outside the table.
const char* WeaponWord(int32_t weapon, int32_t weaponItem, std::string& word) {
  if (weaponItem == -1) return Word(Context().m_weaponNames, Context().GetRealWeaponId(weapon));
  word = Context().GetWeaponNameByClass(weaponItem);
  return word.c_str();
}

}  // namespace

std::string& CUIResourceMgr::GetWeaponPath(std::string& out, int32_t mode, int32_t job, int32_t sex, int32_t weapon,
                                           int32_t weaponItem, int32_t light) const {
  std::string word;
  const char* weaponWord = WeaponWord(weapon, weaponItem, word);
  const char* lightWord = light == 0 || light == 1 ? kLightWords[light] : nullptr;
  const char* jobName = Word(Context().m_weaponJobFolders, CClientContext::JobSlot(job));
  const char* sexName = SexName(sex);
  const char* extension = Extension(mode);
  if (!AllKnown(weaponWord, lightWord, jobName, sexName, extension)) return Empty(out);
  return Format(out, "%s\\%s_%s%s%s.%s", GetRaceFolderName(job), jobName, sexName, weaponWord, lightWord, extension);
}

std::string& CUIResourceMgr::GetWeaponPathPlain(std::string& out, int32_t mode, int32_t job, int32_t sex,
                                                int32_t weapon, int32_t weaponItem) const {
  std::string word;
  const char* weaponWord = WeaponWord(weapon, weaponItem, word);
  const char* jobName = Word(Context().m_weaponJobFolders, CClientContext::JobSlot(job));
  const char* sexName = SexName(sex);
  const char* extension = Extension(mode);
  if (!AllKnown(weaponWord, jobName, sexName, extension)) return Empty(out);
  const int32_t raceJob = weaponItem == -1 ? job : job + 3950;
  return Format(out, "%s\\%s_%s%s.%s", GetRaceFolderName(raceJob), jobName, sexName, weaponWord, extension);
}
