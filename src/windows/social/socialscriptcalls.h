#pragma once
// The data-script functions that the social and content windows call, by name and signature, in
// one table, so that every caller asks a function the same way. A call that fails (no function, a
// script error) leaves what the caller preset; a text result of nil comes back as no text, and an
// empty or missing text means "none" to every caller.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "core/lua/luabridge.h"

enum class SocialScript : uint8_t {
  AgitName,              // castle id -> display name
  AgitCostZeny,          // castle id, siege time -> travel cost
  JobSkillTabName,       // job -> the names of its three skill lists
  DoramItemOffset,       // item id, action, sex -> x, y offset of a sprite layer
  InheritJob,            // job -> jobs in the job line, -1 for none
  InitSkillTreeView,     // job, list index -> nothing (the script fills the list)
  SkillName,             // skill id -> display name
  IsLevelUseSkill,       // skill id -> whether the level is chosen on use
  LevelUseSpAmount,      // skill id, level -> SP cost
  ReadEntryQueueList,    // nothing -> nothing (the script adds the battlefields)
  StateIconDescript,     // status id, 1 -> a reward buff's description
  TitleString,           // title id -> text
  BehaviourOfWindow,     // window id -> hot-key text of its icon
  HotKey,                // group + 1, index -> key code, modifier, two texts
  DressHeadPaletteList,  // sex, index -> name, id
  HeadStyleList,         // sex, index -> name, id
  DressBodyPaletteList,  // sex, index -> name, id
  DressList,             // sex, display job, index -> name, id
  PetJobOfEgg,           // pet egg item -> pet job, -1 for none
  PetIllustName,         // job, wears an accessory -> file name
  PetString,             // job -> the pet's name
  Count,
};

struct SocialScriptRow {
  SocialScript call;
  const char* name;
  const char* signature;
};

inline constexpr std::array<SocialScriptRow, static_cast<size_t>(SocialScript::Count)> kSocialScriptRows = {{
    {SocialScript::AgitName, "get_agit_name", "d>s"},
    {SocialScript::AgitCostZeny, "get_agit_costzeny", "db>d"},
    {SocialScript::JobSkillTabName, "JobSkillTab_GetTabName", "d>sss"},
    {SocialScript::DoramItemOffset, "OffsetItemPos_GetOffsetForDoram", "ddd>dd"},
    {SocialScript::InheritJob, "GetInheritJob", "d>d"},
    {SocialScript::InitSkillTreeView, "InitSkillTreeView", "dd"},
    {SocialScript::SkillName, "GetSkillName", "d>s"},
    {SocialScript::IsLevelUseSkill, "IsLevelUseSkill", "d>b"},
    {SocialScript::LevelUseSpAmount, "GetLevelUseSpAmount", "dd>d"},
    {SocialScript::ReadEntryQueueList, "ReadEntryQueueList", ""},
    {SocialScript::StateIconDescript, "GetStateIconDescript", "dd>s"},
    {SocialScript::TitleString, "GetTitleString", "d>s"},
    {SocialScript::BehaviourOfWindow, "GetBeHaviorOfWindow", "d>s"},
    {SocialScript::HotKey, "GetHotKey", "dd>ddss"},
    {SocialScript::DressHeadPaletteList, "_get_DressHeadPaletteList", "dd>sd"},
    {SocialScript::HeadStyleList, "_get_Headstylelist", "dd>sd"},
    {SocialScript::DressBodyPaletteList, "_get_DressBodyPaletteList", "dd>sd"},
    {SocialScript::DressList, "_get_dresslist", "ddd>sd"},
    {SocialScript::PetJobOfEgg, "GetPetJTID_by_PetEggITID", "d>d"},
    {SocialScript::PetIllustName, "GetPetIllustName_V3", "db>s"},
    {SocialScript::PetString, "GetPetString", "d>s"},
}};

constexpr bool SocialScriptRowsInOrder() {
  for (size_t i = 0; i < kSocialScriptRows.size(); ++i) {
    if (static_cast<size_t>(kSocialScriptRows[i].call) != i) return false;
  }
  return true;
}
static_assert(SocialScriptRowsInOrder(), "a row stands at its call's index");

constexpr const SocialScriptRow& SocialScriptRowOf(SocialScript call) {
  return kSocialScriptRows[static_cast<size_t>(call)];
}

// Calls the function of the row with the arguments and the places of its results.
template <class... Args>
bool CallSocialScript(CLuaBridge* bridge, SocialScript call, Args&&... args) {
  const SocialScriptRow& row = SocialScriptRowOf(call);
  return CallLuaFunction(bridge, row.name, row.signature, std::forward<Args>(args)...);
}

// A function's one text result as a copy (the script's text lives only until its next call), at
// most 256 bytes; empty when the call fails or answers nil.
template <class... Args>
std::string SocialScriptText(CLuaBridge* bridge, SocialScript call, Args&&... args) {
  constexpr size_t kLongestScriptText = 256;
  const char* text = nullptr;
  if (!CallSocialScript(bridge, call, std::forward<Args>(args)..., &text) || !text) return std::string();
  size_t length = 0;
  while (length < kLongestScriptText && text[length] != '\0') ++length;
  return std::string(text, length);
}
