#pragma once
// The two small caches beside the client: the mini-party file, one "{name,flag,id,value}" line per
// placed member, for every character that played here, and the guild emblems received, one file
// per server, guild and version in "_tmpEmblem".
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "context/contexttypes.h"

inline constexpr const char* kMiniPartyFileName = "savedata\\MiniPartyInfo.lua";
inline constexpr const char* kEmblemFolderName = "_tmpEmblem";
inline constexpr size_t kMiniPartyNameBytes = 23;

// One whole record of the file, of any character: its name cut to 23 bytes and its three numbers.
struct MiniPartyRecord {
  std::string name;
  int32_t numbers[3] = {};
};

// The file's text for the entries of the named character (CR LF line ends).
std::string WriteMiniPartyLines(const std::vector<MiniPartyEntry>& entries, const std::string& name);
// Every whole record, in file order; refusedLines (when given) counts the lines that held anything
// else (a record cut short, other text): what a rewrite would not keep.
std::vector<MiniPartyRecord> ReadMiniPartyRecords(std::span<const uint8_t> text, size_t* refusedLines = nullptr);
// The entries of the lines whose name is the character's name: both cut to 23 bytes, compared
// whole, so that another character whose name merely contains this one keeps its lines.
std::vector<MiniPartyEntry> ReadMiniPartyLines(std::span<const uint8_t> text, const std::string& name);
// The file's text anew: the other characters' records as they were read, then the named
// character's entries in place of its old ones. refusedLines as ReadMiniPartyRecords counts them.
std::string MergeMiniPartyLines(std::span<const uint8_t> text, const std::vector<MiniPartyEntry>& entries,
                                const std::string& name, size_t* refusedLines = nullptr);

// A server name as a part of a file name: ASCII letters, digits and '-' stay, every other byte
// becomes "%XX", so no name can reach outside the emblem folder or match another's files.
std::string EmblemServerPart(const std::string& serverName);
// "<server>_<guild>_<version>.ebm".
std::string EmblemFileName(const std::string& serverName, int32_t guildId, int32_t version);
// Whether a file name of the emblem folder is an emblem of that server and guild, any version.
bool IsEmblemFileOf(const std::string& fileName, const std::string& serverName, int32_t guildId);
