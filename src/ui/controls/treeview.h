#pragma once
// A tree of named nodes shown as rows of buttons: each node has a text button, an expand and a
// collapse button and an optional icon. Nodes are selected, expanded, collapsed and dragged onto
// other nodes through the messages their buttons send the tree (97 to 110); the layout places the
// buttons of the visible rows at every draw. UITableBox and TableBox are in tablebox.h.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls/uibutton.h"
#include "ui/controls/uitextbutton.h"
#include "ui/uiwindow.h"

class UITVTextButton;
class UITVBitmapButton;

struct UITreeNode {
  int32_t m_value = 0;
  int32_t m_iconIndex = -1;  // into m_iconNames; negative: no icon
  std::string m_name;
  uint8_t m_canDrag = 1;
  uint8_t m_canHaveChildren = 1;
  int32_t m_expanded = 0;
  UITreeNode* m_parent = nullptr;
  UITVBitmapButton* m_collapsedButton = nullptr;  // children of the tree
  UITVBitmapButton* m_expandedButton = nullptr;
  UITVTextButton* m_textButton = nullptr;
  std::list<std::unique_ptr<UITreeNode>> m_children;
  std::vector<std::string> m_iconNames;

  // Whether node is this node or lies below it.
  bool Contains(const UITreeNode* node) const;
};

// The text of a node: a text button that reports presses, releases, double clicks and drags to the
// tree instead of a command. Its caption is the node's name; the text it shows (m_text) is that name
// cut to the room the layout leaves.
class UITVTextButton : public UITextButton {
 public:
  static constexpr int kMsgSetSelected = 59;
  explicit UITVTextButton(UITreeNode* node) : m_node(node) {}
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnRButtonUp(int x, int y) override;
  void OnMouseEnter() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  uint8_t m_selected = 0;
  uint8_t m_dropHighlight = 0;
  uint8_t m_pressedHere = 0;
  uint8_t m_frame = 0;
  uint8_t m_bar = 0;
  uint32_t m_selectionFrameColor = 0;
  uint32_t m_selectionBarColor = 0xFFFFFF;
  uint32_t m_textColor = 0;
  uint32_t m_dropHighlightColor = 0;
  UITreeNode* m_node;

 private:
  void Tell(int message);
};

// The expand or collapse button of a node: a bitmap button whose three state bitmaps are one
// picture; a release over it while it holds the capture tells the tree 100, a right click 101.
class UITVBitmapButton : public UIBitmapButton {
 public:
  // The interface folder's "basic_interface\" picture of that file name for every state.
  UITVBitmapButton(UITreeNode* node, const std::string& bitmapFile);
  void OnLButtonUp(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnRButtonUp(int x, int y) override;
  UITreeNode* m_node;
};

class UITreeView : public UIWindow {
 public:
  static constexpr int kParked = -100;
  static constexpr const char* kCollapsedBitmap = "battle_option_b.bmp";
  static constexpr const char* kExpandedBitmap = "wnd_mini_b.bmp";

  UITreeView();
  ~UITreeView() override;

  void OnDraw() override;
  void OnMouseMove(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // Appends a node with its buttons under parent (the root when null).
  UITreeNode* AddNode(UITreeNode* parent, const std::string& name);
  void Clear();
  void HideAllButtons(const std::list<std::unique_ptr<UITreeNode>>& list);
  int LayoutNodes(const std::list<std::unique_ptr<UITreeNode>>& list, int x, int y);
  // Lays the tree out now, as a draw does: rows placed, the scroll numbers updated.
  void Layout();
  // Moves the dragged node under the drop target (the root without one); nothing for a target that
  // is the node's parent, the node itself or any node below it.
  bool DropDragged();

  UITreeNode* Root() const { return m_root.get(); }
  UITreeNode* Selected() const { return m_selected; }
  int VisibleRows() const { return m_rowHeight > 0 ? m_h / m_rowHeight : 0; }

  int32_t m_scrollPossible = 0;
  UITreeNode* m_selected = nullptr;
  UITreeNode* m_dragging = nullptr;
  UITreeNode* m_dropTarget = nullptr;
  UITreeNode* m_editing = nullptr;
  int32_t m_gap = 5;
  int32_t m_rowHeight = 20;
  int32_t m_rowCounter = 0;
  int32_t m_firstVisibleRow = 0;
  int32_t m_pointerInside = 0;
  uint32_t m_dropHighlightColor = 0;
  // The vertical bar's numbers: total rows, page, range and position.
  int32_t m_scrollTotal = 0;
  int32_t m_scrollPage = 0;
  int32_t m_scrollRange = 0;
  int32_t m_scrollPos = 0;
  static constexpr int kScrollBarWidth = 13;

 private:
  void UpdateScroll();
  void Select(UITreeNode* node);
  void EndDrag();
  void DeleteButtons(UITreeNode* node);
  std::unique_ptr<UITreeNode> m_root;
};
