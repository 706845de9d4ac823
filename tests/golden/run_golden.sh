#!/usr/bin/env bash
# Runs every construction program of this folder through the dump tool and compares the output (with
# the tool's exit status as last line) with the stored reference <name>.erwartet.
# Usage: run_golden.sh <zw-dump> <folder>        Exit status 0 only when every output matches.
set -u
dump="$1"
ordner="$2"
fehler=0
anzahl=0
for programm in "$ordner"/*.zrk; do
    name="$(basename "$programm" .zrk)"
    erwartet="$ordner/$name.erwartet"
    anzahl=$((anzahl + 1))
    if [ ! -f "$erwartet" ]; then
        echo "FEHLT: $name (keine Referenz $erwartet)"
        fehler=1
        continue
    fi
    ist="$("$dump" "$programm" 2>/dev/null; echo "exit $?")"
    if ! unterschied="$(diff -u --label "$name.erwartet" --label "$name (zw-dump)" "$erwartet" - <<<"$ist")"; then
        echo "ABWEICHUNG: $name"
        echo "$unterschied"
        fehler=1
    else
        echo "ok: $name"
    fi
done
if [ "$anzahl" -eq 0 ]; then
    echo "Keine Programme in $ordner gefunden."
    exit 1
fi
exit "$fehler"
