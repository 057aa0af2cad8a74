#!/usr/bin/env python3
"""Refuses a string or bytes that a client may send (in a request's parameter or a client's push, at any depth) with
no bound in bytes in the schema, unless a reason here says why the local server keeps none of it for others or
bounds it in the handler. A string that the server keeps, passes on or sends to other players runs, unbounded, to
what one request may carry, and every later login of every player carries it again."""

import os
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "scripts"))
from schema.parser import read_schema  # noqa: E402

# A field of a record with no bound in the schema, and why that is sound.
REASONS = {
    "cs_chat_msg.content": "the chat's handler holds a line to chatLineMostBytes, four bytes for each character "
    "that the input lets a player type (localserver/features/social/chat.h)",
    "cs_chat_msg.link_obj": "the server rebuilds a shared thing from what the sender holds, and keeps none of these "
    "bytes; a line that others get carries the rebuilt record, which no bound of the client's may cut",
    "cs_send_world_msg.content": "the barrage's handler holds it to barrageMostBytes, four bytes for each character "
    "that the barrage lets a player type (localserver/features/social/chat.h)",
    "cs_player_id.name": "an answer to a challenge names the challenger by his id alone",
    "cs_pay_check.result": "the check finds the order by its guid and keeps none of the platform's words",
    "cs_pay_check.ext_info": "the check keeps none of the platform's words",
    "cs_micropayments_buy_info.channe": "it picks a row of the bags' table, and one that names none is refused",
}


def _sent_records(schema):
    """The records that a client sends, each with the first message that carries it."""
    sent = [(message.body, message.name) for message in schema.requests if message.body]
    sent += [(message.body, message.name) for message in schema.pushes if message.body and message.codes == "cs_c_push_type"]
    return sent


def unbounded(schema):
    """(record.field, message, place) of every string or bytes of what a client sends that has no bound in bytes: a
    list of strings has none whatever the bound on its length."""
    found, seen = {}, set()
    pending = _sent_records(schema)
    while pending:
        name, message = pending.pop()
        if name in seen:
            continue
        seen.add(name)
        for field in schema.record(name).fields:
            if field.type in ("string", "bytes") and (field.is_list or field.maximum is None):
                found.setdefault(f"{name}.{field.name}", (message, field.place))
            elif schema.record(field.type):
                pending.append((field.type, message))
    return found


def faults(schema, reasons=REASONS):
    found = unbounded(schema)
    messages = [
        f"{place}: error: {field} of {message} has no bound in bytes: give it the schema's max, within what the "
        "client lets a player type, or say in scripts/check_request_strings.py why the server keeps none of it"
        for field, (message, place) in sorted(found.items())
        if field not in reasons
    ]
    messages += [f"scripts/check_request_strings.py: error: {field} needs no reason: it is bounded, or no client sends it"
                 for field in reasons if field not in found]
    return messages


def main():
    found = faults(read_schema(Path(os.path.relpath(ROOT / "src"))))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
