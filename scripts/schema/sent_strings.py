"""The strings and bytes that a client sends: in a request's record or a client push's, at any depth."""


def sent_records(schema):
    """The record of each message that a client sends, with the message."""
    sent = [(message.body, message.name) for message in schema.requests if message.body]
    sent += [(message.body, message.name) for message in schema.pushes if message.body and message.codes == "cs_c_push_type"]
    return sent


def sent_strings(schema):
    """(message, record, field) of every string or bytes that a client sends, each once a message, in the schema's
    order of messages."""
    found = []
    for body, message in sent_records(schema):
        seen, pending = set(), [body]
        while pending:
            name = pending.pop()
            if name in seen:
                continue
            seen.add(name)
            record = schema.record(name)
            for field in record.fields:
                if field.type in ("string", "bytes"):
                    found.append((message, record, field))
                elif schema.record(field.type):
                    pending.append(field.type)
    return found
