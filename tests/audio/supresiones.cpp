// ThreadSanitizer cannot see the atomics with which libpulse publishes its mutexes and recycles its
// buffers, and SDL takes libpulse's lock and a device's in both orders. None of it is our data.
extern "C" const char* __tsan_default_suppressions() {
    return "race:pa_mutex_lock\n"
           "race:SDL_ReadFromAudioQueue\n"
           "deadlock:pa_mutex_lock\n";
}

// When an output is unplugged, SDL leaves an error text on libpulse's thread and never frees it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:SDL_realloc_REAL\n";
}
