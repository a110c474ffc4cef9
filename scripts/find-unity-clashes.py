#!/usr/bin/env python3
"""Lists file-local names that two .cpp files of one source folder both define.

The unity build compiles the .cpp files of a folder in batches, one translation unit a batch. Names
with internal linkage (anonymous namespaces, `static` functions and variables, namespace-scope
`const`/`constexpr` constants), types and macros defined in a .cpp file stop being private to their
file there: two files of one folder that define the same one fail as soon as they share a batch.

Reads the tags of Universal Ctags. Prints one block a folder: the name, the scope it is declared in
(anonymous namespaces left out, since they merge with the enclosing one) and the files with their
lines. Exits 1 when it found any, 0 otherwise.

Usage: scripts/find-unity-clashes.py [src-root]
"""

import json
import os
import re
import subprocess
import sys
from collections import defaultdict

ANON = re.compile(r"__anon[0-9a-f]+")
# Kinds whose names live at namespace scope; members, locals and parameters stay out.
KINDS = {"function", "variable", "struct", "class", "union", "enum", "typedef", "enumerator", "macro"}
TYPE_KINDS = {"struct", "class", "union", "enum", "typedef"}
CONST_AT_NAMESPACE = re.compile(r"\b(constexpr|const)\b")


def plain_scope(scope):
    parts = [p for p in (scope or "").split("::") if p and not ANON.fullmatch(p)]
    return "::".join(parts)


def is_file_local(tag):
    kind = tag["kind"]
    scope = tag.get("scope", "")
    scope_kind = tag.get("scopeKind", "")
    if kind == "macro":
        return True
    if kind == "enumerator":
        # An enumerator of an unscoped enum joins the enum's enclosing scope.
        return scope_kind == "enum" and "enum class" not in tag.get("_enum_pattern", "enum class")
    if scope_kind in ("class", "struct", "union"):
        return False
    if ANON.search(scope):
        return True
    if tag.get("file"):
        return True  # `static`
    if kind in TYPE_KINDS:
        return True  # a type defined in a .cpp at namespace scope
    if kind == "variable":
        return bool(CONST_AT_NAMESPACE.search(tag.get("pattern", "")))
    return False


def tags_of(paths):
    out = subprocess.run(
        ["ctags", "--output-format=json", "--fields=+nsKZE", "--language-force=C++", "-o", "-"] + paths,
        check=True, capture_output=True, text=True).stdout
    for line in out.splitlines():
        tag = json.loads(line)
        if tag.get("_type") == "tag":
            yield tag


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "src"
    folders = defaultdict(list)
    for folder, _, files in os.walk(root):
        for name in files:
            if name.endswith(".cpp"):
                folders[folder].append(os.path.join(folder, name))
    found = False
    for folder in sorted(folders):
        tags = list(tags_of(sorted(folders[folder])))
        enums = {(t["path"], t.get("scope", "") + "::" + t["name"] if t.get("scope") else t["name"]): t["pattern"]
                 for t in tags if t["kind"] == "enum"}
        seen = defaultdict(set)
        same_text = defaultdict(set)
        for tag in tags:
            if tag["kind"] not in KINDS:
                continue
            scope = tag.get("scope", "")
            if tag["kind"] == "enumerator":
                tag["_enum_pattern"] = enums.get((tag["path"], scope), "enum class")
                scope = scope.rpartition("::")[0]
            if not is_file_local(tag):
                continue
            key = (plain_scope(scope), tag["name"])
            seen[key].add((tag["path"], tag.get("line", 0)))
            if tag["kind"] in ("typedef", "macro"):
                same_text[key].add(tag.get("pattern", ""))
            else:
                same_text[key].add(None)
        # An alias or a macro written the same way in each file is a legal redefinition.
        clashes = {k: v for k, v in seen.items()
                   if len({p for p, _ in v}) > 1 and (None in same_text[k] or len(same_text[k]) > 1)}
        if not clashes:
            continue
        found = True
        print(folder)
        for (scope, name), places in sorted(clashes.items()):
            where = ", ".join(f"{os.path.basename(p)}:{n}" for p, n in sorted(places))
            print(f"  {scope + '::' if scope else ''}{name}: {where}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
