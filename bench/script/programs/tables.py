def main():
    total = 0
    for _ in range(20):
        items, mapping = [], {}
        for i in range(1, 100001):
            items.append(i)
        for i in range(1, 20001):
            mapping[i * 7919] = i
        for _, value in enumerate(items):
            total += value
        for _, value in mapping.items():
            total += value
    assert total == 104001200000


main()
