#!/usr/bin/env python3
"""Independent closed-form model of the value of a place for a resource, for
ModeleEvalRess_test.cpp. Every term is computed straight from the occupancy of the day:

  r  the free slots between the place and the resource's course on the one side that has
     one (the nearest course before it, or the nearest after it);
  y  the free slots before the place in its free run, and the free slots after it;
  z  the free slots left after the course in its run, or, when the course crosses the end
     of its run, those after its last place, with k the length of that last run;
  l  the length of the place's run.

A free run is a stretch of free places between two breaks of the day (the day's start,
the lunch break's start and end, the day's end) and the occupied places; an occupied
place has no run (both counts 0).

Input, one week per line:
  L days debut fin kind w0..w8 nIndispos (s e domain)* nCourses (start duration domain)*
Output: the value for every place, duration (1..3, within the day) and week (1..4).
"""
import sys

ESTHETIQUE, REGROUPEMENT, TROU_PROF, TROU_CLASSE, JOURNEE_LIBRE, DEMI_HEURE = range(6)
PROFESSEUR = 0


def borner(v):
    if v > 32767:
        return 32766
    if v < -32767:
        return -32766
    return v


def breaks(L, debut, fin):
    b = [0]
    for x in (debut, fin):
        if b[-1] < x < L:
            b.append(x)
    if L > b[-1]:
        b.append(L)
    return b


def lire(ligne):
    t = [int(x) for x in ligne.split()]
    L, jours, debut, fin, genre = t[:5]
    poids = t[5:14]
    i = 14
    indispos = []
    for _ in range(t[i]):
        indispos.append((t[i + 1], t[i + 2], t[i + 3]))
        i += 3
    i += 1
    cours = []
    for _ in range(t[i]):
        cours.append((t[i + 1], t[i + 2], t[i + 3]))
        i += 3
    return L, jours, debut, fin, genre, poids, indispos, cours


def valeurs(ligne):
    L, jours, debut, fin, genre, p, indispos, cours = lire(ligne)
    n = L * jours
    bks = breaks(L, debut, fin)
    T = p[TROU_PROF] if genre == PROFESSEUR else p[TROU_CLASSE]
    G = p[REGROUPEMENT]
    sortie = []
    # Per week: the occupied places, and the courses (start, end) of each day.
    etat = {}
    for w in range(1, 5):
        occupe = [False] * n
        for s, e, d in indispos:
            if (d >> w) & 1:
                for q in range(max(s, 0), min(e, n - 1) + 1):
                    occupe[q] = True
        cs = []
        for s, duree, d in cours:
            if (d >> w) & 1:
                for q in range(s, s + duree):
                    occupe[q] = True
                cs.append((s, s + duree - 1))
        etat[w] = (occupe, cs)

    def run(occupe, q):
        """(free before, free after) of place q in its run; (0, 0) when occupied."""
        if occupe[q]:
            return 0, 0
        jour = q - q % L
        j = q % L
        b = max(x for x in bks if x <= j)
        b2 = min(x for x in bks if x > j)
        a = q
        while a - 1 >= jour + b and not occupe[a - 1]:
            a -= 1
        z = q
        while z + 1 <= jour + b2 - 1 and not occupe[z + 1]:
            z += 1
        return q - a, z - q

    for place in range(n):
        jour = place - place % L
        for duree in range(1, 4):
            if place % L + duree > L:
                break
            f = place + duree - 1
            for w in range(1, 5):
                occupe, cs = etat[w]
                jc = [(s, e) for s, e in cs if jour <= s < jour + L]
                avant = any(s <= place for s, e in jc)
                apres = any(e >= place for s, e in jc)
                v = p[DEMI_HEURE] * 100 if (place % L) % 2 == 1 and duree % 2 == 0 else 0
                if avant and apres:
                    v -= duree * T * 100
                else:
                    if avant:
                        r = place - max(e for s, e in jc if s <= place) - 1
                    elif apres:
                        r = min(s for s, e in jc if e >= place) - place - 1
                    else:
                        r = 0
                    y, apres_e = run(occupe, place)
                    z = apres_e - duree + 1
                    k = 0
                    if z < 0:
                        fy, fz = run(occupe, f)
                        z = fz
                        k = fy + fz + 1
                    l = y + apres_e + 1
                    if avant:
                        v += r * T * 100 + (z * z - l * l - k * k) * G
                    elif apres:
                        v += (r - duree + 1) * T * 100 + (y * y - l * l - k * k) * G
                    else:
                        v += (y * y + z * z - l * l - k * k - 100) * G
                sortie.append(str(borner(v)))
    return " ".join(sortie) + (" " if sortie else "")


def main():
    lignes = [valeurs(x) for x in sys.stdin if x.strip()]
    sys.stdout.write("\n".join(lignes) + ("\n" if lignes else ""))


if __name__ == "__main__":
    main()
