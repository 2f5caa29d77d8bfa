// Linked into every program of a sanitised build: what the sanitizers must be told about the
// libraries that we use. Nothing here hides a report about our own code.

extern "C" {

// A driver that is unloaded takes the only pointers to its lasting allocations with it, and they
// would all look leaked.
int dlclose(void*) {
    return 0;
}

// Fontconfig links its patterns by offsets, which the leak checker cannot follow. ALSA loses part
// of its configuration when it finds no sound card.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libasound\n";
}

// The leak checker scans the thread-local blocks that libraries loaded at run time (the GL driver)
// allocate through __tls_get_addr, and its tracer crashes now and then on one that an exiting
// thread has just given back. Without that tracking those blocks are not scanned: our own
// thread-local data is static and still is.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// ThreadSanitizer cannot see the atomics with which libpulse publishes its mutexes and recycles its
// buffers, which one connection to the sound server frees and another takes up: its packets, the
// tag structures that fill them and the space for what a socket brings with a message. FFmpeg's
// decoders, the software GL driver's rasterisers and GLib's D-Bus worker hand memory between
// threads of their own through atomics that, none of them being instrumented, it cannot see either.
const char* __tsan_default_suppressions() {
    return "race:pa_mutex_lock\n"
           "race:pa_tagstruct_puts\n"
           "race:pa_packet_new_data\n"
           "race:pa_iochannel_read_with_ancil_data\n"
           "race:libavcodec.so\n"
           "race:libavutil.so\n"
           "race:swrast_dri.so\n"
           "race:libglib-2.0.so\n"
           "race:libgio-2.0.so\n";
}
}
