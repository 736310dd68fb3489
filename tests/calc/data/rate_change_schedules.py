#!/usr/bin/env python3
"""Writes rate_change_schedules.txt: schedules whose rate changes, worked out in exact fractions.

Each line: a name, the loan (frequency, compounding, timing, principal in cents, annual rate in
thousandths of a percent, term in months, amortization period and interest-only months, balloon in
cents, first date, the extra with each payment from a payment number, one one-off extra "n:cents"
or "-"), what a change does ("recast" or "keep") and the changes, each "n:rate" from payment n or
"YYYY-MM-DD:rate" from a date, rates in thousandths of a percent; then after "|": the number of
payments, total interest, total paid, total extras, the last payment and its date, the sums of
number x interest and number x payment over the rows, and the payment of each change's first row
(its principal and interest); or "refused n" where the kept payment no longer covers the interest
of the change that begins with payment n.

The rules beside those of frequency_schedules.py: a change from payment n charges the interest of
payment n and of every later one at its rate (periodic as the loan's compounding makes it); a dated
change begins with the payment after the first payment on or after its date, so a change within a
period applies from the next; no change begins before the second payment. A recast works out the
level payment anew: the balance left (grown by the period's interest where payments fall at the
start of each period) over the payments the amortization period has left after the interest-only
ones, less the balloon; an accelerated payment stays the share of the monthly payment so worked out,
its months left counted as whole months paid. A kept payment moves the term's end unless a balloon or
a longer amortization period settles the loan with the term.

Run it again after changing the cases: python3 rate_change_schedules.py
"""
from datetime import date, timedelta
from fractions import Fraction
import random

from frequency_schedules import PER_YEAR, SHARE, half_up, periodic, payments, pay_date, level

LONGEST_TERM = 999


def level_payment(c, freq, rate):
    io = payments(c["io"], freq) if c["io"] else 0
    amort = max(c["months"], c["amort"])
    return level(c["principal"], periodic(rate, c["comp"], freq), payments(amort, freq) - io, c["balloon"],
                 c["timing"] == "start")


def recast(c, balance, rate, k):
    freq, comp, start, B = c["freq"], c["comp"], c["timing"] == "start", c["balloon"]
    amort = max(c["months"], c["amort"])
    paid = k - 1
    if freq in SHARE:
        months_paid = paid * 12 // PER_YEAR[freq]
        left = max(1, amort - max(months_paid, c["io"]))
        im = periodic(rate, comp, "monthly")
        base = balance + half_up(balance * im) if start else balance
        return max(1, half_up(Fraction(level(base, im, left, B, start), SHARE[freq])))
    io = payments(c["io"], freq) if c["io"] else 0
    left = max(1, payments(amort, freq) - max(paid, io))
    i = periodic(rate, comp, freq)
    base = balance + half_up(balance * i) if start else balance
    return max(1, level(base, i, left, min(B, base), start))


def first_number(c, key):
    if not isinstance(key, date):
        return key
    k = 2
    while pay_date(c["first"], c["freq"], k - 2) < key:
        k += 1
    return k


def schedule(c):
    freq, comp, start = c["freq"], c["comp"], c["timing"] == "start"
    P, B = c["principal"], c["balloon"]
    i = periodic(c["rate"], comp, freq)
    n = payments(c["months"], freq)
    io = payments(c["io"], freq) if c["io"] else 0
    if freq in SHARE:
        A = half_up(Fraction(level_payment(c, "monthly", c["rate"]), SHARE[freq]))
    else:
        A = level_payment(c, freq, c["rate"])
    changes = sorted((first_number(c, key), rate) for key, rate in c["changes"])
    keep = c["rule"] == "keep"
    ends_balloon = B > 0 or c["amort"] > c["months"]
    own_row = start and ends_balloon
    last_k = n + 1 if own_row else n
    moves = keep and not ends_balloon and bool(changes)
    limit = payments(LONGEST_TERM, freq) if moves else last_k
    balance, rows, at_changes = P, [], []
    in_force = False
    for k in range(1, limit + 1):
        if balance <= 0:
            break
        d = pay_date(c["first"], freq, k - 1)
        changed = bool(changes) and changes[0][0] == k
        if changed:
            rate = changes.pop(0)[1]
            i = periodic(rate, comp, freq)
            in_force = True
            if not keep:
                A = recast(c, balance, rate, k)
        interest = 0 if start and k == 1 else half_up(balance * i)
        extra = 0
        term_ends = k == last_k and not (moves and in_force)
        if term_ends or (k > io and A >= balance + interest):
            principal = balance
        else:
            if keep and in_force and k > io and A <= interest and (changed or k == io + 1):
                return {"refused": k}
            principal = A - interest if k > io else 0
            if k >= c["from"]:
                extra += c["each"]
            if c["oneoff"] and c["oneoff"][0] == k:
                extra += c["oneoff"][1]
            extra = min(extra, balance - principal)
        balance -= principal + extra
        rows.append((k, d, principal + interest, interest, extra))
        if changed:
            at_changes.append(principal + interest)
    assert balance == 0
    return {
        "rows": len(rows), "interest": sum(r[3] for r in rows), "paid": sum(r[2] + r[4] for r in rows),
        "extras": sum(r[4] for r in rows), "last": rows[-1][2], "lastdate": rows[-1][1],
        "wi": sum(r[0] * r[3] for r in rows), "wp": sum(r[0] * r[2] for r in rows), "at": at_changes,
    }


