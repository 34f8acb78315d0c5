#!/usr/bin/env python3
"""Turns the bot's CSV output into the balance report: PNG charts and summary.md.

usage: balance.py --out OUT_DIR IN_DIR [IN_DIR ...]

Reads levels-*.csv and endless-*.csv directly in each IN_DIR; a later folder's row replaces an
earlier one of the same strategy and level (a later endless file replaces that strategy's games).
Exits 2 on bad input (naming the file and line), 3 when matplotlib is missing.
"""
import argparse
import csv
import glob
import math
import os
import sys
import textwrap

FAR = 200  # from here on levels reuse the grids of 150-199 with larger numbers
LEVEL_COLUMNS = {"level": int, "strategy": str, "games": int, "wins": int, "win_rate": float,
                 "launches_median": float, "launches_p90": float, "won_launches_median": float,
                 "score_median": float, "props_mean": float, "lost_loss_line": int, "lost_bomb": int,
                 "timeouts": int}
ENDLESS_COLUMNS = {"mode": str, "level": int, "seed": int, "strategy": str, "result": str, "cause": str,
                   "score": int, "target": int, "diamonds": int, "diamond_target": int, "launches": int,
                   "pushups": int, "merge_props": int, "frames": int}
FALL = 0.3  # a level this much easier than the ten before it breaks the rising curve
FALL_WINDOW = 10


class BadInput(Exception):
    pass


def read_csv(path, columns):
    """The rows of one CSV as dicts of typed values; BadInput names the file and line."""
    with open(path, newline="", encoding="utf-8") as f:
        reader = csv.reader(f)
        header = next(reader, None)
        if header is None:
            raise BadInput("%s:1: empty file, a header line is expected" % path)
        missing = [c for c in columns if c not in header]
        if missing:
            raise BadInput("%s:1: column missing: %s" % (path, ", ".join(missing)))
        rows = []
        for line, fields in enumerate(reader, start=2):
            if not fields:
                continue
            if len(fields) != len(header):
                raise BadInput("%s:%d: %d fields, the header has %d" % (path, line, len(fields), len(header)))
            row = {}
            for name, kind in columns.items():
                text = fields[header.index(name)].strip()
                if kind is str:
                    row[name] = text
                    continue
                if text == "" and name == "won_launches_median":
                    row[name] = None  # no game of the level was won
                    continue
                try:
                    row[name] = kind(text)
                except ValueError:
                    raise BadInput("%s:%d: %s is not a number: '%s'" % (path, line, name, text)) from None
            check = check_level if columns is LEVEL_COLUMNS else check_endless
            problem = check(row)
            if problem:
                raise BadInput("%s:%d: %s" % (path, line, problem))
            rows.append(row)
    return rows


def check_level(r):
    if not r["strategy"]:
        return "strategy is empty"
    if r["games"] <= 0 or not 0 <= r["wins"] <= r["games"]:
        return "wins %d of %d games" % (r["wins"], r["games"])
    if not 0 <= r["win_rate"] <= 1:
        return "win_rate %g is outside 0..1" % r["win_rate"]
    if (r["won_launches_median"] is None) != (r["wins"] == 0):
        return "won_launches_median must be empty exactly when no game was won"
    return None


def check_endless(r):
    if r["mode"] != "endless":
        return "mode is '%s', not endless" % r["mode"]
    if not r["strategy"]:
        return "strategy is empty"
    return None


def load(folders):
    """(levels, endless): {(strategy, level): row} and {strategy: [game rows]}."""
    levels, endless = {}, {}
    for folder in folders:
        if not os.path.isdir(folder):
            raise BadInput("%s: no such folder" % folder)
        level_files = sorted(glob.glob(os.path.join(folder, "levels-*.csv")))
        endless_files = sorted(glob.glob(os.path.join(folder, "endless-*.csv")))
        if not level_files and not endless_files:
            raise BadInput("%s: no levels-*.csv or endless-*.csv in this folder" % folder)
        for path in level_files:
            for r in read_csv(path, LEVEL_COLUMNS):
                levels[(r["strategy"], r["level"])] = r
        for path in endless_files:
            games = {}
            for r in read_csv(path, ENDLESS_COLUMNS):
                games.setdefault(r["strategy"], []).append(r)
            endless.update(games)
    return levels, endless


def quantile(values, q):
    """Nearest rank, as the bot's own tally counts it."""
    v = sorted(values)
    return v[min(max(math.ceil(q * len(v)), 1), len(v)) - 1] if v else 0


