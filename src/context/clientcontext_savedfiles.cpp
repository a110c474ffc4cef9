// The mini-party file and the emblem cache of the client context.
#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/savedfileoperations.h"
#include "context/savedfiles.h"
#include "core/file/confinedname.h"
#include "core/file/diskpath.h"
#include "core/file/filesystem.h"
#include "platform/files.h"
#include "platform/log.h"

void SaveMiniPartyInfo(CClientContext& context) {
  const std::string text = WriteMiniPartyLines(context.m_party.m_miniPartyList, context.GetCharacterName());
  plat::WriteFileAtomically(DiskPathOf(kMiniPartyFileName), text.data(), text.size());
}

void LoadMiniPartyInfo(CClientContext& context) {
  CFileSystem* files = InstanceCFileSystem();
  uint32_t size = 0;
  uint8_t* bytes = files ? files->ReadLooseFile(kMiniPartyFileName, size) : nullptr;
  if (!bytes) return;
  for (const MiniPartyEntry& entry :
       ReadMiniPartyLines(std::span<const uint8_t>(bytes, size), context.GetCharacterName())) {
    context.m_party.m_miniPartyList.push_back(entry);
  }
  files->FreeBuffer(bytes);
}

bool SaveGuildEmblem(CClientContext& context, std::span<const uint8_t> bytes, int32_t guildId, int32_t version) {
  // The server part is escaped already; the name still passes the one rule for names from outside.
  const std::string name = EmblemFileName(context.m_snap.m_serverName, guildId, version);
  if (!AcceptConfinedName(name, "emblem")) return false;
  const std::string folder = DiskPathOf(kEmblemFolderName);
  if (!plat::IsDirectory(folder) && !plat::CreateDirectory(folder)) return false;
  const std::string diskName = DiskNameOf(name);
  const std::string path = folder + "/" + diskName;
  if (!plat::WriteFileAtomically(path, bytes.data(), bytes.size())) {
    plat::LogWarning("emblem %d version %d could not be written: the earlier one stays", guildId, version);
    return false;
  }
  // Only the folder itself is searched: an emblem never lives in a subfolder.
  std::vector<plat::DirEntry> entries;
  plat::ListDirectory(folder, entries);
  const std::string& server = context.m_snap.m_serverName;
  for (const plat::DirEntry& entry : entries) {
    if (entry.isDirectory || entry.name == diskName || !IsEmblemFileOf(entry.name, server, guildId)) continue;
    const std::string older = folder + "/" + entry.name;
    plat::MakeWritable(older);
    plat::DeleteFile(older);
  }
  if (guildId == context.m_guildId) GetContextHooks().setEmblemVersion(guildId, version);
  return true;
}
