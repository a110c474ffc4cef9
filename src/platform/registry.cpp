#include "platform/registry.h"

#include <json/json.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/log.h"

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

// Whether CP949 bytes come back unchanged from UTF-8 (names and texts are then stored readable).
bool RoundTrips(const std::string& text) { return Utf8ToCp949(Cp949ToUtf8(text)) == text; }

// One line on standard error for a value or key that is left out.
void Note(const std::string& what, const std::string& problem) {
  plat::LogWarning("setting %s ignored: %s", what.c_str(), problem.c_str());
}

// The member of an object, or null.
const Json::Value* Member(const Json::Value& object, const char* name) {
  return object.find(name, name + std::strlen(name));
}

// The bytes of a text of the file: CP949 when it converts there and back unchanged; else the file's
// own UTF-8 bytes, kept as they are (utf8 set), so that a save writes the text back as it was.
std::string FromFileText(const std::string& utf8Text, bool& utf8) {
  std::string bytes = Utf8ToCp949(utf8Text);
  utf8 = Cp949ToUtf8(bytes) != utf8Text && IsWellFormedUtf8(utf8Text);
  return utf8 ? utf8Text : bytes;
}

// A name stored as UTF-8 text under textField, or as hexadecimal bytes under hexField.
bool ReadName(const Json::Value& object, const char* textField, const char* hexField, std::string& name, bool& utf8) {
  utf8 = false;
  const Json::Value* hex = Member(object, hexField);
  if (hex) {
    std::vector<uint8_t> bytes;
    if (!hex->isString() || !FromHex(hex->asString(), bytes)) return false;
    name.assign(bytes.begin(), bytes.end());
    return true;
  }
  const Json::Value* text = textField ? Member(object, textField) : nullptr;
  if (!text || !text->isString()) return false;
  name = FromFileText(text->asString(), utf8);
  return true;
}

void WriteName(Json::Value& object, const char* textField, const char* hexField, const std::string& name, bool utf8) {
  if (utf8) object[textField] = name;
  else if (RoundTrips(name)) object[textField] = Cp949ToUtf8(name);
  else object[hexField] = ToHex(std::vector<uint8_t>(name.begin(), name.end()));
}

enum class ReadResult { Read, Missing, Unreadable };

ReadResult ReadSettingsFile(const std::string& path, std::vector<uint8_t>& bytes) {
  if (ReadWholeFile(path, bytes)) return ReadResult::Read;
  return PathExists(path) ? ReadResult::Unreadable : ReadResult::Missing;
}

// An exclusive lock on a file beside the settings, held for its scope (none when it cannot be
// taken: a write without it is still atomic).
class SettingsLock {
 public:
  explicit SettingsLock(const std::string& path) : m_fd(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (m_fd >= 0) {
      while (flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
      }
    }
  }
  ~SettingsLock() {
    if (m_fd >= 0) close(m_fd);  // closing releases the lock
  }
  SettingsLock(const SettingsLock&) = delete;
  SettingsLock& operator=(const SettingsLock&) = delete;

 private:
  int m_fd;
};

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
  m_changes.clear();
  m_readOnly = false;
  std::vector<uint8_t> bytes;
  ReadResult read = ReadSettingsFile(m_path, bytes);
  if (read == ReadResult::Missing) return;
  if (read == ReadResult::Unreadable) {
    // Whatever it holds stays as it is: the client runs on its defaults without writing.
    plat::LogWarning("settings file %s cannot be read; it is left as it is and nothing is saved",
                 m_path.c_str());
    m_readOnly = true;
    return;
  }
  const std::string problem = Parse(bytes, m_keys, true);
  if (problem.empty()) return;
  m_keys.clear();
  if (!KeepAside(problem)) m_readOnly = true;
}

bool CRegistryStore::KeepAside(const std::string& problem) {
  // Damaged: kept aside before anything is written over it.
  const std::string aside = m_path + ".bad";
  if (std::rename(m_path.c_str(), aside.c_str()) != 0) {
    plat::LogWarning("settings file %s is damaged (%s) and cannot be kept aside; nothing is saved",
                 m_path.c_str(), problem.c_str());
    return false;
  }
  plat::LogWarning("settings file %s is damaged (%s); kept as %s, defaults follow", m_path.c_str(),
               problem.c_str(), aside.c_str());
  return true;
}

