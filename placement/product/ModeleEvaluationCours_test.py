#!/usr/bin/env python3
"""Independent model of the diagnostic of a course at every start place of the grid.

Reads one fixture (JSON) and writes, for each place of the week grid and each evaluated week,
the symptoms of the overlap, room-group peak, unavailability, public-holiday, half-board,
subject-limit, resource-hour and yearly-presence rules with the automatic and manual categories; then, for each start place the course fits, the courses
that block it directly with their weeks. Written from the rules of the placement engine,
with plain sets and loops.

  ModeleEvaluationCours_test.py fixture.json              -> the answer on stdout
  ModeleEvaluationCours_test.py --repondre SOURCE CIBLE     -> CIBLE/x.attendu for each SOURCE/x.json
  ModeleEvaluationCours_test.py --generer SEED DOSSIER N    -> N random fixtures with their answers
"""
import datetime
import json
import random
import sys

SYMPTOMES = ["_DAucune", "_DOccupe", "_DOccupeVerrouille", "_DOccupeVerrouilleSouple", "_DOccupeProtege",
             "_DGroupeSature", "_DEspacementCours", "_DIndispoCours", "_DIndispoRessource", "_DVoeuCours",
             "_DVoeuRessource", "_DMatieresIncompatibles", "_DMaxHeureJourMatiere", "_DMaxHeureHebdoMatiere",
             "_DDemiPension", "_DJourFerie", "_DMaxHeureJourRessource", "_DMaxHeureHebdoRessource", "_DHorsGrille",
             "_DSitesHeureTransition", "_DSitesDureeTrajet", "_DSitesNbTransitions", "_DMaxJoursAnnuelsRessource",
             "_DMaxJoursTravailles", "_DMaxDemiJoursTravailles", "_DPauses", "_DBloqueParCoursAvant",
             "_DBloqueParCoursApres"]
CAT4 = {"_DOccupeVerrouille", "_DOccupeProtege", "_DGroupeSature"}
CAT3 = {"_DJourFerie"}
CAT2 = {"_DOccupe", "_DOccupeVerrouille", "_DOccupeVerrouilleSouple", "_DOccupeProtege", "_DGroupeSature",
        "_DEspacementCours", "_DIndispoRessource", "_DDemiPension", "_DHorsGrille", "_DSitesHeureTransition",
        "_DSitesDureeTrajet", "_DSitesNbTransitions"}
CAT1 = {"_DIndispoCours", "_DMatieresIncompatibles", "_DMaxHeureJourMatiere", "_DMaxHeureHebdoMatiere",
        "_DMaxHeureJourRessource", "_DMaxHeureHebdoRessource", "_DMaxJoursAnnuelsRessource", "_DMaxJoursTravailles",
        "_DMaxDemiJoursTravailles", "_DPauses", "_DBloqueParCoursAvant", "_DBloqueParCoursApres"}
PLACES = {"Impose", "TjsPose", "Pose"}
PROF, GROUPE, CLASSE, TD, OPTION, SALLE = range(6)


def categorie(symptomes, manuel):
    if symptomes & CAT4 or (manuel and "_DOccupeVerrouilleSouple" in symptomes):
        return 4
    for c, s in ((3, CAT3), (2, CAT2), (1, CAT1)):
        if symptomes & s:
            return c
    return 0


