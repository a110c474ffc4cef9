#include "platform/registry.h"

#include <json/json.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/codepage.h"
#include "platform/files.h"

namespace plat {

namespace {

std::string LowerAscii(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

const char* RootName(HKEY root) { return root == HKEY::LocalMachine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER"; }

std::string ToHex(const std::vector<uint8_t>& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

bool FromHex(const std::string& text, std::vector<uint8_t>& bytes) {
  if (text.size() % 2) return false;
  bytes.clear();
  for (size_t i = 0; i < text.size(); i += 2) {
    auto nibble = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    int hi = nibble(text[i]), lo = nibble(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes.push_back(static_cast<uint8_t>(hi * 16 + lo));
  }
  return true;
}

std::unique_ptr<CRegistryStore> g_instance;
std::mutex g_instanceLock;

}  // namespace

CRegistryStore::CRegistryStore(std::string folder) : m_folder(std::move(folder)), m_path(m_folder + "/registry.json") {}

std::string CRegistryStore::DefaultFolder() {
  if (const char* dir = std::getenv("KESTRUNE_CONFIG_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::string(xdg) + "/kestrune";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.config/kestrune";
  return ".kestrune";
}

CRegistryStore& CRegistryStore::Instance() {
  std::lock_guard<std::mutex> guard(g_instanceLock);
  if (!g_instance) g_instance = std::make_unique<CRegistryStore>(DefaultFolder());
  return *g_instance;
}

void CRegistryStore::ResetInstance() {
  std::lock_guard<std::mutex> guard(g_instanceLock);
  g_instance.reset();
}

std::string CRegistryStore::KeyId(HKEY root, const std::string& keyPath) {
  std::string path = keyPath;
  while (!path.empty() && path.back() == '\\') path.pop_back();
  return std::string(RootName(root)) + "\\" + LowerAscii(path);
}

void CRegistryStore::LoadLocked() {
  if (m_loaded) return;
  m_loaded = true;
  m_keys.clear();
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(m_path, bytes)) return;
  Json::CharReaderBuilder builder;
  Json::Value doc;
  std::string errors;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  const char* begin = reinterpret_cast<const char*>(bytes.data());
  if (!reader->parse(begin, begin + bytes.size(), &doc, &errors) || !doc.isObject()) return;
  const Json::Value& keys = doc["keys"];
  if (!keys.isArray()) return;
  for (const Json::Value& k : keys) {
    if (!k.isObject() || !k["path"].isString() || !k["root"].isString()) continue;
    HKEY root = k["root"].asString() == "HKEY_CURRENT_USER" ? HKEY::CurrentUser : HKEY::LocalMachine;
    Key& key = m_keys[KeyId(root, k["path"].asString())];
    key.path = k["path"].asString();
    const Json::Value& values = k["values"];
    if (!values.isObject()) continue;
    for (const std::string& name : values.getMemberNames()) {
      const Json::Value& v = values[name];
      if (!v.isObject() || !v["type"].isString()) continue;
      Value value;
      std::string type = v["type"].asString();
      if (type == "dword" && v["data"].isIntegral()) {
        value.type = REG_DWORD;
        uint32_t d = static_cast<uint32_t>(v["data"].asUInt64() & 0xFFFFFFFFu);
        value.bytes.resize(4);
        std::memcpy(value.bytes.data(), &d, 4);
      } else if (type == "sz" && v["data"].isString()) {
        value.type = REG_SZ;
        std::string text = Utf8ToCp949(v["data"].asString());
        value.bytes.assign(text.begin(), text.end());
      } else if ((type == "sz" || type == "binary") && v["hex"].isString()) {
        value.type = type == "sz" ? REG_SZ : REG_BINARY;
        if (!FromHex(v["hex"].asString(), value.bytes)) continue;
      } else {
        continue;
      }
      std::string lower = LowerAscii(name);
      key.values[lower] = std::move(value);
      key.names[lower] = name;
    }
  }
}

bool CRegistryStore::SaveLocked() {
  Json::Value doc(Json::objectValue);
  doc["format"] = 1;
  Json::Value keys(Json::arrayValue);
  for (const auto& [id, key] : m_keys) {
    Json::Value k(Json::objectValue);
    k["root"] = id.rfind("HKEY_CURRENT_USER", 0) == 0 ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE";
    k["path"] = Cp949ToUtf8(key.path);
    Json::Value values(Json::objectValue);
    for (const auto& [lower, value] : key.values) {
      Json::Value v(Json::objectValue);
      if (value.type == REG_DWORD && value.bytes.size() == 4) {
        uint32_t d;
        std::memcpy(&d, value.bytes.data(), 4);
        v["type"] = "dword";
        v["data"] = d;
      } else if (value.type == REG_SZ) {
        std::string text(value.bytes.begin(), value.bytes.end());
        std::string utf8 = Cp949ToUtf8(text);
        v["type"] = "sz";
        // Text that survives the trip through UTF-8 is stored readable; anything else as bytes.
        if (Utf8ToCp949(utf8) == text) v["data"] = utf8;
        else v["hex"] = ToHex(value.bytes);
      } else {
        v["type"] = "binary";
        v["hex"] = ToHex(value.bytes);
      }
      values[key.names.at(lower)] = v;
    }
    k["values"] = values;
    keys.append(k);
  }
  doc["keys"] = keys;
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "  ";
  std::string text = Json::writeString(writer, doc) + "\n";
  if (!CreateDirectories(m_folder)) return false;
  return WriteFileAtomically(m_path, text.data(), text.size());
}

CRegistryStore::Key* CRegistryStore::FindKey(HKEY root, const std::string& keyPath) {
  auto it = m_keys.find(KeyId(root, keyPath));
  return it == m_keys.end() ? nullptr : &it->second;
}

bool CRegistryStore::KeyExists(HKEY root, const std::string& keyPath) {
  std::lock_guard<std::mutex> guard(m_lock);
  LoadLocked();
  return FindKey(root, keyPath) != nullptr;
}

bool CRegistryStore::CreateKey(HKEY root, const std::string& keyPath) {
  std::lock_guard<std::mutex> guard(m_lock);
  LoadLocked();
  if (FindKey(root, keyPath)) return true;
  m_keys[KeyId(root, keyPath)].path = keyPath;
  return SaveLocked();
}

long CRegistryStore::QueryValue(HKEY root, const std::string& keyPath, const std::string& name, DWORD* type, void* data,
                                DWORD* size) {
  std::lock_guard<std::mutex> guard(m_lock);
  LoadLocked();
  Key* key = FindKey(root, keyPath);
  if (!key) return ERROR_FILE_NOT_FOUND;
  auto it = key->values.find(LowerAscii(name));
  if (it == key->values.end()) return ERROR_FILE_NOT_FOUND;
  const Value& value = it->second;
  DWORD needed = static_cast<DWORD>(value.bytes.size() + (value.type == REG_SZ ? 1 : 0));
  if (type) *type = value.type;
  if (!size) return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
  DWORD capacity = *size;
  *size = needed;
  if (!data) return ERROR_SUCCESS;
  if (needed > capacity) return ERROR_MORE_DATA;
  if (!value.bytes.empty()) std::memcpy(data, value.bytes.data(), value.bytes.size());
  if (value.type == REG_SZ) static_cast<char*>(data)[value.bytes.size()] = '\0';
  return ERROR_SUCCESS;
}

long CRegistryStore::SetValue(HKEY root, const std::string& keyPath, const std::string& name, DWORD type,
                              const void* data, DWORD size) {
  if (type != REG_SZ && type != REG_BINARY && type != REG_DWORD) return ERROR_INVALID_PARAMETER;
  if (type == REG_DWORD && size != 4) return ERROR_INVALID_PARAMETER;
  if (size && !data) return ERROR_INVALID_PARAMETER;
  std::lock_guard<std::mutex> guard(m_lock);
  LoadLocked();
  std::string id = KeyId(root, keyPath);
  Key& key = m_keys[id];
  if (key.path.empty()) key.path = keyPath;
  Value value;
  value.type = type;
  const auto* p = static_cast<const uint8_t*>(data);
  if (type == REG_SZ) {
    size_t n = 0;
    while (n < size && p[n] != 0) ++n;
    value.bytes.assign(p, p + n);
  } else {
    value.bytes.assign(p, p + size);
  }
  std::string lower = LowerAscii(name);
  key.values[lower] = std::move(value);
  key.names[lower] = name;
  return SaveLocked() ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

long CRegistryStore::DeleteValue(HKEY root, const std::string& keyPath, const std::string& name) {
  std::lock_guard<std::mutex> guard(m_lock);
  LoadLocked();
  Key* key = FindKey(root, keyPath);
  if (!key) return ERROR_FILE_NOT_FOUND;
  std::string lower = LowerAscii(name);
  if (key->values.erase(lower) == 0) return ERROR_FILE_NOT_FOUND;
  key->names.erase(lower);
  return SaveLocked() ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

bool CRegistryStore::GetDword(HKEY root, const std::string& keyPath, const std::string& name, DWORD& value) {
  DWORD type = 0, size = 4, v = 0;
  if (QueryValue(root, keyPath, name, &type, &v, &size) != ERROR_SUCCESS || type != REG_DWORD) return false;
  value = v;
  return true;
}

bool CRegistryStore::GetString(HKEY root, const std::string& keyPath, const std::string& name, std::string& value) {
  DWORD type = 0, size = 0;
  if (QueryValue(root, keyPath, name, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ) return false;
  std::string buffer(size, '\0');
  if (QueryValue(root, keyPath, name, &type, buffer.data(), &size) != ERROR_SUCCESS) return false;
  buffer.resize(size ? size - 1 : 0);
  value = buffer;
  return true;
}

bool CRegistryStore::SetDword(HKEY root, const std::string& keyPath, const std::string& name, DWORD value) {
  return SetValue(root, keyPath, name, REG_DWORD, &value, 4) == ERROR_SUCCESS;
}

bool CRegistryStore::SetString(HKEY root, const std::string& keyPath, const std::string& name, const std::string& value) {
  return SetValue(root, keyPath, name, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
}

}  // namespace plat
