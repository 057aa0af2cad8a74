// The software rasteriser keeps buffers in memory that the leak checker cannot see into.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n";
}
