# Writes the assembler file that embeds every resource of the catalogue (.incbin) and the C++
# table of type, id, bytes and size that catalogue.h declares.
# Run with -DCATALOGUE=... -DRESOURCE_DIRS=... -DOUTPUT_ASM=... -DOUTPUT_TABLE=...
include(${CMAKE_CURRENT_LIST_DIR}/catalogue_paths.cmake)
set(asm "// Written by embed.cmake from catalogue.txt.\n\t.section .rodata.marrowick_resources,\"a\"\n")
set(declarations "")
set(entries "")
set(index 0)
foreach(type id path IN ZIP_LISTS CATALOGUE_TYPES CATALOGUE_IDS CATALOGUE_PATHS)
  file(SIZE ${path} size)
  set(symbol marrowick_resource_${index})
  string(APPEND asm "\t.balign 16\n\t.globl ${symbol}\n\t.hidden ${symbol}\n${symbol}:\n\t.incbin \"${path}\"\n")
  string(APPEND declarations "extern const unsigned char ${symbol}[];\n")
  string(APPEND entries "    {\"${type}\", ${id}, ${symbol}, ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()
string(APPEND asm "\t.section .note.GNU-stack,\"\",@progbits\n")

file(WRITE ${OUTPUT_ASM} "${asm}")
file(WRITE ${OUTPUT_TABLE} "// Written by embed.cmake from catalogue.txt.
#include \"catalogue.h\"

extern \"C\" {
${declarations}}

const EmbeddedResource EmbeddedResources[] = {
${entries}};
const int EmbeddedResourceCount = ${index};
")
