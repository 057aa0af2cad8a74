"""Reads description files and expands their parts and parameters into plain statement trees."""

import ast
import operator
import re
from dataclasses import dataclass, field

BLOCK_WORDS = ("part", "model", "sound", "colors")
MAX_NESTING = 32
OPERATORS = {ast.Add: operator.add, ast.Sub: operator.sub, ast.Mult: operator.mul, ast.Div: operator.truediv}


class ArtError(Exception):
    """A mistake in a description; the message starts with its file and line."""


@dataclass
class Statement:
    """One line: a word, its plain arguments and its name=value options. A `use` has the part as its children."""

    word: str
    args: list
    options: dict
    place: str = field(repr=False)
    children: list = field(default_factory=list)

    def number(self, name, default=None):
        return float(self.options[name]) if name in self.options else default

    def vector(self, name, default=None):
        return numbers(self.options[name]) if name in self.options else default

    def flag(self, name):
        return name in self.args


def numbers(text):
    return tuple(float(item) for item in text.split(","))


def _statement(tokens, place):
    args = [token for token in tokens[1:] if "=" not in token]
    options = dict(token.split("=", 1) for token in tokens[1:] if "=" in token)
    return Statement(tokens[0], args, options, place)


def _evaluate(node):
    if isinstance(node, ast.Constant):
        return node.value
    if isinstance(node, ast.UnaryOp) and isinstance(node.op, ast.USub):
        return -_evaluate(node.operand)
    if isinstance(node, ast.BinOp) and type(node.op) in OPERATORS:
        return OPERATORS[type(node.op)](_evaluate(node.left), _evaluate(node.right))
    raise ValueError("only + - * / may stand in braces")


def _substitute(text, parameters):
    if "$" in text:
        text = re.sub(r"\$([A-Za-z]+)", lambda match: parameters[match[1]], text)
    if "{" in text:
        text = re.sub(r"\{([^}]*)\}", lambda match: f"{_evaluate(ast.parse(match[1], mode='eval').body):.5f}", text)
    return text


class Library:
    """Every block of a set of files. Parts and colours are shared by all of the files."""

    def __init__(self, paths):
        self.colors = {}
        self.parts = {}
        self.outputs = {}
        for path in paths:
            self._read(path)

    def _read(self, path):
        block = None
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            for text in line.split("//")[0].split(";"):
                if not text.strip():
                    continue
                statement = _statement(text.split(), f"{path}:{number}")
                if statement.word in BLOCK_WORDS:
                    block = self._open(statement)
                elif block is None:
                    raise ArtError(f"{statement.place}: '{statement.word}' stands outside any block")
                else:
                    block.children.append(statement)

    def _open(self, block):
        if block.word == "colors":
            self.colors.update(block.options)
            return None
        table = self.parts if block.word == "part" else self.outputs
        if len(block.args) != 1:
            raise ArtError(f"{block.place}: '{block.word}' takes one name")
        if block.args[0] in table:
            raise ArtError(f"{block.place}: '{block.args[0]}' is already defined at {table[block.args[0]].place}")
        table[block.args[0]] = block
        return block

    def expand(self, block, inherited=None, depth=0):
        """The statements of a block with every parameter filled in. A caller's value beats the part's default."""
        if depth > MAX_NESTING:
            raise ArtError(f"{block.place}: the part uses itself")
        parameters = {**block.options, **(inherited or {})}
        return [self._expand_statement(statement, parameters, depth) for statement in block.children]

    def _expand_statement(self, source, parameters, depth):
        try:
            args = [_substitute(arg, parameters) for arg in source.args]
            options = {name: _substitute(value, parameters) for name, value in source.options.items()}
            result = Statement(source.word, args, options, source.place)
            if result.word == "use" and args[0] != "none":
                result.children = self.expand(self.parts[args[0]], {**parameters, **options}, depth + 1)
        except KeyError as error:
            raise ArtError(f"{source.place}: unknown part or parameter {error}") from error
        except (ValueError, SyntaxError, IndexError, ZeroDivisionError) as error:
            raise ArtError(f"{source.place}: {error}") from error
        return result


def run(statement, action, *arguments):
    """Runs the action of a statement, blaming its line for whatever is malformed."""
    try:
        action(statement, *arguments)
    except (ValueError, KeyError, IndexError, TypeError, ZeroDivisionError) as error:
        raise ArtError(f"{statement.place}: bad '{statement.word}': {error!r}") from error
