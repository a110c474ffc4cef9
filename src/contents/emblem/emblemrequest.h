#pragma once
// The emblem service's requests all name the guild the same way: the account, its token, the world
// and the guild; each adds its own fields after these.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/codepage.h"
#include "platform/httppost.h"

inline plat::HttpPostRequest EmblemGuildRequest(const std::string& url, uint32_t aid, const std::string& authToken,
                                                const std::string& worldName, uint32_t gdid, uint32_t timeoutMs,
                                                size_t maxReplyBytes) {
  plat::HttpPostRequest request;
  request.url = url;
  request.fields = {{"AID", std::to_string(aid)},
                    {"AuthToken", authToken},
                    {"WorldName", plat::Cp949ToUtf8(worldName)},
                    {"GDID", std::to_string(gdid)}};
  request.timeoutMs = timeoutMs;
  request.connectTimeoutMs = timeoutMs;
  request.maxReplyBytes = maxReplyBytes;
  return request;
}
