#!/usr/bin/env python3
"""Prints the figures of the first-period and balloon rows of tst_payment_frequency, worked out
apart from the program in exact fractions.

First period: interest runs from the loan's date. The time to the first payment counts whole
unit periods measured back from it and the days left over the period's days (a month 30 days,
two weeks 14, a quarter 90, measured as 30 days a month); the odd days earn simple interest
P f i, rounded to the cent. Paid at the end of each period: within one period the first payment
pays the odd days' interest, and the level payment is that of P (1 + f i) / (1 + i); later, the
odd days' interest and every whole period's interest but the first payment's own are added to
the balance period by period, each rounded to the cent, and the level payment is that of the
balance. Paid at the start, the odd days and the whole periods before the first payment are
added so; within a period the first payment pays the odd days' interest.

Balloon: due at the end of the term, the level payment (P - B v^n) i / (1 - v^n), divided by
1 + i where payments fall at the start, when the balloon is due one period after the last one.
Run: python3 first_periods.py
"""
from datetime import date, timedelta
from fractions import Fraction as F
import calendar


def hu(x):
    w = x.numerator // x.denominator
    return w + (1 if x - w >= F(1, 2) else 0)


def clamped(y, m, d):
    return date(y, m, min(d, calendar.monthrange(y, m)[1]))


def months_later(d, k, day=None):
    y, m = divmod(d.month - 1 + k, 12)
    return clamped(d.year + y, m + 1, day or d.day)


def months_back(start, pay):
    months = (pay.year - start.year) * 12 + pay.month - start.month
    while months > 0 and months_later(pay, -months) < start:
        months -= 1
    return months, (months_later(pay, -months) - start).days


def time(start, pay, unit):
    if unit in (7, 14):
        days = (pay - start).days
        return days // unit, F(days % unit, unit)
    months, days = months_back(start, pay)
    if unit == "month":
        return months, F(days, 30)
    length = {"quarter": 90}[unit]
    total = 30 * months + days
    return total // length, F(total % length, length)


def level(P, i, n, B=0, start=False):
    v = 1 / (1 + i)
    e = (P - B * v ** n) * i / (1 - v ** n)
    if start:
        e /= 1 + i
    return hu(e)


def step(freq):
    return {"month": lambda f, k: months_later(f, k), "quarter": lambda f, k: months_later(f, 3 * k),
            14: lambda f, k: f + timedelta(days=14 * k), 7: lambda f, k: f + timedelta(days=7 * k)}[freq]


PER_YEAR = {"month": 12, "quarter": 4, 14: 26, 7: 52}


def first_period(name, unit, start_timing, loan, first, P=10000000, rate=8750, months=360):
    i = F(rate, 100000 * PER_YEAR[unit])
    n = -(-months * PER_YEAR[unit] // 12)
    t, f = time(loan, first, unit)
    odd = hu(P * f * i)
    deferred = t if start_timing else t - 1
    capitalised = 0
    if t > 0 and (deferred > 0 or odd > 0):
        b = P + odd
        for _ in range(deferred):
            b += hu(b * i)
        capitalised = b - P
        interest = 0 if start_timing else hu(b * i)
        base = b
    elif t > 0:
        interest = hu(P * i)
        base = P
    else:
        interest = odd
        base = P + odd if start_timing else hu(P * (1 + f * i) / (1 + i))
    A = level(base, i, n, 0, start_timing)
    balance = P + capitalised
    last = None
    count = 0
    for k in range(1, n + 1):
        if balance <= 0:
            break
        r = interest if k == 1 else hu(balance * i)
        principal = balance if k == n or A >= balance + r else A - r
        balance -= principal
        last = principal + r
        count = k
    print(f'    QTest::newRow("{name}") << ... << Cents({interest}) << Cents({capitalised}) << Cents({A}) << {count} << Cents({last});')


def balloon(name, unit, start_timing, P, rate, months, B):
    i = F(rate, 100000 * PER_YEAR[unit])
    n = -(-months * PER_YEAR[unit] // 12)
    A = level(P, i, n, B, start_timing)
    balance = P
    rows = n + 1 if start_timing else n
    for k in range(1, rows + 1):
        r = 0 if start_timing and k == 1 else hu(balance * i)
        principal = balance if k == rows else A - r
        balance -= principal
        last = principal + r
    print(f'    QTest::newRow("{name}") << ... << Cents({A}) << {rows} << Cents({last});')


first_period("a whole month", "month", False, date(2027, 1, 1), date(2027, 2, 1))
first_period("ten days", "month", False, date(2026, 12, 22), date(2027, 1, 1))
first_period("a month and twelve days", "month", False, date(2026, 12, 20), date(2027, 2, 1))
first_period("thirteen months", "month", False, date(2026, 12, 1), date(2028, 1, 1))
first_period("from the 31st to February's end", "month", False, date(2027, 1, 31), date(2027, 2, 28))
first_period("two weeks after 31 days", 14, False, date(2026, 12, 1), date(2027, 1, 1))
first_period("a week after 3 days", 7, False, date(2026, 12, 29), date(2027, 1, 1))
first_period("a quarter after four weeks", "quarter", False, date(2026, 12, 4), date(2027, 1, 1))
first_period("in advance twenty days on", "month", True, date(2026, 12, 1), date(2026, 12, 21))
first_period("in advance a year on", "month", True, date(2026, 12, 1), date(2027, 12, 1))
balloon("a month in advance", "month", True, 10000000, 6000, 60, 5000000)
balloon("a quarter in advance", "quarter", True, 10000000, 6000, 48, 2500000)
balloon("a week in advance", 7, True, 3000000, 4500, 36, 1000000)
balloon("a month at the end", "month", False, 10000000, 6000, 84, 5000000)
balloon("cents of a balloon at the end", "month", False, 1000000, 7000, 36, 123456)
