# The APRCs of tst_aprc's loans, worked out apart from the program: each payment's time in years
# as exact fractions (whole months or weeks counted back from its date, the days left over over
# the days of the year ending on the last of them), the root of
# sum(P * (1 + X) ** -t) = net halved out of [0, 10] in 60-digit decimals.
import calendar
from datetime import date, timedelta
from decimal import Decimal, getcontext
from fractions import Fraction

getcontext().prec = 60


def months_back(d, n):
    index = d.year * 12 + d.month - 1 - n
    y, m = divmod(index, 12)
    return date(y, m + 1, min(d.day, calendar.monthrange(y, m + 1)[1]))


def years(drawdown, paid, weekly):
    if weekly:
        days = (paid - drawdown).days
        whole, rest = divmod(days, 7)
        per_year = 52
    else:
        whole = (paid.year - drawdown.year) * 12 + paid.month - drawdown.month
        while whole > 0 and months_back(paid, whole) < drawdown:
            whole -= 1
        rest = (months_back(paid, whole) - drawdown).days
        per_year = 12
    last = drawdown + timedelta(days=rest)
    year_days = (last - months_back(last, 12)).days
    return Fraction(whole, per_year) + Fraction(rest, year_days)


def aprc(net, payments, weekly=False):
    flows = [(Decimal(cents), years(drawdown_of[0], paid, weekly)) for paid, cents in payments]

    def value(x):
        return sum(c / (1 + x) ** (Decimal(t.numerator) / Decimal(t.denominator)) for c, t in flows) - net

    low, high = Decimal(0), Decimal(10)
    for _ in range(200):
        middle = (low + high) / 2
        if value(middle) > 0:
            low = middle
        else:
            high = middle
    return low * 100


def monthly(first, count, cents):
    return [(months_back(first, -k), cents) for k in range(count)]


def weekly(first, count, cents, step=7):
    return [(first + timedelta(days=step * k), cents) for k in range(count)]


drawdown_of = [None]
rows = [
    ("one payment after a year", date(2024, 1, 15), 100000, [(date(2025, 1, 15), 106500)], False),
    ("six equal months", date(2024, 2, 1), 100000, monthly(date(2024, 3, 1), 6, 17000), False),
    ("interest only, (1 + r/12)^12 - 1", date(2024, 1, 15), 1000000,
     monthly(date(2024, 2, 15), 11, 5000) + [(date(2025, 1, 15), 1005000)], False),
    ("odd days before the first month", date(2023, 1, 10), 100000, monthly(date(2023, 2, 1), 6, 17000), False),
    ("odd days over 29 February", date(2024, 2, 20), 100000, monthly(date(2024, 4, 1), 3, 34000), False),
    ("odd days in a common year", date(2023, 2, 20), 100000, monthly(date(2023, 4, 1), 3, 34000), False),
    ("weekly with two odd days", date(2024, 1, 1), 100000, weekly(date(2024, 1, 10), 8, 12600), True),
    ("every two weeks", date(2024, 1, 1), 100000, weekly(date(2024, 1, 15), 8, 12600, 14), True),
    ("a charge at the start", date(2024, 1, 15), 980000,
     monthly(date(2024, 2, 15), 11, 5000) + [(date(2025, 1, 15), 1005000)], False),
    ("a deferred first payment", date(2024, 1, 15), 100000, monthly(date(2024, 5, 15), 6, 17500), False),
    ("quarterly", date(2024, 1, 15), 100000,
     [(months_back(date(2024, 4, 15), -3 * k), 26000) for k in range(4)], False),
]
for name, drawdown, net, payments, is_weekly in rows:
    drawdown_of[0] = drawdown
    print(f"{name}: {drawdown} {net} {len(payments)} -> {aprc(Decimal(net), payments, is_weekly):.15f}")
    for paid, _ in payments[:3]:
        print("   ", paid, years(drawdown, paid, is_weekly))
