// Fontconfig keeps its patterns by offsets and not by pointers, so LeakSanitizer takes them for lost.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name that LeakSanitizer asks for.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
