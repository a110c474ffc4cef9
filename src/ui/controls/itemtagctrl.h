#pragma once
// Item tags in a text input: Shift and a click on an item in an item window puts "<" + the item's
// name + ">" into the chat line, mail or megaphone message being typed, with a small button laid
// over it. The tag control keeps one record per tag, follows the input's text as the user edits
// it (a damaged tag goes whole), keeps the caret out of tags and builds the text to send, in which
// every intact tag is replaced by its item link "<ITEML>" + code + "</ITEML>".
//
// The control is an edit by lineage but is never shown: its input (the host) owns it and hands it
// its text and width at every draw. The tag buttons are children of the input (chat), of the mail
// compose window (mail) or of the megaphone window (megaphone).
#include <cstdint>
#include <string>
#include <vector>

#include "ui/controls/editctrl.h"

class CItemRecord;
class UIItemTagButton;

// Control ids of the text inputs that take item tags.
inline constexpr int32_t kItemTagChatInput = 473;
inline constexpr int32_t kItemTagMailEditor = 474;
inline constexpr int32_t kItemTagMegaphoneInput = 475;
inline constexpr int32_t kItemTagChatWindowInput = 476;
inline constexpr int32_t kItemTagChatInput2 = 477;

struct ItemTagRecord {
  // What the record's fields hold at most: a longer name is cut, a longer code refused.
  static constexpr size_t kMaxNumberCode = 63;
  static constexpr size_t kMaxName = 127;
  static constexpr size_t kMaxLinkCode = 255;

  UIItemTagButton* button = nullptr;  // a child of its host window
  std::string numberCode;             // the item number in base 62
  std::string name;                   // the item's display name
  std::string linkCode;
  int32_t occurrence = 0;  // the tag's place among the tags in text order
};

class UIItemTagCtrl : public UIEditCtrl {
 public:
  static constexpr size_t kMaxTags = 3;
  static constexpr int32_t kTagButtonId = 447;
  static constexpr int kTagFontHeight = 12;
  // The tag button's x that puts it out of sight.
  static constexpr int kOutOfSight = 1000;

  UIItemTagCtrl() = default;
  ~UIItemTagCtrl() override;

  // The operations the variants change, in this order after the edit's.
  virtual bool CanAddTag(const std::string& name, int width);
  // Makes the button a child of the window that shows the tags; false when there is none.
  virtual bool AttachTag(UIItemTagButton* button);
  // Takes the button out of the window it is in and deletes it.
  virtual void DetachTag(UIItemTagButton* button);
  // Places the button over its tag: textBefore is the visible text before the tag, x a position
  // given (0: none; kOutOfSight: the tag lies in the part scrolled out of view).
  virtual void OnTagsChanged(UIItemTagButton* button, const std::string& textBefore, int x);

  // The button, the link code and the record of an item; false (nothing added) when the button has
  // no window to go in or a code does not fit its record.
  bool AddItemTag(const CItemRecord& item, uint32_t colour);
  // Appends the tag text of the name to the base text; the new base text.
  std::string MakeTagText(const std::string& name);
  void SetTagInfo(const std::string& text, int width);
  void RemoveAllTags();
  // Puts the tags in text order and drops the tags whose text is gone.
  bool ReorderTags();
  // True when the tag was dropped: its name is gone, or a bracket of it was erased (then the rest
  // of its text goes too).
  bool CheckTagText(size_t index);
  // Rebuilds the outgoing text, places the buttons and moves a caret out of a tag.
  void SyncTags();

  // "<" + the name cut to half the tag width + ">", and the cut name alone.
  std::string TagTextOf(const std::string& name);
  std::string CutNameOf(const std::string& name);
  // The item's display name as a tag takes it: cut at a character boundary to the record's field.
  static std::string TagNameOf(const CItemRecord& item);

  void SetHost(UIEditCtrl* host) { m_host = host; }
  UIEditCtrl* GetHost() const { return m_host; }
  const std::vector<ItemTagRecord>& Tags() const { return m_tags; }
  const std::string& GetBaseText() const { return m_baseText; }
  const std::string& GetOutgoingText() const { return m_outgoingText; }
  size_t GetTagCountAtReorder() const { return m_tagCountAtReorder; }
  int GetTagWidth() const { return m_tagWidth; }

 protected:
  // Whether the host input holds the focus: only then the shared input is its text.
  bool HostFocused() const;
  // The host's text replaced by text, the caret at caret.
  void ReplaceHostText(const std::string& text, int caret);
  // Whether the input's text with the tag text added stays within its maximum length.
  bool FitsInput(UIEditCtrl* input, const std::string& tagText);
  void DropTag(size_t index);

  size_t m_tagCountAtReorder = 0;
  std::vector<ItemTagRecord> m_tags;
  std::string m_baseText;
  std::string m_outgoingText;
  int m_tagWidth = 0;
  UIEditCtrl* m_host = nullptr;  // the input the tags belong to; not owned
};

// The chat line's tags: linking is allowed while a chat input (473, 477) has the focus or the chat
// input line is open; otherwise every tag goes.
class UIItemTagOnChat : public UIItemTagCtrl {
 public:
  bool CanAddTag(const std::string& name, int width) override;
  void OnTagsChanged(UIItemTagButton* button, const std::string& textBefore, int x) override;
};

// The mail body's tags: the buttons live in the mail compose window, placed line by line over the
// editor's wrapped lines.
class UIItemTagOnMail : public UIItemTagCtrl {
 public:
  bool CanAddTag(const std::string& name, int width) override;
  bool AttachTag(UIItemTagButton* button) override;
  void OnTagsChanged(UIItemTagButton* button, const std::string& textBefore, int x) override;
  // The editor's wrapped lines as drawn last; their number.
  int SetLines(const std::vector<std::string>& lines);

 private:
  std::vector<std::string> m_lines;
};

// The megaphone message's tags: the buttons live in the megaphone window.
class UIItemTagOnMegaPhone : public UIItemTagCtrl {
 public:
  bool CanAddTag(const std::string& name, int width) override;
  bool AttachTag(UIItemTagButton* button) override;
  void OnTagsChanged(UIItemTagButton* button, const std::string& textBefore, int x) override;
  int GetNewestTagWidth() const { return m_newestTagWidth; }

 private:
  int m_newestTagWidth = 0;
};

// A window that takes item links into an input of its own (the mail compose window, the megaphone
// window).
class IItemLinkReceiver {
 public:
  virtual ~IItemLinkReceiver() = default;
  virtual void InsertItemLink(const CItemRecord& item) = 0;
};

// Re-wraps wrapped lines so that no tag is split: when a line's last '<' has no '>' after it, the
// line is cut before that '<' and the rest goes in front of the next line, which is wrapped again
// to maxWidth. Overflow is carried from the first 41 lines only; a line that ends in a line break
// carries nothing.
void WrapTaggedLines(std::vector<std::string>& lines, std::vector<bool>& hardBreaks, int maxWidth);
