#include "network/replayfilemgr.h"

#include <cstdio>
#include <cstdlib>
#include <set>

#include "core/file/diskpath.h"
#include "core/file/safefilename.h"
#include "network/replaymgr.h"
#include "platform/files.h"

namespace {

constexpr const char* kFolder = "Replay";
constexpr const char* kExtension = ".rrf";
constexpr size_t kAutomaticNameLength = 23;   // "KestruneReplay_0001.rrf"
constexpr size_t kAutomaticNumberOffset = 15;

bool EndsWith(const std::string& text, const char* suffix) {
  std::string s(suffix);
  return text.size() >= s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0;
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
    if (name.size() == kAutomaticNameLength) entry.number = std::atoi(name.c_str() + kAutomaticNumberOffset);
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
    // The smallest number that no listed file carries, whatever order the listing has.
    std::set<int32_t> taken;
    for (const Entry& e : m_files) taken.insert(e.number);
    int number = 1;
    while (taken.count(number)) ++number;
    char name[64];
    std::snprintf(name, sizeof(name), "%s\\KestruneReplay_%04d%s", kFolder, number, kExtension);
    path = name;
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

CReplayFileMgr* InstanceCReplayFileMgr() {
  static CReplayFileMgr files;
  return &files;
}
