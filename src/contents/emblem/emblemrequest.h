#pragma once
// The emblem service's requests all name the guild the same way: the account, its token, the world
// and the guild; each adds its own fields after these.
#include <cstdint>
#include <string>

#include "contents/curlmgr.h"
#include "contents/curlposthander.h"

inline void AddEmblemGuildFields(CCURLPostHander& post, uint32_t aid, const std::string& authToken,
                                 const std::string& worldName, uint32_t gdid) {
  post.AddFormField("AID", std::to_string(aid));
  post.AddFormField("AuthToken", authToken);
  post.AddFormField("WorldName", CCURLMgr::ToUTF8(worldName));
  post.AddFormField("GDID", std::to_string(gdid));
}
