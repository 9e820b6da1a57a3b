#!/usr/bin/python3
"""Rewrites a package in place where CPack leaves it to the machine that made it.

A ZIP: its members in the order of their names, dated SOURCE_DATE_EPOCH in UTC (CPack's are in
local time), without owners, folders and programs of mode 755 and other files of mode 644, each
file deflated alike. A Debian package: the modes of its three members (CPack gives them the
umask's) 644.

Usage: reproducible_package.py PACKAGE
"""
import os
import sys
import time
import zipfile

# A ZIP's dates begin in 1980.
EARLIEST = 315532800
UNIX = 3
DIRECTORY_ATTRIBUTE = 0x10
# An ar archive: its signature, then each member after a header of fixed fields.
AR_SIGNATURE = b"!<arch>\n"
AR_HEADER = 60
AR_MODE = slice(40, 48)
AR_SIZE = slice(48, 58)


def rewrite_zip(path, rewritten):
    date = time.gmtime(max(int(os.environ["SOURCE_DATE_EPOCH"]), EARLIEST))[:6]
    with zipfile.ZipFile(path) as original:
        members = sorted((info.filename, info.is_dir(), info.external_attr >> 16, original.read(info))
                         for info in original.infolist())
    with zipfile.ZipFile(rewritten, "w") as archive:
        for name, folder, mode, data in members:
            info = zipfile.ZipInfo(name, date)
            info.create_system = UNIX
            if folder:
                info.external_attr = 0o40755 << 16 | DIRECTORY_ATTRIBUTE
            else:
                info.external_attr = (0o100755 if mode & 0o111 else 0o100644) << 16
                info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, data, compresslevel=9)


def rewrite_deb(path, rewritten):
    with open(path, "rb") as package:
        data = bytearray(package.read())
    if not data.startswith(AR_SIGNATURE):
        sys.exit("%s is not an ar archive" % path)
    offset = len(AR_SIGNATURE)
    while offset < len(data):
        header = slice(offset, offset + AR_HEADER)
        fields = bytearray(data[header])
        fields[AR_MODE] = b"100644".ljust(AR_MODE.stop - AR_MODE.start)
        data[header] = fields
        size = int(fields[AR_SIZE])
        offset += AR_HEADER + size + size % 2
    with open(rewritten, "wb") as package:
        package.write(data)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    path = sys.argv[1]
    rewrite = {".zip": rewrite_zip, ".deb": rewrite_deb}[os.path.splitext(path)[1]]
    rewrite(path, path + ".rewritten")
    os.replace(path + ".rewritten", path)


if __name__ == "__main__":
    main()
