// orlimo-gen N OUT [EFFORT_SCALE]: writes a document of N items to OUT, each
// task with EFFORT_SCALE times its usual efforts (default 1).
#include "uDocGen.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr,
                     "usage: %s ITEMS OUT [EFFORT_SCALE]\n  writes a document with ITEMS items (same bytes every run),\n"
                     "  each task with EFFORT_SCALE times its usual efforts (default 1)\n",
                     argv[0]);
        return 2;
    }
    char *end = nullptr;
    const long items = std::strtol(argv[1], &end, 10);
    // strtol leaves end at the first character it could not use, so "12x" stops at the x and is
    // refused. A number too large for long comes back as LONG_MAX and fails the upper limit.
    if (!end || *end || items < 0 || items > 10000000) {
        std::fprintf(stderr, "%s: not an item count: %s\n", argv[0], argv[1]);
        return 2;
    }
    // Without a third argument the scale is 1 and needs no check. The limits on both numbers also
    // keep the casts to int below lossless.
    const long scale = argc == 4 ? std::strtol(argv[3], &end, 10) : 1;
    if (argc == 4 && (!end || *end || scale < 1 || scale > 1000)) {
        std::fprintf(stderr, "%s: not an effort scale: %s\n", argv[0], argv[3]);
        return 2;
    }
    // The clock covers building the document in memory as well as writing it.
    const auto t0 = std::chrono::steady_clock::now();
    std::string error;
    if (!OrlimoBench::WriteGeneratedDocument(argv[2], int(items), &error, OrlimoBench::DefaultSeed, int(scale))) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
        return 1;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%s: %ld items in %.0f ms\n", argv[2], items, ms);
    return 0;
}
