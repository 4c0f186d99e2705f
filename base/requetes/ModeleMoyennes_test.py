# Reference model of the weighted averages of score arrays, written from their rules with
# the standard library only. Marks are held as 64-bit patterns (struct) and computed on as
# floats only when finite; rounding to an integer is floor/ceil with a 1e-12 tolerance.
# It turns seeded cases into the golden file that the C++ test replays bit for bit:
#   python3 ModeleMoyennes_test.py > ModeleMoyennes_golden.txt
# and, for one whole cohort filled bottom-up by the grading driver,
#   python3 ModeleMoyennes_test.py promotion > ModeleMoyennes_promotion_golden.txt
import functools
import math
import random
import struct
import sys

VIDE = 0xFFF8000000000000
MASQUEE = 0xFFF8000000000001
NONRENDU, ABSENT, INAPTE, DISPENSE, NONNOTE = (0xFFF8000000000010 + i for i in range(5))
NONRENDUZERO, ABSENTZERO, FELICITATIONS = 0x7FF8000000000010, 0x7FF8000000000011, 0x7FF8000000000012
CODES = [VIDE, MASQUEE, NONRENDU, ABSENT, INAPTE, DISPENSE, NONNOTE, NONRENDUZERO, ABSENTZERO, FELICITATIONS,
         0x7FF8000000000123, 0xFFF80000000000A7]
AUCUNE = 2147483646


def bits(f):
    return struct.unpack('<Q', struct.pack('<d', f))[0]


def flt(b):
    return struct.unpack('<d', struct.pack('<Q', b))[0]


def num(b):
    return (b >> 52) & 0x7FF != 0x7FF


def speciale(b):
    return (b & ~0xF) in (0x7FF8000000000010, 0xFFF8000000000010)


def saisie(b):
    return num(b) or speciale(b)


def fini(f):
    return bits(f) if math.isfinite(f) else VIDE


def classe(b):
    f = flt(b)
    if math.isnan(f):
        return 0 if b >> 63 else 4
    if math.isinf(f):
        return 1 if f < 0 else 3
    return 2


def comparer_bits(a, b):
    if a == b:
        return 0
    ca, cb = classe(a), classe(b)
    if ca != cb:
        return -1 if ca < cb else 1
    if ca == 0:
        return -1 if a > b else 1
    if ca == 4:
        return -1 if a < b else 1
    fa, fb = flt(a), flt(b)
    return -1 if fa < fb else (1 if fa > fb else 0)


def cle_note(b):
    if b in (ABSENTZERO, NONRENDUZERO):
        return bits(-0.0)
    if b == FELICITATIONS:
        return bits(math.inf)
    return b


def comparer_notes(a, b):
    return comparer_bits(cle_note(a), cle_note(b))


def egaux(a, b):  # doubles equal in the total order (+0 and -0 equal)
    return comparer_bits(bits(a), bits(b)) == 0


def en_entier(x, mode):  # 'n' nearest, 'd' down, 'u' up
    if math.isnan(x):
        return 0
    if x > 2147483647.0:
        return 2147483647
    if x < -2147483647.0:
        return -2147483647
    if mode == 'n':
        return math.floor(x + 0.5 + 1e-12)
    if mode == 'd':
        return math.floor(x + 1e-12)
    return math.ceil(x - 1e-12)


ARRONDIS = [(0, 'n'), (10, 'u'), (4, 'u'), (2, 'u'), (1, 'u'), (10, 'n'), (4, 'n'), (2, 'n'), (1, 'n')]


def sur_bareme(note, bareme):
    if not num(note):
        return note
    return fini(flt(note) / bareme) if bareme != 0.0 else VIDE


class Note:
    __slots__ = ('note', 'bareme', 'ref', 'surun', 'coef', 'bonus', 'fac', 'sup10', 'ramener', 'ignorer', 'numero')

    def copie(self):
        n = Note()
        for a in Note.__slots__:
            setattr(n, a, getattr(self, a))
        return n


def note_vide():
    n = Note()
    n.note, n.bareme, n.ref, n.surun, n.coef = VIDE, 0.0, 0.0, VIDE, 0.0
    n.bonus = n.fac = n.sup10 = n.ramener = n.ignorer = False
    n.numero = 0
    return n


def ajouter_note(t, note, coef, fac, bonus, sup10, remplacer, bareme, ramener, ref, numero):
    n = Note()
    n.note = 0 if remplacer and note in (ABSENTZERO, NONRENDUZERO) else note
    n.bareme, n.ref, n.coef, n.numero = bareme, ref, coef, numero
    n.surun = sur_bareme(n.note, bareme)
    n.bonus, n.fac, n.sup10, n.ramener = bonus, fac, sup10, ramener
    n.ignorer = coef == 0.0 or (sup10 and num(n.surun) and flt(n.surun) <= 0.5)
    t.append(n)


def comptes(t):
    o = b = f = 0
    for n in t:
        if n.ignorer or not num(n.note):
            continue
        if n.bonus:
            b += 1
        elif n.fac:
            f += 1
        else:
            o += 1
    return o, b, f


def seulement_bonus(t):
    o, b, f = comptes(t)
    return o == 0 and f == 0


