// The test programs that draw use Mesa's software GL driver, which keeps a few allocations per
// context that its worker threads still hold when the sanitized build's leak check runs at exit;
// whether the check sees them depends on thread timing alone. They are the driver's, not ours, so
// the leak check leaves that library out. Builds without the sanitizer never call this.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n";
}
