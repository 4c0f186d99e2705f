#!/usr/bin/env python3
"""Independent model of the unavailable periods of a resource by day, for
ModelePeriodesIndisponibles_test.cpp. It works place by place: for each week it marks
every place that some record covers, then a period of a day is wholly unavailable when
all its places are marked, partly when only some are.

Input, one case per line:
  L nDays day* weeks D F interval nRecords (start end domain)*
Output: the six arrays (morning, lunch, afternoon wholly; the same partly), 7 domains
each, as integers.
"""
import sys


def periodes(L, D, F, avec_dejeuner):
    d = min(max(D, 0), L)
    f = min(max(F, 0), L)
    if avec_dejeuner:
        return [(0, d - 1), (d, f - 1), (f, L - 1)]
    return [(0, d - 1), None, (d, L - 1)]


def main():
    for ligne in sys.stdin:
        v = list(map(int, ligne.split()))
        if not v:
            continue
        L, n = v[0], v[1]
        jours = v[2:2 + n]
        k = 2 + n
        semaines, D, F, intervalle, nb = v[k:k + 5]
        k += 5
        recs = [tuple(v[k + 3 * i:k + 3 * i + 3]) for i in range(nb)]
        sortie = [[0] * 7 for _ in range(6)]
        semaines = min(max(semaines, 0), 62)
        for w in range(1, semaines + 1):
            marques = set()
            for p, q, dom in recs:
                if p <= q and (dom >> w) & 1:
                    marques.update(range(p, q + 1))
            if not marques:
                continue
            for g, jour in enumerate(jours):
                s = g * L
                for i, per in enumerate(periodes(L, D, F, intervalle % 2 == 1)):
                    if per is None or per[1] < per[0]:
                        continue
                    places = range(s + per[0], s + per[1] + 1)
                    n_marques = sum(1 for x in places if x in marques)
                    if n_marques == len(places):
                        sortie[i][jour - 1] |= 1 << w
                    elif n_marques:
                        sortie[3 + i][jour - 1] |= 1 << w
        print(" ".join(str(x) for tab in sortie for x in tab))


main()