class Reglages:
    def __init__(self, bareme, inv, plus, surplus):
        self.bareme, self.inv, self.plus, self.surplus = bareme, inv, plus, surplus

    def felicitations(self, note, bareme):
        if self.plus and num(note) and num(bareme) and flt(note) > flt(bareme):
            return FELICITATIONS
        return note

    def arrondir_note(self, note):
        if not num(note) or self.inv <= 0:
            return note
        return bits(en_entier(flt(note) * self.inv, 'n') / float(self.inv))

    def resoudre(self, n):
        if n.note in (ABSENTZERO, NONRENDUZERO):
            n.note = 0
        elif n.note == FELICITATIONS:
            n.note = bits(n.bareme)
            if self.plus:
                if egaux(n.bareme, self.bareme):
                    ajout = self.surplus
                else:
                    ajout = self.surplus * n.bareme / self.bareme if self.bareme != 0.0 else math.nan
                n.note = fini(n.bareme + ajout) if math.isfinite(ajout) else VIDE
        n.surun = sur_bareme(n.note, n.bareme)
        return n.surun

    def resolu(self, t):
        r = [n.copie() for n in t]
        for n in r:
            self.resoudre(n)
        return r

    @staticmethod
    def poids(n):
        return (n.ref if n.ramener else n.bareme) * n.coef

    def extremes(self, t, egalites):
        r = self.resolu(t)
        seul = seulement_bonus(r)
        ordinaires = comptes(r)[0] > 0
        basse = haute = AUCUNE
        vh = vb = ph = pb = 0.0
        for i, n in enumerate(r):
            if n.ignorer or not num(n.surun):
                continue
            if not seul and ((n.bonus or n.fac) if ordinaires else n.bonus):
                continue
            e, w = flt(n.surun), self.poids(n)
            if haute == AUCUNE:
                basse = haute = i
                vh = vb = e
                ph = pb = w
                continue
            if e > vh or (egalites and e == vh and w >= ph):
                haute, vh, ph = i, e, w
            if e < vb or (egalites and e == vb and w >= pb):
                basse, vb, pb = i, e, w
        return basse, haute

    def coefficients_extremes(self, t, fh, fb):
        if comptes(t)[0] < 2:
            return
        for facteur, prendre in ((fh, 1), (fb, 0)):
            if egaux(facteur, 1.0):
                continue
            i = self.extremes(t, True)[prendre]
            if 0 <= i < len(t):
                t[i].coef = t[i].coef * facteur
                if t[i].coef == 0.0:
                    t[i].ignorer = True

    def points(self, t, avec):
        r = self.resolu(t)
        s = 0.0
        if not avec:
            for n in r:
                if num(n.note):
                    s += flt(n.note)
            return s
        seul = seulement_bonus(r)
        for n in r:
            if n.ignorer or not num(n.note):
                continue
            v = flt(n.note)
            if not seul and n.bonus:
                h = n.bareme * 0.5
                if not v > h:
                    continue
                v = v - h
            v = v * n.coef
            if n.ramener:
                v = v * n.ref / n.bareme
            s += v
        return s

    def baremes(self, t, avec):
        r = self.resolu(t)
        s = 0.0
        if not avec:
            for n in r:
                if num(n.note):
                    s += n.bareme
            return s
        seul = seulement_bonus(r)
        for n in r:
            if not n.ignorer and num(n.note) and (seul or not n.bonus):
                s += self.poids(n)
        return s

    def moyenne_sur_un(self, t, avec):
        p = self.points(t, avec)
        if p == 0.0:
            return bits(0.0)
        q = self.baremes(t, avec)
        return fini(p / q) if q != 0.0 else VIDE

    @staticmethod
    def filtrer(src, dst, tout, ordinaires, facultatives, bonus_moitie, regle):
        if tout and not dst:
            dst.extend(n.copie() for n in src)
            return
        for n in src:
            dessus = num(n.surun) and flt(n.surun) > 0.5
            choisie = tout or (ordinaires and not n.bonus and not n.fac) or (facultatives and n.fac) or \
                (bonus_moitie and n.bonus and dessus)
            if choisie and regle and n.sup10:
                choisie = dessus
            if choisie:
                dst.append(n.copie())

    @staticmethod
    def trier_facultatives(t):
        def groupe(n):
            return 1 if n.bonus else (2 if n.fac else 0)

        def cmp(a, b):
            if groupe(a) != groupe(b):
                return -1 if groupe(a) < groupe(b) else 1
            return -comparer_notes(a.surun, b.surun)
        t.sort(key=functools.cmp_to_key(cmp))

    def moyenne_sur_un_calculee(self, t, avec, fh, fb):
        r = self.resolu(t)
        if not r:
            return VIDE
        if len(r) == 1:
            res = VIDE if avec and r[0].ignorer else r[0].surun
        elif sum(comptes(r)) == 0:
            res, premier = VIDE, True
            for n in r:
                if avec and n.ignorer:
                    continue
                if n.surun == VIDE or comparer_bits(n.surun, res) == 0:
                    continue
                if premier:
                    res, premier = n.surun, False
                elif saisie(n.surun):
                    res = VIDE
                    break
        elif not avec:
            res = self.moyenne_sur_un(r, False)
        else:
            o, b, f = comptes(r)
            p = []
            if o == 0 and f == 0:
                self.filtrer(r, p, True, False, False, False, False)
                self.coefficients_extremes(p, fh, fb)
                res = self.moyenne_sur_un(p, True)
            elif o == 0:
                self.filtrer(r, p, False, False, True, False, True)
                self.coefficients_extremes(p, fh, fb)
                self.filtrer(r, p, False, False, False, True, True)
                res = self.moyenne_sur_un(p, True)
            else:
                self.filtrer(r, p, False, True, False, False, True)
                self.coefficients_extremes(p, fh, fb)
                if b:
                    self.filtrer(r, p, False, False, False, True, True)
                res = self.moyenne_sur_un(p, True)
                if f:
                    p = []
                    self.filtrer(r, p, False, True, False, False, True)
                    if b:
                        self.filtrer(r, p, False, False, False, True, True)
                    self.trier_facultatives(r)
                    for n in r:
                        if n.ignorer or not n.fac or (n.sup10 and not (num(n.surun) and flt(n.surun) > 0.5)):
                            continue
                        if not num(res):
                            p.append(n.copie())
                        elif num(n.surun) and flt(n.surun) > flt(res):
                            p.append(n.copie())
                            res = self.moyenne_sur_un(p, True)
                    self.coefficients_extremes(p, fh, fb)
                    res = self.moyenne_sur_un(p, True)
        return self.felicitations(res, bits(1.0))

    def appliquer_arrondi(self, note, arrondi):
        if not num(note):
            return note
        d, sens = ARRONDIS[arrondi]
        if d:
            note = bits(en_entier(flt(note) * d, sens) / float(d))
        return self.arrondir_note(note)

    def moyenne(self, t, avec, fh, fb, arrondi, bareme):
        r = self.moyenne_sur_un_calculee(t, avec, fh, fb)
        if not num(r):
            return r
        if bareme == 0.0:
            return VIDE
        if not egaux(bareme, 1.0):
            r = bits(flt(r) * bareme)
        r = self.appliquer_arrondi(r, arrondi)
        return bits(bareme) if flt(r) > bareme else r

    def notes_extremes(self, t, bareme):
        b, h = self.extremes(t, False)
        if b >= len(t) or h >= len(t):
            return VIDE, VIDE

        def lire(i):
            n = t[i]
            v = n.note
            if num(v) and not egaux(n.bareme, bareme):
                v = fini(flt(v) * bareme / n.bareme)
            return self.felicitations(self.arrondir_note(v), bits(bareme))
        return lire(b), lire(h)

    def statistiques(self, t):
        liste = []
        for n in t:
            retenue = False
            if not n.ignorer:
                if n.note == FELICITATIONS:
                    n.note = bits(self.bareme + self.surplus)
                retenue = num(n.note)
            self.resoudre(n)
            if retenue:
                liste.append(n.copie())
        if not liste:
            return VIDE, VIDE, VIDE
        liste.sort(key=functools.cmp_to_key(lambda a, b: comparer_notes(a.surun, b.surun)))
        m = len(liste) // 2
        med = liste[m].copie()
        if len(liste) % 2 == 0:
            med.note = self.arrondir_note(bits((flt(liste[m - 1].surun) + flt(liste[m].surun)) * 0.5 * liste[m].bareme))
        return (self.felicitations(med.note, bits(med.bareme)), self.felicitations(liste[0].note, bits(liste[0].bareme)),
                self.felicitations(liste[-1].note, bits(liste[-1].bareme)))

    def par_eleve(self, listes, bareme, arrondi, coef, bonus, fh, fb):
        eleves = sorted({n.numero for t in listes for n in t})
        r = []
        for s in eleves:
            q = []
            for t in listes:
                trouve = next((n for n in t if n.numero == s), None)
                q.append(trouve.copie() if trouve else note_vide())
            m = self.moyenne(q, True, fh, fb, arrondi, bareme)
            ajouter_note(r, m, coef, False, bonus, False, True, bareme, True, self.bareme, s)
        return r


