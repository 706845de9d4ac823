#!/usr/bin/env bash
# Runs every construction program of this folder through the dump tool and compares the output (with
# the tool's exit status as last line) with the stored reference <name>.erwartet.
# Usage: run_golden.sh [<zw-dump> [<folder> [<zw-vergleich>]]]
#   <zw-dump>       the dump tool; default: build/zw-dump of this checkout
#   <folder>        the folder of the programs; default: the folder of this script
#   <zw-vergleich>  the comparison; default: zw-vergleich beside the dump tool
# The comparison takes decimal numbers as equal within the tolerance stated in
# tools/zw-vergleich/vergleich.h, since another compiler or fused multiply-add changes their last
# digits; every other character, every line and every whole number must be the same.
# A program whose output differs leaves it beside the reference as <name>.out; a later matching run
# removes it again. With GOLDEN_UPDATE=1 the outputs that differ are written as the new references
# instead (a missing reference is recorded too; a reference that agrees within the tolerance is kept,
# so a build with another compiler rewrites none); look at `git diff` before committing them.
# Exit status 0 only when every output matches (or was recorded), 1 on a difference, 2 when a tool
# or the programs are missing.
set -u
hier="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
dump="${1:-$hier/../../build/zw-dump}"
ordner="${2:-$hier}"
vergleich="${3:-$(dirname "$dump")/zw-vergleich}"
aufnehmen="${GOLDEN_UPDATE:-0}"

if [ ! -x "$dump" ] || [ -d "$dump" ]; then
    echo "Das Dump-Werkzeug '$dump' fehlt oder ist nicht ausführbar (erst bauen: cmake --build build --target zw-dump)."
    exit 2
fi
if [ ! -x "$vergleich" ] || [ -d "$vergleich" ]; then
    echo "Der Vergleich '$vergleich' fehlt oder ist nicht ausführbar (erst bauen: cmake --build build --target zw-vergleich)."
    exit 2
fi
if [ ! -d "$ordner" ]; then
    echo "Der Ordner '$ordner' mit den Programmen fehlt."
    exit 2
fi

gut=0
abweichend=0
neu=0
fehlerausgabe="$(mktemp)"
trap 'rm -f "$fehlerausgabe"' EXIT
shopt -s nullglob
for programm in "$ordner"/*.zrk; do
    name="$(basename "$programm" .zrk)"
    erwartet="$ordner/$name.erwartet"
    ausgabe="$ordner/$name.out"
    ist="$("$dump" "$programm" 2>"$fehlerausgabe"; echo "exit $?")"
    if [ "$aufnehmen" = "1" ]; then
        if [ ! -f "$erwartet" ] || ! "$vergleich" "$erwartet" - <<<"$ist" >/dev/null; then
            printf '%s\n' "$ist" >"$erwartet"
            echo "aufgenommen: $name"
            neu=$((neu + 1))
        else
            echo "ok: $name"
            gut=$((gut + 1))
        fi
        rm -f "$ausgabe"
        continue
    fi
    if [ ! -f "$erwartet" ]; then
        printf '%s\n' "$ist" >"$ausgabe"
        echo "FEHLT: $name (keine Referenz $erwartet; die Ausgabe steht in $ausgabe)"
        abweichend=$((abweichend + 1))
        continue
    fi
    befund="$("$vergleich" "$erwartet" - <<<"$ist")"
    status=$?
    if [ "$status" -ne 0 ]; then
        printf '%s\n' "$ist" >"$ausgabe"
        echo "ABWEICHUNG: $name ($programm; die Ausgabe steht in $ausgabe)"
        [ "$status" -ne 1 ] && echo "Der Vergleich endete mit Status $status."
        echo "$befund"
        echo "Alle Unterschiede, ohne Toleranz:"
        diff -u --label "$name.erwartet" --label "$name (zw-dump)" "$erwartet" - <<<"$ist"
        if [ -s "$fehlerausgabe" ]; then
            echo "Fehlerausgabe des Werkzeugs:"
            cat "$fehlerausgabe"
        fi
        abweichend=$((abweichend + 1))
    else
        rm -f "$ausgabe"
        echo "ok: $name"
        gut=$((gut + 1))
    fi
done
if [ $((gut + abweichend + neu)) -eq 0 ]; then
    echo "Keine Programme (*.zrk) in $ordner gefunden."
    exit 2
fi
if [ "$aufnehmen" = "1" ]; then
    echo "Goldene Programme: $gut unverändert, $neu neu aufgenommen."
    exit 0
fi
echo "Goldene Programme: $gut gleich, $abweichend abweichend."
[ "$abweichend" -eq 0 ]
