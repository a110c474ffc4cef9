#pragma once
// The message table. Minimal form: every id gives "NO MSG : <id>".

const char* GetMsgString(int id);
// Replaces the text of an id (tests).
void SetMsgStringForTest(int id, const char* text);
