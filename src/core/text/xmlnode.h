#pragma once
// A small in-place XML reader: the text is copied into one buffer and cut into a tree of element
// nodes by writing zero bytes into it. No attributes, namespaces, CDATA or numeric entities.
#include <string>

class CXmlNode {
 public:
  explicit CXmlNode(const char* name = "");
  ~CXmlNode();
  CXmlNode(const CXmlNode&) = delete;
  CXmlNode& operator=(const CXmlNode&) = delete;

  // Replaces the tree with the elements of the text; true when there is at least one.
  bool Parse(const char* begin, const char* end);
  // The first child of that name (exact, case-sensitive), or null.
  CXmlNode* FindChild(const char* name) const;
  // The first following sibling of that name, or null.
  CXmlNode* FindNextSibling(const char* name) const;
  // The decoded text of the element without the text of its child elements (cached).
  const std::string& GetText();
  // Deletes every child and the buffer.
  void FreeChildren();

  const char* GetName() const { return m_name; }
  CXmlNode* GetFirstChild() const { return m_firstChild; }
  CXmlNode* GetNextSibling() const { return m_nextSibling; }

 private:
  // Scans [pos, end) into the children of node, and theirs. Returns where the scan stopped.
  static char* ParseChildren(CXmlNode* node, char* pos, char* end);
  static void DeleteList(CXmlNode* first);

  const char* m_name;
  char* m_start = nullptr;  // the '<' of the start tag; null for an empty element
  char* m_end = nullptr;    // past the '>' of the end tag; null when empty or never closed
  char* m_limit = nullptr;  // the end of the document: where an element without end tag stops
  std::string m_text;
  CXmlNode* m_nextSibling = nullptr;
  CXmlNode* m_firstChild = nullptr;
  char* m_buffer = nullptr;  // a document node's copy of the text
};
