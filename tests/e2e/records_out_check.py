#!/usr/bin/env python3
"""Reads `linjemon report VIEW --csv` and `linjemon export` back with a real CSV parser and
checks them against the JSON of the same view, and export's totals against the summary's. The
program is run through the command the end-to-end library wrote (argv[1])."""
import csv, io, json, os, re, shutil, subprocess, sys, tempfile

BIN, SOURCE = os.path.abspath(sys.argv[1]), sys.argv[2]
failures, passed = [], 0


def check(what, ok, detail=""):
    global passed
    if ok:
        passed += 1
    else:
        failures.append(f"{what}: {detail}")


def run(*args, data):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    p = subprocess.run([BIN, *args, "--data-dir", data], capture_output=True, env=env, timeout=20)
    if p.returncode != 0:
        raise RuntimeError(f"{args}: exit {p.returncode}: {p.stderr.decode()}")
    return p.stdout.decode("utf-8")


def table(text):
    check("CR LF line ends", text.endswith("\r\n") and "\n" not in text.replace("\r\n", ""), repr(text[:80]))
    rows = list(csv.reader(io.StringIO(text, newline=""), delimiter=";"))
    check("one width", len({len(r) for r in rows}) == 1, rows)
    return rows[0], rows[1:]


def num(text):
    return float(text.replace(",", ".")) if text else 0.0


def summary(data, date, user):
    head, rows = table(run("report", "summary", "--date", date, "--user", user, "--csv", data=data))
    js = json.loads(run("report", "summary", "--date", date, "--user", user, "--json", data=data))
    check("summary header", head == ["row", "seconds", "time", "phoneAmount", "phone", "internetAmount", "internet"], head)
    check("summary rows", [r[0] for r in rows] == ["today", "week", "month", "year", "period"], rows)
    for r in rows:
        k = r[0]
        got = (num(r[1]), r[2], num(r[3]), r[4], num(r[5]), r[6])
        want = (js["seconds"][k], js["time"][k].strip(), js["phoneAmount"][k], js["phone"][k].strip(),
                js["internetAmount"][k], js["internet"][k].strip())
        check(f"summary {data} {date} {user!r} {k}", got == want, f"{got} != {want}")
    return js


def grid(data, view, date, measure):
    args = ("report", view, "--date", date, "--measure", measure)
    head, rows = table(run(*args, "--csv", data=data))
    js = json.loads(run(*args, "--json", data=data))
    what = f"{view} {data} {date} {measure}"
    bands = [b or f"band{i + 1}" for i, b in enumerate(js["bands"])]
    check(what + " header", head[1:] == bands + ["Sum"], head)
    in_use = js.get("inUse") or [b != "" for b in js["bands"]]
    applies = js.get("applies") or [in_use] * len(js["cells"])
    check(what + " row count", len(rows) == len(js["cells"]) + 1, len(rows))
    for r, row in enumerate(rows[:-1]):
        want = [c.strip() if a else "-" for c, a in zip(js["cells"][r], applies[r])] + [js["rowSums"][r].strip()]
        check(f"{what} row {r}", row[1:] == want, f"{row} != {want}")
    want = [c.strip() if u else "-" for c, u in zip(js["columnSums"], in_use)] + [js["total"].strip()]
    check(what + " sum row", rows[-1][1:] == want, f"{rows[-1]} != {want}")


def trend(data, view, date, measure):
    args = ("report", view, "--date", date, "--measure", measure)
    head, rows = table(run(*args, "--csv", data=data))
    js = json.loads(run(*args, "--json", data=data))
    what = f"{view} {data} {date} {measure}"
    check(what + " header", head == ["date", "value", "text"], head)
    dates = [r[0] for r in rows]
    check(what + " one row per day", dates[0] == js["first"] and dates[-1] == js["last"]
          and len(set(dates)) == len(dates) and dates == sorted(dates), (dates[:2], dates[-2:]))
    for i, r in enumerate(rows):
        check(f"{what} {r[0]}", num(r[1]) == js["days"][i] and (r[2] == "") == (js["days"][i] == 0),
              f"{r} != {js['days'][i]}")


