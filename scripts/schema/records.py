"""Emits the enumerations, the record types and their codec."""

from graphlib import TopologicalSorter

from . import cpp, tables
from .model import PRIMITIVES


def files(schema):
    for layer in schema.layers:
        stem = f"{layer.name}/{layer.umbrella}"
        yield f"{layer.name}/enums.h", _enums_header(schema, layer)
        yield f"{stem}_fwd.h", _forward_header(layer)
        yield f"{stem}.h", cpp.header([topic.header for topic in layer.topics], [])
        bodies = _takers(schema, layer) + [line for record in layer.records for line in _bodies(schema, record)]
        yield f"{stem}.cpp", cpp.source([f"{stem}.h", "protocol/codec/lists.h"], bodies)
        for topic in layer.topics:
            yield topic.header, _topic_header(schema, layer, topic)


def _forward_header(layer):
    names = [record.name for record in layer.records]
    every_type = f"template <template <class...> class List> using {layer.name.capitalize()}RecordTypes = List<"
    return cpp.header([], [*(f"struct {name};" for name in names), "", every_type + ", ".join(names) + ">;"])


def _enums_header(schema, layer):
    lines = []
    for enum in layer.enums:
        lines += [*cpp.comment(enum), f"enum class {enum.name} : {layer.enum_type} {{"]
        lines += [f"    {cpp.identifier(name)} = {value}," for name, value in enum.members.items()]
        lines += ["};", f"const EnumInfo& enumInfo({enum.name});", *tables.row_id_function(schema, enum), ""]
    support = "tables/index/row_ids.h" if layer is schema.tables else "base/text/enum_names.h"
    return cpp.header(["<cstdint>", support], lines)


def _topic_header(schema, layer, topic):
    includes = {"protocol/codec/record.h", f"{layer.name}/enums.h"}
    if any(field.inline_count for record in topic.records for field in record.fields):
        includes.add("base/containers/inline_list.h")
    if layer is schema.tables:
        includes.add("tables/index/table.h")
    order = TopologicalSorter()
    for record in topic.records:
        includes.update(nested.topic.header for nested in schema.nested(record) if nested.topic is not topic)
        order.add(record.name, *(nested.name for nested in schema.nested(record) if nested.topic is topic))
    lines = []
    for record in map(schema.record, order.static_order()):
        lines += [*_struct(schema, record), *tables.declarations(schema, record), ""]
    return cpp.header(sorted(includes), lines)


def _struct(schema, record):
    lines = [*cpp.comment(record), f"struct {record.name} {{"]
    for field in record.fields:
        # An initialiser on a class-type member would instantiate its constructor in every file that sees the record.
        starts_by_itself = field.is_list or field.type in ("string", "bytes") or schema.record(field.type)
        lines += cpp.comment(field, "    ")
        lines.append(f"    {cpp.type_of(field)} {cpp.identifier(field.name)}{'' if starts_by_itself else '{}'};")
    return lines + [
        "",
        "    void serialize(codec::IWriter& writer) const;",
        "    bool deserialize(codec::IReader& reader);",
        f"    bool operator==(const {record.name}&) const;",
        "    static const RecordInfo& recordInfo();",
        "};",
    ]


def _read(schema, field):
    value = ["reader", f"this->{cpp.identifier(field.name)}"]
    maximum = [] if field.maximum is None else [str(field.maximum)]
    if not field.is_list:
        return f"codec::ProtocolReader::read({', '.join(value + maximum)})"
    entry_size = _taken_size(schema, field.type)
    if entry_size is None:
        return f"codec::readList({', '.join(value + [str(schema.least_size(field.type))] + maximum)})"
    return f"codec::readFixedList({', '.join(value + [str(entry_size), 'takeEntry'] + maximum)})"


def _taken_size(schema, type_name):
    """The bytes of a value that can be taken from bytes known to be there, or None."""
    if type_name in PRIMITIVES:
        return PRIMITIVES[type_name].least_size if type_name not in ("bool", "string", "bytes") else None
    return _fixed_size(schema, schema.record(type_name)) if schema.record(type_name) else None


def _takers(schema, layer):
    """For each record of a fixed size, a function that takes its fields from bytes known to be there: a list of
    them is tested against the input once, and then taken entry by entry."""
    lines = [
        "template <codec::FixedWidth T>",
        "void take(const std::uint8_t*& data, T& v) {",
        "    codec::ProtocolReader::take(data, v);",
        "}",
    ]
    for record in layer.records:
        if _fixed_size(schema, record) is not None:
            lines += [f"void take(const std::uint8_t*& data, {record.name}& v) {{"]
            lines += [f"    codec::ProtocolReader::take(data, v.{cpp.identifier(field.name)});" for field in record.fields]
            lines += ["}"]
    taker = "[[maybe_unused]] constexpr auto takeEntry = [](const std::uint8_t*& data, auto& entry) { take(data, entry); };"
    return ["namespace {", "", *lines, taker, "", "}  // namespace", ""]


def _fixed_size(schema, record):
    """The bytes of a record whose fields all are numbers, truth values or enumerations, or None."""
    if any(schema.record(field.type) for field in record.fields):
        return None
    return schema.fixed_size(record.name)


def _read_whole(schema, record):
    """Reads a record of fixed size with one test of the length, which is most of its cost in a long list."""
    size = _fixed_size(schema, record)
    if size is None:
        return []
    return [
        f"    if (const std::uint8_t* data = reader.readWhole({size})) {{",
        "        take(data, *this);",
        "        return true;",
        "    }",
        "    // Field by field, so that short input keeps the fields that it holds.",
    ]


def _write(field):
    function = "writeList" if field.is_list else "ProtocolWriter::write"
    return f"codec::{function}(writer, this->{cpp.identifier(field.name)})"


def _bodies(schema, record):
    reads = "\n        && ".join(_read(schema, field) for field in record.fields)
    return [
        f"void {record.name}::serialize(codec::IWriter& writer) const {{",
        *(f"    {_write(field)};" for field in record.fields),
        "}",
        f"bool {record.name}::deserialize(codec::IReader& reader) {{",
        *_read_whole(schema, record),
        f"    return {reads};",
        "}",
        f"bool {record.name}::operator==(const {record.name}&) const = default;",
        "",
    ]
