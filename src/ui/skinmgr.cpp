#include "ui/skinmgr.h"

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

}  // namespace

CSkinMgr::~CSkinMgr() {
  // The unpacked archives last for the run only. Links in the folder are removed, never followed.
  if (m_startFolder.empty()) return;
  const std::string unpacked = m_startFolder + "/" + kUnpackFolder;
  if (plat::IsDirectory(unpacked)) plat::DeletePathRecursive(unpacked);
}

void CSkinMgr::ScanSkins() {
  m_names.clear();
  m_folders.clear();
  m_unpacked.clear();
  m_archive.clear();
  m_current = -1;
  m_startFolder = plat::CurrentDirectory();
  std::vector<plat::DirEntry> entries;
  if (!plat::ListDirectory(m_startFolder + "/" + kSkinFolder, entries)) return;
  for (const plat::DirEntry& entry : entries) {
    // Names are the data's code page; links are no skins.
    const std::string name = plat::Utf8ToCp949(entry.name);
    if (entry.isSymlink) continue;
    if (entry.isDirectory) {
      m_names.push_back(name);
      m_folders.push_back("..\\..\\skin\\" + name + "\\");
      m_archive.push_back(0);
    } else if (LowerExtension(name) == ".zip") {
      const std::string stem = name.substr(0, name.size() - 4);
      m_names.push_back(stem);
      m_folders.push_back("..\\..\\_tmpskin_\\" + stem + "\\");
      m_archive.push_back(1);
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
  if (plat::PathExists(target)) return;
  if (!plat::CreateDirectory(unpackRoot) || !plat::CreateDirectory(target)) return;
  // Extracted in process; the extractor never overwrites and keeps every entry inside the folder.
  plat::ExtractZipArchive(root + "/" + kSkinFolder + "/" + name + ".zip", target);
  m_unpacked[i] = 1;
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
