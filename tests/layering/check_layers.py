#!/usr/bin/env python3
"""Checks that the run-time layer's libraries depend one way.

Each folder of runtime/ is one library. A folder may include only itself and the
folders below it in LAYERS, and its CMake target links exactly the libraries of
the folders it includes. A wrong arrow, or a link that no include needs, fails.

    check_layers.py <source folder>
"""
import pathlib
import re
import sys

# Each library, and the libraries it may use. Nothing of the program (app/,
# forms/) or of the tools is visible from the run-time layer.
LAYERS = {
    "base": set(),
    "format": {"base"},
    "backend": {"base"},
    "builder": {"base", "format", "backend"},
    "core": {"base", "format", "backend", "builder"},
    "qt": {"base", "backend"},
    "win32": {"base", "backend", "format"},
    "start": {"base", "backend", "core", "qt", "win32"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
LINK = re.compile(r"target_link_libraries\(\s*(\w+)([^)]*)\)", re.S)


def included_folders(folder: pathlib.Path, root: pathlib.Path):
    """Yields (file, line, included path) for every project include of the folder."""
    for source in sorted(folder.iterdir()):
        if source.suffix not in {".h", ".cpp"}:
            continue
        text = source.read_text()
        for match in INCLUDE.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            yield source.relative_to(root), line, match.group(1)


def linked_libraries(folder: pathlib.Path):
    """The rt_ libraries that the folder's targets link, by folder name."""
    text = (folder / "CMakeLists.txt").read_text()
    linked = set()
    for match in LINK.finditer(text):
        for word in match.group(2).split():
            if word.startswith("rt_"):
                linked.add(word[len("rt_"):])
    return linked


def check(root: pathlib.Path):
    problems = []
    runtime = root / "runtime"
    folders = sorted(p.name for p in runtime.iterdir() if p.is_dir())
    for name in folders:
        if name not in LAYERS:
            problems.append(f"runtime/{name}: a library with no place in the layers")
    for name, allowed in LAYERS.items():
        folder = runtime / name
        if not folder.is_dir():
            problems.append(f"runtime/{name}: the folder is missing")
            continue
        used = set()
        for source, line, path in included_folders(folder, root):
            parts = path.split("/")
            if len(parts) < 2:
                problems.append(f"{source}:{line}: include \"{path}\" by its path from the source folder")
                continue
            if parts[0] != "runtime":
                problems.append(f"{source}:{line}: the run-time layer includes \"{path}\" from outside runtime/")
                continue
            other = parts[1]
            if other == name:
                continue
            used.add(other)
            if other not in allowed:
                problems.append(f"{source}:{line}: runtime/{name} may not include runtime/{other} (\"{path}\")")
        linked = linked_libraries(folder)
        for missing in sorted(used - linked):
            problems.append(f"runtime/{name}/CMakeLists.txt: includes runtime/{missing} but does not link rt_{missing}")
        for extra in sorted(linked - used - {name}):
            problems.append(f"runtime/{name}/CMakeLists.txt: links rt_{extra} but includes nothing of it")
    return problems


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    problems = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} layering problem(s)")
        return 1
    print("the run-time libraries depend one way")
    return 0


if __name__ == "__main__":
    sys.exit(main())
