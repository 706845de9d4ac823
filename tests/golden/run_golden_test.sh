#!/usr/bin/env bash
# Checks the golden run itself: against a stand-in dump tool that prints its program file, rounding
# noise of another compiler must pass, and a wrong number, a changed text, a missing or an extra line
# must fail and leave the output beside the reference. The bless step must keep a reference that agrees
# within the tolerance and record one that does not.
# Usage: run_golden_test.sh <run_golden.sh> <zw-vergleich>
set -u
lauf="$1"
vergleich="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
printf '#!/bin/sh\ncat "$1"\n' >"$tmp/dump"
chmod +x "$tmp/dump"

referenz='lok	true
message	Ende der Anweisungsliste erreicht.
D	Punkt	2.4492935982947064e-16	4.0
sechsE1	Punkt	5.999999999999999	3.4641016151377535'
# The same run built by another compiler: other last digits, and 0 where the reference has the rounding.
rauschen='lok	true
message	Ende der Anweisungsliste erreicht.
D	Punkt	0.0	4.0
sechsE1	Punkt	6.0	3.464101615137754'

fehler=0
# pruefe <case> <expected status> <program output>: the reference is always $referenz with "exit 0".
pruefe() {
    local fall="$1" soll="$2" ordner="$tmp/$1"
    mkdir -p "$ordner"
    printf '%s\n' "$3" >"$ordner/p.zrk"
    printf '%s\nexit 0\n' "$referenz" >"$ordner/p.erwartet"
    bash "$lauf" "$tmp/dump" "$ordner" "$vergleich" >"$ordner/log" 2>&1
    local ist=$?
    if [ "$ist" -ne "$soll" ]; then
        echo "FALSCH: $fall endet mit $ist statt $soll"
        cat "$ordner/log"
        fehler=1
    elif [ "$soll" -eq 1 ] && [ ! -f "$ordner/p.out" ]; then
        echo "FALSCH: $fall lässt keine Ausgabe p.out zurück"
        fehler=1
    fi
}

pruefe gleich 0 "$referenz"
pruefe rauschen 0 "$rauschen"
pruefe falsche_zahl 1 'lok	true
message	Ende der Anweisungsliste erreicht.
D	Punkt	2.4492935982947064e-16	4.0
sechsE1	Punkt	5.9	3.4641016151377535'
pruefe anderer_text 1 'lok	true
message	Ende der Anweisungsliste erreicht!
D	Punkt	2.4492935982947064e-16	4.0
sechsE1	Punkt	5.999999999999999	3.4641016151377535'
pruefe fehlende_zeile 1 'lok	true
message	Ende der Anweisungsliste erreicht.
sechsE1	Punkt	5.999999999999999	3.4641016151377535'
pruefe zusaetzliche_zeile 1 "$referenz
E	Punkt	1.0	1.0"

# Bless: noise keeps the reference byte for byte, a real change is recorded and then passes.
# aufnahme <case> <program output>: records over $referenz in the folder $ordner.
aufnahme() {
    ordner="$tmp/aufnahme_$1"
    mkdir -p "$ordner"
    printf '%s\n' "$2" >"$ordner/p.zrk"
    printf '%s\nexit 0\n' "$referenz" >"$ordner/p.erwartet"
    GOLDEN_UPDATE=1 bash "$lauf" "$tmp/dump" "$ordner" "$vergleich" >/dev/null 2>&1 || {
        echo "FALSCH: die Aufnahme $1 scheitert"
        fehler=1
    }
}
aufnahme rauschen "$rauschen"
if [ "$(cat "$ordner/p.erwartet")" != "$referenz"$'\nexit 0' ]; then
    echo "FALSCH: die Aufnahme schreibt eine Referenz neu, die nur im Rauschen abweicht"
    fehler=1
fi
neu='lok	true
message	Ende der Anweisungsliste erreicht.
D	Punkt	2.4492935982947064e-16	5.0'
aufnahme aenderung "$neu"
if [ "$(cat "$ordner/p.erwartet")" != "$neu"$'\nexit 0' ]; then
    echo "FALSCH: die Aufnahme übernimmt eine echte Änderung nicht"
    fehler=1
fi
bash "$lauf" "$tmp/dump" "$ordner" "$vergleich" >/dev/null 2>&1 || {
    echo "FALSCH: nach der Aufnahme weicht die Ausgabe noch ab"
    fehler=1
}

[ "$fehler" -eq 0 ] && echo "Der goldene Lauf unterscheidet Rauschen von Abweichungen."
exit "$fehler"
