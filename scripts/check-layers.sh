#!/usr/bin/env bash
# Checks that every include in src/ points the allowed way. The rules come from the folder map in
# src/README.md: the table whose first column is the folder and whose last column lists, in
# backticks, the folders it may include. A file follows the row of its nearest listed folder; an
# include of "X/..." where src/X is a folder must start with one of that row's folders. A row may
# name a sub-folder in place of its top folder, to keep the siblings out: the login and the game
# mode list only their own, so neither includes the other. An entry that names a header in place of
# a folder lets the row include that one header of a higher folder (a list of names that includes
# nothing, such as the window ids). Fails and lists the offending lines, or
# the files of folders missing from the map.
#
# The engine's folders also stand in an order of their own, held here so that the table cannot
# loosen it: a file of an engine folder includes only its own folder and those before it, and the
# engine rows of the table may list no more than that. The includes against the order that are
# still to be untied are listed one by one below; a new one fails, and so does a listed one that is
# gone (take it off the list).
# Usage: scripts/check-layers.sh [ROOT]  (ROOT defaults to this repository)
set -euo pipefail
root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
cd "$root"
[ -f src/README.md ] || { echo "check-layers: src/README.md is missing" >&2; exit 1; }

# "folder<TAB>allowed1 allowed2 ..." for each row of the map.
rules=$(awk -F'|' '
  /^\|[[:space:]]*`[^`]+`[[:space:]]*\|/ {
    folder = $2; gsub(/[`[:space:]]/, "", folder)
    allowed = $(NF - 1); list = ""
    while (match(allowed, /`[^`]+`/)) {
      list = list " " substr(allowed, RSTART + 1, RLENGTH - 2)
      allowed = substr(allowed, RSTART + RLENGTH)
    }
    print folder "\t" list
  }' src/README.md)
[ -n "$rules" ] || { echo "check-layers: no folder table in src/README.md" >&2; exit 1; }

# "folder: the folders it may include", lowest first. network stands on core alone.
engine_order='platform: platform
core: platform core
resources: platform core resources
3dlib: platform core resources 3dlib
network: platform core network'

# "file header" of each include against the engine order that is still to be untied: core reads
# the cursor, the sound waves and the loading screens from resources.
engine_exceptions='src/core/config/clientinfo.cpp resources/resourcecache.h
src/core/shell/mode.cpp resources/actres.h
src/core/shell/mode.cpp resources/bitmapres.h
src/core/shell/mode.cpp resources/resourcecache.h
src/core/shell/mode.cpp resources/sprres.h
src/core/shell/mode.h resources/keptresource.h
src/core/sound/soundmgr.cpp resources/resourcecache.h
src/core/sound/soundmgr.cpp resources/wave.h'

top_folders=$(find src -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort | tr '\n' ' ')

report=$(find src -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) | sort |
  awk -v rules="$rules" -v tops="$top_folders" -v order="$engine_order" -v exceptions="$engine_exceptions" '
    BEGIN {
      n = split(rules, lines, "\n")
      for (i = 1; i <= n; i++) { split(lines[i], parts, "\t"); allowed[parts[1]] = parts[2] }
      split(tops, t, " ")
      for (i in t) if (t[i] != "") top[t[i]] = 1
      n = split(order, lines, "\n")
      for (i = 1; i <= n; i++) {
        folder = lines[i]; sub(/:.*$/, "", folder)
        below = lines[i]; sub(/^[^:]*:/, "", below)
        engine[folder] = below " "
      }
      n = split(exceptions, lines, "\n")
      for (i = 1; i <= n; i++) if (lines[i] != "") { excepted[lines[i]] = 1; unused[lines[i]] = 1 }
      # The engine rows of the table may list nothing above their folder in the engine order.
      for (row in allowed) {
        folder = row; sub(/\/.*$/, "", folder)
        if (!(folder in engine)) continue
        split(allowed[row], ok, " ")
        for (k in ok) {
          first = ok[k]; sub(/\/.*$/, "", first)
          if (ok[k] != "" && (first in engine) && index(engine[folder], " " first " ") == 0) {
            print "src/README.md: the row of " row " lists " ok[k] ", above it in the engine order"
          }
        }
      }
    }
    # The nearest folder of the map that holds the file, or "".
    function rowOf(path,    dir) {
      dir = path; sub(/^src\//, "", dir); sub(/\/[^\/]*$/, "", dir)
      if (dir == path) return ""
      while (dir != "") {
        if (dir in allowed) return dir
        if (dir !~ /\//) return ""
        sub(/\/[^\/]*$/, "", dir)
      }
      return ""
    }
    {
      file = $0; row = rowOf(file)
      if (row == "") { print file ": its folder is not in the folder map of src/README.md"; next }
      split(allowed[row], ok, " ")
      lineNo = 0
      while ((getline text < file) > 0) {
        lineNo++
        if (text !~ /^[[:space:]]*#[[:space:]]*include[[:space:]]*"/) continue
        target = text; sub(/^[^"]*"/, "", target); sub(/".*$/, "", target)
        first = target; if (sub(/\/.*$/, "", first) == 0) continue
        if (!(first in top)) continue
        if ((file " " target) in excepted) { delete unused[file " " target]; continue }
        good = 0
        for (k in ok) if (ok[k] != "" && (index(target, ok[k] "/") == 1 || target == ok[k])) good = 1
        home = row; sub(/\/.*$/, "", home)
        if (!good) {
          print file ":" lineNo ": " text "  (" row " may include:" allowed[row] ")"
        } else if ((home in engine) && (first in engine) && index(engine[home], " " first " ") == 0) {
          print file ":" lineNo ": " text "  (against the engine order: " home " may include:" substr(engine[home], 1, length(engine[home]) - 1) ")"
        }
      }
      close(file)
    }
    END {
      for (e in unused) print e ": listed as an exception to the engine order, but no longer included"
    }')

if [ -n "$report" ]; then
  echo "Includes that point the wrong way (see the folder map in src/README.md):" >&2
  echo "$report" >&2
  exit 1
fi
echo "check-layers: ok"
