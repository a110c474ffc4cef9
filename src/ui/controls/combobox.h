#pragma once
// Combo boxes. The drop-down lists are list boxes whose pointer hover selects and whose button
// release picks: the pick goes out as message 39 to the owner window (message 83 names it; 341, the
// default, names no window) or, without one, to the parent, and window 26 (the shared drop-down
// window) closes. The closed combo boxes are a face of a text field and an arrow button (id 256)
// with a drop-down list child; opening grows the box by the list's height (the item-store variant
// upward), a pick closes it again and reports the row to the parent with message 39.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/controls/listbox.h"

class UIBitmapButton;
class UIStaticText;

// The shared drop-down window (26) as the combo controls use it: a window family supplies the
// window by its id; the control that fills, sizes and places it becomes its owner and hears the
// pick.
class IComboDropDown {
 public:
  virtual ~IComboDropDown() = default;
  // The control that hears the pick; null for none.
  virtual void SetOwnerControl(UIWindow* owner) = 0;
  virtual UIWindow* GetOwnerControl() const = 0;
  // An owner that goes away first forgets itself here.
  virtual void ForgetOwner(const UIWindow* owner) = 0;
};

// Shared by the lists: the owner's window id and where a pick goes.
struct ComboOwner {
  static constexpr int32_t kNoOwnerId = 341;
  int32_t m_ownerId = kNoOwnerId;
  // The open window of the owner id, or null.
  UIWindow* OwnerWindow() const;
  // Where a pick goes: the owner window, else the fallback (the list's parent).
  UIWindow* PickTarget(UIWindow* fallback) const;
};

// What the lists share over their list class: a press does nothing before its release, the bars
// sit at the right and bottom edges, and the scroll range keeps the selection in view (the root
// window redrawn with it where the list says so).
template <class List, bool kRedrawsRoot>
class UIComboList : public List, public ComboOwner {
 public:
  void OnLButtonDown(int, int) override {}
  void OnLButtonDblClk(int, int) override {}
  void Resize(int width, int height) override;
  void UpdateScrollBar() override;
};
extern template class UIComboList<UIListBox, false>;
extern template class UIComboList<UIListBoxEx, true>;
extern template class UIComboList<UIListBoxID, true>;

class UIComboBox : public UIComboList<UIListBox, false> {
 public:
  void OnMouseMove(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
};

// Rows of text with a colour each.
class UIComboBoxEx : public UIComboList<UIListBoxEx, true> {
 public:
  static constexpr int kRowHeight = 16;
  UIComboBoxEx() { m_rowHeight = kRowHeight; }
  void OnMouseMove(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // The row under a point in the list's area (y / row height + top row), or -1.
  int RowAt(int x, int y) const;

 protected:
  // Sends the pick of a row (-1 for none).
  virtual void Pick(int row);
  // Whether a pick and Enter close the shared drop-down window.
  virtual bool ClosesDropDown() const { return true; }
};

// The list of the second closed combo box: its own colours, left or centred text.
class UIComboBoxEx2 : public UIComboBoxEx {
 public:
  static constexpr int kRowHeight = 18;
  static constexpr int kBarInset = 7;
  UIComboBoxEx2() { m_rowHeight = kRowHeight; }
  void OnCreate(int width, int height) override;
  void Resize(int width, int height) override;
  void OnDraw() override;
  int32_t m_alignment = 0;  // 0 left, 1 centred
};

// The list of the item store: one picture of the whole list per highlighted row.
class UIItemStoreComboBox : public UIComboBoxEx {
 public:
  static constexpr int kRowHeight = 15;
  UIItemStoreComboBox() { m_rowHeight = kRowHeight; }
  void OnDraw() override;
  int32_t m_pink = 0;

