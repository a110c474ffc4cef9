#include "core/file/file.h"

#include <cstring>

#include "core/file/diskpath.h"
#include "core/file/filesystem.h"
#include "core/shell/errorbox.h"

std::string MakeDataPath(const char* name) {
  std::string path = std::string("data\\") + (name ? name : "");
  size_t colon = path.find(':');
  if (colon != std::string::npos && colon > 0) path = path.substr(colon - 1);
  size_t pos;
  while ((pos = path.find("//")) != std::string::npos) path.erase(pos, 1);
  return path;
}

CFile::~CFile() { Close(); }

bool CFile::Open(const char* name, uint32_t mode, bool useDataPath, bool looseOnly) {
  Close();
  if (mode == 0) {
    m_name = useDataPath ? MakeDataPath(name) : std::string(name ? name : "");
    m_position = 0;
    m_size = 0;
    CFileSystem* files = InstanceCFileSystem();
    m_buffer = files ? files->Open(m_name.c_str(), m_size, looseOnly) : nullptr;
    return m_buffer != nullptr;
  }
  if ((mode & 1) == 0) return false;
  m_name = name ? name : "";
  if (!m_disk.Create(DiskPathOf(m_name))) {
    ShowErrorBox(m_name.c_str(), MB_OK);
    return false;
  }
  m_size = 0;
  return true;
}

bool CFile::Read(void* destination, uint32_t count) {
  if (m_disk.IsOpen()) return m_disk.Read(destination, count);
  if (!m_buffer || static_cast<uint64_t>(m_position) + count > m_size) return false;
  std::memcpy(destination, m_buffer + m_position, count);
  m_position += count;
  return true;
}

bool CFile::Seek(int32_t offset, int origin) {
  if (m_disk.IsOpen()) {
    using plat::SeekOrigin;
    return m_disk.Seek(offset, origin == 1   ? SeekOrigin::kCurrent
                               : origin == 2 ? SeekOrigin::kEnd
                                             : SeekOrigin::kBegin);
  }
  if (!m_buffer) return false;
  if (origin == 0) m_position = static_cast<uint32_t>(offset);
  else if (origin == 1) m_position += static_cast<uint32_t>(offset);
  else if (origin == 2) m_position = m_size + static_cast<uint32_t>(offset);
  if (m_position > m_size) {
    m_position = m_size;
    return false;
  }
  return true;
}

bool CFile::Write(const void* data, uint32_t count) { return m_disk.Write(data, count); }

const uint8_t* CFile::GetPtrAndSkip(uint32_t count) {
  const uint8_t* p = m_buffer + m_position;
  m_position += count;
  return p;
}

void CFile::Close() {
  if (m_buffer) {
    // A file closed after the file system is gone gives its buffer straight back.
    if (CFileSystem* files = InstanceCFileSystem()) files->FreeBuffer(m_buffer);
    else CFileBuffers::FreeUnkept(m_buffer);
    m_buffer = nullptr;
  }
  m_disk.Close();
}

uint8_t* CFile::ReleaseBuffer() {
  uint8_t* buffer = m_buffer;
  m_buffer = nullptr;
  m_position = 0;
  m_size = 0;
  return buffer;
}

bool CFile::IsExist(const char* name, bool looseOnly) {
  CFileSystem* files = InstanceCFileSystem();
  return files && files->IsExist(MakeDataPath(name).c_str(), looseOnly);
}