def winning_launches(row):
    w = row["won_launches_median"]
    return math.inf if w is None else w


def fmt(x):
    return "-" if x is None else ("%d" % x if float(x).is_integer() else "%.1f" % x)


def spans(levels, played):
    """37, 40-45, 50: runs of levels that follow each other among those played, joined (in a sweep
    of every 50th level, 200-400 stands for 200, 250, 300, 350 and 400)."""
    following = {a: b for a, b in zip(played, played[1:])}
    out, run = [], []
    for lv in sorted(levels):
        if run and following.get(run[-1]) != lv:
            out.append(run)
            run = []
        run.append(lv)
    if run:
        out.append(run)
    return ", ".join(str(r[0]) if len(r) == 1 else "%d-%d" % (r[0], r[-1]) for r in out)


def wrapped(text):
    return textwrap.fill(text, 100, break_on_hyphens=False) + "\n"


def covered(levels):
    """'0-199 (200 levels)' or '200-5000, every 50 levels (97 levels)'."""
    lv = sorted(levels)
    steps = sorted({b - a for a, b in zip(lv, lv[1:])})
    every = ""
    if len(steps) > 1:
        every = ", with gaps"
    elif steps and steps[0] > 1:
        every = ", every %d levels" % steps[0]
    return "%d-%d%s (%d levels)" % (lv[0], lv[-1], every, len(lv))


class Sweep:
    """The loaded rows, indexed the ways the summary and the charts read them."""

    def __init__(self, levels, endless):
        self.rows = levels
        self.endless = endless
        self.strategies = sorted({s for s, _ in levels} | set(endless))
        self.near = sorted({lv for _, lv in levels if lv < FAR})
        self.far = sorted({lv for _, lv in levels if lv >= FAR})

    def of(self, level):
        return [self.rows[(s, level)] for s in self.strategies if (s, level) in self.rows]

    def best(self, level):
        """The row of the strategy that did best on a level: the highest win rate, then the fewest
        launches to win (a level nobody won counts as needing endless launches)."""
        return min(self.of(level), key=lambda r: (-r["win_rate"], winning_launches(r), r["strategy"]))

    def unwon(self, levels):
        return [lv for lv in levels if all(r["wins"] == 0 for r in self.of(lv))]

    def series(self, strategy, levels, column):
        pts = [(lv, self.rows[(strategy, lv)][column]) for lv in levels if (strategy, lv) in self.rows]
        return [p[0] for p in pts], [p[1] for p in pts]


def strategy_table(sweep, levels):
    out = ["| strategy | games per level | levels played | won at least once | mean win rate "
           "| median launches |", "|---|---|---|---|---|---|"]
    for s in sweep.strategies:
        rows = [sweep.rows[(s, lv)] for lv in levels if (s, lv) in sweep.rows]
        if not rows:
            continue
        games = sorted({r["games"] for r in rows})
        budget = str(games[0]) if len(games) == 1 else "%d-%d" % (games[0], games[-1])
        out.append("| %s | %s | %d | %d | %.3f | %s |" % (
            s, budget, len(rows), sum(r["wins"] > 0 for r in rows), sum(r["win_rate"] for r in rows) / len(rows),
            fmt(quantile([r["launches_median"] for r in rows], 0.5))))
    return "\n".join(out) + "\n"


def ranked_table(sweep, levels):
    out = ["| level | best win rate | by | median launches, won games | median launches, all games |",
           "|---|---|---|---|---|"]
    for lv in levels:
        r = sweep.best(lv)
        by = r["strategy"] if r["wins"] else "-"
        out.append("| %d | %.3f | %s | %s | %s |" % (lv, r["win_rate"], by, fmt(r["won_launches_median"]),
                                                    fmt(r["launches_median"])))
    return "\n".join(out) + "\n"


def falls(sweep):
    """Levels whose best win rate stands FALL above the mean of the ten levels played before them."""
    found = []
    for i in range(FALL_WINDOW, len(sweep.near)):
        before = sweep.near[i - FALL_WINDOW:i]
        mean = sum(sweep.best(lv)["win_rate"] for lv in before) / FALL_WINDOW
        rate = sweep.best(sweep.near[i])["win_rate"]
        if rate >= mean + FALL - 1e-9:
            found.append((sweep.near[i], rate, mean))
    return found