 protected:
  void Pick(int row) override;
  bool ClosesDropDown() const override { return false; }
};

// Rows of an id and a text, with an optional extra value per row.
class UIComboBoxID : public UIComboList<UIListBoxID, true> {
 public:
  void OnMouseMove(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  int RowAt(int x, int y) const;
  const std::map<int, intptr_t>& GetExtraValues() const { return m_extraValues; }

 private:
  // Message 39 (id, extra) of a row to a window; nothing for a row that does not exist.
  void SendPick(UIWindow* target, int row);
  std::map<int, intptr_t> m_extraValues;
};

// The closed combo box: a face with the chosen text, the arrow button and the list below.
class UIComboBoxDefWnd : public UIWindow {
 public:
  static constexpr int32_t kArrowId = 256;
  static constexpr const char* kNoSelection = "(NO SELECT)";

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  // The whole face opens and closes the list.
  void OnLButtonUp(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  void AddItem(const char* text, uint32_t colour);
  // Selects the row and shows its text without telling the parent.
  void SelectIndex(int index);
  std::string GetSelectedText() const;
  void ResetContent();

  UIBitmapButton* GetArrow() const { return m_arrow; }
  UIComboBoxEx* GetList() const { return m_list; }
  UIStaticText* GetTextField() const { return m_text; }
  bool IsOpen() const { return m_open != 0; }

  uint8_t m_borderless = 0;
  int32_t m_backRed = 255, m_backGreen = 255, m_backBlue = 255;
  int32_t m_borderRed = 0, m_borderGreen = 0, m_borderBlue = 0;
  int32_t m_listHeight = 40;

 protected:
  // The arrow of three state bitmaps, sized to them and given id 256.
  UIBitmapButton* MakeArrow(const std::string& folder, const char* normal, const char* hover, const char* pressed);
  UIStaticText* MakeText(int width, int height, const char* text, int x, int y);
  // Opens or closes the list (message 6 with 256).
  virtual void Toggle();
  // Shows a row's text; the empty text for a row that does not exist.
  virtual void ShowRowText(int row);
  virtual bool PickAllowed() const;
  uint32_t BackColor() const;

  UIBitmapButton* m_arrow = nullptr;  // children
  UIComboBoxEx* m_list = nullptr;
  UIStaticText* m_text = nullptr;
  uint8_t m_open = 0;
};

// The second look: bitmaps from a style's folder, left or centred text, no face of its own.
class UIComboBoxDef2Wnd : public UIComboBoxDefWnd {
 public:
  void OnCreate(int width, int height) override;
  void OnDraw() override;

  int32_t m_style = 0;      // 0 the adventurer agency's folder, 1 the login interface's
  int32_t m_alignment = 0;  // 0 left, 1 centred
  int32_t m_textTop = 0;
  int32_t m_lastTextX = 0;

 protected:
  void ShowRowText(int row) override;
};

// A face bitmap over the background colour.
class UIComboBox_BmpWnd : public UIComboBoxDefWnd {
 public:
  // Sized to (width, height) with the face bitmap, the arrow of base + "_out", "_over", "_press".
  void Create(int width, int height, const char* arrowBase, const char* faceBitmap);
  void OnCreate(int, int) override {}
  void OnDraw() override;
  std::string m_faceBitmap;
};

// The item store's box opens upward at x 214 and shows its list picture by picture.
class UIItemStoreComboBoxWnd : public UIComboBoxDefWnd {
 public:
  static constexpr int kLeft = 214;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  uint8_t m_pink = 0;

 protected:
  void Toggle() override;
  bool PickAllowed() const override { return true; }
};

// A combo box whose list is the shared drop-down window 26: it keeps its item texts, fills the
// window when it opens, places it below itself and becomes the window's owner.
class UINewComboBoxCtrl : public UIWindow {
 public:
  static constexpr int32_t kArrowId = 256;
  static constexpr int kItemHeight = 16;
  static constexpr const char* kNoSelection = "(No Select)";

  ~UINewComboBoxCtrl() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  void AddItem(const std::string& text) { m_items.push_back(text); }
  const std::string& GetChoiceText() const { return m_choice; }
  int32_t GetCurrentIndex() const { return m_current; }
  bool IsOpen() const { return m_open != 0; }

  uint8_t m_flat = 0;
  int32_t m_backRed = 255, m_backGreen = 255, m_backBlue = 255;
  int32_t m_frameRed = 0, m_frameGreen = 0, m_frameBlue = 0;

 private:
  void Toggle();
  UIBitmapButton* m_arrow = nullptr;  // a child
  std::string m_choice = kNoSelection;
  uint8_t m_open = 0;
  int32_t m_current = 0;
  std::vector<std::string> m_items;
};
