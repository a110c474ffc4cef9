#include "ui/skinmgr.h"

#include <algorithm>
#include <cctype>

#include "core/file/diskpath.h"
#include "core/syslib/singleton.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/ziparchive.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"
#include "ui/uipath.h"

namespace {

constexpr const char* kSkinFolder = "skin";
constexpr const char* kUnpackFolder = "_tmpskin_";
// Where an archive is unpacked before it moves into the unpack folder whole (beside that folder, so
// that no skin's name can meet it).
constexpr const char* kStagingFolder = "_tmpskin_.unpacking";
constexpr int32_t kUnpacked = 1;
constexpr int32_t kRefused = 2;

// The extension from the last '.', lower-cased, stepping whole characters of the data's code page.
std::string LowerExtension(const std::string& name) {
  const plat::CodePage& page = plat::CodePageOf(949);
  const char* begin = name.c_str();
  const char* end = begin + name.size();
  const char* dot = nullptr;
  for (const char* p = begin; p < end; p = page.Next(p, end)) {
    if (*p == '.') dot = p;
  }
  if (!dot) return {};
  std::string extension(dot, end);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

// Before b in the order the Windows file system lists a folder: letters of either case alike, then
// by the bytes. The system here lists in no order, and the settings' skin list must not change
// from one start to the next.
bool SkinEntryBefore(const plat::DirEntry& a, const plat::DirEntry& b) {
  const auto upper = [](const std::string& name) {
    std::string key = name;
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
  };
  const std::string ka = upper(a.name), kb = upper(b.name);
  return ka != kb ? ka < kb : a.name < b.name;
}

}  // namespace

CSkinMgr::~CSkinMgr() {
  // The unpacked archives last for the run only. Links in the folder are removed, never followed.
  if (m_startFolder.empty()) return;
  for (const char* folder : {kUnpackFolder, kStagingFolder}) {
    const std::string unpacked = m_startFolder + "/" + folder;
    if (plat::IsDirectory(unpacked)) plat::DeletePathRecursive(unpacked);
  }
}

void CSkinMgr::ScanSkins() {
  m_names.clear();
  m_folders.clear();
  m_unpacked.clear();
  m_archive.clear();
  m_archiveFiles.clear();
  m_current = -1;
  m_startFolder = plat::CurrentDirectory();
  std::vector<plat::DirEntry> entries;
  if (!plat::ListDirectory(m_startFolder + "/" + kSkinFolder, entries)) return;
  std::sort(entries.begin(), entries.end(), SkinEntryBefore);
  for (const plat::DirEntry& entry : entries) {
    // Names are the data's code page; links are no skins.
    const std::string name = plat::Utf8ToCp949(entry.name);
    if (entry.isSymlink) continue;
    if (entry.isDirectory) {
      m_names.push_back(name);
      m_folders.push_back("..\\..\\skin\\" + name + "\\");
      m_archive.push_back(0);
      m_archiveFiles.emplace_back();
    } else if (LowerExtension(name) == ".zip") {
      const std::string stem = name.substr(0, name.size() - 4);
      m_names.push_back(stem);
      m_folders.push_back("..\\..\\_tmpskin_\\" + stem + "\\");
      m_archive.push_back(1);
      m_archiveFiles.push_back(entry.name);  // opened by this name: "B.ZIP" is no "B.zip"
    } else {
      continue;
    }
    m_unpacked.push_back(0);
    if (m_names.back() == m_rememberedName) m_current = GetSkinCount() - 1;
  }
}

const char* CSkinMgr::GetSkinName(int index) const {
  return Valid(index) ? m_names[static_cast<size_t>(index)].c_str() : kBasicSkinName;
}

const char* CSkinMgr::GetCurrentSkinPath() const {
  return Valid(m_current) ? m_folders[static_cast<size_t>(m_current)].c_str() : kBasicSkinName;
}

void CSkinMgr::SelectSkin(int index) {
  if (index == m_current) return;
  m_current = index;
  if (CResourceCache* cache = InstanceCResourceCache()) cache->UnloadType("bmp");
}

void CSkinMgr::UnpackSelected() {
  if (!Valid(m_current)) return;
  const auto i = static_cast<size_t>(m_current);
  if (!m_archive[i] || m_unpacked[i]) return;
  const std::string root = m_startFolder.empty() ? plat::CurrentDirectory() : m_startFolder;
  const std::string name = plat::Cp949ToUtf8(m_names[i]);
  const std::string unpackRoot = root + "/" + kUnpackFolder;
  const std::string target = unpackRoot + "/" + name;
  if (plat::PathExists(target)) {
    m_unpacked[i] = kUnpacked;
    return;
  }
  const std::string staging = root + "/" + kStagingFolder;
  if (plat::PathExists(staging)) plat::DeletePathRecursive(staging);  // a run that ended half-way
  if (!plat::CreateDirectory(unpackRoot) || !plat::CreateDirectory(staging)) return;
  // Extracted in process; the extractor never overwrites, keeps every entry inside the folder and
  // refuses an archive that would unpack beyond its limits.
  plat::ZipExtractResult result;
  const bool extracted = plat::ExtractZipArchive(root + "/" + kSkinFolder + "/" + m_archiveFiles[i], staging, &result);
  if (extracted && plat::RenamePath(staging, target)) {
    m_unpacked[i] = kUnpacked;
    return;
  }
  plat::DeletePathRecursive(staging);
  if (result.overLimit) m_unpacked[i] = kRefused;
}

CSkinMgr* InstanceCSkinMgr() { return CSingleton<CSkinMgr>::GetInstance(); }

void GetColorChip(int x, int y, int& red, int& green, int& blue) {
  red = 255;
  green = 0;
  blue = 0;
  CResourceCache* cache = InstanceCResourceCache();
  auto* chip = cache ? dynamic_cast<CBitmapRes*>(cache->GetRes(
                           GetUIPath("\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\colorchip.bmp")))
                     : nullptr;
  if (!chip) return;
  const uint32_t rgb = chip->GetPixel(x, y);
  red = static_cast<int>((rgb >> 16) & 0xFF);
  green = static_cast<int>((rgb >> 8) & 0xFF);
  blue = static_cast<int>(rgb & 0xFF);
}

uint32_t ColorChipRef(int x, int y) {
  int red = 0, green = 0, blue = 0;
  GetColorChip(x, y, red, green, blue);
  return static_cast<uint32_t>(red) | (static_cast<uint32_t>(green) << 8) | (static_cast<uint32_t>(blue) << 16);
}
