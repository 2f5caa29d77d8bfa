#!/usr/bin/env bash
# Runs each fuzz target for $1 seconds. A finding is left in build-fuzz/hallazgos; once mended,
# keep it in fuzz/casos/<target>/, where the tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."

mkdir -p build-fuzz/hallazgos
for objetivo in build-fuzz/fuzzers/fuzz_*; do
    nombre=${objetivo##*/fuzz_}
    mkdir -p "build-fuzz/corpus/$nombre"
    echo "fuzzing $nombre"
    "$objetivo" -max_total_time="$1" -timeout=10 -verbosity=0 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/hallazgos/$nombre-" "build-fuzz/corpus/$nombre" "fuzz/casos/$nombre"
done
