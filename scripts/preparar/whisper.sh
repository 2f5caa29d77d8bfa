# whisper.cpp for the transcription worker. Debian 12 has none, so a newer suite's libraries are
# unpacked together with the C library that they were built against.

if [ ! -d "$deps/whisper" ] && ! pkg-config --exists whisper; then
    decir "fetching whisper.cpp"
    empezar
    apt_de forky download libwhisper-dev libwhisper1 libggml-dev libggml0 libc6 libstdc++6 \
        libgomp1 libgcc-s1
    for paquete in *.deb; do dpkg-deb -x "$paquete" salida; done
    terminar whisper
fi
