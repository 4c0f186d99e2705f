# An independent model of the computed links between classes, TD groups and options,
# written from their definitions: one input line (JSON) per planning, one output line per
# planning with its links made whole, then "#", then its links made resource by resource.
import json
import sys

CLASSE, TD, OPTION = 2, 3, 4
ILLIMITE = (0, 2147483647)


def fusionner(intervalles):
    """Sorted union, intervals less than a day apart (touching days) joined."""
    resultat = []
    for debut, fin in sorted(intervalles):
        if resultat and debut <= resultat[-1][1] + 1:
            resultat[-1][1] = max(resultat[-1][1], fin)
        else:
            resultat.append([debut, fin])
    return [tuple(i) for i in resultat]


def intersections(a, b):
    return [(max(x[0], y[0]), min(x[1], y[1])) for x in a for y in b if x[0] <= y[1] and x[1] >= y[0]]


def liens(planning, paresseux):
    genre = {r: g for r, g, _, _ in planning["ress"]}
    classe = {r: c for r, _, c, _ in planning["ress"]}
    selon_eleves = {r: ls for r, _, _, ls in planning["ress"]}

    def principale(r):
        if r not in genre:
            return 0
        return classe[r] if genre[r] in (TD, OPTION) else r

    dates = {}
    for eleve, ress, intervalles in planning["membres"]:
        dates[(eleve, ress)] = [tuple(i) for i in intervalles] or [ILLIMITE]
    eleves = {e for e, _ in dates}

    resultat = {}
    for r1, r2 in planning["liens"]:
        if not planning["gpe"] and principale(r1) != principale(r2):
            continue
        cle = (min(r1, r2), max(r1, r2), 0)
        resultat.setdefault(cle, [tuple(planning["annee"])] if paresseux else [ILLIMITE])

    if planning["gpe"]:
        parties = sorted(r for r, g in genre.items() if g in (CLASSE, TD))
        for i, r in enumerate(parties):
            for s in parties[i + 1:]:
                b, c = principale(r), principale(s)
                if b == s or c == r:
                    continue
                if b == c:
                    permis = genre.get(b) == CLASSE and selon_eleves.get(b, False)
                else:
                    permis = planning["ac"]
                if not permis:
                    continue
                communs = []
                for e in eleves:
                    if (e, r) in dates and (e, s) in dates:
                        communs += intersections(dates[(e, r)], dates[(e, s)])
                if communs:
                    resultat[(r, s, 1)] = fusionner(communs)
    return "".join("%d %d %d %s|" % (r1, r2, auto, ",".join("%d-%d" % i for i in intervalles))
                   for (r1, r2, auto), intervalles in sorted(resultat.items()))


for ligne in sys.stdin:
    planning = json.loads(ligne)
    print(liens(planning, False) + "#" + liens(planning, True))
