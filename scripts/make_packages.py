#!/usr/bin/env python3
"""Archives the packed content: the resource package that ships with the client, and what the local server offers as
its content network (bundles with their manifest, and an expansion file).

Usage: make_packages.py PACKED_CONTENT_FOLDER
"""
import hashlib
import json
import sys
import zipfile
from pathlib import Path

BUNDLED_FOLDERS = ["Sound/2D", "BattleAudio", "Music/TownBGM"]
VERSION_CODE = 1


def md5(data):
    return hashlib.md5(data).hexdigest()


def files_in(folder):
    return sorted(path for path in folder.rglob("*") if path.is_file())


def write_archive(target, root, files, name_of=str):
    """Entries bear no date, so equal files make an equal archive. A comment gives the file's path in the content."""
    target.parent.mkdir(parents=True, exist_ok=True)
    with zipfile.ZipFile(target, "w") as archive:
        for file in files:
            path = file.relative_to(root).as_posix()
            entry = zipfile.ZipInfo(name_of(path))
            entry.comment = path.encode()
            archive.writestr(entry, file.read_bytes(), zipfile.ZIP_DEFLATED, compresslevel=1)
    return target.read_bytes()


def write_resource_package(root):
    files = files_in(root / "resources")
    write_archive(root / "resources.zip", root, files)
    digests = sorted(md5(file.read_bytes()) for file in files)
    (root / "resources.md5").write_text(md5("".join(digests).encode()))


def write_bundle(root, folder):
    def asset_name(path):
        return "assets/resources/" + path.lower()

    name = asset_name(folder).replace("/", "_")
    data = write_archive(root / "network/bundles" / name, root, files_in(root / folder), asset_name)
    return {"name": name, "md5": md5(data), "md5_calcUsingTime": "0", "byteCount": str(len(data))}


def write_network(root):
    manifest = [write_bundle(root, folder) for folder in BUNDLED_FOLDERS]
    (root / "network/bundles/JsonManiFest.json").write_text(json.dumps(manifest, indent=1))
    data = write_archive(root / f"network/obb/{VERSION_CODE}.obb", root, files_in(root / "Music"))
    (root / f"network/obb/{VERSION_CODE}.obb.info").write_text(md5(data))


if __name__ == "__main__":
    content = Path(sys.argv[1])
    write_resource_package(content)
    write_network(content)
