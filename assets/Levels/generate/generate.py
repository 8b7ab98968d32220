#!/usr/bin/env python3
"""The level generator: writes every level file, its asset list, the level
list of Levels.json and the generated archetypes below assets/.

    python3 assets/Levels/generate/generate.py            # rewrite the files in the checkout
    python3 assets/Levels/generate/generate.py --out DIR  # write into DIR/assets instead
    python3 assets/Levels/generate/generate.py --check    # exit 1 if a committed file differs

Each module in levels/ builds one level (a `build()` returning a Level);
each module in archetypes/ returns its archetypes from `build()` as a list
of Obj trees. Levels.json keeps its "mGlobalSettings" (the game writes the
player's settings there); only its "Levels" list is generated, and a new
file gets the defaults below.
"""

import argparse
import importlib.util
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from rovlevel import archetype_json, dumps, dumps_object_file, write_text  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", ".."))

DEFAULT_SETTINGS = {
    "Audio Settings": {
        "MasterMute": False, "MasterVolume": 1.0, "MusicMute": False,
        "MusicVolume": 1.0, "SFXMute": False, "SFXVolume": 1.0,
    },
    "Frame Rate Controller": {"mFrameRateLimited": True},
    "Resolution Settings": {"mFullScreen": False, "mResolutionX": 1280.0, "mResolutionY": 720.0},
    "StartEditor": False,
    "collectedKeys": 0,
    "editorCam": None,
    "mFirstState": "Menu",
}


def load_modules(folder):
    path = os.path.join(HERE, folder)
    modules = []
    # git keeps no empty folder: a checkout without archetype modules has none.
    if not os.path.isdir(path):
        return modules
    for file_name in sorted(os.listdir(path)):
        if not file_name.endswith(".py") or file_name.startswith("_"):
            continue
        spec = importlib.util.spec_from_file_location(folder + "." + file_name[:-3],
                                                      os.path.join(path, file_name))
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        modules.append(module)
    return modules


def build_files():
    """Every generated file: {path below assets/: text}, and the level list."""
    files = {}
    entries = {}
    for module in load_modules("levels"):
        level = module.build()
        if level.name in entries:
            raise ValueError("two modules build the level " + level.name)
        entries[level.name] = level.entry_json()
        files["Levels/%s.json" % level.name] = dumps_object_file(level.level_json())
        files["Levels/Assets/%sAssets.json" % level.name] = dumps(level.assets_json())
    for module in load_modules("archetypes"):
        for obj in module.build():
            path = "Archetypes/%s.json" % obj.name
            if path in files:
                raise ValueError("two modules build the archetype " + obj.name)
            files[path] = dumps_object_file(archetype_json(obj))
    return files, entries


# A level's progress file as the game finds it before the first visit, so
# that the first entry reads a file instead of reporting a missing one.
EMPTY_PROGRESS = {"mCheckPointID": 0, "mIntroExecuted": False, "sizeCollectibles": 0,
                  "sizeDecoratives": 0, "sizeObstacles": 0}


def progress_files(root, entries, level_texts):
    """Writes the empty progress file of each level with a LevelManager that has none yet.

    The game owns these files once they exist, so a present one is kept."""
    for name in entries:
        if '"LevelManager"' not in level_texts["Levels/%s.json" % name]:
            continue
        path = os.path.join(root, "Levels", "LevelManager", name + ".json")
        if not os.path.exists(path):
            write_text(path, dumps(EMPTY_PROGRESS))


def levels_json_text(assets_root, entries):
    """Levels.json with the generated level list and the settings it already holds."""
    settings = DEFAULT_SETTINGS
    path = os.path.join(assets_root, "Levels", "Levels.json")
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            settings = json.load(f).get("mGlobalSettings", DEFAULT_SETTINGS)
    return dumps({"Levels": entries, "mGlobalSettings": settings})


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", help="write into OUT/assets instead of the checkout")
    parser.add_argument("--check", action="store_true",
                        help="compare with the committed files and write nothing")
    args = parser.parse_args()

    files, entries = build_files()
    if args.check:
        stale = []
        for rel, text in sorted(files.items()):
            path = os.path.join(ASSETS, rel)
            if not os.path.exists(path) or open(path, encoding="utf-8").read() != text:
                stale.append(rel)
        with open(os.path.join(ASSETS, "Levels", "Levels.json"), encoding="utf-8") as f:
            if json.load(f).get("Levels") != json.loads(json.dumps(entries)):
                stale.append("Levels/Levels.json (the level list)")
        for name in entries:
            if '"LevelManager"' in files["Levels/%s.json" % name] and not os.path.exists(
                    os.path.join(ASSETS, "Levels", "LevelManager", name + ".json")):
                stale.append("Levels/LevelManager/%s.json (missing)" % name)
        for rel in stale:
            print("not what the generator makes: assets/" + rel)
        return 1 if stale else 0

    root = os.path.join(args.out, "assets") if args.out else ASSETS
    for rel, text in files.items():
        write_text(os.path.join(root, rel), text)
    write_text(os.path.join(root, "Levels", "Levels.json"), levels_json_text(root, entries))
    progress_files(root, entries, files)
    print("wrote %d levels and %d files below %s" % (len(entries), len(files) + 1, root))
    return 0


if __name__ == "__main__":
    sys.exit(main())
