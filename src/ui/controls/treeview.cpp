#include "ui/controls/treeview.h"

#include <algorithm>

#include "core/shell/messagenumbers.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/uipath.h"

namespace {

constexpr int kTextFontHeight = 12;

}  // namespace

bool UITreeNode::Contains(const UITreeNode* node) const {
  for (const UITreeNode* at = node; at; at = at->m_parent) {
    if (at == this) return true;
  }
  return false;
}

// ---- UITVTextButton

void UITVTextButton::Tell(int message) {
  if (m_parent) m_parent->HandleMessage(this, message, reinterpret_cast<intptr_t>(m_node), 0, 0, 0);
}

void UITVTextButton::OnLButtonDown(int, int) {
  m_pressedHere = 1;
  Tell(kWndMsgTreePress);
}

void UITVTextButton::OnLButtonUp(int x, int y) {
  // The flag is cleared before the tree hears of the release: rebuilding its rows deletes the button.
  const bool pressedHere = m_pressedHere != 0;
  m_pressedHere = 0;
  if (pressedHere && IsInside(x, y)) Tell(kWndMsgTextLeftClick);
  else if (!pressedHere) Tell(kWndMsgTreeRelease);
}

void UITVTextButton::OnLButtonDblClk(int, int) { Tell(kWndMsgTreeSelect); }
void UITVTextButton::OnRButtonDown(int, int) { Tell(kWndMsgTextRightClick); }
void UITVTextButton::OnRButtonUp(int, int) { Tell(kWndMsgTextRightClick); }

void UITVTextButton::OnMouseEnter() {
  if (!m_pressedHere) Tell(kWndMsgTreeEnter);
}

int64_t UITVTextButton::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                      intptr_t a4) {
  if (message != kMsgSetSelected) return UITextButton::HandleMessage(sender, message, a1, a2, a3, a4);
  m_selected = a1 ? 1 : 0;
  Invalidate();
  return 0;
}

void UITVTextButton::OnDraw() {
  ClearDC(kColorKey);
  if (m_selected) {
    if (m_frame) DrawRoundedFrame(0, 0, m_w, m_h, m_selectionFrameColor);
    if (m_bar) FillRect(m_frame, 1, m_w - 2 * m_frame, m_h - 2, 0xFF000000u | m_selectionBarColor);
  }
  const uint32_t color = m_dropHighlight ? m_dropHighlightColor : m_textColor;
  if (m_outline) {
    TextOutOutlined(1 + m_frame, 2, m_text.c_str(), 0, color, m_outlineColour, m_fontKind, m_fontHeight, 0);
  } else {
    TextOut(1 + m_frame, 2, m_text.c_str(), 0, m_fontKind, m_fontHeight, color, 0);
  }
}

// ---- UITVBitmapButton

UITVBitmapButton::UITVBitmapButton(UITreeNode* node, const std::string& bitmapFile) : m_node(node) {
  const std::string name = std::string(kUIFolder) + "basic_interface\\" + bitmapFile;
  for (int state = kStateNormal; state <= kStatePressed; ++state) SetBitmapName(name.c_str(), state);
}

void UITVBitmapButton::OnLButtonUp(int x, int y) {
  if (EndPress(x, y) && m_parent) {
    m_parent->HandleMessage(this, kWndMsgBitmapLeftClick, reinterpret_cast<intptr_t>(m_node), 0, 0, 0);
  }
}

void UITVBitmapButton::OnRButtonDown(int, int) {
  if (m_parent) m_parent->HandleMessage(this, kWndMsgBitmapRightClick, reinterpret_cast<intptr_t>(m_node), 0, 0, 0);
}

void UITVBitmapButton::OnRButtonUp(int x, int y) { UITVBitmapButton::OnRButtonDown(x, y); }

// ---- UITreeView

UITreeView::UITreeView() { Clear(); }

UITreeView::~UITreeView() = default;

void UITreeView::DeleteButtons(UITreeNode* node) {
  for (auto& child : node->m_children) DeleteButtons(child.get());
  for (UIWindow* button :
       {static_cast<UIWindow*>(node->m_collapsedButton), static_cast<UIWindow*>(node->m_expandedButton),
        static_cast<UIWindow*>(node->m_textButton)}) {
    if (button) RemoveChild(button, true);
  }
}

void UITreeView::Clear() {
  if (m_root) {
    HideAllButtons(m_root->m_children);
    DeleteButtons(m_root.get());
  }
  m_selected = m_dragging = m_dropTarget = m_editing = nullptr;
  m_root = std::make_unique<UITreeNode>();
  m_root->m_name = "Root";
  UpdateScroll();
}

