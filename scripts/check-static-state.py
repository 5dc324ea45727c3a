#!/usr/bin/env python3
"""Fails when game code keeps state outside the run: a static data member, a namespace-scope
variable or a function's static that is not constant. What lives for the run belongs in the run
state (core/RunState.h). Prints file:line and the name of each one found.

Usage: check-static-state.py [ROOT]   (ROOT defaults to the repository holding this script)
       check-static-state.py --self-test
"""

import pathlib
import re
import sys

# The game's folders; platform/ is the engine layer with registries of its own.
GAME_FOLDERS = [
    "core", "art", "content", "progression", "board", "match", "battle", "cards",
    "presentation", "frontend", "scenes", "app", "tools",
]

# Constants and tables pass by being const or constexpr; the engine's registries (pictures,
# sounds, scenes) live in platform/, outside these folders. Mutable statics that stay, by file
# and name, each with why:
ALLOWED = {
    ("core/RunState.cpp", "current"):
        "the one binding of the run state to its thread; everything else lives in the run",
}

IDENT = r"[A-Za-z_]\w*"


def blank(text):
    """The text with comments, string and character literals and preprocessor lines turned
    into spaces, newlines kept, so offsets still give line numbers."""
    out = list(text)
    i, n = 0, len(text)
    at_line_start = True
    while i < n:
        c = text[i]
        if at_line_start and c == "#":
            j = i
            while j < n and text[j] != "\n":
                if text[j] == "\\" and j + 1 < n and text[j + 1] == "\n":
                    j += 2
                    continue
                j += 1
            for k in range(i, j):
                if out[k] != "\n":
                    out[k] = " "
            i = j
            continue
        if c == "\n":
            at_line_start = True
            i += 1
            continue
        if not c.isspace():
            at_line_start = False
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            for k in range(i, j):
                out[k] = " "
            i = j
            continue
        if text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            for k in range(i, j):
                if out[k] != "\n":
                    out[k] = " "
            i = j
            continue
        raw = re.match(r'R"([^(\s]*)\(', text[i:i + 20])
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            end = text.find(")" + raw.group(1) + '"', i)
            end = n if end < 0 else end + len(raw.group(1)) + 2
            for k in range(i + 1, end - 1):
                if out[k] != "\n":
                    out[k] = " "
            i = end
            continue
        if c in "\"'":
            # A digit separator (1'000) is not a character literal.
            if c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum():
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            for k in range(i + 1, min(j, n)):
                out[k] = " "
            i = j + 1
            continue
        i += 1
    return "".join(out)


def matching(text, i, open_c, close_c):
    """Index just past the bracket that closes the one at i."""
    depth = 0
    n = len(text)
    while i < n:
        if text[i] == open_c:
            depth += 1
        elif text[i] == close_c:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return n


def top_level(stmt):
    """The statement with bracketed groups emptied: (..) -> (), {..} -> {}, [..] -> [],
    and template arguments <..> -> <> where a name opens them."""
    out = []
    i, n = 0, len(stmt)
    while i < n:
        c = stmt[i]
        if c in "({[":
            close = {"(": ")", "{": "}", "[": "]"}[c]
            j = matching(stmt, i, c, close)
            out.append(c + close)
            i = j
            continue
        if c == "<" and re.search(r"[\w>]\s*$", "".join(out)) and not re.search(
                r"\boperator\s*$", "".join(out)):
            j = matching(stmt, i, "<", ">")
            out.append("<>")
            i = j
            continue
        out.append(c)
        i += 1
    return "".join(out)


