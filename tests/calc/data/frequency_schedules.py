#!/usr/bin/env python3
"""Writes frequency_schedules.txt: schedules of every payment frequency, compounding and timing,
worked out in exact fractions and decimals of 60 digits.

Each line: a name, the loan (frequency, compounding, timing, principal in cents, annual rate in
thousandths of a percent, term, amortization period and interest-only months, balloon in cents,
first date, the extra with each payment from a payment number, the yearly extra and its month
(paid with the first payment on or after the first of that month, every year),
and one one-off extra by payment number "n:cents" or by date "YYYY-MM-DD:cents", "-" for none),
then after "|": the periodic rate as numerator/denominator, the level payment, the number of
payments, total interest, total paid, total extras, the last payment and its date, the balloon
(as entered; without one, what the last payment pays beyond the level payment where the term ends
before the amortization period),
and the sums of number x interest and number x extra over the rows.

A balloon is due at the end of the term: with the last payment, or where payments fall at the
start of each period, one period after it with that period's interest; the level payment is
(P - B v^n) i / (1 - v^n), at the start divided by 1 + i.

The rules: a periodic rate compounded as often as payments fall is j / p exactly; otherwise
(1 + j/m)^(m/p) - 1 rounded half up to 15 decimals. Every amount is rounded half up to the cent
once. Run it again after changing the cases: python3 frequency_schedules.py
"""
from datetime import date, timedelta
from decimal import Decimal, getcontext, ROUND_HALF_UP
from fractions import Fraction
import calendar
import random

getcontext().prec = 60

PER_YEAR = {"monthly": 12, "weekly": 52, "biweekly": 26, "semimonthly": 24, "quarterly": 4,
            "yearly": 1, "accbiweekly": 26, "accweekly": 52}
SHARE = {"accbiweekly": 2, "accweekly": 4}
COMPOUND = {"monthly": 12, "semiannual": 2, "annual": 1}


def half_up(x):
    whole = x.numerator // x.denominator
    return whole + (1 if x - whole >= Fraction(1, 2) else 0)


def periodic(rate, comp, freq):
    p = PER_YEAR[freq]
    m = p if comp == "each" else COMPOUND[comp]
    if m == p:
        return Fraction(rate, 100000 * p)
    x = (1 + Decimal(rate) / 100000 / m) ** (Decimal(m) / Decimal(p)) - 1
    return Fraction(x.quantize(Decimal("1e-15"), rounding=ROUND_HALF_UP))


