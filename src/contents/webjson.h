#pragma once
// The web service's JSON documents as the work items read and write them. Reading never throws: a
// member of another kind than asked reads as missing, and a document that is not an object is
// refused. Writing is indented, one member a line, members in byte order of their names.
#include <cstdint>
#include <string>

#include <json/value.h>

namespace webjson {

// The text up to its first zero byte as a JSON object (comments allowed); false when it is none.
bool ParseObject(const std::string& text, Json::Value& root);
// A member that is a whole number; `missing` when absent, of another kind or not whole.
int64_t Integer(const Json::Value& object, const char* key, int64_t missing);
// A member that is a string; empty when absent or of another kind.
std::string Text(const Json::Value& object, const char* key);
// Whether an array element is one the readers take: an object, or null (read as all missing).
bool IsEntry(const Json::Value& element);
std::string WriteStyled(const Json::Value& value);

}  // namespace webjson
