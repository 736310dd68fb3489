#!/usr/bin/env python3
"""Writes fixed_then_variable.txt: offers fixed for their term or for some years and then at
another rate, worked out in exact fractions, and how pairs of them compare over time.

An "offer" line: a name, the loan in cents, the note rate in thousandths of a percent, the term in
months, the points in thousandths of a percent, one fee in cents with 1 where it is added to the
loan (0: paid at closing; every fee here is a finance charge), the years fixed (0: the note rate
for the term) and the rate after them; then after "|": the payment, the payment after the fixed
years and the first payment at that rate (0 0 for a fixed offer), the total of payments, the total
interest, the amount financed, the finance charge, the APR and the APRC in percent to nine
decimals, and the cost of ending the loan after 60, 84, 120 and 360 months.

A "pair" line: two offers' names, then after "|": the one that costs more in the first month the
two differ, the month from which on it stays the cheaper to the end of both ("never" where it
does not), and the cheaper one (both names, "a,b", where they cost the same) after 60, 84, 120
and 360 months.

The rules: monthly payments on the 15th from a loan dated the 15th a month before, interest
compounded with each payment, the periodic rate the annual rate / 12 exactly, every amount rounded
half up to the cent once. The level payment is P i / (1 - (1 + i)^-n) so rounded. The rate fixed
for N years changes N years after the loan's date: the payment on that day is the last at the
fixed rate, the next one the first at the new rate, and from it the payment is worked out anew
over the payments left. The last payment pays what is left. The cost after m months is the points
and fees paid at closing, every payment made by the loan's day m months on, and the balance still
owing then. The APR is 12 x the monthly rate i at which the payments, the k-th discounted by
(1 + i)^k, equal the amount financed; the APRC is (1 + i)^12 - 1, each payment k twelfths of a
year after the loan.

Run it again after changing the cases: python3 fixed_then_variable.py
"""
from decimal import Decimal, getcontext
from fractions import Fraction

getcontext().prec = 60

HORIZONS = [60, 84, 120, 360]


def half_up(x):
    whole = x.numerator // x.denominator
    return whole + (1 if x - whole >= Fraction(1, 2) else 0)


def level(principal, i, n):
    if i == 0:
        return half_up(Fraction(principal, n))
    v = 1 / (1 + i)
    return half_up(principal * i / (1 - v ** n))


def figures(o):
    fee_financed = o["fee"] if o["financed"] else 0
    fee_paid = 0 if o["financed"] else o["fee"]
    note = o["loan"] + fee_financed
    points = half_up(Fraction(o["loan"] * o["points"], 100000))
    closing = points + fee_paid
    financed = note - points - o["fee"]
    n = o["months"]
    i = Fraction(o["rate"], 1200000)
    payment = level(note, i, n)
    # The payment on the day N years on is payment 12 N: the next one is the first at the new rate.
    change = 12 * o["years"] + 1 if o["years"] else 0
    balance, rows, after = note, [], 0
    for k in range(1, n + 1):
        if k == change:
            i = Fraction(o["then"], 1200000)
            payment = after = level(balance, i, n - k + 1)
        interest = half_up(balance * i)
        principal = balance if k == n or payment >= balance + interest else payment - interest
        balance -= principal
        rows.append((principal + interest, interest, balance))
        if balance == 0:
            break
    first_payment = rows[0][0]
    paid = sum(r[0] for r in rows)
    interest = sum(r[1] for r in rows)
    costs = [closing + note]
    for m in range(1, max(HORIZONS + [len(rows)]) + 1):
        made = rows[:m]
        costs.append(closing + sum(r[0] for r in made) + (made[-1][2] if made else note))
    # 12 i by bisection: the payments' present value falls as the rate rises.
    def value(rate):
        v = 1 / (1 + rate)
        total, factor = Decimal(0), Decimal(1)
        for r in rows:
            factor *= v
            total += r[0] * factor
        return total
    low, high = Decimal(0), Decimal(1)
    for _ in range(200):
        mid = (low + high) / 2
        if value(mid) > financed:
            low = mid
        else:
            high = mid
    monthly = (low + high) / 2
    apr = monthly * 1200
    aprc = ((1 + monthly) ** 12 - 1) * 100
    return {"payment": first_payment if not change else rows[change - 2][0], "after": after, "change": change,
            "paid": paid, "interest": interest, "financed": financed, "charge": paid - financed,
            "apr": apr, "aprc": aprc, "costs": costs}


def cost_at(f, m):
    return f["costs"][min(m, len(f["costs"]) - 1)]


def pair(a, fa, b, fb):
    end = max(len(fa["costs"]), len(fb["costs"])) - 1
    differ = next(m for m in range(end + 1) if cost_at(fa, m) != cost_at(fb, m))
    dearer, other = (a, b) if cost_at(fa, differ) > cost_at(fb, differ) else (b, a)
    fd, fo = (fa, fb) if dearer == a else (fb, fa)
    last = end
    while last >= 0 and cost_at(fd, last) < cost_at(fo, last):
        last -= 1
    month = str(last + 1) if last < end else "never"
    cheapest = []
    for m in HORIZONS:
        x, y = cost_at(fa, m), cost_at(fb, m)
        cheapest.append(a if x < y else b if y < x else f"{a},{b}")
    return [dearer, month] + cheapest


def offer(name, loan, rate, points=0, fee=0, financed=0, years=0, then=0, months=360):
    return {"name": name, "loan": loan, "rate": rate, "months": months, "points": points, "fee": fee,
            "financed": financed, "years": years, "then": then}


OFFERS = [
    offer("fixed", 30000000, 6500, fee=150000),
    offer("five-years-then-higher", 30000000, 5250, points=1000, years=5, then=7500),
    offer("ten-years-then-higher-fee-financed", 25000000, 4875, points=500, fee=200000, financed=1, years=10,
          then=6125),
    offer("three-years-then-lower", 30000000, 7000, years=3, then=5000, months=240),
    offer("two-points-five-years-then-lower", 30000000, 6000, points=2000, years=5, then=5500),
]

PAIRS = [("fixed", "five-years-then-higher"), ("fixed", "three-years-then-lower"),
         ("fixed", "two-points-five-years-then-lower"), ("five-years-then-higher", "two-points-five-years-then-lower")]


def main():
    computed = {o["name"]: figures(o) for o in OFFERS}
    lines = []
    for o in OFFERS:
        f = computed[o["name"]]
        loan = [o["name"], o["loan"], o["rate"], o["months"], o["points"], o["fee"], o["financed"], o["years"],
                o["then"]]
        out = [f["payment"], f["after"], f["change"], f["paid"], f["interest"], f["financed"], f["charge"],
               f"{f['apr']:.9f}", f"{f['aprc']:.9f}"] + [cost_at(f, m) for m in HORIZONS]
        lines.append("offer " + " ".join(str(x) for x in loan) + " | " + " ".join(str(x) for x in out))
    for a, b in PAIRS:
        lines.append(f"pair {a} {b} | " + " ".join(pair(a, computed[a], b, computed[b])))
    with open("fixed_then_variable.txt", "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