def ajouter_bonus(n, bonus, bareme, felicitations, inv, surplus):
    def au_pas(v):
        return v if inv <= 0 else en_entier(v * inv, 'n') / float(inv)
    n = n.copie()
    if num(bonus):
        b = flt(bonus)
        if num(n.note):
            v = flt(n.note) + b
            if 0.0 > v:
                n.note = bits(0.0)
            elif felicitations and v > bareme:
                n.note = FELICITATIONS
            else:
                n.note = bits(au_pas(v if v < bareme else bareme))
        if n.note == FELICITATIONS and felicitations and surplus + b <= 0.0:
            n.note = bits(au_pas(n.bareme + surplus + b))
    n.surun = sur_bareme(n.note, n.bareme)
    return n


def arrondir(n, arrondi):
    n = n.copie()
    d, sens = ARRONDIS[arrondi]
    if not num(n.note) or d == 0:
        return n
    n.note = bits(en_entier(flt(n.note) * d, sens) / float(d))
    n.surun = sur_bareme(n.note, n.bareme)
    return n


def hexa(*valeurs):
    return ' '.join('%016x' % v if isinstance(v, int) and v > 0xFFFFFFFF else
                    ('%016x' % bits(v) if isinstance(v, float) else str(v)) for v in valeurs)


def h(b):
    return '%016x' % b