def winnable_section(sweep):
    out = ["## Not yet shown winnable\n"]
    near, far = sweep.unwon(sweep.near), sweep.unwon(sweep.far)
    if not near and not far:
        return out + ["Every level was won at least once.\n"]
    for name, group, unwon in (("Below %d" % FAR, sweep.near, near), ("From %d on" % FAR, sweep.far, far)):
        if group:
            text = "every level was won at least once."
            if unwon:
                text = "%d level%s no strategy won in its budget: %s." % (
                    len(unwon), "" if len(unwon) == 1 else "s", spans(unwon, group))
            out.append(wrapped("%s: %s" % (name, text)))
    return out


def ranking_sections(sweep):
    def ease(lv):
        r = sweep.best(lv)
        return -r["win_rate"], winning_launches(r)

    by_ease = sorted(sweep.near, key=lambda lv: (ease(lv), lv))
    by_hardness = sorted(sweep.near, key=lambda lv: (tuple(-e for e in ease(lv)), lv))
    note = "By the best win rate over the strategies; at equal rates fewer launches to win is easier.\n"
    return ["## Easiest ten\n", note, ranked_table(sweep, by_ease[:10]),
            "## Hardest ten\n", note, ranked_table(sweep, by_hardness[:10])]


def falls_section(sweep):
    out = ["## Where the curve falls\n",
           wrapped("Difficulty should rise with the level number. Listed: levels below %d whose best win "
                   "rate is at least %.1f above the mean best win rate of the %d levels played before them."
                   % (FAR, FALL, FALL_WINDOW))]
    found = falls(sweep)
    if not found:
        return out + ["None: no level is that much easier than the ones before it.\n"]
    out += ["| level | best win rate | mean of the %d before |" % FALL_WINDOW, "|---|---|---|"]
    out += ["| %d | %.3f | %.3f |" % f for f in found]
    return out + [""]


def far_section(sweep):
    out = ["## Far levels (%d and above)\n" % FAR, strategy_table(sweep, sweep.far)]
    themselves = [lv for lv in sweep.far
                  if all(r["wins"] == r["games"] and r["won_launches_median"] <= 3 for r in sweep.of(lv))]
    never = sweep.unwon(sweep.far)
    out.append(wrapped("Win themselves (every game won, median of at most 3 launches): %s."
                       % (spans(themselves, sweep.far) if themselves else "none")))
    out.append(wrapped("Never won: %s." % (spans(never, sweep.far) if never else "none")))
    return out + ["![Win rate of the far levels](far_levels.png)\n"]


def endless_section(sweep):
    out = ["## Endless\n", "| strategy | games | median score | p90 score | best score | median seconds |",
           "|---|---|---|---|---|---|"]
    for s in sorted(sweep.endless):
        g = sweep.endless[s]
        scores = [r["score"] for r in g]
        secs = quantile([r["frames"] / 60 for r in g], 0.5)
        out.append("| %s | %d | %s | %s | %s | %.1f |" % (s, len(g), fmt(quantile(scores, 0.5)),
                                                          fmt(quantile(scores, 0.9)), fmt(max(scores)), secs))
    return out + ["", "![Endless scores](endless_scores.png)\n"]


def summary(sweep):
    out = ["# Balance sweep\n"]
    budgets = []
    for s in sweep.strategies:
        games = sorted({r["games"] for (t, _), r in sweep.rows.items() if t == s})
        if games:
            budgets.append("%s %s" % (s, games[0] if len(games) == 1 else "%d-%d" % (games[0], games[-1])))
    if budgets:
        out.append(wrapped("Strategies and games per level (the budget): %s." % ", ".join(budgets)))
    if sweep.near:
        out.append(wrapped("Levels covered: %s." % covered(sweep.near)))
    if sweep.far:
        out.append(wrapped("Far levels covered: %s." % covered(sweep.far)))
    if sweep.endless:
        out.append(wrapped("Endless games: %s." % ", ".join(
            "%s %d" % (s, len(g)) for s, g in sorted(sweep.endless.items()))))
    if sweep.near:
        out += ["## Levels below %d\n" % FAR, strategy_table(sweep, sweep.near)]
    if sweep.rows:
        out += winnable_section(sweep)
    if sweep.near:
        out += ranking_sections(sweep) + falls_section(sweep)
        out += ["![Win rate per level](win_rate.png)\n", "![Launches per level](launches.png)\n"]
    if sweep.far:
        out += far_section(sweep)
    if sweep.endless:
        out += endless_section(sweep)
    return "\n".join(out)