class Base:
    def __init__(self, f):
        self.f = f
        g = f["grille"]
        self.H = g["placesParJour"]
        self.jours = g.get("joursOuvres", [1, 2, 3, 4, 5])
        self.J = len(self.jours)
        self.N = g["semaines"]
        self.annee = set(range(1, self.N + 1))
        self.res = {r["nom"]: r for r in f.get("ressources", [])}
        self.cours = {c["nom"]: c for c in f.get("cours", [])}
        self.rels = f.get("relations", [])
        self.classe_de = {}
        for p in f.get("partitions", []):
            for t in p["parties"]:
                self.classe_de.setdefault(t, p["classe"])
        self.paires = [tuple(x) for x in f.get("membres", [])]
        self.liens = [tuple(x) for x in f.get("liens", [])]

    def genre(self, r):
        return self.res[r]["genre"]

    def groupe_salles(self, r):
        return self.genre(r) == SALLE and self.res[r].get("salles", 1) > 1

    def a_membres(self, r):
        return self.genre(r) == GROUPE and any(a == r for a, _ in self.paires)

    def salle_associee(self, r):
        if self.genre(r) != SALLE:
            return None
        for a, b in self.paires:
            if a == r and self.genre(b) == SALLE:
                return b
            if b == r and self.genre(a) == SALLE:
                return a
        return None

    def classe(self, r):
        if self.genre(r) in (TD, OPTION):
            return self.classe_de.get(r, r)
        return r

    def parties(self, c):
        return sorted((t for t, k in self.classe_de.items() if k == c and self.genre(t) in (TD, OPTION)),
                      key=self.numero_res)

    def numero_res(self, r):
        return list(self.res).index(r)

    def lies(self, r):
        s = {b for a, b in self.liens if a == r} | {a for a, b in self.liens if b == r}
        return sorted(s, key=self.numero_res)

    def concernees(self, r):
        """Resources a course of r touches, links within and outside the diploma and the rooms
        associated with a multiple room."""
        g = self.genre(r)
        if g == CLASSE:
            return [r] + self.parties(r) + [x for x in self.lies(r) if self.classe(x) != r]
        if g in (TD, OPTION):
            out = [r]
            if self.classe(r) != r:
                out.append(self.classe(r))
            return out + self.lies(r)
        if g == SALLE:
            s = [r]
            a = self.salle_associee(r)
            if a and self.groupe_salles(r):
                s.append(a)
            return sorted(s, key=self.numero_res)
        return [r]

    def pere(self, k):
        return self.cours[k].get("pere")


