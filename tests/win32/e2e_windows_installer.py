#!/usr/bin/python3
"""The Windows installer as a user meets it, under Wine in Xvfb with openbox: a silent install,
the Start-menu shortcut starting the program, an upgrade from an installer of a lower version,
and the removal; and the exe and the installer signed by a publisher's certificate. Each test
has a Wine prefix of its own, a machine on which nothing was installed before; Probe.exe reads
the program's window back. The packages are made from the build given, as cpack makes them, and
the lower version from the same source with another exe.

Usage: e2e_windows_installer.py BUILD_DIR PROGRAM PROBE OTHER_EXE ARTEFACT_DIR
"""
import os
import re
import shutil
import subprocess
import tempfile
import unittest
import zipfile

from desktop.deadline import DEADLINE, run
from desktop.suite import arguments, run_suite
from desktop.wine import WINE, processes_of, windows_path

from windows_program import TOOLS, WindowsDesktop

PATHS = arguments(__doc__, "build", "program", "probe", "other_exe", "artefacts")
WINDOWS = WindowsDesktop(PATHS, "e2e-windows-installer-")
SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
# Wine's menu builder would copy each shortcut into the Linux user's own menus.
WINE_SETTINGS = {"WINEDLLOVERRIDES": WINE["WINEDLLOVERRIDES"] + ";winemenubuilder.exe=d"}
NAME = "Auslosung"
PUBLISHER = "Auslosung maintainers"
FILES = ["Auslosung.exe", "LICENSE.txt", "LIESMICH.txt"]
PROGRAM_FOLDER = os.path.join("Program Files", NAME)
UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
INSTALLER_PRODUCTS = r"HKLM\Software\Classes\Installer\Products"
LOWER_VERSION = "0.9.0"
# What reg.exe prints of a key: its name alone on a line, then each value indented.
REG_VALUE = re.compile(r"^    (.*?)    (REG_\w+)    ?(.*)$")
PACKAGES = {}
ICON = os.path.join(PATHS.build, "resources", "MAINICON.ico")


def setUpModule():
    """The build's installer and ZIP, and an installer of a lower version with another exe."""
    work = PACKAGES["folder"] = tempfile.mkdtemp(prefix="installer-packages-")
    subprocess.run(["cpack", "-G", "ZIP", "-B", work], cwd=PATHS.build, check=True, stdout=subprocess.DEVNULL)
    PACKAGES["new"] = os.path.join(work, only(name for name in os.listdir(work) if name.endswith(".msi")))
    PACKAGES["upgrade code"] = re.search(r"^UpgradeCode\t(.*)$", run("msiinfo", "export", PACKAGES["new"], "Property"),
                                         re.MULTILINE).group(1)
    PACKAGES["version"] = re.match(r"Auslosung-(.*)-win32\.msi$", os.path.basename(PACKAGES["new"])).group(1)
    with zipfile.ZipFile(PACKAGES["new"][:-len(".msi")] + ".zip") as archive:
        PACKAGES["files"] = {os.path.basename(name): archive.read(name) for name in archive.namelist()
                             if not name.endswith("/")}
    PACKAGES["exe"] = os.path.join(work, "Auslosung.exe")
    with open(PACKAGES["exe"], "wb") as file:
        file.write(PACKAGES["files"]["Auslosung.exe"])
    lower = os.path.join(work, "lower")
    os.mkdir(lower)
    for name, data in PACKAGES["files"].items():
        with open(os.path.join(lower, name), "wb") as file:
            file.write(data)
    shutil.copyfile(PATHS.other_exe, os.path.join(lower, "Auslosung.exe"))
    with open(PATHS.other_exe, "rb") as file:
        PACKAGES["lower exe"] = file.read()
    PACKAGES["lower"] = os.path.join(work, "lower.msi")
    subprocess.run([os.path.join(SOURCE, "cmake", "windows_installer.py"), os.path.join(SOURCE, "resources", "Auslosung.wxs"),
                    lower, ICON, LOWER_VERSION, PUBLISHER, PACKAGES["lower"]], check=True, env=dict(os.environ, SOURCE_DATE_EPOCH="315532800"))


def tearDownModule():
    shutil.rmtree(PACKAGES["folder"])


