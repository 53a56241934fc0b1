#!/usr/bin/env python3
"""Fails when an include line points against the order of the layers or when
project files include each other in a cycle.

The order is read from README.md: the line that begins with "Layers, lowest
first" names the layers' folders in backquotes, lowest first. A file of a
layer may include files of its own layer and of the layers below it. Files
outside every layer (tests, benchmarks, fuzz targets, tools) may include any
layer, but take part in the cycle check.
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".c"}


def read_order(root):
    for line in (root / "README.md").read_text(encoding="utf-8").splitlines():
        if line.startswith("Layers, lowest first"):
            order = re.findall(r"`([^`]+)`", line)
            if order:
                return order
    sys.exit("README.md has no line beginning 'Layers, lowest first' naming the layers")


def layer_of(path, order):
    """The index of the layer a project-relative path belongs to, or None.
    The longest folder that holds the path wins (a nested folder before the one that holds it)."""
    best, best_len = None, -1
    for index, folder in enumerate(order):
        if (path == folder or path.startswith(folder + "/")) and len(folder) > best_len:
            best, best_len = index, len(folder)
    return best


def project_files(root):
    skip = {"build", ".git"}
    for path in root.rglob("*"):
        rel = path.relative_to(root)
        if rel.parts and rel.parts[0] in skip:
            continue
        if path.suffix in SOURCE_SUFFIXES and path.is_file():
            yield rel.as_posix()


def find_cycle(graph):
    """One include cycle as a list of files, or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for target in graph.get(node, ()):
            if state.get(target) == 1:
                return stack[stack.index(target):] + [target]
            if target not in state:
                found = visit(target)
                if found:
                    return found
        stack.pop()
        state[node] = 2
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def check(root):
    order = read_order(root)
    files = set(project_files(root))
    graph = {}
    faults = []
    for rel in sorted(files):
        text = (root / rel).read_text(encoding="utf-8", errors="replace")
        targets = [t for t in INCLUDE.findall(text) if t in files]
        graph[rel] = targets
        source_layer = layer_of(rel, order)
        if source_layer is None:
            continue
        for target in targets:
            target_layer = layer_of(target, order)
            if target_layer is not None and target_layer > source_layer:
                faults.append(f"{rel} ({order[source_layer]}) includes {target} ({order[target_layer]}), a higher layer")
    cycle = find_cycle(graph)
    if cycle:
        faults.append("include cycle: " + " -> ".join(cycle))
    return faults


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
    faults = check(root)
    for fault in faults:
        print(fault)
    print(f"{len(faults)} layer faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
