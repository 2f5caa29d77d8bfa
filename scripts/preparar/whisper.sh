# whisper.cpp for the transcription worker. Debian 12 has none, so a newer suite's libraries are
# unpacked together with the C library that they were built against.
#
# With its BLAS backend, the encoder's large products go to OpenBLAS, which halves a transcription
# on the processor; its OpenMP build shares the recogniser's threads and their way of waiting. It
# joins the other libraries, so that the worker finds it before the system's reference BLAS, and a
# cache made before it is made again.

if ! pkg-config --exists whisper &&
    ! compgen -G "$deps/whisper/usr/lib/*/libopenblas.so.0" >/dev/null; then
    decir "fetching whisper.cpp"
    empezar
    apt_de forky download libwhisper-dev libwhisper1 libggml-dev libggml0 libggml0-backend-blas \
        libopenblas0-openmp libgfortran5 libc6 libstdc++6 libgomp1 libgcc-s1
    for paquete in *.deb; do dpkg-deb -x "$paquete" salida; done
    for blas in salida/usr/lib/*/openblas-openmp; do
        mv "$blas"/libblas.so.3 "$blas"/libopenblas.so.0 "$blas"/libopenblasp-*.so "$blas/.."
        rm -rf "$blas"
    done
    terminar whisper
fi
