#pragma once
// The process-wide list of forbidden words (made and ended by the singleton table of app).
//
// The words are read and kept; matching and masking them is missing.
#include <vector>

#include "core/text/texttable.h"

class CForbiddenWordFilter {
 public:
  // Reads the list: every '#'- or line-ended token that is not only blanks and tabs, lower-cased
  // (A to Z). False, with the list unchanged, when the file cannot be read.
  bool Load(const char* fileName);
  const std::vector<const char*>& GetWords() const { return m_words; }

 private:
  TextTableBuffers m_buffers;  // the bytes the words point into, kept for the whole process
  std::vector<const char*> m_words;
};

CForbiddenWordFilter* InstanceCForbiddenWordFilter();
