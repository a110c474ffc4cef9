#pragma once
// Interface skins: replacement pictures of the user interface, each a folder or a ".zip" archive in
// the folder "skin" below the start-up folder. One skin at a time is selected; while one is and the
// game mode runs, GetUIPath looks every interface picture up in it first. An archive is unpacked on
// first use into "_tmpskin_", which the manager empties again when the process ends.
#include <cstdint>
#include <string>
#include <vector>

class CSkinMgr {
 public:
  // The name of no skin (the interface's own pictures).
  static constexpr const char* kBasicSkinName = "<Basic Skin>";

  CSkinMgr() = default;
  virtual ~CSkinMgr();
  CSkinMgr(const CSkinMgr&) = delete;
  CSkinMgr& operator=(const CSkinMgr&) = delete;

  // Lists the skins of "skin" below the working folder, which becomes the start-up folder, in the
  // order of their names (either case alike), and selects the remembered one when it is there.
  void ScanSkins();
  // The name at index; -1 (and any index outside the list) gives the basic skin's name.
  const char* GetSkinName(int index) const;
  const char* GetCurrentSkinName() const { return GetSkinName(m_current); }
  // The selected skin's folder relative to the resource folders, or the basic skin's name.
  const char* GetCurrentSkinPath() const;
  // Sets the selection (-1 for none); on a change the unused bitmaps are freed so that pictures
  // load again through the new lookup.
  void SelectSkin(int index);
  // Unpacks the selected archive skin into "_tmpskin_" unless done in this run or already there.
  // The archive is unpacked beside the folder and moved there whole, so the skin's folder is only
  // ever a complete unpack; a failed unpack leaves nothing and is tried again at the next picture,
  // an archive over the unpacking limits is refused for the run.
  void UnpackSelected();

  int GetCurrent() const { return m_current; }
  int GetSkinCount() const { return static_cast<int>(m_names.size()); }
  bool IsArchive(int index) const { return Valid(index) && m_archive[static_cast<size_t>(index)] != 0; }
  // The option "SkinName": the skin to select when the list is scanned.
  void SetRememberedName(const std::string& name) { m_rememberedName = name; }
  const std::string& GetRememberedName() const { return m_rememberedName; }

 private:
  bool Valid(int index) const { return index >= 0 && index < GetSkinCount(); }

  std::string m_rememberedName = kBasicSkinName;
  int32_t m_current = -1;
  std::vector<std::string> m_names;    // CP949
  std::vector<std::string> m_folders;  // "..\..\skin\<name>\" or "..\..\_tmpskin_\<name>\"
  std::vector<int32_t> m_unpacked;     // 0 not yet, 1 unpacked, 2 refused for the run
  std::vector<int32_t> m_archive;
  std::vector<std::string> m_archiveFiles;  // the archive's file name as listed (UTF-8), or empty
  std::string m_startFolder;  // the working folder of the scan (UTF-8); empty before
};

CSkinMgr* InstanceCSkinMgr();

// The colour of the interface's colour chip picture at (x, y), through the skin lookup; (255, 0, 0)
// outside the picture or without one.
void GetColorChip(int x, int y, int& red, int& green, int& blue);
// The same colour in the drawing order 0x00BBGGRR.
uint32_t ColorChipRef(int x, int y);
