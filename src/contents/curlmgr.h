#pragma once
// The web transfer's text conversions: the client keeps its texts in CP949, the web service
// speaks UTF-8. Loading the transfer library is the platform's (platform/http_module.h): it is
// loaded the first time the client posts.
#include <string>

#include "core/syslib/singleton.h"

class CCURLMgr : public CSingleton<CCURLMgr> {
 public:
  // The text up to its first zero byte, converted; empty in, empty out. Characters the other code
  // page lacks become '?'. Neither keeps state: both are safe on the workers.
  static std::string ToUTF8(const std::string& text);
  // The same into out, whose room is reused: plain ASCII is copied, nothing allocated.
  static void ToUTF8(const std::string& text, std::string& out);
  static std::string FromUTF8(const std::string& text);
};

inline CCURLMgr* InstanceCCURLMgr() { return CCURLMgr::GetInstance(); }
