#pragma once
// Registry values kept in one file.
//
// The client and its setup tool exchange settings as typed registry values under fixed key paths
// ("Software\Halvorn Soft\Kestrune" ...). On Linux they live in "registry.json" in the client's
// configuration folder: $KESTRUNE_CONFIG_DIR when set, else $XDG_CONFIG_HOME/kestrune, else
// ~/.config/kestrune. Every change is written at once and atomically (a temporary file of its own,
// then a rename, under a lock that the writers of other clients take too), so a crash never leaves
// a torn file behind and a reader sees the old or the new file whole.
//
// The file may be edited by hand, so nothing in it can stop the client: a value of the wrong type or
// range is left out with a line on standard error naming it; a file that cannot be parsed is kept
// aside as "registry.json.bad" (one line on standard error) before anything is written over it; a
// file that cannot be read is never written over. Key paths and value names come back byte for
// byte: readable UTF-8 when they convert, else hexadecimal ("pathHex", "nameHex"); text the file
// holds that CP949 cannot (another program wrote it) is kept as the file's UTF-8 bytes and written
// back as it was.
//
// Several clients may share the file: each save writes only the values this store changed since its
// last save, merged into the file as it is on disk at that moment, under the writers' lock; the
// store then holds the merged values.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/wintypes.h"

namespace Json {
class Value;
}

enum class HKEY { LocalMachine, CurrentUser };
constexpr HKEY HKEY_LOCAL_MACHINE = HKEY::LocalMachine;
constexpr HKEY HKEY_CURRENT_USER = HKEY::CurrentUser;

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

constexpr long ERROR_SUCCESS = 0;
constexpr long ERROR_FILE_NOT_FOUND = 2;
constexpr long ERROR_INVALID_PARAMETER = 87;
constexpr long ERROR_MORE_DATA = 234;
constexpr long ERROR_WRITE_FAULT = 29;

namespace plat {

class CRegistryStore {
 public:
  // Uses the file "registry.json" in the given folder (the folder is created on the first write).
  explicit CRegistryStore(std::string folder);

  // The store of the configuration folder named by the environment (see above).
  static CRegistryStore& Instance();
  // Re-reads the environment and the file (tests point KESTRUNE_CONFIG_DIR at a fresh folder).
  static void ResetInstance();
  static std::string DefaultFolder();

  const std::string& FilePath() const { return m_path; }

  bool KeyExists(HKEY root, const std::string& keyPath);
  // Creates the key (and nothing else); true when it exists afterwards.
  bool CreateKey(HKEY root, const std::string& keyPath);

  // Reads a value into data (capacity *size bytes). *size becomes the value's size. A value larger
  // than the capacity gives ERROR_MORE_DATA and copies nothing; data may be null to ask the size.
  // REG_SZ values are stored as given without their terminator (one trailing zero byte) and read
  // back with one (counted in *size); zero bytes inside, such as a fixed field's padding, are kept.
  long QueryValue(HKEY root, const std::string& keyPath, const std::string& name, DWORD* type, void* data, DWORD* size);
  // Creates the key when needed and stores the value.
  long SetValue(HKEY root, const std::string& keyPath, const std::string& name, DWORD type, const void* data, DWORD size);
  long DeleteValue(HKEY root, const std::string& keyPath, const std::string& name);

  // Every value (and every key without values, with an empty name and REG_NONE), in a fixed order:
  // what a store holds, for comparing two.
  struct Entry {
    HKEY root;
    std::string path;
    std::string name;
    DWORD type;
    std::vector<uint8_t> bytes;
    bool operator==(const Entry&) const = default;
  };
  std::vector<Entry> Snapshot();

  // Between these two, values set are kept in memory and written once at the end (values set as
  // they are never write): a step that sets many values pays one write, not one each. Batches
  // nest; EndBatch is false when the write fails.
  void BeginBatch();
  bool EndBatch();

  // Typed shorthands.
  bool GetDword(HKEY root, const std::string& keyPath, const std::string& name, DWORD& value);
  // The text up to its first zero byte.
  bool GetString(HKEY root, const std::string& keyPath, const std::string& name, std::string& value);
  bool SetDword(HKEY root, const std::string& keyPath, const std::string& name, DWORD value);
  bool SetString(HKEY root, const std::string& keyPath, const std::string& name, const std::string& value);

 private:
  struct Value {
    DWORD type = REG_NONE;
    std::vector<uint8_t> bytes;
    bool utf8 = false;  // REG_SZ: the file's UTF-8 text, which CP949 cannot hold, kept as it was
  };
  struct Key {
    std::string path;  // as first written
    bool pathUtf8 = false;                // the path is the file's UTF-8 text (see Value::utf8)
    std::map<std::string, Value> values;  // by lower-cased name
    std::map<std::string, std::string> names;  // lower-cased name -> name as written
    std::set<std::string> utf8Names;           // lower-cased names that are the file's UTF-8 text
  };
  // What the store changed since its last save: per key, values set or (none) deleted.
  struct KeyChanges {
    std::string path;
    bool pathUtf8 = false;
    std::map<std::string, std::optional<Value>> values;  // by lower-cased name
    std::map<std::string, std::string> names;
    std::set<std::string> utf8Names;
  };
  using Keys = std::map<std::string, Key>;  // by root and lower-cased path

  static std::string KeyId(HKEY root, const std::string& keyPath);
  void LoadLocked();
  // Fills keys from the file's bytes (noting left-out values when notes is set); the problem that
  // makes the file damaged, or empty.
  static std::string Parse(const std::vector<uint8_t>& bytes, Keys& keys, bool notes);
  // Keeps a damaged file aside; false (nothing may be written then) when it cannot.
  bool KeepAside(const std::string& problem);
  // Reads one value; the problem that leaves it out, or empty.
  static std::string ReadValue(const Json::Value& v, Value& value);
  static std::string Serialize(const Keys& keys);
  static void Apply(const std::map<std::string, KeyChanges>& changes, Keys& keys);
  // Notes a change of this store, for its next save.
  KeyChanges& ChangesOf(const std::string& id, const Key& key);
  bool SaveLocked();
  void RemoveLeftoverTemporaries();
  Key* FindKey(HKEY root, const std::string& keyPath);

  std::mutex m_lock;
  std::string m_folder;
  std::string m_path;
  bool m_loaded = false;
  bool m_readOnly = false;  // the file could be neither read nor kept aside: never written
  int m_batchDepth = 0;
  bool m_batchDirty = false;  // a value set in the batch waits for its write
  Keys m_keys;
  std::map<std::string, KeyChanges> m_changes;  // by key id, since the last save
};

}  // namespace plat
