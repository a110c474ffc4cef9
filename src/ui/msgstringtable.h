#pragma once
// The message table. The language files are not read yet: every id gives "NO MSG : <id>".

const char* GetMsgString(int id);
// Replaces the text of an id (tests).
void SetMsgStringForTest(int id, const char* text);

// Fills the message table at start-up. Does nothing yet: there are no texts to read.
void LoadMsgStringTable();

// The message service's letter substitution of the names kept in scrambled form (some XML keys,
// the split item description lines), applied in place for service type 0. The substitution table
// is missing, so no letter changes yet. Returns name.
char* ScrambleName(char* name);