def declared_variable(stmt, in_class, in_function):
    """(name, reason) when the statement defines or declares mutable static storage."""
    s = stmt.strip()
    if not s:
        return None
    s = re.sub(r"^\s*template\s*<>\s*", "", top_level(s))
    s = re.sub(r"\[\[[^\]]*\]\]", " ", s)
    words = s.split()
    if not words:
        return None
    if words[0] in ("using", "typedef", "friend", "static_assert", "return", "namespace",
                    "extern", "template", "goto", "break", "continue", "case", "default"):
        return None
    if re.match(r"^(class|struct|union|enum)\b[^=(]*$", s):
        return None  # a forward declaration
    if in_function or in_class:
        if not re.match(r"^(inline\s+)?(static|thread_local)\b", s) and not re.search(
                r"\b(static|thread_local)\b", s.split("=")[0]):
            return None
    head = s.split("=", 1)[0]
    head = re.sub(r"\{\}\s*$", "", head.strip()).strip()
    # A function: parentheses right after its name (what follows them is its qualifiers).
    if re.search(r"(" + IDENT + r"|operator\s*\S+)\s*\(\)", head):
        return None
    if re.search(r"\bconstexpr\b|\bconsteval\b", head):
        return None
    name_match = re.search(r"(~?(?:" + IDENT + r"::)*" + IDENT + r")\s*(\[\])*\s*$", head)
    if not name_match:
        return None
    name = name_match.group(1)
    specifiers = head[:name_match.start()]
    if re.fullmatch(r"\s*(static|inline|thread_local|mutable|volatile)?\s*", specifiers):
        return None  # not a declaration of a typed name (an expression, say)
    # Constant when the object itself is const: `const T x`, `T const x`, `T* const x`; a
    # pointer or reference to const data (`const char* p`) can still be moved.
    last_indirection = max(specifiers.rfind("*"), specifiers.rfind("&"))
    if last_indirection >= 0:
        constant = re.search(r"\bconst\b", specifiers[last_indirection:]) is not None
        if specifiers[last_indirection] == "&" and re.search(r"\bconst\b", specifiers):
            constant = True  # a reference to const cannot change what it shows
    else:
        constant = re.search(r"\bconst\b", specifiers) is not None
    if constant:
        return None
    if in_function:
        kind = "a function's static"
    elif in_class or "::" in name:
        kind = "a static data member"
    else:
        kind = "a namespace-scope variable"
    return name, kind


def scan(path, rel):
    text = path.read_text(encoding="utf-8", errors="replace")
    clean = blank(text)
    found = []
    # Scope kinds: "ns" (file, namespace, extern block), "class", "func" (any code block).
    stack = ["ns"]
    start = 0
    i, n = 0, len(clean)

    def line_of(offset):
        return clean.count("\n", 0, offset) + 1

    def check(stmt_start, stmt_end):
        stmt = clean[stmt_start:stmt_end]
        kind = stack[-1]
        hit = declared_variable(stmt, kind == "class", kind == "func")
        if hit:
            name, what = hit
            short = name.split("::")[-1]
            if (rel, short) in ALLOWED or (rel, name) in ALLOWED:
                return
            at = stmt_start + max(stmt.find(short), 0)
            found.append((line_of(at), name, what))

    while i < n:
        c = clean[i]
        if c == ";":
            check(start, i)
            start = i + 1
        elif c == "{":
            stmt = clean[start:i]
            flat = top_level(stmt).strip()
            if stack[-1] == "func":
                # Inside code: a brace starts a block unless it initialises what is declared.
                if re.search(r"(=\s*|\w\s*|>\s*)$", flat) and not re.search(
                        r"(\)|\belse|\bdo|\btry|^)\s*$", flat) and re.search(
                        r"\b(static|thread_local)\b", flat):
                    i = matching(clean, i, "{", "}")
                    continue
                stack.append("func")
                start = i + 1
            elif stmt.count("(") > stmt.count(")"):
                i = matching(clean, i, "{", "}")  # a default argument's braces
                continue
            elif re.search(r"(^|\s)namespace\b", flat) and "(" not in flat:
                stack.append("ns")
                start = i + 1
            elif re.match(r"^extern\b", flat):
                stack.append("ns")
                start = i + 1
            elif re.search(r"(^|\s)enum\b", flat) and "=" not in flat:
                i = matching(clean, i, "{", "}")
                continue
            elif re.search(r"(^|[\s>])(class|struct|union)\b", flat) and "=" not in flat and \
                    "()" not in flat.split(":")[0]:
                stack.append("class")
                start = i + 1
            elif "=" in flat.split("(")[0] or "()" not in flat:
                i = matching(clean, i, "{", "}")  # an initialiser: part of the statement
                continue
            elif re.search(r"\)\s*(noexcept\s*)?:(?!:)", flat) and re.search(r"[\w>]\s*$", flat):
                i = matching(clean, i, "{", "}")  # a member initialiser before the body
                continue
            else:
                stack.append("func")
                start = i + 1
        elif c == "}":
            if len(stack) > 1:
                stack.pop()
            start = i + 1
        i += 1
    return found


