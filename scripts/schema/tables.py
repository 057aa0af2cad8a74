"""Emits what a table has besides its row type: container, index and place in the load order."""

from . import cpp
from .model import PRIMITIVES


def files(schema):
    loaded = [schema.record(name) for name in schema.load_order]
    lines = [_definition(row) for row in loaded]
    lines += ["", "std::span<TableBase* const> tablesInLoadOrder() {", "    static TableBase* const tables[] = {"]
    lines += [f"        &{_index_name(row)}," for row in loaded]
    lines += ["    };", "    return tables;", "}"]
    needed = [schema.record(name) for name in schema.needs_rows]
    lines += ["", "bool needsRows(const TableBase& table) {"]
    lines += [f"    static const std::array<const TableBase*, {len(needed)}> tables{{"]
    lines += [f"        &{_index_name(row)}," for row in needed]
    lines += ["    };", "    return std::ranges::find(tables, &table) != tables.end();", "}"]
    includes = ["<algorithm>", "<array>", "tables/index/row_type.h", "tables/index/table_loading.h", "tables/rows.h"]
    yield "tables/indexes.cpp", cpp.source(includes, lines)


def declarations(schema, record):
    """What follows a row type in its header."""
    if not record.is_row:
        return []
    lines = [f"using {record.name}_table = TableFile<{record.name}>;"]
    if record.name in schema.load_order:
        lines += [f"/// By {' and '.join(record.key)}."] if record.key else []
        lines.append(f"extern {_index_type(record)} {_index_name(record)};")
    return lines


def row_id_function(schema, enum):
    """idOf() for an enumeration that names the rows of a table."""
    row = schema.record(enum.name.removeprefix("E_"))
    field = row and next((each for each in row.fields if each.values == enum.name), None)
    if not field:
        return []
    id_type = PRIMITIVES[field.type].cpp
    return [f"constexpr {id_type} idOf({enum.name} value) {{ return static_cast<{id_type}>(value); }}"]


def _index_name(row):
    return row.name + ("_k" if row.key else "_l")


def _index_type(row):
    if len(row.key) == 1 and row.field_named(row.key[0]).type == "string":
        return f"TextKeyTable<{row.name}>"
    return f"{('ListTable', 'OneKeyTable', 'TwoKeyTable')[len(row.key)]}<{row.name}>"


def _definition(row):
    arguments = [row.name] + [f"&{row.name}::{cpp.identifier(name)}" for name in row.key]
    return f"{_index_type(row)} {_index_name(row)}{{rowType<{', '.join(arguments)}>}};"
