// orlimo-gen N OUT: writes a document of N items to OUT.
#include "uDocGen.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ITEMS OUT\n  writes a document with ITEMS items (same bytes every run)\n", argv[0]);
        return 2;
    }
    char *end = nullptr;
    const long items = std::strtol(argv[1], &end, 10);
    if (!end || *end || items < 0 || items > 10000000) {
        std::fprintf(stderr, "%s: not an item count: %s\n", argv[0], argv[1]);
        return 2;
    }
    const auto t0 = std::chrono::steady_clock::now();
    std::string error;
    if (!OrlimoBench::WriteGeneratedDocument(argv[2], int(items), &error)) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
        return 1;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%s: %ld items in %.0f ms\n", argv[2], items, ms);
    return 0;
}
