// A German literal compiled with the library's execution charset, so the build
// proves that C-style units hold code page 850 bytes.
const char *wqls_cp850_probe()
{
    return "╬b!!«ä»";
}