def evaluer(f):
    b = Base(f)
    e = f["evaluation"]
    k0 = e["cours"]
    c0 = b.cours[k0]
    E = set(e["semaines"])
    dur = e.get("duree", 0) or c0.get("duree", 1)
    P = set(c0.get("potentiel", c0["semaines"]))
    proteger_fils = e.get("protegerFilsVerrouilles", False)
    deposes = {}
    for nom, sem in e.get("deposes", []):
        deposes.setdefault(nom, set()).update(sem)
    H, J = b.H, b.J

    def dom_ressource(x):
        return set(x) & P & E

    # Evaluated resources: name, presence, echo, reporting rooms.
    ress = []
    groupes = {}
    for rel in b.rels:
        if rel["cours"] != k0:
            continue
        r, d = rel["ressource"], set(rel["semaines"])
        if b.a_membres(r):
            continue
        if b.groupe_salles(r):
            gi = groupes.setdefault(r, {"dg": set(), "de": set(), "echo": set(), "report": []})
            gi["dg"] |= d
            gi["de"] |= dom_ressource(d)
            continue
        er = {"r": r, "pres": d, "echo": set(), "report": []}
        ress.append(er)
        a = b.salle_associee(r)
        if b.genre(r) == SALLE and a:
            gi = groupes.setdefault(a, {"dg": set(), "de": set(), "echo": set(), "report": []})
            gi["echo"] |= dom_ressource(d)
            gi["report"].append(er)
    for g, gi in groupes.items():
        er = {"r": g, "pres": gi["dg"] | (gi["echo"] & P), "echo": gi["echo"] - gi["de"]}
        er["report"] = [er] + gi["report"]
        ress.append(er)

    Dext = E - P

    def chercher_cousins(deposes):
        """Per evaluated resource: the fixed cousins (course, day, first slot, length, weeks)
        and the synchronous weeks (the course itself)."""
        fixes, syncs = [], []
        for er in ress:
            f_, s_ = [], []
            fixes.append(f_)
            syncs.append(s_)
            D = er["pres"] & E
            if Dext and er["pres"] & E:
                D |= Dext
            if not D:
                continue
            for c in b.concernees(er["r"]):
                for rel in b.rels:
                    if rel["ressource"] != c or not set(rel["semaines"]) & D:
                        continue
                    k = rel["cours"]
                    ck = b.cours[k]
                    parente = ck.get("parente", "Simple")
                    if parente == "Pere":
                        continue
                    if c0.get("parente") == "Pere" and parente == "Fils" and b.pere(k) == k0:
                        if not (proteger_fils and ck.get("etat") in ("Impose", "TjsPose")):
                            continue
                    dom = set(rel["semaines"])
                    Dc = dom & D
                    Dm = (Dext & D) if Dext and dom & E else set()
                    if not Dc:
                        continue
                    if k == k0:
                        s_.append((Dc | Dm) - (b.annee - E))
                        continue
                    if ck.get("etat", "APoser") not in PLACES:
                        continue
                    X = (set(ck["semaines"]) - deposes.get(k, set())) & Dc
                    W = X & E
                    if W:
                        place = ck["place"]
                        f_.append((k, place // H, place % H, ck.get("duree", 1), W, c))
        return fixes, syncs

    fixes, syncs = chercher_cousins(deposes)
    fixes_base, _ = chercher_cousins({})
    for i, er in enumerate(ress):
        er["fixes"], er["sync"], er["fixes_base"] = fixes[i], syncs[i], fixes_base[i]

    def protege(k):
        ck = b.cours[k]
        return ck.get("protege", False) and ck.get("horsDroits", False)

    def symptomes_occupation(k):
        etat = b.cours[k].get("etat")
        s = {"_DOccupeVerrouille"} if etat == "Impose" else {"_DOccupeVerrouilleSouple"} if etat == "TjsPose" else {"_DOccupe"}
        if protege(k):
            s.add("_DOccupeProtege")
        return s

    # Unavailabilities: (symptom, first (day, slot), last (day, slot), weeks).
    indispos = []
    kd = b.pere(k0) if c0.get("parente") == "Fils" and b.pere(k0) else k0
    for x in f.get("dispoCours", []):
        if x["cours"] == kd and x["genre"] in (0, 1):
            s = "_DVoeuCours" if x["genre"] == 0 else "_DIndispoCours"
            indispos.append((s, divmod(x["debut"], H), divmod(x["fin"], H), set(b.annee)))
    for er in ress:
        r = er["r"]
        D = E - er["echo"] if b.groupe_salles(r) else E
        F = bool(E - P) and bool(er["pres"] & E)
        for x in f.get("dispoRessources", []):
            if x["ressource"] != r or not set(x["semaines"]) & D:
                continue
            D1 = set(x["semaines"]) & E
            if not D1 or x["genre"] not in (0, 1):
                continue
            s = "_DVoeuRessource" if x["genre"] == 0 else "_DIndispoRessource"
            W = (D1 & P & er["pres"]) | ((D1 - P) if F else set())
            indispos.append((s, divmod(x["debut"], H), divmod(x["fin"], H), W))

    # Public holidays: per grid day, the evaluated weeks on which it falls on one.
    lundi = datetime.date(2025, 9, 1)
    feries = [set() for _ in range(J)]
    for x in f.get("feries", []):
        d0 = lundi + datetime.timedelta(weeks=x["debut"][0] - 1, days=x["debut"][1] - 1)
        d1 = lundi + datetime.timedelta(weeks=x["fin"][0] - 1, days=x["fin"][1] - 1)
        d = d0
        while d <= d1:
            semaine = (d - lundi).days // 7 + 1
            jour = d.isoweekday()
            if jour in b.jours and semaine in E:
                feries[b.jours.index(jour)].add(semaine)
            d += datetime.timedelta(days=1)

    regles = regles_de_charge(f, b, ress, E, P, dur, deposes)
    valeurs = valeurs_de_place(f, b, ress, E, dur, deposes) if e.get("valeursPlaces", False) else None
    out = []
    for p in range(J * H):
        jour, h = divmod(p, H)
        dedans = h + dur <= H
        sym = {w: set() for w in E}
        genants = {}
        if not dedans:
            for w in E:
                sym[w].add("_DHorsGrille")
        else:
            for er in ress:
                if b.groupe_salles(er["r"]):
                    continue
                for k, jk, hk, dk, W, _ in er["fixes"]:
                    if jk == jour and hk < h + dur and h < hk + dk:
                        for w in W:
                            sym[w] |= symptomes_occupation(k)
                # The blocking courses of the base as it stands, without deposits.
                for k, jk, hk, dk, W, _ in er["fixes_base"]:
                    if jk == jour and hk < h + dur and h < hk + dk:
                        genants.setdefault(k, set()).update(W)
            for er in ress:
                if not b.groupe_salles(er["r"]):
                    continue
                salles = b.res[er["r"]].get("salles", 1)
                semaines_salles = set()
                for m in er["report"]:
                    semaines_salles |= dom_ressource(m["pres"] - m["echo"])
                for i in range(dur):
                    for w in E:
                        n = sum(1 for s in er["sync"] if w in s)
                        n += sum(1 for k, jk, hk, dk, W, _ in er["fixes"] if jk == jour and hk <= h + i < hk + dk and w in W)
                        if n > salles and w in semaines_salles:
                            sym[w].add("_DGroupeSature")
            debut, fin = (jour, h), (jour, h + dur - 1)
            for s, d0, d1, W in indispos:
                if debut <= d1 and d0 <= fin:
                    for w in W & E:
                        sym[w].add(s)
            for w in feries[jour]:
                sym[w].add("_DJourFerie")
            for w, x in regles(jour, h).items():
                sym[w] |= x
        for w in sorted(E):
            s = sym[w]
            noms = [n for n in SYMPTOMES if n in s]
            out.append("%d %d %s %d %d" % (p, w, ",".join(noms) or "-", categorie(s, False), categorie(s, True)))
        if dedans and e.get("valeursPlaces", False):
            for w in sorted(E):
                out.append("%d V %d %d %d" % (p, w, valeurs["td"].get((jour, h, w), 0), valeurs["repulsion"].get((jour, h, w), 0)))
        if dedans:
            ligne = "%d G" % p
            for k in sorted(genants):
                ligne += " %s:%s" % (k, ",".join(str(w) for w in sorted(genants[k])))
            out.append(ligne)
    return "\n".join(out) + "\n"


GENRE_EX = {PROF: 0, GROUPE: 1, CLASSE: 2, TD: 3, OPTION: 3, SALLE: 4}


def regles_de_charge(f, b, ress, E, P, dur, deposes):
    """The half-board, subject, resource-hour and yearly-presence rules: a function of a start
    place (day, slot) giving, per evaluated week, the symptoms they add."""
    H, J = b.H, b.J
    matieres = {m["numero"]: m for m in f.get("matieres", [])}
    incompatibles = [tuple(x) for x in f.get("incompatibles", [])]
    c0 = b.cours[f["evaluation"]["cours"]]
    m0 = c0.get("matiere", 1)

    def matiere(k):
        return b.cours[k].get("matiere", 1)

    def maxi(m, champ):
        return matieres.get(m, {}).get(champ, 0)

    def est_partie_ou_classe(r):
        return b.genre(r) in (CLASSE, TD, OPTION)

    # The weeks on which a fixed cousin blocks a start place directly, by overlap.
    def directs(jour, h):
        d = {}
        for er in ress:
            if b.groupe_salles(er["r"]):
                continue
            for k, jk, hk, dk, W, _ in er["fixes"]:
                if jk == jour and hk < h + dur and h < hk + dk:
                    d.setdefault(k, set()).update(W)
        return d

    # Threshold rules: (resource, threshold, symptom, same day, contribution, cousin filter).
    seuils = []
    for er in ress:
        r = er["r"]
        if b.groupe_salles(r):
            continue
        g = b.genre(r)
        classe_seule = (lambda c, r=r: b.genre(r) != CLASSE or b.genre(c) == CLASSE)
        if g in (CLASSE, TD, OPTION):
            for champ, sym, meme_jour in (("maxHebdo", "_DMaxHeureHebdoMatiere", False),
                                          ("maxJour", "_DMaxHeureJourMatiere", True)):
                if maxi(m0, champ) > 0:
                    seuils.append((er, maxi(m0, champ) - dur, sym, meme_jour, None,
                                   lambda k, c, cs=classe_seule: est_partie_ou_classe(c) and matiere(k) == m0 and cs(c)))
            liees = {y for x, y in incompatibles if x == m0} | {x for x, y in incompatibles if y == m0}
            if maxi(m0, "maxJour") > 0:
                liees.discard(m0)
            if liees:
                seuils.append((er, 0, "_DMatieresIncompatibles", True, 1,
                               lambda k, c, l=liees: est_partie_ou_classe(c) and matiere(k) in l))
        if g in (PROF, CLASSE, TD, OPTION):
            for champ, sym, meme_jour in (("maxHebdo", "_DMaxHeureHebdoRessource", False),
                                          ("maxJour", "_DMaxHeureJourRessource", True)):
                if b.res[r].get(champ, 0) > 0:
                    seuils.append((er, b.res[r][champ] - dur, sym, meme_jour, None, lambda k, c, cs=classe_seule: cs(c)))

    # Half-board: per resource of a named kind, the free runs before and after each start
    # place, lowered by the cousins of the day in the period, earliest first for the runs
    # before, latest first for the runs after.
    dp = f.get("demiPension")
    demi_pension = []
    if dp and dp["genres"] and dp["debut"] < dp["fin"]:
        genres = {GENRE_EX[g] for g in dp["genres"]}
        debut, fin, service = dp["debut"], dp["fin"], dp["duree"]
        premier, dernier = max(debut - dur + 1, 0), min(fin, H - 1)
        trop_long = dur + service > fin and dur + service > H - 1 - debut
        for er in ress:
            if GENRE_EX[b.genre(er["r"])] not in genres or dernier < premier or trop_long:
                continue
            D0 = er["pres"] & P & E
            avant, apres = {}, {}
            for j in range(J):
                for h in range(premier, dernier + 1):
                    for w in D0:
                        avant[j, h, w] = max(0, h - debut + 1)
                        apres[j, h, w] = max(0, fin - h - dur + 1)
            cousins = sorted(((jk, hk, dk, W) for k, jk, hk, dk, W, _ in er["fixes"] if hk < fin and debut < hk + dk),
                             key=lambda x: x[1])
            for jk, hk, dk, W in cousins:
                e = hk + dk
                for w in W:
                    b_ = avant.get((jk, hk, w), 0)
                    for c in range(e, min(fin, dernier + 1)):
                        if (jk, c, w) in avant:
                            avant[jk, c, w] = min(avant[jk, c, w], max(c - e + 1, b_))
            for jk, hk, dk, W in reversed(cousins):
                e = hk + dk
                for w in W:
                    a_ = apres.get((jk, e - dur, w), 0)
                    for c in range(premier, hk - dur + 1):
                        if (jk, c, w) in apres:
                            apres[jk, c, w] = min(apres[jk, c, w], max(hk - c - dur + 1, a_))
            demi_pension.append((er, avant, apres, D0, premier, dernier, debut, fin, service))

    # Yearly presence of teachers: per week of the year, the days worked through the fixed
    # cousins and the courses on the weeks outside the evaluated ones.
    annuels = []
    hors = b.annee - E
    for er in ress:
        r = er["r"]
        if b.genre(r) != PROF or b.res[r].get("joursAn", 0) <= 0:
            continue
        presence = {}
        vu = bool(er["fixes"])
        for k, jk, hk, dk, W, _ in er["fixes"]:
            for w in W:
                presence.setdefault(w, set()).add(jk)
        D = (er["pres"] & E) | (E - P if E - P and er["pres"] & E else set()) | hors
        for c in b.concernees(r):
            for rel in b.rels:
                if rel["ressource"] != c:
                    continue
                k = rel["cours"]
                ck = b.cours[k]
                if ck.get("parente", "Simple") == "Pere" or ck.get("etat", "APoser") not in PLACES:
                    continue
                Dc = set(rel["semaines"]) & D
                if k == f["evaluation"]["cours"]:
                    X = Dc & set(ck["semaines"]) & hors
                else:
                    X = (set(ck["semaines"]) - deposes.get(k, set())) & Dc & hors
                if X:
                    vu = True
                    for w in X:
                        presence.setdefault(w, set()).add(ck["place"] // H)
        if vu:
            annuels.append((er, b.res[r]["joursAn"], presence))

    def symptomes(jour, h):
        out = {}
        d = directs(jour, h)
        for er, seuil, sym, meme_jour, contribution, accepte in seuils:
            cumul = {}
            for k, jk, hk, dk, W, c in er["fixes"]:
                if (meme_jour and jk != jour) or not accepte(k, c):
                    continue
                for w in W - d.get(k, set()):
                    cumul[w] = cumul.get(w, 0) + (dk if contribution is None else contribution)
            for w, n in cumul.items():
                if n > seuil and w in E:
                    out.setdefault(w, set()).add(sym)
        for er, avant, apres, D0, premier, dernier, debut, fin, service in demi_pension:
            if not premier <= h <= dernier:
                continue
            for w in E:
                bloque_avant = debut >= h or (w in D0 and service >= avant[jour, h, w])
                bloque_apres = h >= fin - 1 or (w in D0 and service >= apres[jour, h, w])
                if bloque_avant and bloque_apres and w in D0:
                    out.setdefault(w, set()).add("_DDemiPension")
        for er, seuil, presence in annuels:
            n = sum(len(x) for x in presence.values())
            if n < seuil:
                continue
            for w in (er["pres"] | (E - P)) & E:
                if jour not in presence.get(w, set()):
                    out.setdefault(w, set()).add("_DMaxJoursAnnuelsRessource")
        return out

    return symptomes


def valeurs_de_place(f, b, ress, E, dur, deposes):
    """Per start place (day, slot) and evaluated week: the courses of the same duration of the
    sister TD groups placed there, and the repulsion of the courses of a subject with a daily
    maximum (its duration times the days of the week on the same day, its duration on a
    neighbour day)."""
    H, J = b.H, b.J
    k0 = f["evaluation"]["cours"]
    td, repulsion = {}, {}
    for er in ress:
        r = er["r"]
        if b.genre(r) != TD:
            continue
        partition = next((p for p in f.get("partitions", []) if r in p["parties"]), None)
        for n in (partition["parties"] if partition else []):
            if n == r:
                continue
            for rel in b.rels:
                ck = b.cours[rel["cours"]]
                if rel["ressource"] != n or not set(rel["semaines"]) & E or rel["cours"] == k0:
                    continue
                if ck.get("parente", "Simple") == "Pere" or ck.get("duree", 1) != dur or ck.get("etat", "APoser") not in PLACES:
                    continue
                X = (set(ck["semaines"]) - deposes.get(rel["cours"], set())) & set(rel["semaines"]) & er["pres"] & E
                jour, h = divmod(ck["place"], H)
                if h + dur <= H:
                    for w in X:
                        td[jour, h, w] = td.get((jour, h, w), 0) + 1
    m0 = b.cours[k0].get("matiere", 1)
    maxi = {m["numero"]: m.get("maxJour", 0) for m in f.get("matieres", [])}
    if maxi.get(m0, 0) > 0:
        for er in ress:
            r = er["r"]
            if b.groupe_salles(r) or b.genre(r) not in (CLASSE, TD, OPTION):
                continue
            directs = {}
            for x in ress:
                if not b.groupe_salles(x["r"]):
                    for k, jk, hk, dk, W, _ in x["fixes"]:
                        for h in range(max(0, hk - dur + 1), min(H - dur, hk + dk - 1) + 1):
                            directs.setdefault((k, jk, h), set()).update(W)
            comptes = [(k, jk, dk, W) for k, jk, hk, dk, W, c in er["fixes"]
                       if b.genre(c) in (CLASSE, TD, OPTION) and b.cours[k].get("matiere", 1) == m0
                       and (b.genre(r) != CLASSE or b.genre(c) == CLASSE)]
            # The daily rule is dropped when every cousin only blocks by overlap: no repulsion.
            if not any(W - directs.get((k, jk, h), set()) for k, jk, dk, W in comptes for h in range(0, H - dur + 1)):
                continue
            for k, jk, dk, W in comptes:
                for h in range(0, H - dur + 1):
                    for w in W - directs.get((k, jk, h), set()):
                        repulsion[jk, h, w] = repulsion.get((jk, h, w), 0) + dk * J
                    for j in (jk - 1, jk + 1):
                        if 0 <= j < J:
                            for w in W:
                                repulsion[j, h, w] = repulsion.get((j, h, w), 0) + dk
    return {"td": td, "repulsion": repulsion}


def generer(graine):
    """A small random base: a few teachers, classes with TD groups, rooms and a room group,
    placed courses on a few weeks, availabilities, holidays and part links."""
    a = random.Random(graine)
    H = a.randint(3, 6)
    N = a.randint(3, 8)
    res = [{"nom": "P%d" % i, "genre": PROF} for i in range(a.randint(1, 3))]
    classes = ["C%d" % i for i in range(a.randint(1, 2))]
    res += [{"nom": c, "genre": CLASSE} for c in classes]
    partitions, tds = [], []
    for c in classes:
        parties = ["%sT%d" % (c, i) for i in range(a.randint(0, 2))]
        res += [{"nom": t, "genre": TD} for t in parties]
        tds += parties
        if parties:
            partitions.append({"classe": c, "parties": parties})
    res += [{"nom": "S%d" % i, "genre": SALLE} for i in range(a.randint(0, 2))]
    res.append({"nom": "SG", "genre": SALLE, "salles": a.randint(2, 3)})
    noms = [r["nom"] for r in res]
    membres = [["S0", "SG"]] if "S0" in noms and a.random() < 0.5 else []
    liens = [a.sample(tds, 2)] if len(tds) >= 2 and a.random() < 0.5 else []
    semaines = list(range(1, N + 1))

    def sem():
        return sorted(a.sample(semaines, a.randint(1, N)))

    cours, relations = [], []
    for i in range(a.randint(2, 9)):
        nom = "K%d" % i
        duree = a.randint(1, min(3, H))
        etat = a.choice(["Pose", "Pose", "Impose", "TjsPose", "APoser"])
        c = {"nom": nom, "duree": duree, "etat": etat, "semaines": sem()}
        if etat != "APoser":
            c["place"] = a.randrange(5) * H + a.randint(0, H - duree)
        if a.random() < 0.2:
            c["protege"], c["horsDroits"] = True, True
        cours.append(c)
        for r in a.sample(noms, a.randint(1, 3)):
            relations.append({"cours": nom, "ressource": r, "semaines": sorted(set(sem()) & set(c["semaines"])) or c["semaines"]})
    dispo_c = [{"cours": "K0", "genre": a.randint(0, 1), "debut": x, "fin": min(x + a.randint(0, 2), 5 * H - 1)}
               for x in (a.randrange(5 * H) for _ in range(a.randint(0, 2)))]
    dispo_r = [{"ressource": a.choice(noms), "genre": a.randint(0, 1), "debut": x, "fin": min(x + a.randint(0, 2), 5 * H - 1),
                "semaines": sem()} for x in (a.randrange(5 * H) for _ in range(a.randint(0, 3)))]
    feries = []
    for _ in range(a.randint(0, 2)):
        s, j = a.randint(1, N), a.randint(1, 7)
        x = {"debut": [s, j], "fin": [s, min(7, j + a.randint(0, 2))]}
        if all(y["debut"] != x["debut"] for y in feries):  # the table holds one period per first day
            feries.append(x)
    # Workload rules: subject and resource maxima, incompatible subjects, half-board.
    for c in cours:
        c["matiere"] = a.randint(1, 3)
    matieres = [{"numero": m, "maxJour": a.choice([0, 0, 1, 2, 3, 4]), "maxHebdo": a.choice([0, 0, 2, 4, 6, 9])}
                for m in (1, 2, 3) if a.random() < 0.5]
    incompatibles = [[a.randint(1, 3), a.randint(1, 3)] for _ in range(a.randint(0, 2))]
    for r in res:
        if r["genre"] != SALLE and a.random() < 0.3:
            r["maxJour"] = a.randint(1, 4)
        if r["genre"] != SALLE and a.random() < 0.3:
            r["maxHebdo"] = a.randint(1, 8)
        if r["genre"] == PROF and a.random() < 0.4:
            r["joursAn"] = a.randint(1, 12)
    evaluation = {"cours": "K0", "semaines": sem(), "protegerFilsVerrouilles": a.random() < 0.5,
                  "valeursPlaces": a.random() < 0.5}
    if len(cours) > 1 and a.random() < 0.3:
        evaluation["deposes"] = [["K1", sem()]]
    demi_pension = None
    if a.random() < 0.5:
        debut = a.randint(0, H - 1)
        demi_pension = {"debut": debut, "fin": a.randint(debut, H), "duree": a.randint(0, 2),
                        "genres": sorted(set(a.choice([PROF, CLASSE, TD, OPTION, SALLE]) for _ in range(a.randint(0, 2))))}
    return {"grille": {"placesParJour": H, "semaines": N}, "ressources": res, "partitions": partitions,
            "membres": membres, "liens": liens, "cours": cours, "relations": relations, "dispoCours": dispo_c,
            "dispoRessources": dispo_r, "feries": feries, "evaluation": evaluation, "matieres": matieres,
            "incompatibles": incompatibles, "demiPension": demi_pension}


if __name__ == "__main__":
    if sys.argv[1] == "--generer":
        graine, dossier, n = int(sys.argv[2]), sys.argv[3], int(sys.argv[4])
        for i in range(n):
            f = generer(graine * 100003 + i)
            with open("%s/aleatoire_%d.json" % (dossier, i), "w") as s:
                json.dump(f, s)
            with open("%s/aleatoire_%d.attendu" % (dossier, i), "w") as s:
                s.write(evaluer(f))
    elif sys.argv[1] == "--repondre":
        import os
        for nom in sorted(os.listdir(sys.argv[2])):
            if nom.endswith(".json"):
                with open(os.path.join(sys.argv[2], nom)) as s:
                    f = json.load(s)
                with open(os.path.join(sys.argv[3], nom[:-5] + ".attendu"), "w") as s:
                    s.write(evaluer(f))
    else:
        with open(sys.argv[1]) as s:
            sys.stdout.write(evaluer(json.load(s)))
