/// Asked by the leak sanitizer, in the builds that have one. The graphics driver is unloaded before the count is taken,
/// so what its globals held looks lost. Nothing of ours is allocated from an unloaded module.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(*-reserved-identifier, readability-identifier-naming)
    return "leak:<unknown module>\n";
}
