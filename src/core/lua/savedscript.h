#pragma once
// Saved scripts: Lua text the client writes into its folder (the user's key bindings, the chat
// layout) and reads back at every start. Anyone who can write the folder can change such a file, so
// it runs as source text only, in an environment of its own, under the state's budget: its reads
// see only the names the rules make readable, its writes stay in that environment, and of those
// writes only what the rules name comes over into the state's globals, as plain tables of numbers
// and strings or plain numbers. The loader runs it a statement at a time, so that one bad line
// (a hand edit, a file cut short) costs only its own statement. What writes such a file first runs
// the whole text against recording stand-ins, so that a text the loader would refuse in any part
// is never written.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

// What one kind of saved script may read and what of its writes reach the state.
struct SavedScriptRules {
  // Globals the text may read (their values when it starts); a missing one reads as nil.
  std::vector<std::string> readable;
  // Tables prefix1, prefix2, … in order until one is missing, at most maxTables of them, each as a
  // new table of its string-keyed number and string fields (at most kMaxFields, strings cut to
  // kMaxStringBytes). The globals prefix1 … prefixMax are the text's alone: when it ran, the state's
  // former ones go.
  std::string tablePrefix;
  int maxTables = 0;
  // Globals that come over when the text left numbers in them.
  std::vector<std::string> numbers;
  static constexpr int kMaxFields = 64;
  static constexpr size_t kMaxStringBytes = 1024;
};

// One statement of a saved file: its first line (from 1) and its text.
struct SavedStatement {
  int firstLine = 0;
  std::string text;
};

// A saved file read a statement at a time: what compiled, and the lines left out.
struct SavedStatements {
  std::vector<SavedStatement> statements;
  // The lines left out (from 1), in order, and why the first of them was.
  std::vector<int> refusedLines;
  std::string firstError;
  void Refuse(int line, const std::string& error);
};

// A statement that runs on beyond this many lines is left out whole: the cut stays cheap however
// the text is made.
inline constexpr int kMostStatementLines = 256;
// A text longer than this is not cut into statements: it loads whole or not at all.
inline constexpr size_t kMostCutBytes = size_t{256} << 10;

namespace savedscript {

// The state's global names that are strings, sorted.
std::vector<std::string> GlobalNames(lua_State* state);
// The names in `after` that `before` lacks (both sorted): what a script defined.
std::vector<std::string> NewNames(const std::vector<std::string>& before, const std::vector<std::string>& after);
// Keeps the names under the key in the state's registry (replacing what was kept), and reads them.
void KeepNames(lua_State* state, const char* key, const std::vector<std::string>& names);
std::vector<std::string> KeptNames(lua_State* state, const char* key);

// A compiled chunk (Lua's signature byte first), which a saved file may not hold.
bool IsCompiledChunk(const char* bytes, size_t size);
// Runs the source text on the state under the rules. False with the error in `error` when the text
// does not compile, is compiled, or fails while it runs: then nothing of its writes comes over,
// while what it did through the readable functions before the failure stays done.
bool RunSandboxed(lua_State* state, std::string_view text, const char* what, const SavedScriptRules& rules,
                  std::string& error);
// Cuts source text into statements that each compile on their own, so that a bad line costs only
// its own statement: lines join while they hold an unfinished statement (a table over several
// lines); a line that makes the statement wrong is left out; an unfinished statement is left out
// when the next line cannot continue it, or when the text ends inside it. The state only compiles
// (nothing runs). A compiled chunk, or a text over kMostCutBytes that does not compile whole, is
// refused whole.
SavedStatements CutStatements(lua_State* state, std::string_view text);
// "3 lines refused (line 50: ... )": what a log line says of the refused lines.
std::string DescribeRefusal(const SavedStatements& read);
// Runs each statement on its own, in the environment at that stack index (0: the globals), under
// the budget; one that fails joins the refused lines. The number that ran.
int RunStatements(lua_State* state, SavedStatements& read, const char* what, int environment = 0);
// Runs the text's statements under the rules, each on its own but in one environment, so that a
// statement that fails costs only itself (its lines join the refused ones); then what the rules
// name comes over as RunSandboxed brings it. False when the text had statements and none of them ran.
bool RunSandboxedStatements(lua_State* state, std::string_view text, const char* what, const SavedScriptRules& rules,
                            SavedStatements& read);
// Whether the text would load: it runs on a state of its own (a small budget) against stand-ins
// of the named functions that only record their calls. The number of calls they recorded is
// `calls`.
bool CheckText(const char* text, size_t size, const std::vector<std::string>& names, std::string& error,
               size_t* calls = nullptr);

}  // namespace savedscript
