#!/bin/bash
# Runs two builds of wqls on the same positions in batch mode and compares
# what each leaves behind, byte for byte: the calculation document, the plan
# file, the answer in the exchange file, the exit code and the messages on
# standard error. For changes that must not move a single byte of a run:
#
#   tools/laeufe_vergleichen.sh OLD_WQLS NEW_WQLS
#
# The positions are the example, the example with one input changed each
# (positions that calculate and write their document: the other models of
# sharing the loads, the fasteners, the annex options, the print options)
# and every input file of the fuzz corpus (most of which are refused), each
# under the example's exchange file, under the example's exchange file with
# one value handed over anew each (taken over by the batch run) and under
# every batch call of the exchange-file corpus (calls of mode 1 wait for a
# person and are left out); and a few runs that cannot read their input,
# answer or write their document.
set -u
shopt -s nullglob
alt=${1:?usage: $0 OLD_WQLS NEW_WQLS}
neu=${2:?usage: $0 OLD_WQLS NEW_WQLS}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/wqls-vergleich.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

laeufe=0
fehler=0

# One run of program in folder: its exit code and standard error beside the
# position's files. vorbereiten (a shell command) may change the folder first.
lauf() {
  local programm=$1 ordner=$2 inp=$3 x=$4 vorbereiten=$5
  mkdir -p "$ordner"
  cp "$root"/examples/DECKE_01.nad "$root"/examples/DECKE_01.txt "$ordner"/
  [ -n "$inp" ] && cp "$inp" "$ordner"/DECKE_01.inp
  [ -n "$x" ] && cp "$x" "$ordner"/DECKE_01.x
  (cd "$ordner" && eval "$vorbereiten")
  local rc=0
  _KVX_CWD_="$ordner" timeout 60 "$programm" DECKE 0 1 0 >"$ordner.out" 2>"$ordner.err" || rc=$?
  echo "$rc" >"$ordner.rc"
  chmod -R u+rwX "$ordner" 2>/dev/null
  # A FIFO is no file to compare.
  find "$ordner" -type p -delete
}

vergleichen() {
  local name=$1 inp=$2 x=$3 vorbereiten=${4:-:}
  laeufe=$((laeufe + 1))
  lauf "$alt" "$work/a" "$inp" "$x" "$vorbereiten"
  lauf "$neu" "$work/b" "$inp" "$x" "$vorbereiten"
  # The names of the folders stand in the messages: the same for both.
  sed -i "s|$work/b|$work/a|g" "$work/b.err" "$work/b.out"
  if ! diff -r "$work/a" "$work/b" >/dev/null || ! cmp -s "$work/a.rc" "$work/b.rc" ||
     ! cmp -s "$work/a.err" "$work/b.err" || ! cmp -s "$work/a.out" "$work/b.out"; then
    fehler=$((fehler + 1))
    echo "VERSCHIEDEN: $name"
    diff -r "$work/a" "$work/b" | head -5
    diff "$work/a.rc" "$work/b.rc"
    diff "$work/a.err" "$work/b.err" | head -5
  fi
  rm -rf "$work/a" "$work/b" "$work"/a.* "$work"/b.*
}

beispiel="$root/examples/DECKE_01.inp"
aufruf="$root/examples/DECKE_01.x"
mkdir -p "$work/positionen" "$work/aufrufe"

# Variants of a file by one sed script each, into folder; their paths are
# appended to the array named by the first argument.
varianten() {
  local -n liste=$1
  local datei=$2 ordner=$3 endung=$4 n=0
  shift 4
  for skript in "$@"; do
    n=$((n + 1))
    sed -e "$skript" "$datei" >"$ordner/variante_$n$endung"
    liste+=("$ordner/variante_$n$endung")
  done
}

positionen=("$beispiel")
varianten positionen "$beispiel" "$work/positionen" .inp \
  '2s/^0 2 1/0 0 1/' '2s/^0 2 1/0 1 1/' '2s/^0 2 1/0 3 1/' \
  '16s/^0 1 1 1 75/1 1 1 1 50/' '63s/^0 0/1 1/' '59s/^1 1 0 0 0 0/0 0 0 0 0 0/' \
  '30s/^3.4 0 1 1 3 1/3.4 0.5 1 0 1 1/'
positionen+=("$root"/tests/fuzz/corpus/posinp/*)

aufrufe=("$aufruf")
# The wind's class, the loads turned, a stiffness, a thickness, the oblique
# wall moved, the plate, and the walls in another order.
varianten aufrufe "$aufruf" "$work/aufrufe" .x \
  's/ 1 0.0 40.8 6.0 4.0 3/ 1 0.0 40.8 6.0 4.0 1/' \
  's/ 1 0.0 40.8 6.0 4.0 3/ 1 27.2 0.0 6.0 4.0 3/; s/ 2 9.6 0.0 6.0 4.0 2/ 2 0.0 14.4 6.0 4.0 2/' \
  's/ 0.175 24000.0/ 0.175 2400.0/' 's/ 0.175 12000.0/ 0.24 12000.0/' 's/ 6 0 8.0 0.0 12.0 3.0/ 6 0 7.0 0.0 12.0 3.0/' \
  's/ 0.0 0.0 12.0 8.0/ 0.0 0.0 10.0 6.0/' '/^ 1 0 0.0 0.0 6.0/{h;d}; /^ 2 0 0.0 8.0/G' 
for x in "$root"/tests/fuzz/corpus/mive/*.x; do
  # A call of mode 1, or a file that is no call, opens the window and
  # waits for its user.
  tr -d '\r' <"$x" | awk 'f { exit !($NF == "0") } /#CALL/ { f = 1 } END { if (!f) exit 1 }' && aufrufe+=("$x")
done

for inp in "${positionen[@]}"; do
  for x in "${aufrufe[@]}"; do
    vergleichen "$(basename "$inp") mit $(basename "$x")" "$inp" "$x"
  done
done

vergleichen "neue Position" "" "$aufruf"
vergleichen "Austauschdatei schreibgeschützt" "$beispiel" "$aufruf" "chmod a-w DECKE_01.x"
vergleichen "Ordner schreibgeschützt" "$beispiel" "$aufruf" "chmod a-w ."
vergleichen "Dokument als Ordner" "$beispiel" "$aufruf" "mkdir DECKE_01.oli"
vergleichen "Dokument verweist auf einen Ordner" "$beispiel" "$aufruf" "mkdir d && ln -s d DECKE_01.oli"
vergleichen "Plandatei als Ordner" "$beispiel" "$aufruf" "mkdir DECKE01.SPF"
vergleichen "Eingabedatei als FIFO" "" "$aufruf" "mkfifo DECKE_01.inp"
vergleichen "Parametersatz fehlt" "$beispiel" "$aufruf" \
  "printf 'Irgendwo\r\n' >DECKE_01.nad"

echo "$laeufe Läufe verglichen, $fehler verschieden."
[ "$fehler" -eq 0 ]
