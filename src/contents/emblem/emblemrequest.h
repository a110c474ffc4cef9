#pragma once
// The emblem service's requests all name the guild the same way: the account, its token, the world
// and the guild; each adds its own fields after these. A request is a work item that keeps the
// guild and the outcome; the form is posted on a worker thread.
#include <cstdint>
#include <string>
#include <utility>

#include "contents/asyncworkresult.h"
#include "contents/curlposthander.h"
#include "core/syslib/nasyncwork.h"

class CEmblemGuildWork : public NAsyncWork {
 public:
  explicit CEmblemGuildWork(std::string poolName) : NAsyncWork(std::move(poolName)) {}
  void Reset() override {}

  const AsyncWorkResult& GetResult() const { return m_result; }

 protected:
  // A new request for the guild: keyed by the clock's milliseconds, its outcome unknown.
  void InitGuild(std::string url, uint32_t aid, std::string authToken, std::string worldName, uint32_t gdid);
  const std::string& Url() const { return m_url; }
  // The guild's four fields, which open every form.
  void AddGuildFields(CCURLPostHander& post) const;
  // Posts the form and sets the outcome, where it was set the caller's line; true when it went
  // through.
  bool Perform(CCURLPostHander& post, int32_t line, const char* file);

  uint32_t m_gdid = 0;
  AsyncWorkResult m_result;

 private:
  std::string m_url;
  uint32_t m_aid = 0;
  std::string m_authToken;
  std::string m_worldName;
};
