#pragma once
// The service windows the server fills with one pick: the items to repair (107), the weapons to
// refine (111) and the items that can be made (79), each a list with OK and Cancel; the make
// process (80), where up to three materials are laid in from the inventory; and the make result
// (81). The list windows and the make process rebuild themselves from replay state records.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "data/itemrecord.h"
#include "ui/uiframewnd.h"
#include "ui/uistaterecords.h"
#include "ui/windowids.h"

class UIListBox;

namespace makewnd {

inline constexpr size_t kRepairEntryBytes = 23;
inline constexpr size_t kMaterialSlots = 3;
using RepairEntry = std::array<uint8_t, kRepairEntryBytes>;

// The inventory index a repair entry names (its first two bytes, signed).
int32_t RepairEntryIndex(const RepairEntry& entry);
// The item number a repair entry names (the four bytes after the index).
int32_t RepairEntryNumber(const RepairEntry& entry);

}  // namespace makewnd

// What the three list windows share: the rows, OK and Cancel, the replay records.
class UIServiceListWnd : public UIFrameWnd {
 public:
  static constexpr int32_t kCmdOk = 167;
  static constexpr int32_t kCmdCancel = 168;

  // What tells the lists apart: the window id, the first tag of the state block, the title's
  // message, and the mode request that OK without rows and Cancel send "no choice" (-1) to.
  struct Service {
    int windowId;
    uint16_t recordBase;
    int titleMessage;
    int request;
  };
  explicit UIServiceListWnd(const Service& service) : m_service(service) {}

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override;

  UIListBox* List() const { return m_list; }
  const std::vector<int32_t>& ItemNumbers() const { return m_itemNumbers; }
  int32_t Selection() const;

 protected:
  // The row of message 31 (its values), or of a restored data record.
  virtual void AddEntry(intptr_t a1, intptr_t a2) = 0;
  virtual void RestoreEntry(std::span<const uint8_t> payload) = 0;
  virtual void AddEntryRecords(UIStateRecords& records) const = 0;
  // OK with no rows, OK with the row chosen, Cancel: the first and the last say "no choice" and
  // the last closes the list, unless a list says otherwise.
  virtual void ConfirmEmpty();
  virtual void Confirm(size_t row) = 0;
  virtual void Cancel();
  int WindowId() const { return m_service.windowId; }
  uint16_t RecordBase() const { return m_service.recordBase; }
  int Request() const { return m_service.request; }

  void AddRowOf(int32_t itemNumber);
  void CloseSelf();

  UIListBox* m_list = nullptr;  // child
  std::vector<int32_t> m_itemNumbers;

 private:
  Service m_service;
  void OnCommand(intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4);
  void Restore(intptr_t bytes, intptr_t length);
};

class UIItemRepairWnd : public UIServiceListWnd {
 public:
  static constexpr int kWindowId = kWindowIdItemRepair;
  static constexpr uint16_t kRecordBegin = 22150;

  UIItemRepairWnd();

  const std::vector<makewnd::RepairEntry>& Entries() const { return m_entries; }

 protected:
  void AddEntry(intptr_t a1, intptr_t a2) override;
  void RestoreEntry(std::span<const uint8_t> payload) override;
  void AddEntryRecords(UIStateRecords& records) const override;
  void Confirm(size_t row) override;

 private:
  void Add(const makewnd::RepairEntry& entry);

  std::vector<int32_t> m_indexes;
  std::vector<makewnd::RepairEntry> m_entries;
};

class UIWeaponRefineWnd : public UIServiceListWnd {
 public:
  static constexpr int kWindowId = kWindowIdWeaponRefine;
  static constexpr uint16_t kRecordBegin = 22200;

  UIWeaponRefineWnd();

  const std::vector<int32_t>& Indexes() const { return m_indexes; }

 protected:
  void AddEntry(intptr_t a1, intptr_t a2) override;
  void RestoreEntry(std::span<const uint8_t> payload) override;
  void AddEntryRecords(UIStateRecords& records) const override;
  void Confirm(size_t row) override;

 private:
  std::vector<int32_t> m_indexes;
};

class UIMakeTargetListWnd : public UIServiceListWnd {
 public:
  static constexpr int kWindowId = kWindowIdMakeTargetList;
  static constexpr uint16_t kRecordBegin = 22050;

  UIMakeTargetListWnd();

 protected:
  void AddEntry(intptr_t a1, intptr_t a2) override;
  void RestoreEntry(std::span<const uint8_t> payload) override;
  void AddEntryRecords(UIStateRecords& records) const override;
  void ConfirmEmpty() override {}
  void Confirm(size_t row) override;
  void Cancel() override;
};

class UIMakeTargetProcessWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdMakeTargetProcess;
  static constexpr uint16_t kRecordBegin = 22000;
  // Message 40 brings the target; 75 an item number text whose material goes back.
  static constexpr int kMsgSetTarget = 40;
  static constexpr int kMsgReturnMaterial = 75;

  ~UIMakeTargetProcessWnd() override;
  void OnCreate(int width, int height) override;
  void OnDestroy() override;
  void OnDraw() override;
  void OnDrop(int x, int y, const void* item) override;
  void OnLButtonDown(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override;

  int32_t Target() const { return m_target; }
  const std::array<CItemRecord, makewnd::kMaterialSlots>& Slots() const { return m_slots; }
  // Targets of 994..1000 take no materials.
  bool TakesMaterials() const;
  // The slot under the point, or -1.
  int HitSlot(int x, int y) const;
  // Every material laid in goes back to the inventory, which is refreshed when any did.
  void ReturnMaterials();

 private:
  void TakeMaterial(const void* item);
  void ReturnMaterial(const char* itemNumberText);
  // Every material laid in goes back to the inventory; answers whether any did.
  bool GiveBackMaterials();
  int SlotTop() const;

  int32_t m_target = 0;
  std::array<CItemRecord, makewnd::kMaterialSlots> m_slots{};
};

class UIMakeTargetResultWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdMakeTargetResult;
  static constexpr int kMsgSetResult = 40;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int32_t ItemNumber() const { return m_itemNumber; }
  bool Succeeded() const { return m_succeeded; }

 private:
  int32_t m_itemNumber = 0;
  bool m_succeeded = false;
};
