# SDL3: windows, dialogs and the clipboard; sound goes to the sound server without it, so its audio
# is left out. It is built here even where the system has one, since the editor relies on the mend
# below; and built anew for each version of this file, into a folder of its own that
# cmake/Dependencias.cmake finds by the same digest.

receta_sdl=$(sha256sum "$raiz/scripts/preparar/sdl.sh" | cut -c1-12)
if [ ! -f "$deps/sdl-$receta_sdl/lib/libSDL3.a" ]; then
    decir "building SDL3"
    empezar
    traer_fuente trixie libsdl3
    # HIDAPI itself must stay on: without it SDL 3.2 does not link.
    cmake -S fuente -B obra -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PWD/salida" \
        -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DSDL_SHARED=OFF \
        -DSDL_STATIC=ON -DSDL_TEST_LIBRARY=OFF -DSDL_AUDIO=OFF -DSDL_CAMERA=OFF -DSDL_GPU=OFF \
        -DSDL_HAPTIC=OFF -DSDL_HIDAPI_JOYSTICK=OFF -DSDL_HIDAPI_LIBUSB=OFF -DSDL_SENSOR=OFF \
        -DSDL_VULKAN=OFF -DSDL_KMSDRM=OFF >registro 2>&1 &&
        cmake --build obra --target install >>registro 2>&1 || { tail -n 40 registro >&2; false; }
    # Its tray code has global variables named like GLib's functions, which would replace them.
    objcopy --wildcard -L 'g_*' salida/lib/libSDL3.a
    terminar "sdl-$receta_sdl"
fi
