#pragma once
// The message table. Minimal form: every id gives "NO MSG : <id>".

const char* GetMsgString(int id);
