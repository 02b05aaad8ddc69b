// The AddressSanitizer defaults of every test program in a sanitizer build; ASAN_OPTIONS still
// overrides each of them. Returned frames stay poisoned, so a listing that hands out the address of a
// local (a field visitor's copier or enumerator reads it after the call) fails every run instead of
// reading whatever the stack holds by then.
extern "C" const char* __asan_default_options() { return "detect_stack_use_after_return=1"; }
