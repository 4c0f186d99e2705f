# Independent reckoning of the week grid's date conversions with Python's datetime, for
# ParametresTemps_test.cpp. Reads on stdin a JSON object: the first Monday and the week
# count as day numbers since 1899-12-30, the places per day, and cases per day set;
# prints one line per case.
import datetime
import json
import math
import sys

ORIGINE = datetime.date(1899, 12, 30)


def jour(d):
    return ORIGINE + datetime.timedelta(days=math.floor(d))


def numero(dt):
    return (dt - ORIGINE).days


e = json.load(sys.stdin)
lundi = jour(e["PremierLundi"])
premier = numero(lundi)
dernier_dimanche = numero(lundi + datetime.timedelta(weeks=e["NombreSemaines"] - 1, days=6))
ppj = e["PlacesParJour"]


def semaine(d):
    return (jour(d) - lundi).days // 7 + 1


def lundi_proche(d):
    dt = jour(d)
    w = dt.weekday()
    return numero(dt - datetime.timedelta(days=w)) if w <= 3 else numero(dt + datetime.timedelta(days=7 - w))


def date_jour_semaine(j, s):
    return numero(lundi + datetime.timedelta(days=j - 1, weeks=s - 1))


for cas in e["Ensembles"]:
    jours = cas["Jours"]

    def ouvre(d):
        return (jours >> (jour(d).isoweekday())) & 1

    def semaine_et_jour(d, ajustement):
        if ajustement != 0 and not ouvre(d):
            if ajustement == 1:
                return (0, 0, 1)
            if ajustement in (2, 3):
                pas = -1 if ajustement == 2 else 1
                while True:
                    d += pas
                    if (ajustement == 2 and d < premier) or (ajustement == 3 and d > dernier_dimanche):
                        return (0, 0, 1)
                    if ouvre(d):
                        break
        return (1, semaine(d), jour(d).isoweekday())

    def premiere_place(j):
        ouvres = [k for k in range(1, 8) if (jours >> k) & 1]
        return ppj * len([k for k in ouvres if ouvres[0] <= k < j])

    def intervalle(d1, d2):
        t1, t2 = math.floor(d1), math.floor(d2)
        if not (premier <= t1 <= dernier_dimanche and premier <= t2 <= dernier_dimanche):
            return (0, 0, 0, 0)
        ok1, s1, j1 = semaine_et_jour(t1, 3)
        ok2, s2, j2 = semaine_et_jour(t2, 2)
        if not (ok1 and ok2):
            return (0, 0, 0, 0)
        domaine = sum(1 << s for s in range(s1, s2 + 1))
        return (1, domaine, premiere_place(j1), premiere_place(j2) + ppj - 1)

    for d, fin, j, s in cas["Cas"]:
        champs = [semaine(d), lundi_proche(d), date_jour_semaine(j, s)]
        champs += ["%d:%d:%d" % semaine_et_jour(d, a) for a in range(4)]
        champs.append("%d:%d:%d:%d" % intervalle(d, fin))
        print(" ".join(str(c) for c in champs))
