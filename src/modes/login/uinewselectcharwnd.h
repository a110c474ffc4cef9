#pragma once
// The character selection (window 277): the account's characters on the chosen character server in
// pages of 15 slots, a picture and a name under each, an information panel of the selected slot,
// and the buttons that start the game, reserve, cancel and carry out a deletion and turn pages. A
// right press on a slot offers moving the character and renaming it. The selected slot is
// remembered in the registry value "CURSLOT". The records stay in the login mode; the window asks
// for a slot's record whenever it needs it.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "modes/login/selectcharpaging.h"
#include "ui/uiframewnd.h"

struct CharacterRecord;
class UIBitmapButton;
class UIBmpTextButton;
class UISlotBmpButton;
class UIStaticText;

class UINewSelectCharWnd : public UIFrameWnd {
 public:
  static constexpr int kSlotsPerPage = SelectCharPaging::kSlotsPerPage;
  static constexpr int kInfoTexts = 12;
  // Button and command ids.
  static constexpr int32_t kIdSlot = 187;
  static constexpr int32_t kIdCreate = 186;
  static constexpr int32_t kIdStart = 167;
  static constexpr int32_t kIdClose = 168;
  static constexpr int32_t kIdDelete = 194;
  static constexpr int32_t kIdReserveDeletion = 390;
  static constexpr int32_t kIdCancelDeletion = 391;
  static constexpr int32_t kIdPageLeft = 299;
  static constexpr int32_t kIdPageRight = 300;
  static constexpr int32_t kIdRename = 334;
  static constexpr int32_t kIdRenameDone = 335;
  static constexpr int32_t kIdReserveMove = 415;
  static constexpr int32_t kIdMoveHere = 416;
  // The preview action of a character about to be deleted.
  static constexpr int32_t kActionDeleting = 16;

  // Where a slot's character stands and how it moves, for the character preview.
  struct SlotPreview {
    int32_t x = 0;
    int32_t y = 0;
    int32_t action = 0;
    int32_t motion = 0;
  };

  // Requests go out on the server connection; tests put a recorder in its place (null restores it).
  using PacketSender = std::function<void(const std::vector<uint8_t>& packet)>;
  void SetPacketSender(PacketSender sender) { m_packetSender = std::move(sender); }

  // Where the button of slot j of a page stands in the window (its size is UISlotBmpButton's). The
  // selected slot that holds a character runs its selection loop over the whole button.
  static void SlotPlace(int index, int& x, int& y);

  UINewSelectCharWnd();
  ~UINewSelectCharWnd() override;

  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  // A press on the window's own surface does nothing: the window cannot be dragged.
  void OnLButtonDown(int, int) override {}
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  void UpdateInfoPanel();
  // "CURSLOT" = the selected absolute slot.
  void SaveCurrentSlot();

  // What the window shows now.
  const SelectCharPaging& Paging() const { return m_paging; }
  bool IsSlotEmpty(int32_t slot) const;
  const SlotPreview* PreviewOf(int32_t slot) const;
  UISlotBmpButton* SlotButton(int index) const { return m_slots[static_cast<size_t>(index)]; }
  UIStaticText* NameText(int index) const { return m_names[static_cast<size_t>(index)]; }
  UIStaticText* InfoText(int index) const { return m_info[static_cast<size_t>(index)]; }
  UIBmpTextButton* StartButton() const { return m_startButton; }
  UIBmpTextButton* DeleteButton() const { return m_deleteButton; }
  UIBmpTextButton* ReserveButton() const { return m_reserveButton; }
  UIBmpTextButton* CancelButton() const { return m_cancelButton; }
  UIStaticText* PageText() const { return m_pageText; }
  int32_t MoveSource() const { return m_moveSource; }
  bool IsBusy() const { return m_busy != 0; }
  // The "Premium " or "Billing " label of an absolute slot, or null.
  const char* ServiceLabelOf(int32_t slot) const;
  // The texts OnDraw wrote last, for the labels: {x, y, text}.
  struct DrawnLabel {
    int x;
    int y;
    const char* text;
  };
  const std::vector<DrawnLabel>& DrawnLabels() const { return m_drawnLabels; }
  // The characters the last OnDraw drew.
  int CharactersDrawn() const { return m_charactersDrawn; }

 private:
  CharacterRecord* RecordOfSelected() const;
  // The slot-button command (187) of button index j with a2.
  void CreateSlotButtons();
  void OnSlotCommand(int index, intptr_t a2);
  void OnStart();
  void OnClose();
  void OnCreateCommand(int index);
  void OnDelete();
  void OnMoveHere();
  void OnRename();
  void OnRenameDone();
  void OnKeyMove(int message);
  // Turns the page left (-1) or right (+1) when there is one.
  void ChangePage(int direction);
  void SetArrowLooks();
  void SetPageText();
  // The name under slot j of the page, placed as for a character when the slot holds one.
  void ShowName(int index, const CharacterRecord* record);
  void SelectIndex(int index);
  void WriteSelectedSlot();
  bool IsBlocked(uint32_t charId, const char** dateText) const;
  void ShowBlocked(const char* dateText);
  void Send(const std::vector<uint8_t>& packet);
  bool IsInputBlocked() const;
  void DrawSlotCharacter(int index, const CharacterRecord& record, const SlotPreview& preview);

  SelectCharPaging m_paging;
  std::vector<uint8_t> m_empty;
  std::vector<SlotPreview> m_previews;
  std::map<int32_t, uint32_t> m_charIds;
  std::array<UISlotBmpButton*, kSlotsPerPage> m_slots{};
  std::array<UIStaticText*, kSlotsPerPage> m_names{};
  std::array<UIStaticText*, kInfoTexts> m_info{};
  uint8_t m_busy = 0;
  int32_t m_moveSource = -1;
  uint32_t m_createdTime = 0;
  bool m_built = false;  // false when a record stopped the building
  UIBmpTextButton* m_reserveButton = nullptr;
  UIBmpTextButton* m_cancelButton = nullptr;
  UIBmpTextButton* m_startButton = nullptr;
  UIBmpTextButton* m_deleteButton = nullptr;
  UIBitmapButton* m_pageLeft = nullptr;
  UIBitmapButton* m_pageRight = nullptr;
  UIStaticText* m_pageText = nullptr;
  UIStaticText* m_listLabel = nullptr;
  std::vector<DrawnLabel> m_drawnLabels;
  int m_charactersDrawn = 0;
  PacketSender m_packetSender;
};
