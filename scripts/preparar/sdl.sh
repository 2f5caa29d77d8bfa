# SDL3: windows, audio devices, dialogs and the clipboard. It is built here even where the system
# has one, since recording relies on the mends below; and built anew for each version of this
# file, into a folder of its own that cmake/Dependencias.cmake finds by the same digest.

receta_sdl=$(sha256sum "$raiz/scripts/preparar/sdl.sh" | cut -c1-12)
if [ ! -f "$deps/sdl-$receta_sdl/lib/libSDL3.a" ]; then
    decir "building SDL3"
    empezar
    traer_fuente trixie libsdl3
    # PulseAudio numbers sinks and sources apart and SDL 3.2 confuses the two, so that unplugging
    # a microphone can go unnoticed, or disconnect a speaker.
    pulse=fuente/src/audio/pulseaudio/SDL_pulseaudio.c
    if [ "$(grep -c -e '(handle->device_index == idx)' -e 'ByIndex, (void \*)(uintptr_t)idx' $pulse)" = 2 ]; then
        sed -i -e 's/(handle->device_index == idx)/(handle->device_index * 2 + device->recording == idx)/' \
            -e 's/\(ByIndex, (void \*)(uintptr_t)\)idx/\1(idx * 2 + source)/' $pulse
    fi
    # It also waits for a further fragment of recorded sound before it reads one that is already
    # there, so a microphone falls behind for good after each hiccup, and a take loses its end.
    sed -i -e '/^static bool PULSEAUDIO_WaitRecordingDevice/,/^}/{' \
        -e 's/PULSEAUDIO_pa_threaded_mainloop_wait/if (PULSEAUDIO_pa_stream_readable_size(h->stream) == 0) &/' \
        -e '}' $pulse
    # A server with no output, or no microphone, has no default to name: SDL 3.2 then copies a null
    # name and takes the whole program down.
    sed -i -e '/^static void ServerInfoCallback/,/^}/{' \
        -e 's/i->default_\(sink\|source\)_name/(i->default_\1_name ? i->default_\1_name : "")/g' \
        -e '}' $pulse
    # HIDAPI itself must stay on: without it SDL 3.2 does not link.
    cmake -S fuente -B obra -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PWD/salida" \
        -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DSDL_SHARED=OFF \
        -DSDL_STATIC=ON -DSDL_TEST_LIBRARY=OFF -DSDL_CAMERA=OFF -DSDL_GPU=OFF -DSDL_HAPTIC=OFF \
        -DSDL_HIDAPI_JOYSTICK=OFF -DSDL_HIDAPI_LIBUSB=OFF -DSDL_SENSOR=OFF -DSDL_VULKAN=OFF \
        -DSDL_KMSDRM=OFF >registro 2>&1 &&
        cmake --build obra --target install >>registro 2>&1 || { tail -n 40 registro >&2; false; }
    # Its tray code has global variables named like GLib's functions, which would replace them.
    objcopy --wildcard -L 'g_*' salida/lib/libSDL3.a
    terminar "sdl-$receta_sdl"
fi
