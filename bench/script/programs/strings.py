import re


def main():
    length = 0
    for _ in range(20):
        parts = []
        for i in range(1, 10001):
            parts.append("legion" + str(i) + "=" + str(i % 97))
        text = ";".join(parts)
        for match in re.finditer(r"(\w+)=(\d+)", text):
            name, value = match.groups()
            length += len(name) + len(value)
        length += len(re.sub(r"\d+", "#", text))
    assert length == 4357080


main()
