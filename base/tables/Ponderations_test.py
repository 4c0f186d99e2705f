# Reference values of weightings: for each "n d" line, Python's round(n / d * 1000) (halves
# to even), then the line numbers ordered by the float n / d (stable for equal values).
import sys

fractions = [tuple(map(int, l.split())) for l in sys.stdin if l.strip()]
for n, d in fractions:
    print(round(n / d * 1000))
print(" ".join(str(i) for i in sorted(range(len(fractions)), key=lambda i: fractions[i][0] / fractions[i][1])))
