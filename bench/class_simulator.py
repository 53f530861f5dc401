#!/usr/bin/python3
"""Plays a class of pupils writing their results files into a class folder.

  class_simulator.py FOLDER PUPILS SECONDS

Each pupil's lesson changes its file every 2 to 6 seconds, as a pupil at a
classroom's pace does (a point covered, a few lines typed, a check), and
rewrites it whole under a temporary name and a rename, as the lesson does.
"updated" holds the moment of the write, to the millisecond, so that the
view's bench can tell how long a row took to follow its file.
"""
import datetime
import json
import os
import random
import sys
import time

folder, pupils, seconds = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
rng = random.Random(34)
LINE = "        for (int j = 0; j < m; ++j) sum += a[i][j];\n"


def now_text():
    return datetime.datetime.now(datetime.timezone.utc).isoformat(timespec="milliseconds")


class Pupil:
    def __init__(self, n):
        self.name = f"PC-{n:02d}_ученик{n}_20260302-080000_{1000 + n}.setor.json"
        self.results = {
            "format": "setor-results", "version": 1, "machine": f"PC-{n:02d}", "user": f"ученик{n}",
            "started": now_text(), "updated": now_text(), "ended": False,
            "plan": {"points": 23, "covered": []},
            "current": {"problem": 0, "secondsLeft": 0, "running": False},
            "problems": [],
        }
        self.due = time.monotonic() + rng.uniform(0, 4)

    def change(self):
        r = self.results
        covered = r["plan"]["covered"]
        if len(covered) < 23 and rng.random() < 0.5:
            covered.append({"point": len(covered) + 1, "title": "Точка", "at": now_text()})
        else:
            if not r["problems"] or rng.random() < 0.1:
                k = len(r["problems"]) + 1
                r["problems"].append({"number": k, "title": f"Зад. {k}", "opened": True, "openSeconds": 0,
                                      "hint": False, "solution": False, "answer": "int main() {\n", "checks": []})
                r["current"] = {"problem": k, "secondsLeft": 300, "running": True}
            p = r["problems"][-1]
            p["openSeconds"] += 4
            if len(p["answer"]) < 3000:
                p["answer"] += LINE
            if rng.random() < 0.2:
                p["checks"].append({"at": now_text(), "end": "tested", "passed": rng.randint(0, 3), "tests": 3})
        r["updated"] = now_text()
        path = os.path.join(folder, self.name)
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            json.dump(r, f, ensure_ascii=False, indent=4)
        os.replace(path + ".tmp", path)
        self.due = time.monotonic() + rng.uniform(2, 6)


class_ = [Pupil(n) for n in range(1, pupils + 1)]
end = time.monotonic() + seconds
writes = 0
while time.monotonic() < end:
    pupil = min(class_, key=lambda p: p.due)
    time.sleep(max(0.0, pupil.due - time.monotonic()))
    pupil.change()
    writes += 1
print(f"{writes} writes by {pupils} pupils in {seconds:.0f} s", file=sys.stderr)
