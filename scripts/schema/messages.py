"""Emits the types that belong to each request and push."""

from . import cpp

_INCLUDES = ["protocol/codec/no_record.h", "protocol/enums.h", "protocol/records_fwd.h"]


def files(schema):
    yield "protocol/request_types.h", cpp.header(_INCLUDES, _requests(schema))
    yield "protocol/push_types.h", cpp.header(_INCLUDES, _pushes(schema))


def _specialisation(template, message, aliases):
    members = " ".join(f"using {alias} = {record or 'NoRecord'};" for alias, record in aliases.items())
    return f"template <> struct {template}<{message.codes}::{cpp.identifier(message.name)}> {{ {members} }};"


def _requests(schema):
    lines = ["template <cs_request_type type> struct RequestTypes;"]
    for request in schema.requests:
        aliases = {"Param": request.body, **dict(zip(("Result", "OtherResult"), request.results))}
        lines.append(_specialisation("RequestTypes", request, aliases))
    return lines


def _pushes(schema):
    lines = ["template <auto type> struct PushTypes;"]
    return lines + [_specialisation("PushTypes", push, {"Body": push.body}) for push in schema.pushes]