def key_text(key):
    return key.isoformat() if isinstance(key, date) else str(key)


def line(name, c, s):
    one = "-" if not c["oneoff"] else f"{c['oneoff'][0]}:{c['oneoff'][1]}"
    changes = ",".join(f"{key_text(key)}:{rate}" for key, rate in c["changes"])
    loan = [name, c["freq"], c["comp"], c["timing"], c["principal"], c["rate"], c["months"], c["amort"], c["io"],
            c["balloon"], c["first"].isoformat(), c["each"], c["from"], one, c["rule"], changes]
    if "refused" in s:
        out = ["refused", s["refused"]]
    else:
        out = [s["rows"], s["interest"], s["paid"], s["extras"], s["last"], s["lastdate"].isoformat(), s["wi"],
               s["wp"], ",".join(str(x) for x in s["at"])]
    return " ".join(str(x) for x in loan) + " | " + " ".join(str(x) for x in out)


def case(freq="monthly", comp="each", timing="end", principal=30000000, rate=6000, months=360, amort=0, io=0,
         balloon=0, first=date(2027, 1, 15), each=0, frm=1, oneoff=None, rule="recast", changes=()):
    return {"freq": freq, "comp": comp, "timing": timing, "principal": principal, "rate": rate, "months": months,
            "amort": amort, "io": io, "balloon": balloon, "first": first, "each": each, "from": frm,
            "oneoff": oneoff, "rule": rule, "changes": list(changes)}


STEPS = [(61, 7500), (121, 5250), (181, 8000)]

NAMED = [
    ("recast-at-each-change", case(changes=STEPS)),
    ("payment-kept", case(rule="keep", changes=STEPS)),
    ("payment-kept-rate-falls", case(rule="keep", changes=[(61, 4000)])),
    ("date-between-payments", case(changes=[(date(2029, 6, 20), 7000)])),
    ("date-on-a-payment", case(changes=[(date(2029, 6, 15), 7000)])),
    ("date-between-payments-kept", case(rule="keep", changes=[(date(2029, 6, 20), 7000)])),
    ("canadian-recast", case(comp="semiannual", months=300, changes=[(61, 5400), (121, 7250)])),
    ("canadian-kept", case(comp="semiannual", months=300, rule="keep", changes=[(61, 5400), (121, 7250)])),
    ("extras-recast", case(each=20000, frm=13, oneoff=(70, 2500000), changes=[(61, 8000), (150, 4500)])),
    ("extras-kept", case(each=20000, frm=13, oneoff=(70, 2500000), rule="keep", changes=[(61, 8000), (150, 4500)])),
    ("biweekly-recast", case(freq="biweekly", changes=[(131, 7000), (261, 5000)])),
    ("weekly-stress-kept", case(freq="weekly", rule="keep", changes=[(105, 6500), (209, 7000), (313, 7250)])),
    ("accelerated-biweekly-recast", case(freq="accbiweekly", changes=[(131, 7000)])),
    ("start-of-period-recast", case(timing="start", months=60, changes=[(25, 9000)])),
    ("balloon-recast", case(months=84, balloon=12000000, changes=[(37, 8000)])),
    ("balloon-kept-term-stays", case(months=84, balloon=12000000, rule="keep", changes=[(37, 8000)])),
    ("five-of-twenty-five-kept", case(comp="semiannual", months=60, amort=300, rule="keep", changes=[(25, 7000)])),
    ("interest-only-change-within", case(io=24, changes=[(13, 7000)])),
    ("quarterly-monthly-compounding", case(freq="quarterly", comp="monthly", months=120, changes=[(9, 3000)])),
    ("zero-rate-then-interest", case(rate=0, months=24, principal=2400000, changes=[(13, 6000)])),
    ("kept-payment-refused", case(rule="keep", changes=[(61, 7500), (121, 25000)])),
]


def sweep(rng):
    cases = []
    while len(cases) < 40:
        freq = rng.choice(list(PER_YEAR))
        months = rng.randint(24, 360)
        c = case(freq=freq, comp=rng.choice(["each", "monthly", "semiannual", "annual"]),
                 timing=rng.choice(["end", "end", "start"]), principal=rng.randint(500000, 90000000),
                 rate=rng.randint(0, 12000), months=months, first=date(2027, 1, 1) + timedelta(days=rng.randint(0, 900)),
                 rule=rng.choice(["recast", "keep"]))
        if rng.random() < 0.4:
            c["each"] = rng.randint(0, c["principal"] // 300)
            c["from"] = rng.randint(1, 30)
        last = payments(months, freq)
        keys = set()
        for _ in range(rng.randint(1, 4)):
            k = rng.randint(2, max(2, last // 2))
            if k in keys:
                continue
            keys.add(k)
            key = k if rng.random() < 0.6 else pay_date(c["first"], freq, k - 2) - timedelta(days=rng.randint(0, 20))
            if first_number(c, key) in {first_number(c, x) for x, _ in c["changes"]}:
                continue
            c["changes"].append((key, rng.randint(0, 14000)))
        s = schedule(c)
        if "refused" not in s and any(first_number(c, key) > s["rows"] for key, _ in c["changes"]):
            continue
        cases.append((f"sweep-{len(cases)}-{freq}-{c['rule']}", c, s))
    return cases


def main():
    lines = [line(name, c, schedule(c)) for name, c in NAMED]
    lines += [line(name, c, s) for name, c, s in sweep(random.Random(20270104))]
    with open("rate_change_schedules.txt", "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
