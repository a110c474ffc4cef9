#pragma once
// The bridge to Lua 5.1: the client's main Lua state with its C functions, script loading from the
// packs or the folder, and calls of Lua functions by name with a signature string of argument
// letters, '>' and result letters (d 32-bit integer, l double, s text, b boolean), such as "d>s".
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

struct SavedScriptRules;
struct SavedStatements;
struct lua_State;

// One argument, or one result place, of a call by signature.
class LuaArg {
 public:
  enum class Kind { Integer, Number, Text, IntegerOut, NumberOut, TextOut, BoolOut, ByteOut };

  template <class T>
    requires std::is_integral_v<T>
  LuaArg(T value) : m_kind(Kind::Integer), m_integer(static_cast<int64_t>(value)) {}
  LuaArg(double value) : m_kind(Kind::Number), m_number(value) {}
  LuaArg(const char* text) : m_kind(Kind::Text), m_text(text) {}
  LuaArg(const std::string& text) : m_kind(Kind::Text), m_text(text.c_str()) {}
  LuaArg(int32_t* out) : m_kind(Kind::IntegerOut), m_out(out) {}
  LuaArg(double* out) : m_kind(Kind::NumberOut), m_out(out) {}
  LuaArg(const char** out) : m_kind(Kind::TextOut), m_out(out) {}
  LuaArg(bool* out) : m_kind(Kind::BoolOut), m_out(out) {}
  LuaArg(uint8_t* out) : m_kind(Kind::ByteOut), m_out(out) {}

  Kind GetKind() const { return m_kind; }
  int64_t Integer() const { return m_integer; }
  double Number() const { return m_number; }
  const char* Text() const { return m_text; }
  void* Out() const { return m_out; }

 private:
  Kind m_kind;
  int64_t m_integer = 0;
  double m_number = 0.0;
  const char* m_text = nullptr;
  void* m_out = nullptr;
};

class CLuaBridge {
 public:
  CLuaBridge() = default;
  virtual ~CLuaBridge() { Close(); }
  CLuaBridge(const CLuaBridge&) = delete;
  CLuaBridge& operator=(const CLuaBridge&) = delete;

  // (Re)opens the state with the data-script libraries and the client's C functions; false when no
  // state could be made (the bridge stays closed).
  bool Open();
  void Close();
  bool IsOpen() const { return m_state != nullptr; }
  lua_State* GetState() const { return m_state; }

  // Runs "LuaFiles514\" + name (no folder when looseOnly) + ".lub", or ".lua" when there is no
  // compiled file; a load or run error is shown in a box captioned with the name. A saved file
  // (neither under the data folder nor in the packs: the client writes such files, and so can
  // anyone who can write its folder) runs as source text only; a compiled chunk there is refused
  // with its box. It runs a statement at a time (savedscript::CutStatements): a line that does not
  // compile or fails costs only its statement, and a file of which anything was left out is kept
  // beside itself as "<file>.bad", named in one log line (refusedfile.h). Virtual: a bridge that
  // watches which scripts are asked for can stand in.
  virtual bool LoadScript(const char* name, bool useDataPath, bool looseOnly);
  // Runs the saved file name + ".lua" (a loose file of the client's folder, never the packs) as
  // source text in an environment of its own under the rules: its reads see only their readable
  // names, and of its writes only what they name comes over, under the budget (savedscript.h). It
  // runs a statement at a time as a saved LoadScript does: what was left out is logged in one line,
  // not shown in a box, and the file kept as "<file>.bad"; false when none of its statements ran
  // (what it did through the readable functions stays done); a missing file answers false without
  // a line. Virtual as LoadScript is.
  virtual bool LoadSavedScript(const char* name, const SavedScriptRules& rules);

  // Calls the function stored in a field of a global table.
  template <class... Args>
  bool CallFunction(const char* tableName, const char* functionName, const char* signature, Args&&... args) {
    const LuaArg list[] = {LuaArg(args)..., LuaArg(0)};
    return Call(tableName, functionName, signature, std::span<const LuaArg>(list, sizeof...(Args)));
  }

  // The global as a whole number (a numeric text counts); -1 when it is not a number; 0 when closed.
  int GetGlobalNumber(const char* name);
  bool IsGlobalTable(const char* name);
  // table[key] as a whole number: a number key (key kind 0) or a text key (key kind 1); a boolean
  // gives 1 or 0; -1 when the global is not a table or the value is neither; 0 when closed.
  int GetTableField(const char* tableName, int key);
  int GetTableField(const char* tableName, const char* key);

  // The call behind CallLuaFunction and CallFunction (tableName null: a global function).
  bool Call(const char* tableName, const char* functionName, const char* signature, std::span<const LuaArg> args);

 private:
  int GetTableFieldOnStack(const char* tableName);
  // A saved file's text run a statement at a time on the state; false when none of its statements
  // ran.
  bool RunSavedStatements(const std::string& path, const std::string& text);
  static void KeepWhatWasRefused(const std::string& path, const std::string& text, const SavedStatements& read);

  lua_State* m_state = nullptr;
};

// Calls a global Lua function by name. A text result points into the Lua state and stays valid only
// until the next call into it: callers copy it at once.
template <class... Args>
bool CallLuaFunction(CLuaBridge* bridge, const char* functionName, const char* signature, Args&&... args) {
  if (!bridge) return false;
  const LuaArg list[] = {LuaArg(args)..., LuaArg(0)};
  return bridge->Call(nullptr, functionName, signature, std::span<const LuaArg>(list, sizeof...(Args)));
}

// Formats at most 499 characters and shows them in a system box with the caption and an OK button.
void ShowMessageBoxF(const char* caption, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Opens the libraries that data scripts get: base (without dofile, loadfile and newproxy, with a
// guarded xpcall, see scriptbudget.h), table, string (without dump; find, match, gmatch, gsub and
// rep bounded, see luastringlib.h) and math. Scripts come from packs, loose
// files and saved settings, so no file, process or module access is offered, and load and
// loadstring take source text only.
void OpenDataScriptLibraries(lua_State* state);

// A whole number from a Lua number, truncated toward zero and kept within 32 bits (NaN gives 0).
int32_t LuaNumberToInt32(double value);

// The short-lived state of a data manager that loads one script; no library is opened.
class NLuaState {
 public:
  NLuaState();
  virtual ~NLuaState();
  NLuaState(const NLuaState&) = delete;
  NLuaState& operator=(const NLuaState&) = delete;
  lua_State* GetState() const { return m_state; }
  bool IsCreated() const { return m_created; }

 private:
  lua_State* m_state = nullptr;
  bool m_created = false;
};