def cas(alea, numero):
    bareme_g = alea.choice([20.0, 10.0, 100.0, 5.0, 15.0])
    inv = alea.choice([1, 2, 4, 5, 10, 20, 50, 100, 1000, 0])
    plus = alea.random() < 0.4
    surplus = alea.choice([0.0, 0.5, 1.0, 2.0])
    reg = Reglages(bareme_g, inv, plus, surplus)
    fh = alea.choice([0.0, 0.5, 1.0, 1.0, 1.5, 2.0])
    fb = alea.choice([0.0, 0.5, 1.0, 1.0, 1.5, 2.0])
    arrondi = alea.randrange(9)
    bareme = alea.choice([1.0, 5.0, 10.0, 20.0, 100.0, bareme_g])
    bonus = alea.choice([ABSENT, VIDE, bits(-3.0), bits(-0.5), bits(0.0), bits(0.5), bits(2.25), bits(-25.0)])
    avec_felicitations = alea.random() < 0.5
    inv_generale = alea.choice([0, 1, 10, 100])
    surplus_g = alea.choice([0.0, 1.0, 2.0])
    valeur = round(alea.uniform(-1, 25), alea.choice([1, 2, 3, 4]))
    lignes = ['cas %d' % numero,
              'reglages %s %d %d %s %d %d %s' % (h(bits(bareme_g)), inv, plus, h(bits(surplus)), avec_felicitations,
                                                 inv_generale, h(bits(surplus_g))),
              'arguments %s %s %d %s %s %s' % (h(bits(fh)), h(bits(fb)), arrondi, h(bits(bareme)), h(bonus), h(bits(valeur)))]
    t = []
    for _ in range(alea.randrange(7)):
        sc = alea.choice([5.0, 10.0, 15.0, 20.0, 40.0, 100.0])
        x = alea.random()
        if x < 0.25:
            note = alea.choice(CODES)
        else:
            note = bits(round(alea.uniform(0, sc * 1.15), alea.choice([0, 1, 2])))
        coef = alea.choice([0.0, 0.5, 1.0, 1.0, 2.0, 3.0])
        genre = alea.random()
        fac, bon = genre < 0.2, 0.2 <= genre < 0.4
        sup10 = alea.random() < 0.2
        ramener = alea.random() < 0.3
        ref = alea.choice([10.0, 20.0, 100.0])
        eleve = alea.randrange(1, 4)
        ajouter_note(t, note, coef, fac, bon, sup10, False, sc, ramener, ref, eleve)
        lignes.append('note %s %s %d %d %d %s %d %s %d' % (h(note), h(bits(coef)), fac, bon, sup10, h(bits(sc)), ramener,
                                                           h(bits(ref)), eleve))
    lignes.append(' '.join(['surun'] + [h(n.surun) + ':%d' % n.ignorer for n in t]))
    lignes.append('comptes %d %d %d' % comptes(t))
    lignes.append('moyenne_sur_un %s %s' % (h(reg.moyenne_sur_un_calculee(t, True, fh, fb)),
                                            h(reg.moyenne_sur_un_calculee(t, False, fh, fb))))
    lignes.append('moyenne %s' % h(reg.moyenne(t, True, fh, fb, arrondi, bareme)))
    lignes.append('sommes %s %s %s %s' % (h(bits(reg.points(t, True))), h(bits(reg.baremes(t, True))),
                                          h(bits(reg.points(t, False))), h(bits(reg.baremes(t, False)))))
    lignes.append('indices %d %d %d %d' % (reg.extremes(t, True) + reg.extremes(t, False)))
    lignes.append('notes_extremes %s %s' % tuple(h(x) for x in reg.notes_extremes(t, bareme)))
    lignes.append('arrondi %s' % h(reg.appliquer_arrondi(bits(valeur), arrondi)))
    listes = [[n for i, n in enumerate(t) if i % 2 == 0], [n for i, n in enumerate(t) if i % 2 == 1]]
    r = reg.par_eleve(listes, bareme, arrondi, 2.0, False, fh, fb)
    lignes.append(' '.join(['par_eleve'] + ['%d:%s' % (n.numero, h(n.note)) for n in r]))
    if t:
        b = ajouter_bonus(t[0], bonus, bareme, avec_felicitations, inv_generale, surplus_g)
        a = arrondir(t[0], arrondi)
        lignes.append('bonus %s %s' % (h(b.note), h(b.surun)))
        lignes.append('arrondir %s %s' % (h(a.note), h(a.surun)))
    copie = [n.copie() for n in t]
    stats = reg.statistiques(copie)
    lignes.append('statistiques %s %s %s' % tuple(h(x) for x in stats))
    lignes.append(' '.join(['resolues'] + [h(n.note) + ':' + h(n.surun) for n in copie]))
    lignes.append('fin')
    return lignes


# ---- One cohort end to end ----
# The store of averages of a cohort filled bottom-up as the grading queries fill it: per
# period the kinds of assessment, the services (sub-services first; the catch-up applied),
# the modules and the general averages; then each calendar; then all periods. The cohort's
# structure and settings are fixed here and in the C++ test; its homework and marks come
# from the seed and are written to the golden file.

MCMG_MODULES, MCMG_SERVICES = 0, 1
MCMA_COMME_GENERALE, MCMA_PERIODES = 0, 1
BAREME_G = 20.0
BAREME_G_ANNUEL = 20.0
INV_GENERALE = 100
SURPLUS_G = 1.0
CALENDRIER = 1
PERIODES_CALENDRIER = [1, 2, 3]
HORS_CALENDRIER = [4]
MODULES = {1: [10, 11], 2: [12, 13]}
SOUS_SERVICES = {11: [20, 21]}
GENRES = {10: [1, 2], 11: [1], 20: [1], 21: [1], 12: [1], 13: [1, 2]}
SERVICES_PERIODE = {1: [10, 11, 12, 13], 2: [10, 11, 12], 3: [10, 11, 12, 13], 4: [10, 11, 13]}
BAREMES_SERVICE = {12: 10.0}


