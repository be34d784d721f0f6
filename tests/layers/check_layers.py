#!/usr/bin/env python3
"""Checks that the #include lines point down the layers: the engine never includes the game; in the
game, core -> data -> platform -> the world (player, enemy, level: one group) -> ui -> the root. A test
folder sits in the layer of the folder it mirrors (tests/root: the root), so that each test program
links only its layer and those below.

Usage: check_layers.py SOURCE_ROOT. Prints each include that points up and exits 1 when there is one."""
import pathlib
import re
import sys

RANKS = {"core": 0, "data": 1, "platform": 2, "player": 3, "enemy": 3, "level": 3, "ui": 4, "root": 5}
# The root's files sit in game/core but build the game_root target (game/CMakeLists.txt): they add
# every manager and screen.
ROOT_FILES = {"God", "GodStartup", "GameScene"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"((engine|game|app|tests)/[^"]+)"')
ENGINE_TESTS = {"engine", "backend"}


def layer(path: str):
    parts = path.split("/")
    if parts[0] == "tests" and len(parts) >= 3:
        return "engine" if parts[1] in ENGINE_TESTS else parts[1]
    if parts[0] == "engine":
        return "engine"
    if parts[0] == "app":
        return "app"
    if parts[0] != "game" or len(parts) < 3:
        return None
    if parts[1] == "core" and pathlib.PurePosixPath(parts[-1]).stem in ROOT_FILES:
        return "root"
    return parts[1]


def upward(source: str, target: str) -> bool:
    frm, to = layer(source), layer(target)
    if frm == "engine":
        return to != "engine"
    if frm not in RANKS or to in (None, "engine"):
        return False
    if to == "app":
        return True
    return RANKS[to] > RANKS[frm]


def main() -> int:
    root = pathlib.Path(sys.argv[1])
    found = set()
    for folder in ("engine", "game", "tests"):
        for file in sorted((root / folder).rglob("*")):
            if file.suffix not in (".h", ".cpp"):
                continue
            source = file.relative_to(root).as_posix()
            for line in file.read_text(encoding="utf-8").splitlines():
                match = INCLUDE.match(line)
                if match and upward(source, match.group(1)):
                    found.add(f"{source} -> {match.group(1)}")
    for entry in sorted(found):
        print(f"includes upward: {entry}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
