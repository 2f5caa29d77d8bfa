# The five title fonts that are built into the programs.

if [ ! -d "$deps/fuentes" ]; then
    decir "fetching the title fonts"
    empezar
    for paquete in anton@0.4.2 bebas-neue@0.4.1 dm-serif-display@0.4.2 courier-prime@0.4.1; do
        tar -xf "$(npm pack --silent "@expo-google-fonts/$paquete")"
    done
    for fuente in Anton_400Regular BebasNeue_400Regular DMSerifDisplay_400Regular \
        CourierPrime_400Regular CourierPrime_700Bold; do
        cp "$(find package -name "$fuente.ttf" -print -quit)" salida/
    done
    terminar fuentes
fi
