#!/usr/bin/python3
"""Draws the bot's month of play: gold held and highest level unlocked, day by day.

Reads the lines of `gearfall --headless --autoplay --days N ...` (a file, or standard input) and
writes a PNG:  tools/plot_month.py month.txt docs/month.png
"""
import re
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

DAY = re.compile(r"^day: (\d+) gold=(\d+) boxes=(\d+) weapons=(\d+) level=(\d+)$")


def read_days(lines):
    days = []
    for line in lines:
        match = DAY.match(line.strip())
        if match:
            days.append(tuple(int(v) for v in match.groups()))
    return days


def main(argv):
    if len(argv) != 3:
        sys.exit("usage: plot_month.py RUN.txt|- OUT.png")
    source = sys.stdin if argv[1] == "-" else open(argv[1], encoding="utf-8")
    days = read_days(source)
    if not days:
        sys.exit(f"plot_month.py: no 'day:' lines in {argv[1]}")
    numbers = [d[0] for d in days]
    figure, gold_axis = plt.subplots(figsize=(9, 4.5), dpi=100)
    gold_axis.bar(numbers, [d[1] for d in days], color="#f0b429", label="gold held")
    gold_axis.set_xlabel("day")
    gold_axis.set_ylabel("gold held at the end of the day")
    level_axis = gold_axis.twinx()
    level_axis.plot(numbers, [d[4] for d in days], color="#2b6cb0", marker="o", label="highest level unlocked")
    level_axis.set_ylabel("highest level unlocked")
    level_axis.set_ylim(bottom=0)
    handles = gold_axis.get_legend_handles_labels()[0] + level_axis.get_legend_handles_labels()[0]
    gold_axis.legend(handles, ["gold held", "highest level unlocked"], loc="upper left")
    gold_axis.set_title("The bot's month: 5 levels a day, daily rewards taken")
    figure.tight_layout()
    figure.savefig(argv[2])
    print(f"plot_month.py: {len(days)} days drawn to {argv[2]}")


if __name__ == "__main__":
    main(sys.argv)
