#!/usr/bin/env bash
# fuzz.sh SECONDS [AT_ONCE]: runs each fuzz target for SECONDS, AT_ONCE of them side by side.
#
# Each starts from the corpus kept in fuzz/corpus/<target>/ and from its cases in
# fuzz/casos/<target>/; what it finds new stays in build-asan/corpus/<target>/. To keep a longer
# run's corpus in the tree, merge it in:
#   build-asan/fuzzers/fuzz_<target> -merge=1 fuzz/corpus/<target> build-asan/corpus/<target>
# A finding is left in build-asan/hallazgos; once mended, keep it in fuzz/casos/<target>/, where the
# tests replay it. A target that finds something does not keep the others from running; the run
# fails at the end, naming every such target.
set -uo pipefail
cd "$(dirname "$0")/.."

export segundos=$1
a_la_vez=${2:-1}

mkdir -p build-asan/hallazgos build-asan/registros
rm -f build-asan/registros/*

# uno FUZZER: runs one target, its output kept in build-asan/registros/<target>.log.
uno() {
    local nombre=${1##*/fuzz_} carpeta
    local registro=build-asan/registros/$nombre.log
    local carpetas=("build-asan/corpus/$nombre")
    for carpeta in "fuzz/corpus/$nombre" "fuzz/casos/$nombre"; do
        [[ -d $carpeta ]] && carpetas+=("$carpeta")
    done
    mkdir -p "build-asan/corpus/$nombre"
    if "$1" -max_total_time="$segundos" -timeout=10 -verbosity=0 -print_final_stats=1 \
        -artifact_prefix="build-asan/hallazgos/$nombre-" "${carpetas[@]}" >"$registro" 2>&1; then
        echo "fuzzed $nombre: $(sed -n 's/^stat::number_of_executed_units: *//p' "$registro") runs"
    else
        echo "fuzzing $nombre found something:"
        tail -n 40 "$registro"
        touch "build-asan/registros/$nombre.hallazgo"
    fi
}
export -f uno

printf '%s\0' build-asan/fuzzers/fuzz_* | xargs -0 -n 1 -P "$a_la_vez" bash -c 'uno "$1"' _

con_hallazgos=()
for marca in build-asan/registros/*.hallazgo; do
    [[ -e $marca ]] || continue
    nombre=${marca##*/}
    con_hallazgos+=("${nombre%.hallazgo}")
done
if ((${#con_hallazgos[@]})); then
    echo "findings in: ${con_hallazgos[*]} (see build-asan/hallazgos)" >&2
    exit 1
fi
