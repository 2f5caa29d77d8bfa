#!/usr/bin/env bash
# Runs each fuzz target for $1 seconds. A finding is left in build-fuzz/hallazgos; once mended,
# keep it in fuzz/casos/<target>/, where the tests replay it. A target that finds something does
# not keep the others from running; the run fails at the end, naming every such target.
set -uo pipefail
cd "$(dirname "$0")/.."

mkdir -p build-fuzz/hallazgos
con_hallazgos=()
for objetivo in build-fuzz/fuzzers/fuzz_*; do
    nombre=${objetivo##*/fuzz_}
    mkdir -p "build-fuzz/corpus/$nombre"
    echo "fuzzing $nombre"
    "$objetivo" -max_total_time="$1" -timeout=10 -verbosity=0 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/hallazgos/$nombre-" "build-fuzz/corpus/$nombre" \
        "fuzz/casos/$nombre" || con_hallazgos+=("$nombre")
done
if ((${#con_hallazgos[@]})); then
    echo "findings in: ${con_hallazgos[*]} (see build-fuzz/hallazgos)" >&2
    exit 1
fi