def draw(sweep, out_dir):
    """The charts this sweep has data for; returns their file names."""
    # The Figure class alone draws through Agg and skips pyplot's start-up cost.
    from matplotlib.figure import Figure
    from matplotlib.ticker import MaxNLocator

    written = []

    def label(ax, title, xlabel, ylabel, size=16):
        ax.set_title(title, fontsize=size)
        ax.set_xlabel(xlabel, fontsize=13)
        ax.set_ylabel(ylabel, fontsize=13)
        ax.tick_params(labelsize=11)
        ax.grid(True, alpha=0.4)
        ax.legend(fontsize=12)

    def save(fig, name):
        fig.tight_layout()
        fig.savefig(os.path.join(out_dir, name))
        written.append(name)

    colors = {s: "C%d" % i for i, s in enumerate(sweep.strategies)}
    for name, levels, title in (("win_rate.png", sweep.near, "Win rate per level"),
                                ("far_levels.png", sweep.far, "Win rate of the far levels (%d and above)" % FAR)):
        if not levels:
            continue
        fig = Figure(figsize=(16, 9), dpi=100)
        ax = fig.add_subplot()
        for s in sweep.strategies:
            x, y = sweep.series(s, levels, "win_rate")
            if x:
                ax.plot(x, y, "o-", color=colors[s], markersize=4, linewidth=0.8, alpha=0.7, label=s)
        # Single levels are noisy at a few games each: the trend is the best rate's running mean.
        best = [sweep.best(lv)["win_rate"] for lv in levels]
        if len(levels) > FALL_WINDOW:
            trend = [sum(best[max(0, i - FALL_WINDOW + 1):i + 1]) / len(best[max(0, i - FALL_WINDOW + 1):i + 1])
                     for i in range(len(best))]
            ax.plot(levels, trend, "k-", linewidth=2.5, label="best of the strategies, mean of the last %d levels"
                    % FALL_WINDOW)
        ax.set_ylim(-0.03, 1.03)
        label(ax, title, "level", "win rate (games won / played)")
        save(fig, name)
    if sweep.near:
        fig = Figure(figsize=(16, 9), dpi=100)
        ax = fig.add_subplot()
        for s in sweep.strategies:
            x, med = sweep.series(s, sweep.near, "launches_median")
            _, p90 = sweep.series(s, sweep.near, "launches_p90")
            if x:
                ax.fill_between(x, med, p90, color=colors[s], alpha=0.18, linewidth=0,
                                label="%s median to 90th percentile" % s)
                ax.plot(x, med, "-", color=colors[s], linewidth=1.8, label="%s median" % s)
        ax.set_ylim(bottom=0)
        label(ax, "Launches per level (won and lost games)", "level", "launches")
        save(fig, "launches.png")
    if sweep.endless:
        # One panel per strategy: their scores can lie orders of magnitude apart.
        fig = Figure(figsize=(16, 9), dpi=100)
        panels = fig.subplots(1, len(sweep.endless), squeeze=False)[0]
        for ax, (s, g) in zip(panels, sorted(sweep.endless.items())):
            scores = [r["score"] for r in g]
            ax.hist(scores, bins=min(30, max(5, len(scores) // 3)), color=colors[s], alpha=0.75,
                    edgecolor="white", label="%d games" % len(g))
            ax.axvline(quantile(scores, 0.5), color="k", linestyle="--", label="median %s" % fmt(quantile(scores, 0.5)))
            ax.yaxis.set_major_locator(MaxNLocator(integer=True))  # a count of games
            label(ax, "Endless scores: %s" % s, "score", "games", size=15)
        save(fig, "endless_scores.png")
    return written


def main(argv):
    parser = argparse.ArgumentParser(description="Balance charts and summary from the bot's CSV files.")
    parser.add_argument("--out", required=True, help="folder for the PNG charts and summary.md")
    parser.add_argument("folders", nargs="+", metavar="IN_DIR", help="a folder the bot wrote its CSV files into")
    args = parser.parse_args(argv)
    try:
        sweep = Sweep(*load(args.folders))
    except (BadInput, OSError, UnicodeDecodeError, csv.Error) as e:
        sys.stderr.write("balance.py: %s\n" % e)
        return 2
    try:
        import matplotlib
    except ImportError:
        sys.stderr.write("balance.py: matplotlib is missing (apt-get install python3-matplotlib)\n")
        return 3
    matplotlib.use("Agg")  # files only, never a window
    os.makedirs(args.out, exist_ok=True)
    charts = draw(sweep, args.out)
    with open(os.path.join(args.out, "summary.md"), "w", encoding="utf-8") as f:
        f.write(summary(sweep))
    for name in charts + ["summary.md"]:
        print("wrote " + os.path.join(args.out, name))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
