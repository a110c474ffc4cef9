// The tree view: rows of node buttons laid out at every draw, scrolling numbers, names cut to the
// room left, and dragging nodes onto others.
#include "ui/controls/treeview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "support/ui_harness.h"

namespace {

struct Told {
  int message;
  intptr_t a1, a2, a3;
  bool operator==(const Told&) const = default;
};

class TreeParent : public kestest::FakeWindow {
 public:
  using kestest::FakeWindow::FakeWindow;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    told.push_back({message, a1, a2, a3});
    return kestest::FakeWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  std::vector<Told> told;
};

class TreeViewTest : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    parent = AddWindow<TreeParent>("parent", 0, 0, 400, 300);
    tree = new UITreeView;
    tree->Create(200, 200);
    tree->Move(10, 10);
    parent->AddChild(tree);
  }
  static bool Shown(const UITreeNode* node) { return node->m_textButton->GetX() != UITreeView::kParked; }
  void Send(int message, UITreeNode* node) {
    tree->HandleMessage(node->m_textButton, message, reinterpret_cast<intptr_t>(node), 0, 0, 0);
  }
  TreeParent* parent = nullptr;
  UITreeView* tree = nullptr;
};

TEST_F(TreeViewTest, ACollapsedNodeShowsOneRowAndExpandedItsChildrenOneStepRight) {
  UITreeNode* a = tree->AddNode(nullptr, "a");
  UITreeNode* b = tree->AddNode(a, "b");
  tree->Layout();
  EXPECT_TRUE(Shown(a));
  EXPECT_FALSE(Shown(b));
  EXPECT_EQ(tree->m_rowCounter, 1);
  Send(kWndMsgBitmapLeftClick, a);  // the collapse button's release: toggles
  EXPECT_EQ(a->m_expanded, 1);
  tree->Layout();
  ASSERT_TRUE(Shown(b));
  const int step = a->m_expandedButton->GetWidth() + tree->m_gap - 2;
  EXPECT_EQ(b->m_textButton->GetX(), a->m_textButton->GetX() + step);
  EXPECT_EQ(b->m_textButton->GetY(), a->m_textButton->GetY() + 20);
  EXPECT_EQ(tree->Root()->m_name, "Root");
}

TEST_F(TreeViewTest, ThirtyRowsOfTwentyInTwoHundredPixels) {
  std::vector<UITreeNode*> nodes;
  for (int i = 0; i < 30; ++i) nodes.push_back(tree->AddNode(nullptr, "n" + std::to_string(i)));
  tree->Layout();
  EXPECT_EQ(tree->VisibleRows(), 10);
  EXPECT_EQ(tree->m_scrollRange, 20);
  EXPECT_EQ(tree->m_scrollTotal, 30);
  EXPECT_EQ(tree->m_scrollPossible, 1);
  int shown = 0;
  for (UITreeNode* node : nodes) shown += Shown(node) ? 1 : 0;
  EXPECT_EQ(shown, 10);
  EXPECT_EQ(tree->HandleMessage(nullptr, kWndMsgScrollVertical, 100, 0, 0, 0), 20);
  tree->Layout();
  EXPECT_FALSE(Shown(nodes[19]));
  EXPECT_TRUE(Shown(nodes[20]));
  EXPECT_EQ(nodes[20]->m_textButton->GetY(), 2);
}

TEST_F(TreeViewTest, ALongNameIsCutAndComesBackWhenWidened) {
  const std::string name(40, 'x');  // 240 pixels
  UITreeNode* node = tree->AddNode(nullptr, name);
  tree->Layout();
  const std::string& shown = node->m_textButton->m_text;
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.substr(shown.size() - 3), "...");
  EXPECT_LT(shown.size(), name.size());
  tree->Resize(400, 200);
  tree->Layout();
  EXPECT_EQ(node->m_textButton->m_text, name);
  EXPECT_EQ(node->m_textButton->GetWidth(), 242);
}

TEST_F(TreeViewTest, ADropOntoADescendantDoesNothing) {
  UITreeNode* a = tree->AddNode(nullptr, "a");
  UITreeNode* child = tree->AddNode(a, "child");
  UITreeNode* grandchild = tree->AddNode(child, "grandchild");
  UITreeNode* other = tree->AddNode(nullptr, "other");
  Send(kWndMsgTreePress, a);
  Send(kWndMsgTreeEnter, grandchild);
  Send(kWndMsgTreeRelease, grandchild);
  EXPECT_EQ(a->m_parent, tree->Root());
  EXPECT_EQ(grandchild->m_parent, child);
  EXPECT_EQ(tree->Root()->m_children.size(), 2u);
  EXPECT_TRUE(parent->told.empty());

  // Onto its own parent: nothing either.
  Send(kWndMsgTreePress, child);
  Send(kWndMsgTreeRelease, a);
  EXPECT_EQ(child->m_parent, a);
  EXPECT_TRUE(parent->told.empty());

  // Elsewhere: moved, and the parent is told.
  Send(kWndMsgTreePress, a);
  Send(kWndMsgTreeEnter, other);
  Send(kWndMsgTreeRelease, other);
  EXPECT_EQ(a->m_parent, other);
  EXPECT_EQ(other->m_expanded, 1);
  ASSERT_EQ(parent->told.size(), 1u);
  EXPECT_EQ(parent->told[0], (Told{kWndMsgTreeRelease, reinterpret_cast<intptr_t>(a), reinterpret_cast<intptr_t>(other),
                                   reinterpret_cast<intptr_t>(tree->Root())}));
  EXPECT_EQ(tree->Root()->m_children.size(), 1u);
  EXPECT_TRUE(other->Contains(grandchild));
}

TEST_F(TreeViewTest, ButtonsSelectAndClearStartsAnew) {
  UITreeNode* a = tree->AddNode(nullptr, "a");
  tree->AddNode(a, "b");
  tree->Layout();
  Click(10 + a->m_textButton->GetX() + 2, 10 + a->m_textButton->GetY() + 2);
  EXPECT_EQ(tree->Selected(), a);
  EXPECT_EQ(a->m_expanded, 1);
  ASSERT_FALSE(parent->told.empty());
  EXPECT_EQ(parent->told.back().message, kWndMsgTextLeftClick);
  tree->Layout();
  EXPECT_EQ(a->m_textButton->m_selected, 1);
  tree->Clear();
  EXPECT_TRUE(tree->Root()->m_children.empty());
  EXPECT_EQ(tree->Selected(), nullptr);
}

}  // namespace
