"""Emits the run-time descriptions of records and enumerations."""

from . import cpp
from .model import PRIMITIVES
from .sent_strings import sent_strings


def files(schema):
    for layer in schema.layers:
        yield f"{layer.name}/catalogue.cpp", _catalogue(schema, layer)


def _catalogue(schema, layer):
    lines = [line for enum in layer.enums for line in _enum_info(enum)]
    lines += [line for record in layer.records for line in _record_info(schema, record)]
    enums = [f'{{"{enum.name}", &enumInfo({enum.name}{{}})}}' for enum in layer.enums]
    lines += _list_function("const NamedEnumInfo", f"{layer.name}Enums", enums)
    records = [f"&{record.name}::recordInfo()" for record in layer.records]
    lines += _list_function("const RecordInfo* const", f"{layer.name}Records", records)
    if layer.name == "protocol":
        sent = [f'{{"{message}", "{record.name}.{field.name}"}}' for message, record, field in sent_strings(schema)]
        lines += _list_function("const SentString", "clientSentStrings", sent)
    if layer.name == "tables":
        needed = [f'{{"{name}", "{" ".join(members)}"}}' for name, (_, members) in schema.needs_members.items()]
        lines += _list_function("const NeededMembers", "neededMembers", needed or ['{"", ""}'])
    return cpp.source([_catalogue_header(layer), f"{layer.name}/{layer.umbrella}.h"], lines)


def _catalogue_header(layer):
    return {"protocol": "protocol/catalogue/catalogue.h", "tables": "tables/table_catalogue.h"}[layer.name]


def _list_function(entry_type, name, entries):
    head = [f"std::span<{entry_type}> {name}() {{", f"    static {entry_type} entries[] = {{"]
    return head + [f"        {entry}," for entry in entries] + ["    };", "    return entries;", "}"]


def _enum_info(enum):
    members = ", ".join(f"{name} = {value}" for name, value in enum.members.items())
    return [
        f"const EnumInfo& enumInfo({enum.name}) {{",
        f'    static const EnumInfo info("{members}");',
        "    return info;",
        "}",
    ]


def _field_info(schema, field):
    kind = field.type.upper() if field.type in PRIMITIVES else "RECORD" if schema.record(field.type) else "U16"
    names = field.type if schema.enum(field.type) else field.values
    parts = [
        f'"{field.name}"',
        f"FieldKind::{kind.capitalize()}",
        "true" if field.is_list else "false",
        "codec::noMaximum" if field.maximum is None else str(field.maximum),
        f"&{field.type}::recordInfo()" if schema.record(field.type) else "nullptr",
        f"&enumInfo({names}{{}})" if names else "nullptr",
    ]
    if field.has_rules:
        rules = {"fraction": "Fraction", "nonzero": "NonZero", "time": "TimeOfDay", "end time": "EndTimeOfDay", "text": "Text", "sound": "Sound"}
        rules |= {"sounds": "Sounds", "sprite": "Sprite", "model": "Model", "gendered model": "GenderedModel"}
        rules |= {"joint": "Joint", "node": "Node"}
        rule = rules.get(field.rule, "Any")
        row = field.names_row
        parts += [
            f"FieldRule::{rule}",
            f'"{row.table}"' if row else '""',
            f'"{row.column}"' if row and row.column else '""',
            f"std::int64_t{{{row.none}}}" if row and row.none is not None else "std::nullopt",
            f'"{field.reward_by}"' if field.reward_by else '""',
            _range(field.range),
            _row_column(field.bound),
            _row_column(row and row.first_key),
            f'"{field.folder}"',
            f'"{field.joint_of}"',
        ]
    return f"        {{{', '.join(parts)}}},"


def _row_column(given):
    if not given:
        return "std::nullopt"
    return f'RowColumn{{"{given.table or ""}", "{given.column or ""}", "{given.by}"}}'


def _range(span):
    if not span:
        return "std::nullopt"
    kinds = "|".join(span.kinds)
    return f'FieldRange{{{span.least}LL, {span.most}LL, "{span.kind_field or ""}", "{kinds}"}}'


def _record_info(schema, record):
    key = ", ".join(f'"{name}"' for name in record.key)
    return [
        f"const RecordInfo& {record.name}::recordInfo() {{",
        "    static const FieldInfo fields[] = {",
        *(_field_info(schema, field) for field in record.fields),
        "    };",
        f'    static constexpr RecordInfo info{{"{record.name}", fields, {str(record.is_row).lower()}, {{{key}}}}};',
        "    return info;",
        "}",
    ]
