#!/usr/bin/env python3
"""Independent model of the choice of the best weeks of a place, written from the rules of
the engine's description, for ModeleChoix_test.cpp.

Input, one case per line:
  evaluated asked residue n  then n evaluators, each:  saturation (c cat score answer)* ;
Output, one line per case:  result impossible categories residue-of-each-evaluator
"""
import sys

ACCEPTE, SOUPLE, DUR, SATURATION = 0, 1, 2, 3


def s32(x):
    x &= 0xFFFFFFFF
    return x - (1 << 32) if x & 0x80000000 else x


def popcount(x):
    return bin(x).count("1")


def cas(ligne):
    t = ligne.split()
    evalue, demande, residu, n = int(t[0]), int(t[1]), t[2] == "1", int(t[3])
    i = 4
    evaluateurs = []
    for _ in range(n):
        sat = int(t[i])
        i += 1
        script = {}
        while t[i] != ";":
            c, cat, score, rep = (int(x) for x in t[i:i + 4])
            script[c] = (cat, score, rep)
            i += 4
        i += 1
        evaluateurs.append({"sat": sat, "script": script, "residu": -1})

    d = demande & evalue
    impossible = 0
    # The ordered multimap from (category, -score) to the cycles rated so.
    multimap = {}
    for c in range(1, 64):
        if not (d >> c) & 1:
            continue
        cat, val = 0, 0
        for e in evaluateurs:
            ec, es, _ = e["script"][c]
            if cat < ec:
                cat = ec
            val = s32(val + es)
        multimap.setdefault((cat, s32(-val)), []).append(c)
        if cat != 0:
            impossible |= 1 << c

    r = souples = durs = 0
    categories = set()
    fini = False
    for cle in sorted(multimap):
        if fini:
            break
        for c in multimap[cle]:
            accepte = True
            for e in evaluateurs:
                if e["sat"] >= 0 and popcount(r) >= e["sat"]:
                    rep = SATURATION
                else:
                    rep = e["script"][c][2]
                if rep == ACCEPTE:
                    continue
                if rep == SOUPLE:
                    accepte = False
                    if r:
                        break
                    souples |= 1 << c
                    continue
                if rep == DUR:
                    accepte = False
                    durs |= 1 << c
                    break
                if rep == SATURATION:
                    accepte = False
                    fini = True
                    break
                # any other answer: ask the next
            if fini:
                break
            if accepte:
                r |= 1 << c
                categories.add(cle[0])
    if r == 0:
        if residu:
            for e in evaluateurs:
                e["residu"] = demande & ~impossible & 0xFFFFFFFFFFFFFFFF
        else:
            r = souples & ~durs
    cats = ",".join(str(k) for k in sorted(categories)) or "-"
    return " ".join([str(r), str(impossible), cats] + [str(e["residu"]) for e in evaluateurs])


def main():
    sortie = []
    for ligne in sys.stdin:
        if ligne.strip():
            sortie.append(cas(ligne))
    sys.stdout.write("\n".join(sortie) + ("\n" if sortie else ""))


if __name__ == "__main__":
    main()
