// Stands in for the desktop's opener in tests: writes the arguments it got, each ended by a
// NUL byte, to the file named by GH_ARGS_OUT, and talks on its output as a browser does.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const char* path = std::getenv("GH_ARGS_OUT");
    if (!path) return 2;
    std::printf("arg_recorder: opening %d addresses\n", argc - 1);
    std::fprintf(stderr, "arg_recorder: no sandbox\n");
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return 3;
    for (int i = 1; i < argc; ++i) {
        std::fputs(argv[i], f);
        std::fputc('\0', f);
    }
    std::fclose(f);
    return 0;
}
