"""What a schema declares."""

from dataclasses import dataclass, field
from typing import NamedTuple, Optional


class SchemaError(Exception):
    def __init__(self, place, message):
        super().__init__(f"{place}: error: {message}")


class Primitive(NamedTuple):
    cpp: str
    least_size: int


PRIMITIVES = {
    **{f"u{bits}": Primitive(f"std::uint{bits}_t", bits // 8) for bits in (8, 16, 32, 64)},
    **{f"i{bits}": Primitive(f"std::int{bits}_t", bits // 8) for bits in (8, 16, 32, 64)},
    "f32": Primitive("float", 4),
    "bool": Primitive("bool", 1),
    "string": Primitive("std::string", 1),
    "bytes": Primitive("std::vector<std::uint8_t>", 1),
}


@dataclass
class Declaration:
    name: str
    place: str
    comment: list


@dataclass
class Field(Declaration):
    type: str
    is_list: bool
    maximum: Optional[int]
    values: Optional[str]  # the enumeration that names the values of an integer field
    inline_count: Optional[int] = None  # the entries of a list that it keeps within the record
    # What a row's value must be beyond its type: "fraction" (0, 1], "nonzero", a "time" of day ("end time" for one that
    # ends a span, which may be 24:00), or the key of a "text"
    # (or empty, for none), of a "sprite" of the art, of a "sound" of the art ("sounds" joined by '|'), or of a "model"
    # of the art ("gendered model" where the client adds "_Male" or "_Female"), under the folder, a "joint" of the
    # model that another field of the row names, or a "node" of the template that the folder names, under the path
    # that follows the template's name there.
    rule: Optional[str] = None
    names_row: Optional["RowName"] = None  # the table whose row the value names
    reward_by: Optional[str] = None  # the field of the kind (a reward, box or combine type, and the like) that says which table the value names
    range: Optional["Range"] = None  # the least and most that a row's value may be
    bound: Optional["Bound"] = None  # the column of another table's row that the value may be at most
    folder: str = ""  # with a sound or a model: the folder of the art under which the client finds it; with a node, TEMPLATE[/PATH]
    joint_of: str = ""  # with a joint: the field of the row that names the model whose joint it is, or TABLE.COLUMN for the models of every row of another table

    @property
    def has_rules(self):
        return bool(self.rule or self.names_row or self.reward_by or self.range or self.bound)


class Range(NamedTuple):
    least: int
    most: int
    kind_field: Optional[str]  # the field of the row whose kinds alone the range holds for; None for every row
    kinds: list  # the names of those kinds, members of that field's enumeration


class Bound(NamedTuple):
    """A value that is at most the column of the row of a table that another field of the row names: an index."""

    table: str
    column: str
    by: str


class RowName(NamedTuple):
    table: str
    column: Optional[str]  # the column of that table whose value the field names; None for its first key
    none: Optional[int]  # the value that names no row and stands for none, such as 0
    # Where the value is the second key of a row of two keys: the field of the row that holds the first (its "by"),
    # or the column of the row of another table that the field names (a hero's skill, for a level of that skill)
    first_key: Optional["Bound"] = None


@dataclass
class Record(Declaration):
    topic: "Topic"
    is_row: bool
    key: list
    fields: list = field(default_factory=list)

    def field_named(self, name):
        return next((each for each in self.fields if each.name == name), None)


@dataclass
class Enum(Declaration):
    members: dict = field(default_factory=dict)

    def add(self, place, name, value=None):
        if name in self.members:
            raise SchemaError(place, f"{self.name} has two members named {name}")
        self.members[name] = value if value is not None else next(reversed(self.members.values()), -1) + 1


@dataclass
class Message:
    """A request or a push that is in use. None stands for no record."""

    codes: str
    name: str
    place: str
    body: Optional[str]
    results: list


@dataclass
class Topic:
    header: str
    records: list = field(default_factory=list)


@dataclass
class Layer:
    """The declarations of one library, protocol or tables."""

    name: str
    folder: str
    umbrella: str
    enum_type: str
    topics: list = field(default_factory=list)
    enums: list = field(default_factory=list)

    @property
    def records(self):
        return [record for topic in self.topics for record in topic.records]


class Schema:
    def __init__(self):
        self.protocol = Layer("protocol", "messages", "records", "std::uint16_t")
        self.tables = Layer("tables", "rows", "rows", "std::int32_t")
        self.layers = (self.protocol, self.tables)
        self.types = {}
        self.requests = []
        self.pushes = []
        self.load_order = {}  # table name -> where it is listed
        self.needs_rows = {}  # the same, for a table that the game cannot run without
        self.needs_members = {}  # table name -> (where, the keys that the game reads: members of its key's enumeration, or numbers)

    def declare(self, declaration):
        if declaration.name in self.types:
            raise SchemaError(declaration.place, f"{declaration.name} is declared twice")
        self.types[declaration.name] = declaration
        return declaration

    def record(self, name):
        found = self.types.get(name)
        return found if isinstance(found, Record) else None

    def enum(self, name):
        found = self.types.get(name)
        return found if isinstance(found, Enum) else None

    def nested(self, record):
        return [self.record(each.type) for each in record.fields if self.record(each.type)]

    def fixed_size(self, type_name):
        """The bytes that every value of a type takes on the wire, or None when they differ from value to value."""
        if type_name in ("string", "bytes"):
            return None
        if type_name in PRIMITIVES or self.enum(type_name):
            return self.least_size(type_name)
        fields = self.record(type_name).fields
        if any(each.is_list or self.fixed_size(each.type) is None for each in fields):
            return None
        return self.least_size(type_name)

    def least_size(self, type_name):
        """The bytes that the shortest value of a type takes on the wire."""
        if type_name in PRIMITIVES:
            return PRIMITIVES[type_name].least_size
        if self.enum(type_name):
            return 2
        return sum(1 if each.is_list else self.least_size(each.type) for each in self.record(type_name).fields)