UITreeNode* UITreeView::AddNode(UITreeNode* parent, const std::string& name) {
  if (!parent) parent = m_root.get();
  auto node = std::make_unique<UITreeNode>();
  node->m_name = name;
  node->m_parent = parent;
  UITreeNode* added = node.get();
  auto makeBitmapButton = [&](const char* bitmap) {
    auto* button = new UITVBitmapButton(added, bitmap);
    button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
    button->Move(kParked, kParked);
    AddChild(button);
    return button;
  };
  added->m_collapsedButton = makeBitmapButton(kCollapsedBitmap);
  added->m_expandedButton = makeBitmapButton(kExpandedBitmap);
  // The name's text button, fitted to the whole name; the layout cuts it to the room of its row.
  added->m_textButton = new UITVTextButton(added);
  added->m_textButton->Create(1, 1);
  added->m_textButton->SetText(name.c_str(), UITextButton::kWhite, 0, kTextFontHeight, 0, 0);
  added->m_textButton->FitToTextInPlace();
  added->m_textButton->Move(kParked, kParked);
  AddChild(added->m_textButton);
  parent->m_children.push_back(std::move(node));
  Invalidate();
  return added;
}

void UITreeView::HideAllButtons(const std::list<std::unique_ptr<UITreeNode>>& list) {
  for (const auto& node : list) {
    if (node->m_expandedButton) node->m_expandedButton->Move(kParked, kParked);
    if (node->m_collapsedButton) node->m_collapsedButton->Move(kParked, kParked);
    if (node->m_textButton) node->m_textButton->Move(kParked, kParked);
    HideAllButtons(node->m_children);
  }
}

int UITreeView::LayoutNodes(const std::list<std::unique_ptr<UITreeNode>>& list, int x, int y) {
  const int visibleRows = VisibleRows();
  for (const auto& holder : list) {
    UITreeNode* node = holder.get();
    const int row = m_rowCounter++;
    const bool visible = row >= m_firstVisibleRow && row < m_firstVisibleRow + visibleRows;
    int textX = x;
    if (node->m_expandedButton) textX += node->m_expandedButton->GetWidth() + m_gap - 2;
    if (!visible) {
      // Rows above the view only count; their subtrees still take row numbers when expanded.
      if (node->m_expanded && !node->m_children.empty()) {
        y = LayoutNodes(node->m_children,
                        x + (node->m_expandedButton ? node->m_expandedButton->GetWidth() : 0) + m_gap - 2, y);
      }
      continue;
    }
    CBitmapRes* icon = nullptr;
    if (node->m_iconIndex >= 0 && static_cast<size_t>(node->m_iconIndex) < node->m_iconNames.size()) {
      icon = LoadUIBitmap(node->m_iconNames[static_cast<size_t>(node->m_iconIndex)]);
    }
    if (y >= m_h || (icon && y + icon->GetHeight() >= m_h)) continue;
    if (icon) {
      DrawBitmap(textX, y, icon, true);
      textX += icon->GetWidth() + m_gap - 2;
    }
    UITVTextButton* text = node->m_textButton;
    if (text) {
      text->HandleMessage(this, UITVTextButton::kMsgSetSelected, node == m_selected ? 1 : 0, 0, 0, 0);
      const bool highlight = m_pointerInside && m_dragging && m_dropHighlightColor != 0 &&
                             (node == m_dropTarget || (m_dropTarget && m_dropTarget->Contains(node)));
      text->m_dropHighlight = highlight ? 1 : 0;
      text->m_dropHighlightColor = m_dropHighlightColor;
      text->Move(textX, y + 2);
      int room = m_w - textX - 2;
      if (m_scrollPossible) room -= kScrollBarWidth;
      if (room != text->GetWidth()) {
        const int full = GetTextWidth(node->m_name.c_str(), 0, text->m_fontKind, text->m_fontHeight, 0);
        if (full > room - 2) {
          text->m_text = EllipsizeText(node->m_name.c_str(), room - 2, text->m_fontKind, text->m_fontHeight, 0);
          text->Resize(std::max(room, 1), text->GetHeight());
        } else {
          text->m_text = node->m_name;
          text->Resize(full + 2, text->GetHeight());
        }
      }
      if (node == m_editing) text->Move(kParked, kParked);
      m_rowHeight = std::max(m_rowHeight, text->GetHeight() + m_gap);
    }
    if (!node->m_expanded) {
      if (node->m_collapsedButton) node->m_collapsedButton->Move(x, y + 4);
      y += m_rowHeight;
      continue;
    }
    if (node->m_expandedButton) node->m_expandedButton->Move(x, y + 4);
    y += m_rowHeight;
    if (!node->m_children.empty() && y < m_h) {
      y = LayoutNodes(node->m_children,
                      x + (node->m_expandedButton ? node->m_expandedButton->GetWidth() : 0) + m_gap - 2, y);
    }
  }
  return y;
}

