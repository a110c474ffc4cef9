#pragma once
// The list of replay files in the folder "Replay" under the current folder, the selection in it,
// the name of the next recording, and the opening of files for the replay manager.
#include <cstdint>
#include <string>
#include <vector>

class CReplayMgr;

class CReplayFileMgr {
 public:
  struct Entry {
    int32_t number = 0;  // of an automatic name ("KestruneReplay_%04d.rrf"), else 0
    std::string name;    // file name in the client's code page
  };
  static constexpr size_t kMaxNameLength = 259;  // of any name or path kept here

  // Rebuilds the list and clears the selection.
  bool ListFiles();
  // The entry's file name, or null outside the list.
  const char* GetEntry(int index) const;
  // False for a negative index; otherwise selects the index, or the last entry past the end
  // (-1 on an empty list).
  bool SelectEntry(int index);
  int GetSelectedIndex() const { return m_selected; }
  const std::vector<Entry>& Entries() const { return m_files; }
  // The name of the next recording (with the user-defined-name option on); null when it is off.
  const char* SetFileName(const char* text);
  const std::string& GetFileName() const { return m_fileName; }
  bool SetReplay(CReplayMgr* replay);
  // 31: creates the file of a new recording; 32: opens the selected file for playback.
  // 1 on success, 0 on failure, -2 when a typed name exists already (the typed name is cleared).
  int OpenReplay(int fileMode);

  bool m_useTypedName = true;         // the user-defined-name option
  bool m_checkRepeatedName = true;    // refuse a typed name that exists

  // Kept by the login mode while it starts a playback.
  int32_t m_accountValue = 0;
  int32_t m_charSex = 0;
  int32_t m_charEntryCount = 0;
  uint8_t m_charEntries[16000] = {};  // character entries of 160 bytes

 private:
  int m_selected = -1;
  std::vector<Entry> m_files;
  CReplayMgr* m_replay = nullptr;
  std::string m_fileName;
};

CReplayFileMgr* InstanceCReplayFileMgr();