def payments(months, freq):
    return -(-months * PER_YEAR[freq] // 12)


def clamped(year, month, day):
    return date(year, month, min(day, calendar.monthrange(year, month)[1]))


def add_months(first, k):
    y, m = divmod(first.month - 1 + k, 12)
    return clamped(first.year + y, m + 1, first.day)


def pay_date(first, freq, k):
    if freq in ("weekly", "accweekly"):
        return first + timedelta(days=7 * k)
    if freq in ("biweekly", "accbiweekly"):
        return first + timedelta(days=14 * k)
    if freq == "semimonthly":
        month = add_months(date(first.year, first.month, 1), k // 2)
        if k % 2 == 0:
            return clamped(month.year, month.month, first.day)
        if first.day <= 15:
            return clamped(month.year, month.month, first.day + 15)
        nxt = add_months(month, 1)
        return clamped(nxt.year, nxt.month, first.day - 15)
    step = {"monthly": 1, "quarterly": 3, "yearly": 12}[freq]
    return add_months(first, step * k)


def level(principal, i, n, balloon, start):
    if i == 0:
        return half_up(Fraction(principal - balloon, n))
    v = 1 / (1 + i)
    exact = (principal - balloon * v ** n) * i / (1 - v ** n)
    if start:
        exact /= 1 + i
    return half_up(exact)


def schedule(c):
    freq, comp, start = c["freq"], c["comp"], c["timing"] == "start"
    P, B = c["principal"], c["balloon"]
    i = periodic(c["rate"], comp, freq)
    n = payments(c["months"], freq)
    amort = max(c["months"], c["amort"])

    def term_payment(f):
        io = payments(c["io"], f) if c["io"] else 0
        rate = periodic(c["rate"], comp, f)
        return level(P, rate, payments(amort, f) - io, B, start)

    io = payments(c["io"], freq) if c["io"] else 0
    if io >= n or (io > 0 and start):
        return None
    if freq in SHARE:
        A = half_up(Fraction(term_payment("monthly"), SHARE[freq]))
    else:
        A = term_payment(freq)
    if A == 0:
        return None
    first_interest = half_up((P - min(A, P) if start else P) * i)
    if B == 0 and A <= first_interest and n - io > 1:
        return None
    first = c["first"]
    balance, rows = P, []
    paid_oneoff = False
    # The payment before the first: a payment period back, at least a month.
    before = add_months(date(first.year, first.month, 1), -max(1, 12 // PER_YEAR[freq]))
    # Paid at the start of each period, the balloon (or what the term leaves owing) is due one
    # period after the last level payment, with that period's interest.
    ends_balloon = B > 0 or c["amort"] > c["months"]
    own_row = start and ends_balloon
    last_k = n + 1 if own_row else n
    for k in range(1, last_k + 1):
        if balance <= 0:
            break
        d = pay_date(first, freq, k - 1)
        interest = 0 if start and k == 1 else half_up(balance * i)
        extra = 0
        if k == last_k or (k > io and A >= balance + interest):
            principal = balance
        else:
            principal = A - interest if k > io else 0
            if k >= c["from"]:
                extra += c["each"]
            if c["yearly"] and any(before < date(y, c["ymonth"], 1) <= d for y in range(before.year, d.year + 1)):
                extra += c["yearly"]
            one = c["oneoff"]
            if one:
                key, cents = one
                if isinstance(key, date):
                    if not paid_oneoff and d >= key:
                        extra += cents
                        paid_oneoff = True
                elif key == k:
                    extra += cents
            extra = min(extra, balance - principal)
        before = d
        balance -= principal + extra
        rows.append((k, d, principal + interest, interest, extra))
    # The balloon entered stays as entered; the payment's rounding falls on the last payment.
    balloon = 0
    if ends_balloon and rows[-1][0] == last_k:
        balloon = B if B > 0 else max(0, rows[-1][2] - (0 if own_row else A))
    return {
        "rate": i, "level": A, "rows": len(rows),
        "interest": sum(r[3] for r in rows),
        "paid": sum(r[2] + r[4] for r in rows),
        "extras": sum(r[4] for r in rows),
        "last": rows[-1][2], "lastdate": rows[-1][1], "balloon": balloon,
        "wi": sum(r[0] * r[3] for r in rows), "we": sum(r[0] * r[4] for r in rows),
    }


def line(name, c, s):
    one = "-"
    if c["oneoff"]:
        key, cents = c["oneoff"]
        one = (key.isoformat() if isinstance(key, date) else str(key)) + ":" + str(cents)
    loan = [name, c["freq"], c["comp"], c["timing"], c["principal"], c["rate"], c["months"], c["amort"],
            c["io"], c["balloon"], c["first"].isoformat(), c["each"], c["from"], c["yearly"], c["ymonth"], one]
    rate = s["rate"]
    out = [f"{rate.numerator}/{rate.denominator}", s["level"], s["rows"], s["interest"], s["paid"], s["extras"],
           s["last"], s["lastdate"].isoformat(), s["balloon"], s["wi"], s["we"]]
    return " ".join(str(x) for x in loan) + " | " + " ".join(str(x) for x in out)


def case(freq, comp="each", timing="end", principal=10000000, rate=6000, months=300, amort=0, io=0,
         balloon=0, first=date(2027, 1, 1), each=0, frm=1, yearly=0, ymonth=1, oneoff=None):
    return {"freq": freq, "comp": comp, "timing": timing, "principal": principal, "rate": rate,
            "months": months, "amort": amort, "io": io, "balloon": balloon, "first": first, "each": each,
            "from": frm, "yearly": yearly, "ymonth": ymonth, "oneoff": oneoff}


NAMED = [
    ("canadian-6%-25y", case("monthly", "semiannual")),
    ("us-6%-25y", case("monthly")),
    ("monthly-compounded-monthly", case("monthly", "monthly")),
    ("annual-compounding", case("monthly", "annual")),
    ("weekly", case("weekly", months=360)),
    ("biweekly", case("biweekly", months=360)),
    ("semimonthly", case("semimonthly", months=360)),
    ("quarterly", case("quarterly", months=120)),
    ("yearly", case("yearly", months=120)),
    ("accelerated-biweekly", case("accbiweekly", months=360)),
    ("accelerated-weekly", case("accweekly", months=360)),
    ("accelerated-biweekly-canadian", case("accbiweekly", "semiannual")),
    ("weekly-semiannual", case("weekly", "semiannual")),
    ("quarterly-monthly-compounding", case("quarterly", "monthly", months=120)),
    ("start-monthly", case("monthly", timing="start", months=36)),
    ("start-quarterly-lease", case("quarterly", timing="start", months=48, balloon=2500000)),
    ("five-of-twenty-five", case("monthly", "semiannual", months=60, amort=300)),
    ("balloon-given", case("monthly", months=84, balloon=4000000)),
    ("interest-only-year", case("monthly", months=360, io=12)),
    ("interest-only-biweekly", case("biweekly", months=360, io=24)),
    ("semimonthly-from-the-31st", case("semimonthly", months=24, first=date(2027, 1, 31))),
    ("semimonthly-from-the-15th", case("semimonthly", months=24, first=date(2028, 1, 15))),
    ("weekly-yearly-bonus", case("weekly", months=360, each=1000, yearly=200000, ymonth=12)),
    ("quarterly-yearly-extra-between-payments",
     case("quarterly", months=120, first=date(2027, 2, 15), yearly=500000, ymonth=1)),
    ("yearly-payments-yearly-extra", case("yearly", months=120, first=date(2027, 3, 1), yearly=300000, ymonth=7)),
    ("biweekly-one-off-by-date", case("biweekly", months=360, oneoff=(date(2030, 2, 29 - 1), 1000000))),
    ("monthly-31st-one-off-number", case("monthly", months=360, first=date(2027, 1, 31), oneoff=(25, 500000))),
    ("zero-rate-weekly", case("weekly", rate=0, months=12, principal=1000000)),
]


def sweep(rng):
    cases = []
    for freq in PER_YEAR:
        for comp in ("each", "monthly", "semiannual", "annual"):
            for timing in ("end", "start"):
                made = 0
                while made < 4:
                    months = rng.choice([rng.randint(1, 36), rng.randint(12, 360)])
                    c = case(freq, comp, timing, principal=rng.randint(50000, 90000000),
                             rate=rng.choice([0, rng.randint(1, 25000), rng.randint(1000, 9000)]), months=months,
                             first=date(2027, 1, 1) + timedelta(days=rng.randint(0, 2000)))
                    shape = rng.randint(0, 4)
                    if shape == 1:
                        c["amort"] = months + rng.randint(1, 300)
                    elif shape == 2:
                        c["balloon"] = rng.randint(0, c["principal"])
                    elif shape == 3 and months > 1:
                        c["io"] = rng.randint(1, months - 1)
                    if rng.random() < 0.5:
                        c["each"] = rng.randint(0, c["principal"] // 200)
                        c["from"] = rng.randint(1, 40)
                    if rng.random() < 0.3:
                        c["yearly"] = rng.randint(1, c["principal"] // 20)
                        c["ymonth"] = rng.randint(1, 12)
                    if rng.random() < 0.3:
                        key = rng.randint(1, 60) if rng.random() < 0.5 else c["first"] + timedelta(days=rng.randint(0, 900))
                        c["oneoff"] = (key, rng.randint(1, c["principal"] // 4))
                    s = schedule(c)
                    if s is None:
                        continue
                    cases.append((f"sweep-{freq}-{comp}-{timing}-{made}", c, s))
                    made += 1
    return cases


def main():
    lines = []
    for name, c in NAMED:
        s = schedule(c)
        assert s is not None, name
        lines.append(line(name, c, s))
    for name, c, s in sweep(random.Random(20261225)):
        lines.append(line(name, c, s))
    with open("frequency_schedules.txt", "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
