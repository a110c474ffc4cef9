#pragma once
// The small input windows a non-player character's script opens when it asks the player for a
// number (window 56) or a line of text (window 100, which also takes item links shift-clicked into
// it). OK or Enter hands the value to the game mode, which answers the server; the windows have no
// cancel (the server waits for the answer) and go with the window manager's clear at a map change.
#include <cstdint>
#include <memory>

#include "ui/controls/itemtagctrl.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class CItemRecord;
class UIEditCtrl;

class UINpcEditDialogWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdNpcEditDialog;
  static constexpr int kEditMaxBytes = 12;
  static constexpr int32_t kNoNpc = -1;

  ~UINpcEditDialogWnd() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  UIEditCtrl* GetEdit() const { return m_edit; }
  int32_t GetNpcId() const { return m_npcId; }
  // The number a text starts with (an optional sign, then digits; 0 without digits), held to the
  // 32-bit limits.
  static int32_t ReadSignedPrefix(const char* text);

 protected:
  // The input line and OK, made as both windows make them.
  void MakeControls(int width, int height, int maxBytes, const char* text);

  UIEditCtrl* m_edit = nullptr;  // a child
  int32_t m_npcId = kNoNpc;
};

class UINpcTextEditDialogWnd : public UINpcEditDialogWnd, public IItemLinkReceiver {
 public:
  static constexpr int kWindowId = kWindowIdNpcTextEditDialog;
  static constexpr int kEditMaxBytes = 70;
  static constexpr uint32_t kTagColour = 0x12B8A4;

  ~UINpcTextEditDialogWnd() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void InsertItemLink(const CItemRecord& item) override { MegaphoneInsertItemLink(item); }

  // An item link at the end of the text: at most three, each while its "<name>" still fits.
  void MegaphoneInsertItemLink(const CItemRecord& item);
  const UIItemTagOnMegaPhone* GetTagCtrl() const { return m_tagCtrl.get(); }

 private:
  void Submit();
  // The tags whose text is gone from the input are dropped; the control goes with its last tag.
  void SyncTagCtrl();

  std::unique_ptr<UIItemTagOnMegaPhone> m_tagCtrl;
};
