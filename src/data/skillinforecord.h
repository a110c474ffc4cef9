#pragma once
// One skill entry of the skill-tree lists.
//
// Only the fields the skill scripts fill exist yet; the skill queries are missing until the data
// tables are built.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct SkillInfoRecord {
  int32_t known = 0;  // 1 for records made by the scripts
  int32_t id = 0;
  int32_t type = 0;
  int32_t level = 0;
  int32_t spCost = 0;
  int32_t upgradable = 0;
  int32_t range = 0;
  std::string name = "Unknown-Skill";
  int32_t pageSlot = 0;
  int32_t treeValue = 0;
  int32_t pageFlag = 0;
  std::vector<std::pair<int32_t, int32_t>> needSkills;  // {needed skill id, needed level}
};