def export(data, args):
    head, rows = table(run("export", *args, "--csv", data=data))
    js = json.loads(run("export", *args, "--json", data=data))
    check("export schema", js["schema"] == 1)
    check("export header", head == ["track", "date", "start", "end", "seconds", "tick", "price", "startCost",
                                    "freeMinutes", "user", "cost"], head)
    check(f"export {args} count", len(rows) == len(js["records"]), (len(rows), len(js["records"])))
    for row, rec in zip(rows, js["records"]):
        want = [rec[k] if isinstance(rec[k], str) else ("" if rec[k] is None else rec[k]) for k in head]
        got = [num(v) if isinstance(w, (int, float)) else v for v, w in zip(row, want)]
        check(f"export {args} record", got == want, f"{got} != {want}")
    tracks = [r["track"] for r in js["records"]]
    check("telephone log first", tracks == sorted(tracks, key=lambda t: t != "phone"), tracks)
    return js["records"]


def totals(records):
    phone = [r for r in records if r["track"] == "phone"]
    return (sum(r["seconds"] for r in phone), sum(r["cost"] for r in phone),
            sum(r["cost"] for r in records if r["track"] == "internet"))


def export_agrees_with_summary(data, date, user, periods):
    js = summary(data, date, user)
    for key, first, last in periods:
        got = totals(export(data, ["--from", first, "--to", last, "--user", user]))
        want = (js["seconds"][key], js["phoneAmount"][key], js["internetAmount"][key])
        check(f"export {data} {first}-{last} {user!r} = summary {key}",
              got[0] == want[0] and abs(got[1] - want[1]) < 1e-9 and abs(got[2] - want[2]) < 1e-9, f"{got} != {want}")


usage = subprocess.run([BIN, "report", "--help"], capture_output=True, text=True).stdout
views = re.search(r"report ([a-z|]+)", usage).group(1).split("|")
data_dirs = {"basic": "19960917", "swedish": "19970305", "danish-empty": "19960918"}
for name, date in data_dirs.items():
    data = os.path.join(SOURCE, "tests/data/report", name)
    summary(data, date, "")
    for measure in ("time", "phone", "internet"):
        grid(data, "week", date, measure)
        grid(data, "halfyear", date, measure)
        trend(data, "month", date, measure)
        trend(data, "year", date, measure)
for view in views:
    if view in ("summary", "week", "halfyear", "month", "year"):
        continue
    # A view added later: its CSV is at least sound CSV with a header row.
    table(run("report", view, "--date", "19960917", "--csv", data=os.path.join(SOURCE, "tests/data/report/basic")))

basic = os.path.join(SOURCE, "tests/data/report/basic")
for user in ("", "PER", "KARI"):
    export_agrees_with_summary(basic, "19960917", user, [
        ("today", "19960917", "19960917"), ("week", "19960916", "19960922"),
        ("month", "19960901", "19960930"), ("year", "19960101", "19961231")])

# Quoting: a user name with the separator, quotes and letters beyond ASCII.
with tempfile.TemporaryDirectory() as work:
    data = os.path.join(work, "data")
    shutil.copytree(basic, data)
    with open(os.path.join(data, "lm.tlf"), "ab") as f:
        f.write('19960917 150000 151000 60 0,22 0,60 Bjørn;"Å"\xa0Ø\r\n'.encode("cp1252"))
    records = export(data, ["--from", "19960917", "--to", "19960917"])
    check("quoted user", 'Bjørn;"Å" Ø' in [r["user"] for r in records], [r["user"] for r in records])

# Exit statuses: 2 for a bad option or value (with the usage), 1 for an unreadable data directory.
for args, status in [
        (["report", "week", "--csv", "--json"], 2), (["report", "month", "--csv=1"], 2),
        (["report", "year", "--csv", "--png", "x.png"], 2), (["export", "--from", "19961301"], 2),
        (["export", "--from", "19961231", "--to", "19960101"], 2), (["export", "--csv", "--json"], 2),
        (["export", "--bogus"], 2), (["export", "--to"], 2), (["export", "--data-dir", "/nonexistent"], 1),
        (["export", "--help"], 0)]:
    p = subprocess.run([BIN, *args], capture_output=True, timeout=20, cwd=tempfile.gettempdir())
    check(f"{args} exits {status}", p.returncode == status, f"{p.returncode}: {p.stderr.decode()[:200]}")
    if status == 2:
        check(f"{args} prints the usage", b"usage: linjemon " in p.stderr, p.stderr.decode()[:200])

print(f"{passed} passed, {len(failures)} failed")
for f in failures[:40]:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
