"""Refuses a schema with file and line, rather than leaving it to the compiler to refuse the generated code."""

from graphlib import CycleError, TopologicalSorter

from .model import PRIMITIVES, SchemaError


def check_schema(schema):
    for layer in schema.layers:
        for record in layer.records:
            _check_fields(schema, record)
            _check_key(record)
        _check_topics_form_no_cycle(schema, layer)
    for message in schema.requests + schema.pushes:
        for name in filter(None, [message.body, *message.results]):
            _require(schema.record(name), message.place, f"unknown record {name}")
    for name, place in schema.load_order.items():
        _require(schema.record(name) and schema.record(name).is_row, place, f"unknown table {name}")
    for name, place in schema.needs_rows.items():
        _require(name in schema.load_order, place, f"{name} is not in the load order")
    for name, (place, members) in schema.needs_members.items():
        _require(name in schema.load_order, place, f"{name} is not in the load order")
        record = schema.record(name)
        key = record.field_named(record.key[0]) if len(record.key) == 1 else None
        _require(key and key.type not in ("string", "bytes", "bool", "f32"), place, f"{name} has no single key of numbers")
        enum = schema.enum(key.values or key.type)
        for member in members:
            if enum:
                _require(member in enum.members, place, f"{member} is no member of {enum.name}")
            else:
                _require(member.isdigit(), place, f"{member} is no key of {name}, which is keyed by numbers")


def _require(condition, place, message):
    if not condition:
        raise SchemaError(place, message)


def _check_fields(schema, record):
    _require(record.fields, record.place, f"{record.name} has no fields")
    for field in record.fields:
        _require(record.field_named(field.name) is field, field.place, f"two fields are named {field.name}")
        _require(field.type in PRIMITIVES or field.type in schema.types, field.place, f"unknown type {field.type}")
        _require(not field.values or schema.enum(field.values), field.place, f"unknown enumeration {field.values}")
        has_length = field.is_list or field.type in ("string", "bytes")
        _require(field.maximum is None or has_length, field.place, "only lists, strings and bytes have a maximum")
        if field.inline_count is not None:
            _check_inline(schema, field)
        _check_row_rules(schema, record, field)


def _check_inline(schema, field):
    _require(field.is_list and field.inline_count > 0, field.place, "only a list keeps entries inline, at least one")
    _require(schema.fixed_size(field.type) is not None, field.place, "only entries of a fixed size are kept inline")


# The enumerations of kinds whose members say which table a column of the same row names: a reward's type names the
# table of its template; a box's type, the table of what it holds; a combine's type, that of what it takes and makes;
# the types of an aim, a bond, a step of the guide, a way to grow stronger and a point of the world map, a skill's
# condition and an event's strategy, the table of what they are about; a maze cell's type, the table of its battles;
# a tournament task's type, the profession that its heroes must be of.
# The checker of the rows knows the table of each member.
KINDS_OF_ROW = (
    "E_g_reward_type",
    "E_g_itembox_type",
    "E_g_combine_type",
    "E_g_amass_aim_type",
    "E_g_hero_skill_replace_condition_type",
    "E_g_world_map_type",
    "E_g_hero_relation_type",
    "E_g_guide_type",
    "E_g_explore_event_strategy",
    "E_g_strong_way_type",
    "E_g_alliance_maze_pint_type",
    "E_g_competition_task_type",
)


def _check_row_rules(schema, record, field):
    if not field.has_rules:
        return
    _require(record.is_row, field.place, "only the fields of a table have rules for their values")
    if field.rule == "joint":
        table, _, column = field.joint_of.rpartition(".")
        holder = schema.record(table) if table else record
        _require(holder and any(other.name == column and other.rule == "model" for other in holder.fields), field.place,
                 "a joint is of the model that another field of the row, or a column of another table, names")
    if field.rule == "node":
        _require(field.folder, field.place, "a node is of a template that the rule names")
    if field.rule in ("time", "end time", "text", "sprite", "sound", "sounds", "model", "gendered model", "joint", "node"):
        _require(field.type == "string" and not (field.names_row or field.reward_by or field.range or field.bound),
                 field.place, f"only a string is a {field.rule}, and it has no other rule")
        return
    is_number = field.type in PRIMITIVES and field.type not in ("string", "bytes", "bool")
    _require(is_number or schema.enum(field.type), field.place, "only numbers have rules for their values")
    _require(field.rule != "fraction" or field.type == "f32", field.place, "only an f32 is a fraction")
    integral = field.type not in ("f32",)
    if field.names_row:
        _check_names_row(schema, record, field)
    if field.reward_by:
        kind = record.field_named(field.reward_by)
        _require(kind and kind.values in KINDS_OF_ROW, field.place,
                 f"{field.reward_by} is none of the kinds that say which table a column of the row names")
        _require(integral and not field.names_row, field.place, "a value named by its kind is an integer and names no other row")
    if field.range:
        _check_range(schema, record, field)
    if field.bound:
        _check_bound(schema, record, field)


