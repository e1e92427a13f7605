# Writes the Windows resource script: every entry of the catalogue under its type and id (the
# ICON entry as icon group 101 instead), the version block and the manifest.
# Run with -DCATALOGUE=... -DRESOURCE_DIRS=... -DMANIFEST=... -DOUTPUT=...
include(${CMAKE_CURRENT_LIST_DIR}/catalogue_paths.cmake)
set(script "// Written by resource_script.cmake from catalogue.txt.\n\n")
foreach(type id path IN ZIP_LISTS CATALOGUE_TYPES CATALOGUE_IDS CATALOGUE_PATHS)
  # A custom type is written as a name; ICON is the resource compiler's own icon group.
  string(APPEND script "${id} ${type} \"${path}\"\n")
endforeach()

# RT_MANIFEST (24), id 1: the manifest of an executable.
string(APPEND script "
1 24 \"${MANIFEST}\"

1 VERSIONINFO
FILEVERSION 1,0,0,0
PRODUCTVERSION 1,0,0,0
FILEFLAGSMASK 0x3f
FILEFLAGS 0x0
FILEOS 0x40004
FILETYPE 0x1
FILESUBTYPE 0x0
BEGIN
  BLOCK \"StringFileInfo\"
  BEGIN
    BLOCK \"041104b0\"
    BEGIN
      VALUE \"CompanyName\", \"Marrowick\"
      VALUE \"FileDescription\", \"Marrowick\"
      VALUE \"FileVersion\", \"1.0\"
      VALUE \"InternalName\", \"marrowick\"
      VALUE \"OriginalFilename\", \"marrowick.exe\"
      VALUE \"ProductName\", \"Marrowick\"
      VALUE \"ProductVersion\", \"1.0\"
    END
  END
  BLOCK \"VarFileInfo\"
  BEGIN
    VALUE \"Translation\", 0x0411, 1200
  END
END
")
file(WRITE ${OUTPUT} "${script}")
