#!/usr/bin/env python3
"""Refuses a string or bytes that a client may send (in a request's parameter or a client's push, at any depth) with
no bound in bytes in the schema, unless a line of the registry of unbounded strings says why the local server keeps
none of it for others or bounds it in the handler, and names the message that sends it. A string that the server
keeps, passes on or sends to other players runs, unbounded, to what one request may carry, and every later login of
every player carries it again. The registry, src/protocol/messages/unbounded_strings.txt, holds one reason for each
string that the schema leaves unbounded, what the server alone writes too; a line for a string that has a bound is
refused."""

import os
import re
import sys
from pathlib import Path
from typing import NamedTuple

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "scripts"))
from schema.parser import read_schema  # noqa: E402
from schema.sent_strings import sent_strings  # noqa: E402

REGISTRY = Path("src/protocol/messages/unbounded_strings.txt")
_LINE = re.compile(r"(\w+\.\w+)(?: \[([\w ]+)\])?: (.+)")


class Reason(NamedTuple):
    place: str
    messages: frozenset  # those in which a client sends the string; empty for one that only the server writes
    text: str


def read_registry(text, path=REGISTRY):
    """{record.field: Reason} of the registry's lines, and the faults of its form."""
    reasons, faults = {}, []
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        place = f"{path}:{number}"
        found = _LINE.fullmatch(line)
        if not found:
            faults.append(f"{place}: error: expected \"record.field [message ...]: reason\"")
        elif found[1] in reasons:
            faults.append(f"{place}: error: {found[1]} has a reason already: give it one")
        else:
            reasons[found[1]] = Reason(place, frozenset((found[2] or "").split()), found[3])
    return reasons, faults


def _unbounded(field):
    return field.type in ("string", "bytes") and (field.is_list or field.maximum is None)


def unbounded(schema):
    """{record.field: {message: place}} of every string or bytes of what a client sends that has no bound in bytes, with
    each message that sends it: a list of strings has none whatever the bound on its length."""
    found = {}
    for message, record, field in sent_strings(schema):
        if _unbounded(field):
            found.setdefault(f"{record.name}.{field.name}", {})[message] = field.place
    return found


def _has_no_bound(schema, name):
    record_name, _, field_name = name.partition(".")
    record = schema.record(record_name)
    field = record.field_named(field_name) if record else None
    return field is not None and _unbounded(field)


def faults(schema, reasons):
    found = unbounded(schema)
    messages = []
    for name, senders in sorted(found.items()):
        reason = reasons.get(name)
        for message, place in sorted(senders.items()):
            if reason is None or message not in reason.messages:
                messages.append(
                    f"{place}: error: {name} of {message} has no bound in bytes: give it the schema's max, within "
                    f"what the client lets a player type, or say in {REGISTRY} why the server keeps none of it, "
                    f"naming {message}")
    for name, reason in sorted(reasons.items()):
        if not _has_no_bound(schema, name):
            messages.append(f"{reason.place}: error: {name} needs no reason: the schema bounds it, or has no such field")
        for message in sorted(reason.messages - set(found.get(name, {}))):
            messages.append(f"{reason.place}: error: {name} is not sent in {message}: its reason names it for nothing")
    return messages


def main():
    reasons, found = read_registry((ROOT / REGISTRY).read_text(encoding="utf-8"))
    found += faults(read_schema(Path(os.path.relpath(ROOT / "src"))), reasons)
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