std::string CRegistryStore::Parse(const std::vector<uint8_t>& bytes, Keys& keys, bool notes) {
  try {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    Json::Value doc;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    const char* begin = reinterpret_cast<const char*>(bytes.data());
    if (bytes.empty()) return "empty";
    if (!reader->parse(begin, begin + bytes.size(), &doc, &errors)) {
      return "not JSON: " + errors.substr(0, errors.find('\n'));
    }
    if (!doc.isObject()) return "not a JSON object";
    if (!doc.isMember("keys")) return {};
    const Json::Value& list = doc["keys"];
    if (!list.isArray()) return "\"keys\" is not a list";
    auto note = [notes](const std::string& what, const std::string& problem) {
      if (notes) Note(what, problem);
    };
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
      const Json::Value& k = list[i];
      const Json::Value* root = k.isObject() ? Member(k, "root") : nullptr;
      if (!root || !root->isString() ||
          (root->asString() != "HKEY_LOCAL_MACHINE" && root->asString() != "HKEY_CURRENT_USER")) {
        note("key " + std::to_string(i), "no \"root\" of HKEY_LOCAL_MACHINE or HKEY_CURRENT_USER");
        continue;
      }
      std::string path;
      bool pathUtf8 = false;
      if (!ReadName(k, "path", "pathHex", path, pathUtf8)) {
        note("key " + std::to_string(i), "no \"path\" text");
        continue;
      }
      HKEY hive = root->asString() == "HKEY_CURRENT_USER" ? HKEY::CurrentUser : HKEY::LocalMachine;
      Key& key = keys[KeyId(hive, path)];
      if (key.path.empty()) {
        key.path = path;
        key.pathUtf8 = pathUtf8;
      }
      const Json::Value* values = Member(k, "values");
      if (!values) continue;
      if (!values->isObject()) {
        note(path, "\"values\" is not an object");
        continue;
      }
      for (const std::string& member : values->getMemberNames()) {
        const Json::Value& v = (*values)[member];
        bool nameUtf8 = false;
        std::string name = FromFileText(member, nameUtf8);
        if (v.isObject() && v.isMember("nameHex") && !ReadName(v, nullptr, "nameHex", name, nameUtf8)) {
          note(path + "\\" + member, "\"nameHex\" is not hexadecimal");
          continue;
        }
        Value value;
        std::string problem = ReadValue(v, value);
        if (!problem.empty()) {
          note(path + "\\" + member, problem);
          continue;
        }
        std::string lower = LowerAscii(name);
        key.values[lower] = std::move(value);
        key.names[lower] = name;
        if (nameUtf8) key.utf8Names.insert(lower);
        else key.utf8Names.erase(lower);
      }
    }
    return {};
  } catch (const std::exception& error) {
    return error.what();
  }
}

std::string CRegistryStore::Serialize(const Keys& keys) {
  Json::Value doc(Json::objectValue);
  doc["format"] = 1;
  Json::Value list(Json::arrayValue);
  for (const auto& [id, key] : keys) {
    Json::Value k(Json::objectValue);
    k["root"] = id.rfind("HKEY_CURRENT_USER", 0) == 0 ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE";
    WriteName(k, "path", "pathHex", key.path, key.pathUtf8);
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
        v["type"] = "sz";
        // Text that survives the trip through UTF-8 is stored readable, and so is the file's own
        // text kept as it was; anything else (zero bytes inside included) as bytes.
        if (value.utf8) v["data"] = text;
        else if (text.find('\0') == std::string::npos && RoundTrips(text)) v["data"] = Cp949ToUtf8(text);
        else v["hex"] = ToHex(value.bytes);
      } else {
        v["type"] = "binary";
        v["hex"] = ToHex(value.bytes);
      }
      // A name is a member name in UTF-8 when it survives the trip (or is the file's own text);
      // otherwise its bytes go with the value, under a member name of its own.
      const std::string& name = key.names.at(lower);
      const bool utf8 = key.utf8Names.count(lower) != 0;
      // Members beginning with '#' are those of names kept as bytes, so such a name is one too.
      if ((utf8 || RoundTrips(name)) && (name.empty() || name[0] != '#')) {
        values[utf8 ? name : Cp949ToUtf8(name)] = v;
      } else {
        v["nameHex"] = ToHex(std::vector<uint8_t>(name.begin(), name.end()));
        values["#" + ToHex(std::vector<uint8_t>(name.begin(), name.end()))] = v;
      }
    }
    k["values"] = values;
    list.append(k);
  }
  doc["keys"] = list;
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "  ";
  writer["emitUTF8"] = true;
  return Json::writeString(writer, doc) + "\n";
}

