#pragma once
// The interface of the web transport module. libcurl brings some thirty shared libraries of its
// own (TLS, Kerberos, LDAP, SSH and their helpers) that only a form post to the web service
// uses; the client loads the module (and with them those libraries) the first time it posts, so
// starting the client does not map them. Plain C types only: the module is a separate shared
// object.
#include <cstddef>
#include <cstdint>

extern "C" {

struct KesHttpField {
  const char* name;
  const char* value;  // sent up to its first zero byte
};

struct KesHttpFile {
  const char* name;
  const char* fileName;
  const char* contentType;  // null: the default
  const uint8_t* bytes;
  size_t size;
  size_t fieldsBefore;  // sent after this many fields (fieldCount or more: after them all)
};

// The address is checked by the caller (http or https only).
struct KesHttpRequest {
  const char* url;
  const KesHttpField* fields;
  size_t fieldCount;
  const KesHttpFile* files;
  size_t fileCount;
  uint32_t timeoutMs;
  uint32_t connectTimeoutMs;
  size_t maxReplyBytes;
};

// The outcome's status (the values of plat::HttpPostStatus), the server's status code, and the
// reply's bytes, allocated by the module and freed through its free function.
struct KesHttpReply {
  int status;
  int32_t httpCode;
  uint8_t* bytes;
  size_t size;
};

// Blocks until the exchange ends or a limit passes; safe on several threads at once.
using KesHttpPostFn = void (*)(const KesHttpRequest* request, KesHttpReply* reply);
using KesHttpFreeFn = void (*)(KesHttpReply* reply);
}

namespace plat {

inline constexpr char kHttpModuleFile[] = "libkes_http.so";
inline constexpr char kHttpPostSymbol[] = "kes_http_post_v2";
inline constexpr char kHttpFreeSymbol[] = "kes_http_free";

}  // namespace plat
