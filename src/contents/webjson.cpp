#include "contents/webjson.h"

#include <json/reader.h>
#include <json/writer.h>

#include <cmath>
#include <memory>

namespace webjson {

bool ParseObject(const std::string& text, Json::Value& root) {
  const std::string upToZero(text.c_str());
  Json::CharReaderBuilder builder;
  builder["allowComments"] = true;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  Json::Value parsed;
  if (!reader->parse(upToZero.data(), upToZero.data() + upToZero.size(), &parsed, &errors) || !parsed.isObject()) {
    return false;
  }
  root = std::move(parsed);
  return true;
}

int64_t Integer(const Json::Value& object, const char* key, int64_t missing) {
  if (!object.isObject()) return missing;
  const Json::Value* value = object.find(key, key + std::char_traits<char>::length(key));
  if (!value) return missing;
  if (value->isInt64()) return value->asInt64();
  if (value->isDouble()) {
    const double number = value->asDouble();
    if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 9.0e18) {
      return static_cast<int64_t>(number);
    }
  }
  return missing;
}

std::string Text(const Json::Value& object, const char* key) {
  if (!object.isObject()) return {};
  const Json::Value* value = object.find(key, key + std::char_traits<char>::length(key));
  return value && value->isString() ? value->asString() : std::string();
}

bool IsEntry(const Json::Value& element) { return element.isObject() || element.isNull(); }

// The service's documents have always been the library's styled form (short arrays on one line,
// an object's brace after its name), which only the older writer makes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
std::string WriteStyled(const Json::Value& value) {
  Json::StyledWriter writer;
  return writer.write(value);
}
#pragma GCC diagnostic pop

}  // namespace webjson