void CRegistryStore::Apply(const std::map<std::string, KeyChanges>& changes, Keys& keys) {
  for (const auto& [id, change] : changes) {
    Key& key = keys[id];
    if (key.path.empty()) {
      key.path = change.path;
      key.pathUtf8 = change.pathUtf8;
    }
    for (const auto& [lower, value] : change.values) {
      if (!value) {
        key.values.erase(lower);
        key.names.erase(lower);
        key.utf8Names.erase(lower);
        continue;
      }
      key.values[lower] = *value;
      key.names[lower] = change.names.at(lower);
      if (change.utf8Names.count(lower)) key.utf8Names.insert(lower);
      else key.utf8Names.erase(lower);
    }
  }
}

CRegistryStore::KeyChanges& CRegistryStore::ChangesOf(const std::string& id, const Key& key) {
  KeyChanges& change = m_changes[id];
  change.path = key.path;
  change.pathUtf8 = key.pathUtf8;
  return change;
}

bool CRegistryStore::SaveLocked() {
  if (m_readOnly) return false;
  if (!CreateDirectories(m_folder)) return false;
  // Writers of other clients take the same lock; readers need none, since the file is replaced
  // whole.
  SettingsLock lock(m_folder + "/registry.json.lock");
  // The file as it is now: another client may have saved since this store read it. Only this
  // store's own changes go over it, so neither drops nor reverts the other's values.
  Keys merged;
  std::vector<uint8_t> bytes;
  switch (ReadSettingsFile(m_path, bytes)) {
    case ReadResult::Missing: break;
    case ReadResult::Unreadable: merged = m_keys; break;
    case ReadResult::Read: {
      const std::string problem = Parse(bytes, merged, false);
      if (problem.empty()) break;
      if (!KeepAside(problem)) return false;
      merged = m_keys;
      break;
    }
  }
  Apply(m_changes, merged);
  const std::string text = Serialize(merged);
  RemoveLeftoverTemporaries();
  if (!WriteFileAtomically(m_path, text.data(), text.size())) return false;
  m_keys = std::move(merged);
  m_changes.clear();
  return true;
}

void CRegistryStore::RemoveLeftoverTemporaries() {
  // Under the lock no other writer is half-way: a temporary file here was left by a writer that died.
  std::vector<DirEntry> entries;
  if (!ListDirectory(m_folder, entries)) return;
  const std::string prefix = "registry.json.tmp";
  for (const DirEntry& e : entries) {
    if (!e.isDirectory && e.name.compare(0, prefix.size(), prefix) == 0) {
      std::remove((m_folder + "/" + e.name).c_str());
    }
  }
}

std::string CRegistryStore::ReadValue(const Json::Value& v, Value& value) {
  if (!v.isObject()) return "not an object";
  const Json::Value* typeField = Member(v, "type");
  if (!typeField || !typeField->isString()) return "no \"type\" text";
  const std::string type = typeField->asString();
  const Json::Value* data = Member(v, "data");
  const Json::Value* hex = Member(v, "hex");
  if (type == "dword") {
    if (!data || !data->isUInt64() || data->asUInt64() > 0xFFFFFFFFu) return "\"data\" is no number from 0 to 4294967295";
    value.type = REG_DWORD;
    uint32_t d = static_cast<uint32_t>(data->asUInt64());
    value.bytes.resize(4);
    std::memcpy(value.bytes.data(), &d, 4);
    return {};
  }
  if (type != "sz" && type != "binary") return "unknown type \"" + type + "\"";
  value.type = type == "sz" ? REG_SZ : REG_BINARY;
  if (type == "sz" && data && data->isString()) {
    std::string text = FromFileText(data->asString(), value.utf8);
    value.bytes.assign(text.begin(), text.end());
    return {};
  }
  if (!hex || !hex->isString() || !FromHex(hex->asString(), value.bytes)) return "no \"hex\" bytes";
  return {};
}

