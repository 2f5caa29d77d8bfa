#include "limpieza_apoyo.hpp"

namespace tovel::voz::pruebas_limpieza {
namespace {

// Fillers whose sound the words alone do not place: found by the voice around them.
TEST(Limpieza, AFillerSqueezedBesideAWordIsFoundInItsOwnVoice) {
    // «…se limpia la hoja con un trapo, Em... y se guarda…», the «Em...» said from 11.26 to
    // 11.56 s with no word put on it and «em,» given 50 ms on the start of «y»: its sound was
    // looked for there, on the voice of «y», and it was kept. «trapón,» ends at 10.98 s and the
    // voice of «y» starts at 11.76 s.
    const std::vector<proyecto::Palabra> palabras = {
        {0.56, 0.85, "Este,"},   {1.15, 1.49, "unos"},      {1.49, 1.79, "20"},
        {1.79, 2.41, "grados"},  {2.41, 2.52, "basta."},    {3.02, 3.22, "Este"},
        {3.22, 3.58, "filo"},    {3.58, 3.80, "corta"},     {3.80, 4.08, "el"},
        {4.08, 4.30, "papel"},   {4.30, 4.76, "sin"},       {4.76, 5.18, "esfuerzo,"},
        {5.58, 5.70, "o"},       {5.70, 5.86, "sea"},       {5.86, 5.98, "que"},
        {5.98, 6.20, "la"},      {6.20, 6.60, "piedra"},    {6.60, 6.82, "fina"},
        {6.82, 6.96, "va"},      {6.96, 7.26, "al"},        {7.26, 7.46, "final."},
        {7.96, 8.36, "Em,"},     {8.88, 8.95, "em,"},       {9.12, 9.34, "em,"},
        {9.34, 9.52, "después"}, {9.52, 9.76, "se"},        {9.76, 10.04, "limpia"},
        {10.04, 10.10, "la"},    {10.10, 10.42, "hoja"},    {10.42, 10.56, "con"},
        {10.56, 10.84, "un"},    {10.84, 10.97, "trapón,"}, {11.77, 11.82, "em,"},
        {11.82, 11.96, "y"},     {11.96, 12.28, "se"},      {12.28, 12.52, "guarda"},
        {12.52, 12.60, "en"},    {12.60, 12.88, "un"},      {12.88, 13.15, "lugar"},
        {13.15, 13.32, "secón."}};
    muletilla_entre("con-un-trapo-em.wav", palabras, "em,", {11.26, 11.56}, 10.98, 11.76);
}

TEST(Limpieza, AFillerWrittenOnTheQuietAfterItsVoiceIsCutFromWhereItsVoiceStarts) {
    // «…casi nadie, la verdad. Eh... Luego llegaron los vecinos del barrio.», noisy as recorded,
    // «Eh...» said from 7.94 to 8.08 s and «Eh,» put on the quiet after it, from where its voice
    // stops at 8.06 s: a voice that ends where the words start was not taken for theirs, and the
    // cut, from the words' start, kept the filler's whole sound. «verdad?» ends at 7.42 s and
    // «luego» starts at 8.7 s.
    const std::vector<proyecto::Palabra> palabras = {
        {0.70, 0.94, "¿La"},        {0.94, 0.96, "pie"},         {0.96, 1.08, "en"},
        {1.08, 1.38, "baixa"},      {1.38, 1.4786, "del"},       {1.4786, 1.573, "baixa"},
        {1.573, 1.643, "de"},       {1.643, 1.748, "100"},       {2.32, 2.467, "pare?"},
        {2.888, 3.069, "La"},       {3.15, 3.588, "tan"},        {3.588, 3.768, "simple"},
        {3.768, 3.868, "en"},       {3.868, 4.088, "la"},        {4.088, 4.548, "conca"},
        {4.548, 4.595, "gente,"},   {5.24, 5.317, "bueno,"},     {5.667, 5.737, "al"},
        {6.095, 6.41, "principio"}, {6.46, 6.6435, "casi"},      {6.6435, 6.7352, "nada,"},
        {6.7352, 6.827, "¿virez"},  {7.04, 7.34, "la"},          {7.34, 7.423, "verdad?"},
        {8.063, 8.131, "Eh,"},      {8.7, 8.9, "luego"},         {8.9, 9.04, "llegado"},
        {9.04, 9.237, "a"},         {9.264, 9.44, "los"},        {9.44, 9.82, "reciinos"},
        {9.82, 9.939, "del"},       {9.94, 10.035, "baixa,"},    {10.78, 11.0, "ahora"},
        {11.0, 11.185, "tenéis"},   {11.58, 11.729, "clientes"}, {12.0, 12.191, "finjos,"},
        {12.704, 13.017, "bueno,"}, {13.56, 13.98, "tenemos"},   {13.98, 14.46, "muchos"},
        {14.46, 14.68, "sobre"},    {14.68, 14.856, "todo"},     {14.856, 14.9, "a"},
        {14.9, 15.039, "los"},      {15.04, 16.089, "sádados."}};
    muletilla_entre("eh-tras-la-verdad-noisy.wav", palabras, "Eh,", {7.94, 8.08}, 7.423, 8.7);
}

TEST(Limpieza, AFillerWhoseWordsWerePutOnAnotherWordsVoiceIsFoundInItsOwn) {
    // Noisy takes after noise suppression, where the recogniser gave the filler's words a whole
    // syllable's time on the voice of a word beside it and wrote nothing on the filler's own
    // sound, said between pauses: only words squeezed into a few hundredths were looked for
    // elsewhere, and these fillers were kept.
    const struct {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
        proyecto::Tramo voz;    // where the filler was said
        double antes, despues;  // where the words kept beside it end and start
    } casos[] = {
        // «…que se ven en invierno. Eh... Bueno es saber que no hace falta un telescopio.», with
        // «¿eh?» on the «Bue» of «Bueno es saber».
        {"eh-antes-de-bueno-es-saber-processed.wav",
         {{0.608, 0.756, "No"},        {0.756, 0.978, "hay"},         {0.978, 1.200, "mas"},
          {1.200, 1.297, "noches,"},   {1.297, 1.329, "ni"},          {1.800, 2.208, "lasías"},
          {2.208, 2.480, "para"},      {2.480, 2.657, "escuchar"},    {2.752, 2.813, "el"},
          {2.813, 3.079, "programa,"}, {3.079, 3.179, "por"},         {3.798, 4.340, "hablamos"},
          {4.340, 4.500, "de"},        {4.500, 4.720, "las"},         {4.720, 5.040, "estrellas"},
          {5.040, 5.180, "que"},       {5.180, 5.320, "se"},          {5.320, 5.480, "ven"},
          {5.480, 5.720, "en"},        {5.720, 5.894, "invierno,"},   {5.894, 5.959, "¿no?"},
          {7.122, 7.301, "¿eh?"},      {7.301, 7.420, "No"},          {7.420, 7.540, "hay"},
          {7.540, 7.720, "mas"},       {7.720, 7.920, "saber"},       {7.920, 8.020, "que"},
          {8.020, 8.193, "no"},        {8.193, 8.333, "hace"},        {8.460, 8.803, "falta"},
          {8.803, 8.940, "un"},        {8.940, 9.171, "telescopio."}, {9.992, 10.380, "¿Lasta"},
          {10.380, 10.620, "con"},     {10.620, 10.751, "salida"},    {10.751, 10.829, "al"},
          {10.829, 11.025, "campo,"},  {11.460, 11.780, "lejos"},     {11.780, 11.920, "de"},
          {11.920, 12.080, "las"},     {12.080, 12.309, "luces?"},    {12.838, 12.873, "O"},
          {12.978, 13.049, "sea,"},    {13.600, 13.780, "donde"},     {13.780, 14.020, "hacía"},
          {14.020, 14.180, "lo"},      {14.180, 14.619, "estásturo"}, {14.620, 14.789, "de"},
          {14.789, 14.979, "verdad."}, {16.080, 16.360, "Este"},      {16.360, 16.520, "niste"},
          {16.520, 16.590, "ve"},      {16.660, 16.880, "muy"},       {16.880, 16.980, "bien,"},
          {17.154, 17.329, "avión,"},  {17.526, 17.726, "hacía"},     {17.726, 17.946, "la"},
          {17.946, 18.067, "este."},   {18.774, 19.219, "Buenas"},    {19.272, 19.459, "noches"},
          {19.459, 19.494, "a"},       {19.760, 19.827, "todos,"},    {20.028, 20.133, "las"},
          {20.188, 20.717, "almas."}},
         {6.47, 6.62},
         5.96,
         7.12},
        // «…casi nadie, la verdad. Eh... Luego llegaron los vecinos del barrio.», with «¿eh?» on
        // the «dad» of «verdad», after the closure of its «d».
        {"eh-tras-la-verdad-processed.wav",
         {{0.629, 0.716, "La"},       {0.716, 0.831, "pie"},       {0.831, 0.918, "en"},
          {0.918, 1.062, "vais"},     {1.062, 1.178, "del"},       {1.178, 1.350, "Valle"},
          {1.350, 1.490, "es"},       {1.490, 1.630, "de"},        {1.630, 2.280, "100"},
          {2.280, 2.325, "para"},     {2.325, 2.371, "ir."},       {2.888, 2.938, "La"},
          {3.162, 3.200, "al"},       {3.200, 3.680, "principio"}, {3.680, 3.820, "de"},
          {3.820, 3.930, "la"},       {4.000, 4.230, "poca"},      {4.420, 4.595, "gente."},
          {4.954, 5.259, "Bueno,"},   {5.574, 5.974, "al"},        {5.974, 6.195, "principio"},
          {6.354, 6.614, "casi"},     {6.614, 6.732, "nadie"},     {6.732, 6.779, "es"},
          {6.964, 7.018, "la"},       {7.018, 7.193, "verdad,"},   {7.193, 7.413, "¿eh?"},
          {8.484, 8.860, "Bueno,"},   {8.860, 9.260, "llegamos"},  {9.260, 9.400, "los"},
          {9.400, 9.800, "vísimos"},  {9.800, 9.920, "del"},       {9.920, 10.025, "Valle."},
          {10.644, 11.040, "Ahora"},  {11.040, 11.593, "tenéis"},  {11.593, 11.873, "clientes"},
          {12.000, 12.293, "fíjos."}, {12.900, 13.009, "Bueno,"},  {13.580, 14.020, "tenemos"},
          {14.020, 14.057, "muchos"}, {14.480, 14.680, "sobre"},   {14.680, 14.880, "todos"},
          {14.880, 15.060, "los"},    {15.060, 15.321, "sádamos."}},
         {7.94, 8.08},
         7.42,
         8.48}};
    for (const auto& caso : casos)
        muletilla_entre(caso.archivo, caso.palabras, "¿eh?", caso.voz, caso.antes, caso.despues);
}

TEST(Limpieza, AFillerSaidAloneIsFoundThoughTheSoundsBesideItSeemAWords) {
    // Clean takes, each filler said between pauses, and kept.
    const struct {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
        std::string_view texto;  // the filler's words
        proyecto::Tramo voz;     // where the filler was said
        double antes, despues;   // where the words kept beside it end and start
    } casos[] = {
        // «…in the room. Mm, so the water boils…», the hum written as «I'm mm,» with «I'm» from
        // the hum's start: the level's window puts the start of that voice 2 ms after the word's,
        // and the hum was not taken for the word's own sound.
        {"hum-a-tune-im-mm.wav",
         {{0.854, 1.28, "Keep"},    {1.28, 1.42, "the"},    {1.42, 1.52, "lid"},
          {1.52, 1.7, "on"},        {1.7, 1.84, "so"},      {1.84, 2.08, "the"},
          {2.08, 2.34, "soup"},     {2.34, 2.68, "stays"},  {2.68, 2.705, "hot."},
          {3.802, 3.9596, "I'm,"},  {3.9596, 4.079, "how"}, {4.574, 4.654, "much"},
          {4.654, 5.194, "you"},    {5.194, 5.254, "need"}, {5.254, 5.329, "while"},
          {5.329, 5.404, "you're"}, {5.404, 5.434, "in"},   {5.434, 5.654, "the"},
          {5.654, 5.997, "room."},  {6.796, 7.111, "I'm"},  {7.111, 7.181, "mm,"},
          {7.908, 8.18, "so"},      {8.18, 8.36, "the"},    {8.36, 8.66, "water"},
          {8.66, 9.06, "boils"},    {9.06, 9.26, "faster"}, {9.26, 9.36, "up"},
          {9.36, 9.48, "in"},       {9.48, 9.72, "the"},    {9.72, 9.749, "hills."}},
         "mm,",
         {6.80, 7.18},
         6.00,
         7.91},
        // «…long and dusty. Mmm... Hum a tune…», the hum written as «"Mmm, ha,» with «ha,» put on
        // its end: the cut stayed on «"Mmm,», within the hum.
        {"mmm-ha-hum-a-tune.wav",
         {{0.864, 1.12, "the"},
          {1.12, 1.26, "head"},
          {1.26, 1.46, "of"},
          {1.46, 1.6, "us"},
          {1.6, 1.8, "the"},
          {1.8, 2, "road"},
          {2, 2.361, "was"},
          {2.494, 2.8631, "long"},
          {2.8631, 3.14, "and"},
          {3.14, 3.213, "dusty."},
          {3.91, 4.2946, "\"Mmm,"},
          {4.2946, 4.491, "ha,"},
          {4.896, 5.376, "matune"},
          {5.376, 5.516, "while"},
          {5.516, 5.736, "you"},
          {5.736, 5.896, "need"},
          {5.896, 6.176, "the"},
          {6.176, 6.597, "dough."},
          {7.198, 7.779, "Mmm,"}},
         "\"Mmm,",
         {3.91, 4.49},
         3.21,
         4.90},
        // «…agua y sal. Hmm... Bueno es saber que…», with a short sound before the «h»: the hum
        // after its breath was taken for a second sound, a word's broken voice.
        {"hmm-con-su-h.wav",
         {{0.068, 0.387, "Este,"},   {0.974, 1.134, "el"},    {1.134, 1.374, "pan"},
          {1.374, 1.554, "se"},      {1.554, 1.794, "hace"},  {1.794, 1.914, "con"},
          {1.914, 2.243, "harina,"}, {2.434, 2.574, "agua"},  {2.574, 2.734, "y"},
          {2.734, 3.069, "sal."},    {4.366, 4.921, "HMM,"},  {5.504, 5.764, "bueno"},
          {5.764, 6.004, "es"},      {6.004, 6.244, "saber"}, {6.244, 6.364, "que"},
          {6.364, 6.584, "el"},      {6.584, 6.784, "agua"},  {6.784, 7.104, "hierve"},
          {7.104, 7.324, "antes"},   {7.324, 7.444, "en"},    {7.444, 7.584, "la"}},
         "HMM,",
         {4.37, 4.92},
         3.07,
         5.50},
        // «…mi abuelo. Hmm... tardó dos veranos…», the same sound before the «h», with «HMM,» put
        // from the hum after the breath: that sound lay in the pause before the words.
        {"hmm-antes-de-sus-palabras.wav",
         {{0.6, 1.14, "Elío"},          {1.14, 1.38, "baja"},
          {1.38, 1.76, "crecido"},      {1.76, 1.96, "en"},
          {1.96, 2.215, "marzo,"},      {2.812, 3.139, "este,"},
          {3.834, 4.2, "los"},          {4.2, 4.74, "peces"},
          {4.74, 4.94, "suben"},        {4.94, 5.04, "a"},
          {5.04, 5.32, "la"},           {5.32, 5.497, "presa."},
          {6.594, 7.04, "Este"},        {7.04, 7.3, "buen"},
          {7.3, 7.7, "telóizo"},        {7.7, 7.88, "me"},
          {7.88, 8.121, "abuelo,"},     {8.9, 9.293, "HMM,"},
          {9.986, 10.5, "tardó"},       {10.5, 10.7, "dos"},
          {10.7, 11.06, "veranos"},     {11.06, 11.38, "en"},
          {11.38, 11.667, "acabarlo,"}, {12.264, 12.635, "MMM,"},
          {13.228, 13.628, "pues"},     {13.628, 13.961, "bien,"},
          {14.242, 14.722, "¿todavía"}, {14.722, 15.067, "aguanta?"},
          {16.258, 16.92, "Buenas"}},
         "HMM,",
         {8.72, 9.29},
         8.12,
         9.99},
        // «…agua y sal. Este... Bueno y barato…», with «Este» put on its «Es» alone: the «s»
        // sounds on in the highs up to the closure of the «t», and the break before the «te»
        // was taken for the pause after the filler's voice, which then ran on into a word.
        {"este-con-su-s.wav",
         {{0.38, 0.6371, "junta"},
          {0.6371, 0.74, "al"},
          {0.74, 0.821, "nuevo"},
          {1.38, 1.761, "HMM."},
          {2.5, 2.78, "Él"},
          {2.78, 3.24, "panza"},
          {3.24, 3.28, "a"},
          {3.28, 3.521, "seconar"},
          {3.666, 3.7008, "y"},
          {3.7008, 3.84, "nada"},
          {3.84, 4.16, "guay"},
          {4.16, 4.191, "sal."},
          {4.684, 4.824, "Este"},
          {5.662, 6.1, "muy"},
          {6.1, 6.42, "barato"},
          {6.42, 6.72, "no"},
          {6.72, 6.94, "siempre"},
          {6.94, 7.32, "van"},
          {7.32, 7.409, "juntos."}},
         "Este",
         {4.69, 4.93},
         4.19,
         5.66},
        // «…con el sol. Eh... En verano…», a breath drawn in the pause before the «Eh...»: it was
        // taken for voice, and the filler for a word said straight after another.
        {"eh-tras-un-soplo.wav",
         {{0.604, 0.733, "En"},        {0.733, 1.2086, "primavera"},
          {1.2086, 1.3377, "se"},      {1.3377, 1.8628, "emburramos"},
          {1.8628, 1.9918, "la"},      {1.9918, 2.2694, "chuva"},
          {2.2694, 2.3984, "si"},      {2.3984, 2.5274, "se"},
          {2.5274, 2.805, "volas."},   {3.914, 4.26, "Después"},
          {4.27, 4.43, "se"},          {4.44, 4.755, "gamos,"},
          {5.264, 5.64, "después"},    {5.64, 5.67, "se"},
          {5.7, 6, "gamos"},           {6.3, 6.54, "cada"},
          {6.54, 6.6645, "dos"},       {6.6645, 6.789, "días."},
          {7.998, 8.4, "Las"},         {8.4, 8.8, "plantas"},
          {8.8, 9.18, "crecen"},       {9.18, 9.283, "aquí"},
          {9.283, 9.423, "loco"},      {9.48, 9.6, "con"},
          {9.6, 9.817, "el"},          {9.82, 9.883, "sol."},
          {10.6, 10.629, "Eh..."},     {11.42, 11.6, "en"},
          {11.6, 11.8, "vera"},        {11.8, 11.953, "no"},
          {11.964, 12.437, "cogemos"}, {12.44, 12.547, "todo."}},
         "Eh...",
         {10.49, 10.64},
         9.88,
         11.42},
        // «…el hielo se acaba también. Pues... en verano hay mucho trabajo.», with a quiet of 1.6
        // of this speaker's syllables after the «Pues»: too short by itself to tell it from the
        // closure of a stop, its pitch falling to its end as the speaker's sentences do, not
        // raised. It was kept.
        {"pues-y-en-verano.wav",
         {{0.336, 0.476, "a"},       {0.476, 0.716, "las"},        {0.716, 0.949, "dos"},
          {0.949, 1.019, "de"},      {1.076, 1.459, "la"},         {1.488, 1.595, "tarde."},
          {2.05, 2.43, "Caja"},      {2.43, 2.557, "por"},         {2.662, 3.009, "caja,"},
          {3.246, 3.366, "el"},      {3.366, 3.611, "pescado"},    {4.006, 4.217, "sale"},
          {4.25, 4.435, "del"},      {4.435, 4.869, "barco."},     {5.272, 5.72, "Caja"},
          {5.72, 5.777, "por"},      {5.94, 6.229, "caja,"},       {6.466, 6.546, "el"},
          {6.546, 6.846, "hielo"},   {6.846, 7.061, "se"},         {7.156, 7.369, "acaba"},
          {7.442, 7.686, "tan"},     {7.686, 7.993, "bien."},      {8.54, 8.897, "Pues,"},
          {9.194, 9.414, "en"},      {9.414, 9.694, "verano"},     {9.694, 9.967, "hay"},
          {10.012, 10.514, "mucho"}, {10.514, 10.739, "trabajo."}, {11.28, 11.455, "Bueno,"}},
         "Pues,",
         {8.51, 8.89},
         8.01,
         9.19},
        // «…hablar con los vecinos. Pues... cierro a las dos.», heard as «Pues, fíjalo a las
        // dos.»: the same fall, and a quiet as short.
        {"pues-y-cierro-a-las-dos.wav",
         {{0.408, 0.633, "gente."},  {0.926, 1.206, "Los"},       {1.206, 1.806, "sábados"},
          {1.806, 2.226, "viene"},   {2.226, 2.966, "muchísima"}, {2.966, 3.171, "gente."},
          {3.4, 3.82, "Sobre"},      {3.82, 4.08, "todo"},        {4.08, 4.22, "por"},
          {4.22, 4.6, "la"},         {4.6, 4.859, "mañana."},     {5.452, 5.612, "Lo"},
          {5.612, 5.792, "que"},     {5.792, 6.012, "más"},       {6.012, 6.312, "me"},
          {6.312, 6.531, "gusta"},   {6.531, 6.747, "es,"},       {7.09, 7.27, "lo"},
          {7.27, 7.43, "que"},       {7.43, 7.65, "más"},         {7.65, 7.97, "me"},
          {7.97, 8.19, "gusta"},     {8.19, 8.47, "es"},          {8.47, 8.77, "hablar"},
          {8.77, 8.875, "con"},      {9.03, 9.31, "los"},         {9.31, 9.781, "vecinos."},
          {10.374, 10.767, "Pues,"}, {11.06, 11.26, "fíjalo"},    {11.26, 11.46, "a"},
          {11.46, 11.84, "las"},     {11.84, 11.925, "dos."}},
         "Pues,",
         {10.38, 10.76},
         9.78,
         11.06},
    };
    for (const auto& caso : casos)
        muletilla_entre(caso.archivo, caso.palabras, caso.texto, caso.voz, caso.antes,
                        caso.despues);
}

TEST(Limpieza, AFillerWhoseSoundTheNextWordWasPutOnIsFoundWhereThatWordIsSaid) {
    // Noisy takes after noise suppression, where the recogniser put the filler's words on the end
    // of the word before and the next word, of one syllable, on the filler's own sound, said
    // between pauses: that sound held as many syllables as the word, and it was taken for the
    // word's. The voice after the next pause holds the syllables of that word besides those of
    // the words put on it.
    const struct {
        const char* archivo;
        const char* texto;
        std::vector<proyecto::Palabra> palabras;
        proyecto::Tramo voz;    // where the filler was said
        double antes, despues;  // where the words kept beside it end and start
    } casos[] = {
        // «…bicicletas de todo tipo. Eh... las de carretera y las de montaña.», with «eh,» on the
        // end of «tipo», «las» on the «Eh» and «de» alone on the voice of «las de».
        {"eh-antes-de-las-de-carretera-processed.wav",
         "eh,",
         {{0.720, 0.920, "Este"},        {0.920, 1.107, "canero"},    {1.107, 1.169, "va"},
          {1.169, 1.200, "a"},           {1.200, 1.829, "haberlo"},   {1.829, 1.899, "hace"},
          {1.899, 1.934, "10"},          {1.934, 1.969, "años,"},     {2.699, 2.734, "a"},
          {2.840, 3.091, "pisa"},        {3.091, 3.280, "hay"},       {3.280, 3.657, "lámbic"},
          {3.657, 3.720, "y"},           {3.720, 4.013, "cletas"},    {4.013, 4.083, "de"},
          {4.128, 4.268, "todo"},        {4.303, 4.420, "tipo,"},     {4.420, 4.479, "eh,"},
          {4.980, 5.103, "las"},         {5.508, 5.900, "de"},        {5.900, 6.460, "catedralas"},
          {6.460, 6.660, "de"},          {6.660, 6.825, "montana,"},  {7.688, 7.820, "bueno,"},
          {8.060, 8.380, "estén"},       {8.380, 8.450, "en"},        {8.450, 8.680, "cien"},
          {8.680, 8.839, "para"},        {8.839, 8.944, "una"},       {9.100, 9.279, "cámara"},
          {9.279, 9.349, "de"},          {9.640, 9.793, "puesto,"},   {10.262, 10.535, "este,"},
          {10.810, 10.850, "sobre"},     {10.970, 11.087, "todo"},    {11.087, 11.157, "en"},
          {11.270, 11.490, "los"},       {11.490, 11.910, "viajes"},  {11.910, 12.377, "lagos,"},
          {13.262, 13.440, "el"},        {13.440, 13.800, "viento"},  {13.800, 14.000, "del"},
          {14.000, 14.159, "este"},      {14.222, 14.260, "se"},      {14.260, 14.367, "cae"},
          {14.367, 14.437, "la"},        {14.560, 14.900, "cadena,"}, {15.020, 15.180, "así"},
          {15.180, 15.360, "que"},       {15.360, 15.440, "hay"},     {15.440, 15.720, "que"},
          {15.720, 15.925, "enviarla,"}, {16.524, 16.644, "o"},       {16.644, 16.804, "sea"},
          {16.804, 16.964, "que"},       {16.964, 17.404, "vuelvas"}, {17.404, 17.644, "cada"},
          {17.644, 17.759, "mes,"},      {17.916, 18.176, "nada"},    {18.176, 18.367, "más."}},
         {4.98, 5.11},
         4.48,
         5.51},
        // «…a las diez de la mañana. Eh... y cierran cuando se va la gente.», with «¿eh?» on the
        // end of «mañana», «y» on the «Eh» and «si» on the voice of «y cie».
        {"eh-tras-la-manana-processed.wav",
         "¿eh?",
         {{0.700, 0.770, "La"},       {0.860, 1.153, "feria"},     {1.246, 1.601, "del"},
          {1.740, 1.900, "pueblo"},   {1.900, 2.258, "empieza"},   {2.258, 2.360, "en"},
          {2.360, 2.383, "Sábado"},   {2.902, 2.929, "y"},         {3.100, 3.249, "que"},
          {3.249, 3.319, "se"},       {3.451, 3.626, "puede"},     {3.740, 3.800, "ver"},
          {3.800, 3.889, "a"},        {3.889, 3.959, "mí,"},       {4.426, 4.659, "venen"},
          {4.659, 4.752, "en"},       {4.752, 4.845, "el,"},       {5.310, 5.423, "la"},
          {5.423, 5.707, "vayos,"},   {5.884, 6.231, "música"},    {6.231, 6.289, "y"},
          {6.289, 6.636, "comida"},   {6.636, 6.751, "de"},        {6.751, 7.040, "todas"},
          {7.040, 7.387, "partes,"},  {7.996, 8.300, "los"},       {8.300, 8.720, "puestos"},
          {8.720, 8.920, "abren"},    {8.920, 9.060, "a"},         {9.060, 9.165, "las"},
          {9.220, 9.440, "10"},       {9.440, 9.540, "de"},        {9.540, 9.610, "la"},
          {9.610, 9.789, "mañana,"},  {9.789, 9.883, "¿eh?"},      {10.352, 10.469, "y"},
          {10.976, 11.016, "si"},     {11.260, 11.420, "han"},     {11.420, 11.609, "jugado"},
          {11.609, 11.640, "a"},      {11.640, 11.740, "no"},      {11.740, 11.840, "se"},
          {11.840, 11.920, "va"},     {11.920, 11.957, "a"},       {11.957, 12.027, "la"},
          {12.260, 12.281, "gente,"}, {12.798, 12.913, "este"},    {12.913, 13.158, "anobien"},
          {13.278, 13.458, "en"},     {13.458, 13.703, "músicos"}, {13.877, 13.982, "del"},
          {14.018, 14.369, "malved."}},
         {10.35, 10.49},
         9.90,
         10.94}};
    for (const auto& caso : casos)
        muletilla_entre(caso.archivo, caso.palabras, caso.texto, caso.voz, caso.antes,
                        caso.despues);
}

TEST(Limpieza, AFillerThatOpensTheAnswerOfAnotherSpeakerIsProposed) {
    // «…se inundan los campos de abajo, bueno, solo los que están junto a la orilla», the first
    // clause said by one speaker and the answer by another, who opens it with «Bueno,» after a
    // pause shorter than one that parts sentences. The recogniser closed the other speaker's
    // words with a comma: only the change of voice shows that a phrase opens at «bueno,».
    const std::vector<proyecto::Palabra> palabras = {
        {0.34, 0.46, "y"},       {0.46, 0.58, "se"},     {0.58, 1.02, "inundan"},
        {1.02, 1.26, "los"},     {1.26, 1.54, "campos"}, {1.54, 1.82, "de"},
        {1.82, 1.92, "abajo,"},  {2.27, 2.61, "bueno,"}, {2.91, 3.23, "solo"},
        {3.23, 3.33, "los"},     {3.33, 3.59, "que"},    {3.59, 3.83, "están"},
        {3.83, 4.07, "junto"},   {4.07, 4.15, "a"},      {4.15, 4.27, "la"},
        {4.27, 4.60, "varilla,"}};
    muletilla_entre("de-abajo-bueno-solo.wav", palabras, "bueno,", {2.27, 2.61}, 1.92, 2.91);
}

TEST(Limpieza, APuesSaidAloneIsProposedThoughItsGlideAndHeldHissRiseAndFall) {
    // «…las cortamos finas. Pues... el aceite tiene que estar bien caliente. Pues, luego
    // añadimos la cebolla poco a poco. Este paso…», each «Pues» said between pauses of more than
    // two of this speaker's syllables: the level of its voice rose and fell three or four times,
    // with the glide of its «ue» and its «s» held, and as many rises for its one syllable were
    // taken for other words. Both were kept.
    const std::vector<proyecto::Palabra> palabras = {
        {0.480, 0.840, "Primero"},    {0.840, 1.320, "pelamos"},  {1.320, 1.500, "las"},
        {1.500, 2.008, "patatas"},    {2.008, 2.080, "y"},        {2.080, 2.200, "las"},
        {2.200, 2.740, "cortamos"},   {2.740, 2.987, "finas."},   {3.784, 4.175, "Pues,"},
        {4.876, 5.200, "el"},         {5.200, 5.620, "aceite"},   {5.620, 5.720, "tiene"},
        {5.720, 6.040, "que"},        {6.040, 6.280, "estar"},    {6.280, 6.940, "bien"},
        {6.940, 6.977, "caliente."},  {7.774, 8.165, "Pues,"},    {8.666, 8.926, "luego"},
        {8.926, 9.306, "añadimos"},   {9.306, 9.466, "la"},       {9.466, 9.848, "cebolla"},
        {9.848, 10.066, "poco"},      {10.066, 10.505, "a"},      {10.505, 10.645, "poco."},
        {11.444, 11.950, "Este"},     {11.950, 12.050, "paso"},   {12.050, 12.270, "es"},
        {12.270, 12.370, "el"},       {12.370, 12.609, "más"},    {12.609, 13.406, "importante"},
        {13.406, 13.565, "de"},       {14.264, 14.557, "todos."}, {15.252, 15.465, "Este"},
        {15.465, 15.890, "platimos"}, {15.890, 16.050, "los"},    {16.050, 16.450, "huevos"},
        {16.450, 16.590, "con"},      {16.590, 16.870, "un"},     {16.870, 17.030, "poco"},
        {17.030, 17.290, "de"},       {17.290, 17.333, "sal."}};
    const struct {
        proyecto::Tramo voz;    // where the filler was said
        double antes, despues;  // where the words kept beside it end and start
    } casos[] = {{{3.79, 4.17}, 2.99, 4.87}, {{7.78, 8.16}, 6.98, 8.66}};
    const auto propuestas = propuestas_en("pues-suelto-antes-del-aceite.wav", palabras);
    for (const auto& caso : casos) {
        const auto hallada = std::ranges::find_if(propuestas, [&](const Propuesta& propuesta) {
            return propuesta.tipo == TipoPropuesta::Muletilla && propuesta.t0 < caso.voz.hasta &&
                   propuesta.t1 > caso.voz.desde;
        });
        ASSERT_NE(hallada, propuestas.end()) << caso.voz.desde;
        EXPECT_LE(hallada->t0, caso.voz.desde);
        EXPECT_GE(hallada->t0, caso.antes);
        EXPECT_GE(hallada->t1, caso.voz.hasta);
        EXPECT_LE(hallada->t1, caso.despues);
    }
}

TEST(Limpieza, AFillerOverANoiseNearTheVoiceIsMeasuredByWhatSoundsOverIt) {
    // The same take noisy as recorded: «…bien caliente. Pues, luego añadimos la cebolla…», the
    // «Pues,» said from 6.08 to 6.47 s between pauses. By the take's threshold the noise before it
    // ran on into its voice, which then lasted longer than a «Pues» is said in, and it was kept.
    // «caliente.» ends at 5.28 s and «luego» starts at 6.98 s.
    const std::vector<proyecto::Palabra> palabras = {
        {0.120, 0.260, "y"},         {0.260, 0.365, "las"},      {0.519, 0.799, "cortamos"},
        {1.100, 1.275, "finas."},    {2.096, 2.457, "Pues,"},    {3.180, 3.340, "de"},
        {3.340, 3.499, "la"},        {3.499, 3.534, "7"},        {3.780, 4.060, "tiendes"},
        {4.060, 4.280, "que"},       {4.280, 4.560, "está"},     {4.560, 4.900, "bien"},
        {4.900, 5.275, "caliente."}, {6.082, 6.449, "Pues,"},    {6.972, 7.212, "luego"},
        {7.212, 7.632, "añadimos"},  {7.632, 7.792, "la"},       {7.792, 8.252, "cebolla"},
        {8.252, 8.372, "poco"},      {8.372, 8.712, "a"},        {8.712, 8.941, "poco."},
        {9.746, 10.240, "Este"},     {10.240, 10.360, "paso"},   {10.360, 10.480, "es"},
        {10.480, 10.640, "el"},      {10.640, 11.120, "más"},    {11.120, 11.437, "importante"},
        {11.437, 11.507, "de"},      {11.820, 11.849, "todos."}, {12.568, 12.845, "Este,"},
        {13.713, 13.958, "latimos"}, {14.120, 14.320, "los"},    {14.320, 14.740, "huevos"},
        {14.740, 14.880, "con"},     {14.880, 15.160, "un"},     {15.160, 15.320, "poco"},
        {15.320, 15.600, "de"},      {15.600, 15.631, "sal"},    {16.436, 16.580, "de"},
        {16.580, 16.953, "Meme,"}};
    const auto propuestas = propuestas_en("pues-luego-anadimos-noisy.wav", palabras);
    const auto hallada = std::ranges::find_if(propuestas, [](const Propuesta& propuesta) {
        return propuesta.tipo == TipoPropuesta::Muletilla && propuesta.t0 < 6.47 &&
               propuesta.t1 > 6.08;
    });
    ASSERT_NE(hallada, propuestas.end());
    EXPECT_LE(hallada->t0, 6.08);
    EXPECT_GE(hallada->t0, 5.28);
    EXPECT_GE(hallada->t1, 6.46);
    EXPECT_LE(hallada->t1, 6.98);
}

TEST(Limpieza, TheSoundsBeforeAFillerOverANoiseNearTheVoiceAreHeardOverItToo) {
    // «El cine del barrio cerró hace diez años. Pues... ahora vuelve a abrir los domingos. Este
    // domingo ponen una película antigua. Eh... la entrada cuesta tres euros…», noisy as recorded,
    // «Pues...» said between pauses, its voice sounding over the noise from 2.99 to 3.35 s.
    // Weighed by what sounds over the noise, its voice was a «Pues»'s, but the sounds before it
    // were still heard by the take's threshold: the noise's bursts in the pause chained into it
    // over breaks as short as those within a word, the filler seemed to start 0.3 s earlier, too
    // long for a «Pues», and it was kept. «años,» ends at 2.38 s and «ahora» starts at 4.06 s.
    const std::vector<proyecto::Palabra> palabras = {
        {0.60, 0.96, "El"},        {0.96, 1.18, "cine"},         {1.18, 1.48, "del"},
        {1.48, 1.69, "baño"},      {1.69, 1.80, "se"},           {1.80, 2.02, "hace"},
        {2.02, 2.13, "10"},        {2.13, 2.35, "años,"},        {2.99, 3.33, "pues,"},
        {4.06, 4.57, "ahora"},     {4.57, 4.75, "vuelve"},       {4.75, 4.78, "a"},
        {4.78, 4.96, "abrir"},     {5.21, 5.32, "los"},          {5.44, 5.84, "domingos."},
        {7.14, 7.32, "Este"},      {7.32, 7.60, "domingo"},      {7.88, 8.02, "pone"},
        {8.02, 8.15, "en"},        {8.15, 8.35, "una"},          {8.54, 8.83, "película"},
        {8.83, 9.08, "antigua,"},  {9.70, 9.85, "eh,"},          {10.47, 10.92, "la"},
        {10.92, 10.98, "entrada"}, {11.18, 11.65, "cuesta"},     {11.65, 11.72, "13"},
        {11.91, 12.01, "euros,"},  {12.64, 12.91, "este,"},      {13.68, 13.71, "y"},
        {13.82, 14.14, "las"},     {14.14, 14.51, "columnitas"}, {14.51, 14.61, "son"},
        {14.84, 15.13, "paseras."}};
    muletilla_entre("pues-ahora-vuelve-noisy.wav", palabras, "pues,", {2.99, 3.35}, 2.38, 4.06);
}

TEST(Limpieza, AnOpenerSaidOnIntoItsPhraseOverANoiseIsWeighedWithTheSoundsBeforeIt) {
    // «¿Tiene algo para la tos?» «Sí.» «¿Cuántas veces al día?» «Ninguno. Bueno, tres veces
    // después de comer.», noisy as recorded: «Bueno,» is said on into its phrase after the breath
    // of its comma. Weighed over the noise with the sounds before it heard over the noise too, its
    // voice was as short as a filler's, and 0.40 s of it was cut.
    const std::vector<proyecto::Palabra> palabras = {
        {0.61, 1.12, "Tiene"},   {1.12, 1.34, "algo"},     {1.34, 1.49, "para"},
        {1.49, 1.56, "la"},      {1.70, 1.81, "tos?"},     {3.02, 3.28, "Sí."},
        {4.59, 5.17, "Cuantas"}, {5.32, 5.56, "veces"},    {5.56, 5.76, "al"},
        {5.76, 5.80, "día."},    {6.91, 7.44, "Ninguno."}, {8.05, 8.45, "Bueno,"},
        {8.75, 9.18, "tres"},    {9.28, 9.55, "veces"},    {9.55, 9.89, "desvues"},
        {9.89, 10.15, "de"},     {10.25, 10.51, "comer."}, {12.18, 12.43, "Gracias."},
        {12.91, 13.23, "Hasta"}, {13.23, 13.31, "luego."}};
    muletilla_solo_en("bueno-tres-veces-noisy.wav", palabras, {8.05, 10.51}, std::nullopt,
                      {{.primera = 0}, {.primera = 10}});
}

TEST(Limpieza, AGreetingWhoseVoiceGoesOnPastAFillersSyllablesIsNone) {
    // «Buenos días, estamos en la sastrería de don Felipe. …», clean, heard as «Bueno, las,
    // estamos…»: the voice of «Buenos días», from 0.60 to 1.19 s, is one run only because the
    // hiss and the closure between «nos» and «dí» last less than a break, and its level rises
    // twice, as that of a «Bueno» drawn out does. Weighed as a filler that holds its last sound,
    // it was cut whole. The «Eh,» said alone at 12.82 s is a filler.
    const std::vector<proyecto::Palabra> palabras = {
        {0.720, 1.280, "Bueno,"},     {1.720, 1.740, "las,"},        {1.780, 2.153, "estamos"},
        {2.153, 2.260, "en"},         {2.260, 2.420, "las"},         {2.420, 2.720, "astáelas"},
        {2.720, 2.900, "de"},         {2.900, 3.100, "Don"},         {3.100, 3.305, "Felipe,"},
        {3.900, 4.340, "¿cuánto"},    {4.340, 4.502, "tarde"},       {4.502, 4.600, "hay"},
        {4.600, 4.708, "más"},        {4.708, 4.780, "en"},          {4.780, 5.060, "un"},
        {5.060, 5.351, "traje?"},     {5.944, 6.384, "tres"},        {6.384, 6.677, "semanas."},
        {8.470, 8.760, "todo"},       {8.760, 8.860, "a"},           {8.860, 8.965, "mano,"},
        {9.460, 9.720, "casi"},       {9.720, 9.943, "todo."},       {11.338, 11.580, "¿Qué"},
        {11.580, 11.700, "te"},       {11.700, 11.960, "la"},        {11.960, 12.215, "prefieres?"},
        {12.812, 12.921, "Eh,"},      {13.316, 13.456, "la"},        {13.456, 13.516, "la"},
        {13.516, 13.911, "nofería,"}, {14.082, 14.362, "sobre"},     {14.362, 14.462, "todo"},
        {14.462, 14.682, "en"},       {14.682, 15.239, "invierno."}, {17.334, 17.880, "Tiene"},
        {17.880, 18.440, "clientes"}, {18.440, 18.539, "jóvenes,"},  {19.134, 19.507, "pocos."}};
    muletilla_solo_en(
        "buenos-dias-estamos-en-la-sastreria.wav", palabras, {0.60, 1.29},
        proyecto::Tramo{12.82, 12.92},
        {{.primera = 0}, {.primera = 16}, {.primera = 18}, {.primera = 27}, {.primera = 35}});
}

TEST(Limpieza, AGreetingOverANoiseNearTheVoiceIsNoFillerThoughHeardAsOne) {
    // «Buenos días. Hoy hablamos con una bombera de un parque forestal.» «Buenos días, gracias por
    // invitarme.» «¿Cuántos años lleva en el parque?» …, two speakers, noisy as recorded, the
    // answer heard as «Bueno, si días, no las días…»: its «Buenos días,» is said from 4.72 to
    // 5.36 s with no pause in it, the hiss and closure between «nos» and «dí» sunk into the noise
    // for 80 ms, and over the noise it sounded as a «Bueno» said alone: 0.35 s of it was cut. The
    // «Eh,» at 11.26 s is a filler.
    const std::vector<proyecto::Palabra> palabras = {
        {0.69, 0.82, "Bueno,"},      {0.82, 0.88, "si"},          {1.06, 1.15, "días,"},
        {1.68, 1.88, "hoy"},         {1.88, 2.12, "hablamos"},    {2.30, 2.39, "con"},
        {2.39, 2.48, "una"},         {2.48, 2.86, "conferencia"}, {2.96, 3.08, "de"},
        {3.08, 3.18, "un"},          {3.18, 3.29, "parque"},      {3.58, 3.63, "por"},
        {3.63, 3.67, "esta"},        {3.91, 4.01, "al..."},       {4.73, 5.18, "Bueno,"},
        {5.18, 5.28, "si"},          {5.28, 5.33, "días,"},       {5.60, 5.76, "no"},
        {5.76, 5.86, "las"},         {5.86, 6.06, "días"},        {6.06, 6.16, "que"},
        {6.16, 6.28, "al"},          {6.28, 6.68, "invitarme."},  {7.31, 7.46, "¿Untos"},
        {7.46, 7.57, "años"},        {7.98, 8.32, "llevan"},      {8.32, 8.39, "el"},
        {8.49, 8.71, "parque?"},     {9.43, 9.55, "¿Qué"},        {9.55, 9.70, "bueno,"},
        {9.91, 9.98, "al"},          {9.98, 10.19, "parque"},     {10.30, 10.54, "dos"},
        {10.54, 10.65, "años?"},     {11.27, 11.40, "Eh,"},       {11.92, 12.28, "antes"},
        {12.28, 12.53, "trabajé"},   {12.53, 12.64, "en"},        {12.64, 12.76, "una"},
        {12.76, 13.06, "oficina."},  {14.41, 14.48, "¿Y"},        {14.54, 14.58, "por"},
        {14.65, 14.76, "qué"},       {15.03, 15.23, "cambió?"},   {16.11, 16.32, "Porque"},
        {16.32, 16.56, "me"},        {16.56, 16.75, "gustaba,"},  {17.38, 17.50, "porque"},
        {17.50, 17.74, "me"},        {17.74, 18.08, "gustaba"},   {18.08, 18.25, "mucho"},
        {18.25, 18.50, "el"},        {18.50, 18.54, "monte,"},    {18.94, 19.18, "desde"},
        {19.18, 19.34, "que"},       {19.34, 19.37, "vena."},     {20.00, 20.19, "¿Cómo"},
        {20.30, 20.40, "es"},        {20.40, 20.54, "un"},        {20.54, 20.84, "día"},
        {20.84, 21.01, "normal?"},   {21.72, 21.96, "Un"},        {21.96, 22.24, "día"},
        {22.24, 22.66, "normal"},    {22.66, 22.80, "empieza"},   {22.80, 22.91, "a"},
        {22.91, 23.02, "las"},       {23.09, 23.16, "ocho,"},     {23.70, 23.84, "que"},
        {23.84, 24.18, "visamos"},   {24.18, 24.40, "los"},       {24.40, 24.76, "camiones"},
        {24.76, 24.88, "y"},         {24.88, 25.12, "las"},       {25.12, 25.45, "mangeras,"},
        {26.12, 26.23, "que"},       {26.24, 26.58, "visamos"},   {26.58, 26.82, "los"},
        {26.82, 27.18, "camiones"},  {27.18, 27.21, "y"},         {27.28, 27.50, "las"},
        {27.50, 27.86, "mangeras."}, {28.49, 28.55, "O"},         {28.55, 28.72, "sea,"},
        {29.22, 29.40, "no"},        {29.40, 29.55, "lo"},        {29.55, 29.72, "tiene"},
        {29.72, 29.84, "que"},       {29.84, 30.00, "estar"},     {30.00, 30.10, "de"},
        {30.10, 30.20, "mis"},       {30.30, 30.48, "poin"},      {30.48, 30.62, "dos"},
        {30.62, 30.90, "minutos."}};
    muletilla_solo_en("buenos-dias-gracias-noisy.wav", palabras, {0.60, 5.36},
                      proyecto::Tramo{11.26, 11.41},
                      {{.primera = 0},
                       {.primera = 23},
                       {.primera = 28},
                       {.primera = 34},
                       {.primera = 40},
                       {.primera = 44},
                       {.primera = 56},
                       {.primera = 61},
                       {.primera = 82}});
}

TEST(Limpieza, AFillerWrittenOnTheLastSoundOfAWordIsNone) {
    // «¿Cuántas tenéis ahora? Doce. ¿Y cuánto tardáis…?», «Doce.» heard as «Vos eh.» with «eh.»
    // on its last 70 ms: the voice under «eh.» runs on from the middle of «Vos» with no break,
    // the hiss of the «c» as loud as a soft sound within a word, and the filler's cut, brought
    // onto that voice, took 0.11 s of «Doce».
    const std::vector<proyecto::Palabra> palabras = {
        {0.258, 0.780, "Cuantas"}, {0.780, 1.024, "tenéis"},  {1.024, 1.199, "ahora."},
        {2.794, 3.003, "Vos"},     {3.003, 3.073, "eh."},     {4.472, 4.780, "¿Y"},
        {4.780, 5.080, "cuánto"},  {5.080, 5.400, "tardáis"}, {5.400, 5.600, "en"},
        {5.600, 5.744, "cada"},    {5.744, 5.849, "una?"}};
    for (const Propuesta& propuesta : propuestas_en("doce-vos-eh.wav", palabras))
        EXPECT_FALSE(propuesta.tipo == TipoPropuesta::Muletilla && propuesta.texto == "eh.");
}

TEST(Limpieza, AHumWrittenOnTheBreakAfterAWordTakesNoneOfThatWord) {
    // «My aunt runs a bakery near the station.», noisy as recorded, heard as «My em' turn…» with
    // «em'» on the break between «My» and «aunt»: the voice of «My», which stops where «em'»
    // starts, was taken for the hum's own sound written as a word before it, and the filler's
    // cut, from where that voice starts, took 0.40 s of «My aunt». A hum's voice runs on under
    // its words.
    const std::vector<proyecto::Palabra> palabras = {
        {0.604, 0.860, "My"},      {0.860, 1.040, "em'"},      {1.120, 1.420, "turn"},
        {1.420, 1.860, "the"},     {1.860, 2.020, "bakery"},   {2.020, 2.051, "of"},
        {2.051, 2.083, "a"},       {2.400, 2.645, "station."}, {3.280, 3.740, "Some"},
        {3.740, 4.040, "morning"}, {4.040, 4.160, "she"},      {4.160, 4.580, "begs"},
        {4.580, 4.713, "bread,"},  {5.110, 5.410, "some"},     {5.410, 5.659, "morning"},
        {5.738, 5.875, "she"},     {5.875, 6.011, "makes"},    {6.350, 6.523, "only"},
        {6.868, 6.985, "cakes."}};
    const auto toma =
        apoyo::muestras_de(apoyo::en_fuentes("tests/voz/datos/my-aunt-runs-noisy.wav"), 16000, 1);
    const Transcripcion transcripcion{.segmentos = {{.primera = 0}, {.primera = 8}},
                                      .palabras = palabras};
    for (const Propuesta& propuesta : propuestas_con_timbre(toma, transcripcion))
        if (propuesta.tipo == TipoPropuesta::Muletilla) {
            EXPECT_GE(propuesta.t0, 0.8);
        }
}

TEST(Limpieza, ATagSaidInItsPhrasesBreathOverNoiseIsFound) {
    // Noisy takes as recorded, a tag said in the breath of the phrase it ends, which was kept. A
    // cut may take 0.1 s of the phrase before.
    const struct {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
        std::string_view texto;
        proyecto::Tramo voz;    // where the tag was said
        double antes, despues;  // where the words kept beside it end and start
    } casos[] = {
        // «…Las lechugas crecen muy rápido, ¿no? Y las cogemos por la mañana.», «¿no?» said from
        // 9.35 to 9.60 s, heard as «ápido, no?» with «no?» on its last 50 ms: its start was found
        // at the dip in the breath, and its pause over the noise, but the noise's bursts in that
        // pause sounded as voice to the level and to the highs.
        {"las-lechugas-crecen-no-noisy.wav",
         {{0.600, 0.880, "Tiene"},   {0.880, 1.030, "el"},       {1.100, 1.480, "huerto"},
          {1.480, 1.950, "planta,"}, {1.950, 2.190, "nos"},      {2.800, 2.900, "tomates,"},
          {2.900, 3.000, "hay"},     {3.020, 3.200, "que"},      {3.200, 3.740, "agarrosca"},
          {3.740, 4.000, "la"},      {4.000, 4.380, "semana,"},  {5.200, 5.440, "no,"},
          {5.750, 5.820, "no,"},     {5.820, 5.990, "la"},       {5.990, 6.180, "dos"},
          {6.190, 6.370, "días"},    {6.370, 6.570, "en"},       {6.570, 6.960, "verano,"},
          {7.670, 7.970, "las"},     {7.970, 8.250, "lechugas"}, {8.560, 8.960, "crecen"},
          {8.960, 9.070, "muy"},     {9.150, 9.460, "ápido,"},   {9.540, 9.590, "no?"},
          {10.500, 10.720, "Y"},     {10.720, 10.880, "las"},    {10.880, 11.360, "cogemos"},
          {11.360, 11.520, "por"},   {11.520, 11.860, "la"},     {11.860, 11.930, "mañana."}},
         "no?",
         {9.36, 9.59},
         9.25,
         10.5},
        // «…Los riegas cada mañana, ¿no?» «No, cada dos días.», «¿no?» said from 4.38 to 4.63 s:
        // the noise filled the dip where the tag starts, at 4.376 s, up to its own floor, 14 dB
        // under the voice before it, and no dip was deep enough to start the tag at.
        {"los-riegas-cada-manana-no-noisy.wav",
         {{0.320, 0.710, "Bien,"},   {1.190, 1.370, "este"},     {1.370, 1.620, "año"},
          {1.620, 1.740, "hay"},     {1.740, 1.870, "muchos"},   {2.110, 2.360, "tomates."},
          {3.240, 3.350, "Los"},     {3.350, 3.650, "hiercas"},  {3.780, 4.100, "cada"},
          {4.100, 4.300, "mañana,"}, {4.380, 4.630, "¿no?"},     {5.340, 5.550, "No,"},
          {6.040, 6.280, "cada"},    {6.410, 6.520, "dos"},      {6.520, 6.630, "días."},
          {7.340, 7.570, "Pues,"},   {8.280, 8.470, "con"},      {8.470, 8.540, "el"},
          {8.820, 8.980, "calor"},   {8.980, 9.240, "a"},        {9.240, 9.490, "veces"},
          {9.490, 9.590, "más."},    {10.410, 10.700, "Bueno,"}, {10.950, 11.200, "es"},
          {11.200, 11.300, "saber"}, {11.460, 11.620, "que"},    {11.620, 11.760, "muede"},
          {12.120, 12.140, "poco."}},
         "¿no?",
         {4.39, 4.62},
         4.28,
         5.33},
    };
    for (const auto& caso : casos)
        muletilla_entre(caso.archivo, caso.palabras, caso.texto, caso.voz, caso.antes,
                        caso.despues);
}

TEST(Limpieza, ANoSaidAloneBetweenPausesIsNoTagThoughTheNextPhraseOpensOnIt) {
    // A «No.» said alone between pauses, noisy as recorded, cut whole as the tag «¿no?». A tag is
    // said in the breath of the phrase it ends.
    const struct {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
        proyecto::Tramo no;                       // where «No.» and the pause after it lie
        std::optional<proyecto::Tramo> etiqueta;  // a tag said in its phrase's breath
    } casos[] = {
        // «…paramos en la fuente vieja. No. No bebáis del arroyo… Y ya está, así de sencillo,
        // ¿no? Luego…», heard as «…la fuente vieja, no, no debáis…»: «No.», from 6.92 to 7.20 s
        // after a pause of 0.7 s and before one of 0.6 s, lost 0.28 s. «¿no?», 0.2 s after
        // «sencillo», from 12.62 s, is a tag.
        {"no-suelto-antes-de-no-bebais-noisy.wav",
         {{0.604, 0.860, "El"},          {0.860, 1.300, "sábado"},  {1.300, 1.545, "sumimos"},
          {1.800, 2.100, "al"},          {2.100, 2.340, "monte"},   {2.340, 2.537, "como"},
          {2.537, 2.642, "los"},         {2.948, 2.989, "chicos,"}, {3.720, 3.790, "la"},
          {3.960, 4.160, "mitad"},       {4.160, 4.181, "de"},      {4.389, 4.599, "camino"},
          {4.599, 4.879, "hablamos"},    {5.160, 5.269, "en"},      {5.269, 5.339, "la"},
          {5.520, 5.940, "fuente"},      {5.940, 6.209, "vieja,"},  {6.930, 7.181, "no,"},
          {8.000, 8.100, "no"},          {8.100, 8.310, "debáis"},  {8.500, 8.640, "de"},
          {8.640, 8.780, "la"},          {8.780, 8.899, "olo,"},    {9.345, 9.450, "nos"},
          {9.467, 9.537, "ir"},          {9.700, 9.840, "fue"},     {9.840, 10.040, "el"},
          {10.040, 10.063, "día,"},      {10.760, 10.795, "y"},     {10.980, 11.160, "ahí"},
          {11.160, 11.233, "está,"},     {11.700, 11.840, "así"},   {11.840, 12.200, "de"},
          {12.200, 12.405, "sencillo,"}, {12.820, 12.883, "no,"},   {13.512, 13.971, "luego"},
          {14.080, 14.500, "bajamos"},   {14.500, 14.700, "por"},   {14.700, 14.880, "el"},
          {14.880, 15.220, "otro"},      {15.220, 15.299, "lado."}},
         {6.92, 7.8},
         proyecto::Tramo{12.62, 12.9}},
        // «¿Le queda pan del horno?» / «No.», in another voice 0.6 s after it, from 5.52 to
        // 5.77 s, heard as «…de lorno, no»: the noise's bursts in the pause sound as long as a
        // word's, and the level alone heard the voices 0.15 s apart.
        {"le-queda-pan-no-noisy.wav",
         {{0.684, 0.931, "Buenas"},     {1.370, 1.421, "tardes,"}, {1.888, 2.268, "vengo"},
          {2.268, 2.428, "por"},        {2.428, 2.505, "lo"},      {2.570, 2.668, "de"},
          {2.668, 2.788, "la"},         {2.788, 3.085, "viso,"},   {3.745, 3.815, "le"},
          {3.950, 4.037, "queda"},      {4.037, 4.082, "pan"},     {4.082, 4.127, "de"},
          {4.680, 4.909, "lorno,"},     {5.522, 5.757, "no"},      {6.604, 6.885, "vaya,"},
          {7.200, 7.480, "tendré"},     {7.480, 7.513, "que"},     {7.513, 7.547, "ir"},
          {7.666, 7.779, "a"},          {7.780, 7.940, "la"},      {7.940, 8.220, "otra"},
          {8.220, 8.829, "panadería,"}, {9.573, 9.643, "lo"},      {9.740, 9.960, "siren"},
          {9.960, 10.280, "con"},       {10.280, 10.309, "mucho."}},
         {5.52, 6.5},
         std::nullopt},
        // «Al final llegamos a la casa del guarda. / No. / No toquéis la valla…», heard as
        // «…del guarda, no, no toqueis…» in a take too short to tell the speaker's pace by:
        // «No.», from 3.48 to 3.74 s, is the first word of the next phrase said twice.
        {"no-antes-de-no-toqueis-noisy.wav",
         {{0.650, 0.720, "Al"},       {1.040, 1.201, "final"},   {1.201, 1.481, "llegamos"},
          {1.707, 1.730, "a"},        {1.730, 1.753, "la"},      {2.080, 2.195, "casa"},
          {2.195, 2.300, "del"},      {2.300, 2.769, "guarda,"}, {3.490, 3.725, "no,"},
          {4.348, 4.605, "no"},       {4.722, 5.060, "toqueis"}, {5.060, 5.200, "la"},
          {5.200, 5.375, "valla,"},   {5.622, 5.747, "no"},      {5.747, 5.817, "se"},
          {5.982, 6.177, "dijo"},     {6.177, 6.275, "en"},      {6.402, 6.735, "seguida,"},
          {7.358, 7.443, "y"},        {7.620, 7.780, "así"},     {7.780, 7.857, "se"},
          {8.040, 8.083, "hace,"},    {8.292, 8.533, "no,"},     {9.148, 9.447, "luego"},
          {9.700, 10.080, "comimos"}, {10.080, 10.217, "en"},    {10.320, 10.440, "el"},
          {10.440, 10.659, "parado."}},
         {3.48, 4.3},
         std::nullopt},
    };
    for (const auto& caso : casos)
        muletilla_solo_en(caso.archivo, caso.palabras, caso.no, caso.etiqueta);
}

TEST(Limpieza, ANoThatEndsAQuestionOverNoiseIsNoTag) {
    // «…con un pescador de toda la vida. / ¿Cuántos años lleva saliendo al mar?», the question in
    // another voice, noisy as recorded, heard as «…la vida, cuantos años le pasa bien, ¿no?» with
    // its marks and accent lost: «¿no?», on the question's last word up to 6.36 s, lost 0.22 s.
    // A question asks already, and takes no tag.
    muletilla_solo_en("cuantos-anos-no-noisy.wav",
                      {{0.604, 0.713, "Hoy"},        {1.020, 1.067, "estamos"},
                       {1.545, 1.605, "en"},         {1.605, 1.675, "el"},
                       {1.675, 1.729, "puerto"},     {2.060, 2.213, "con"},
                       {2.213, 2.248, "un"},         {2.248, 2.340, "pechador"},
                       {2.340, 2.431, "que"},        {3.136, 3.440, "toca"},
                       {3.440, 3.607, "la"},         {3.607, 3.747, "vida,"},
                       {4.474, 4.719, "cuantos"},    {4.881, 5.021, "años"},
                       {5.280, 5.407, "le"},         {5.540, 5.819, "pasa"},
                       {5.819, 5.959, "bien,"},      {6.114, 6.335, "¿no?"},
                       {6.858, 7.798, "El"},         {7.798, 8.213, "mar"},
                       {8.298, 8.458, "de"},         {8.458, 8.858, "los"},
                       {8.858, 8.967, "14"},         {9.034, 9.391, "años,"},
                       {9.900, 9.975, "de"},         {10.520, 11.057, "comunizadre,"},
                       {11.360, 11.460, "que"},      {11.460, 11.550, "no"},
                       {11.550, 11.640, "es"},       {11.640, 11.693, "una"},
                       {11.693, 11.821, "barca"},    {12.100, 12.239, "de"},
                       {12.240, 12.543, "maverda."}, {13.862, 13.903, "¿Y"},
                       {14.006, 14.065, "qué"},      {14.065, 14.275, "pechan"},
                       {14.700, 14.789, "en"},       {15.000, 15.217, "esta"},
                       {15.217, 15.397, "época?"},   {15.938, 16.260, "En"},
                       {16.260, 16.358, "esta"},     {16.358, 16.457, "época,"},
                       {16.800, 16.900, "es"},       {16.900, 17.000, "que"},
                       {17.000, 17.200, "a"},        {17.200, 17.483, "nosotros,"},
                       {17.605, 17.780, "sobre"},    {17.780, 17.820, "todo,"},
                       {17.880, 17.950, "me"},       {18.040, 18.540, "reusaría"},
                       {18.540, 18.609, "algo"},     {18.609, 18.679, "de"},
                       {18.840, 18.889, "tu"},       {18.889, 19.099, "cuerpo,"},
                       {19.611, 19.646, "o"},        {19.780, 19.809, "sea,"},
                       {20.220, 20.465, "depende"},  {20.766, 21.000, "mucho"},
                       {21.000, 21.240, "del"},      {21.240, 21.463, "bienjo."}},
                      {6.0, 6.8}, std::nullopt, {{.primera = 0}, {.primera = 24}, {.primera = 39}});
}

TEST(Limpieza, AWordThatOpensAnAsideOrASeriesIsKeptThoughItsVoiceIsAFillers) {
    // «Pues,» said with its comma's pause sounds as a filler does: only the words after it tell
    // that it opens the phrase. «…tortilla de patatas. / Pues, con mucho cuidado, pelamos las
    // patatas.», an aside of three words, and «…el cobertizo. / Pues, sin prisa, regamos cada dos
    // días.», where the speaker pauses at the aside's comma for 0.6 s, as long as between phrases.
    struct Caso {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
    };
    const Caso casos[] = {
        {"pues-con-mucho-cuidado.wav",
         {{0.040, 0.325, "de"},
          {0.325, 0.573, "patatas."},
          {1.172, 1.525, "Pues,"},
          {1.840, 2.200, "con"},
          {2.200, 2.275, "mucho"},
          {2.700, 2.809, "cuidado,"},
          {3.100, 3.520, "plamos"},
          {3.520, 3.835, "las"},
          {3.835, 4.231, "patatas."}}},
        {"pues-sin-prisa-regamos.wav",
         {{0.000, 0.097, "covetizo."},
          {1.200, 1.525, "Pues,"},
          {1.748, 1.968, "sin"},
          {1.968, 2.007, "prisa,"},
          {2.630, 3.260, "llegamos"},
          {3.260, 3.540, "cada"},
          {3.540, 3.645, "dos"},
          {3.780, 3.881, "días."}}},
    };
    for (const auto& caso : casos) {
        const auto propuestas = propuestas_con_timbre(
            apoyo::muestras_de(apoyo::en_fuentes(std::string("tests/voz/datos/") + caso.archivo),
                               16000, 1),
            Transcripcion{.segmentos = {{.primera = 0}}, .palabras = caso.palabras});
        EXPECT_FALSE(std::ranges::any_of(propuestas, [](const Propuesta& propuesta) {
            return propuesta.tipo == TipoPropuesta::Muletilla;
        })) << caso.archivo;
    }
}

TEST(Limpieza, AnOpenerFollowedOnlyByTheBreathOfItsCommaIsNoFiller) {
    // «Bueno,» and «Pues,» that open a phrase of their own are said with the breath of their comma
    // after them, and the voice rises there as it does after a filler; with the series after them
    // garbled, no words told that they open it. Only the filler's own pause, longer than the
    // breath this speaker takes at a comma, tells the two apart.
    struct Caso {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
        proyecto::Tramo abre;                      // where the kept opener was said
        std::optional<proyecto::Tramo> muletilla;  // where a filler was said
    };
    const Caso casos[] = {
        // «Pues, con paciencia, todo se arregla. / Bueno, limpio y engrasado, así se entrega. /
        // Pues, / el cliente…», clean, with «y engrasado» heard as «en grasado,»: the «Bueno,»
        // followed by 0.16 s of quiet was cut as the «Pues,» followed by 0.5 s.
        {"bueno-limpio-y-engrasado.wav",
         {{0.320, 0.630, "Pues,"},
          {0.790, 1.050, "con"},
          {1.050, 1.680, "paciencia,"},
          {1.850, 2.070, "todo"},
          {2.070, 2.270, "sea"},
          {2.270, 2.350, "en"},
          {2.350, 2.530, "la..."},
          {3.320, 3.650, "Bueno,"},
          {3.810, 4.150, "limpio"},
          {4.150, 4.290, "en"},
          {4.290, 4.690, "grasado,"},
          {4.950, 5.110, "así"},
          {5.110, 5.470, "se"},
          {5.470, 5.700, "entrega."},
          {6.690, 6.990, "Pues,"},
          {7.490, 7.770, "el"},
          {7.770, 8.110, "cliente"}},
         {3.32, 3.65},
         proyecto::Tramo{6.69, 6.99}},
        // The same, noisy after noise suppression, heard as «Bueno, impío en rasado,».
        {"bueno-limpio-y-engrasado-processed.wav",
         {{0.320, 0.620, "Pues,"},
          {0.890, 1.150, "con"},
          {1.150, 1.700, "paciencia,"},
          {1.930, 2.150, "poros"},
          {2.150, 2.390, "hay"},
          {2.390, 2.530, "lámate."},
          {3.320, 3.650, "Bueno,"},
          {3.840, 4.200, "impío"},
          {4.200, 4.380, "en"},
          {4.380, 4.790, "rasado,"},
          {4.950, 5.110, "así"},
          {5.110, 5.150, "se"},
          {5.660, 5.710, "entera."},
          {6.700, 6.990, "Pues,"},
          {7.480, 7.780, "el"},
          {7.780, 8.020, "cliente"}},
         {3.32, 3.65},
         proyecto::Tramo{6.70, 6.99}},
        // «…un pueblo pequeño. / Pues, paso a paso, subimos hasta el faro. / Pues, / desde
        // arriba…», noisy as recorded, heard as «Pues, haz la paso,», the breath after the kept
        // «Pues,» as long as the pause after the filler: weighed again by what sounds over the
        // noise, it was cut.
        {"pues-paso-a-paso-noisy.wav",
         {{0.268, 0.619, "bueno,"},    {0.880, 1.040, "la"},        {1.040, 1.360, "voy"},
          {1.360, 1.431, "cansado,"},  {2.080, 2.150, "el"},        {2.520, 2.700, "camino"},
          {2.700, 2.735, "se"},        {2.832, 3.067, "hizo"},      {3.067, 3.277, "eterno."},
          {3.988, 4.337, "Bueno,"},    {4.852, 5.132, "ahora"},     {5.132, 5.292, "nos"},
          {5.292, 5.652, "acomea"},    {5.652, 5.772, "en"},        {5.772, 5.929, "un"},
          {6.212, 6.499, "pueblo"},    {6.732, 6.809, "pequeño."},  {7.540, 7.747, "Pues,"},
          {8.360, 8.440, "haz"},       {8.440, 8.651, "la"},        {8.651, 8.791, "paso,"},
          {9.239, 9.484, "subimos"},   {9.760, 9.831, "hasta"},     {9.831, 9.901, "el"},
          {10.200, 10.237, "faro."},   {10.956, 11.169, "Pues,"},   {12.020, 12.180, "desde"},
          {12.180, 12.560, "albase"},  {12.560, 12.661, "de"},      {12.718, 12.860, "a"},
          {12.860, 12.953, "todo"},    {12.953, 13.023, "el"},      {13.422, 13.473, "pueblo."},
          {14.296, 14.625, "Buenas"},  {14.929, 15.109, "noches,"}, {15.720, 16.027, "dijo"},
          {16.027, 16.180, "el"},      {16.180, 16.300, "bueno"},   {16.300, 16.489, "de"},
          {16.489, 16.677, "modelo."}, {17.416, 17.765, "Bueno,"}},
         {7.52, 7.75},
         proyecto::Tramo{10.94, 11.26}},
        // «…todavía funciona. / Bueno, barato y cerca de casa, así lo quería. / Pusimos las sillas
        // junto a la ventana. / Bueno, / esta…», clean, with «barato y» heard as «van a to'»: no
        // series was read, so no breath was weighed, and the «Bueno,» followed by 0.2 s of quiet
        // was cut as the one followed by 0.7 s. The voice shows the series all the same: an item
        // or two, then the breath of its comma, as long as the one after the opener.
        {"bueno-barato-y-cerca-de-casa.wav",
         {{0.068, 0.648, "todavía"},  {0.648, 0.879, "funciona."}, {1.572, 1.949, "Bueno,"},
          {2.142, 2.242, "van"},      {2.242, 2.342, "a"},         {2.342, 2.402, "to'"},
          {2.452, 2.632, "cerca"},    {2.632, 2.952, "de"},        {2.952, 3.457, "casa,"},
          {3.638, 3.828, "así"},      {3.828, 3.954, "lo"},        {3.954, 4.333, "quería."},
          {5.626, 6.200, "Pusimos"},  {6.200, 6.460, "las"},       {6.460, 6.980, "sillas"},
          {6.980, 7.100, "junto"},    {7.100, 7.180, "a"},         {7.180, 7.440, "la"},
          {7.440, 7.647, "ventana."}, {8.340, 8.717, "Bueno,"},    {9.414, 9.940, "esta"}},
         {1.58, 1.95},
         proyecto::Tramo{8.34, 8.72}},
        // «…¿Y los quesos? / Bueno, curados o frescos, se acabaron pronto. / ¿Volverás el año que
        // viene? / Bueno, / si me dan sitio, sí.», clean, an answer opened by a filler and a quiet
        // of 0.3 s: the clause after it is breathed at its comma as a series is, and the filler
        // was kept as the opener of one. Its words open a clause, as no item does.
        {"bueno-si-me-dan-sitio.wav",
         {{0.026, 0.200, "Y"},          {0.200, 0.480, "los"},      {0.480, 0.823, "quesos."},
          {1.520, 1.889, "Bueno,"},     {2.196, 2.596, "purados"},  {2.596, 2.876, "o"},
          {2.876, 3.319, "frescos,"},   {3.516, 3.696, "se"},       {3.696, 4.157, "acabaron"},
          {4.456, 4.637, "pronto."},    {5.444, 6.140, "Volverás"}, {6.140, 6.260, "el"},
          {6.260, 6.460, "año"},        {6.460, 6.820, "que"},      {6.820, 6.865, "viene."},
          {7.570, 7.939, "Bueno,"},     {8.234, 8.354, "si"},       {8.354, 8.514, "me"},
          {8.514, 8.907, "dan"},        {8.950, 9.094, "sitio,"},   {9.330, 9.603, "si."},
          {10.420, 10.455, "Y"},        {10.720, 10.813, "como"},   {10.813, 10.883, "lo"},
          {11.194, 11.539, "preparas?"}},
         {1.52, 1.89},
         proyecto::Tramo{7.57, 7.94}},
        // «…nunca de detrás. / Bueno, / el micrófono es lo más importante de todo.», clean, heard
        // with no mark before «todo,»: a filler followed by only 0.15 s of quiet was kept, a break
        // in the voice of «el micrófono…» taken for the breath at a series' comma, where no word
        // was heard to end on one.
        {"bueno-el-microfono.wav",
         {{0.068, 0.379, "la"},        {0.574, 0.700, "luz"},        {0.700, 0.770, "que"},
          {0.770, 0.855, "tiene,"},    {1.352, 1.612, "la"},         {1.612, 1.661, "luz"},
          {1.912, 2.232, "debe"},      {2.232, 2.812, "venir"},      {2.812, 2.969, "adelante,"},
          {3.182, 3.402, "nunca"},     {3.402, 3.532, "de"},         {3.532, 3.662, "de"},
          {3.982, 4.215, "paz,"},      {5.950, 6.221, "bueno,"},     {6.372, 6.655, "el"},
          {6.860, 7.246, "micrófono"}, {7.246, 7.332, "es"},         {7.332, 7.552, "lo"},
          {7.552, 8.112, "más"},       {8.112, 8.352, "importante"}, {8.352, 8.632, "de"},
          {8.632, 8.821, "todo,"}},
         {1.35, 1.66},
         proyecto::Tramo{5.95, 6.22}},
        // «…los frenos. / Pues, tuerca a tuerca, montamos la rueda. / Pues, / la cadena…», clean
        // and quick, heard as «Pues, duercad, duercad,»: 0.15 s of quiet after the kept «Pues,»,
        // as at the comma that closes its items, but the closure of the «t» and the burst that
        // opens «tuerca», which a filler's quiet runs on through as a click, made it 0.25 s, past
        // that breath and half a syllable, and it was cut as the «pues,» followed by 0.45 s. The
        // two quiets are weighed alike: the voice's.
        {"pues-tuerca-a-tuerca-deprisa.wav",
         {{0.300, 0.500, "En"},         {0.500, 0.740, "el"},         {0.740, 0.890, "taller"},
          {0.890, 0.960, "hay"},        {0.960, 1.300, "glamos"},     {1.300, 1.980, "bicicletas"},
          {1.980, 2.300, "viejas."},    {3.190, 3.510, "Bueno,"},     {3.660, 3.950, "hápigo"},
          {3.950, 4.000, "y"},          {4.000, 4.290, "barato,"},    {4.430, 4.710, "así"},
          {4.710, 4.990, "trabaja"},    {4.990, 5.150, "mi"},         {5.150, 5.470, "hermano."},
          {6.360, 6.690, "Bueno,"},     {7.500, 7.620, "primero"},    {7.620, 8.000, "miramos"},
          {8.000, 8.300, "los"},        {8.300, 8.530, "frenos."},    {9.420, 9.760, "Pues,"},
          {10.020, 10.430, "duercad,"}, {10.430, 10.750, "duercad,"}, {10.900, 11.320, "montamos"},
          {11.320, 11.430, "la"},       {11.430, 11.670, "weba,"},    {12.560, 12.870, "pues,"},
          {13.310, 13.510, "la"},       {13.510, 13.810, "cadena"},   {13.810, 13.910, "se"},
          {13.910, 14.430, "endraza"},  {14.430, 14.610, "cada"},     {14.610, 14.770, "mes."}},
         {9.42, 9.76},
         proyecto::Tramo{12.56, 12.87}},
        // «…vendemos ropa usada. / Pues, prenda a prenda, doblamos todo con cuidado. / Bueno,
        // barato pero bonito, así lo prefiere la gente. / Pues, / si llueve…», clean, in a take
        // whose marks are mostly commas: the 0.4 s of quiet after the kept «Pues,», its comma's
        // breath of 0.27 s and the closure of the «p» of «prenda», is longer than half the pause
        // after most of its marks, which is half a comma's, and no breath was looked for after it.
        {"pues-prenda-a-prenda.wav",
         {{0.360, 0.740, "Bueno,"},   {1.110, 1.610, "vendemos"},   {1.610, 1.730, "o"},
          {1.730, 2.290, "pausada."}, {3.200, 3.550, "Pues,"},      {3.960, 4.330, "prenda,"},
          {4.480, 4.900, "prenda,"},  {5.220, 5.500, "doblamos"},   {5.820, 6.140, "todo"},
          {6.140, 6.290, "con"},      {6.680, 6.830, "cuidado."},   {7.740, 8.130, "Bueno,"},
          {8.410, 8.620, "barato"},   {8.810, 9.470, "peobolito,"}, {9.720, 10.100, "así"},
          {10.100, 10.360, "lo"},     {10.360, 10.840, "prefiere"}, {10.840, 11.220, "la"},
          {11.220, 11.280, "gente."}, {12.180, 12.540, "Pues,"},    {12.980, 13.220, "si"},
          {13.220, 13.490, "hueve,"}, {13.880, 14.640, "cogemos"},  {14.640, 14.840, "antes."}},
         {3.20, 3.55},
         proyecto::Tramo{12.18, 12.54}},
        // «…sin jóvenes no hay fiestas. / Pues, despacio y con calma, así se vive aquí.», noisy as
        // recorded, 1.2 s after the sentence before, heard as «Pues despacio con calma,»: the hiss
        // of the kept «Pues» sank into the noise, which made its quiet 0.3 s where the speaker
        // breathed 0.16 s, as at «calma,»; its comma went unwritten, and the long stop before it
        // was taken for one who takes the talk up again with a filler. It was cut, 0.35 s of kept
        // speech, while «o sea,» before it is a filler still.
        {"pues-despacio-y-con-calma-noisy.wav",
         {{0.084, 0.144, "te"},       {0.144, 0.231, "na"},       {0.288, 0.404, "todo"},
          {0.404, 0.461, "un"},       {0.644, 1.004, "solo"},     {1.004, 1.364, "pasado"},
          {1.364, 1.464, "2"},        {1.464, 1.604, "veces"},    {1.604, 1.744, "al"},
          {1.744, 1.833, "día."},     {2.510, 2.850, "Los"},      {2.850, 2.871, "jóvenes"},
          {2.871, 2.903, "se"},       {3.210, 3.350, "dan"},      {3.350, 3.451, "a"},
          {3.494, 3.650, "la"},       {3.650, 3.761, "ciudad."},  {4.390, 4.910, "Los"},
          {4.910, 4.949, "jóvenes"},  {5.170, 5.410, "se"},       {5.410, 5.610, "marchan"},
          {5.610, 5.730, "a"},        {5.730, 5.970, "la"},       {5.970, 6.021, "ciudad."},
          {6.605, 6.675, "Es"},       {6.825, 6.930, "una"},      {6.952, 7.024, "pena"},
          {7.024, 7.059, "la"},       {7.059, 7.095, "vida."},    {7.248, 7.671, "¿Ladrán?"},
          {8.220, 8.364, "O"},        {8.364, 8.469, "sea,"},     {8.684, 9.104, "sin"},
          {9.104, 9.157, "jóvenes"},  {9.246, 9.317, "no"},       {9.317, 9.423, "hay"},
          {9.423, 9.833, "fiestas."}, {11.273, 11.413, "Pues"},   {11.880, 11.901, "despacio"},
          {12.320, 12.600, "con"},    {12.600, 12.695, "calma,"}, {13.020, 13.160, "así"},
          {13.160, 13.340, "se"},     {13.340, 13.617, "vigatí."}},
         {11.13, 11.48},
         proyecto::Tramo{8.22, 8.47}},
        // «…por la tarde. / Bueno, con sol o con lluvia, salimos cada día. / O sea, / el mar…»,
        // clean, 1.2 s after the sentence before: the voice fell quiet for 0.16 s after the kept
        // «Bueno,», as at the comma that closes its items, but «lluvia,» was heard to end 0.17 s
        // before that comma's breath, more than a syllable, and no comma was read there. It was
        // cut, 0.31 s of kept speech.
        {"bueno-con-sol-o-con-lluvia.wav",
         {{0.144, 0.264, "Es"},        {0.264, 0.604, "un"},        {0.604, 0.824, "trabajo"},
          {0.824, 1.043, "duro."},     {1.638, 1.937, "Mucho."},    {3.232, 3.547, "Bueno,"},
          {3.694, 3.874, "el"},        {3.874, 4.097, "frío,"},     {4.252, 4.372, "el"},
          {4.372, 4.672, "viento"},    {4.672, 4.752, "y"},         {4.752, 4.872, "las"},
          {4.872, 5.252, "olas"},      {5.252, 5.653, "cansan."},   {6.148, 6.588, "Volvemos"},
          {6.588, 6.748, "al"},        {6.748, 6.988, "pieco"},     {6.988, 7.108, "a"},
          {7.108, 7.551, "mediodía."}, {8.148, 8.548, "Volvemos"},  {8.548, 8.768, "al"},
          {8.768, 9.108, "pieco"},     {9.108, 9.208, "por"},       {9.208, 9.448, "la"},
          {9.448, 9.705, "tarde."},    {10.898, 11.213, "Bueno,"},  {11.378, 11.492, "con"},
          {11.492, 11.644, "solo"},    {11.644, 11.758, "con"},     {11.758, 12.198, "lluvia,"},
          {12.522, 13.002, "salimos"}, {13.002, 13.113, "cada"},    {13.113, 13.395, "día."},
          {13.894, 14.052, "O"},       {14.052, 14.157, "sea,"},    {14.306, 14.446, "el"},
          {14.446, 14.606, "mar"},     {14.606, 14.726, "no"},      {14.726, 14.866, "es"},
          {14.866, 14.926, "ver"},     {14.926, 15.226, "a"},       {15.226, 15.383, "nadie."},
          {15.882, 16.262, "Muchas"},  {16.262, 16.542, "gracias"}, {16.542, 16.802, "para"},
          {16.802, 16.982, "hablar"},  {16.982, 17.382, "con"},     {17.382, 17.765, "nosotros."}},
         {10.88, 11.23},
         proyecto::Tramo{13.89, 14.16}},
        // «…nunca de detrás. / Bueno, / el micrófono es lo más importante de todo.», noisy after
        // noise suppression, 1.6 s after the sentence before, heard as «Bueno, el mi, ojo»: the
        // quiet after the filler was as long as the break within «micrófono» that the recogniser
        // wrote a comma at, and the filler was kept as though said at the pace of a comma that
        // closes its items. A word that waits for its noun closes none.
        {"bueno-el-mi-ojo-processed.wav",
         {{0.780, 1.080, "a"},           {1.080, 1.291, "todos,"},
          {1.562, 1.802, "vamos"},       {1.802, 2.042, "a"},
          {2.042, 2.242, "hablar"},      {2.242, 2.389, "de"},
          {2.486, 2.739, "cómo"},        {2.864, 3.122, "saber"},
          {3.122, 3.209, "un"},          {3.209, 3.295, "pen"},
          {3.762, 3.967, "vídeo,"},      {4.332, 4.487, "eh,"},
          {5.006, 5.129, "lo"},          {5.334, 5.366, "que"},
          {5.366, 5.467, "me"},          {5.594, 5.866, "puede"},
          {5.866, 6.246, "seleccionar"}, {6.246, 6.406, "un"},
          {6.406, 6.529, "cico"},        {6.989, 7.357, "tranquilo."},
          {8.284, 8.442, "La"},          {8.442, 8.547, "luz"},
          {8.960, 9.047, "tiene,"},      {9.562, 9.726, "la"},
          {9.726, 9.831, "luz"},         {10.182, 10.982, "debe"},
          {10.982, 11.003, "venir"},     {11.066, 11.163, "adelante,"},
          {11.396, 11.581, "nunca"},     {11.581, 11.651, "de"},
          {11.856, 11.985, "deas."},     {14.164, 14.407, "Bueno,"},
          {14.580, 14.720, "el"},        {14.720, 14.807, "mi,"},
          {15.072, 15.312, "ojo"},       {15.312, 15.452, "no"},
          {15.452, 15.592, "es"},        {15.592, 15.832, "lo"},
          {15.832, 16.412, "mas"},       {16.412, 16.632, "importante"},
          {16.632, 16.932, "de"},        {16.932, 17.007, "todo."},
          {17.532, 17.655, "Que"},       {17.655, 17.865, "hablan"},
          {17.994, 18.151, "de"},        {18.222, 18.299, "espaco"},
          {18.550, 18.585, "y"},         {18.732, 18.859, "clavo,"}},
         {15.07, 15.31},
         proyecto::Tramo{14.16, 14.41}},
        // «…cuando las raíces ya no caben. / Bueno, / y si tenéis dudas, preguntad en el vivero.»,
        // noisy after noise suppression, 2.1 s after the sentence before, heard as «Bueno, en si
        // venéis dudas,»: the quiet after the filler was no longer than the breath at the comma of
        // the clause it opens, and the filler was kept as an opener of items. A clause is none.
        {"bueno-en-si-veneis-dudas-processed.wav",
         {{0.090, 0.280, "El"},       {0.280, 0.660, "llego"},    {0.660, 0.900, "tiene"},
          {0.900, 0.966, "que"},      {0.966, 1.031, "ver,"},     {1.660, 1.730, "el"},
          {1.730, 2.040, "llego"},    {2.040, 2.180, "debe"},     {2.300, 2.349, "ser"},
          {2.620, 2.872, "poco"},     {2.872, 3.117, "regular,"}, {3.706, 3.811, "una"},
          {3.906, 4.043, "vez"},      {4.106, 4.226, "para"},     {4.226, 4.325, "el"},
          {4.325, 4.622, "semana"},   {4.622, 4.963, "basta,"},   {5.420, 5.529, "de,"},
          {5.908, 6.013, "una"},      {6.088, 6.257, "vez"},      {6.318, 6.468, "para"},
          {6.468, 6.628, "el"},       {6.628, 7.148, "semana"},   {7.148, 7.175, "basta."},
          {7.844, 8.040, "La"},       {8.040, 8.285, "enviada"},  {8.420, 8.580, "la"},
          {8.580, 8.678, "masa"},     {8.678, 8.775, "está"},     {9.000, 9.140, "cada"},
          {9.280, 9.540, "dos"},      {9.540, 9.629, "años,"},    {9.794, 9.829, "o"},
          {9.994, 10.067, "sea,"},    {10.322, 10.642, "cuando"}, {10.642, 10.722, "las"},
          {10.722, 11.282, "acesan"}, {11.282, 11.419, "o"},      {11.419, 11.873, "preveno."},
          {14.280, 14.367, "Bueno,"}, {14.758, 14.828, "en"},     {14.828, 14.898, "si"},
          {15.018, 15.228, "venéis"}, {15.228, 15.511, "dudas,"}, {15.977, 16.047, "no"},
          {16.047, 16.113, "de"},     {16.176, 16.420, "contad"}, {16.420, 16.600, "en"},
          {16.600, 16.820, "el"},     {16.820, 16.981, "nivel"},  {16.981, 17.013, "o,"},
          {17.332, 17.472, "es"},     {17.472, 17.932, "muy"},    {17.932, 18.223, "sencillo,"},
          {18.336, 18.563, "¿no?"},   {19.388, 19.700, "Hasta"}},
         {15.02, 15.51},
         proyecto::Tramo{14.28, 14.37}},
        // «¿Le falta algo al mercado?» «Nada. / Bueno, quizá más sombra en agosto.», clean, an
        // answer opened 1.6 s after the one before, with no items after the opener: the 0.15 s
        // of quiet after it, as after «Sí,» in «Sí, sin dudarlo.», was taken for a filler's
        // after so long a stop, and it was cut, 0.36 s of kept speech.
        {"bueno-quiza-mas-sombra.wav",
         {{0.218, 0.560, "Le"},        {0.560, 0.780, "falta"},    {0.780, 0.860, "algo"},
          {0.860, 1.260, "al"},        {1.260, 1.291, "mercado."}, {1.984, 2.199, "Nada."},
          {3.794, 4.085, "Bueno,"},    {4.218, 4.658, "quizás"},   {4.658, 4.938, "sonraré"},
          {4.938, 5.018, "en"},        {5.018, 5.479, "agosto."},  {5.976, 6.196, "Hace"},
          {6.196, 6.536, "mucho"},     {6.536, 6.756, "calor"},    {6.756, 7.096, "aquí"},
          {7.096, 7.183, "dentro."},   {7.696, 8.156, "Hace"},     {8.156, 8.476, "muchísimo"},
          {8.476, 8.656, "calor"},     {8.656, 8.976, "aquí"},     {8.976, 9.107, "dentro."},
          {10.600, 11.000, "Volveré"}, {11.000, 11.320, "a"},      {11.320, 11.363, "empezar."},
          {11.954, 12.135, "Sí,"},     {12.266, 12.466, "sin"},    {12.466, 12.865, "dudarlo."}},
         {3.79, 4.09},
         std::nullopt},
    };
    for (const auto& caso : casos)
        muletilla_solo_en(caso.archivo, caso.palabras, caso.abre, caso.muletilla);
}

}  // namespace

}  // namespace tovel::voz::pruebas_limpieza
