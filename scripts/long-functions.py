#!/usr/bin/env python3
"""Lists the C++ functions longer than a number of lines (150 by default), longest first.

Usage: long-functions.py [--max N] [path...]   (paths: files or folders; default ui/grid)

A function is counted from the line its declaration starts on to the line of its closing brace, lambdas and
local classes inside it included. Free functions, member functions defined out of line and the ones defined
in a class body are all counted. Exits 1 when it lists any, so a script may use it as a check.
"""
import argparse
import os
import re
import sys

CONTAINER = re.compile(r"\b(namespace|class|struct|union|enum)\b[^()]*$|^\s*extern\s+\"C\"\s*$")
# A body's opening brace follows the parameter list, maybe through qualifiers and a trailing return type.
FUNCTION = re.compile(r"\)\s*(const|override|final|noexcept(\([^)]*\))?|volatile|&|&&|\s|->\s*[\w:<>,*& ]+)*$")
# A constructor's initialiser list: ") : member(...), other{...}"
INIT_LIST = re.compile(r"\)\s*(noexcept\s*)?:(?!:)")


def strip_code(text):
    """The text with comments, string and character literals blanked, line breaks kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join("\n" if ch == "\n" else " " for ch in text[i:j]))
            i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = ")" + m.group(1) + '"'
            j = text.find(end, i + m.end())
            j = n if j < 0 else j + len(end)
            out.append('""' + "".join("\n" for ch in text[i:j] if ch == "\n"))
            i = j
        elif c in "\"'":
            # A digit separator (1'000) is no character literal.
            if c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum():
                out.append(" ")
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * max(0, min(j, n) - i - 1) + c)
            i = j + 1
        elif c == "#" and (i == 0 or text[text.rfind("\n", 0, i) + 1:i].strip() == ""):
            # A preprocessor line (and its continuations) holds no braces of the code.
            j = i
            while True:
                k = text.find("\n", j)
                if k < 0:
                    k = n
                    break
                if text[k - 1] != "\\":
                    break
                j = k + 1
            out.append("".join("\n" if ch == "\n" else " " for ch in text[i:k]))
            i = k
        else:
            out.append(c)
            i += 1
    return "".join(out)


def matching_brace(code, i):
    depth = 0
    for j in range(i, len(code)):
        if code[j] == "{":
            depth += 1
        elif code[j] == "}":
            depth -= 1
            if depth == 0:
                return j
    return len(code) - 1


def function_name(head):
    m = re.search(r"([~\w:<>]+(?:operator\s*[^\s(]+)?)\s*\((?:[^()]|\([^()]*\))*\)", head)
    return m.group(1) if m else head.strip()[:60]


def functions(code, start, end, found):
    """Adds (first line, last line, name) of every function defined in code[start:end]."""
    head_start = start
    i = start
    while i < end:
        c = code[i]
        if c in ";}":
            head_start = i + 1
        elif c == "{":
            head = code[head_start:i]
            flat = " ".join(head.split())
            close = matching_brace(code, i)
            if CONTAINER.search(flat) and "(" not in flat.split("{")[0].split("=")[0] or flat.startswith("extern"):
                functions(code, i + 1, close, found)
                head_start = close + 1
                i = close + 1
                continue
            if INIT_LIST.search(flat) and re.search(r"[\w>]\s*$", flat):
                # A member initialised by braces in a constructor's initialiser list: still the head.
                i = close + 1
                continue
            if FUNCTION.search(flat) or INIT_LIST.search(flat):
                first = head_start + len(head) - len(head.lstrip())
                found.append((code.count("\n", 0, first) + 1, code.count("\n", 0, close) + 1, function_name(flat)))
            head_start = close + 1
            i = close + 1
            continue
        i += 1


def sources(paths):
    for path in paths:
        if os.path.isfile(path):
            yield path
            continue
        for folder, _, names in os.walk(path):
            for name in sorted(names):
                if name.endswith((".cpp", ".h")):
                    yield os.path.join(folder, name)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--max", type=int, default=150, help="the longest allowed function, in lines")
    parser.add_argument("paths", nargs="*", default=["ui/grid"])
    args = parser.parse_args()
    long_ones = []
    for path in sources(args.paths):
        with open(path, encoding="utf-8", errors="replace") as f:
            code = strip_code(f.read())
        found = []
        functions(code, 0, len(code), found)
        long_ones += [(last - first + 1, path, first, name)
                      for first, last, name in found if last - first + 1 > args.max]
    for lines, path, first, name in sorted(long_ones, reverse=True):
        print(f"{lines:5d}  {path}:{first}  {name}")
    return 1 if long_ones else 0


if __name__ == "__main__":
    sys.exit(main())
