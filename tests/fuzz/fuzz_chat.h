#pragma once
// The chat window of the game-packet target, kept from one input to the next: making it (its
// children, their canvases, their bitmaps looked up by name) cost more than most inputs. Each input
// still starts without a chat window and makes it when a packet first shows one, through the
// manager's usual steps; the chat's maker hands back the window the last input left, blanked as a
// new one is (no lines, no scroll, nothing typed, the first tab, new canvases), when nothing else
// of it differs from a new window (its tabs and children, the typed history, the target names, a
// tab being renamed); otherwise it makes a new one.
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "3dlib/dc.h"
#include "context/chatlayout.h"
#include "context/contextaccess.h"
#include "context/optionstate.h"
#include "ui/controls/chateditctrl.h"
#include "ui/controls/chathisbox.h"
#include "ui/controls/itemtagctrl.h"
#include "ui/controls/tab.h"
#include "ui/controls/tabcontrol.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "windows/mapchat/newchatwnd.h"

class FuzzKeptChat final : public UINewChatWnd {
 public:
  // The maker of the chat's id from now on: the kept window when it can start as a new one.
  static void TakeOverMaker() {
    ReplaceWindowMaker(kWindowId, [] {
      FuzzKeptChat*& kept = Kept();
      FuzzKeptChat* chat = kept;
      kept = nullptr;
      if (chat && chat->StartsAsNew()) {
        // What the chat's constructor sets in the manager.
        InstanceUIWindowMgr()->GetRectInfo("CHATWNDSTICKON").value = 1;
        return static_cast<UIWindow*>(chat);
      }
      delete chat;
      return static_cast<UIWindow*>(new FuzzKeptChat());
    });
  }

  // At an input's end, before every window goes: the listed chat leaves the manager unharmed (what
  // names it there forgets it, as for a deleted window) and waits for the next input.
  static void KeepListed() {
    UIWindowMgr* windows = InstanceUIWindowMgr();
    auto* chat = dynamic_cast<FuzzKeptChat*>(windows->GetKeptWindow(kWindowId));
    if (!chat) return;
    const auto& listed = windows->Windows();
    const auto& pending = windows->PendingDeletes();
    if (std::find(listed.begin(), listed.end(), chat) == listed.end() ||
        std::find(pending.begin(), pending.end(), chat) != pending.end()) {
      return;
    }
    windows->GetSnapMgr().Unregister(chat);
    chat->SaveLayout();
    windows->ForgetWindowSubtree(chat);
    windows->ForgetDeletedWindow(chat);
    // Its lines and textures go now rather than at its next making: an input that ends holding
    // more than it started with is run again by libFuzzer, to look for a leak.
    chat->ClearLines();
    Blank(*chat);
    delete Kept();
    Kept() = chat;
  }

  void OnCreate(int width, int height) override {
    if (m_shape.empty()) {
      UINewChatWnd::OnCreate(width, height);
      m_shape = Shape();
      return;
    }
    StartAgain(width, height);
  }

 private:
  // Never destroyed: it outlives the manager at exit.
  static FuzzKeptChat*& Kept() {
    static FuzzKeptChat* kept = nullptr;
    return kept;
  }

  // The children in order with the count of each one's own children: a new tab, a link button, a
  // rename edit, a tag all show here.
  std::vector<std::pair<const UIWindow*, size_t>> Shape() const {
    std::vector<std::pair<const UIWindow*, size_t>> shape;
    for (const UIWindow* child : GetChildren()) shape.emplace_back(child, child->GetChildren().size());
    return shape;
  }

  // A new window's tabs are the layout's attached records; a layout without any gets one that shows
  // every kind, as the window's making adds it.
  bool StartsAsNew() {
    ChatLayoutState* layout = ContextChatLayout();
    if (!layout || !layout->detached.empty() || !m_tabControl) return false;
    if (layout->attached.empty() && !layout->IsFull()) {
      if (m_tabControl->m_tabNames != std::vector<std::string>{"General"}) return false;
      ChatSubWndInfo general;
      general.name = "General";
      general.options.fill(1);
      layout->Add(ChatLayoutState::kAttachedState, general);
    }
    // Its level is set again below, which closes an open drop-down; a new window's making does not.
    if (InstanceUIWindowMgr()->FindWindowById(kWindowIdComboBox)) return false;
    if (m_tabControl->m_tabNames.size() != layout->attached.size()) return false;
    for (size_t i = 0; i < layout->attached.size(); ++i) {
      if (m_tabControl->m_tabNames[i] != layout->attached[i].name) return false;
    }
    return Shape() == m_shape && GetCurrentTab() == 0 && m_tabControl->GetCurTab() == 0 &&
           !m_tabControl->IsRenaming() && GetDropDownMode() == 0 && m_edit->GetHistory().empty() &&
           m_edit->GetHistoryIndex() == 0 && m_whisperEdit->GetNames().empty() && m_whisperEdit->GetNameIndex() == 0;
  }

  // What Create(width, height) leaves in a new window, given the same children (blank since the
  // last input's end): it has renewed this window's canvas already.
  void StartAgain(int width, int height) {
    UIWindowMgr* manager = InstanceUIWindowMgr();
    m_show = 1;
    m_state = 0;
    m_targetAlpha = m_curAlpha = 255;
    m_fadeStartTime = 0;
    m_layer = 4;  // as a window is constructed
    m_pressX = m_pressY = m_dragOriginX = m_dragOriginY = 0;
    ClearLines();
    for (UIChatHisBox* box : HistoryBoxes()) box->SetShow(1);
    m_edit->SetText("");
    if (UIItemTagCtrl* tags = m_edit->GetItemTagCtrl()) tags->RemoveAllTags();
    m_whisperEdit->SetText("");
    // The level a new window takes from its height, its children where its making puts them.
    SetLevel(height <= kInputRowHeight ? 0 : std::min(4, (height - 90) / 42 + 1));
    UIFrameWnd::Move(0, 0);
    Resize(width, height);
    m_tabControl->Move(kStripX, 0);
    m_topGrip->Move(kStripX, kTabStripHeight);
    // The boxes as the making's first layout has them (the chat's own sizes: 8 narrower, 70 high).
    constexpr int kFirstHistoryHeight = 70;
    for (UIChatHisBox* box : HistoryBoxes()) {
      box->ResizeKeepBottom(width - 8, kFirstHistoryHeight, false);
      box->Move(-width - 100, -100);
    }
    m_lastFocusEdit = m_edit;
    manager->SetFocus(m_edit);
    manager->m_chatMessageEdit = m_edit;
    manager->m_chatNameEdit = m_whisperEdit;
    const OptionValues* options = ContextOptions();
    if (options && !options->m_bCanSetChatMode) manager->m_chatInputShown = 1;
    LayoutTopButtons();
    LayoutInputRow();
  }

  void ClearLines() {
    for (UIChatHisBox* box : HistoryBoxes()) {
      box->DeleteLinkButtons();
      box->m_sourceLines.clear();
      box->m_sourceColors.clear();
      box->m_sourceExtras.clear();
      box->ResetContent();
    }
  }

  // The window's canvas and every one below as new: blank, without textures, the whole of each to
  // be drawn.
  static void Blank(UIWindow& window) {
    if (CDCBitmap* surface = window.GetSurface()) surface->Renew(window.GetWidth(), window.GetHeight());
    window.Invalidate();
    for (UIWindow* child : window.GetChildren()) Blank(*child);
  }

  std::vector<std::pair<const UIWindow*, size_t>> m_shape;
};