# A header and a source with one of each kind the check must name (marked "flag") and the
# constant and per-object kinds it must let pass: the check's own test (--self-test, in ctest).
SELF_TEST_FILES = {
    "core/Plant.h": """#pragma once
#include <map>
#include <string>
namespace mt {
struct Plant {
    static int counter;                       // flag
    static constexpr int kMax = 3;            // ok
    static const int kMin;                    // ok
    static void Reset();                      // ok
    static inline std::string name = "x";     // flag
    int perObject = 0;                        // ok
    template <class C>
    requires requires(const C& c) { c.x; }
    static void Use(const C& c) { static int uses = 0; ++uses; (void)c; }  // flag uses
};
inline std::string gHeaderName;               // flag
inline const std::string kHeaderName = "a";   // ok
extern int gDeclared;                         // ok (declaration)
enum class Kind { A, B };
}  // namespace mt
""",
    "core/Plant.cpp": """#include "core/Plant.h"
#include <array>
#include <vector>
namespace mt {
int Plant::counter = 0;                       // flag
const int Plant::kMin = 1;                    // ok
namespace {
int gCount = 0;                               // flag
const char* gPointer = "x";                   // flag
const char* const kPointer = "x";             // ok
constexpr std::array<int, 2> kTable{1, 2};    // ok
std::map<std::string, int> registry;          // flag
thread_local int perThread;                   // flag
struct Local { int a = 1; };
const bool kRegistered = [] { return true; }();  // ok
int Twice(int x) { return 2 * x; }            // ok
}  // namespace
Plant::Plant() : perObject{3} {}
void Plant::Reset() {
    static const std::string fixed = "y";     // ok
    static std::vector<int> cache;            // flag
    for (int i = 0; i < 3; ++i) { cache.push_back(static_cast<int>(i)); }
    auto f = [&] { static int inLambda = 0; return ++inLambda; };  // flag
    (void)f;
    int x{4};                                 // ok
    (void)x;
}
int gDeclared = 2;                            // flag
}  // namespace mt
""",
}


def self_test():
    import tempfile
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        expected = set()
        for rel, text in SELF_TEST_FILES.items():
            (root / rel).parent.mkdir(parents=True, exist_ok=True)
            (root / rel).write_text(text)
            for number, line in enumerate(text.splitlines(), 1):
                if line.rstrip().endswith("// flag") or "// flag " in line:
                    expected.add((rel, number))
        found = set()
        for rel in SELF_TEST_FILES:
            for line, _, _ in scan(root / rel, rel):
                found.add((rel, line))
    if found != expected:
        for rel, line in sorted(expected - found):
            print(f"self-test: {rel}:{line} was not named")
        for rel, line in sorted(found - expected):
            print(f"self-test: {rel}:{line} was named but is constant or per object")
        return 1
    print(f"static-state check self-test: {len(expected)} planted statics named, none else")
    return 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    problems = 0
    for folder in GAME_FOLDERS:
        base = root / folder
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix not in (".h", ".hpp", ".cpp", ".cc"):
                continue
            rel = path.relative_to(root).as_posix()
            for line, name, what in scan(path, rel):
                print(f"{rel}:{line}: '{name}' is {what} that is not constant; "
                      "keep it in the run state (core/RunState.h)")
                problems += 1
    if problems:
        print(f"static-state check: {problems} mutable static(s) in game code")
        return 1
    print("static-state check: no mutable static in game code")
    return 0


if __name__ == "__main__":
    sys.exit(main())
