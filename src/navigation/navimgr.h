#pragma once
// The navigation's entry points that links in texts use: a target named by a link or a map cell
// becomes the navigation's current target, from which the route is searched and shown. Each entry
// point keeps the target as given.
#include <cstdint>
#include <string>

#include "core/syslib/singleton.h"

struct NaviTarget {
  // How the target was set.
  static constexpr int32_t kNone = 0;
  static constexpr int32_t kMapCell = 1;  // StartNaviToMap
  static constexpr int32_t kLink = 2;     // StartNaviByLink
  static constexpr int32_t kFromMap = 3;  // SetTargetFromMap

  int32_t source = kNone;
  std::string name;
  int32_t kind = 0;
  int32_t optionBits = 0;
  int32_t flag = 0;
  int32_t value1 = 0;
  int32_t value2 = 0;
  int32_t value3 = 0;
  bool operator==(const NaviTarget&) const = default;
};

class CNaviMgr : public CSingleton<CNaviMgr> {
 public:
  // A cell of a map.
  void StartNaviToMap(const std::string& mapName, int32_t x, int32_t y);
  // A link's target: the map, the target kind, option bits 0-2, a flag and three values.
  void StartNaviByLink(const std::string& mapName, int32_t kind, int32_t optionBits, int32_t flag, int32_t value1,
                       int32_t value2, int32_t value3);
  // A target by name (a name beginning with "$$DB " asks for a search by that name).
  void SetTargetFromMap(const std::string& name, int32_t kind, int32_t value);

  const NaviTarget& GetTarget() const { return m_target; }
  // Every target set so far (the route search takes them in order).
  int32_t GetTargetCount() const { return m_targetCount; }

 private:
  friend class CSingleton<CNaviMgr>;
  CNaviMgr() = default;

  NaviTarget m_target;
  int32_t m_targetCount = 0;
};

inline CNaviMgr* InstanceCNaviMgr() { return CNaviMgr::GetInstance(); }
