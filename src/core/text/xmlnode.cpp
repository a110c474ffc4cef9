#include "core/text/xmlnode.h"

#include <cstring>
#include <vector>

namespace {

char* PastNext(char* pos, char* end, char c) {
  char* found = static_cast<char*>(std::memchr(pos, c, static_cast<size_t>(end - pos)));
  return found ? found + 1 : end;
}

// Where a tag's name ends: the first tab, blank, '/' or '>'.
char* NameEnd(char* pos, char* end) {
  while (pos < end && *pos != '\t' && *pos != ' ' && *pos != '/' && *pos != '>') ++pos;
  return pos;
}

bool Starts(const char* p, const char* stop, const char* word) {
  size_t n = std::strlen(word);
  return static_cast<size_t>(stop - p) >= n && std::memcmp(p, word, n) == 0;
}

}  // namespace

CXmlNode::CXmlNode(const char* name) : m_name(name ? name : "") {}

CXmlNode::~CXmlNode() { FreeChildren(); }

void CXmlNode::DeleteList(CXmlNode* first) {
  // Explicit stack: a deep or long tree must not exhaust the call stack.
  std::vector<CXmlNode*> pending;
  if (first) pending.push_back(first);
  while (!pending.empty()) {
    CXmlNode* node = pending.back();
    pending.pop_back();
    if (node->m_firstChild) pending.push_back(node->m_firstChild);
    if (node->m_nextSibling) pending.push_back(node->m_nextSibling);
    node->m_firstChild = nullptr;
    node->m_nextSibling = nullptr;
    delete node;
  }
}

void CXmlNode::FreeChildren() {
  DeleteList(m_firstChild);
  m_firstChild = nullptr;
  delete[] m_buffer;
  m_buffer = nullptr;
}

bool CXmlNode::Parse(const char* begin, const char* end) {
  if (m_firstChild || m_buffer) FreeChildren();
  m_text.clear();
  size_t length = begin && end > begin ? static_cast<size_t>(end - begin) : 0;
  m_buffer = new char[length + 1];
  if (length) std::memcpy(m_buffer, begin, length);
  m_buffer[length] = 0;
  m_start = m_buffer;
  m_end = m_buffer + length;
  m_limit = m_end;
  ParseChildren(this, m_buffer, m_end);
  return m_firstChild != nullptr;
}

char* CXmlNode::ParseChildren(CXmlNode* node, char* pos, char* end) {
  struct Open {
    CXmlNode* node;
    CXmlNode* lastChild;
  };
  std::vector<Open> open{{node, nullptr}};
  for (CXmlNode* c = node->m_firstChild; c; c = c->m_nextSibling) open.back().lastChild = c;
  while (pos < end) {
    Open& current = open.back();
    if (pos[0] == '<' && pos + 1 < end && pos[1] == '/') {
      char* r = PastNext(pos, end, '>');
      char* name = pos + 2;
      *NameEnd(name, end) = 0;
      pos = r;
      if (std::strcmp(name, current.node->m_name) == 0) {
        current.node->m_end = r;
        open.pop_back();
        if (open.empty()) return r;
      }
    } else if (pos[0] == '<' && pos + 1 < end && (pos[1] == '?' || pos[1] == '!')) {
      pos = PastNext(pos, end, '>');
    } else if (pos[0] == '<') {
      char* r = PastNext(pos, end, '>');
      bool empty = r - pos >= 2 && r[-1] == '>' && r[-2] == '/';
      char* nameEnd = NameEnd(pos + 1, end);
      *nameEnd = 0;
      auto* child = new CXmlNode(pos + 1);
      child->m_limit = node->m_limit;
      if (current.lastChild) current.lastChild->m_nextSibling = child;
      else current.node->m_firstChild = child;
      current.lastChild = child;
      if (!empty) {
        child->m_start = pos;
        open.push_back({child, nullptr});
      }
      pos = r;
    } else if (pos[0] == '&' && std::strcmp(current.node->m_name, "registrationweb") != 0) {
      pos = PastNext(pos, end, ';');
    } else {
      ++pos;
    }
  }
  return end;
}

CXmlNode* CXmlNode::FindChild(const char* name) const {
  for (CXmlNode* c = m_firstChild; c; c = c->m_nextSibling) {
    if (std::strcmp(c->m_name, name) == 0) return c;
  }
  return nullptr;
}

CXmlNode* CXmlNode::FindNextSibling(const char* name) const {
  for (CXmlNode* c = m_nextSibling; c; c = c->m_nextSibling) {
    if (std::strcmp(c->m_name, name) == 0) return c;
  }
  return nullptr;
}

const std::string& CXmlNode::GetText() {
  if (!m_text.empty() || !m_start) return m_text;
  const bool literal = std::strcmp(m_name, "registrationweb") == 0;
  char* stop = m_end ? m_end : m_limit;
  char* p = m_start;
  while (p < stop && *p != '>' && *p != 0) ++p;
  if (p < stop) ++p;
  while (p < stop) {
    if (*p == '<') {
      CXmlNode* child = m_firstChild;
      while (child && child->m_start != p) child = child->m_nextSibling;
      if (!child) break;
      if (!child->m_end) break;  // a child without end tag runs to the end of the text
      p = child->m_end;
      continue;
    }
    if (*p == '&' && !literal) {
      if (Starts(p + 1, stop, "lt")) m_text += '<';
      else if (Starts(p + 1, stop, "gt")) m_text += '>';
      else if (Starts(p + 1, stop, "amp")) m_text += '&';
      p = PastNext(p, stop, ';');
      continue;
    }
    if (*p != '\r' && *p != '\n') m_text += *p;
    ++p;
  }
  return m_text;
}
