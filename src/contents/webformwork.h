#pragma once
// A web work item that posts one form of text fields: filled on the main thread, posted on a
// worker. A load keeps the service's answer (converted to the client's code page); a save keeps
// only whether it went through. Every kind of the linked settings is one of these.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "contents/asyncworkresult.h"
#include "contents/curlposthander.h"
#include "core/syslib/nasyncwork.h"

class CWebFormWork : public NAsyncWork {
 public:
  explicit CWebFormWork(std::string poolName) : NAsyncWork(std::move(poolName)), m_post(std::string()) {}
  void Reset() override {}
  bool Execute() override;

  const AsyncWorkResult& GetResult() const { return m_result; }
  const std::string& GetResponse() const { return m_response; }

 protected:
  enum class Kind { kLoad, kSave };
  // Starts a fill: key 1 the clock's milliseconds and key 2 zero, no fields, no answer, the outcome
  // unknown.
  void BeginFill(std::string url, Kind kind);
  // A field as it goes out; texts in the client's code page are converted by the caller.
  void AddField(std::string_view name, std::string_view value) { m_post.AddFormField(name, value); }
  // A text of the client's code page, converted to UTF-8 on the way.
  void AddTextField(std::string_view name, const std::string& text);
  void AddNumberField(std::string_view name, uint32_t value);

 private:
  // The form is filled on the main thread straight into the post the worker performs; the pooled
  // item keeps its room from one use to the next.
  CCURLPostHander m_post;
  std::string m_converted;  // the room of a text's conversion, reused
  Kind m_kind = Kind::kLoad;
  std::string m_response;
  AsyncWorkResult m_result;
};