std::vector<CRegistryStore::Entry> CRegistryStore::Snapshot() {
  std::lock_guard<std::mutex> guard(m_lock);
  LoadLocked();
  std::vector<Entry> out;
  for (const auto& [id, key] : m_keys) {
    for (const auto& [lower, value] : key.values) {
      out.push_back(Entry{id.rfind("HKEY_CURRENT_USER", 0) == 0 ? HKEY::CurrentUser : HKEY::LocalMachine, key.path,
                          key.names.at(lower), value.type, value.bytes});
    }
    if (key.values.empty()) {
      out.push_back(Entry{id.rfind("HKEY_CURRENT_USER", 0) == 0 ? HKEY::CurrentUser : HKEY::LocalMachine, key.path,
                          std::string(), REG_NONE, {}});
    }
  }
  return out;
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
  const std::string id = KeyId(root, keyPath);
  m_keys[id].path = keyPath;
  ChangesOf(id, m_keys[id]);
  if (m_batchDepth > 0) {
    m_batchDirty = true;
    return !m_readOnly;
  }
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
  value.bytes.assign(p, p + size);
  // Text is kept as given, padding and all (a fixed-size field reads back at its full size); only
  // the terminator goes, since reading adds it back.
  if (type == REG_SZ && !value.bytes.empty() && value.bytes.back() == 0) value.bytes.pop_back();
  std::string lower = LowerAscii(name);
  // A value stored again as it is needs no write: every start records the install folder, and
  // shutdown stores hundreds of options that mostly did not change.
  auto old = key.values.find(lower);
  if (!m_readOnly && old != key.values.end() && old->second.type == value.type && old->second.bytes == value.bytes &&
      key.names[lower] == name) {
    return ERROR_SUCCESS;
  }
  // A name written as it was read keeps the file's own form; any other is the caller's CP949.
  if (key.names.count(lower) && key.names[lower] != name) key.utf8Names.erase(lower);
  KeyChanges& change = ChangesOf(id, key);
  change.values[lower] = value;
  change.names[lower] = name;
  if (key.utf8Names.count(lower)) change.utf8Names.insert(lower);
  else change.utf8Names.erase(lower);
  key.values[lower] = std::move(value);
  key.names[lower] = name;
  if (m_batchDepth > 0) {
    m_batchDirty = true;
    return ERROR_SUCCESS;
  }
  return SaveLocked() ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

void CRegistryStore::BeginBatch() {
  std::lock_guard<std::mutex> guard(m_lock);
  ++m_batchDepth;
}

bool CRegistryStore::EndBatch() {
  std::lock_guard<std::mutex> guard(m_lock);
  if (m_batchDepth > 0) --m_batchDepth;
  if (m_batchDepth > 0 || !m_batchDirty) return true;
  m_batchDirty = false;
  return SaveLocked();
}

long CRegistryStore::DeleteValue(HKEY root, const std::string& keyPath, const std::string& name) {
  std::lock_guard<std::mutex> guard(m_lock);
  LoadLocked();
  Key* key = FindKey(root, keyPath);
  if (!key) return ERROR_FILE_NOT_FOUND;
  std::string lower = LowerAscii(name);
  if (key->values.erase(lower) == 0) return ERROR_FILE_NOT_FOUND;
  key->names.erase(lower);
  key->utf8Names.erase(lower);
  ChangesOf(KeyId(root, keyPath), *key).values[lower] = std::nullopt;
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
  // The text ends at its first zero byte: what follows is a fixed-size field's padding.
  buffer.resize(std::min<size_t>(std::strlen(buffer.c_str()), size ? size - 1 : 0));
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
