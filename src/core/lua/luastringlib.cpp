#include "core/lua/luastringlib.h"

#include <lua.hpp>

#include <cctype>
#include <cstddef>
#include <cstring>

#include "core/lua/scriptbudget.h"

// Lua raises its errors with longjmp: nothing here may hold an object that needs destruction while
// it calls into Lua or raises an error.

namespace {

constexpr char kEscape = '%';
constexpr const char* kPatternSpecials = "^$*+?.([%-";
constexpr int kMaxCaptures = 32;
constexpr ptrdiff_t kCaptureUnfinished = -1;
constexpr ptrdiff_t kCapturePosition = -2;
// The matcher recurses once per repeated or captured pattern item: a pattern past this length
// (far beyond any a data script needs) would overflow the C stack. A pattern without special
// characters never recurses (and find takes it as plain text), so any length of it is taken.
constexpr size_t kMaxPatternBytes = 2048;
// The steps between two charges to the budget; a state without a budget stops a match at the cap.
constexpr uint64_t kStepsPerCharge = 4096;
constexpr uint64_t kUnbudgetedStepCap = 100'000'000;

struct MatchState {
  const char* sourceBegin;
  const char* sourceEnd;
  lua_State* state;
  int level;
  uint64_t steps;
  uint64_t uncharged;
  struct {
    const char* begin;
    ptrdiff_t length;
  } capture[kMaxCaptures];
};

unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

void CountStep(MatchState& ms) {
  ++ms.steps;
  if (++ms.uncharged < kStepsPerCharge) return;
  const uint64_t work = ms.uncharged;
  ms.uncharged = 0;
  if (!ChargeScriptWork(ms.state, work)) luaL_error(ms.state, "pattern matching stopped: over the script's budget");
  if (ms.steps > kUnbudgetedStepCap) luaL_error(ms.state, "pattern too complex");
}

void BeginMatch(MatchState& ms, lua_State* state, const char* subject, size_t length) {
  ms.state = state;
  ms.sourceBegin = subject;
  ms.sourceEnd = subject + length;
  ms.level = 0;
  ms.steps = 0;
  ms.uncharged = 0;
}

int CheckCapture(MatchState& ms, int letter) {
  const int index = letter - '1';
  if (index < 0 || index >= ms.level || ms.capture[index].length == kCaptureUnfinished) {
    return luaL_error(ms.state, "invalid capture index");
  }
  return index;
}

int CaptureToClose(MatchState& ms) {
  for (int level = ms.level - 1; level >= 0; --level) {
    if (ms.capture[level].length == kCaptureUnfinished) return level;
  }
  return luaL_error(ms.state, "invalid pattern capture");
}

const char* ClassEnd(MatchState& ms, const char* p) {
  switch (*p++) {
    case kEscape:
      if (*p == '\0') luaL_error(ms.state, "malformed pattern (ends with '%%')");
      return p + 1;
    case '[':
      if (*p == '^') ++p;
      do {  // up to the closing ']'; "%]" is taken as a letter
        if (*p == '\0') luaL_error(ms.state, "malformed pattern (missing ']')");
        if (*(p++) == kEscape && *p != '\0') ++p;
      } while (*p != ']');
      return p + 1;
    default: return p;
  }
}

bool MatchClass(int c, int letter) {
  bool result = false;
  switch (std::tolower(letter)) {
    case 'a': result = std::isalpha(c); break;
    case 'c': result = std::iscntrl(c); break;
    case 'd': result = std::isdigit(c); break;
    case 'l': result = std::islower(c); break;
    case 'p': result = std::ispunct(c); break;
    case 's': result = std::isspace(c); break;
    case 'u': result = std::isupper(c); break;
    case 'w': result = std::isalnum(c); break;
    case 'x': result = std::isxdigit(c); break;
    case 'z': result = c == 0; break;
    default: return letter == c;
  }
  return std::isupper(letter) ? !result : result;
}

// p points at '[', classEnd at its closing ']'.
bool MatchBracketClass(int c, const char* p, const char* classEnd) {
  bool matches = true;
  if (*(p + 1) == '^') {
    matches = false;
    ++p;
  }
  while (++p < classEnd) {
    if (*p == kEscape) {
      ++p;
      if (MatchClass(c, Byte(*p))) return matches;
    } else if (*(p + 1) == '-' && p + 2 < classEnd) {
      p += 2;
      if (Byte(*(p - 2)) <= c && c <= Byte(*p)) return matches;
    } else if (Byte(*p) == c) {
      return matches;
    }
  }
  return !matches;
}

bool SingleMatch(int c, const char* p, const char* itemEnd) {
  switch (*p) {
    case '.': return true;
    case kEscape: return MatchClass(c, Byte(*(p + 1)));
    case '[': return MatchBracketClass(c, p, itemEnd - 1);
    default: return Byte(*p) == c;
  }
}

const char* Match(MatchState& ms, const char* s, const char* p);

const char* MatchBalance(MatchState& ms, const char* s, const char* p) {
  if (*p == '\0' || *(p + 1) == '\0') luaL_error(ms.state, "unbalanced pattern");
  if (s >= ms.sourceEnd || *s != *p) return nullptr;
  const char open = *p, close = *(p + 1);
  int depth = 1;
  while (++s < ms.sourceEnd) {
    CountStep(ms);
    if (*s == close) {
      if (--depth == 0) return s + 1;
    } else if (*s == open) {
      ++depth;
    }
  }
  return nullptr;
}

const char* MaxExpand(MatchState& ms, const char* s, const char* p, const char* itemEnd) {
  ptrdiff_t count = 0;
  while (s + count < ms.sourceEnd && SingleMatch(Byte(*(s + count)), p, itemEnd)) {
    CountStep(ms);
    ++count;
  }
  // The most repetitions first, one fewer after each failure.
  for (; count >= 0; --count) {
    if (const char* result = Match(ms, s + count, itemEnd + 1)) return result;
  }
  return nullptr;
}

const char* MinExpand(MatchState& ms, const char* s, const char* p, const char* itemEnd) {
  for (;;) {
    if (const char* result = Match(ms, s, itemEnd + 1)) return result;
    if (s < ms.sourceEnd && SingleMatch(Byte(*s), p, itemEnd)) ++s;
    else return nullptr;
  }
}

const char* StartCapture(MatchState& ms, const char* s, const char* p, ptrdiff_t what) {
  const int level = ms.level;
  if (level >= kMaxCaptures) luaL_error(ms.state, "too many captures");
  ms.capture[level].begin = s;
  ms.capture[level].length = what;
  ms.level = level + 1;
  const char* result = Match(ms, s, p);
  if (!result) --ms.level;
  return result;
}

const char* EndCapture(MatchState& ms, const char* s, const char* p) {
  const int level = CaptureToClose(ms);
  ms.capture[level].length = s - ms.capture[level].begin;
  const char* result = Match(ms, s, p);
  if (!result) ms.capture[level].length = kCaptureUnfinished;
  return result;
}

const char* MatchCapture(MatchState& ms, const char* s, int letter) {
  const int level = CheckCapture(ms, letter);
  const auto length = static_cast<size_t>(ms.capture[level].length);
  if (static_cast<size_t>(ms.sourceEnd - s) >= length && std::memcmp(ms.capture[level].begin, s, length) == 0) {
    return s + length;
  }
  return nullptr;
}

// Where the pattern from p matches at s ends, or null. The subject keeps Lua's terminating zero,
// which the frontier pattern reads at the end.
const char* Match(MatchState& ms, const char* s, const char* p) {
  for (;;) {
    CountStep(ms);
    switch (*p) {
      case '(':
        if (*(p + 1) == ')') return StartCapture(ms, s, p + 2, kCapturePosition);
        return StartCapture(ms, s, p + 1, kCaptureUnfinished);
      case ')': return EndCapture(ms, s, p + 1);
      case '\0': return s;
      case '$':
        if (*(p + 1) == '\0') return s == ms.sourceEnd ? s : nullptr;
        break;
      case kEscape:
        if (*(p + 1) == 'b') {
          s = MatchBalance(ms, s, p + 2);
          if (!s) return nullptr;
          p += 4;
          continue;
        }
        if (*(p + 1) == 'f') {
          p += 2;
          if (*p != '[') luaL_error(ms.state, "missing '[' after '%%f' in pattern");
          const char* classEnd = ClassEnd(ms, p);
          const char previous = s == ms.sourceBegin ? '\0' : *(s - 1);
          if (MatchBracketClass(Byte(previous), p, classEnd - 1) || !MatchBracketClass(Byte(*s), p, classEnd - 1)) {
            return nullptr;
          }
          p = classEnd;
          continue;
        }
        if (std::isdigit(Byte(*(p + 1)))) {
          s = MatchCapture(ms, s, Byte(*(p + 1)));
          if (!s) return nullptr;
          p += 2;
          continue;
        }
        break;
      default: break;
    }
    // A single item, with its repetition.
    const char* itemEnd = ClassEnd(ms, p);
    const bool matches = s < ms.sourceEnd && SingleMatch(Byte(*s), p, itemEnd);
    switch (*itemEnd) {
      case '?': {
        if (matches) {
          if (const char* result = Match(ms, s + 1, itemEnd + 1)) return result;
        }
        p = itemEnd + 1;
        continue;
      }
      case '*': return MaxExpand(ms, s, p, itemEnd);
      case '+': return matches ? MaxExpand(ms, s + 1, p, itemEnd) : nullptr;
      case '-': return MinExpand(ms, s, p, itemEnd);
      default:
        if (!matches) return nullptr;
        ++s;
        p = itemEnd;
        continue;
    }
  }
}

void PushOneCapture(MatchState& ms, int i, const char* s, const char* e) {
  if (i >= ms.level) {
    if (i != 0) luaL_error(ms.state, "invalid capture index");
    lua_pushlstring(ms.state, s, static_cast<size_t>(e - s));  // the whole match
    return;
  }
  const ptrdiff_t length = ms.capture[i].length;
  if (length == kCaptureUnfinished) luaL_error(ms.state, "unfinished capture");
  if (length == kCapturePosition) {
    lua_pushinteger(ms.state, ms.capture[i].begin - ms.sourceBegin + 1);
  } else {
    lua_pushlstring(ms.state, ms.capture[i].begin, static_cast<size_t>(length));
  }
}

int PushCaptures(MatchState& ms, const char* s, const char* e) {
  const int levels = (ms.level == 0 && s) ? 1 : ms.level;
  luaL_checkstack(ms.state, levels, "too many captures");
  for (int i = 0; i < levels; ++i) PushOneCapture(ms, i, s, e);
  return levels;
}

// A start position of find, match and gmatch: negative counts back from the end.
ptrdiff_t RelativePosition(ptrdiff_t position, size_t length) {
  if (position < 0) position += static_cast<ptrdiff_t>(length) + 1;
  return position >= 0 ? position : 0;
}

void CheckPatternLength(lua_State* state, const char* pattern, size_t length) {
  if (length <= kMaxPatternBytes) return;
  if (std::strpbrk(pattern, kPatternSpecials) == nullptr && std::strlen(pattern) == length) return;
  luaL_error(state, "pattern too long (more than %d bytes)", static_cast<int>(kMaxPatternBytes));
}

int FindOrMatch(lua_State* state, bool find) {
  size_t subjectLength = 0, patternLength = 0;
  const char* subject = luaL_checklstring(state, 1, &subjectLength);
  const char* pattern = luaL_checklstring(state, 2, &patternLength);
  ptrdiff_t start = RelativePosition(luaL_optinteger(state, 3, 1), subjectLength) - 1;
  if (start < 0) start = 0;
  else if (static_cast<size_t>(start) > subjectLength) start = static_cast<ptrdiff_t>(subjectLength);
  if (find && (lua_toboolean(state, 4) || std::strpbrk(pattern, kPatternSpecials) == nullptr)) {
    // A plain search, in linear time whatever the texts.
    const void* found = memmem(subject + start, subjectLength - static_cast<size_t>(start), pattern, patternLength);
    if (found) {
      const ptrdiff_t at = static_cast<const char*>(found) - subject;
      lua_pushinteger(state, at + 1);
      lua_pushinteger(state, at + static_cast<ptrdiff_t>(patternLength));
      return 2;
    }
    lua_pushnil(state);
    return 1;
  }
  CheckPatternLength(state, pattern, patternLength);
  MatchState ms;
  BeginMatch(ms, state, subject, subjectLength);
  const bool anchored = *pattern == '^';
  if (anchored) ++pattern;
  const char* s = subject + start;
  do {
    ms.level = 0;
    if (const char* end = Match(ms, s, pattern)) {
      if (!find) return PushCaptures(ms, s, end);
      lua_pushinteger(state, s - subject + 1);
      lua_pushinteger(state, end - subject);
      return PushCaptures(ms, nullptr, nullptr) + 2;
    }
  } while (s++ < ms.sourceEnd && !anchored);
  lua_pushnil(state);
  return 1;
}

int Find(lua_State* state) { return FindOrMatch(state, true); }
int MatchFunction(lua_State* state) { return FindOrMatch(state, false); }

// The iterator of gmatch: upvalues subject, pattern and the next start.
int GmatchStep(lua_State* state) {
  size_t subjectLength = 0;
  const char* subject = lua_tolstring(state, lua_upvalueindex(1), &subjectLength);
  const char* pattern = lua_tostring(state, lua_upvalueindex(2));
  MatchState ms;
  BeginMatch(ms, state, subject, subjectLength);
  for (const char* s = subject + static_cast<size_t>(lua_tointeger(state, lua_upvalueindex(3))); s <= ms.sourceEnd;
       ++s) {
    ms.level = 0;
    if (const char* end = Match(ms, s, pattern)) {
      lua_Integer next = end - subject;
      if (end == s) ++next;  // an empty match moves on by one at least
      lua_pushinteger(state, next);
      lua_replace(state, lua_upvalueindex(3));
      return PushCaptures(ms, s, end);
    }
  }
  return 0;
}

int Gmatch(lua_State* state) {
  luaL_checkstring(state, 1);
  size_t patternLength = 0;
  const char* pattern = luaL_checklstring(state, 2, &patternLength);
  CheckPatternLength(state, pattern, patternLength);
  lua_settop(state, 2);
  lua_pushinteger(state, 0);
  lua_pushcclosure(state, GmatchStep, 3);
  return 1;
}

void AddReplacementText(MatchState& ms, luaL_Buffer& buffer, const char* s, const char* e) {
  size_t length = 0;
  const char* text = lua_tolstring(ms.state, 3, &length);
  for (size_t i = 0; i < length; ++i) {
    if (text[i] != kEscape) {
      luaL_addchar(&buffer, text[i]);
      continue;
    }
    ++i;  // the escape; "%" at the very end adds Lua's terminating zero, as the library does
    if (!std::isdigit(Byte(text[i]))) {
      luaL_addchar(&buffer, text[i]);
    } else if (text[i] == '0') {
      luaL_addlstring(&buffer, s, static_cast<size_t>(e - s));
    } else {
      PushOneCapture(ms, text[i] - '1', s, e);
      luaL_addvalue(&buffer);
    }
  }
}

void AddReplacement(MatchState& ms, luaL_Buffer& buffer, const char* s, const char* e) {
  lua_State* state = ms.state;
  switch (lua_type(state, 3)) {
    case LUA_TNUMBER:
    case LUA_TSTRING: AddReplacementText(ms, buffer, s, e); return;
    case LUA_TFUNCTION: {
      lua_pushvalue(state, 3);
      const int count = PushCaptures(ms, s, e);
      lua_call(state, count, 1);
      break;
    }
    case LUA_TTABLE:
      PushOneCapture(ms, 0, s, e);
      lua_gettable(state, 3);
      break;
    default: break;
  }
  if (!lua_toboolean(state, -1)) {  // nil or false keep the matched text
    lua_pop(state, 1);
    lua_pushlstring(state, s, static_cast<size_t>(e - s));
  } else if (!lua_isstring(state, -1)) {
    luaL_error(state, "invalid replacement value (a %s)", luaL_typename(state, -1));
  }
  luaL_addvalue(&buffer);
}

int Gsub(lua_State* state) {
  size_t subjectLength = 0, patternLength = 0;
  const char* source = luaL_checklstring(state, 1, &subjectLength);
  const char* pattern = luaL_checklstring(state, 2, &patternLength);
  const int replacementType = lua_type(state, 3);
  const int most = luaL_optint(state, 4, static_cast<int>(subjectLength + 1));
  luaL_argcheck(state,
                replacementType == LUA_TNUMBER || replacementType == LUA_TSTRING || replacementType == LUA_TFUNCTION ||
                    replacementType == LUA_TTABLE,
                3, "string/function/table expected");
  CheckPatternLength(state, pattern, patternLength);
  const bool anchored = *pattern == '^';
  if (anchored) ++pattern;
  luaL_Buffer buffer;
  luaL_buffinit(state, &buffer);
  MatchState ms;
  BeginMatch(ms, state, source, subjectLength);
  int count = 0;
  while (count < most) {
    ms.level = 0;
    const char* end = Match(ms, source, pattern);
    if (end) {
      ++count;
      AddReplacement(ms, buffer, source, end);
    }
    if (end && end > source) source = end;
    else if (source < ms.sourceEnd) luaL_addchar(&buffer, *source++);
    else break;
    if (anchored) break;
  }
  luaL_addlstring(&buffer, source, static_cast<size_t>(ms.sourceEnd - source));
  luaL_pushresult(&buffer);
  lua_pushinteger(state, count);
  return 2;
}

// rep (text, count): the library's loop runs count times even for an empty text, which makes
// nothing and allocates nothing, so no budget would see it.
int Rep(lua_State* state) {
  size_t length = 0;
  luaL_checklstring(state, 1, &length);
  const lua_Integer count = luaL_checkinteger(state, 2);
  if (length == 0 || count <= 0) {
    lua_pushliteral(state, "");
    return 1;
  }
  lua_pushvalue(state, lua_upvalueindex(1));
  lua_insert(state, 1);
  lua_call(state, lua_gettop(state) - 1, 1);
  return 1;
}

}  // namespace

void BoundStringFunctions(lua_State* state) {
  static const luaL_Reg kFunctions[] = {{"find", Find}, {"match", MatchFunction}, {"gmatch", Gmatch}, {"gsub", Gsub}};
  lua_getglobal(state, LUA_STRLIBNAME);
  for (const luaL_Reg& function : kFunctions) {
    lua_pushcfunction(state, function.func);
    lua_setfield(state, -2, function.name);
  }
  lua_getfield(state, -1, "rep");
  lua_pushcclosure(state, Rep, 1);
  lua_setfield(state, -2, "rep");
  lua_pop(state, 1);
}
