# The DeepFilterNet3 noise model. Without it the build goes on, and noise reduction reports that
# the model could not be loaded.

traer_modelo_ruido() {
    local cerca=${TOVEL_MODELO_RUIDO:-$raiz/../shared/ruido} archivo
    local publicado=https://raw.githubusercontent.com/shimondoodkin/deepfilter-rt
    publicado+=/8c4fda60335bc1270f718ed5c546d7f98d733828/models/dfn3
    for archivo in enc.onnx erb_dec.onnx df_dec.onnx config.ini; do
        if [ -f "$cerca/$archivo" ]; then
            install -m 644 "$cerca/$archivo" salida/ || return
        else
            curl -fsSL --connect-timeout 15 -o "salida/$archivo" "$publicado/$archivo" || return
        fi
    done
    sha256sum --quiet -c <<'SUMAS'
7c5399d3da8a50ebef1c1a0ae421b33376aa5e45d0e92df16da7e83c9c131916  salida/enc.onnx
ab669a1d10afe20911728b33053a452071042317a90581092b325da7b2f9d895  salida/erb_dec.onnx
23114ce3b0f6464b763ee62f7bb8aab6b2a129a21eabd5bcfe59413db05f278a  salida/df_dec.onnx
415eb925d44990d938fb739f514aa3662c1ec0ea836cff044fa1291b82cb4290  salida/config.ini
SUMAS
}

if [ ! -d "$deps/ruido" ]; then
    empezar
    if traer_modelo_ruido; then
        terminar ruido
    else
        decir "the noise model could not be had: building without noise reduction"
    fi
fi
