// Per-map view points, fog parameters, the world view's map positions and the map property table.
#include <span>

#include "context/clientcontext.h"
#include "context/maptables.h"
#include "core/config/clientinfo.h"
#include "core/file/file.h"
#include "core/shell/errorbox.h"

namespace {

// The file's bytes from the packs or the folder; false when it cannot be opened.
bool ReadDataFile(const char* name, CFile& file, std::span<const uint8_t>& bytes) {
  if (!file.Open(name, 0)) return false;
  bytes = std::span<const uint8_t>(file.GetBuffer(), file.GetSize());
  return true;
}

bool LoadKeyedTable(const char* name, size_t valueCount, std::vector<KeyedTextRecord>& table) {
  table.clear();
  CFile file;
  std::span<const uint8_t> bytes;
  if (!ReadDataFile(name, file, bytes)) return false;
  table = maptables::ReadKeyedTextTable(bytes, valueCount);
  return true;
}

void ScaleMapRect(MapRect& rect) {
  int32_t values[4] = {rect.left, rect.top, rect.right, rect.bottom};
  CClientContext::ScaleRectToScreen(values);
  rect.left = values[0];
  rect.top = values[1];
  rect.right = values[2];
  rect.bottom = values[3];
}

}  // namespace

bool StartupTables::LoadViewPointTable() {
  return LoadKeyedTable("ViewPointTable.txt", maptables::kViewPointValues, m_viewPointTable);
}

bool StartupTables::LoadFogParameterTable() {
  return LoadKeyedTable("fogParameterTable.txt", maptables::kFogValues, m_fogParameterTable);
}

const std::vector<std::string>& StartupTables::GetViewPointEntry(const char* mapName, int32_t& found) const {
  return maptables::FindKeyedText(m_viewPointTable, mapName ? mapName : "", maptables::kViewPointValues, found);
}

bool CClientContext::LoadMapPosTable() {
  m_mapPos.m_mapGroupBounds.clear();
  m_mapPos.m_mapPosGroups.clear();
  CFile file;
  std::span<const uint8_t> bytes;
  if (!ReadDataFile("mapPosTable.txt", file, bytes)) return false;
  maptables::ReadMapPosTable(bytes, m_mapPos);
  return true;
}

bool CClientContext::ScaleStoredPositions() {
  for (auto& group : m_mapPos.m_mapPosGroups) {
    for (auto& [name, rect] : group) ScaleMapRect(rect);
  }
  for (auto& [group, rect] : m_mapPos.m_mapGroupBounds) ScaleMapRect(rect);
  return true;
}

bool CClientContext::LoadMapInfoTable(const std::function<void(int32_t, int32_t, int32_t)>& setProperty,
                                      const std::function<void()>& clear) {
  CFile file;
  std::span<const uint8_t> bytes;
  if (!ReadDataFile("MapInfoTable.scp", file, bytes)) {
    if (ClientInfo.ServiceType == 0) {
      ShowErrorBox("Load MapInfoTable Failed!", MB_OK);
    } else {
      clear();
    }
    return false;
  }
  maptables::ReadMapInfoTable(bytes, setProperty);
  return true;
}