class Reglage:
    def __init__(self, coef=0.0, arrondi=0, peres=(), rattrapage=(), coef_service=None, haute=None, basse=None,
                 arrondi_service=None, seuil=None, coef_module=None, arrondi_module=None):
        self.coef, self.arrondi, self.peres, self.rattrapage = coef, arrondi, set(peres), set(rattrapage)
        self.coef_service, self.haute, self.basse = coef_service or {}, haute or {}, basse or {}
        self.arrondi_service, self.seuil = arrondi_service or {}, seuil or {}
        self.coef_module, self.arrondi_module = coef_module or {}, arrondi_module or {}


DE_PERIODE = {
    1: Reglage(1.0, 5, rattrapage=[10, 12], coef_service={10: 2.0, 12: 1.5}, haute={13: 2.0}, basse={13: 0.5},
               arrondi_service={10: 6}, seuil={12: 6.0}, coef_module={1: 2.0}, arrondi_module={2: 5}),
    2: Reglage(2.0, 0, peres=[11], coef_service={11: 3.0}),
    3: Reglage(1.0, 7, rattrapage=[10]),
    4: Reglage(0.5, 0, peres=[11]),
}
DE_CALENDRIER = {1: Reglage(0.0, 5, coef_service={10: 2.0, 12: 0.5}, arrondi_service={12: 5},
                            coef_module={2: 3.0}, arrondi_module={1: 6})}


def moitie_au_centieme(bareme):
    return en_entier(bareme / 2 * 100, 'd') / 100.0


def note_de_numero(t, numero):
    return next((n.note for n in t if n.numero == numero), VIDE)


def note_ex_de_numero(t, numero):
    return next((n.copie() for n in t if n.numero == numero), note_vide())


def avec_coefficient(t, coef):
    r = [n.copie() for n in t]
    for n in r:
        n.coef = coef
    return r


def code_absence(b):
    return speciale(b) and b != FELICITATIONS


