#!/usr/bin/env python3
"""Writes level_payments.txt: loans with the level payment worked out in exact fractions.

Each line: principal in cents, annual rate in thousandths of a percent, months, and the level
payment P i / (1 - (1 + i)^-n) with i = rate / 1200000 (P / n without interest), rounded half
away from zero to the cent. Run it again after changing the cases: python3 level_payments.py
"""
from fractions import Fraction
from math import gcd
import random

D = 1200000


def level(cents, rate, months):
    if rate == 0:
        exact = Fraction(cents, months)
    else:
        i = Fraction(rate, D)
        exact = cents * i / (1 - (1 + i) ** -months)
    whole = exact.numerator // exact.denominator
    return whole + (1 if exact - whole >= Fraction(1, 2) else 0), exact


def exact_two_month_ties(count):
    """Loans of two months whose exact level payment ends in exactly half a cent."""
    found = []
    for rate in range(1, 1000001):
        # P (d + r)^2 / (d (2d + r)) = k + 1/2
        denominator = D * (2 * D + rate)
        step = denominator // gcd(2 * (D + rate) ** 2, denominator)
        if step > 10 ** 13:
            continue
        for j in range(1, 50):
            cents = step * j
            if cents > 10 ** 14:
                break
            _, exact = level(cents, rate, 2)
            if exact.denominator == 2:
                found.append((cents, rate, 2))
                break
        if len(found) == count:
            return found
    return found


cases = [
    (5100000, 5750, 1),      # 51,000 at 5.75 % for a month: 51,244.375
    (7300000, 4350, 1),      # 73,000 at 4.35 %: 73,264.625
    (5940000, 5050, 1),      # 59,400 at 5.05 %: 59,649.975
    (100001, 0, 2),          # 1,000.01 without interest over two months: 500.005
    (12345, 0, 8),           # 123.45 / 8 = 15.43125
    (10000000, 8750, 360),
    (10000000, 8750, 999),
    (1, 5000, 360),          # a cent: no payment of a cent at all
    (100000000000000, 1000000, 999),
    (100000000000000, 1, 999),
    (100, 999999, 2),
]
cases += exact_two_month_ties(6)
rng = random.Random(20261224)
for _ in range(400):
    cents = rng.choice([rng.randint(1, 10 ** 6), rng.randint(10 ** 6, 10 ** 9), rng.randint(10 ** 9, 10 ** 14)])
    rate = rng.choice([0, rng.randint(1, 20000), rng.randint(20000, 1000000), rng.randrange(0, 20000, 5)])
    months = rng.choice([rng.randint(1, 12), rng.randint(1, 999), 360, 180, 999])
    cases.append((cents, rate, months))

with open(__file__.replace('.py', '.txt'), 'w') as out:
    for cents, rate, months in cases:
        out.write(f'{cents} {rate} {months} {level(cents, rate, months)[0]}\n')
