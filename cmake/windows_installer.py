#!/usr/bin/python3
"""Builds the Windows installer with wixl from a folder holding Auslosung.exe, LIESMICH.txt and
LICENSE.txt: the same bytes from the same files, version and publisher.

The product code is derived from the version, so each version has its own and every build of
one version the same. wixl 0.101 leaves three things of the summary to chance and the clock: it
draws the package code at random, dates the package and the files in its cabinet by the clock
and the files' times, and names US English as the package's language whatever the product's.
So the files go in dated SOURCE_DATE_EPOCH, and the summary is written again through msitools'
own library: dated SOURCE_DATE_EPOCH, German, and with a package code derived from the package's
bytes, so that two packages that differ in anything have different codes.

Usage: windows_installer.py WXS FOLDER ICON VERSION PUBLISHER OUTPUT   (SOURCE_DATE_EPOCH set)
"""
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import uuid

import gi

gi.require_version("Libmsi", "1.0")
from gi.repository import Libmsi  # noqa: E402

# The upgrade code of the .wxs: the products of every version are named after it.
UPGRADE_CODE = uuid.UUID("922E4D2E-A132-4B5B-8136-C1BB234114C7")
FILES = ("Auslosung.exe", "LIESMICH.txt", "LICENSE.txt")
ICON = "Auslosung.ico"
GERMAN = "Intel;1031"
# FILETIME counts 100 ns from 1601; Unix time seconds from 1970.
FILETIME_PER_SECOND = 10_000_000
FILETIME_AT_UNIX_EPOCH = 11_644_473_600 * FILETIME_PER_SECOND
NO_CODE = "{00000000-0000-0000-0000-000000000000}"


def braced(code):
    return "{%s}" % str(code).upper()


def write_summary(path, package_code, epoch):
    database = Libmsi.Database.new(path, Libmsi.DbFlags.TRANSACT, None)
    summary = Libmsi.SummaryInfo.new(database, 10)
    filetime = FILETIME_AT_UNIX_EPOCH + epoch * FILETIME_PER_SECOND
    summary.set_filetime(Libmsi.Property.CREATED_TM, filetime)
    summary.set_filetime(Libmsi.Property.LASTSAVED_TM, filetime)
    summary.set_string(Libmsi.Property.TEMPLATE, GERMAN)
    summary.set_string(Libmsi.Property.UUID, package_code)
    summary.persist()
    database.commit()


def build(wxs, folder, icon, version, publisher, output):
    epoch = int(os.environ["SOURCE_DATE_EPOCH"])
    with tempfile.TemporaryDirectory() as work:
        for name in FILES:
            shutil.copyfile(os.path.join(folder, name), os.path.join(work, name))
        shutil.copyfile(icon, os.path.join(work, ICON))
        for name in FILES + (ICON,):
            os.utime(os.path.join(work, name), (epoch, epoch))
        # wixl 0.101 finds a file by a name relative to the folder it runs in, not by a path.
        subprocess.run(["wixl", "--arch", "x86", "--output", os.path.abspath(output),
                        "--define", "ProductCode=" + braced(uuid.uuid5(UPGRADE_CODE, version)),
                        "--define", "Version=" + version, "--define", "Publisher=" + publisher,
                        os.path.abspath(wxs)], cwd=work, check=True)
    write_summary(output, NO_CODE, epoch)
    with open(output, "rb") as package:
        digest = hashlib.sha256(package.read()).hexdigest()
    write_summary(output, braced(uuid.uuid5(UPGRADE_CODE, digest)), epoch)


def main():
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    build(*sys.argv[1:])


if __name__ == "__main__":
    main()
