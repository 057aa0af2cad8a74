"""Reads .schema files: a declaration begins in the first column and its body is indented."""

import re
from typing import NamedTuple

from .checks import check_schema
from .model import Bound, Enum, Field, Range, Message, Record, RowName, Schema, SchemaError, Topic


class Line(NamedTuple):
    place: str
    text: str
    comment: list

    def match(self, pattern, expected):
        found = re.fullmatch(pattern, self.text)
        if not found:
            raise SchemaError(self.place, f"expected {expected}")
        return found


def read_schema(sources):
    schema = Schema()
    for layer in schema.layers:
        for path in sorted((sources / layer.name / layer.folder).glob("*.schema")):
            layer.topics.append(Topic(f"{layer.name}/{layer.folder}/{path.stem}.h"))
            for head, body in _blocks(path):
                reader = _READERS.get(head.text.split()[0])
                if not reader:
                    raise SchemaError(head.place, f"expected one of {', '.join(_READERS)}")
                reader(schema, layer, head, body)
    check_schema(schema)
    return schema


def _blocks(path):
    blocks, comment = [], []
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if raw.lstrip().startswith("#"):
            continue
        code, _, remark = raw.partition("///")
        comment += [remark.strip()] if remark else []
        if not code.strip():
            continue
        line = Line(f"{path}:{number}", " ".join(code.split()), comment)
        comment = []
        if blocks and code[0].isspace():
            blocks[-1][1].append(line)
        else:
            blocks.append((line, []))
    return blocks


def _read_field(line):
    pattern = (
        r"(\w+) (?:list<(\w+)>|(\w+))(?: max (\d+))?(?: inline (\d+))?(?: of (\w+))?"
        r"(?: (fraction|nonzero|(?:end )?time|text|sprite|joint of [\w.]+|node in [\w/]+|(?:sounds?|(?:gendered )?model)(?: in [\w/]+)?))?(?: in (-?\d+)\.\.(-?\d+)(?: if (\w+) is ([\w.|]+))?)?"
        r"(?: at most (\w+)\.(\w+) of (\w+))?"
        r"(?: row (\w+)(?:\.(\w+))?(?: with (?:(\w+)\.(\w+) of )?(\w+))?(?: or (\d+))?)?(?: (?:reward )?by (\w+))?"
    )
    expected = (
        "NAME TYPE [max N] [inline N] [of ENUM] [fraction|nonzero|[end ]time|text|sprite|joint of [TABLE.]FIELD|node in TEMPLATE[/PATH]|sound[s]|[gendered ]model [in FOLDER]] [in LEAST..MOST [if FIELD is KIND|KIND]] "
        "[at most TABLE.COLUMN of FIELD] [row TABLE[.COLUMN] [with [TABLE.COLUMN of] FIELD] [or NONE]] [[reward] by FIELD]"
    )
    found = line.match(pattern, expected).groups()
    name, entry, plain, maximum, inline_count, values, rule, least, most, if_field, if_kinds = found[:11]
    bound_table, bound_column, bound_by, row, row_column, with_table, with_column, with_field = found[11:19]
    row_none, reward_by = found[19:]
    maximum, inline_count = maximum and int(maximum), inline_count and int(inline_count)
    rule, _, folder = (rule or "").partition(" in ")
    rule, _, joint_of = rule.partition(" of ")
    first_key = Bound(with_table, with_column, with_field) if with_field else None
    names = RowName(row, row_column, row_none and int(row_none), first_key) if row else None
    kinds = if_kinds.split("|") if if_kinds else []
    span = Range(int(least), int(most), if_field, kinds) if least is not None else None
    bound = Bound(bound_table, bound_column, bound_by) if bound_table else None
    return Field(
        name,
        line.place,
        line.comment,
        entry or plain,
        bool(entry),
        maximum,
        values,
        inline_count,
        rule or None,
        names,
        reward_by,
        span,
        bound,
        folder,
        joint_of,
    )


def _read_record(schema, layer, head, body):
    kind, name, key = head.match(r"(record|table) (\w+)(?: key (\w+(?: \w+)?))?", "NAME [key FIELD [FIELD]]").groups()
    record = Record(name, head.place, head.comment, layer.topics[-1], kind == "table", (key or "").split())
    record.fields = [_read_field(line) for line in body]
    record.topic.records.append(schema.declare(record))


def _declare_enum(schema, layer, head):
    layer.enums.append(schema.declare(Enum(head.match(r"\w+ (\w+)", "one name")[1], head.place, head.comment)))
    return layer.enums[-1]


def _read_enum(schema, layer, head, body):
    enum = _declare_enum(schema, layer, head)
    for line in body:
        for word in line.text.split():
            name, value = line._replace(text=word).match(r"(\w+)(?:=(-?\d+))?", "NAME or NAME=VALUE").groups()
            enum.add(line.place, name, value and int(value))


def _read_messages(schema, layer, head, body):
    codes = _declare_enum(schema, layer, head)
    are_requests = head.text.startswith("requests")
    pattern, expected = (
        (r"(\w+) (\w+) -> (\w+)(?: or (\w+))?", "NAME PARAMETER -> RESULT [or RESULT]")
        if are_requests
        else (r"(\w+) (\w+)", "NAME RECORD")
    )
    for line in body:
        codes.add(line.place, line.text.split()[0])
        if line.text.split()[1:] == ["unused"]:
            continue
        name, *words = line.match(pattern, expected).groups()
        carried, *results = [None if word == "none" else word for word in words if word]
        message = Message(codes.name, name, line.place, carried, results)
        (schema.requests if are_requests else schema.pushes).append(message)


def _read_load_order(schema, _layer, _head, body):
    for line in body:
        for name in line.text.split():
            if name in schema.load_order:
                raise SchemaError(line.place, f"{name} is loaded twice")
            schema.load_order[name] = line.place


def _read_needs_rows(schema, _layer, _head, body):
    for line in body:
        for name in line.text.split():
            if name in schema.needs_rows:
                raise SchemaError(line.place, f"{name} is listed twice")
            schema.needs_rows[name] = line.place


def _read_needs_members(schema, _layer, _head, body):
    for line in body:
        table, *members = line.text.split()
        if table in schema.needs_members:
            raise SchemaError(line.place, f"{table} is listed twice")
        if not members:
            raise SchemaError(line.place, f"expected {table} MEMBER...")
        schema.needs_members[table] = (line.place, members)


_READERS = {
    "record": _read_record,
    "table": _read_record,
    "enum": _read_enum,
    "requests": _read_messages,
    "pushes": _read_messages,
    "load_order": _read_load_order,
    "needs_rows": _read_needs_rows,
    "needs_members": _read_needs_members,
}