def only(items):
    items = list(items)
    if len(items) != 1:
        raise AssertionError("exactly one expected: %r" % items)
    return items[0]


def packed(code):
    """A GUID as Windows Installer names its keys: each group's digits reversed, then the last
    two groups pair by pair."""
    digits = code.strip("{}").split("-")
    first = "".join(group[::-1] for group in digits[:3])
    rest = "".join(digits[3:])
    return (first + "".join(rest[i:i + 2][::-1] for i in range(0, len(rest), 2))).upper()


class Machine:
    """A Windows machine: a Wine prefix of its own, with what a user reads of it."""

    def __init__(self, test):
        self.name = test.id().rsplit(".", 1)[-1]
        self.prefix = WINDOWS.prefixes.prefix(self.name, **WINE_SETTINGS)
        self.drive = os.path.join(self.prefix.path, "drive_c")
        self.running = True

    def wine(self, *command):
        """The exit code and output of a Windows command; the output through a file, since the
        services Wine starts with the first program hold a pipe open."""
        with tempfile.TemporaryFile() as out:
            code = subprocess.run(["wine", *command], env=self.prefix.environment, stdout=out,
                                  stderr=subprocess.STDOUT, timeout=DEADLINE).returncode
            out.seek(0)
            return code, out.read().decode("utf-8", "replace")

    def msiexec(self, action, package):
        code, output = self.wine("msiexec", action, windows_path(package), "/qn")
        if code != 0:
            # Wine passes on the low byte of the code: 67 for 1603, 102 for 1638.
            raise AssertionError("msiexec %s %s exited with %d: %s" % (action, package, code, output))

    def registry(self, key):
        """That key and every key under it with its values, by name (HKLM\\...); {} when there is
        none."""
        code, output = self.wine("reg", "query", key, "/s")
        keys = {}
        values = None
        for line in output.splitlines() if code == 0 else []:
            line = line.rstrip("\r")
            value = REG_VALUE.match(line)
            if value:
                values[value.group(1)] = value.group(3).rstrip()
            elif line.strip():
                values = keys.setdefault(line.strip().replace("HKEY_LOCAL_MACHINE", "HKLM", 1), {})
        return keys

    def uninstall_entries(self):
        """The uninstall list's entries of ours, by their key's last part, the product code."""
        return {key.rsplit("\\", 1)[-1]: values for key, values in self.registry(UNINSTALL).items()
                if values.get("DisplayName") == NAME}

    def installed_files(self):
        folder = os.path.join(self.drive, PROGRAM_FOLDER)
        return sorted(os.listdir(folder)) if os.path.isdir(folder) else []

    def read(self, path):
        with open(os.path.join(self.drive, path), "rb") as file:
            return file.read()

    def paths(self):
        """Every file and folder on drive C:, relative to it."""
        found = []
        for folder, folders, files in os.walk(self.drive):
            found += [os.path.relpath(os.path.join(folder, name), self.drive) for name in folders + files]
        return found

    def shortcuts(self):
        return [path for path in self.paths() if os.path.basename(path).lower() == "auslosung.lnk"]

    def close(self):
        """Stops the prefix through the session, which checks that nothing of it is left."""
        if self.running:
            self.running = False
            WINDOWS.prefixes.end(self.prefix)

    def discard(self):
        """Removes the prefix, some 600 MB, once its test is done rather than with the suite."""
        self.close()
        shutil.rmtree(self.prefix.path, ignore_errors=True)

    def saved_registry(self):
        """The registry's files as Wine keeps them once the prefix has stopped."""
        self.close()
        text = ""
        for name in ("system.reg", "user.reg", "userdef.reg"):
            with open(os.path.join(self.prefix.path, name), encoding="utf-8", errors="replace") as file:
                text += file.read()
        return text


