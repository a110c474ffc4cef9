#include "network/replayfilemgr.h"

#include <cstdio>
#include <climits>
#include <cstdlib>
#include <set>
#include <string>

#include "core/file/diskpath.h"
#include "core/file/safefilename.h"
#include "core/syslib/singleton.h"
#include "network/replaymgr.h"
#include "platform/files.h"

namespace {

constexpr const char* kFolder = "Replay";
constexpr const char* kExtension = ".rrf";
constexpr const char* kAutomaticPrefix = "KestruneReplay_";
constexpr size_t kAutomaticNameLength = 23;   // "KestruneReplay_0001.rrf"
constexpr size_t kAutomaticNumberOffset = 15;

bool EndsWith(const std::string& text, const char* suffix) {
  std::string s(suffix);
  return text.size() >= s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0;
}

// The number of a listed name: that of a 23-character name from its sixteenth character on, and
// that of an automatic name past 9999, which has more digits ("KestruneReplay_10000.rrf").
int32_t NumberOf(const std::string& name) {
  if (name.size() == kAutomaticNameLength) return std::atoi(name.c_str() + kAutomaticNumberOffset);
  const size_t prefix = std::char_traits<char>::length(kAutomaticPrefix);
  const size_t suffix = std::char_traits<char>::length(kExtension);
  if (name.size() <= prefix + suffix || name.compare(0, prefix, kAutomaticPrefix) != 0) return 0;
  const std::string digits = name.substr(prefix, name.size() - prefix - suffix);
  if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::atoi(digits.c_str());
}

}  // namespace

bool CReplayFileMgr::ListFiles() {
  m_files.clear();
  m_selected = -1;
  std::vector<plat::DirEntry> entries;
  plat::ListDirectory(DiskPathOf(kFolder), entries);
  for (const plat::DirEntry& e : entries) {
    if (e.isDirectory) continue;
    std::string name = DataNameOf(e.name);
    if (!EndsWith(name, kExtension) || name.size() > kMaxNameLength) continue;
    Entry entry;
    entry.name = name;
    entry.number = NumberOf(name);
    m_files.push_back(std::move(entry));
  }
  return true;
}

const char* CReplayFileMgr::GetEntry(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_files.size()) return nullptr;
  return m_files[static_cast<size_t>(index)].name.c_str();
}

bool CReplayFileMgr::SelectEntry(int index) {
  if (index < 0) return false;
  m_selected = std::min(index, static_cast<int>(m_files.size()) - 1);
  return true;
}

const char* CReplayFileMgr::SetFileName(const char* text) {
  if (!m_useTypedName) return nullptr;
  m_fileName = text ? std::string(text).substr(0, kMaxNameLength) : std::string();
  return m_fileName.c_str();
}

bool CReplayFileMgr::SetReplay(CReplayMgr* replay) {
  if (!replay) return false;
  m_replay = replay;
  return true;
}

int CReplayFileMgr::OpenReplay(int fileMode) {
  if (!m_replay) return 0;
  if (fileMode == CReplayMgr::kFileRead) {
    if (m_selected < 0 || m_files.empty()) return 0;
    m_fileName = std::string(kFolder) + "\\" + m_files[static_cast<size_t>(m_selected)].name;
    return m_replay->OpenFile(m_fileName.c_str(), CReplayMgr::kFileRead) ? 1 : 0;
  }
  ListFiles();
  std::string path;
  if (!m_useTypedName) {
    // The smallest number that no listed file carries, whatever order the listing has. An
    // automatic name never replaces a file: one that exists under any spelling of its case (or that
    // the listing missed) moves the number on.
    std::set<int32_t> taken;
    for (const Entry& e : m_files) taken.insert(e.number);
    for (int number = 1; number < INT32_MAX; ++number) {
      if (taken.count(number)) continue;
      char name[64];
      std::snprintf(name, sizeof(name), "%s\\%s%04d%s", kFolder, kAutomaticPrefix, number, kExtension);
      path = name;
      if (!plat::PathExists(DiskPathOf(path))) break;
    }
  } else {
    // The typed name is cleaned like a screenshot name, so it cannot leave the folder.
    std::string name = m_fileName.substr(0, kMaxNameLength - 11) + kExtension;
    MakeSafeFileName(name);
    if (m_checkRepeatedName) {
      for (const Entry& e : m_files) {
        if (e.name == name) {
          m_fileName.clear();
          return -2;
        }
      }
    }
    path = std::string(kFolder) + "\\" + name;
  }
  m_fileName = path;
  return m_replay->OpenFile(m_fileName.c_str(), fileMode) ? 1 : 0;
}

CReplayFileMgr* InstanceCReplayFileMgr() { return CSingleton<CReplayFileMgr>::GetInstance(); }
