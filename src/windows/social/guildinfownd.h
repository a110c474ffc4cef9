#pragma once
// The guild window's information tab (window 60): the guild's name, level, master, member and
// online counts, average level, territory with the list of its castles, experience, the emblem and
// up to three allied and three hostile guilds. For the master it adds the emblem registration from a
// 24 x 24 picture of the "emblem" folder, the disbanding and the deletion of a relation through a
// right-click menu; for everyone else those controls stand off screen.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ui/popupmenuentry.h"
#include "ui/windowids.h"
#include "windows/social/guildwnd.h"

class CBitmapRes;
class CLuaBridge;
class UIBitmapButton;
class UIListBoxAgit;
class UIListBoxAgitMenu;

class UIGuildInfoManageWnd : public UIGuildWnd {
 public:
  static constexpr int kWindowId = kWindowIdGuildFirst;
  static constexpr int kEmblemButtonId = 261;
  static constexpr int kDisbandButtonId = 432;
  static constexpr int kCastleListId = 541;
  static constexpr int kCastleMenuId = 542;
  // The menu's one command: delete the relation of the selected row.
  static constexpr int32_t kMenuDeleteRelation = 27;
  // Each relation box shows at most this many rows.
  static constexpr int kRelationRows = 3;
  static constexpr int32_t kAlly = 0;
  static constexpr int32_t kHostile = 1;
  // The emblem folder's pictures are refused above this many bytes.
  static constexpr size_t kEmblemFileLimit = 51200;

  // A row of the castle list: the castle's name and its own id (never found again by row number).
  struct CastleRow {
    int32_t id = 0;
    std::string name;
  };
  // Why a chosen emblem picture is not sent; Ok when it may be.
  enum class EmblemRefusal { Ok, WrongPicture };

  int GetTabIndex() const override { return 0; }
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnProcess() override;
  void OnLButtonDown(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnRButtonUp(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The castles of the ids that the data scripts name, in order; a castle without a name is left
  // out.
  static std::vector<CastleRow> NamedCastles(CLuaBridge* bridge, const std::vector<int32_t>& ids);
  // The relation box row under a right-button release: kind and row, false outside both boxes.
  static bool RelationRowAt(int x, int y, int32_t& kind, int& row);
  // The guild id of the n-th relation of a kind among the first three of it; 0 when there is none.
  static int32_t RelationGuildAt(int32_t kind, int row);
  // The pictures of the emblem folder (its own files only, "*.bmp" before "*.gif"), by name.
  static std::vector<std::string> EmblemFileNames(const std::string& folder);
  // Whether the head of a picture file (at most one byte more than the limit) and its size may be
  // sent as the guild's emblem.
  static EmblemRefusal CheckEmblemFile(std::span<const uint8_t> head, uint64_t fileSize);
  // The drop-down list's height for that many names.
  static int EmblemListHeight(size_t names);

  const std::vector<CastleRow>& CastleRows() const { return m_castles; }
  const std::vector<std::string>& EmblemNames() const { return m_emblemNames; }
  const std::vector<PopupMenuEntry>& MenuEntries() const { return m_menuEntries; }
  int SelectedRow(int32_t kind) const { return kind == kAlly ? m_selectedAlly : m_selectedHostile; }
  UIBitmapButton* EmblemButton() const { return m_emblemButton; }
  UIBitmapButton* DisbandButton() const { return m_disbandButton; }
  UIListBoxAgit* CastleList() const { return m_castleList; }
  UIListBoxAgitMenu* CastleMenu() const { return m_castleMenu; }
  bool CastleMenuShown() const;
  // The emblem drawn now, or null.
  CBitmapRes* ShownEmblem() const;

 private:
  void PlaceMasterButtons();
  void FillCastleList();
  // The castle menu beside the right-clicked row (window coordinates), acting on that row's castle.
  void ShowCastleMenu(int x, int y);
  void HideCastleMenu();
  void OpenEmblemList();
  void ChooseEmblemFile(int row);
  void Disband();
  void OpenRelationMenu();
  void RunMenuEntry(int index);
  void DrawSummary();
  void DrawOnlineMarker(int memberLineWidth);
  void DrawEmblem();
  void DrawRelations(int32_t kind, int titleMessage, int titleY, int boxY, int firstRowY, int endY);

  UIBitmapButton* m_emblemButton = nullptr;
  UIBitmapButton* m_disbandButton = nullptr;
  UIListBoxAgit* m_castleList = nullptr;
  UIListBoxAgitMenu* m_castleMenu = nullptr;
  std::vector<CastleRow> m_castles;
  std::vector<std::string> m_emblemNames;
  std::vector<PopupMenuEntry> m_menuEntries;
  int32_t m_shownGuildId = 0;
  int m_selectedAlly = -1;
  int m_selectedHostile = -1;
};
