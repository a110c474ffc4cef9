// The mini-party file and the emblem cache of the client context.
#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/savedfileoperations.h"
#include "context/savedfiles.h"
#include "core/file/confinedname.h"
#include "core/file/diskpath.h"
#include "core/file/filesystem.h"
#include "core/file/refusedfile.h"
#include "platform/files.h"
#include "platform/log.h"

namespace {

// The file's bytes; false (and a line) when it is there but cannot be read. A missing file is
// empty.
bool ReadMiniPartyFile(std::vector<uint8_t>& bytes) {
  const std::string path = DiskPathOf(kMiniPartyFileName);
  if (!plat::PathExists(path) || plat::ReadWholeFile(path, bytes)) return true;
  plat::LogWarning("%s could not be read: the mini-party placements are neither read nor written", kMiniPartyFileName);
  return false;
}

}  // namespace

void SaveMiniPartyInfo(CClientContext& context) {
  PartyState& party = context.m_party;
  const std::string name = context.GetCharacterName();
  // A list never read for this character would empty its lines in the file.
  if (!party.m_miniPartyRead || party.m_miniPartyReadFor != name) return;
  std::vector<uint8_t> bytes;
  if (!ReadMiniPartyFile(bytes)) return;
  size_t refused = 0;
  const std::string text = MergeMiniPartyLines(bytes, party.m_miniPartyList, name, &refused);
  if (refused > 0) {
    KeepRefusedFile(kMiniPartyFileName, bytes,
                    std::to_string(refused) + (refused == 1 ? " line" : " lines") + " of no mini-party record");
  }
  plat::WriteFileAtomically(DiskPathOf(kMiniPartyFileName), text.data(), text.size());
}

void LoadMiniPartyInfo(CClientContext& context) {
  PartyState& party = context.m_party;
  const std::string name = context.GetCharacterName();
  std::vector<uint8_t> bytes;
  if (!ReadMiniPartyFile(bytes)) return;
  // A list read for another character is not this one's.
  if (party.m_miniPartyRead && party.m_miniPartyReadFor != name) party.ClearMiniPartyList();
  for (const MiniPartyEntry& entry : ReadMiniPartyLines(bytes, name)) party.AddMiniPartyEntry(entry.id, entry.value);
  party.m_miniPartyRead = true;
  party.m_miniPartyReadFor = name;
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
