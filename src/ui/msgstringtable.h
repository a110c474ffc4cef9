#pragma once
// The message table. Minimal form: every id gives "NO MSG : <id>".

const char* GetMsgString(int id);
// Replaces the text of an id (tests).
void SetMsgStringForTest(int id, const char* text);

// Fills the message table at start-up. Minimal form: there is nothing to fill yet.
void LoadMsgStringTable();

// The message service's letter substitution of the names kept in scrambled form (some XML keys,
// the split item description lines), applied in place for service type 0. Minimal form: until the
// substitution table exists, no letter changes. Returns name.
char* ScrambleName(char* name);