class Cohorte:
    def __init__(self, reg, devoirs, rattrapages, corrections, corrections_annuelles, mg, ma):
        self.reg, self.mg, self.ma = reg, mg, ma
        self.notes = {h: t for h, (s, p, g, t) in devoirs.items()}
        self.devoirs_service, self.devoirs_periode, self.devoirs_genre = {}, {}, {}
        for h, (s, p, g, t) in devoirs.items():
            self.devoirs_service.setdefault(s, set()).add(h)
            self.devoirs_periode.setdefault(p, set()).add(h)
            self.devoirs_genre.setdefault(g, set()).add(h)
        self.rattrapages, self.corrections, self.corrections_annuelles = rattrapages, corrections, corrections_annuelles
        self.st = {}

    # The grading base.
    def periodes(self):
        return sorted(set(PERIODES_CALENDRIER) | set(HORS_CALENDRIER))

    def services_des_modules(self):
        return sorted({s for v in MODULES.values() for s in v})

    def services(self):
        r = set(self.services_des_modules())
        for s in list(r):
            r |= set(SOUS_SERVICES.get(s, []))
        return sorted(r)

    def genres(self):
        return sorted({g for v in GENRES.values() for g in v})

    def devoirs_de_service(self, s, p):
        r = set(self.devoirs_service.get(s, set()))
        for ss in SOUS_SERVICES.get(s, []):
            r |= self.devoirs_service.get(ss, set())
        return r & self.devoirs_periode.get(p, set())

    def devoirs_de_genre(self, s, g, p):
        return self.devoirs_de_service(s, p) & self.devoirs_genre.get(g, set())

    def notes_de_devoirs(self, devoirs):
        return [self.notes[h] for h in sorted(devoirs) if h in self.notes]

    @staticmethod
    def bareme(s):
        return BAREMES_SERVICE.get(s, BAREME_G)

    def lire(self, nom, *cle):
        return self.st.get((nom,) + cle, [])

    def ranger(self, t, nom, *cle):
        self.st[(nom,) + cle] = t

    # Read-outs.
    def generales_nc(self, p):
        r = self.lire('des_modules' if self.mg == MCMG_MODULES else 'des_services', p)
        return r  # with the correction option set, no rounding here

    def generales(self, p):
        c, arrondi = self.lire('corrections', p), DE_PERIODE[p].arrondi
        return [arrondir(self.ajouter_bonus(n, note_de_numero(c, n.numero), BAREME_G), arrondi)
                for n in self.generales_nc(p)]

    def ajouter_bonus(self, n, bonus, bareme):
        return ajouter_bonus(n, bonus, bareme, True, INV_GENERALE, SURPLUS_G)

    def module(self, m, p):
        return self.lire('module', m, p)

    def service(self, s, p):
        return self.lire('service', s, p)

    def service_nr(self, s, p):
        return [arrondir(n, DE_PERIODE[p].arrondi_service.get(s, 0)) for n in self.lire('service_nr', s, p)]

    def genre(self, s, g, p):
        return self.lire('genre', s, g, p) if g in GENRES.get(s, []) else []

    def cal_generales(self, k):
        c = self.lire('corrections_annuelles', k)
        return [self.ajouter_bonus(n, note_de_numero(c, n.numero), BAREME_G_ANNUEL) for n in self.lire('generales_cal', k)]

    def tp_generales(self):
        return self.lire('tp_des_modules' if self.mg == MCMG_MODULES else 'tp_des_services')

    # Per-student catch-up.
    def rattrapable(self, s, p, eleve):
        reglage = DE_PERIODE[p]
        if s not in reglage.rattrapage:
            return False
        v = note_de_numero(self.lire('service_nr', s, p), eleve)
        t = bits(reglage.seuil.get(s, moitie_au_centieme(BAREME_G)))
        if not num(t):
            return False
        if code_absence(v):
            return True
        return num(v) and flt(t) > flt(v)

    def rattrape(self, s, p, eleve):
        if not self.rattrapable(s, p, eleve):
            return False
        a = note_ex_de_numero(self.lire('service_nr', s, p), eleve)
        r = note_ex_de_numero(self.rattrapages.get((s, p), []), eleve)
        if r.note == FELICITATIONS:
            return True
        if not num(r.note):
            return False
        if code_absence(a.note):
            return True
        return num(r.surun) and num(a.surun) and flt(r.surun) > flt(a.surun)

    # Composition.
    def ncm_de_genre(self, s, g, p):
        sous = SOUS_SERVICES.get(s, [])
        if not sous:
            return self.notes_de_devoirs(self.devoirs_de_genre(s, g, p))
        if s in DE_PERIODE[p].peres:
            return self.notes_de_devoirs(set().union(*(self.devoirs_de_genre(ss, g, p) for ss in sous)))
        return [self.genre(ss, g, p) for ss in sous]

    def ncm_de_service(self, s, p):
        genres, sous = GENRES.get(s, []), SOUS_SERVICES.get(s, [])
        if not sous:
            if len(genres) == 1:
                return self.ncm_de_genre(s, genres[0], p)
            return [self.genre(s, g, p) for g in genres]
        if s not in DE_PERIODE[p].peres:
            return [self.service(ss, p) for ss in sous]
        if len(genres) == 1:
            return self.notes_de_devoirs(set().union(*(self.devoirs_de_genre(ss, genres[0], p) for ss in sous)))
        return [self.genre(s, g, p) for g in genres]

    def services_du_module_en_periode(self, m, p):
        return sorted(set(MODULES[m]) & set(SERVICES_PERIODE.get(p, [])))

    def ncm_des_modules(self, p):
        return [self.module(m, p) for m in sorted(MODULES)]

    def ncm_des_services(self, p):
        return [self.service(s, p) for s in self.services_des_modules()]

    def ncm_generale_de_genre(self, g, p):
        if self.mg == MCMG_MODULES:
            return [self.lire('module_genre', m, g, p) for m in sorted(MODULES)]
        return [self.genre(s, g, p) for s in self.services_des_modules()]

    def par_periodes(self, periodes, lire):
        return [avec_coefficient(lire(e), DE_PERIODE[e].coef) for e in periodes]

    def ncm_cal_des_modules(self, k):
        if self.ma == MCMA_COMME_GENERALE:
            c = DE_CALENDRIER[k]
            return [avec_coefficient(self.lire('module_cal', m, k), c.coef_module.get(m, 1.0)) for m in sorted(MODULES)]
        return self.par_periodes(PERIODES_CALENDRIER, self.generales_nc)

    def ncm_cal_des_services(self, k):
        if self.ma == MCMA_PERIODES:
            return self.ncm_cal_des_modules(k)
        c = DE_CALENDRIER[k]
        return [avec_coefficient(self.lire('service_cal', s, k), c.coef_service.get(s, 1.0))
                for m in sorted(MODULES) for s in sorted(MODULES[m])]

    def ncm_cal_generale(self, k):
        r = self.ncm_cal_des_modules(k) if self.mg == MCMG_MODULES else self.ncm_cal_des_services(k)
        if self.ma == MCMA_COMME_GENERALE:
            return r
        out = []
        for e, t in zip(PERIODES_CALENDRIER, r):
            c = self.lire('corrections', e)
            out.append([arrondir(self.ajouter_bonus(n, note_de_numero(c, n.numero), BAREME_G), DE_PERIODE[e].arrondi)
                        for n in t])
        return out

    def ncm_cal_de_module(self, m, k):
        if self.ma == MCMA_COMME_GENERALE:
            c = DE_CALENDRIER[k]
            return [avec_coefficient(self.lire('service_cal', s, k), c.coef_service.get(s, 1.0)) for s in sorted(MODULES[m])]
        return self.par_periodes(PERIODES_CALENDRIER, lambda e: self.module(m, e))

    def ncm_tp_des_modules(self):
        if self.ma == MCMA_COMME_GENERALE:
            c = DE_CALENDRIER[CALENDRIER]
            return [avec_coefficient(self.lire('tp_module', m), c.coef_module.get(m, 1.0)) for m in sorted(MODULES)]
        return self.par_periodes(self.periodes(), self.generales)

    def ncm_tp_des_services(self):
        if self.ma == MCMA_COMME_GENERALE:
            c = DE_CALENDRIER[CALENDRIER]
            return [avec_coefficient(self.lire('tp_service', s), c.coef_service.get(s, 1.0))
                    for s in self.services_des_modules()]
        return self.par_periodes(PERIODES_CALENDRIER, self.generales_nc)

    def ncm_tp_de_module(self, m):
        if self.ma == MCMA_COMME_GENERALE:
            c = DE_CALENDRIER[CALENDRIER]
            return [avec_coefficient(self.lire('tp_service', s), c.coef_service.get(s, 1.0)) for s in sorted(MODULES[m])]
        return self.par_periodes(self.periodes(), lambda e: self.module(m, e))

    def ncm_tp_module_de_genre(self, m, g):
        if self.ma == MCMA_COMME_GENERALE:
            c = DE_CALENDRIER[CALENDRIER]
            return [avec_coefficient(self.lire('tp_genre', s, g), c.coef_service.get(s, 1.0)) for s in sorted(MODULES[m])]
        return self.par_periodes(self.periodes(), lambda e: self.lire('module_genre', m, g, e))

    # The driver.
    def moy(self, listes, bareme, arrondi=0, coef=1.0, fh=1.0, fb=1.0):
        return self.reg.par_eleve(listes, bareme, arrondi, coef, False, fh, fb)

    def avec_rattrapages(self, s, p, brutes):
        ratt = self.rattrapages.get((s, p), [])
        if not ratt:
            return brutes
        r = []
        for n in brutes:
            n = n.copie()
            if self.rattrape(s, p, n.numero):
                x = note_ex_de_numero(ratt, n.numero)
                n.note = bits(flt(x.surun) * n.bareme) if num(x.surun) else x.note
                n.surun = sur_bareme(n.note, n.bareme)
            r.append(n)
        return r

    def periode(self, e):
        reglage = DE_PERIODE[e]
        sous = sorted({ss for v in SOUS_SERVICES.values() for ss in v} & set(self.services()))
        for s in sous + [s for s in self.services() if s not in sous]:
            b = self.bareme(s)
            for g in GENRES.get(s, []):
                self.ranger(self.moy(self.ncm_de_genre(s, g, e), b), 'genre', s, g, e)
            brutes = self.moy(self.ncm_de_service(s, e), b, reglage.arrondi_service.get(s, 0),
                              reglage.coef_service.get(s, 1.0), reglage.haute.get(s, 1.0), reglage.basse.get(s, 1.0))
            self.ranger(brutes, 'service_nr', s, e)
            self.ranger(self.avec_rattrapages(s, e, brutes), 'service', s, e)
        for m in sorted(MODULES):
            listes = [self.service(s, e) for s in self.services_du_module_en_periode(m, e)]
            self.ranger(self.moy(listes, BAREME_G, reglage.arrondi_module.get(m, 0), reglage.coef_module.get(m, 1.0)),
                        'module', m, e)
        for g in self.genres():
            for m in sorted(MODULES):
                listes = [self.genre(s, g, e) for s in self.services_du_module_en_periode(m, e)]
                self.ranger(self.moy(listes, BAREME_G), 'module_genre', m, g, e)
            self.ranger(self.moy(self.ncm_generale_de_genre(g, e), BAREME_G), 'generales_genre', g, e)
        self.ranger(self.moy(self.ncm_des_modules(e), BAREME_G), 'des_modules', e)
        self.ranger(self.moy(self.ncm_des_services(e), BAREME_G), 'des_services', e)

    def calendrier(self, k):
        c = DE_CALENDRIER[k]
        for s in self.services():
            listes = self.par_periodes(PERIODES_CALENDRIER, lambda e: self.service(s, e))
            self.ranger(self.moy(listes, self.bareme(s), c.arrondi_service.get(s, 0)), 'service_cal', s, k)
        for m in sorted(MODULES):
            self.ranger(self.moy(self.ncm_cal_de_module(m, k), BAREME_G, c.arrondi_module.get(m, 0)), 'module_cal', m, k)
        self.ranger(self.moy(self.ncm_cal_generale(k), BAREME_G_ANNUEL, c.arrondi), 'generales_cal', k)

    def toutes_periodes(self):
        for s in self.services():
            listes = self.par_periodes(self.periodes(), lambda e: self.service(s, e))
            self.ranger(self.moy(listes, self.bareme(s)), 'tp_service', s)
            for g in GENRES.get(s, []):
                self.ranger(self.moy([self.genre(s, g, e) for e in self.periodes()], self.bareme(s)), 'tp_genre', s, g)
        for m in sorted(MODULES):
            self.ranger(self.moy(self.ncm_tp_de_module(m), BAREME_G), 'tp_module', m)
            for g in self.genres():
                self.ranger(self.moy(self.ncm_tp_module_de_genre(m, g), BAREME_G), 'tp_module_genre', m, g)
        self.ranger(self.moy(self.ncm_tp_des_modules(), BAREME_G), 'tp_des_modules')
        self.ranger(self.moy(self.ncm_tp_des_services(), BAREME_G), 'tp_des_services')

    def calculer(self):
        for p, t in self.corrections.items():
            self.ranger(t, 'corrections', p)
        for k, t in self.corrections_annuelles.items():
            self.ranger(t, 'corrections_annuelles', k)
        for e in self.periodes():
            self.periode(e)
        self.calendrier(CALENDRIER)
        self.toutes_periodes()

    # The read-outs compared, in order.
    def resultats(self):
        def ligne(nom, t):
            return ' '.join([nom] + ['%d:%s:%s' % (n.numero, h(n.note), h(bits(n.coef))) for n in t])
        r = []
        for p in self.periodes():
            r.append(ligne('generale %d' % p, self.generales(p)))
            r.append(ligne('generale_nc %d' % p, self.generales_nc(p)))
            for m in sorted(MODULES):
                r.append(ligne('module %d %d' % (m, p), self.module(m, p)))
            for s in self.services():
                r.append(ligne('service %d %d' % (s, p), self.service(s, p)))
                r.append(ligne('service_nr %d %d' % (s, p), self.service_nr(s, p)))
                for g in self.genres():
                    r.append(ligne('genre %d %d %d' % (s, g, p), self.genre(s, g, p)))
            for g in self.genres():
                for m in sorted(MODULES):
                    r.append(ligne('module_genre %d %d %d' % (m, g, p), self.lire('module_genre', m, g, p)))
                r.append(ligne('generale_genre %d %d' % (g, p), self.lire('generales_genre', g, p)))
        r.append(ligne('cal_generale %d' % CALENDRIER, self.cal_generales(CALENDRIER)))
        for s in self.services():
            r.append(ligne('cal_service %d %d' % (s, CALENDRIER), self.lire('service_cal', s, CALENDRIER)))
        for m in sorted(MODULES):
            r.append(ligne('cal_module %d %d' % (m, CALENDRIER), self.lire('module_cal', m, CALENDRIER)))
        r.append(ligne('tp_generale', self.tp_generales()))
        for s in self.services():
            r.append(ligne('tp_service %d' % s, self.lire('tp_service', s)))
            for g in GENRES.get(s, []):
                r.append(ligne('tp_genre %d %d' % (s, g), self.lire('tp_genre', s, g)))
        for m in sorted(MODULES):
            r.append(ligne('tp_module %d' % m, self.lire('tp_module', m)))
            for g in self.genres():
                r.append(ligne('tp_module_genre %d %d' % (m, g), self.lire('tp_module_genre', m, g)))
        return r


