"""The Windows program's resources and packaging, read from outside with a PE parser.

    pe_check.py marrowick.exe catalogue.txt resource-folder [resource-folder...]
"""

import os
import struct
import sys
import unittest
import xml.etree.ElementTree as ElementTree

import pefile

EXECUTABLE = ""
CATALOGUE = ""
RESOURCE_FOLDERS = []

RT_ICON = pefile.RESOURCE_TYPE["RT_ICON"]
RT_GROUP_ICON = pefile.RESOURCE_TYPE["RT_GROUP_ICON"]
RT_VERSION = pefile.RESOURCE_TYPE["RT_VERSION"]
RT_MANIFEST = pefile.RESOURCE_TYPE["RT_MANIFEST"]

WINDOWS_8_AND_LATER = {
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  # Windows 8
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  # Windows 8.1
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  # Windows 10 and 11
}


def catalogue_entries():
    """(type, id, path) of every catalogue line, the file from the first folder that has it."""
    entries = []
    with open(CATALOGUE, encoding="utf-8") as lines:
        for line in lines:
            if not line[:1].isupper():
                continue
            type_name, number, name = line.split()
            path = next((os.path.join(folder, name) for folder in RESOURCE_FOLDERS
                         if os.path.exists(os.path.join(folder, name))), None)
            entries.append((type_name, int(number), path))
    return entries


def ico_images(data):
    """The images of an .ico file as (width, bytes), in the file's order."""
    _, _, count = struct.unpack_from("<HHH", data, 0)
    images = []
    for i in range(count):
        width, _, _, _, _, _, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        images.append((width or 256, data[offset:offset + size]))
    return images


class Executable:
    """The parsed program: its resources as {(type, id): bytes}, its imports and its header."""

    def __init__(self, path):
        pe = pefile.PE(path, fast_load=True)
        pe.parse_data_directories(directories=[
            pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"],
            pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
        self.pe = pe
        self.resources = {}
        for type_entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
            type_key = str(type_entry.name) if type_entry.name is not None else type_entry.id
            for id_entry in type_entry.directory.entries:
                for language in id_entry.directory.entries:
                    rva, size = language.data.struct.OffsetToData, language.data.struct.Size
                    self.resources[(type_key, id_entry.id)] = pe.get_data(rva, size)
        self.imported = sorted(entry.dll.decode().lower() for entry in getattr(pe, "DIRECTORY_ENTRY_IMPORT", []))

    def version_strings(self):
        """The version block's strings by table key, its translations and its fixed file version."""
        self.pe.parse_version_information(
            next(entry for entry in self.pe.DIRECTORY_ENTRY_RESOURCE.entries if entry.id == RT_VERSION)
            .directory.entries[0].directory.entries[0].data.struct)
        strings, translations = {}, []
        for info in self.pe.FileInfo[0]:
            if info.Key == b"StringFileInfo":
                for table in info.StringTable:
                    strings[table.LangID.decode()] = {k.decode(): v.decode() for k, v in table.entries.items()}
            elif info.Key == b"VarFileInfo":
                for var in info.Var:
                    translations.extend(var.entry.values())
        fixed = self.pe.VS_FIXEDFILEINFO[0]
        return strings, translations, (fixed.FileVersionMS, fixed.FileVersionLS, fixed.ProductVersionMS)


program = None


def setUpModule():
    global program
    program = Executable(EXECUTABLE)


class Resources(unittest.TestCase):
    def test_every_catalogue_entry_is_under_its_type_and_id_with_the_same_bytes(self):
        custom = [entry for entry in catalogue_entries() if entry[0] != "ICON"]
        self.assertGreater(len(custom), 1600)
        for type_name, number, path in custom:
            with self.subTest(type=type_name, id=number):
                self.assertIsNotNone(path, "the generated file is missing")
                with open(path, "rb") as f:
                    expected = f.read()
                self.assertIn((type_name, number), program.resources)
                self.assertEqual(program.resources[(type_name, number)], expected)

    def test_no_resource_beyond_the_catalogue_icon_version_and_manifest(self):
        expected = {(type_name, number) for type_name, number, _ in catalogue_entries() if type_name != "ICON"}
        custom = {key for key in program.resources if isinstance(key[0], str)}
        self.assertEqual(custom, expected)
        standard = {key[0] for key in program.resources if not isinstance(key[0], str)}
        self.assertEqual(standard, {RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST})

    def test_icon_group_101_holds_the_generated_icon_images(self):
        (path,) = [path for type_name, number, path in catalogue_entries() if (type_name, number) == ("ICON", 101)]
        with open(path, "rb") as f:
            images = ico_images(f.read())
        self.assertEqual([width for width, _ in images], [16, 32, 48, 256])
        group = program.resources[(RT_GROUP_ICON, 101)]
        reserved, kind, count = struct.unpack_from("<HHH", group, 0)
        self.assertEqual((reserved, kind, count), (0, 1, len(images)))
        for i, (width, image) in enumerate(images):
            with self.subTest(width=width):
                side, _, _, _, planes, bits, size, icon_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
                self.assertEqual((side or 256, planes, bits, size), (width, 1, 32, len(image)))
                self.assertEqual(program.resources[(RT_ICON, icon_id)], image)
                self.assertEqual(image[:8], b"\x89PNG\r\n\x1a\n")

    def test_version_block_names_the_product_version_and_japanese(self):
        strings, translations, (file_ms, file_ls, product_ms) = program.version_strings()
        self.assertEqual(list(strings), ["041104b0"])
        table = strings["041104b0"]
        self.assertEqual(table["ProductName"], "Marrowick")
        self.assertEqual(table["ProductVersion"], "1.0")
        self.assertEqual(table["FileVersion"], "1.0")
        self.assertEqual(table["OriginalFilename"], "marrowick.exe")
        self.assertEqual(translations, ["0x0411 0x04b0"])  # Japanese, Unicode (code page 1200)
        self.assertEqual((file_ms, file_ls, product_ms), (1 << 16, 0, 1 << 16))

    def test_manifest_asks_for_the_callers_rights_and_names_windows_8_and_later(self):
        manifest = ElementTree.fromstring(program.resources[(RT_MANIFEST, 1)])
        levels = [e.get("level") for e in manifest.iter("{urn:schemas-microsoft-com:asm.v3}requestedExecutionLevel")]
        self.assertEqual(levels, ["asInvoker"])
        systems = {e.get("Id") for e in manifest.iter("{urn:schemas-microsoft-com:compatibility.v1}supportedOS")}
        self.assertEqual(systems, WINDOWS_8_AND_LATER)


class Packaging(unittest.TestCase):
    def test_is_a_64_bit_program_for_the_gui_subsystem(self):
        self.assertEqual(program.pe.FILE_HEADER.Machine, pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"])
        self.assertEqual(program.pe.OPTIONAL_HEADER.Subsystem, pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"])

    def test_needs_no_dll_of_the_compiler(self):
        self.assertTrue(program.imported)
        for dll in program.imported:
            self.assertFalse(dll.startswith(("libstdc++", "libgcc", "libwinpthread", "libpng", "zlib")), dll)
        self.assertIn("xaudio2_8.dll", program.imported)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    EXECUTABLE, CATALOGUE = sys.argv[1], sys.argv[2]
    RESOURCE_FOLDERS = sys.argv[3:]
    del sys.argv[1:]
    unittest.main(verbosity=2)