void UITreeView::UpdateScroll() {
  const int visibleRows = VisibleRows();
  m_scrollPossible = m_rowCounter > visibleRows ? 1 : 0;
  m_scrollTotal = m_rowCounter;
  m_scrollPage = visibleRows;
  m_scrollRange = m_rowCounter - visibleRows;
  if (m_scrollRange <= 0) {
    m_scrollRange = 0;
    m_firstVisibleRow = 0;
  }
  m_scrollPos = std::min(m_scrollPos, m_scrollRange);
}

void UITreeView::Layout() {
  HideAllButtons(m_root->m_children);
  m_rowCounter = 0;
  LayoutNodes(m_root->m_children, 0, 0);
  UpdateScroll();
}

void UITreeView::OnDraw() {
  ClearDC(kColorKey);
  if (m_parent) m_parent->Invalidate();
  Layout();
}

void UITreeView::OnMouseMove(int x, int y) { m_pointerInside = x >= 0 && y >= 0 && x < m_w && y < m_h; }

void UITreeView::OnLButtonUp(int, int) { m_pointerInside = 0; }

void UITreeView::Select(UITreeNode* node) {
  m_selected = node;
  Invalidate();
}

void UITreeView::EndDrag() {
  m_dragging = nullptr;
  m_dropTarget = nullptr;
}

bool UITreeView::DropDragged() {
  UITreeNode* node = m_dragging;
  if (!node || !node->m_parent) return false;
  UITreeNode* target = m_dropTarget ? m_dropTarget : m_root.get();
  // Onto its own parent nothing changes; onto itself or anything below it the tree would lose the
  // node in a loop.
  if (target == node->m_parent || node->Contains(target)) return false;
  UITreeNode* oldParent = node->m_parent;
  auto& siblings = oldParent->m_children;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& n) { return n.get() == node; });
  if (it == siblings.end()) return false;
  target->m_children.push_back(std::move(*it));
  siblings.erase(it);
  node->m_parent = target;
  if (m_parent) {
    m_parent->HandleMessage(this, kWndMsgTreeRelease, reinterpret_cast<intptr_t>(node),
                            reinterpret_cast<intptr_t>(target), reinterpret_cast<intptr_t>(oldParent), 0);
  }
  Invalidate();
  return true;
}

int64_t UITreeView::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  auto* node = reinterpret_cast<UITreeNode*>(a1);
  switch (message) {
    case kWndMsgTreeSelect:
      Select(node);
      if (m_parent && sender) {
        m_parent->HandleMessage(this, kWndMsgTreeSelect, a1, sender->GetX(), sender->GetY(), 0);
      }
      return 0;
    case kWndMsgTextLeftClick:
    case kWndMsgTextRightClick:
    case kWndMsgBitmapLeftClick:
      EndDrag();
      Select(node);
      if (message != kWndMsgTextRightClick && node && !node->m_children.empty()) {
        node->m_expanded = node->m_expanded ? 0 : 1;
      }
      if (message != kWndMsgBitmapLeftClick && m_parent) m_parent->HandleMessage(this, message, a1, 0, 0, 0);
      return 0;
    case kWndMsgTreePress:
      if (node && node->m_canDrag) m_dragging = node;
      return 0;
    case kWndMsgTreeEnter:
      if (!m_dragging || !node) return 0;
      m_dropTarget = node->m_canHaveChildren ? node : node->m_parent;
      if (m_dropTarget) m_dropTarget->m_expanded = 1;
      Invalidate();
      return 0;
    case kWndMsgTreeRelease:
      if (m_dragging && node) {
        m_dropTarget = node->m_canHaveChildren ? node : node->m_parent;
        DropDragged();
      }
      EndDrag();
      return 0;
    case kWndMsgScrollVertical: {
      const int old = m_firstVisibleRow;
      m_firstVisibleRow = std::clamp(m_firstVisibleRow + static_cast<int>(a1), 0, std::max(m_scrollRange, 0));
      m_scrollPos = m_firstVisibleRow;
      Invalidate();
      return m_firstVisibleRow - old;
    }
    default: return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
