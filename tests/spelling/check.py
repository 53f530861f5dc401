#!/usr/bin/env python3
"""Spelling of the lesson's Bulgarian texts.

    check.py ROOT [WORDS]

ROOT is the source tree (it holds content/ and tools/pictures/); WORDS is the
project word list, by default words.txt beside this script.

What is checked:
- every .txt and .lst file under ROOT/content: point texts, plan, information
  and author texts, dictionary terms and articles, problem hints and
  conditions, list headings;
- the strings the picture tool draws into the pictures
  (ROOT/tools/pictures/main.cpp).
Left out: the author's solutions, that is the rows of
content/Kelo_Zad/Uslowie_L/NN.lst from the row that row NN of
content/Kelo_Zad/Redowe_L_2.lst names onward (the compiler and the samples
check those).

How:
- A word is a run of letters with inner hyphens ("по-голям"); hunspell checks
  each part of a hyphenated word. A suffix after a number ("23-те") is not a
  word.
- Words in Latin letters are code, identifiers and names (cout, MAXN,
  Stroustrup): skipped, the Bulgarian dictionary cannot judge them.
- A word that mixes Latin and Cyrillic letters is always wrong: it looks right
  and is not (a Latin "a" typed into "масив").
- A Cyrillic word must be known to hunspell with the Debian dictionary bg_BG
  (package hunspell-bg) or be in the word list. In the word list a line
  "word/model" gives the word every ending of the dictionary's word "model";
  an entry with dots is an abbreviation, matched as written ("т.е.").

Every unknown word is printed as "file:line: word" (lines counted from 1);
the exit code is 1 when there is any, 2 when hunspell cannot run.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

CYRILLIC = re.compile(r"[\u0400-\u04FF]")
LATIN = re.compile(r"[A-Za-z\u00C0-\u024F]")
WORD = re.compile(r"[^\W\d_]+(?:-[^\W\d_]+)*")
STRING_LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')


def read_lines(path):
    with open(path, encoding="utf-8-sig") as f:
        return f.read().splitlines()


def load_words(path):
    """Hunspell's personal word entries and the abbreviations."""
    words, abbreviations = [], []
    for line in read_lines(path):
        entry = line.split("#", 1)[0].strip()
        if not entry:
            continue
        (abbreviations if "." in entry else words).append(entry)
    return words, abbreviations


def solution_starts(content):
    """Problem number -> first row of its author's solution."""
    path = os.path.join(content, "Kelo_Zad", "Redowe_L_2.lst")
    if not os.path.exists(path):
        return {}
    starts = {}
    for k, row in enumerate(read_lines(path)):
        m = re.match(r"\s*(\d+)", row)
        if k > 0 and m:
            starts[k] = int(m.group(1))
    return starts


def lesson_lines(root):
    """(file, line number, text) of every text line to check."""
    content = os.path.join(root, "content")
    starts = solution_starts(content)
    problem = re.compile(r"Kelo_Zad[/\\]Uslowie_L[/\\](\d+)\.lst$")
    for folder, dirs, files in os.walk(content):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith((".txt", ".lst")):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root)
            lines = read_lines(path)
            m = problem.search(rel)
            if m:
                # A problem without a known solution row is checked whole.
                lines = lines[: starts.get(int(m.group(1)), len(lines))]
            for n, text in enumerate(lines, 1):
                yield rel, n, text
    tool = os.path.join(root, "tools", "pictures", "main.cpp")
    if os.path.exists(tool):
        rel = os.path.relpath(tool, root)
        for n, line in enumerate(read_lines(tool), 1):
            if line.lstrip().startswith("//"):
                continue
            for s in STRING_LITERAL.findall(line):
                if CYRILLIC.search(s):
                    yield rel, n, s.replace("\\n", " ")


def words_of(text, abbreviations):
    for a in abbreviations:
        text = re.sub(r"(?<!\w)" + re.escape(a), " ", text)
    for m in WORD.finditer(text):
        before = text[: m.start()]
        if before.endswith("-") and before[:-1][-1:].isdigit():
            continue
        yield m.group(0)


def unknown_words(words, personal):
    """The words hunspell does not accept, in pipe mode, one word a line."""
    if not shutil.which("hunspell"):
        raise RuntimeError("hunspell is not installed (scripts/install-deps.sh installs it)")
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".dic", delete=False) as f:
        f.write("\n".join(personal) + "\n")
        personal_path = f.name
    try:
        # "^" makes hunspell take the rest of the line as text, whatever it starts with.
        run = subprocess.run(
            ["hunspell", "-d", "bg_BG", "-i", "utf-8", "-p", personal_path, "-a"],
            input="".join("^" + w + "\n" for w in words),
            capture_output=True, text=True, encoding="utf-8")
    finally:
        os.unlink(personal_path)
    if run.returncode != 0 or not run.stdout.startswith("@(#)"):
        raise RuntimeError("hunspell with the dictionary bg_BG failed: " + run.stderr.strip())
    # After the banner every input line gives one result line per word and
    # then an empty line; "&" and "#" mark a word it does not know.
    groups = run.stdout.split("\n", 1)[1].split("\n\n")
    if len(groups) < len(words):
        raise RuntimeError("hunspell answered %d of %d words" % (len(groups), len(words)))
    return {w for w, g in zip(words, groups) if any(r[:1] in "&#" for r in g.splitlines())}


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    root = argv[1]
    words_path = argv[2] if len(argv) == 3 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "words.txt")
    personal, abbreviations = load_words(words_path)

    found = []   # (file, line, word, reason)
    cyrillic = set()
    for rel, n, text in lesson_lines(root):
        for w in words_of(text, abbreviations):
            if CYRILLIC.search(w) and LATIN.search(w):
                found.append((rel, n, w, "mixes Latin and Cyrillic letters"))
            elif CYRILLIC.search(w):
                cyrillic.add(w)
                found.append((rel, n, w, None))
    try:
        unknown = unknown_words(sorted(cyrillic), personal)
    except RuntimeError as e:
        print("spelling: " + str(e), file=sys.stderr)
        return 2

    bad = [(rel, n, w, why or "unknown word") for rel, n, w, why in found if why or w in unknown]
    for rel, n, w, why in bad:
        print("%s:%d: %s (%s)" % (rel, n, w, why))
    if bad:
        print("%d misspelt words; fix them, or add a real term to %s" % (len(bad), words_path))
        return 1
    print("spelling: %d words checked, all known" % len(cyrillic))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
