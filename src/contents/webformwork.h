#pragma once
// A web work item that posts one form of text fields: filled on the main thread, posted on a
// worker. A load keeps the service's answer (converted to the client's code page); a save keeps
// only whether it went through. Every kind of the linked settings is one of these.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "contents/asyncworkresult.h"
#include "core/syslib/nasyncwork.h"

class CWebFormWork : public NAsyncWork {
 public:
  explicit CWebFormWork(std::string poolName) : NAsyncWork(std::move(poolName)) {}
  void Reset() override {}
  bool Execute() override;

  const AsyncWorkResult& GetResult() const { return m_result; }
  const std::string& GetResponse() const { return m_response; }
  const std::vector<std::pair<std::string, std::string>>& GetFields() const { return m_fields; }

 protected:
  enum class Kind { kLoad, kSave };
  // Starts a fill: key 1 the clock's milliseconds and key 2 zero, no fields, no answer, the outcome
  // unknown.
  void BeginFill(std::string url, Kind kind);
  // A field as it goes out; texts in the client's code page are converted by the caller.
  void AddField(std::string name, std::string value) { m_fields.emplace_back(std::move(name), std::move(value)); }

 private:
  std::string m_url;
  Kind m_kind = Kind::kLoad;
  std::vector<std::pair<std::string, std::string>> m_fields;
  std::string m_response;
  AsyncWorkResult m_result;
};
