#!/usr/bin/env python3
"""The spelling check on a small fixture tree: it names every misspelt word
with its file and line, and passes over code, solutions and listed words."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check.py")

FILES = {
    "content/Kelo_Dis/Podtochki/01.txt":
        "Масивът е таблица.\n"
        "Тук има грешкка.\n"                      # line 2: misspelt
        "Латинско a в мaсив.\n"                    # line 3: Latin "a" inside a Cyrillic word
        "    cout << a[i][j];   // т.е. един елемент\n"
        "23-те точки; сумата се нулира.\n",
    "content/Kelo_Glos/glos_All_0.lst": "Речник\nдиагонал\nтранспонирнае\n",   # line 3
    "content/Kelo_Zad/Redowe_L_2.lst": "Първи ред на решението\n3\n",
    "content/Kelo_Zad/Uslowie_L/01.lst":
        "Упътване.\nУпътване.\n"
        "Задача 1. Изведете условиее.\n"          # line 3: last row of the condition
        "#include <iostream>\n"
        "int main() { std::cout << \"грешкаа\"; }\n",   # solution: not checked
    "tools/pictures/main.cpp":
        "// коментарр, не се рисува\n"
        "text(p, box, QStringLiteral(\"по редове\\nи надпиз\"), 14);\n",   # line 2
    "words.txt": "# test list\nт.е.\nнулирам/копирам\n",
}

EXPECTED = [
    "content/Kelo_Dis/Podtochki/01.txt:2: грешкка (unknown word)",
    "content/Kelo_Dis/Podtochki/01.txt:3: мaсив (mixes Latin and Cyrillic letters)",
    "content/Kelo_Glos/glos_All_0.lst:3: транспонирнае (unknown word)",
    "content/Kelo_Zad/Uslowie_L/01.lst:3: условиее (unknown word)",
    "tools/pictures/main.cpp:2: надпиз (unknown word)",
]


def run(root):
    return subprocess.run([sys.executable, CHECK, root, os.path.join(root, "words.txt")],
                          capture_output=True, text=True, encoding="utf-8")


def write(root, files):
    for name, text in files.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as root:
        write(root, FILES)
        result = run(root)
        named = [line for line in result.stdout.splitlines() if ": " in line and line.split(":")[0].startswith(("content", "tools"))]
        if result.returncode != 1:
            failures.append("misspelt fixture: exit code %d, expected 1\n%s%s" % (result.returncode, result.stdout, result.stderr))
        if named != EXPECTED:
            failures.append("misspelt fixture named\n  %s\nexpected\n  %s" % ("\n  ".join(named), "\n  ".join(EXPECTED)))

    # The same tree with every mistake mended passes.
    mended = {name: text.replace("грешкка", "грешка").replace("мaсив", "масив").replace("транспонирнае", "транспониране")
              .replace("условиее", "условието").replace("надпиз", "надпис") for name, text in FILES.items()}
    with tempfile.TemporaryDirectory() as root:
        write(root, mended)
        result = run(root)
        if result.returncode != 0:
            failures.append("mended fixture: exit code %d, expected 0\n%s%s" % (result.returncode, result.stdout, result.stderr))

    for f in failures:
        print("FAIL: " + f)
    if not failures:
        print("spelling check: catches misspellings and mixed letters, passes code and listed words")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
