class Legion:
    def __init__(self, hp):
        self.hp = hp

    def hurt(self, amount):
        self.hp = self.hp - amount


def striker(damage):
    def strike(target):
        nonlocal damage
        damage = damage + 1
        target.hurt(damage)

    return strike


def main():
    total = 0
    for i in range(1, 200001):
        legion, strike = Legion(100), striker(i % 5)
        for _ in range(10):
            strike(legion)
        total += legion.hp
    assert total == 5000000


main()