ELEVES = range(1, 7)


def tableau_aleatoire(alea, lignes, bareme, coef, fac, bon, sup10, ramener, codes, valeur=None):
    t = []
    eleves = [e for e in ELEVES if alea.random() < 0.85]
    if alea.random() < 0.3:
        alea.shuffle(eleves)
    if eleves and alea.random() < 0.15:
        eleves.append(eleves[0])  # a second record of one student: the first one counts
    for e in eleves:
        if alea.random() < 0.15:
            note = alea.choice(codes)
        else:
            note = bits(valeur() if valeur else round(alea.uniform(0, bareme * 1.05), 2))
        c = 0.0 if alea.random() < 0.05 else coef
        ajouter_note(t, note, c, fac, bon, sup10, False, bareme, ramener, 20.0, e)
        lignes.append('note %s %s %d %d %d %s %d %s %d' % (h(note), h(bits(c)), fac, bon, sup10, h(bits(bareme)), ramener,
                                                           h(bits(20.0)), e))
    return t


def promotion(graine):
    alea = random.Random(graine)
    lignes = ['promotion %d' % graine]
    codes = [ABSENT, DISPENSE, ABSENTZERO, NONRENDUZERO, FELICITATIONS, VIDE, NONNOTE]
    devoirs, numero = {}, 100
    for s in [10, 12, 13, 20, 21]:
        for p in sorted(SERVICES_PERIODE):
            for _ in range(alea.randrange(1, 4)):
                g = alea.choice(GENRES[s])
                genre = alea.random()
                lignes.append('devoir %d %d %d %d' % (numero, s, p, g))
                t = tableau_aleatoire(alea, lignes, alea.choice([10.0, 20.0, 40.0]), alea.choice([0.5, 1.0, 1.0, 2.0]),
                                      0.75 <= genre < 0.9, genre >= 0.9, alea.random() < 0.1, alea.random() < 0.2, codes)
                devoirs[numero] = (s, p, g, t)
                numero += 1
    rattrapages = {}
    for s, p in [(10, 1), (12, 1), (10, 3)]:
        lignes.append('rattrapage %d %d' % (s, p))
        rattrapages[(s, p)] = tableau_aleatoire(alea, lignes, BAREMES_SERVICE.get(s, BAREME_G), 1.0, False, False, False,
                                                False, [ABSENT, FELICITATIONS, DISPENSE])
    # Corrections: half points from -3 to 3, now and then one that takes an average past the scale.
    def correction():
        return 8.0 if alea.random() < 0.1 else alea.randrange(-6, 7) / 2.0
    corrections, corrections_annuelles = {}, {}
    for p in [1, 2, 3, 4]:
        lignes.append('correction %d' % p)
        corrections[p] = tableau_aleatoire(alea, lignes, BAREME_G, 1.0, False, False, False, False, [ABSENT], correction)
    lignes.append('correction_annuelle %d' % CALENDRIER)
    corrections_annuelles[CALENDRIER] = tableau_aleatoire(alea, lignes, BAREME_G, 1.0, False, False, False, False, [ABSENT],
                                                          correction)
    reg = Reglages(BAREME_G, 100, True, 1.0)
    for mg, ma in [(MCMG_MODULES, MCMA_COMME_GENERALE), (MCMG_MODULES, MCMA_PERIODES), (MCMG_SERVICES, MCMA_PERIODES)]:
        c = Cohorte(reg, devoirs, rattrapages, corrections, corrections_annuelles, mg, ma)
        c.calculer()
        lignes.append('methodes %d %d' % (mg, ma))
        lignes.extend(c.resultats())
        lignes.append('fin')
    return lignes


def main():
    if len(sys.argv) > 1 and sys.argv[1] == 'promotion':
        print('\n'.join(promotion(int(sys.argv[2]) if len(sys.argv) > 2 else 1793)))
        return
    graine = int(sys.argv[1]) if len(sys.argv) > 1 else 1789
    nombre = int(sys.argv[2]) if len(sys.argv) > 2 else 600
    alea = random.Random(graine)
    for i in range(nombre):
        print('\n'.join(cas(alea, i)))


if __name__ == '__main__':
    main()