class Installer(unittest.TestCase):

    def setUp(self):
        self.machine = Machine(self)
        self.addCleanup(self.machine.discard)

    def test_silent_install_then_the_shortcut_starts_the_program(self):
        machine = self.machine
        before = set(machine.paths())
        machine.msiexec("/i", PACKAGES["new"])
        self.assertEqual(machine.installed_files(), FILES)
        for name in FILES:
            self.assertEqual(machine.read(os.path.join(PROGRAM_FOLDER, name)), PACKAGES["files"][name], name)
        code, entry = only(machine.uninstall_entries().items())
        self.assertEqual((entry["DisplayName"], entry["DisplayVersion"], entry["Publisher"], entry["Language"]),
                         (NAME, PACKAGES["version"], PUBLISHER, "0x407"))
        # The uninstall list shows the icon Windows Installer keeps of the product.
        product = INSTALLER_PRODUCTS + "\\" + packed(code)
        icon = machine.registry(product)[product]["ProductIcon"]
        with open(ICON, "rb") as file:
            self.assertEqual(machine.read(icon[len("C:\\"):].replace("\\", "/")), file.read())
        shortcut = only(machine.shortcuts())
        # Nothing written beyond the files, the shortcut and Windows Installer's own records. Wine
        # (8 and 10) also precompiles its own device INFs (windows/inf/*.pnf) whenever its
        # services get to them, during the install or not; the package carries no INF.
        written = sorted(path for path in set(machine.paths()) - before
                         if not path.startswith(os.path.join("windows", "Installer"))
                         and not (os.path.dirname(path) == os.path.join("windows", "inf") and path.endswith(".pnf")))
        self.assertEqual(written, [PROGRAM_FOLDER] + [os.path.join(PROGRAM_FOLDER, name) for name in FILES]
                         + [shortcut])
        machine.close()

        # As a double click on the shortcut opens it.
        program = WINDOWS.run(machine.name, ["wine", "start", "/unix", os.path.join(machine.drive, shortcut)],
                              **WINE_SETTINGS)
        try:
            self.assertEqual(program.button_text(), "Zufallszahl erstellen")
            started = [command for command in map(command_line, processes_of(program.prefix.path))
                       if command.lower().endswith("auslosung.exe")]
            self.assertEqual(started, ["C:\\Program Files\\Auslosung\\Auslosung.exe"])
            program.screenshot("windows-installed-program.png")
        finally:
            program.close()

    def test_upgrade_from_a_lower_version_leaves_one_entry_and_the_new_exe_and_no_downgrade(self):
        machine = self.machine
        machine.msiexec("/i", PACKAGES["lower"])
        self.assertEqual([entry["DisplayVersion"] for entry in machine.uninstall_entries().values()], [LOWER_VERSION])
        self.assertEqual(machine.read(os.path.join(PROGRAM_FOLDER, "Auslosung.exe")), PACKAGES["lower exe"])
        machine.msiexec("/i", PACKAGES["new"])
        self.assertEqual([entry["DisplayVersion"] for entry in machine.uninstall_entries().values()],
                         [PACKAGES["version"]])
        self.assertEqual(machine.installed_files(), FILES)
        self.assertEqual(machine.read(os.path.join(PROGRAM_FOLDER, "Auslosung.exe")), PACKAGES["files"]["Auslosung.exe"])
        self.assertEqual(len(machine.shortcuts()), 1)
        # The lower version's installer refuses to go over the newer version, and leaves it.
        code, output = machine.wine("msiexec", "/i", windows_path(PACKAGES["lower"]), "/qn")
        self.assertNotEqual(code, 0, output)
        self.assertEqual([entry["DisplayVersion"] for entry in machine.uninstall_entries().values()],
                         [PACKAGES["version"]])
        self.assertEqual(machine.read(os.path.join(PROGRAM_FOLDER, "Auslosung.exe")), PACKAGES["files"]["Auslosung.exe"])

    def test_uninstall_leaves_nothing_of_ours(self):
        machine = self.machine
        machine.msiexec("/i", PACKAGES["new"])
        code = only(machine.uninstall_entries())
        self.assertEqual(len(machine.shortcuts()), 1)
        machine.msiexec("/x", PACKAGES["new"])
        self.assertEqual(machine.uninstall_entries(), {})
        # Our name, the product's code and the upgrade code, as they are and as Windows
        # Installer packs them into its keys' names.
        codes = (code, PACKAGES["upgrade code"])
        ours = re.compile("|".join([re.escape(NAME)] + [re.escape(c.strip("{}")) for c in codes]
                                   + [packed(c) for c in codes]), re.IGNORECASE)
        self.assertEqual([path for path in machine.paths() if ours.search(path)], [])
        self.assertEqual([line for line in machine.saved_registry().splitlines() if ours.search(line)], [])


