// Writes one embedded resource's bytes to a file, so the end-to-end tests can compare what
// the window shows with the picture the program carries.
#include <cstdio>
#include <cstdlib>

#include "catalogue.h"

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s TYPE ID OUTPUT\n", argv[0]);
        return 2;
    }
    const EmbeddedResource* resource = FindEmbeddedResource(argv[1], std::atoi(argv[2]));
    if (resource == nullptr) {
        std::fprintf(stderr, "no resource %s %s\n", argv[1], argv[2]);
        return 1;
    }
    std::FILE* out = std::fopen(argv[3], "wb");
    if (out == nullptr)
        return 1;
    const bool written = std::fwrite(resource->data, 1, resource->size, out) == resource->size;
    return std::fclose(out) == 0 && written ? 0 : 1;
}
