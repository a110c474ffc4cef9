#pragma once
// The item-information script "System/iteminfo_true.lub": its main function reports every item's
// names, descriptions, slot count and class, costume flag and effect id through five functions of
// the client. When the combined item table is absent, its items are merged into the item text
// tables.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/itemtexttables.h"

class CItemInfoMgr {
 public:
  static constexpr const char* kScriptName = "System/iteminfo_true.lub";

  class lcData {
   public:
    virtual ~lcData() = default;
    std::string unidentifiedDisplayName;
    std::string unidentifiedResourceName;
    std::vector<std::string> unidentifiedDescription;
    std::string identifiedDisplayName;
    std::string identifiedResourceName;
    std::vector<std::string> identifiedDescription;
    int32_t slotCount = 0;
    int32_t ClassNum = 0;
    int32_t isCostume = 0;
    int32_t effectInfo = 0;
  };

  CItemInfoMgr() = default;
  virtual ~CItemInfoMgr() = default;
  CItemInfoMgr(const CItemInfoMgr&) = delete;
  CItemInfoMgr& operator=(const CItemInfoMgr&) = delete;

  // False when an instance exists already (it is kept) or the new one could not be made.
  static bool CreateInstance();
  static void DestroyInstance();

  // Runs the script; a failure is shown in a box captioned "CItemInfoMgr".
  bool Load();
  // 0 for a number the script never named (the lookup adds nothing).
  int32_t GetIsCostume(int32_t number) const;
  // -1 for a number the script never named.
  int32_t GetEffectInfo(int32_t number) const;
  // Every item into the text tables; their texts point at this manager's strings.
  void MergeInto(ItemTextTable& table) const;

  void SetSlotCountAndClassNum(int32_t number, int32_t slotCount, int32_t classNum);
  void SetUnidentifiedNames(int32_t number, const std::string& displayName, const std::string& resourceName);
  void SetIdentifiedNames(int32_t number, const std::string& displayName, const std::string& resourceName);
  void AddUnidentifiedDesc(int32_t number, const std::string& line);
  void AddIdentifiedDesc(int32_t number, const std::string& line);
  void SetIsCostume(int32_t number, bool flag);
  void SetEffectInfo(int32_t number, int32_t effect);

  const std::map<int32_t, lcData>& GetItems() const { return m_items; }

 private:
  bool m_created = true;
  std::map<int32_t, lcData> m_items;
};

CItemInfoMgr* InstanceCItemInfoMgr();
