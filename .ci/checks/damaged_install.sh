#!/usr/bin/env bash
# The real client on a damaged copy of its content: a file that cannot be read is named to the player in words of the
# program's own, and the program ends with a failure, in place of a title or a town without words or buttons.
set -euo pipefail
cd "$(dirname "$0")/../.."
bin=build/dev/bin
content=build/dev/content
# Beside the build, so that the program's copy can be a link: it finds its content beside its own folder.
copy=$(mktemp -d -p build damaged-install.XXXXXX)
trap 'rm -rf "$copy"' EXIT

# mirror FROM TO: the folder TO, whose entries link to those of FROM.
mirror() {
    mkdir -p "$2"
    for entry in "$1"/*; do ln -s "$(realpath "$entry")" "$2/$(basename "$entry")"; done
}

# damage FILE: a fresh copy of the content whose FILE is cut short.
damage() {
    rm -rf "$copy/content"
    mirror "$content" "$copy/content"
    local from=$content to=$copy/content part
    IFS=/ read -ra parts <<<"$1"
    for part in "${parts[@]:0:${#parts[@]}-1}"; do
        from=$from/$part to=$to/$part
        rm "$to"
        mirror "$from" "$to"
    done
    rm "$to/${parts[-1]}"
    head -c 100 "$from/${parts[-1]}" >"$to/${parts[-1]}"
}

mkdir -p "$copy/bin"
ln "$bin/legions" "$copy/bin/legions" 2>/dev/null || cp "$bin/legions" "$copy/bin/legions"

# play FILE NAMED: the client on a copy with FILE damaged names NAMED, and ends with a failure. It plays its way into
# the town, each step within the script's patience: the damaged file is to end it on the way.
play() {
    local file=$1 named=$2 log=$copy/log status=0
    damage "$file"
    rm -rf "$copy/data"
    "$bin/legions-server" --free-ports -- "$copy/bin/legions" --account veteran --data "$copy/data" --offscreen \
        --taps .ci/checks/damaged_install.taps >"$log" 2>&1 || status=$?
    if [ "$status" = 0 ] || ! grep -qF "files are damaged ($named)" "$log"; then
        cat "$log"
        echo "A damaged $file was not told, or the client went on (status $status)."
        exit 1
    fi
    echo "A damaged $file is told, and ends the client."
}

play LocalText/loc_text.bytes LocalText/loc_text.bytes
play fonts/body.ttf fonts/body.ttf
play templates/town/UIS_Town.xml UI/Prefabs/Scenes/UIS_Town