class Signing(unittest.TestCase):
    """The packages of a publisher with a certificate, here a throwaway one made for the test."""

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="signing-")
        self.addCleanup(shutil.rmtree, self.folder)
        self.certificate, key, self.password = (os.path.join(self.folder, name)
                                                for name in ("certificate.pem", "key.pem", "password"))
        with open(self.password, "w", encoding="ascii") as file:
            file.write("Losfee 11\n")
        run("openssl", "req", "-x509", "-newkey", "rsa:2048", "-days", "2", "-subj", "/CN=Auslosung Test",
            "-addext", "extendedKeyUsage=codeSigning", "-keyout", key, "-out", self.certificate,
            "-passout", "file:" + self.password)
        self.pkcs12 = os.path.join(self.folder, "certificate.p12")
        # Twice the same file would give openssl its first line, then its second.
        run("openssl", "pkcs12", "-export", "-in", self.certificate, "-inkey", key, "-out", self.pkcs12,
            "-passin", "file:" + self.password, "-passout", "env:PASSWORD", env=dict(os.environ, PASSWORD="Losfee 11"))
        self.key = key

    def signed_packages(self, name, **settings):
        """The exes of the ZIP and of the installer, and the installer, packed with the signing
        settings given."""
        out = os.path.join(self.folder, name)
        definitions = [word for item in settings.items() for word in ("-D", "CPACK_AUSLOSUNG_SIGNING_%s=%s" % item)]
        run("cpack", "-G", "ZIP", "-B", out, *definitions, cwd=PATHS.build)
        unpacked = os.path.join(out, "unpacked")
        with zipfile.ZipFile(only(os.path.join(out, f) for f in os.listdir(out) if f.endswith(".zip"))) as archive:
            archive.extractall(unpacked)
        installer = only(os.path.join(out, f) for f in os.listdir(out) if f.endswith(".msi"))
        run("msiextract", "-C", unpacked, installer)
        exes = sorted(os.path.join(folder, "Auslosung.exe") for folder, _, files in os.walk(unpacked)
                      if "Auslosung.exe" in files)
        self.assertEqual(len(exes), 2, "an exe each in the ZIP and in the installer")
        return exes, installer

    def verify(self, path):
        return subprocess.run(["osslsigncode", "verify", "-CAfile", self.certificate, "-in", path],
                              capture_output=True, text=True, timeout=DEADLINE)

    def test_unsigned_without_a_certificate(self):
        for path in (PACKAGES["new"], PACKAGES["exe"]):
            verified = self.verify(path)
            self.assertEqual(verified.returncode, 1, path)
            self.assertRegex(verified.stdout + verified.stderr, "(?i)no signature", path)

    def test_signed_exe_and_installer_verify_and_the_exe_starts(self):
        forms = {"PKCS#12": {"CERTIFICATE": self.pkcs12, "PASSWORD_FILE": self.password},
                 "PEM": {"CERTIFICATE": self.certificate, "KEY": self.key, "PASSWORD_FILE": self.password}}
        for form, settings in forms.items():
            with self.subTest(form):
                exes, installer = self.signed_packages(form.replace("#", ""), **settings)
                for path in exes + [installer]:
                    verified = self.verify(path)
                    self.assertEqual(verified.returncode, 0, verified.stdout + verified.stderr)
                    self.assertIn("Signature verification: ok", verified.stdout)
                program = WINDOWS.run(self.id().rsplit(".", 1)[-1] + "-" + form.replace("#", ""),
                                      folder=os.path.dirname(exes[0]))
                try:
                    self.assertEqual(program.button_text(), "Zufallszahl erstellen")
                finally:
                    program.close()
                    shutil.rmtree(program.prefix.path, ignore_errors=True)


def command_line(pid):
    """A process's command line as Wine shows a Windows program's: its Windows path first."""
    try:
        with open("/proc/%d/cmdline" % pid, "rb") as file:
            return file.read().split(b"\0")[0].decode("utf-8", "replace")
    except OSError:
        return ""


def main():
    run_suite("e2e_windows_installer", TOOLS + ["cpack", "wixl", "msiinfo", "openssl", "osslsigncode"],
              WINDOWS.session(), PATHS.artefacts)


if __name__ == "__main__":
    main()
