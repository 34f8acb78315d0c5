#!/usr/bin/env python3
"""Draws the play report's charts: reads the CSV files quillaby-server report wrote into DIR and
writes one PNG beside each. Exits 3 when matplotlib is missing (the report says so)."""
import csv
import os
import sys

try:
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    from matplotlib import font_manager
    from matplotlib.ticker import MaxNLocator
except ImportError as missing:
    sys.stderr.write("charts.py: matplotlib is missing (apt-get install python3-matplotlib) for %s: %s\n" % (sys.executable, missing))
    sys.exit(3)


def rows(folder, name):
    with open(os.path.join(folder, name), newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def cjk_font():
    """Advertisement kinds and goods names are Chinese: use a CJK font when the system has one."""
    for path in font_manager.findSystemFonts():
        name = path.lower()
        if "wqy" in name or ("noto" in name and "cjk" in name):
            font_manager.fontManager.addfont(path)
            return font_manager.FontProperties(fname=path).get_name()
    return None


def save(fig, folder, name):
    fig.tight_layout()
    fig.savefig(os.path.join(folder, name), dpi=100, bbox_inches="tight")
    plt.close(fig)


def empty(ax, what):
    ax.text(0.5, 0.5, "no " + what + " yet", ha="center", va="center", transform=ax.transAxes)
    ax.set_xticks([])
    ax.set_yticks([])


def legend(ax):
    """Beside the plot, never over its bars."""
    ax.legend(loc="upper left", bbox_to_anchor=(1.01, 1), borderaxespad=0)


def whole(axis):
    """Counts are whole numbers: no 2.5 on their axis."""
    axis.set_major_locator(MaxNLocator(integer=True))


def daily(folder):
    r = rows(folder, "daily.csv")
    fig, ax = plt.subplots(figsize=(9, 4.5))
    x = range(len(r))
    ax.bar([i - 0.2 for i in x], [int(d["players"]) for d in r], 0.4, label="players")
    ax.bar([i + 0.2 for i in x], [int(d["sessions"]) for d in r], 0.4, label="sessions")
    ax.set_xticks(list(x), [d["day"] for d in r], rotation=45, ha="right")
    ax.set_title("Players and sessions per day")
    whole(ax.yaxis)
    legend(ax)
    if not r:
        empty(ax, "events")
    save(fig, folder, "daily.png")


def funnel(folder):
    r = rows(folder, "level_funnel.csv")
    fig, ax = plt.subplots(figsize=(max(6, 0.5 * len(r) + 3), 4.5))
    x = range(len(r))
    ax.bar([i - 0.2 for i in x], [int(d["starts"]) for d in r], 0.4, label="games started")
    ax.bar([i + 0.2 for i in x], [int(d["wins"]) for d in r], 0.4, label="games won")
    ax.plot(list(x), [int(d["players"]) for d in r], "k.--", label="players who started it")
    ax.set_xticks(list(x), [d["level"] for d in r])
    ax.set_xlabel("classic level")
    ax.set_title("Level funnel")
    whole(ax.yaxis)
    if r:
        legend(ax)
    else:
        empty(ax, "classic games")
    save(fig, folder, "level_funnel.png")


def props(folder):
    r = rows(folder, "props_by_level.csv")
    kinds = sorted({d["item_type"] for d in r})
    levels = sorted({int(d["level"]) for d in r})
    fig, ax = plt.subplots(figsize=(10, 4.5))
    bottom = [0] * len(levels)
    for k in kinds:
        h = [sum(int(d["items"]) for d in r if d["item_type"] == k and int(d["level"]) == lv) for lv in levels]
        ax.bar([str(lv) for lv in levels], h, bottom=bottom, label=k)
        bottom = [b + v for b, v in zip(bottom, h)]
    ax.set_xlabel("level")
    ax.set_title("Props used per level")
    whole(ax.yaxis)
    if kinds:
        legend(ax)
    else:
        empty(ax, "props used")
    save(fig, folder, "props_by_level.png")


def horizontal(folder, csv_name, label, value, title, png, what):
    r = rows(folder, csv_name)
    fig, ax = plt.subplots(figsize=(9, max(3, 0.45 * len(r) + 1.5)))
    ax.barh([d[label] for d in r][::-1], [int(d[value]) for d in r][::-1])
    for i, d in enumerate(r[::-1]):
        ax.text(int(d[value]), i, " " + d[value], va="center")
    ax.set_title(title)
    whole(ax.xaxis)
    if not r:
        empty(ax, what)
    save(fig, folder, png)


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: charts.py REPORT_DIR\n")
        return 2
    folder = sys.argv[1]
    font = cjk_font()
    if font:
        plt.rcParams["font.sans-serif"] = [font] + plt.rcParams["font.sans-serif"]
    daily(folder)
    funnel(folder)
    props(folder)
    horizontal(folder, "ads_by_kind.csv", "ad_type", "shown", "Advertisements by kind", "ads_by_kind.png",
               "advertisements")
    horizontal(folder, "shop_purchases.csv", "item_type", "grants", "Shop purchases (grants)",
               "shop_purchases.png", "shop purchases")
    return 0


if __name__ == "__main__":
    sys.exit(main())
