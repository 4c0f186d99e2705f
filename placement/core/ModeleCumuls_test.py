#!/usr/bin/env python3
"""Independent model of the engine's cumulations and grid arithmetic, written from their
description: the three additivity modes (integer, bit flags, two signed 16-bit halves),
the weeks beyond a threshold and the excess per week, the chronological bounds of a grid,
the touched range of a course and the places shared by two intervals.

Reads one case per line on stdin, writes one answer per line on stdout:
  C mode threshold query n (domain contribution)*n  -> counters, max, domain, count, weeks, excess
  B gd gh fd fh  dd dh ed eh  duration              -> result and the two bounds
  P gd gh fd fh  rd rh  ref_duration studied_duration -> the touched grid, or "vide"
  N d1 h1 f1 g1 d2 h2 f2 g2                         -> the number of shared places
Domains are 64-bit numbers whose bit c is week c (1..62).
"""
import sys

WEEKS = range(1, 63)


def s16(v):
    v &= 0xFFFF
    return v - 0x10000 if v >= 0x8000 else v


def s32(v):
    v &= 0xFFFFFFFF
    return v - 0x100000000 if v >= 0x80000000 else v


def halves(v):
    """(high, low) signed 16-bit halves of a 32-bit value."""
    v &= 0xFFFFFFFF
    return s16(v >> 16), s16(v)


def pack(high, low):
    return s32(((high & 0xFFFF) << 16) | (low & 0xFFFF))


def weeks_of(domain):
    return [c for c in WEEKS if domain >> c & 1]


class Cumul:
    def __init__(self, mode):
        self.mode = mode
        self.max = 0
        self.domain = 0
        self.counters = {c: 0 for c in WEEKS}
        self.count = 0

    def add(self, domain, contribution):
        if contribution == 0 or domain == 0:
            return
        self.count += 1
        self.domain |= domain
        for c in weeks_of(domain):
            v = self.counters[c]
            if self.mode == 0:
                v = s32(v + contribution)
                self.max = max(self.max, v)
            elif self.mode == 1:
                v = s32(v | contribution)
                self.max = s32(self.max | contribution)
            else:
                vh, vl = halves(v)
                ch, cl = halves(contribution)
                vh, vl = s16(vh + ch), s16(vl + cl)
                v = pack(vh, vl)
                mh, ml = halves(self.max)
                self.max = pack(max(mh, vh), max(ml, vl))
            self.counters[c] = v

    def threshold(self, t):
        if self.mode == 0:
            return max(t, 0)
        if self.mode == 2:
            th, tl = halves(t)
            return pack(max(th, 0), max(tl, 0))
        return t

    def beyond(self, v, t):
        if self.mode == 0:
            return v > t
        if self.mode == 1:
            return (v & t) & 0xFFFFFFFF == t & 0xFFFFFFFF
        vh, vl = halves(v)
        th, tl = halves(t)
        return vh > th and vl > tl

    def weeks_beyond(self, t, domain):
        t = self.threshold(t)
        if not self.beyond(self.max, t):
            return 0
        result = 0
        for c in weeks_of(domain & self.domain):
            if self.beyond(self.counters[c], t):
                result |= 1 << c
        return result

    def excess(self, t, domain):
        out = {c: 0 for c in WEEKS}
        t = self.threshold(t)
        if not self.beyond(self.max, t):
            return out
        for c in weeks_of(domain & self.domain):
            v = self.counters[c]
            if self.mode == 0:
                out[c] = s32(v - t)
            elif self.beyond(v, t):
                if self.mode == 1:
                    out[c] = t
                else:
                    vh, vl = halves(v)
                    th, tl = halves(t)
                    out[c] = pack(vh - th, vl - tl)
        return out


def chrono(a, b):
    return (a[0], a[1]) <= (b[0], b[1])


def bounds(grid_start, grid_end, start, end, duration):
    """First and last places of the grid where a course of `duration` slots touches [start..end]."""
    if not chrono(start, end):
        return False, start, end
    first_day, first_slot = grid_start
    last_day, last_slot = grid_end
    d, h = start
    if d < first_day:
        d, h = first_day, first_slot
    else:
        h = h - (duration - 1)
        if h < first_slot:
            h = first_slot
        if h > last_slot:
            d, h = d + 1, first_slot
    b_start = (d, h)
    d, h = end
    if d > last_day:
        d, h = last_day, last_slot
    elif h > last_slot:
        h = last_slot
    elif h < first_slot:
        d, h = d - 1, last_slot
    b_end = (d, h)
    return chrono(b_start, b_end), b_start, b_end


def touched(grid_start, grid_end, ref, ref_duration, studied_duration):
    day = ref[0]
    if not grid_start[0] <= day <= grid_end[0]:
        return None
    lo = max(grid_start[1], ref[1] - studied_duration + 1)
    hi = min(grid_end[1], ref[1] + ref_duration - 1)
    return None if hi < lo else ((day, lo), (day, hi))


def shared(d1, f1, d2, f2):
    length = max(f1[1], f2[1]) + 1
    lin = lambda p: p[0] * length + p[1]
    n = min(lin(f1), lin(f2)) - max(lin(d1), lin(d2)) + 1
    return max(n, 0)


def main():
    out = []
    for line in sys.stdin:
        f = line.split()
        if not f:
            continue
        kind, v = f[0], [int(x) for x in f[1:]]
        if kind == "C":
            mode, t, query, n = v[0], v[1], v[2], v[3]
            c = Cumul(mode)
            for i in range(n):
                c.add(v[4 + 2 * i], v[5 + 2 * i])
            excess = c.excess(t, query)
            out.append(" ".join(["C", " ".join(str(c.counters[w]) for w in WEEKS), str(c.max), str(c.domain),
                                 str(c.count), str(c.weeks_beyond(t, query)),
                                 " ".join(str(excess[w]) for w in WEEKS)]))
        elif kind == "B":
            ok, s, e = bounds((v[0], v[1]), (v[2], v[3]), (v[4], v[5]), (v[6], v[7]), v[8])
            out.append("B %d %d %d %d %d" % (ok, s[0], s[1], e[0], e[1]))
        elif kind == "P":
            g = touched((v[0], v[1]), (v[2], v[3]), (v[4], v[5]), v[6], v[7])
            out.append("P vide" if g is None else "P %d %d %d %d" % (g[0][0], g[0][1], g[1][0], g[1][1]))
        elif kind == "N":
            out.append("N %d" % shared((v[0], v[1]), (v[2], v[3]), (v[4], v[5]), (v[6], v[7])))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