def _check_range(schema, record, field):
    span = field.range
    _require(span.least <= span.most, field.place, f"{span.least}..{span.most} holds no value")
    if field.type in PRIMITIVES and field.type != "f32":
        bits = int(field.type[1:])
        signed = field.type.startswith("i")
        bottom, top = (-(1 << (bits - 1)), (1 << (bits - 1)) - 1) if signed else (0, (1 << bits) - 1)
        _require(bottom <= span.least and span.most <= top, field.place, f"{span.least}..{span.most} does not fit a {field.type}")
    if span.kind_field:
        kind = record.field_named(span.kind_field)
        if kind and kind.type == "string" and not kind.is_list:
            return  # a kind that is a text, as the script that a skill runs
        enum = kind and schema.enum(kind.values or kind.type)
        _require(enum, field.place, f"{span.kind_field} is no field of the row's kind")
        for name in span.kinds:
            _require(name in enum.members, field.place, f"{name} is no member of {enum.name}")


def _check_bound(schema, record, field):
    bound = field.bound
    target = schema.record(bound.table)
    _require(target and target.is_row and len(target.key) == 1 and bound.table in schema.load_order, field.place,
             f"{bound.table} is no loaded table of one key")
    column = target.field_named(bound.column)
    _require(column and not column.is_list and column.type in PRIMITIVES and column.type not in ("string", "bytes", "bool"),
             field.place, f"{bound.table} has no number column {bound.column}")
    _require(record.field_named(bound.by), field.place, f"the row has no field {bound.by}")


def _check_names_row(schema, record, field):
    names = field.names_row
    target = schema.record(names.table)
    _require(target and target.is_row and target.key, field.place, f"{names.table} is no table with a key")
    _require(field.type != "f32" and names.table in schema.load_order, field.place, "a row is named by an integer of a loaded table")
    if names.column:
        column = target.field_named(names.column)
        is_number = column and not column.is_list and column.type in PRIMITIVES and column.type not in ("string", "bytes", "bool", "f32")
        _require(is_number or (column and schema.enum(column.type)), field.place, f"{names.table} has no integer column {names.column}")
    if names.first_key:
        _check_first_key(schema, record, field)
    if names.none is not None and field.type in PRIMITIVES:
        bits = int(field.type[1:])
        top = (1 << bits) - 1 if field.type.startswith("u") else (1 << (bits - 1)) - 1
        _require(names.none <= top, field.place, f"{names.none} does not fit a {field.type}")


def _check_first_key(schema, record, field):
    names, first = field.names_row, field.names_row.first_key
    target = schema.record(names.table)
    _require(len(target.key) == 2 and not names.column, field.place,
             f"{names.table} is no table of two keys whose second the value is")
    _require(record.field_named(first.by), field.place, f"the row has no field {first.by}")
    if first.table:
        holder = schema.record(first.table)
        _require(holder and holder.is_row and len(holder.key) == 1 and first.table in schema.load_order, field.place,
                 f"{first.table} is no loaded table of one key")
        _require(holder.field_named(first.column), field.place, f"{first.table} has no column {first.column}")


def _check_key(record):
    allowed = ("u8", "u16", "u32") + (("string",) if len(record.key) == 1 else ())
    for name in record.key:
        field = record.field_named(name)
        _require(field, record.place, f"{record.name} lacks its key field {name}")
        _require(field.type in allowed and not field.is_list, record.place, f"{name} cannot be a key")


def _check_topics_form_no_cycle(schema, layer):
    includes = TopologicalSorter()
    for record in layer.records:
        needed = [nested.topic.header for nested in schema.nested(record) if nested.topic is not record.topic]
        includes.add(record.topic.header, *needed)
    try:
        includes.prepare()
    except CycleError as error:
        raise SchemaError(layer.name, f"topics need each other: {' -> '.join(error.args[1])}") from None
